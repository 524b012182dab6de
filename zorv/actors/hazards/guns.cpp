/*
 * Drives two kinds of gun emplacement: one that faces a fixed direction and one that fires four
 * ways at once. A standing gun scans the actors of its area, stores the first that qualifies as
 * its target and enters its firing states. These shoot until the target dies, leaves the box or is
 * hidden, then clear the target and lead back to standing. The firing thinks rely on that stored
 * target and raise an error without one.
 */
#include "actors/hazards/devices.h"

#include "actors/hazards/hazard_rules.h"
#include "actors/missiles.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "actors/state_driver.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/random.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t GUN_LOOK = 0x40000;
constexpr int32_t GUN_HEIGHT = 20;
// Just under half a tile to either side of the gun's centre line.
constexpr int32_t GUN_LANE = 0x7FFF;
// WithinBox includes its limits, so this and the height of 19 mean less than four tiles and less
// than 20 units.
constexpr int32_t GUN_KEEP = 0x3FFFF;
constexpr int32_t GUN_KEEP_HEIGHT = 19;
constexpr int32_t GUN_DAMAGE = 10;
constexpr int32_t VEST_DAMAGE = 5;

// Comparing classes keeps guns of one kind from shooting each other.
bool CanTarget(const objtype* gun, const objtype* it) {
    return it != gun && it->obclass != gun->obclass && (it->flags & FL_SHOOTABLE) && !IsDying(it);
}

// In the half-plane the gun faces and within its lane.
bool InLane(const objtype* gun, const objtype* it) {
    int32_t dx = it->x - gun->x, dy = it->y - gun->y;
    // Map y grows to the south, so north is a negative dy. A diagonal direction has no lane and
    // sees nothing.
    switch (gun->dir) {
        case east:
            return dx > 0 && Abs(dy) <= GUN_LANE;
        case north:
            return dy < 0 && Abs(dx) <= GUN_LANE;
        case west:
            return dx < 0 && Abs(dy) <= GUN_LANE;
        case south:
            return dy > 0 && Abs(dx) <= GUN_LANE;
        default:
            return false;
    }
}

// Also makes the gun the target of a player it hits, so this is more than a lookup.
int32_t ShotDamage(objtype* gun, objtype* target) {
    if (!IsPlayer(target)) return GUN_DAMAGE;
    target->target = gun;
    return (target->flags & FL_BULLETPROOF) ? VEST_DAMAGE : GUN_DAMAGE;
}

void CountGun() {
    if (!loadedgame) gamestate.killtotal++;
}

}  // namespace

// Raising runs through four pictures into the firing pair, which loops by itself; only A_GunShoot
// breaks out of it, into the lowering states.
const statetype s_gunstand = Turning(SPR_GUN, 0, T_GunStand, &s_gunstand);
const statetype s_gunraise1 = Shown(SPR_GUN_RISE, 5, &s_gunraise2);
const statetype s_gunraise2 = Shown(SPR_GUN_RISE + 1, 5, &s_gunraise3);
const statetype s_gunraise3 = Shown(SPR_GUN_RISE + 2, 5, &s_gunraise4);
const statetype s_gunraise4 = Shown(SPR_GUN_RISE + 3, 5, &s_gunfire1);
const statetype s_gunfire1 = Turning(SPR_GUN_FIRE, 5, A_GunShoot, &s_gunfire2);
const statetype s_gunfire2 = Turning(SPR_GUN, 5, A_GunShoot, &s_gunfire1);
const statetype s_gunlower1 = Shown(SPR_GUN_RISE + 3, 5, &s_gunlower2);
const statetype s_gunlower2 = Shown(SPR_GUN_RISE + 2, 5, &s_gunlower3);
const statetype s_gunlower3 = Shown(SPR_GUN_RISE + 1, 5, &s_gunstand);
const statetype s_gundie1 = Shown(SPR_GUN_DEAD, 10, &s_gundead);
const statetype s_gundead = Shown(SPR_GUN_DEAD + 1, 0, &s_gundead);
const statetype s_4waygun = Still(SPR_FOURWAYGUN, 0, T_4WayGunStand, &s_4waygun);
const statetype s_4waygunfire1 = Still(SPR_FOURWAYGUN + 1, 10, A_4WayGunShoot, &s_4waygunfire2);
const statetype s_4waygunfire2 = Shown(SPR_FOURWAYGUN + 2, 10, &s_4waygunfire1);

