/*
 * Writes two reports to the map log, each behind its own switch. PrintTileStats reads codes
 * straight from the map planes, so it works before any object exists, and SetupGameLevel calls it
 * at that stage. PrintMapStats instead counts the live lists and counters, so its figures mean
 * something only once the level's objects have been created. The tile report is built from two
 * helpers: CountCodes totals chosen ranges of object codes, and FrequencySection tallies whatever
 * code its callback picks for a tile.
 */
#include "level/statistics.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "actors/actor.h"
#include "base/errors.h"
#include "state/game_state.h"
#include "state/switches.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/push_walls.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

// The sizes the report gives each record, the same on every machine.
constexpr int32_t kPushWallSize = 48;
// These are fixed report figures, not sizeof values, so a change to a record's fields does not
// change them.
constexpr int32_t kMaskedWallSize = 40;
constexpr int32_t kDoorSize = 32;
constexpr int32_t kTouchPlateSize = 48;
constexpr int32_t kElevatorSize = 30;
constexpr int32_t kSpriteSize = 96;
constexpr int32_t kActorSize = 176;

constexpr int32_t kFirstWeapon = 46;
constexpr int32_t kLastWeapon = 56;
// One counter for each value a 16-bit map code can take, so a code can index the table directly.
constexpr int32_t kCodes = 65536;

constexpr const char* kRule = "=======================\n";
constexpr const char* kDashes = "-----------------------\n";

// Inclusive ranges of plane-1 codes.
using Range = std::pair<int32_t, int32_t>;
using Ranges = std::initializer_list<Range>;

// Scans the whole map on every call. Both ends of a range count, so a single code is written as
// {120, 120}. A tile is counted once for each range that holds its code, so the ranges of one call
// must not overlap.
int32_t CountCodes(Ranges ranges) {
    int32_t n = 0;
    for (int32_t y = 0; y < MAPSIZE; y++)
        for (int32_t x = 0; x < MAPSIZE; x++) {
            const int32_t code = MapSpot(x, y, PLANE_OBJECTS);
            for (const Range& r : ranges)
                if (code >= r.first && code <= r.second) n++;
        }
    return n;
}

// An actor group: codes of the easier difficulties, then the hardest-only codes.
void EasyHardGroup(const char* title, Ranges easy, Ranges hard) {
    const int32_t e = CountCodes(easy);
    const int32_t h = CountCodes(hard);
    MapDebug("%s", title);
    MapDebug("%s", kDashes);
    MapDebug("EasyTotal=%4d\n", e);
    MapDebug("HardTotal=%4d\n", h);
    MapDebug("    Total=%4d\n", e + h);
}

void TotalGroup(const char* title, Ranges ranges) {
    MapDebug("%s", title);
    MapDebug("%s", kDashes);
    MapDebug("    Total=%4d\n", CountCodes(ranges));
}

// The callback maps a tile to the code to tally, or to -1 to leave the tile out; anything it
// returns must be below kCodes, because it indexes the table unchecked. The table is a vector
// because 65536 counters are too much to put on the stack. Codes come out in ascending order,
// without those that never occur.
template <typename Counted>
void FrequencySection(const char* title, const char* heading, Counted counted) {
    std::vector<int32_t> counts(kCodes, 0);
    for (int32_t y = 0; y < MAPSIZE; y++)
        for (int32_t x = 0; x < MAPSIZE; x++) {
            const int32_t code = counted(x, y);
            if (code >= 0) counts[code]++;
        }
    MapDebug("%s", title);
    MapDebug("%s", kRule);
    MapDebug("%s", heading);
    MapDebug("%s", kDashes);
    for (int32_t code = 0; code < kCodes; code++)
        if (counts[code] != 0) MapDebug("  %4d    %4d\n", code, counts[code]);
}

// The range 1 to 72 includes the weapon codes 46 to 56, so a weapon on the map is listed under
// WEAPONS and counted again under SPRITES.
bool IsStaticCode(int32_t code) {
    return (code >= 1 && code <= 72) || code == 210 || (code >= 228 && code <= 233) ||
           (code >= 246 && code <= 255) || (code >= 260 && code <= 273) ||
           (code >= 282 && code <= 284);
}

