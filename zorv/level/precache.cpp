/*
 * Collects the lumps and sounds a level needs, loads the lumps in one pass, and paints the loading
 * screen. Between SetupPreCache and ShutdownPreCache, the registration calls append lumps to a
 * shared list, while sounds go straight to the sound code. PreCache then adds the common items,
 * sorts the list, loads it and frees it. A fresh level shows two LED bars over the screen
 * DrawPreCache painted; a loaded game shows the progress mark of DoLoadGameAction instead. The
 * global loadedgame picks between the two.
 */
#include "level/precache.h"

#include <cstdio>
#include <iterator>
#include <utility>

#include "base/converters.h"
#include "base/errors.h"
#include "base/heapsort.h"
#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "gfx/bars.h"
#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/status_bar.h"
#include "input/input.h"
#include "level/saved_game.h"
#include "menus/battle_menus.h"
#include "net/game_kind.h"
#include "platform/platform.h"
#include "player/player_state.h"
#include "render/light_levels.h"
#include "render/scalers.h"
#include "render/upcalls.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/switches.h"
#include "world/map.h"

namespace zorv {

// True from SetupPreCache to ShutdownPreCache, which is the span in which cachelist may be
// written. Lump registration outside it is ignored.
boolean CachingStarted;

namespace {

struct cachetype {
    int32_t lump;
    int32_t cachelevel;  // the zone tag of the cached lump
    int32_t type;        // the lump kind, which chooses the converter
};

// Capacity of the list. PreCacheLump raises its error as soon as the last slot is filled, so a
// level can register at most 3499 lumps.
constexpr int32_t MAXPRECACHE = 3500;
// Every lump registered through PreCacheGroup gets this zone tag, so a sort by level cannot tell
// such lumps apart.
constexpr int32_t PRECACHE_GROUPLEVEL = 152;
constexpr int32_t kLeds = 57;
constexpr int32_t kBlurpkinLedStep = 6;

// Owned here: allocated by SetupPreCache and released by ShutdownPreCache. cacheindex is both the
// number of entries in use and the next free slot.
cachetype* cachelist;
int32_t cacheindex;

// DrawPreCache picks an index with RNG() % 32, so the array size and that modulus must change
// together. A newline starts a new centred line on the screen, and DrawLevelTitle keeps at most 79
// characters of each line.
constexpr const char* CacheStrings[32] = {
    "Cache as cache can...",
    "Here comes the enemy!",
    "Sharpening the knives\nand oiling the doors.",
    "Counting the guards.\nThere are a lot.",
    "Polishing the glass\nso it breaks nicely.",
    "Stacking the crates\nnear the barrels.",
    "Winding the clocks.\nTick. Tock.",
    "Lighting the lamps\nin the far rooms.",
    "Teaching the monks\na new chant.",
    "Waxing the floors\nfor a good slide.",
    "Filling the pits\nwith something nasty.",
    "Loading the guns.\nAll of them.",
    "Oiling the push walls.\nThey squeak.",
    "Hiding the secrets\nwhere you will look.",
    "Feeding the guards.\nThey are hungry.",
    "Painting the walls\nin battle grey.",
    "Testing the elevators.\nMostly.",
    "Sweeping up the last\nvisitor.",
    "Setting the plates\nfor dinner and doors.",
    "Fluffing the\nhaystacks.",
    "Sorting the keys\nby colour.",
    "Sharpening the\nspinning blades.",
    "Rolling the boulders\nback uphill.",
    "Stoking the fire\njets.",
    "Counting the\nMorveks.",
    "Dusting the\ncolumns.",
    "Warming up the\nfire chutes.",
    "Checking every\nhiding place.",
    "Hanging the\nchandeliers.",
    "Raising the\nplatforms.",
    "Filling the basins\nwith good water.",
    "Almost there.\nReally.",
};

bool BattleGame() {
    return gamestate.battlemode != battle_StandAloneGame;
}

// The lowmemory flag is disregarded while SharedSimulation() holds, so the sort order and the
// smaller sprite ranges in MiscPreCache follow this result and not the raw flag.
bool LowMemoryMode() {
    return lowmemory && !SharedSimulation();
}

int32_t Lump(const char* name) {
    return W_GetNumForName(name);
}

// Both ends are included, and every lump lying between the two names in the WAD comes along.
// Moving pictures within the WAD therefore changes what is loaded.
void Sprites(const char* first, const char* last) {
    PreCacheGroup(Lump(first), Lump(last), CACHE_SPRITE);
}

void Sounds(int32_t first, int32_t last) {
    SD_PreCacheSoundGroup(first, last);
}

// The second sprite set of a class with two looks is drawn with a shape offset of at least
// the distance between the sets' first pictures.
bool SecondSet(const char* first, const char* second) {
    // With the first pictures at lumps 1000 and 1200, a shapeoffset of 200 selects the second set
    // and 199 the first. Without a new actor the answer is the first set.
    return new_ != nullptr && new_->shapeoffset >= Lump(second) - Lump(first);
}

// The first set's sprites or the second's, whichever the new actor wears.
void TwoSets(const char* first, const char* firstlast, const char* second, const char* secondlast) {
    if (SecondSet(first, second)) {
        Sprites(second, secondlast);
    } else {
        Sprites(first, firstlast);
    }
}

// Shared by the b_robobossobj and b_darksnakeobj cases, which both need these pictures.
void PreCacheRobotBoss() {
    Sounds(199, 199);
    Sprites("RHEAD101", "NMESAUC4");
}

void PreCacheColumn() {
    Sprites("PUSHCOL1", "PSHCOL1A");
}

int32_t CompareLump(void* a, void* b) {
    return static_cast<cachetype*>(a)->lump - static_cast<cachetype*>(b)->lump;
}

// Entries with equal levels end in no particular lump order, because a heap sort is not stable.
int32_t CompareLevel(void* a, void* b) {
    return static_cast<cachetype*>(a)->cachelevel - static_cast<cachetype*>(b)->cachelevel;
}

void SwapEntries(void* a, void* b) {
    std::swap(*static_cast<cachetype*>(a), *static_cast<cachetype*>(b));
}

// Low memory mode orders the list by zone tag; otherwise it goes by lump number, so that the load
// walks the WAD directory in one direction. It must run after the last registration, since
// PreCacheLump appends at the end.
void SortList() {
    hsort(cachelist, cacheindex, sizeof(cachetype), LowMemoryMode() ? CompareLevel : CompareLump,
          SwapEntries);
}

void LoadEntry(const cachetype& entry) {
    W_CacheLumpNum(entry.lump, entry.cachelevel, CvtForType(entry.type), 1);
}

// LED i of a bar: one picture at 320 pixels wide, four copies at 640, scaled by 2.5 at 800.
void DrawLed(const pic_t* led, int32_t i, bool memory) {
    const int32_t width = iGLOBAL_SCREENWIDTH;
    // Below 640 pixels the LEDs stand 4 pixels apart, LED 0 at x 37 and LED 56 at x 261.
    if (width < 640) {
        VWB_DrawPic(37 + 4 * i, memory ? 186 : 190, led);
        return;
    }
    const bool wide = width >= 800;
    // LED 10 lands at 4 * 10 * 25 / 10 + 91 = 191 on the wide screen and at 4 * 10 * 2 + 72 = 152
    // at 640. Multiplying by 25 before dividing by 10 keeps the 2.5 scale in whole numbers.
    const int32_t x = wide ? 4 * i * 25 / 10 + 91 : 4 * i * 2 + 72;
    const int32_t y = wide ? (memory ? 559 : 573) : (memory ? 446 : 458);
    // The four copies sit 3 pixels apart in both directions, so together they cover the larger
    // area that one small picture would leave open.
    for (int32_t dx : {0, 3})
        for (int32_t dy : {0, 3}) VWB_DrawPic(x + dx, y + dy, led);
}

void LoadWithBars() {
    byte* const drawpage = bufferofs;
    // The LEDs go to the displayed page, on top of the loading screen, and not to the page being
    // built. The old value is put back at the end, so nothing between may return early.
    bufferofs = displayofs;
    // The loads below may purge any purgeable block, so the LEDs stay put until the bars end.
    const auto* led1 = W_CacheLumpName<pic_t>("led1", PU_STATIC, Cvt_pic_t);
    const auto* led2 = W_CacheLumpName<pic_t>("led2", PU_STATIC, Cvt_pic_t);
    const int64_t heap = Z_HeapSize();
    int32_t memoryleds = 0;
    int32_t progressleds = 0;
    for (int32_t k = 1; k <= cacheindex; k++) {
        LoadEntry(cachelist[k - 1]);
        // Lights LEDs until the bar matches the share of the heap in use. With a quarter used, 57
        // / 4 gives 14, so LEDs 0 to 14 are lit. The test on heap prevents a division by zero, and
        // because the count only rises, the bar does not shrink when blocks are purged.
        while (memoryleds < kLeds && heap > 0 && Z_UsedHeap() * kLeds / heap >= memoryleds)
            DrawLed(led1, memoryleds++, true);
        // Entry k of the list sets the progress. With 99 entries, the first gives 57 / 100 = 0 and
        // lights LED 0, and the last gives 5643 / 100 = 56 and lights LED 56. The loop is a while
        // because a short list can advance several LEDs with one entry.
        while (progressleds < kLeds && kLeds * k / (cacheindex + 1) >= progressleds) {
            DrawLed(led2, progressleds++, false);
            VW_UpdateScreen();
            // progressleds has already been raised, so the sound comes with the 6th, 12th and
            // later multiples up to the 54th LED.
            if (blurpkin && progressleds % kBlurpkinLedStep == 0)
                SD_PlayPitchedSound(SD_BLURPKINSND, 255, 0);
        }
    }
    // Asking for the same lumps again with PU_CACHE makes their blocks purgeable. led1 and led2
    // must not be used after this point.
    W_CacheLumpName<pic_t>("led1", PU_CACHE, Cvt_pic_t);
    W_CacheLumpName<pic_t>("led2", PU_CACHE, Cvt_pic_t);
    bufferofs = drawpage;
}

void WaitForBattlePlayers() {
    font_t* const oldfont = CurrentFont;
    CurrentFont = W_CacheLumpName<font_t>("newfnt1", PU_CACHE, Cvt_font_t);
    const char* text = "Press Any Key";
    int32_t w = 0;
    int32_t h = 0;
    VW_MeasurePropString(text, w, h);
    PrintX = (iGLOBAL_SCREENWIDTH - w) / 2;
    // Multiplying first keeps the 81 percent in whole numbers: a height of 200 gives 162.
    PrintY = iGLOBAL_SCREENHEIGHT * 81 / 100;
    US_BufPrint(text);
    VW_UpdateScreen();
    IN_Ack();
    CurrentFont = oldfont;
}

// Does nothing unless the LEVELSIZE parameter was given. PreCache calls it after the list has been
// loaded and freed, so the level heap figure includes what was just loaded.
void ReportLevelSize() {
    if (!CheckParm("LEVELSIZE")) return;
    OpenMapDebug();
    MapDebug("Map Number %d\n", static_cast<int>(gamestate.mapon));
    MapDebug("sizeoflevel=%d\n", static_cast<int>(Z_UsedLevelHeap()));
}

// A text on a translucent bar two pixels larger on every side.
void BarText(int32_t x, int32_t y, const char* text) {
    // The position belongs to the text, not the bar. The measure depends on CurrentFont, so the
    // caller must set the font first.
    int32_t w = 0;
    int32_t h = 0;
    VW_MeasurePropString(text, w, h);
    VWB_TBar(x - 2, y - 2, w + 4, h + 4);
    PrintX = x;
    PrintY = y;
    US_BufPrint(text);
}

int32_t TextWidth(const char* text) {
    int32_t w = 0;
    int32_t h = 0;
    VW_MeasurePropString(text, w, h);
    return w;
}

// The level's name, or a quip, centred line by line from y 144.
void DrawLevelTitle(const char* text) {
    char line[80];
    int32_t y = 144;
    for (const char* start = text; *start != '\0';) {
        const char* end = start;
        while (*end != '\0' && *end != '\n') end++;
        std::snprintf(line, sizeof line, "%.*s", static_cast<int>(end - start), start);
        int32_t w = 0;
        int32_t h = 0;
        VW_MeasurePropString(line, w, h);
        // An empty line gets no bar, but y still moves on below, so blank lines keep their space.
        if (w > 0) BarText((320 - w) / 2, y, line);
        y += h + 4;
        // Steps over the newline, or stays on the terminator, which ends the loop.
        start = *end == '\n' ? end + 1 : end;
    }
}

// Accepts the third Sunday of April: the days 15 to 21 hold exactly one Sunday.
bool EasterSunday(const platform::Calendar& day) {
    return day.month == 4 && day.dayofweek == 0 && day.day >= 15 && day.day <= 21;
}

}  // namespace

// Each call needs a ShutdownPreCache before the next one, because the list pointer is overwritten
// here.
void SetupPreCache() {
    CachingStarted = true;
    cachelist = static_cast<cachetype*>(SafeMalloc(MAXPRECACHE * sizeof(cachetype)));
    cacheindex = 0;
}

// May be called without a list, or twice in a row: the pointer is tested and then cleared.
void ShutdownPreCache() {
    CachingStarted = false;
    if (cachelist != nullptr) SafeFree(cachelist);
    cachelist = nullptr;
    cacheindex = 0;
}

void PreCacheLump(int32_t lump, int32_t level, int32_t type) {
    // Empty lumps, such as the markers in a WAD, have nothing to load and would waste a slot.
    if (!CachingStarted || W_LumpLength(lump) == 0) return;
    // Many actors of one kind register the same lumps, so a repeat is dropped. The first
    // registration wins, including its level and type.
    for (int32_t i = 0; i < cacheindex; i++)
        if (cachelist[i].lump == lump) return;
    cachelist[cacheindex++] = {lump, level, type};
    if (cacheindex == MAXPRECACHE) Error("MaxPreCache reached\n");
}

// Both ends are included; a start above the end registers nothing.
void PreCacheGroup(int32_t start, int32_t end, int32_t type) {
    if (!CachingStarted) return;
    for (int32_t lump = start; lump <= end; lump++) PreCacheLump(lump, PRECACHE_GROUPLEVEL, type);
}

void PreCachePlayers() {
    if (!CachingStarted) return;
    for (int32_t i = 0; i < numplayers; i++) {
        if (i == consoleplayer) continue;
        // Each character's sprites must follow the CAS set in the WAD in blocks of 86 lumps, in
        // the order of the player number. Character 2 is found 172 lumps further on.
        const int32_t offset = 86 * PLAYERSTATE[i].player;
        PreCacheGroup(Lump("CASSHO11") + offset, Lump("CASWDEAD") + offset, CACHE_SPRITE);
    }
}

void PreCachePlayerSound() {
    // Indexed by character, and the last two sounds are not in rising order: character 3 has 41
    // and character 4 has 40. Without a local player state, character 0 is taken; a character
    // outside the table registers no sound.
    constexpr int32_t kVoices[] = {37, 38, 39, 41, 40};
    const int32_t character = locplayerstate != nullptr ? locplayerstate->player : 0;
    if (character >= 0 && character < static_cast<int32_t>(std::size(kVoices)))
        SD_PreCacheSound(kVoices[character]);
}

// The classes with two looks are decided through new_, so the call must come while new_ still
// points at the actor being registered. The argument which matters only to the fire jet, blade,
// crushing column and spear cases. A kind without a case registers nothing.
void PreCacheActor(int32_t actor, int32_t which) {
    if (!CachingStarted) return;
    switch (actor) {
        case lowguardobj:
            Sounds(128, 133);
            if (SecondSet("LWGSHOO1", "ZUVSHOO1")) {
                Sounds(125, 127);
                Sounds(131, 131);
            } else {
                Sounds(122, 124);
                Sounds(130, 130);
            }
            TwoSets("LWGSHOO1", "LWGRISE4", "ZUVSHOO1", "ZUVRISE4");
            break;
        case highguardobj:
            Sounds(134, 138);
            TwoSets("HG2SHOO1", "HG2WDEAD", "HIGSHOO1", "HIGWDEAD");
            break;
        case overpatrolobj:
            Sounds(139, 144);
            Sounds(46, 47);
            Sprites("OBBOLO1", "OBBOLO4");
            Sprites("NET1", "NET4");
            TwoSets("OBPSHOO1", "OBPDEAD", "GUXSHOO1", "GUXDEAD");
            break;
        case strikeguardobj:
            Sounds(145, 150);
            TwoSets("OZGSHOO1", "OZLROLL6", "XYGSHOO1", "XYLROLL6");
            break;
        case blitzguardobj:
            Sounds(151, 156);
            TwoSets("LIGSHOO1", "LIPEAD11", "VOGSHOO1", "VOHUSE28");
            break;
        case morvekenforcerobj:
            Sounds(160, 164);
            Sprites("TEGREN1", "TGRENF6");
            Sprites("MVKSHOO1", "MVKWDEAD");
            break;
        case deathmonkobj:
            Sounds(165, 168);
            Sprites("MONKDR1", "MONDEAD");
            break;
        case dfiremonkobj:
            Sounds(169, 172);
            Sprites("MONFIRE1", "MONFIRE4");
            TwoSets("ZYLKSH1", "ZYLDEAD7", "DRLKSH1", "DRLDEAD7");
            break;
        case roboguardobj:
            Sounds(173, 175);
            Sprites("ROBOGRD1", "ROBGRD16");
            break;
        case b_diridaobj:
            PreCachePlayerSound();
            Sounds(179, 187);
            Sprites("DARSHOO1", "DARUSE28");
            break;
        case b_zodavureobj:
            PreCachePlayerSound();
            Sounds(188, 198);
            Sprites("MINE1", "MINE4");
            Sprites("HSIT1", "HEXP13");
            break;
        case b_robobossobj:
            PreCachePlayerSound();
            PreCacheRobotBoss();
            break;
        case b_darkmonkobj:
            Sounds(205, 215);
            Sprites("LIGNING1", "FSPARK4");
            Sprites("BEXS1", "BEXHRH8");
            break;
        case b_darksnakeobj:
            PreCachePlayerSound();
            Sounds(216, 224);
            PreCacheRobotBoss();
            break;
        case patrolgunobj:
            Sounds(225, 227);
            Sprites("GUNEMP1", "GUNEMPF8");
            Sprites("GRISE1", "GDEAD2");
            break;
        case wallopobj:
            Sprites("BSTAR1", "BSTAR4");
            Sprites("BCRAFT1", "BCRAFT16");
            break;
        case pillarobj:
            PreCacheColumn();
            break;
        case firejetobj:
            Sounds(243, 243);
            if (which) {
                Sprites("FJUP0", "FJUP22");
            } else {
                Sprites("FJDOWN0", "FJDOWN22");
            }
            break;
        case bladeobj:
            Sounds(234, 234);
            // Only the low two bits count, so 7 behaves as 3. The test for both bits must come
            // first, since a value of 3 would also pass the test for bit 2.
            if ((which & 3) == 3) {
                Sprites("SPSTUP1", "SPSTUP16");
            } else if (which & 2) {
                Sprites("SPSTDN1", "SPSTDN16");
            } else if (which & 1) {
                Sprites("UBLADE1", "UBLADE9");
            } else {
                Sprites("DBLADE1", "DBLADE9");
            }
            break;
        case crushcolobj:
            Sounds(248, 248);
            if (which) {
                Sprites("CRDOWN1", "CRDOWN8");
            } else {
                Sprites("CRUP1", "CRUP8");
            }
            break;
        case boulderobj:
            Sounds(239, 241);
            Sprites("BOL11", "BSINK9");
            break;
        case spearobj:
            Sounds(247, 247);
            if (which) {
                Sprites("SPEARUP1", "SPERUP16");
            } else {
                Sprites("SPEARDN1", "SPERDN16");
            }
            break;
        // The braces give character its own scope; without them the later case labels would jump
        // past its initialisation, which C++ forbids.
        case gasgrateobj: {
            Sounds(97, 100);
            const int32_t character = locplayerstate != nullptr ? locplayerstate->player : 0;
            SD_PreCacheSound(character == 1 || character == 3 ? 45 : 44);
            break;
        }
        case springobj:
            Sounds(251, 251);
            Sprites("SPRING1", "SPRING9");
            break;
        case wallfireobj:
            Sounds(231, 233);
            PreCacheColumn();
            break;
        default:
            break;
    }
}

void MiscPreCache() {
    Sounds(21, 34);
    Sounds(51, 53);
    Sounds(48, 48);
    Sounds(42, 43);
    Sounds(95, 96);
    if (lightning) Sounds(252, 252);
    for (int32_t sound : {255, 256, 257, 244}) SD_PreCacheSound(sound);
    PreCacheGroup(Lump("BULLETHO"), Lump("ALTBHO"), CACHE_MASKED);
    // The end name depends on memory: the low memory range stops at EXPLOS20, the full one runs on
    // through the lumps up to GREXP25.
    Sprites("EXPLOS1", LowMemoryMode() ? "EXPLOS20" : "GREXP25");
    Sprites("BLOODS1", "PLATFRM5");
    Sprites("MISSMO11", "MISSMO14");
    Sprites("RUBBLE1", "RUBBLE10");
    Sprites("GUTS1", "GUTS12");
    Sprites("KQMISS1", "KQMISS16");
    if (gamestate.violence >= 2) {
        if (LowMemoryMode()) {
            Sprites("ORGAN1", "ORGAN12");
        } else {
            Sprites("PART1", "GEYE3");
        }
    }
}

// Takes one of three ways: no list, a loaded game, or a fresh level. The last two leave the list
// freed and CachingStarted false.
void PreCache() {
    if (!CachingStarted) {
        if (!loadedgame) {
            VL_ClearVideo(0);
            VL_FadeIn(0, 255, origpal, 10);
        }
        return;
    }
    // The common items must join before the sort, or they would lie unsorted at the end of the
    // list.
    MiscPreCache();
    SortList();
    if (loadedgame) {
        for (int32_t i = 0; i < cacheindex; i++) {
            LoadEntry(cachelist[i]);
            DoLoadGameAction();
        }
        ShutdownPreCache();
        ReportLevelSize();
        return;
    }
    LoadWithBars();
    ShutdownPreCache();
    if (BattleGame()) WaitForBattlePlayers();
    ReportLevelSize();
}

void DrawPreCache() {
    if (loadedgame) return;
    if (BattleGame()) {
        DrawNormalSprite(0, 0, Lump("mvklogo"));
        VWB_TBar(30, 23, 260, 82);
        ShowBattleOptions(false, 56, 26);
        DrawPlayers();
    } else {
        VWB_DrawPic(0, 0, W_CacheLumpName<pic_t>("mmbk", PU_CACHE, Cvt_pic_t));
        CheckHolidays();
    }
    DrawNormalSprite(28, 178, Lump("cachebar"));

    font_t* const oldfont = CurrentFont;
    CurrentFont = smallfont;
    char text[40];
    if (BattleGame()) {
        BarText(16, 8, "DAZO-DAR");
        // mapon counts from zero, so map 0 is shown as AREA 1 in battle.
        std::snprintf(text, sizeof text, "AREA %d", static_cast<int>(gamestate.mapon + 1));
    } else {
        std::snprintf(text, sizeof text, "EPISODE %d", static_cast<int>(gamestate.episode));
        BarText(16, 8, text);
        const int32_t area = GetLevel(gamestate.episode, gamestate.mapon);
        std::snprintf(text, sizeof text, "AREA %d", static_cast<int>(area));
    }
    // Right-aligns the text at x 300: a text 40 pixels wide starts at 260.
    BarText(300 - TextWidth(text), 8, text);
    DrawLevelTitle(blurpkin ? CacheStrings[RNG() % 32] : LevelName);
    CurrentFont = oldfont;

    VW_UpdateScreen();
    VL_FadeIn(0, 255, origpal, 10);
}

// Also false when the local time cannot be read. CheckHolidays repeats the same date test, so a
// change here belongs there too.
boolean IsChristmas() {
    platform::Calendar today;
    return platform::LocalTime(today) && today.month == 12 && (today.day == 24 || today.day == 25);
}

// Draws at most one picture over the whole screen from its corner, so DrawPreCache calls it after
// the background picture and before the texts.
void CheckHolidays() {
    platform::Calendar today;
    if (!platform::LocalTime(today)) return;
    const char* hat = nullptr;
    if (today.month == 12 && (today.day == 24 || today.day == 25)) {
        hat = "santahat";
    } else if (today.month == 5 && today.day == 5) {
        hat = "sombrero";
    } else if (today.month == 7 && today.day == 4) {
        hat = "amflag";
    } else if (today.month == 10 && today.day == 31) {
        hat = "witchhat";
    } else if (EasterSunday(today)) {
        hat = "esterhat";
    }
    if (hat != nullptr) DrawNormalSprite(0, 0, Lump(hat));
}

}  // namespace zorv
