/*
 * Plays out the local player's death and ranks results in the high-score table. Died handles a
 * death: it picks one of three openings (the sky for a fall, a turn toward the killer, or a camera
 * circling a newly spawned body), takes a life, then goes to GameOver or LifeLeft by the count
 * that remains. These steps share player, locplayerstate and gamestate, so their order matters.
 * CheckHighScore handles a result: it ranks the score, draws the table into the menu buffer, and
 * asks for a name when the score earned a row.
 */
#include "game/death.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actors/actor.h"
#include "actors/damage.h"
#include "actors/hazards/devices.h"
#include "actors/states.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "game/play_loop.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/status_bar.h"
#include "input/clock.h"
#include "input/input.h"
#include "input/keyboard.h"
#include "menus/control_panel.h"
#include "menus/line_input.h"
#include "menus/menu_board.h"
#include "menus/menu_loop.h"
#include "menus/message_box.h"
#include "net/game_kind.h"
#include "platform/platform.h"
#include "player/player_state.h"
#include "render/effects.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/planes.h"
#include "sound/songs.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/switches.h"
#include "state/trig_tables.h"
#include "world/animated_walls.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/push_walls.h"
#include "world/statics.h"

namespace zorv {
namespace {

constexpr fixed FARRING = 0x14000;  // 1.25 tiles
constexpr fixed NEARRING = 0x4000;  // 0.25 tiles
// The circling camera starts 0.625 tiles out. Two turns at 32 angle units a tic take 128 tics, and
// 320 more a tic adds another 0xA000, so it ends about 1.25 tiles out, the distance that FARRING
// tests.
constexpr fixed CAMERARADIUS = 0xA000;
constexpr int32_t HALFTURN = 1024;
// Wrapping by mask needs FINEANGLES to be a power of two. It also covers negative angles: with
// 2048 units to a turn, -8 becomes 2040.
constexpr int32_t ANGLEMASK = FINEANGLES - 1;
constexpr int32_t MAXSCORE = 999999999;
constexpr int32_t NAMELENGTH = 10;
constexpr int32_t SCORETOPY = 25, SCOREROWS = 16;
constexpr word INFO_SKYWINDOW = 13;
constexpr int32_t SHOWSCORETICS = 150;

// Samples eight points, the corners and edge middles of a square reaching r to each side, and
// fails on the first that is off the map or in a tile with a nonzero tilemap entry. Tiles between
// the samples are not looked at.
bool RingClear(fixed x, fixed y, fixed r) {
    for (fixed dx : {-r, 0, r}) {
        for (fixed dy : {-r, 0, r}) {
            if (dx == 0 && dy == 0) continue;
            const int32_t tx = (x + dx) >> 16, ty = (y + dy) >> 16;
            if (!OnMap(tx, ty) || tilemap[tx][ty] != 0) return false;
        }
    }
    return true;
}

// Died passes the player himself when there is no target, so a death without a known killer counts
// as self-inflicted too.
bool SelfInflicted(const objtype* killer) {
    return killer == player;
}

// A self-inflicted death is silent unless violence and difficulty both reach their limits.
// Otherwise the character number is added to a base sound, so those sounds must stay consecutive
// and in character order.
void PlayDeathSound(bool self) {
    if (self) {
        if (gamestate.violence >= 2 && gamestate.difficulty >= 3) SD_Play(SD_YOUSUCKSND);
    } else {
        SD_Play(SD_PLAYERTCDEATHSND + locplayerstate->player);
    }
}

// Where the killer stands; a push wall keeps its place in its own record.
void KillerPosition(const thing_t* killer, fixed& x, fixed& y) {
    // The kind must be tested before the cast, because the two records are different types;
    // whatever is not a PWALL is read as an objtype.
    if (killer->which == PWALL) {
        const auto* pw = static_cast<const pwallobj_t*>(killer);
        x = pw->x;
        y = pw->y;
    } else {
        const auto* ob = static_cast<const objtype*>(killer);
        x = ob->x;
        y = ob->y;
    }
}

// Turns the view on the spot, a step per frame, until the angle between the player and the killer
// is used up. The last step is not trimmed, so the view can stop slightly past the killer.
void TurnToKiller(const thing_t* killer, int32_t slow) {
    int32_t distance = 0, direction = 1;
    if (killer == player) {
        PlayDeathSound(true);
    } else {
        PlayDeathSound(false);
        fixed kx = 0, ky = 0;
        KillerPosition(killer, kx, ky);
        // Map y runs opposite to the direction in which angles grow, so the y difference is taken
        // as player minus killer.
        const int32_t target = atan2_appx(kx - player->x, player->y - ky);
        const int32_t diff = target - player->angle;
        distance = std::abs(diff);
        if (distance > HALFTURN) {
            // The shorter way crosses angle 0. Turning from 100 to 1900 gives a difference of
            // 1800, so the view goes down by 2048 - 1800 = 248 instead.
            distance = FINEANGLES - distance;
            direction = diff > 0 ? -1 : 1;
        } else {
            direction = diff > 0 ? 1 : -1;
        }
    }
    // The body runs at least once, so a self-inflicted death, whose distance is 0, still draws a
    // frame.
    do {
        DoBorderShifts();
        // 64 angle units a tic, or 8 when `slow` is 3.
        const int32_t step = tics << (6 - slow);
        player->angle = static_cast<int16_t>((player->angle + direction * step) & ANGLEMASK);
        ThreeDRefresh();
        CalcTics();
        distance -= step;
    } while (distance > 0);
}

// The player's own object becomes the camera and a spawned body takes its place in the scene. The
// body is kept from dying during the first turn and killed through Collision at the start of the
// second. The loop ends when both turns are done and the body's animation has come to rest.
void CircleBody(const objtype* killer, int32_t slow) {
    (void)slow;
    const bool ash = player->state == &s_ashwait;
    objtype* const camera = player;
    objtype* const savedplayer = PLAYER[consoleplayer];
    SpawnPlayerobj(camera->tilex, camera->tiley, 0, consoleplayer);
    objtype* const body = new_;
    // Both pointers go back to what they were before the spawn, so the drawing and updates below
    // still take the camera as the local player.
    player = camera;
    PLAYER[consoleplayer] = savedplayer;
    body->x = body->drawx = camera->x;
    body->y = body->drawy = camera->y;
    body->z = camera->z;
    body->flags = camera->flags;
    camera->speed = camera->momentumx = camera->momentumy = 0;
    const int16_t heightoffset = locplayerstate->heightoffset;
    if (blurpkin) AddMessage("Blurpkin Death Cam", MSG_SYSTEM);

    // Half a turn from the view angle is the point behind the player, so the first frame keeps his
    // view direction: angle 300 starts the circle at 1324, and the camera faces (1324 + 1024)
    // masked, which is 300 again.
    const int32_t start = (camera->angle + HALFTURN) & ANGLEMASK;
    const int32_t end = start + 2 * FINEANGLES;
    int32_t a = start;
    fixed radius = CAMERARADIUS;
    bool bodydead = false;
    for (;;) {
        if (a <= start + FINEANGLES) {
            body->flags &= ~FL_DYING;
        } else if (!bodydead) {
            // Runs once, on the first frame past a full turn. The hit points must be 0 before
            // Collision is called, and FL_BURNED hands the ash death on to the body.
            bodydead = true;
            body->hitpoints = 0;
            locplayerstate->health = 0;
            body->flags &= ~FL_DYING;
            body->flags |= FL_SHOOTABLE | (ash ? uint32_t{FL_BURNED} : 0u);
            Collision(body, nullptr, 0, 0);
            PlayDeathSound(SelfInflicted(killer));
        }
        if (blurpkin) {
            // The push is centred on an RNG() value of 128, as 128 * 64 is 0x2000: lower values
            // push one way, higher ones the other.
            body->momentumx += RNG() * 64 - 0x2000;
            body->momentumy += RNG() * 64 - 0x2000;
        }
        const int32_t angle = a & ANGLEMASK;
        camera->x = body->x + FixedMul(radius, costable[angle]);
        camera->y = body->y - FixedMul(radius, sintable[angle]);
        camera->z = body->z;
        camera->angle = static_cast<int16_t>((a + HALFTURN) & ANGLEMASK);
        if (blurpkin && camera->x != body->x && camera->y != body->y)
            camera->angle =
                static_cast<int16_t>(atan2_appx(body->x - camera->x, camera->y - body->y));
        // Put back on each pass, so the updates further down cannot change the height of the view
        // from frame to frame.
        locplayerstate->heightoffset = heightoffset;
        camera->yzangle = 0;

        UpdateGameObjects();
        camera->momentumx = camera->momentumy = camera->momentumz = 0;
        ThreeDRefresh();
        AnimateWalls();
        DoSprites();
        DoAnimatedMaskedWalls();
        UpdatePlayers();
        UpdateLightLevel(camera->areanumber);

        // A state with no successor, or one that follows itself, ends the animation. Once `a`
        // reaches `end`, angle and radius stop growing and the camera waits for that state.
        const bool final = body->state == nullptr || body->state->next == body->state;
        if (a >= end && final) break;
        if (a < end) {
            a += 32 * tics;
            radius += 320 * tics;
        }
    }
}

void GameOver(int32_t slow) {
    SD_Play(SD_GAMEOVERSND);
    const int32_t r = RNG();
    // 105, or 210 when `slow` is 3; this stretches the two rotations but not the fade to white.
    const int32_t time = 35 * slow + 105;
    if (r < 64)
        RotateBuffer(0, 1024, 2048, 0x20000, time);
    else if (r < 128)
        VL_FadeToColor(105, 255, 255, 255);
    else
        RotateBuffer(0, 4096, 2048, 0x20000, time);
    VL_FadeOut(0, 255, 0, 0, 0, 17);
    MU_StartSong(song_gameover);
    const char* name = gamestate.violence == 3 ? "bootblod" : "bootnorm";
    const int32_t lump = W_GetNumForName(name);
    VL_DecompressLBM(W_CacheLumpNum<lbm_t>(lump, PU_CACHE), W_LumpLength(lump), true);
    StopWind();
    IN_UserInput(2100);
    AdjustMenuStruct();
}

void LifeLeft(bool falling, int32_t slow) {
    const int32_t r = RNG();
    if (falling) {
        RotateBuffer(0, 0, 2048, 32, 35 * slow + 35);
        // Died gives a fall neither the turn nor the circling camera, which play the sound
        // otherwise, so it is played here. Clearing the flag keeps the next life from being
        // treated as a fall.
        SD_Play(SD_PLAYERTCDEATHSND + locplayerstate->player);
        locplayerstate->falling = false;
    } else if (r < 64) {
        RotateBuffer(0, 0, 2048, 0x20000, 35 * slow + 70);
    } else if (r < 128) {
        RotateBuffer(0, 0, 2048, 32, 35 * slow + 35);
    } else if (r < 192) {
        RotateBuffer(0, 8192, 2048, 0x20000, 35 * slow + 105);
    } else {
        VL_FadeToColor(70, 100, 0, 0);
    }
    VL_FadeOut(0, 255, 0, 0, 0, 17);
    player->flags &= ~FL_ELASTO;
    InitializeWeapons(locplayerstate);
    ResetPlayerstate(locplayerstate);
    gamestate.score = std::min(gamestate.score, MAXSCORE);
    UpdateLives(locplayerstate->lives);
    UpdateScore(gamestate.score);
    DrawPlayScreen(true);
}

// Moves x to where the text ended, which lets DrawHighScores join episode, dash and area without
// measuring them.
void DrawScoreText(int32_t& x, int32_t y, const char* text) {
    DrawMenuBufPropString(x, y, text);
    x = PrintX;
}

// The name typed for a new entry at row `place`.
void EnterName(int32_t place) {
    char name[HIGHSCORENAMESIZE] = {};
    // The key that left the game-over picture is still queued: it must not end the entry.
    IN_PumpEvents();
    while (IN_InputUpdateKeyboard() != 0) {
    }
    // When the input is abandoned the entry keeps the blank name that InsertHighScore gave it.
    if (US_LineInput(24, SCORETOPY + SCOREROWS * place, name, nullptr, true, NAMELENGTH, 98, 0))
        std::snprintf(Scores[place].name, sizeof Scores[place].name, "%s", name);
    SD_Play(SD_ESCPRESSEDSND);
}

void ShowTable(int32_t info) {
    SetMenuTitle("High Scores");
    ClearMenuBuf();
    DrawHighScores();
    DisplayInfo(info);
}

}  // namespace

boolean ZoomDeathOkay() {
    const bool ash = player->state == &s_ashwait;
    const bool gibbed = (player->flags & FL_GIBONDEATH) && gamestate.violence >= 2;
    if (!ash && !gibbed) return false;
    // One ring is not enough. At 5.8 tiles the far samples fall in tiles 4, 5 and 7 and jump over
    // tile 6; the near ring reaches 6.05 and finds a wall there.
    return RingClear(player->x, player->y, FARRING) && RingClear(player->x, player->y, NEARRING);
}

int32_t FindAngleToWindow(int32_t tx, int32_t ty) {
    auto window = [](int32_t x, int32_t y) {
        return OnMap(x, y) && MapSpot(x, y, PLANE_INFO) == INFO_SKYWINDOW;
    };
    if (!window(tx + 1, ty)) return 1024;
    if (!window(tx - 1, ty)) return 0;
    if (window(tx, ty + 1)) return 1536;
    return 512;
}

void Died() {
    // The target can be a push wall. CircleBody merely compares this pointer, while TurnToKiller,
    // which needs a position, is given the target itself and checks its kind.
    objtype* const killer =
        player->target != nullptr ? static_cast<objtype*>(player->target) : player;
    player->yzangle = 0;
    const int32_t slow = CheckParm("slowdeath") ? 3 : 0;
    const bool okay = ZoomDeathOkay();
    const bool falling = locplayerstate->falling;

    if (falling) {
        DrawFullSky();
        FlipPage();
    } else if (!okay) {
        TurnToKiller(player->target != nullptr ? player->target : player, slow);
    } else {
        CircleBody(killer, slow);
    }

    while (damagecount > 0) DoBorderShifts();
    DoBorderShifts();

    locplayerstate->weapon = -1;
    // Zero lives still play on and -1 ends the game, so with 3 at the start the fourth death is
    // the last. A time-limited game takes no life here.
    if (!timelimitenabled) locplayerstate->lives--;
    if (!falling) ThreeDRefresh();
    FlipPage();
    FlipPage();

    if (locplayerstate->lives < 0)
        GameOver(slow);
    else
        LifeLeft(falling, slow);

    ClearGraphicsScreen();
    VL_FadeIn(0, 255, origpal, 15);
}

// Takes off eight maps for each earlier episode: map 10 in episode 2 is area 2, while map 34 in
// episode 4 gives 34 - 32 + 8 = 10, which AreaText writes as D.
uint16_t CompletedArea(int32_t map, int32_t episode) {
    return static_cast<uint16_t>(map - 8 * episode + 8);
}

// Relies on the table being sorted best first, and keeps it so. Equal scores are ranked by the
// area reached; if that is equal too, the older entry stays ahead. The new row has a blank name
// until EnterName fills it.
int32_t InsertHighScore(std::array<HighScore, MAXHIGHSCORES>& table, int32_t score,
                        uint16_t completed, uint16_t episode) {
    for (int32_t i = 0; i < MAXHIGHSCORES; i++) {
        const HighScore& e = table[i];
        if (e.score < score || (e.score == score && e.completed < completed)) {
            // Copies from the bottom up, so no entry is overwritten before it has moved; the last
            // one drops out.
            for (int32_t k = MAXHIGHSCORES - 1; k > i; k--) table[k] = table[k - 1];
            table[i] = {};
            table[i].score = score;
            table[i].completed = completed;
            table[i].episode = episode;
            return i;
        }
    }
    return -1;
}

void AreaText(uint16_t completed, char* out, int32_t size) {
    switch (completed) {
        case 7:
            std::snprintf(out, size, "B");
            break;
        case 8:
            std::snprintf(out, size, "S");
            break;
        case 9:
            std::snprintf(out, size, "C");
            break;
        case 10:
            std::snprintf(out, size, "D");
            break;
        default:
            std::snprintf(out, size, "%u", unsigned(completed));
            break;
    }
}

void DrawHighScores() {
    for (int32_t k = 0; k < MAXHIGHSCORES; k++) {
        const HighScore& e = Scores[k];
        const int32_t y = SCORETOPY + SCOREROWS * k;
        int32_t x = 24;
        DrawScoreText(x, y, e.name);
        char text[24];
        x = 126;
        std::snprintf(text, sizeof text, "%u", unsigned(e.episode));
        DrawScoreText(x, y, text);
        DrawScoreText(x, y, "-");
        AreaText(e.completed, text, sizeof text);
        DrawScoreText(x, y, text);
        std::snprintf(text, sizeof text, "%d", e.score);
        int32_t w = 0, h = 0;
        VW_MeasurePropString(text, w, h);
        // Right-aligned at column 264: a score 40 pixels wide starts at 224.
        x = 264 - w;
        DrawScoreText(x, y, text);
    }
}

// With `inmenu` the board exists already, so the page is built in the alternate buffer and flipped
// in. Without it this function sets up the buffer itself, and each of its ways out has to shut it
// down again.
void CheckHighScore(int32_t score, int32_t map, boolean inmenu) {
    VL_FadeIn(0, 255, origpal, 10);
    if (!inmenu) SetupMenuBuf();
    CurrentFont = smallfont;
    const uint16_t completed = CompletedArea(map, gamestate.episode);
    const int32_t place =
        InsertHighScore(Scores, score, completed, static_cast<uint16_t>(gamestate.episode));

    if (place >= 0) {
        if (inmenu) {
            SetAlternateMenuBuf();
            ShowTable(6);
            FlipMenuBuf();
        } else {
            ShowTable(6);
            RefreshMenuBuf(0);
        }
        EnterName(place);
        if (!inmenu) ShutdownMenuBuf();
        return;
    }

    if (inmenu) {
        SetAlternateMenuBuf();
        ShowTable(5);
        FlipMenuBuf();
        IN_ClearKeysDown();
        IN_StartAck();
        while (!IN_CheckAck()) RefreshMenuBuf(0);
        SD_Play(SD_ESCPRESSEDSND);
        return;
    }
    ShowTable(5);
    RefreshMenuBuf(0);
    // Cleared before the acknowledgement starts, so that a key pressed earlier does not close the
    // page at once.
    IN_ClearKeysDown();
    IN_StartAck();
    // Outside the menus the page also closes by itself after SHOWSCORETICS, which lets the title
    // sequence go on unattended.
    const int32_t start = GetTicCount();
    while (!IN_CheckAck() && GetTicCount() - start <= SHOWSCORETICS) RefreshMenuBuf(0);
    ShutdownMenuBuf();
}

}  // namespace zorv
