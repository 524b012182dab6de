/*
 * Runs the page shown when a level ends: it awards the earned bonuses, adds their points to the
 * score and prints them line by line under a header. LevelCompleted drives it, resetting the
 * shared EndBonus variables, drawing the header and then calling DrawEndBonus for each line. Those
 * variables carry state from line to line: the next row, whether the top border is still due, the
 * sound being waited for and whether the player has skipped the waits. A change to score or health
 * shows in the header only when a later DrawEndBonus call reprints it.
 */
#include "sequences/tally.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "actors/actor.h"
#include "base/converters.h"
#include "base/wad.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "gfx/bars.h"
#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/status_bar.h"
#include "input/input.h"
#include "input/keyboard.h"
#include "menus/menu_loop.h"
#include "net/game_kind.h"
#include "platform/platform.h"
#include "player/player_state.h"
#include "render/upcalls.h"
#include "sound/songs.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "world/animated_walls.h"
#include "world/tile_codes.h"

namespace zorv {

// Indexed by the BONUS_ numbers, so the rows must keep that order. The points come from the third
// column while the second is only printed, so change both together. The first row gives no points;
// LevelCompleted refills health for it instead.
const EndBonus EndBonuses[NUMENDBONUSES] = {
    {"SKIN OF YOUR TEETH", "100% HEALTH", 0},     {"BULL IN CHINA SHOP", "10000 POINTS", 10000},
    {"SUPERCHARGE BONUS", "10000 POINTS", 10000}, {"BLEEDER BONUS", "10000 POINTS", 10000},
    {"ADRENALINE BONUS", "10000 POINTS", 10000},  {"CURIOSITY BONUS", "10000 POINTS", 10000},
    {"GROUND ZERO BONUS", "10000 POINTS", 10000}, {"REPUBLICAN BONUS 1", " 5000 POINTS", 5000},
    {"REPUBLICAN BONUS 2", " 5000 POINTS", 5000}, {"DEMOCRATIC BONUS 1", " 5000 POINTS", 5000},
    {"DEMOCRATIC BONUS 2", " 5000 POINTS", 5000},
};

// True until the first line of a page is drawn; DrawEndBonus then adds the top border strip and
// clears it.
boolean EndBonusFirst = false;
// Counts lines drawn with a bonus string: centred messages do not raise it, while the extra lives
// bonus raises it by three.
int32_t EndBonusNumBonuses = 0;
boolean EndBonusSkip = false;
int32_t EndBonusStartY = 90;
// The latest sound started for the tally. A line of type SOUND_NONE leaves it alone and so waits
// for whichever sound was stored before.
int32_t EndBonusVoice = 0;
boolean EndLevelStuff = false;
pic_t* BkPic = nullptr;

namespace {

// Header labels end at column 152 and their values start at 166. Bonus lines use 166 the other way
// round, as the right edge of the bonus name.
constexpr int32_t LABELRIGHT = 152;
constexpr int32_t VALUELEFT = 166;
constexpr int32_t BONUSRIGHT = 310;
constexpr int32_t FIRSTBONUSY = 90;
constexpr int32_t ALLBONUSESY = 110;
constexpr uint32_t SWITCHTURNED = 0x20;
constexpr uint32_t PILLARMOVED = 0x40000000;
constexpr int32_t LASTAREAMAP = 33;
constexpr int32_t CHASEAREAMAP = 32;

enum BonusSound : int32_t { SOUND_BONUS, SOUND_NOBONUS, SOUND_FLASH, SOUND_NONE };

// Picked by player number modulo NUMCHARACTERS, so the order must follow the character numbering.
constexpr int32_t kPlayerSounds[NUMCHARACTERS] = {SD_PLAYERTCSND, SD_PLAYERTBSND, SD_PLAYERDWSND,
                                                  SD_PLAYERLNSND, SD_PLAYERIPFSND};

int32_t TextWidth(const char* s) {
    int32_t w = 0, h = 0;
    VW_MeasurePropString(s, w, h);
    return w;
}

void DrawAt(int32_t x, int32_t y, const char* s) {
    px = x;
    py = y;
    VWB_DrawPropString(s);
}

void DrawRight(int32_t right, int32_t y, const char* s) {
    DrawAt(right - TextWidth(s), y, s);
}

// Centres on a 320-column screen: a text 100 wide starts at column 110.
void DrawCentred(int32_t y, const char* s) {
    DrawAt((320 - TextWidth(s)) / 2, y, s);
}

void DrawBackground() {
    BkPic = W_CacheLumpName<pic_t>("mmbk", PU_CACHE, Cvt_pic_t, 1);
    VWB_DrawPic(0, 0, BkPic);
}

void WhiteFlash() {
    VL_FillPalette(63, 63, 63);
    VL_FadeIn(0, 255, origpal, 10);
}

// Waits while the voice plays; any key skips this wait and every later one.
void WaitForVoice() {
    while (!EndBonusSkip && SD_SoundActive(EndBonusVoice)) {
        if (IN_CheckAck()) EndBonusSkip = true;
        platform::Sleep(POLL_MILLISECONDS);
    }
    // Catches a key pressed while no sound was active, when the loop above never ran its body.
    if (!EndBonusSkip && IN_CheckAck()) EndBonusSkip = true;
}

// Restarts the acknowledgement first, so that the key press that ended an earlier wait does not
// end this one too.
void WaitForKey() {
    IN_StartAck();
    while (!IN_CheckAck()) platform::Sleep(POLL_MILLISECONDS);
}

// Draws one line at EndBonusStartY, refreshes the header's score and health, starts the sound for
// `type`, moves the row down by 10 and waits. A null bonusstring centres the text; an empty one
// still selects the two-column layout.
void DrawEndBonus(const char* string, const char* bonusstring, int32_t type) {
    const int32_t y = EndBonusStartY;
    if (EndBonusFirst) {
        VWB_TBar(5, y - 2, 310, 4);
        EndBonusFirst = false;
    }
    VWB_TBar(5, y + 2, 310, 10);
    if (bonusstring != nullptr) {
        DrawRight(VALUELEFT, y, string);
        DrawRight(BONUSRIGHT, y, bonusstring);
        EndBonusNumBonuses++;
    } else {
        DrawCentred(y, string);
    }

    char text[32];
    // The background is put back first, because the new digits would otherwise be drawn over the
    // old ones.
    V_ReDrawBkgnd(VALUELEFT, 45, 107, 11, true);
    std::snprintf(text, sizeof text, "%d", gamestate.score);
    DrawAt(VALUELEFT, 45, text);
    V_ReDrawBkgnd(VALUELEFT, 55, 107, 11, true);
    // Multiplying before dividing keeps the percentage in whole numbers: 45 of 60 hit points gives
    // 4500 / 60 = 75.
    std::snprintf(text, sizeof text, "%d%%",
                  locplayerstate->health * 100 / MaxHitpointsForCharacter(locplayerstate));
    DrawAt(VALUELEFT, 55, text);
    VW_UpdateScreen();

    switch (type) {
        case SOUND_BONUS:
            EndBonusVoice = SD_Play(SD_ENDBONUS1SND);
            break;
        case SOUND_NOBONUS:
            EndBonusVoice = SD_Play(SD_NOBONUSSND);
            break;
        case SOUND_FLASH:
            WhiteFlash();
            EndBonusVoice = SD_Play(SD_LIGHTNINGSND);
            break;
        default:
            break;
    }
    EndBonusStartY += 10;
    WaitForVoice();
}

void DrawEOLHeader(exit_t how) {
    VWB_TBar(30, 5, 250, 75);
    const char* title = "LEVEL COMPLETED!";
    switch (how) {
        case ex_skiplevel:
            // The ruder title needs both a violence of at least 2 and a difficulty above 2.
            title = (gamestate.violence < 2 || gamestate.difficulty <= 2) ? "LEVEL SKIPPED."
                                                                          : "LEVEL WUSSED OUT ON!";
            break;
        case ex_secretlevel:
            title = "SECRET EXIT TAKEN!";
            break;
        case ex_secretdone:
            title = "SECRET LEVEL COMPLETED!";
            break;
        case ex_bossdied:
            title = "BOSS DEFEATED!";
            break;
        case ex_gameover:
            title = "GAME COMPLETED!";
            break;
        default:
            break;
    }
    DrawCentred(10, title);

    char text[40];
    DrawRight(LABELRIGHT, 25, "EPISODE");
    std::snprintf(text, sizeof text, "%d", gamestate.episode);
    DrawAt(VALUELEFT, 25, text);

    const char* area = "AREA";
    if (how == ex_secretdone)
        area = "SECRET AREA";
    else if (how == ex_bossdied)
        area = "BOSS AREA";
    else if (gamestate.mapon == CHASEAREAMAP)
        area = "CHASE AREA";
    DrawRight(LABELRIGHT, 35, area);
    if (gamestate.mapon != LASTAREAMAP) {
        // Turns the map number into a number within its episode: map 8 in episode 2 gives 8 - 16 +
        // 9 = 1.
        std::snprintf(text, sizeof text, "%d", gamestate.mapon - 8 * gamestate.episode + 9);
        DrawAt(VALUELEFT, 35, text);
    }

    DrawRight(LABELRIGHT, 45, "SCORE");
    std::snprintf(text, sizeof text, "%d", gamestate.score);
    DrawAt(VALUELEFT, 45, text);
    DrawRight(LABELRIGHT, 55, "HEALTH");
    std::snprintf(text, sizeof text, "%d%%",
                  locplayerstate->health * 100 / MaxHitpointsForCharacter(locplayerstate));
    DrawAt(VALUELEFT, 55, text);
    DrawRight(LABELRIGHT, 65, "SECRET WALLS");
    std::snprintf(text, sizeof text, "%d / %d", gamestate.secretcount, gamestate.secrettotal);
    DrawAt(VALUELEFT, 65, text);
    VW_UpdateScreen();
}

void LoseEveryPower() {
    // FL_NOFRICTION is dropped only together with FL_ELASTO, so this test must run before the next
    // statement clears FL_ELASTO.
    if (player->flags & FL_ELASTO) player->flags &= ~FL_NOFRICTION;
    player->flags &= ~(FL_GODMODE | FL_DOGMODE | FL_MERCURY | FL_ELASTO | FL_SHROOMS | FL_GASMASK |
                       FL_ASBESTOS | FL_BULLETPROOF);
}

// The last map's bonuses; true when any was shown.
bool LastMapBonuses() {
    bool any = false;
    if (gamestate.qorballs == 3) {
        gamestate.score += 100000;
        DrawEndBonus("QOR BONUS", "100000 POINTS", SOUND_BONUS);
        // Leaves an empty row before the lives lines: the QOR line at 90 moved the row to 100, and
        // this makes it 110.
        EndBonusStartY += 10;
        any = true;
    }
    const int32_t lives = locplayerstate->lives;
    if (lives > 0) {
        char line[48];
        DrawEndBonus("EXTRA LIVES BONUS", "", SOUND_BONUS);
        std::snprintf(line, sizeof line, "%d EXTRA LIVES =", lives);
        DrawEndBonus("", line, SOUND_BONUS);
        // With 3 lives the lines read "3 EXTRA LIVES =" and "3 X 10000 = 30000 POINTS".
        const int32_t points = lives * 10000;
        std::snprintf(line, sizeof line, "%d X 10000 = %d POINTS", lives, points);
        DrawEndBonus("", line, SOUND_BONUS);
        gamestate.score += points;
        any = true;
    }
    return any;
}

void StartPage() {
    DrawBackground();
}

}  // namespace

// The division rounds down, so 199 of 200 gives 99 and misses a bonus that asks for 100. A total
// of 0 gives 0, so a level without treasure cannot earn the treasure bonus.
int32_t TallyRatio(int32_t count, int32_t total) {
    return total == 0 ? 0 : count * 100 / total;
}

// A check with nothing to look at passes, so a level without switches, pillars or secrets earns
// this. The switch scan ends at lastswitch, not at the end of the array.
boolean CuriosityEarned() {
    for (const wall_t* sw = switches.data(); sw < lastswitch; sw++)
        if (!(sw->flags & SWITCHTURNED)) return false;
    for (const objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next)
        if (ob->obclass == pillarobj && !(ob->flags & PILLARMOVED)) return false;
    return gamestate.secrettotal == 0 || gamestate.secretcount >= gamestate.secrettotal;
}

uint32_t EarnedBonuses(boolean curious) {
    const gametype& g = gamestate;
    // Entries are matched to the BONUS_ numbers by position alone, so entry i must answer for
    // EndBonuses[i].
    const bool earned[NUMENDBONUSES] = {
        locplayerstate->health <= 10,
        TallyRatio(g.treasurecount, g.treasuretotal) == 100,
        TallyRatio(g.supercount, g.supertotal) == 100,
        TallyRatio(g.healthcount, g.healthtotal) == 100,
        TallyRatio(g.killcount, g.killtotal) == 100,
        curious != 0,
        g.DOGROUNDZEROBONUS != 0,
        TallyRatio(g.missilecount, g.missiletotal) == 100,
        TallyRatio(g.plantcount, g.planttotal) == 100,
        g.DODEMOCRATICBONUS1 != 0,
        TallyRatio(g.democraticcount, g.democratictotal) == 100,
    };
    uint32_t bits = 0;
    for (int32_t i = 0; i < NUMENDBONUSES; i++)
        if (earned[i]) bits |= 1u << i;
    return bits;
}

void LevelCompleted(exit_t how) {
    EndBonusFirst = true;
    EndBonusNumBonuses = 0;
    EndBonusSkip = false;
    EndBonusStartY = FIRSTBONUSY;
    EndLevelStuff = true;
    EnableScreenStretch();
    StartPage();
    VW_UpdateScreen();
    // Starts the acknowledgement that WaitForVoice polls during the bonus lines.
    IN_StartAck();

    if (how != ex_bossdied) {
        SD_Play(SD_LEVELDONESND);
        WhiteFlash();
        // The song choice reads FL_DOGMODE, so it has to come before LoseEveryPower clears that
        // flag.
        MU_StartSong((player->flags & FL_DOGMODE) ? song_dogend : song_endlevel);
    }
    StartPage();
    CheckHolidays();
    CurrentFont = smallfont;

    LoseEveryPower();
    pickquick = false;
    DrawEOLHeader(how);

    bool anybonus = false;
    uint32_t earned = 0;
    const bool curious = CuriosityEarned();
    // On the last map `earned` stays 0, so neither of the extra pages below can follow.
    if (GetNextMap(player->tilex, player->tiley) == -1) {
        anybonus = LastMapBonuses();
    } else {
        // Worked out once before the loop, so refilling the health for BONUS_SKIN cannot take that
        // bonus away again.
        earned = EarnedBonuses(curious);
        for (int32_t i = 0; i < NUMENDBONUSES; i++) {
            if (!(earned & (1u << i))) continue;
            if (i == BONUS_SKIN) locplayerstate->health = MaxHitpointsForCharacter(locplayerstate);
            gamestate.score += EndBonuses[i].points;
            DrawEndBonus(EndBonuses[i].text, EndBonuses[i].bonustext, SOUND_BONUS);
            anybonus = true;
        }
    }
    if (!anybonus) DrawEndBonus("NO BONUS!", nullptr, SOUND_NOBONUS);

    if (anybonus || how == ex_gameover) {
        EndBonusVoice = SD_Play(kPlayerSounds[locplayerstate->player % NUMCHARACTERS]);
        // With eleven bonuses the full mask is (1 << 11) - 1 = 2047, so a single missing bit rules
        // this page out.
        if (earned == (1u << NUMENDBONUSES) - 1) {
            WaitForKey();
            StartPage();
            DrawEOLHeader(how);
            gamestate.score += 1000000;
            EndBonusStartY = ALLBONUSESY;
            // Makes DrawEndBonus return without waiting for the lightning sound, going on to the
            // final key wait.
            EndBonusSkip = true;
            EndBonusFirst = true;
            DrawEndBonus("BONUS BONUS!  1,000,000 POINTS!", nullptr, SOUND_FLASH);
        } else if (earned != 0 && (earned & (1u << BONUS_KILLS)) && curious) {
            WaitForKey();
            StartPage();
            DrawEOLHeader(how);
            EndBonusStartY = ALLBONUSESY;
            EndBonusFirst = true;
            DrawEndBonus("You have done well.", nullptr, SOUND_NONE);
            EndBonusVoice = SD_Play(SD_PERCENT100SND);
            // Turns waiting back on, so the last message lasts as long as its own sound even if
            // the player skipped the earlier ones.
            EndBonusSkip = false;
            DrawEndBonus("This level is toast.", nullptr, SOUND_NONE);
        }
    }

    VW_UpdateScreen();
    WaitForKey();
    EndLevelStuff = false;
    CurrentFont = smallfont;
}

}  // namespace zorv
