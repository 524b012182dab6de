// The set-up passes that place the level's enemies, random enemies, hazards, columns and disks
// from the object plane, and tie hazards to touchplates, wall switches and clocks.
#include <array>

#include "actors/actor.h"
#include "actors/bosses/dark_snake.h"
#include "actors/bosses/robot_boss.h"
#include "actors/hazards/devices.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "actors/states.h"
#include "base/errors.h"
#include "base/random.h"
#include "battle/battle.h"
#include "level/map_objects.h"
#include "level/precache.h"
#include "state/game_state.h"
#include "world/animated_walls.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/plates.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

constexpr int32_t NODIR = 8;  // a spawn argument: no direction
// Sizes the table of spots in SetupRandomActors, whose error text spells out the same 100.
constexpr int32_t MAXRANDOMACTORS = 100;
constexpr int32_t MAXDISKGROUPS = 32;
// RANDOMACTORTYPE is indexed by class number, so only classes 0 to 9 can be drawn.
constexpr int32_t NUMRANDOMCLASSES = 10;

// The twelve codes of a guard family: four standing, four patrolling, four in ambush.
struct GuardFamily {
    int32_t base;
    classtype which;
};
constexpr GuardFamily kGuards[] = {
    {108, lowguardobj},       {144, highguardobj},  {180, strikeguardobj}, {216, overpatrolobj},
    {288, morvekenforcerobj}, {324, blitzguardobj}, {360, deathmonkobj},   {396, dfiremonkobj},
};
// Four patrolling codes.
constexpr GuardFamily kPatrollers[] = {{158, roboguardobj}, {408, wallopobj}};

enum : int32_t {
    ICON_FOURWAYGUN = 89,
    ICON_DIRIDA = 99,
    ICON_ZODAVURE = 100,
    ICON_DARKMONK = 101,
    ICON_ROBOBOSS = 102,
    ICON_SNAKE = 103,
    ICON_SNEAKY = 120,
    ICON_RANDOM_FIRST = 122,
    ICON_RANDOM_LAST = 125,
    ICON_WALLFIRE_FIRST = 140,
    ICON_WALLFIRE_LAST = 143,
    ICON_SPRING = 193,
    ICON_PATROLGUN_FIRST = 194,
    ICON_PATROLGUN_LAST = 197,
    ICON_BOULDER_FIRST = 278,
    ICON_BOULDER_LAST = 281,
    ICON_COLUMN_FIRST = 285,
    ICON_COLUMN_LAST = 287,
    ICON_DISK_FIRST = 462,
    ICON_DISK_LAST = 466,
    HARDEST_OFFSET = 18,
};

// Codes placed only at the hardest difficulty, each 18 above the code it places.
constexpr std::array<std::array<int32_t, 2>, 11> kHardest = {{{126, 138},
                                                              {162, 173},
                                                              {176, 179},
                                                              {198, 209},
                                                              {212, 215},
                                                              {234, 245},
                                                              {306, 317},
                                                              {342, 353},
                                                              {378, 389},
                                                              {414, 425},
                                                              {426, 429}}};

// The codes of the moving blades, push columns and their directions: east, north, west, south.
constexpr std::array<int32_t, 4> kBladeBases = {301, 319, 337, 355};
// Each base here covers three codes, one per kind of column, while a blade base covers two. The
// tables interleave without overlapping: 301 and 302 are blades, 303 to 305 columns.
constexpr std::array<int32_t, 4> kColumnBases = {303, 321, 339, 357};
constexpr std::array<int32_t, 4> kCompass = {0, 2, 4, 6};

// The actor a spawner made; null when it placed nothing.
template <typename F>
objtype* Spawned(F&& spawn) {
    // Cleared first because a spawner that places nothing would otherwise leave an earlier actor
    // here, and the caller would flag or link that one.
    new_ = nullptr;
    spawn();
    return new_;
}

bool IsHardestCode(int32_t code) {
    for (const auto& range : kHardest)
        if (code >= range[0] && code <= range[1]) return true;
    return false;
}

bool SkippedIcon(int32_t x, int32_t y, int32_t columns) {
    return y == 0 && x < columns;
}