// Gives the place of each weapon rather than a count, row by row from the top of the map. Each
// entry starts with its own line break, hence the two that close the list.
void WeaponsSection() {
    MapDebug("= WEAPONS\n");
    MapDebug("%s", kRule);
    for (int32_t y = 0; y < MAPSIZE; y++)
        for (int32_t x = 0; x < MAPSIZE; x++) {
            const int32_t code = MapSpot(x, y, PLANE_OBJECTS);
            if (IsWeapon(code)) MapDebug("\n %s at %3d,%3d", WeaponName(code), x, y);
        }
    MapDebug("\n\n");
}

// Counts what the designer placed, not what is spawned: both difficulty ranges are reported
// whatever the current difficulty, and battle games, which set up no map actors, still show them.
void ActorsSection() {
    MapDebug("= ACTORS\n");
    MapDebug("%s", kRule);
    EasyHardGroup("\nLowGuards\n", {{108, 119}}, {{126, 137}});
    EasyHardGroup("\nSneakyLowGuards\n", {{120, 120}}, {{138, 138}});
    EasyHardGroup("\nHighGuards\n", {{144, 155}}, {{162, 173}});
    EasyHardGroup("\nOverPatrolGuards\n", {{216, 227}}, {{234, 245}});
    EasyHardGroup("\nStrikeGuards\n", {{180, 191}}, {{198, 209}});
    EasyHardGroup("\nMorvekEnforcer Guards\n", {{288, 299}}, {{306, 317}});
    EasyHardGroup("\nLightningGuards\n", {{324, 335}}, {{342, 353}});
    TotalGroup("\nRandom Actors\n", {{122, 125}});
    EasyHardGroup("\nMonks\n", {{360, 371}}, {{378, 389}});
    EasyHardGroup("\nFire Monks\n", {{396, 407}}, {{414, 425}});
    EasyHardGroup("\nRoboGuards\n", {{158, 161}}, {{176, 179}});
    EasyHardGroup("\nBallistikrafts\n", {{408, 411}}, {{426, 429}});
    MapDebug("\nBoulders\n");
    MapDebug("%s", kDashes);
    MapDebug("Boulders=%4d\n", CountCodes({{278, 281}}));
    MapDebug("BoulderHoles=%4d\n", CountCodes({{395, 395}}));
    TotalGroup("\nPushColumns\n", {{285, 287}, {303, 305}, {321, 323}, {339, 341}, {357, 359}});
    TotalGroup("\nGun Emplacements\n", {{194, 197}, {212, 215}});
    TotalGroup("\n4-way guns\n", {{89, 89}, {211, 211}});
    TotalGroup("\nStabbers from above\n", {{412, 412}});
    TotalGroup("\nStabbers from below\n", {{430, 430}});
    TotalGroup("\nCrushing pillar from above\n", {{413, 413}});
    TotalGroup("\nCrushing pillar from below\n", {{431, 431}});
    TotalGroup("\nAbove Spinner\n", {{156, 156}});
    TotalGroup("\nGround Spinner\n", {{174, 174}});
    TotalGroup("\nSpinner from above\n", {{157, 157}});
    TotalGroup("\nSpinner from below\n", {{175, 175}});
    TotalGroup("\nBosses\n", {{99, 103}});
    TotalGroup("\nSpring Boards\n", {{193, 193}});
    MapDebug("\nFlameJets\n");
    MapDebug("%s", kDashes);
    MapDebug("    Above=%4d\n", CountCodes({{372, 376}}));
    MapDebug("   Ground=%4d\n", CountCodes({{390, 394}}));
    TotalGroup("\nFireChutes\n", {{140, 143}});
    MapDebug("%s", kRule);
}

// The lists name their link fields differently, so the caller supplies the step to the next
// record. An empty list gives 0; the walk ends at the first null link.
template <typename List, typename Next>
int32_t Length(List* first, Next next) {
    int32_t n = 0;
    for (List* p = first; p != nullptr; p = next(p)) n++;
    return n;
}

}  // namespace

boolean IsWeapon(int32_t tile) {
    return tile >= kFirstWeapon && tile <= kLastWeapon;
}

