/*
 * Runs fire chutes, actors without a picture that sit inside walls and shoot fireballs into the
 * room before them. SpawnWallfire builds the chute by hand, and its single state repeats
 * A_Wallfire, which fires while FL_ENABLED is set.
 */
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/missiles.h"
#include "actors/state_builders.h"
#include "actors/state_driver.h"
#include "sound/sounds.h"
#include "state/trig_tables.h"
#include "world/map.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t CHUTE_SPEED = 8192;
constexpr int32_t FIREBALL_SPEED = 0x4000;
constexpr int32_t FIREBALL_OFFSET = 0xA000;

}  // namespace

const statetype s_wallfireball = Still(-1, 50, A_Wallfire, &s_wallfireball);

void A_Wallfire(objtype* ob) {
    // FrameEnds holds the chute to one ball per 50-tic frame.
    if (!(ob->flags & FL_ENABLED) || !FrameEnds(ob)) return;
    SpawnMissile(ob, wallfireobj, FIREBALL_SPEED, ob->angle, &s_crossfire1, FIREBALL_OFFSET);
    if (AreaHasPlayer(ob)) SD_PlaySoundRTP(SD_FIRECHUTESND, ob->x, ob->y);
    // If no missile came out, new_ may be null or the chute itself, whose own dir and z must stay
    // as they are.
    if (new_ == nullptr || new_ == ob) return;
    new_->dir = static_cast<dirtype>(angletodir[new_->angle & (FINEANGLES - 1)]);
    new_->z = nominalheight;
}

void SpawnWallfire(int32_t tilex, int32_t tiley, int32_t dir) {
    objtype* chute = GetNewActor();
    chute->obclass = wallfireobj;
    chute->which = ACTOR;
    chute->tilex = static_cast<byte>(tilex);
    chute->tiley = static_cast<byte>(tiley);
    chute->x = chute->drawx = TileCentre(tilex);
    chute->y = chute->drawy = TileCentre(tiley);
    chute->z = nominalheight;
    // Doubling turns a four-way direction into an eight-way one: 3 becomes 6.
    chute->dir = static_cast<dirtype>(2 * dir);
    chute->angle = static_cast<int16_t>(dirangle8[chute->dir]);
    chute->speed = CHUTE_SPEED;
    chute->flags = FL_BLOCKING | FL_NOFRICTION | FL_NOOCCUPY;
    // The chute sits in a wall: its area is the room it fires into.
    int32_t ax = (chute->x + FixedMul(0x10000, costable[chute->angle])) >> 16;
    // Looks one tile ahead: a chute in tile 10 facing along x finds tile 11. y is subtracted
    // because it shrinks as the sine grows.
    int32_t ay = (chute->y - FixedMul(0x10000, sintable[chute->angle])) >> 16;
    int32_t area = AreaAt(ax, ay);
    chute->areanumber = static_cast<byte>(area < 0 ? 0 : area);
    NewState(chute, &s_wallfireball);
    MakeLastInArea(chute);
}

}  // namespace zorv