// The offset from the family's base gives both stance and direction. Code 149 is 5 above 144, so
// it becomes a patrolling highguardobj with direction 1. A code that matches nothing here is
// ignored, as the object plane also holds the codes of the other passes.
void SpawnActorCode(int32_t code, int32_t x, int32_t y) {
    for (const GuardFamily& g : kGuards) {
        const int32_t k = code - g.base;
        if (k < 0 || k >= 12) continue;
        if (k < 4)
            SpawnStand(g.which, x, y, k, 0);
        else if (k < 8)
            SpawnPatrol(g.which, x, y, k - 4);
        else
            SpawnStand(g.which, x, y, k - 8, 1);
        return;
    }
    for (const GuardFamily& g : kPatrollers)
        if (code >= g.base && code < g.base + 4) {
            SpawnPatrol(g.which, x, y, code - g.base);
            return;
        }
    if (code >= ICON_PATROLGUN_FIRST && code <= ICON_PATROLGUN_LAST) {
        SpawnGunThingy(patrolgunobj, x, y, code - ICON_PATROLGUN_FIRST);
        return;
    }
    switch (code) {
        case ICON_SNEAKY:
            SpawnSneaky(x, y);
            break;
        case ICON_DIRIDA:
            SpawnStand(b_diridaobj, x, y, 0, 0);
            break;
        case ICON_ZODAVURE:
            SpawnStand(b_zodavureobj, x, y, 0, 0);
            break;
        case ICON_DARKMONK:
            SpawnStand(b_darkmonkobj, x, y, 0, 0);
            // Kept for LinkActor: a hazard whose information value names this tile is handed to
            // the actor standing there instead of being tied to a plate.
            MISCVARS->BEXLOC = {x, y};
            break;
        case ICON_ROBOBOSS:
            SpawnMultiSpriteActor(b_robobossobj, x, y, 0);
            break;
        case ICON_SNAKE:
            SpawnSnake(x, y);
            break;
        default:
            break;
    }
}

// A hazard is linked when its information value names a plate rather than a platform.
bool IsLinkedTile(int32_t x, int32_t y) {
    // A link packs the plate's x in the high byte and its y in the low byte; 0 and 1 do not count
    // as links.
    const int32_t info = MapSpot(x, y, PLANE_INFO);
    return info > 1 && !IsPlatform(info);
}

bool DangersAllowed() {
    return !BATTLEMODE || gamestate.BattleOptions.SpawnDangers;
}

// Overwrites the information value, so a link stored there must be read before this is called.
void MarkWall(int32_t x, int32_t y) {
    if (tilemap[x][y]) MapSpot(x, y, PLANE_INFO) = INFO_MARKEDWALL;
}

void SpawnColumnsSpringsAndDisks(int32_t code, int32_t x, int32_t y) {
    if (code >= ICON_COLUMN_FIRST && code <= ICON_COLUMN_LAST)
        SpawnPushColumn(x, y, code - ICON_COLUMN_FIRST, NODIR, 0);
    else if (code == ICON_SPRING)
        SpawnSpring(x, y);
    else if (code >= ICON_DISK_FIRST && code <= ICON_DISK_LAST)
        SpawnDisk(x, y, code - ICON_DISK_FIRST, false);
}

void SpawnLinkableHazard(int32_t code, int32_t x, int32_t y) {
    // Read before anything is spawned or marked, because marking the wall replaces the value that
    // names the plate.
    const bool linked = IsLinkedTile(x, y);
    if (code >= ICON_WALLFIRE_FIRST && code <= ICON_WALLFIRE_LAST) {
        // Only wall fire obeys the battle setting in this pass; the push columns below are placed
        // either way.
        if (!DangersAllowed()) return;
        PreCacheActor(wallfireobj, 0);
        objtype* fire = Spawned([&] { SpawnWallfire(x, y, code - ICON_WALLFIRE_FIRST); });
        if (!fire) return;
        if (linked) {
            // A linked fire is not enabled here: LinkActor enables it if its switch is already on,
            // and marks the wall as the other branch does.
            LinkActor(fire, x, y, EnableObject, DisableObject);
        } else {
            fire->flags |= FL_ENABLED;
            MarkWall(x, y);
        }
        return;
    }
    // The base gives the direction and the offset the kind. Code 340 is 1 above 339, the third
    // base, so it is a column of kind 1 with direction 4.
    for (size_t d = 0; d < kColumnBases.size(); d++) {
        const int32_t kind = code - kColumnBases[d];
        if (kind < 0 || kind > 2) continue;
        if (linked) {
            // Only a linked column needs its actor back. It gets no second action, so nothing is
            // set up to disable it again.
            if (objtype* column = Spawned([&] { SpawnPushColumn(x, y, kind, kCompass[d], 1); }))
                LinkActor(column, x, y, EnableObject, nullptr);
        } else {
            SpawnPushColumn(x, y, kind, kCompass[d], 0);
        }
        return;
    }
}

