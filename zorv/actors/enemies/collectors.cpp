/*
 * Moves the collector of a battle game, which alternates between wandering and heading for a door
 * of its area. Both thinks first let EluderCaught test for a catch, then count dirchoosetime down
 * to the change of behaviour and use temp1 as a shorter count. A chosen door is kept in
 * targettilex and targettiley, which hold fixed-point coordinates here with 0, 0 for none, and in
 * temp2, the way through. Once there, PassThroughDoor sends the collector on and wandering
 * resumes. RespawnEluder brings a new collector into play through SpawnCollector.
 */
#include "actors/enemies/collectors.h"

#include <cstdlib>

#include "actors/enemies/enemy_moves.h"
#include "actors/enemies/enemy_states.h"
#include "actors/movement.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/random.h"
#include "battle/battle.h"
#include "net/game_kind.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/sprites.h"
#include "state/switches.h"
#include "state/trig_tables.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/spawn_locations.h"

namespace zorv {

using namespace enemy_states;

namespace {

constexpr int16_t kFrameTics = 3;

constexpr statetype Wander(int f, const statetype* next) {
    return Still(static_cast<int16_t>(SPR_COLLECTOR + f), kFrameTics, T_CollectorWander, next);
}
constexpr statetype SeekDoor(int f, const statetype* next) {
    return Still(static_cast<int16_t>(SPR_COLLECTOR + f), kFrameTics, T_CollectorFindDoor, next);
}

}  // namespace

// The collector runs in eight frames, wandering or heading for a door.
const statetype s_collectorwander1 = Wander(0, &s_collectorwander2);
const statetype s_collectorwander2 = Wander(1, &s_collectorwander3);
const statetype s_collectorwander3 = Wander(2, &s_collectorwander4);
const statetype s_collectorwander4 = Wander(3, &s_collectorwander5);
const statetype s_collectorwander5 = Wander(4, &s_collectorwander6);
const statetype s_collectorwander6 = Wander(5, &s_collectorwander7);
const statetype s_collectorwander7 = Wander(6, &s_collectorwander8);
const statetype s_collectorwander8 = Wander(7, &s_collectorwander1);
const statetype s_collectorfdoor1 = SeekDoor(0, &s_collectorfdoor2);
const statetype s_collectorfdoor2 = SeekDoor(1, &s_collectorfdoor3);
const statetype s_collectorfdoor3 = SeekDoor(2, &s_collectorfdoor4);
const statetype s_collectorfdoor4 = SeekDoor(3, &s_collectorfdoor5);
const statetype s_collectorfdoor5 = SeekDoor(4, &s_collectorfdoor6);
const statetype s_collectorfdoor6 = SeekDoor(5, &s_collectorfdoor7);
const statetype s_collectorfdoor7 = SeekDoor(6, &s_collectorfdoor8);
const statetype s_collectorfdoor8 = SeekDoor(7, &s_collectorfdoor1);

// The other look runs in seven frames and only wanders, in its door states too.
const statetype s_quibbwander1 = Wander(0, &s_quibbwander2);
const statetype s_quibbwander2 = Wander(1, &s_quibbwander3);
const statetype s_quibbwander3 = Wander(2, &s_quibbwander4);
const statetype s_quibbwander4 = Wander(3, &s_quibbwander5);
const statetype s_quibbwander5 = Wander(4, &s_quibbwander6);
const statetype s_quibbwander6 = Wander(5, &s_quibbwander7);
const statetype s_quibbwander7 = Wander(6, &s_quibbwander1);
const statetype s_quibbwanderdoor1 = Wander(0, &s_quibbwanderdoor2);
const statetype s_quibbwanderdoor2 = Wander(1, &s_quibbwanderdoor3);
const statetype s_quibbwanderdoor3 = Wander(2, &s_quibbwanderdoor4);
const statetype s_quibbwanderdoor4 = Wander(3, &s_quibbwanderdoor5);
const statetype s_quibbwanderdoor5 = Wander(4, &s_quibbwanderdoor6);
const statetype s_quibbwanderdoor6 = Wander(5, &s_quibbwanderdoor7);
const statetype s_quibbwanderdoor7 = Wander(6, &s_quibbwanderdoor1);

namespace {

constexpr int16_t kBehaviourTics = 165;
constexpr int16_t kSpawnTics = 175;
constexpr int16_t kHitPoints = 500;
constexpr int32_t kSpeed = 0x3000;
constexpr uint32_t kCollectorFlags = FL_SHOOTABLE | FL_NOFRICTION | FL_BLOCKING | FL_FULLBRIGHT;
constexpr fixed kArrived = 0x3FFF;
constexpr fixed kBiteReach = 0xC000;
constexpr int32_t kBiteHeight = 48;
constexpr fixed kAxisSlack = 0x5800;
constexpr word kNoCollectorCode = 13;  // plane-2 value of a tile that collectors never enter
constexpr int32_t kCatchNoRespawn = 0;

const statetype* WanderState() {
    return blurpkin == 1 ? &s_quibbwander1 : &s_collectorwander1;
}
const statetype* DoorState() {
    return blurpkin == 1 ? &s_quibbwanderdoor1 : &s_collectorfdoor1;
}

bool PlatformCode(word code) {
    return code == 1 || (code >= 4 && code <= 9);
}

int32_t TileOf(fixed v) {
    // The mask needs MAPSIZE to be a power of two; a position beyond the edge wraps round and
    // still gives an index inside the map.
    return (v >> 16) & (MAPSIZE - 1);
}

// The tile that the momentum leads into is closed to collectors.
bool BlockedAhead(const objtype* ob) {
    return MapSpot(TileOf(ob->x + ob->momentumx), TileOf(ob->y + ob->momentumy), PLANE_INFO) ==
           kNoCollectorCode;
}

// One step by the momentum; false when it was refused.
bool Step(objtype* ob) {
    // ActorMovement reports a refusal through FL_BLOCKED, so a flag left from an earlier step
    // would make a good step look refused.
    ob->flags &= ~FL_BLOCKED;
    ActorMovement(ob);
    return !(ob->flags & FL_BLOCKED);
}

void Head(objtype* ob, int32_t angle) {
    ob->momentumx = ob->momentumy = 0;
    ParseMomentum(ob, angle);
}

// Makes the step as part of the test, so true means the collector has moved and faces dir. A
// refused step leaves dir alone, but the momentum still points the refused way. The range check
// also turns away nodir.
bool TryDir(objtype* ob, int32_t dir) {
    if (dir < east || dir > southeast) return false;
    Head(ob, dirangle8[dir]);
    if (!Step(ob)) return false;
    ob->dir = static_cast<dirtype>(dir);
    return true;
}

void StartWandering(objtype* ob) {
    NewState(ob, WanderState());
    ob->dirchoosetime = kBehaviourTics;
    ob->targettilex = ob->targettiley = 0;
}

void Snap(objtype* ob) {
    ob->x = ob->drawx = ob->targettilex;
    ob->y = ob->drawy = ob->targettiley;
    ob->tilex = static_cast<byte>(TileOf(ob->x));
    ob->tiley = static_cast<byte>(TileOf(ob->y));
    ob->momentumx = ob->momentumy = 0;
}

bool NearTarget(const objtype* ob) {
    return std::abs(ob->x - ob->targettilex) < kArrived &&
           std::abs(ob->y - ob->targettiley) < kArrived;
}

// What both thinks do first; true when the collector was caught.
bool CommonStart(objtype* ob, int32_t soundperiod) {
    // A caught collector is already in s_megaremove; the caller must return at once, or a later
    // NewState would replace that.
    if (EluderCaught(ob)) return true;
    if (ob->z != nominalheight && !PlatformCode(MapSpot(ob->tilex, ob->tiley, PLANE_INFO)))
        ob->momentumx = ob->momentumy = ob->momentumz = 0;
    if (gamestate.TimeCount % soundperiod == 0) SD_PlaySoundRTP(SD_MONKGRABSND, ob->x, ob->y);
    return false;
}

fixed TileCentre(int32_t tile) {
    return (tile << 16) + 0x8000;
}

// Chooses a door of the collector's area to pass through.
void ChooseDoor(objtype* ob) {
    // A vertical door is crossed along x. A door is usable when a tile beside it belongs to the
    // collector's area; that tile's centre becomes the target and temp2 the way through. For a
    // vertical door at tile 10, 5 with the area on tile 9, the target is 0x98000, 0x58000 and
    // temp2 is east.
    const word code = static_cast<word>(ob->areanumber + AREATILE);
    for (int32_t i = 0; i < doornum; i++) {
        const doorobj_t* door = doorobjlist[i];
        if (door == nullptr) continue;
        const int32_t tx = door->tilex, ty = door->tiley;
        bool found = false;
        if (door->vertical) {
            if (tx > 0 && MapSpot(tx - 1, ty, PLANE_WALLS) == code) {
                ob->temp2 = east;
                ob->targettilex = TileCentre(tx - 1), ob->targettiley = TileCentre(ty);
                found = true;
            } else if (tx + 1 < MAPSIZE && MapSpot(tx + 1, ty, PLANE_WALLS) == code) {
                ob->temp2 = west;
                ob->targettilex = TileCentre(tx + 1), ob->targettiley = TileCentre(ty);
                found = true;
            }
        } else {
            if (ty > 0 && MapSpot(tx, ty - 1, PLANE_WALLS) == code) {
                ob->temp2 = south;
                ob->targettilex = TileCentre(tx), ob->targettiley = TileCentre(ty - 1);
                found = true;
            } else if (ty + 1 < MAPSIZE && MapSpot(tx, ty + 1, PLANE_WALLS) == code) {
                ob->temp2 = north;
                ob->targettilex = TileCentre(tx), ob->targettiley = TileCentre(ty + 1);
                found = true;
            }
        }
        // A usable door is taken at a roll below 100, otherwise the search goes on. The target is
        // not cleared, so when no roll succeeds the last usable door stays chosen; with no usable
        // door it stays 0, 0.
        if (found && GameRNG() < 100) return;
    }
}

// Starts from the centre of the tile before the door and steps towards it. StartWandering leaves
// temp1 alone, so T_CollectorWander keeps this heading while wait runs out: 35 allows up to 34
// more steps before a new direction is chosen.
void PassThroughDoor(objtype* ob, int32_t wait) {
    Snap(ob);
    Head(ob, dirangle8[ob->temp2 & 7]);
    Step(ob);
    ob->temp1 = wait;
    ob->temp2 = 0;
}

}  // namespace

void SpawnCollector(int32_t tilex, int32_t tiley) {
    SpawnNewObj(tilex, tiley, WanderState(), collectorobj);
    objtype* ob = new_;
    ob->flags |= kCollectorFlags;
    ob->dirchoosetime = kSpawnTics;
    ob->hitpoints = kHitPoints;
    ob->speed = kSpeed;
    ob->dir = north;
    const int32_t height = PlatformHeight(tilex, tiley);
    ob->z = height == -10 ? 0 : height;
    if (ValidAreanumber(ob->areanumber) && areabyplayer[ob->areanumber]) {
        ob->flags |= FL_ACTIVE;
        MakeActive(ob);
    }
}

void RespawnEluder() {
    if (NUMSPAWNLOCATIONS <= 0)
        Error("This map has no spawn locations, so a collector has nowhere to start.");
    // Begins at a random spot and tries each one once, going round: with 5 spots and a first of 3
    // the order is 3, 4, 0, 1, 2. When all are taken, the search moves on to a free tile found
    // from the first.
    const int32_t first = GameRNG() % NUMSPAWNLOCATIONS;
    for (int32_t i = 0; i < NUMSPAWNLOCATIONS; i++) {
        const _2dvec& spot = SPAWNLOC[(first + i) % NUMSPAWNLOCATIONS];
        if (actorat[spot.x][spot.y] == nullptr) {
            SpawnCollector(spot.x, spot.y);
            return;
        }
    }
    int32_t tx = SPAWNLOC[first].x, ty = SPAWNLOC[first].y;
    FindEmptyTile(&tx, &ty);
    SpawnCollector(tx, ty);
}

// A catch needs a player in s_doguse within three quarters of a tile on both axes and less than 48
// away in height. If two players qualify, the one earlier in PLAYER gets it. The sparkle is an
// actor of its own because the collector goes to s_megaremove.
boolean EluderCaught(objtype* ob) {
    for (int32_t i = 0; i < numplayers && i < MAXPLAYERS; i++) {
        objtype* p = PLAYER[i];
        if (p == nullptr || p->state != &s_doguse) continue;
        if (std::abs(p->x - ob->x) >= kBiteReach || std::abs(p->y - ob->y) >= kBiteReach ||
            std::abs(p->z - ob->z) >= kBiteHeight)
            continue;
        BATTLE_CheckGameStatus(battle_caught_eluder, p->dirchoosetime);
        SpawnInertActor(ob->x, ob->y, ob->z);
        NewState(new_, &s_itemspawn1);
        SD_PlaySoundRTP(SD_GETBONUSSND, ob->x, ob->y);
        NewState(ob, &s_megaremove);
        return true;
    }
    return false;
}

void T_CollectorWander(objtype* ob) {
    if (CommonStart(ob, 16)) return;
    if (ob->dirchoosetime == 0) {
        NewState(ob, DoorState());
        ob->temp1 = 0;
        ob->dirchoosetime = kBehaviourTics;
        ob->targettilex = ob->targettiley = 0;
        return;
    }
    // On a map without doors the period does not run down, so the collector goes on wandering
    // instead of looking for one.
    if (doornum > 0) ob->dirchoosetime--;
    if (ob->temp1 > 0) ob->temp1--;
    if (ob->temp1 == 0) {
        const int32_t start = angletodir[GameRNG() * 8];
        // Up to seven directions are tried, wrapping after 7: a start of 6 gives 6, 7, 0 and so on
        // to 4. The first step that succeeds is kept for a quarter of a new roll, so 100 gives 25.
        // If all are refused, temp1 stays 0 and the next think rolls again.
        for (int32_t i = 0; i < 7; i++) {
            const int32_t dir = (start + i) & 7;
            Head(ob, dirangle8[dir]);
            if (BlockedAhead(ob) || !Step(ob)) continue;
            ob->dir = static_cast<dirtype>(dir);
            ob->temp1 = GameRNG() >> 2;
            return;
        }
        return;
    }
    if (!BlockedAhead(ob) && Step(ob)) return;
    ob->temp1 = 0;
}

void T_CollectorFindDoor(objtype* ob) {
    if (CommonStart(ob, 17)) return;
    if (ob->dirchoosetime == 0) {
        StartWandering(ob);
        return;
    }
    ob->dirchoosetime--;
    if (ob->temp1 == 0) {
        // Set before the calls below, because SelectDoorDir may reach the door and put its own
        // count of 20 here. Otherwise up to five thinks of plain steps follow before the aim is
        // renewed.
        ob->temp1 = 5;
        if (ob->targettilex != 0 || ob->targettiley != 0)
            SelectDoorDir(ob);
        else
            ChooseDoor(ob);
        return;
    }
    ob->temp1--;
    const bool moved = Step(ob);
    if (!NearTarget(ob)) {
        if (!moved) ob->temp1 = 0;
        return;
    }
    PassThroughDoor(ob, 35);
    StartWandering(ob);
}

void SelectDoorDir(objtype* ob) {
    const fixed dx = ob->targettilex - ob->x;
    const fixed dy = ob->y - ob->targettiley;
    ob->momentumx = ob->momentumy = 0;
    if (std::abs(dx) < kArrived && std::abs(dy) < kArrived) {
        PassThroughDoor(ob, 20);
        StartWandering(ob);
        return;
    }
    Head(ob, atan2_appx(dx, dy));
    if (Step(ob)) return;

    const int32_t olddir = ob->dir;
    // Tries the axis with the longer way first: dx 0x20000 and dy -0x8000 give east, then south. A
    // difference within kAxisSlack, about a third of a tile, gives nodir, which TryDir refuses.
    const int32_t xdir = dx > kAxisSlack ? east : dx < -kAxisSlack ? west : nodir;
    const int32_t ydir = dy > kAxisSlack ? north : dy < -kAxisSlack ? south : nodir;
    const bool xfirst = std::abs(dx) > std::abs(dy);
    const int32_t d1 = xfirst ? xdir : ydir;
    const int32_t d2 = xfirst ? ydir : xdir;
    if (TryDir(ob, d1) || TryDir(ob, d2)) return;
    // The nodir test matters: adding 1 and masking would turn nodir into a real direction.
    if (d1 != nodir && TryDir(ob, (d1 + 1) & 7)) return;
    if (d2 != nodir && TryDir(ob, (d2 + 1) & 7)) return;
    // Last come the other seven directions, in turn from the old one; if all fail the collector
    // stands still for now.
    for (int32_t i = 1; i < 8; i++)
        if (TryDir(ob, (olddir + i) & 7)) return;
    ob->momentumx = ob->momentumy = 0;
    ob->dir = static_cast<dirtype>(olddir);
}

}  // namespace zorv
