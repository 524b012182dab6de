/*
 * Creates actors and fills in their starting values. SpawnNewObj does the common placing and
 * leaves the result in new_, which the enemy spawners pick up to count the kill, run
 * StandardEnemyInit and then apply what differs by class. That order matters, because
 * StandardEnemyInit overwrites speed, direction and height, and ParseMomentum needs the final
 * speed and direction. The momentum helpers turn fine angles and a speed into components, with y
 * and z growing downward.
 */
#include "actors/spawning.h"

#include "actors/enemies/enemy_moves.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "actors/upcalls.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "state/game_state.h"
#include "state/trig_tables.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/statics.h"

namespace zorv {

namespace {

constexpr int32_t ENEMYSPEED = 0x0C00;
constexpr int32_t INFO_HEIGHT = 0xB0;  // high byte of an info value that sets a height
// Its high byte is 0xDE, not INFO_HEIGHT, so an info value either marks a key actor or sets a
// height, not both.
constexpr word INFO_KEYACTOR = 0xDEAD;
constexpr int32_t MONKDRAINTIME = 70;
constexpr int32_t BAZOOKAROCKETS = 3;
// Must equal SNEAKY in sight.cpp, which looks for this value in temp3.
constexpr int32_t SNEAKY = -3;
constexpr int32_t kBazookaDifficulty = 2;

// temp2 and temp3 of a blitz guard: the ammunition and the item it carries.
int32_t& CarriedAmmo(objtype& ob) {
    return ob.temp2;
}
int32_t& CarriedItem(objtype& ob) {
    // temp3 also holds the SNEAKY mark, but SpawnSneaky makes low guards and the spawners here
    // outfit blitz guards only.
    return ob.temp3;
}

struct AlternateLook {
    classtype cls;
    const char* alternate;
    const char* standard;
};
constexpr AlternateLook kAlternateLooks[] = {
    {lowguardobj, "ZUVSHOO1", "LWGSHOO1"},   {highguardobj, "HIGSHOO1", "HG2SHOO1"},
    {overpatrolobj, "GUXSHOO1", "OBPSHOO1"}, {strikeguardobj, "XYGSHOO1", "OZGSHOO1"},
    {dfiremonkobj, "DRLKSH1", "ZYLKSH1"},
};

bool SpawnsWithoutOccupying(classtype c) {
    return c == inertobj || c == diskobj;
}

void CountKill() {
    // With loadedgame set the total stays as it is.
    if (!loadedgame) gamestate.killtotal++;
}

void MarkKeyActor(objtype* ob) {
    if (MapSpot(ob->tilex, ob->tiley, PLANE_INFO) != INFO_KEYACTOR) return;
    ob->flags |= FL_KEYACTOR;
    MISCVARS->KEYACTORSLEFT++;
}

// The standing or patrolling state of the class; a low guard turns into a blitz guard on
// about half of the spawns.
const statetype* EntryState(classtype& which, StateAction action) {
    if (which == lowguardobj) {
        if (GameRNG() <= 127) {
            // which is a reference, so the caller goes on with the new class: the hit points, the
            // outfitting and PreCacheActor all follow the blitz guard.
            which = blitzguardobj;
            return action == STAND ? &s_blitzstand : &s_blitzpath1;
        }
        return action == STAND ? &s_lowgrdstand : &s_lowgrdpath1;
    }
    return UpdateState(action, which);
}

}  // namespace

void SpawnNewObj(int32_t tilex, int32_t tiley, const statetype* state, classtype which) {
    objtype* ob = GetNewActor();
    ob->obclass = which;
    ob->tilex = static_cast<byte>(tilex);
    ob->tiley = static_cast<byte>(tiley);
    // Tile 5 gives 0x50000 + 0x8000 = 0x58000, the tile's centre. The mask keeps the tile number
    // within 0 to 255.
    ob->x = ((tilex << 16) & 0xFF0000) + 0x8000;
    ob->y = ((tiley << 16) & 0xFF0000) + 0x8000;
    ob->drawx = ob->x;
    ob->drawy = ob->y;
    ob->dir = nodir;
    ob->which = ACTOR;
    if (FirstExplosionState(state)) ob->flags |= FL_NOFRICTION | FL_NOOCCUPY;
    if (!SpawnsWithoutOccupying(which)) actorat[tilex][tiley] = ob;

    int32_t area = MapSpot(tilex, tiley, PLANE_WALLS) - AREATILE;
    // Classes from playerobj to springobj have to start on a tile with a valid area; other classes
    // aren't checked.
    if (which >= playerobj && which <= springobj && !ValidAreanumber(area))
        Error("illegal initial areanumber of %d for actor type %strying to spawn at %d, %d", area,
              ClassName(which), tilex, tiley);
    ob->areanumber = static_cast<byte>(area);
    if (which != inertobj && !Masterdisk) MakeLastInArea(ob);

    // NewState copies x and y to drawx and drawy and, for a first explosion state, may swap in the
    // low-memory one, so the position is set before it.
    NewState(ob, state);
    ob->z = nominalheight;
    if (which == springobj) ob->z += 2;
}

void SpawnInertActor(int32_t x, int32_t y, int32_t z) {
    objtype* ob = GetNewActor();
    MakeActive(ob);
    ob->obclass = inertobj;
    ob->which = ACTOR;
    ob->x = ob->drawx = x;
    ob->y = ob->drawy = y;
    ob->tilex = static_cast<byte>(x >> 16);
    ob->tiley = static_cast<byte>(y >> 16);
    ob->z = z;
    ob->dir = east;
    ob->speed = 0;
    // Assigns the whole field, so FL_ACTIVE must be named here or it would be lost after
    // MakeActive.
    ob->flags = FL_ACTIVE | FL_NOOCCUPY;
}

// Reads obclass, tilex and tiley, so it has to follow SpawnNewObj. Flags are only added, which
// lets SpawnStand set FL_AMBUSH beforehand.
void StandardEnemyInit(objtype* ob, int32_t dir) {
    if (ob->obclass == deathmonkobj || ob->obclass == dfiremonkobj) ob->temp2 = MONKDRAINTIME;
    if (ob->obclass == highguardobj || ob->obclass == morvekenforcerobj) ob->flags |= FL_REPEATFIRE;
    ob->flags |= FL_SHOOTABLE | FL_BLOCKING;
    ob->dirchoosetime = 0;
    // The map's four directions become every second one of the eight-way dirtype: 1 becomes 2 and
    // 3 becomes 6.
    ob->dir = static_cast<dirtype>(dir * 2);
    ob->door_to_open = -1;
    // The table has columns for classes 0 to 17, so a class beyond that can't be set up here.
    ob->hitpoints = starthitpoints[gamestate.difficulty][ob->obclass];
    ob->speed = ENEMYSPEED;
    word info = MapSpot(ob->tilex, ob->tiley, PLANE_INFO);
    // An info value of 0xB012 has the high byte 0xB0 and sets the height itself; any other value
    // puts the enemy at the tile's platform height.
    if ((info >> 8) == INFO_HEIGHT)
        Set_NewZ_to_MapValue(&ob->z, info, "standard enemy", ob->tilex, ob->tiley);
    else
        ob->z = PlatformHeight(ob->tilex, ob->tiley);
}

void ConsiderAlternateActor(objtype* ob, classtype which) {
    for (const AlternateLook& look : kAlternateLooks) {
        if (look.cls != which) continue;
        // The offset is the distance between two lumps: with the alternate at 1200 and the
        // standard at 1100 it is 100. NewState adds it to each frame's shape, so both sets need
        // the same frame order, and the look shows from the next state entered.
        if (GameRNG() < 128)
            ob->shapeoffset = static_cast<int16_t>(W_GetNumForName(look.alternate) -
                                                   W_GetNumForName(look.standard));
        return;
    }
}

void ConsiderOutfittingBlitzguard(objtype* ob) {
    // The draw comes first in the test, so a random number is used up at every difficulty; draws
    // of 0 to 19 qualify.
    if (GameRNG() < 20 && gamestate.difficulty >= kBazookaDifficulty) {
        CarriedAmmo(*ob) = BAZOOKAROCKETS;
        CarriedItem(*ob) = stat_bazooka;
    }
}

void SpawnStand(classtype which, int32_t tilex, int32_t tiley, int32_t dir, int32_t ambush) {
    const statetype* state = EntryState(which, STAND);
    // Leaving here, before SpawnNewObj, means a class with no such state adds neither an actor nor
    // a kill to the total.
    if (state == nullptr) return;
    SpawnNewObj(tilex, tiley, state, which);
    objtype* ob = new_;
    CountKill();
    if (ambush) ob->flags |= FL_AMBUSH;
    StandardEnemyInit(ob, dir);
    if (which == b_darkmonkobj) {
        ob->flags |= FL_NOFRICTION;
        // Has to follow StandardEnemyInit, which would put ENEMYSPEED back; this is twice that
        // speed.
        ob->speed = 0x1800;
    }
    if (which == blitzguardobj) ConsiderOutfittingBlitzguard(ob);
    if (which >= lowguardobj && which <= dfiremonkobj) RANDOMACTORTYPE[which]++;
    MarkKeyActor(ob);
    PreCacheActor(which, 0);
}

void SpawnPatrol(classtype which, int32_t tilex, int32_t tiley, int32_t dir) {
    const statetype* state = EntryState(which, PATH);
    if (state == nullptr) return;
    SpawnNewObj(tilex, tiley, state, which);
    objtype* ob = new_;
    CountKill();
    StandardEnemyInit(ob, dir);
    if (which == wallopobj || which == roboguardobj) {
        ob->flags |= FL_NOFRICTION;
        // These classes count sixteen directions, so the eight-way value is doubled once more: map
        // direction 1 becomes 2, then 4, and 4 of 16 is the same quarter turn as 2 of 8.
        ob->dir = static_cast<dirtype>(ob->dir * 2);
        ParseMomentum(ob, dirangle16[ob->dir]);
    } else {
        ParseMomentum(ob, dirangle8[ob->dir]);
    }
    if (which == blitzguardobj) ConsiderOutfittingBlitzguard(ob);
    MarkKeyActor(ob);
    PreCacheActor(which, 0);
}

void SpawnSneaky(int32_t tilex, int32_t tiley) {
    // Bypasses EntryState, so a hiding guard stays a low guard and isn't turned into a blitz
    // guard.
    SpawnNewObj(tilex, tiley, &s_sneakydown, lowguardobj);
    objtype* ob = new_;
    ob->temp3 = SNEAKY;
    CountKill();
    StandardEnemyInit(ob, 1);
    PreCacheActor(lowguardobj, 0);
}

void ParseMomentum(objtype* ob, int32_t angle) {
    // Adds to the momentum already there, unlike Set_3D_Momenta, which replaces it. The mask wraps
    // angles outside one full turn.
    ob->momentumx += FixedMul(ob->speed, costable[angle & (FINEANGLES - 1)]);
    ob->momentumy -= FixedMul(ob->speed, sintable[angle & (FINEANGLES - 1)]);
}

void Set_3D_Momenta(objtype* ob, int32_t speed, int32_t theta, int32_t phi) {
    // theta and phi index the tables unmasked, so the caller must keep them within range. Upward
    // pitch gives a negative momentumz because z grows downward.
    ob->momentumz = -FixedMul(speed, sintable[phi]);
    int32_t r = FixedMul(speed, costable[phi]);
    ob->momentumx = FixedMul(r, costable[theta]);
    ob->momentumy = -FixedMul(r, sintable[theta]);
}

void GetMomenta(objtype* target, objtype* source, int32_t* momx, int32_t* momy, int32_t* momz,
                int32_t magnitude) {
    int32_t dx = target->x - source->x;
    int32_t dy = source->y - target->y;
    int32_t angle = atan2_appx(dx, dy);
    int32_t yz = atan2_appx(FindDistance(dx, dy), (source->z - target->z) << 10);
    // The pitch first splits off the level share r, which the heading then divides into x and y;
    // at zero pitch r is the full magnitude.
    int32_t r = FixedMul(magnitude, costable[yz]);
    *momz = -FixedMul(magnitude, sintable[yz]);
    *momx = FixedMul(r, costable[angle & (FINEANGLES - 1)]);
    *momy = -FixedMul(r, sintable[angle & (FINEANGLES - 1)]);
}

int32_t AngleBetween(const objtype* source, const objtype* target) {
    return atan2_appx(target->x - source->x, source->y - target->y);
}

int32_t RandomSign() {
    return GameRNG() < 128 ? -1 : 1;
}

// Rows are difficulties and columns are class numbers, so reordering the classes means reordering
// every row. Difficulty 2 and class 3 give 65.
const std::array<std::array<int16_t, 18>, 4> starthitpoints = {{
    {0, 0, 30, 35, 50, 40, 45, 425, 200, 200, 100, 1500, 2500, 3000, 3000, -1, 200, 2},
    {0, 0, 40, 50, 55, 50, 50, 475, 250, 250, 125, 2300, 3400, 4500, 3600, -1, 250, 2},
    {0, 0, 50, 65, 60, 60, 60, 525, 275, 300, 150, 2400, 3600, 5000, 4500, -1, 300, 2},
    {0, 0, 60, 80, 70, 70, 75, 525, 300, 350, 175, 2800, 3800, 5900, 4800, -1, 350, 2},
}};

}  // namespace zorv