// How a danger answers a plate on its tile.
enum class Switching { None, Linkable, StartsOn, GasGrate };

// Spawns a danger and says how a plate works it.
Switching SpawnDanger(int32_t code, int32_t x, int32_t y) {
    if (code == ICON_FOURWAYGUN) {
        SpawnFourWayGun(x, y);
        return Switching::None;
    }
    if (code == 156 || code == 157) {
        SpawnBlade(x, y, NODIR, 0, code - 156);
        return Switching::Linkable;
    }
    if (code == 174 || code == 175) {
        SpawnBlade(x, y, NODIR, 1, code - 174);
        return Switching::Linkable;
    }
    if (code == ICON_GASGRATE) {
        // new_ is still null here, so PlaceDanger stops before it looks at the returned value.
        if (IsWall(x, y)) return Switching::None;
        SpawnNewObj(x, y, &s_gas1, gasgrateobj);
        if (!new_) return Switching::None;
        PreCacheActor(gasgrateobj, 0);
        new_->flags |= FL_ACTIVE;
        MakeActive(new_);
        return Switching::GasGrate;
    }
    if (code >= ICON_BOULDER_FIRST && code <= ICON_BOULDER_LAST) {
        SpawnBoulder(x, y, code - ICON_BOULDER_FIRST);
        return Switching::StartsOn;
    }
    // Code 338 is 1 above 337, the third base, so it spawns a blade with direction 4 and 1 as its
    // fourth argument.
    for (size_t d = 0; d < kBladeBases.size(); d++)
        if (code == kBladeBases[d] || code == kBladeBases[d] + 1) {
            SpawnBlade(x, y, kCompass[d], code - kBladeBases[d], 0);
            return Switching::StartsOn;
        }
    // The codes from here on do not overlap, so at most one of these spawns. They all end in None,
    // which means PlaceDanger neither enables nor links them.
    if (code == 372) SpawnFirejet(x, y, NODIR, 0);
    if (code >= 373 && code <= 376) SpawnFirejet(x, y, code - 373, 0);
    if (code == 390) SpawnFirejet(x, y, NODIR, 1);
    if (code >= 391 && code <= 394) SpawnFirejet(x, y, code - 391, 1);
    if (code == 412) SpawnSpear(x, y, 0);
    if (code == 430) SpawnSpear(x, y, 1);
    if (code == 413) SpawnCrushingColumn(x, y, 1);
    if (code == 431) SpawnCrushingColumn(x, y, 0);
    return Switching::None;
}

// Must list the same codes as SpawnDanger: a code added only there would never reach it, since
// SetupInanimateActors filters with this first.
bool IsDangerCode(int32_t code) {
    return code == ICON_FOURWAYGUN || code == 156 || code == 157 || code == 174 || code == 175 ||
           code == ICON_GASGRATE || (code >= ICON_BOULDER_FIRST && code <= ICON_BOULDER_LAST) ||
           (code >= 301 && code <= 302) || (code >= 319 && code <= 320) ||
           (code >= 337 && code <= 338) || (code >= 355 && code <= 356) ||
           (code >= 372 && code <= 376) || (code >= 390 && code <= 394) || code == 412 ||
           code == 430 || code == 413 || code == 431;
}

// The spawn runs inside Spawned, which returns the actor, while the lambda stores the way a plate
// works it in switching. Nothing is linked when no actor was made.
void PlaceDanger(int32_t code, int32_t x, int32_t y) {
    Switching switching = Switching::None;
    objtype* danger = Spawned([&] { switching = SpawnDanger(code, x, y); });
    if (!danger) return;
    const bool linked = IsLinkedTile(x, y);
    switch (switching) {
        case Switching::None:
            break;
        // A grate can be enabled by its plate but has no action to disable it.
        case Switching::GasGrate:
            if (linked) LinkActor(danger, x, y, EnableObject, nullptr);
            break;
        case Switching::StartsOn:
            // Without a plate there is nothing to set it going later, so it is enabled at once.
            // With one it falls through and is linked like the others, not yet enabled.
            if (!linked) {
                danger->flags |= FL_ENABLED;
                break;
            }
            [[fallthrough]];
        case Switching::Linkable:
            if (linked) LinkActor(danger, x, y, EnableObject, DisableObject);
            break;
    }
}

