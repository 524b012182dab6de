/*
 * Builds one frame in the frame buffer and presents it, and keeps the tic count and detail level
 * that pace the next one. DrawFrame clears the view and spotvis, lets WallRefresh pick a camera
 * and cast the rays, then adds floors, sprites, overlays and messages on top. The camera step
 * leaves the eye's position, angle and horizon in globals that the ray casting reads, so the order
 * matters. bufferofs points at the view between the two screenofs adjustments in DrawFrame.
 */
#include "render/frame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actors/actor.h"
#include "actors/hazards/devices.h"
#include "actors/states.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "gfx/bars.h"
#include "gfx/fonts.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/message_drawing.h"
#include "hud/status_bar.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "platform/platform.h"
#include "player/player_state.h"
#include "render/effects.h"
#include "render/planes.h"
#include "render/scalers.h"
#include "render/upcalls.h"
#include "render/view.h"
#include "render/visible.h"
#include "render/wall_planes.h"
#include "render/walls.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/sprites.h"
#include "state/trig_tables.h"
#include "world/map.h"

namespace zorv {

int32_t tics = 1;  // a frame takes at least one tic
volatile int32_t oldtime;
int32_t weaponbobx, weaponboby;
int32_t transparentlevel;
boolean HUD;

namespace {

constexpr int32_t kCeilingColour = 24;
constexpr int32_t kFloorColour = 32;
constexpr int32_t kMissileCameraRise = 32;
constexpr int32_t kMaxBobSpeed = 0x9000;
constexpr int32_t kEyeAboveFloorLine = 30;  // the eye stays at least 2 above maxheight + 32
constexpr int32_t kDemoTicCap = 10;
constexpr uint32_t kTicWaitMilliseconds = 2;
constexpr int32_t kScreenEyeShapes = 667;
// The info-plane codes under a player that stands on something.
constexpr word kInfoStand = 1;
constexpr word kInfoPlatformFirst = 4;
constexpr word kInfoPlatformLast = 9;
constexpr fixed kSlowDetail = 0x38000;  // 3.5 tics a frame
constexpr fixed kFastDetail = 0x20000;  // 2 tics
constexpr int32_t kLocationX = 296;
constexpr int32_t kLocationTop = 16;
constexpr int32_t kLocationRows = 18;
constexpr int32_t kLocationWidth = 6;
constexpr int32_t kLocationLine = 6;

// Gates the bob in PlayerCamera: in mid-air, with no disk or listed info code at the tile, eye and
// weapon stay still.
bool StandsOnSomething(const objtype* ob) {
    if (ob->z == nominalheight) return true;
    const word info = MapSpot(ob->tilex, ob->tiley, PLANE_INFO);
    if (info == kInfoStand || (info >= kInfoPlatformFirst && info <= kInfoPlatformLast))
        return true;
    return DiskAt(ob->tilex, ob->tiley) != nullptr;
}

// The camera of a missile being followed, one tile behind it.
void MissileCamera(int32_t& look) {
    viewangle = missobj->angle;
    // The map's y runs against the sine, so a step back along the view takes the cosine from x but
    // adds the sine to y.
    viewx = missobj->x - costable[viewangle];
    viewy = missobj->y + sintable[viewangle];
    spotvis[missobj->tilex][missobj->tiley] = 1;
    look = missobj->yzangle;
    pheight = nonbobpheight = missobj->z + kMissileCameraRise;
    weaponbobx = weaponboby = 0;
}

void PlayerCamera(int32_t tic, int32_t& look) {
    viewangle = player->angle;
    if (player->flags & FL_SHROOMS) {
        // The sine goes round once in 64 tics. At its peak of 1.0 the view turns by 2048 * 65536
        // >> 20 = 128 angles. The mask keeps viewangle inside the trig tables when the sway
        // crosses angle 0.
        const fixed wobble = sintable[(tic & 0x3F) * 32];
        viewangle = (viewangle + FixedMulShift(2048, wobble, 20)) & (FINEANGLES - 1);
        ChangeFocalWidth(FixedMulShift(40, wobble, 16));
    }
    viewx = player->x;
    viewy = player->y;
    // nonbobpheight is taken before the bob is added below, so it stays level while pheight sways.
    pheight = nonbobpheight =
        player->z + locplayerstate->playerheight + locplayerstate->heightoffset;
    if (StandsOnSomething(player) && !(player->flags & FL_DOGMODE) && BobbinOn && !GamePaused) {
        // At the speed cap and a sine of 1.0 the three shifts give 9, 18 and 36. The index for
        // weaponboby ends at 31 * 32 = 992, half a circle, so its sine never turns negative.
        const int32_t s = std::min(player->speed, kMaxBobSpeed);
        pheight += FixedMulShift(s, sintable[(tic & 0xF) * 128], 28);
        weaponbobx = FixedMulShift(s, costable[(tic & 0x3F) * 32], 27);
        weaponboby = FixedMulShift(s, sintable[(tic & 0x1F) * 32], 26);
    } else {
        weaponbobx = weaponboby = 0;
    }
    spotvis[player->tilex][player->tiley] = 1;
    look = player->yzangle;
}

// Looking up and down raises or lowers the eye from its bobbed height, moves it along the view
// and moves the horizon.
void Look(int32_t z) {
    z &= FINEANGLES - 1;
    const fixed y = sintable[z];
    // Above 1024 the sine is negative and its sign is turned here, so the eye rises for both
    // directions, by 4 at most (65536 >> 14). The shift along the view keeps the sign: back for
    // one direction, forward for the other.
    pheight += z <= 1024 ? y >> 14 : -(y >> 14);
    viewx -= FixedMul(y, costable[viewangle]) >> 1;
    viewy += FixedMul(y, sintable[viewangle]) >> 1;
    centery = viewheight >> 1;
    // Angles above 1024 are pitches the other way: 2000 counts as 48, and centery falls instead of
    // growing.
    centery += z <= 1024 ? FixedMul(z, yzangleconverter) : -FixedMul(2048 - z, yzangleconverter);
    centeryfrac = centery << 16;
}

// With bufferofs at the screen's origin for the call.
template <typename F>
void AtOrigin(F draw) {
    // Right only while bufferofs includes screenofs, and draw must leave bufferofs as it found it.
    bufferofs -= screenofs;
    draw();
    bufferofs += screenofs;
}

void LevelStartSpin() {
    if (newlevel) ShutdownClientControls();
    AtOrigin([] {
        DrawPlayScreen(true);
        // The spin takes tics of its own; putting the count back afterwards hides them from code
        // that reads it.
        const int32_t fast = GetFastTics();
        StartupRotateBuffer(0);
        // One full turn, with the scale going from eight times 2048 to the 1:1 of 2048, so the
        // last step matches the plain screen.
        ScaleAndRotateBuffer(0, 2048, 0x4000, 2048, 26);
        // The spin ends with the background tiled over the view; the frame presented next is
        // this one, so it gets the first view back rather than a flash of bare background.
        DrawRotatedScreen(iGLOBAL_SCREENWIDTH >> 1, iGLOBAL_SCREENHEIGHT >> 1, bufferofs, 0, 2048,
                          0);
        ShutdownRotateBuffer();
        SetFastTics(fast);
    });
    fizzlein = false;
    StartupClientControls();
}

void DrawOverlays() {
    const int32_t captured = locplayerstate->NETCAPTURED;
    // 0 and -2 draw nothing. Otherwise the sign is dropped, so 3 and -3 both give netlump + 2.
    if (captured != 0 && captured != -2) DrawScreenSizedSprite(netlump + std::abs(captured) - 1);
    DrawPlayerWeapon();
    if (SCREENEYE != nullptr) {
        DrawScreenSprite(SCREENEYE->targettilex, SCREENEYE->targettiley,
                         shapestart + SCREENEYE->state->condition + kScreenEyeShapes);
    }
    UpdateClientControls();
    // Drawn after the weapon so that the mask covers it.
    if (player->flags & FL_GASMASK) DrawScreenSizedSprite(gmasklump);
    if (StatusBar & STATUS_STATSINVIEW) DrawStats();
    DoBorderShifts();
    UpdateClientControls();
}

}  // namespace

void RefreshClear() {
    // Must come before WallRefresh, where the camera marks its own tile and the rays mark theirs.
    std::memset(spotvis, 0, sizeof spotvis);
    if (fandc) return;
    // Looking far up or down can push the horizon out of the view: a centery of -20 becomes 0, and
    // every row gets the floor colour.
    const int32_t h = std::clamp(centery, 0, viewheight);
    for (int32_t y = 0; y < viewheight; y++)
        std::memset(bufferofs + ylookup[y], y < h ? kCeilingColour : kFloorColour, viewwidth);
}

void WallRefresh() {
    const int32_t tic = GetTicCount();
    int32_t look = 0;
    if (missobj != nullptr) {
        MissileCamera(look);
    } else {
        PlayerCamera(tic, look);
    }
    Look(look);
    // Clamped after Look, because the bob and the look both move pheight.
    pheight = std::clamp(pheight, 1, maxheight + kEyeAboveFloorLine);
    nonbobpheight = std::clamp(nonbobpheight, 1, maxheight + kEyeAboveFloorLine);

    // The level swings between 0 and 2 * m over 64 tics: 0..38 at difficulty 0, 0..14 at
    // difficulty 3.
    const int32_t m = 19 - 4 * gamestate.difficulty;
    transparentlevel = FixedMul(m, sintable[(tic & 0x3F) * 32]) + m;

    viewsin = sintable[viewangle];
    viewcos = costable[viewangle];
    // Cast adds column * (viewsin, viewcos) to this start, so column centerx gets (viewcos *
    // scale, -viewsin * scale), straight ahead.
    c_startx = viewcos * scale - centerx * viewsin;
    c_starty = -scale * viewsin - centerx * viewcos;

    Refresh();
    UpdateClientControls();
    TransformPushWalls();
    TransformDoors();
    UpdateClientControls();
    DrawWalls();
    UpdateClientControls();
}

void DrawFrame() {
    RestoreMessageBackground();
    bufferofs += screenofs;

    RefreshClear();
    UpdateClientControls();
    ResetVisibleList();
    WallRefresh();
    UpdateClientControls();
    if (fandc) DrawPlanes();
    UpdateClientControls();
    DrawScaleds();
    UpdateClientControls();
    if (missobj == nullptr) DrawOverlays();

    AtOrigin(DrawMessages);
    // Holding left Shift during a pause takes the pause picture away.
    if ((GamePaused && !Keystate[sc_LShift]) || !controlupdatestarted) DrawPause();
    if (fizzlein && !modemgame) LevelStartSpin();

    bufferofs -= screenofs;
    UpdateClientControls();
    if (HUD) DrawPlayerLocation();
}

void ThreeDRefresh() {
    // Put back after the flip, so a change of player during drawing does not outlast the frame.
    objtype* const viewer = player;
    DrawFrame();
    FlipPage();
    player = viewer;
    gamestate.frame++;
}

void CalcTics() {
    int32_t now;
    while ((now = GetTicCount()) == oldtime) platform::Sleep(kTicWaitMilliseconds);
    tics = now - oldtime;
    // Time past the cap is dropped, not owed: with oldtime 100 and now 125, tics is 10 and both
    // the clock and oldtime become 110.
    if ((demoplayback || demorecord) && tics > kDemoTicCap) {
        tics = kDemoTicCap;
        ISR_SetTime(oldtime + kDemoTicCap);
        oldtime = oldtime + kDemoTicCap;
    } else {
        oldtime = now;
    }
}

void AdaptDetail() {
    if (preindex > 2) Error("preindex out of range\n");
    // The average goes back into the history, which smooths single spikes. From a history of 2
    // tics a frame, one frame of 8 gives 0x3A000 and coarsens the detail; one of 7 gives 0x36000
    // and does not.
    const fixed average = (pretics[0] + pretics[1] + pretics[2] + (tics << 16) + 0x8000) >> 2;
    pretics[preindex] = average;
    if (average > kSlowDetail) {
        // Starting the history afresh keeps the same slow frames from coarsening the detail twice.
        pretics[0] = pretics[1] = pretics[2] = kFastDetail;
        doublestep = std::min(doublestep + 1, 2);
    } else if (average < kFastDetail && doublestep > 0) {
        doublestep--;
    }
    preindex = (preindex + 1) % 3;
}

void TurnShakeOff() {
    SHAKETICS = NOSHAKE;
}

void FlipPage() {
    if (SHAKETICS != NOSHAKE && !MenuIsShown() && !GamePaused && !fizzlein) ScreenShake();
    XFlipPage();
}

void DrawPlayerLocation() {
    for (int32_t y = kLocationTop; y < kLocationTop + kLocationRows; y++)
        std::memset(bufferofs + ylookup[y] + kLocationX, 0, kLocationWidth);
    font_t* const saved = CurrentFont;
    CurrentFont = tinyfont;
    const int32_t values[] = {player->x, player->y, player->angle};
    for (int32_t i = 0; i < 3; i++) {
        char text[12];
        // Read as unsigned, a negative value prints as up to eight hex digits, which fit the
        // buffer with the terminator.
        std::snprintf(text, sizeof text, "%X", static_cast<uint32_t>(values[i]));
        PrintX = kLocationX;
        PrintY = kLocationTop + i * kLocationLine;
        US_Print(text);
    }
    CurrentFont = saved;
}

}  // namespace zorv