void T_GunStand(objtype* ob) {
    // The first match in list order wins, not the nearest actor.
    for (objtype* it = firstareaactor[ob->areanumber]; it != nullptr; it = it->nextinarea) {
        if (!CanTarget(ob, it) || !WithinBox(it, ob, GUN_LOOK, GUN_HEIGHT) || !InLane(ob, it))
            continue;
        if (!CheckLine(ob, it, SHOOT)) continue;
        ob->target = it;
        NewState(ob, &s_gunraise1);
        return;
    }
}

void A_GunShoot(objtype* ob) {
    // Both firing states call this, so the gun shoots once at the end of each.
    if (!FrameEnds(ob)) return;
    objtype* target = AsActor(ob->target);
    if (target == nullptr)
        Error("an instance of %s called gunshoot without a target\n", ClassName(ob->obclass));
    if ((target->flags & FL_SHOOTABLE) && !IsDying(target) && InLane(ob, target) &&
        WithinBox(target, ob, GUN_KEEP, GUN_KEEP_HEIGHT) && CheckLine(ob, target, SHOOT)) {
        int16_t angle = ob->angle;
        // The gun turns to the target just for the shot; its own angle comes back afterwards, so
        // the sprite keeps facing its lane.
        ob->angle = static_cast<int16_t>(BearingTo(ob, target));
        RayShoot(ob, ShotDamage(ob, target), GameRNG() % 20);
        ob->angle = angle;
        SD_PlaySoundRTP(SD_BIGEMPLACEFIRESND, ob->x, ob->y);
        return;
    }
    // A raised gun that loses its target lowers fully and must find a new one from s_gunstand.
    ob->target = nullptr;
    NewState(ob, &s_gunlower1);
}

void T_4WayGunStand(objtype* ob) {
    // Each way back to s_4waygun has to clear the target first, as A_4WayGunShoot does.
    if (ob->target != nullptr) Error("gun reset with non-null target");
    for (objtype* it = firstareaactor[ob->areanumber]; it != nullptr; it = it->nextinarea) {
        if (!CanTarget(ob, it) || !NearerThan(it, ob, GUN_LOOK, GUN_HEIGHT)) continue;
        if (!CheckLine(ob, it, SHOOT)) continue;
        ob->target = it;
        NewState(ob, &s_4waygunfire1);
        return;
    }
}

void A_4WayGunShoot(objtype* ob) {
    // Only the first of the two firing states has this think, so there is one volley per 20 units
    // of tictime.
    if (!FrameStarts(ob)) return;
    objtype* target = AsActor(ob->target);
    if (target == nullptr)
        Error("an instance of %s called 4waygunshoot without a target\n", ClassName(ob->obclass));
    if (WithinBox(target, ob, GUN_LOOK, GUN_HEIGHT) && CheckLine(ob, target, SHOOT) &&
        (target->flags & FL_SHOOTABLE) && !IsDying(target)) {
        SD_PlaySoundRTP(BAS[ob->obclass].fire, ob->x, ob->y);
        int32_t damage = ShotDamage(ob, target);
        int16_t angle = ob->angle;
        // The four rays go out a quarter turn apart from angle 0, wherever the target stands. The
        // damage is worked out once, so a vest worn by the target lowers it for all four.
        for (int32_t a = 0; a < FINEANGLES; a += FINEANGLES / 4) {
            ob->angle = static_cast<int16_t>(a);
            RayShoot(ob, damage, GameRNG() % 20);
        }
        ob->angle = angle;
        return;
    }
    ob->target = nullptr;
    NewState(ob, &s_4waygun);
}

void SpawnGunThingy(classtype which, int32_t tilex, int32_t tiley, int32_t dir) {
    SpawnNewObj(tilex, tiley, &s_gunstand, which);
    objtype* gun = new_;
    gun->flags |= FL_SHOOTABLE | FL_BLOCKING;
    // Directions 0 to 3 become 0, 2, 4 and 6, skipping the diagonals that InLane rejects.
    gun->dir = static_cast<dirtype>(2 * dir);
    gun->hitpoints = starthitpoints[gamestate.difficulty][which];
    CountGun();
}

void SpawnFourWayGun(int32_t tilex, int32_t tiley) {
    SpawnNewObj(tilex, tiley, &s_4waygun, patrolgunobj);
    objtype* gun = new_;
    gun->flags |= FL_SHOOTABLE | FL_BLOCKING;
    gun->temp1 = -1;
    // Shares the patrol gun's class, and so its sounds and hit point table, but has three times
    // the hit points.
    gun->hitpoints = static_cast<int16_t>(3 * starthitpoints[gamestate.difficulty][patrolgunobj]);
    CountGun();
}

}  // namespace zorv