// Rows run from top to bottom with x ascending, so this order also fixes the order of spawning and
// the numbering of the random spots. Each code is read just before its call.
template <typename F>
void EachTile(int32_t iconcolumns, F&& f) {
    for (int32_t y = 0; y < MAPSIZE; y++)
        for (int32_t x = 0; x < MAPSIZE; x++)
            if (!SkippedIcon(x, y, iconcolumns))
                f(static_cast<int32_t>(MapSpot(x, y, PLANE_OBJECTS)), x, y);
}

}  // namespace

wall_t* SwitchAt(int32_t x, int32_t y) {
    // Searches only the entries up to lastswitch, so the switches must be registered before
    // anything is linked to them.
    for (wall_t* s = switches.data(); s < lastswitch; s++)
        if (s->tilex == x && s->tiley == y) return s;
    return nullptr;
}

void SetupActors() {
    if (BATTLEMODE) return;
    EachTile(5, [](int32_t code, int32_t x, int32_t y) {
        if (IsHardestCode(code)) {
            // Below difficulty 3 the code places nothing. At 3 and above, 127 becomes 109: a
            // standing lowguardobj with direction 1.
            if (gamestate.difficulty > 2) SpawnActorCode(code - HARDEST_OFFSET, x, y);
            return;
        }
        SpawnActorCode(code, x, y);
    });
}

// Gathers the allowed classes and all the marked spots first, because the number to place depends
// on how many spots the level has. Nothing is placed when either list is empty.
void SetupRandomActors() {
    if (BATTLEMODE) return;
    std::array<classtype, NUMRANDOMCLASSES> classes{};
    int32_t numclasses = 0;
    for (int32_t c = 0; c < NUMRANDOMCLASSES; c++)
        if (RANDOMACTORTYPE[c]) classes[numclasses++] = static_cast<classtype>(c);
    if (!numclasses) return;

    struct Spot {
        int32_t x, y, dir;
        bool used;
    };
    std::array<Spot, MAXRANDOMACTORS> spots{};
    int32_t count = 0;
    EachTile(5, [&](int32_t code, int32_t x, int32_t y) {
        if (code < ICON_RANDOM_FIRST || code > ICON_RANDOM_LAST) return;
        // Checked before the write, so the spot past the end of the table is never touched.
        if (count == MAXRANDOMACTORS) Error("Max random actors (100) exceeded");
        spots[count++] = {x, y, code - ICON_RANDOM_FIRST, false};
    });
    if (!count) return;
    const int32_t d = gamestate.difficulty;
    // Integer division rounds down: 5 spots at difficulty 0 give 35 / 10 = 3 actors, and a single
    // spot gives none below difficulty 3.
    const int32_t placed = d == 0   ? count * 7 / 10
                           : d == 1 ? count * 8 / 10
                           : d == 2 ? count * 9 / 10
                                    : count;
    // placed never exceeds count, so a free spot is left at every turn and the search for one
    // ends.
    for (int32_t n = 0; n < placed; n++) {
        // A spot already taken passes the draw on to the next free one.
        int32_t i = GameRNG() % count;
        while (spots[i].used) i = (i + 1) % count;
        // The draws go spot, class, ambush. Reordering them would change the placement that a
        // given run of random numbers produces.
        const classtype which = classes[GameRNG() % numclasses];
        const int32_t ambush = GameRNG() < 128 ? 1 : 0;
        SpawnStand(which, spots[i].x, spots[i].y, spots[i].dir, ambush);
        spots[i].used = true;
        PreCacheActor(which, 0);
    }
}

// The passes run in this order whatever the battle setting, except that the dangers are left out
// when it forbids them. Disks are grouped last because they must all exist by then.
void SetupInanimateActors() {
    EachTile(4,
             [](int32_t code, int32_t x, int32_t y) { SpawnColumnsSpringsAndDisks(code, x, y); });
    EachTile(4, [](int32_t code, int32_t x, int32_t y) { SpawnLinkableHazard(code, x, y); });
    if (DangersAllowed())
        EachTile(4, [](int32_t code, int32_t x, int32_t y) {
            if (IsDangerCode(code)) PlaceDanger(code, x, y);
        });
    LinkElevatorDiskGroups();
}