const char* WeaponName(int32_t tile) {
    static constexpr const char* kNames[] = {
        "Bat           ", "Knife         ", "Double Pistol ", "MP40          ",
        "Bazooka       ", "Firebomb      ", "Heatseeker    ", "Drunk Missile ",
        "Flamewall     ", "Split Missile ", "KES           ",
    };
    // The table is indexed by tile - 46, so code 47 gives the second name, the knife. The
    // assertion stops the build if the code range and the names drift apart.
    static_assert(std::size(kNames) == kLastWeapon - kFirstWeapon + 1);
    return IsWeapon(tile) ? kNames[tile - kFirstWeapon] : " ";
}

void PrintMapStats() {
    if (!MAPSTATS) return;
    OpenMapDebug();
    const int32_t sprites = Length(FIRSTSTAT, [](statobj_t* s) { return s->statnext; });
    const int32_t actors = Length(FIRSTACTOR, [](objtype* a) { return a->next; });
    const int32_t touchplates = lasttouch;
    // Each entry holds the line's format with its count and record size. The format takes exactly
    // two integers, the count and the product, so a new line must do the same.
    const std::pair<const char*, std::pair<int32_t, int32_t>> lines[] = {
        {"Number of PushWalls   : %4d size = %6d\n", {pwallnum, kPushWallSize}},
        {"Number of MaskedWalls : %4d size = %6d\n", {maskednum, kMaskedWallSize}},
        {"Number of Doors       : %4d size = %6d\n", {doornum, kDoorSize}},
        {"Number of TouchPlates : %4d size = %6d\n", {touchplates, kTouchPlateSize}},
        {"Number of Elevators   : %4d size = %6d\n", {_numelevators, kElevatorSize}},
        {"Number of Sprites     : %4d size = %6d\n", {sprites, kSpriteSize}},
        {"Number of Actors      : %4d size = %6d\n", {actors, kActorSize}},
    };
    MapDebug("MAP STATS Map Number %d\n", static_cast<int>(gamestate.mapon));
    MapDebug("%s", kRule);
    int32_t total = 0;
    for (const auto& [format, count] : lines) {
        // Ten doors at 32 bytes show as size 320 and add that to the total. Clocks are printed
        // after the loop with no size, so they are not part of it.
        const int32_t size = count.first * count.second;
        MapDebug(format, count.first, size);
        total += size;
    }
    MapDebug("Number of Clocks      : %4d\n", numclocks);
    MapDebug("\nTotal size of level : %6d\n", total);
}

void PrintTileStats() {
    if (!TILESTATS) return;
    OpenMapDebug();
    MapDebug("TILE STATS Map Number %d\n", static_cast<int>(gamestate.mapon));
    MapDebug("%s\n", kRule);
    WeaponsSection();
    FrequencySection("= WALLS\n", "Wall #        Frequency\n", [](int32_t x, int32_t y) {
        return IsWall(x, y) ? MapSpot(x, y, PLANE_WALLS) : -1;
    });
    FrequencySection("= DOORS\n", "Door #        Frequency\n", [](int32_t x, int32_t y) {
        return IsDoor(x, y) ? MapSpot(x, y, PLANE_WALLS) : -1;
    });
    FrequencySection("= MASKEDWALLS\n", "Mwall #       Frequency\n", [](int32_t x, int32_t y) {
        // A masked-wall tile whose info code marks a platform is left out here and counted by that
        // info code in the PLATFORMS section, so it does not appear in both.
        const bool masked = IsMaskedWall(x, y) && !IsPlatform(MapSpot(x, y, PLANE_INFO));
        return masked ? MapSpot(x, y, PLANE_WALLS) : -1;
    });
    FrequencySection("= PLATFORMS\n", "Pform #        Frequency\n", [](int32_t x, int32_t y) {
        const int32_t info = MapSpot(x, y, PLANE_INFO);
        return IsPlatform(info) ? info : -1;
    });
    ActorsSection();
    FrequencySection("= SPRITES\n", "Sprite #       Frequency\n", [](int32_t x, int32_t y) {
        const int32_t code = MapSpot(x, y, PLANE_OBJECTS);
        return IsStaticCode(code) ? code : -1;
    });
}

}  // namespace zorv