// Looks for a clock aimed at the tile, then for the boss's tile, and last for a plate or switch. A
// link that names no plate is an error, since the hazard could never be worked.
void LinkActor(objtype* ob, int32_t tilex, int32_t tiley, touchaction_t action,
               touchaction_t swapaction) {
    const auto obj = reinterpret_cast<intptr_t>(ob);
    bool clocked = false;
    for (int32_t k = 0; k < numclocks; k++)
        if (Clocks[k].points_to_tilex == tilex && Clocks[k].points_to_tiley == tiley) {
            // Each clock aimed at the tile gets its own link, with the plain enable and disable
            // pair in place of the caller's actions.
            ClockLink(EnableObject, DisableObject, obj, k);
            clocked = true;
        }
    // A clock takes precedence: the information value is then not read as a plate's position.
    if (!clocked) {
        const int32_t info = MapSpot(tilex, tiley, PLANE_INFO);
        // For example, 0x1A2C gives x 26 and y 44.
        const int32_t px = info >> 8, py = info & 0xFF;
        // BEXLOC is set when SpawnActorCode places b_darkmonkobj, so the enemies have to be placed
        // before the hazards. The actor holds one hazard in whatever, and a later link replaces
        // it.
        if (px == MISCVARS->BEXLOC.x && py == MISCVARS->BEXLOC.y && OnMap(px, py)) {
            if (thing_t* boss = actorat[px][py]; boss && boss->which == ACTOR)
                static_cast<objtype*>(boss)->whatever = ob;
        } else {
            // OnMap goes first, as the bytes can name a tile outside the table. A zero in
            // touchindices means no plate.
            if (!OnMap(px, py) || !touchindices[px][py])
                Error(
                    "tried to link an object at x=%d y=%d to a non-existent touchplate "
                    "supposedly at x=%d y=%d",
                    tilex, tiley, px, py);
            if (wall_t* sw = SwitchAt(px, py)) {
                if (ob->obclass == wallfireobj) sw->flags |= SW_LINKED;
                if (sw->flags & SW_ON) {
                    // The switch starts on, so its first use has to undo the effect: the two
                    // actions trade places, and a wall fire starts enabled to match.
                    std::swap(action, swapaction);
                    if (ob->obclass == wallfireobj) ob->flags |= FL_ENABLED;
                }
            }
            Link_To_Touchplate(static_cast<word>(px), static_cast<word>(py), action, swapaction,
                               obj, 0);
            // The grate keeps the position of its plate for its own later use.
            if (ob->obclass == gasgrateobj) {
                ob->temp1 = px;
                ob->temp2 = py;
            }
        }
    }
    // Comes last on every path, because it replaces the value that named the plate.
    MarkWall(tilex, tiley);
}

// Gives each height of elevator disk one extra master disk, which the disks of that height take as
// their target. The heights are collected before any master is spawned, so masters never form
// groups of their own.
void LinkElevatorDiskGroups() {
    std::array<int32_t, MAXDISKGROUPS> heights{};
    int32_t groups = 0;
    for (objtype* ob = FIRSTACTOR; ob; ob = ob->next) {
        if (ob->obclass != diskobj || ob->state != &s_elevdisk) continue;
        bool known = false;
        // temp2 is the height that tells the groups apart.
        for (int32_t g = 0; g < groups; g++) known = known || heights[g] == ob->temp2;
        if (known) continue;
        if (groups == MAXDISKGROUPS)
            Error("More than %d heights of elevator disks: the disk at x=%d y=%d", MAXDISKGROUPS,
                  ob->tilex, ob->tiley);
        heights[groups++] = ob->temp2;
    }
    for (int32_t g = 0; g < groups; g++) {
        // Spawned at a placeholder tile and moved below onto the last disk of its group.
        objtype* master = Spawned([] { SpawnDisk(64, 64, 0, true); });
        if (!master) return;
        master->temp2 = heights[g];
        objtype* last = nullptr;
        // Masters of earlier groups carry other heights, so only this group's own master needs to
        // be left out.
        for (objtype* ob = FIRSTACTOR; ob; ob = ob->next)
            if (ob != master && ob->obclass == diskobj && ob->state == &s_elevdisk &&
                ob->temp2 == heights[g]) {
                ob->target = master;
                last = ob;
            }
        // last is set by now, since every height in the list came from such a disk.
        master->tilex = last->tilex;
        master->tiley = last->tiley;
        // The middle of the tile in 16.16: tile 10 gives 655360 + 32768, or 10.5.
        master->x = (last->tilex << 16) + 0x8000;
        master->y = (last->tiley << 16) + 0x8000;
        // Taken from the floor code under the same disk, so the area agrees with the new position.
        master->areanumber =
            static_cast<byte>(MapSpot(last->tilex, last->tiley, PLANE_WALLS) - AREATILE);
        master->flags |= FL_ACTIVE;
        MakeActive(master);
    }
}

}  // namespace zorv
