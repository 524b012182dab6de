/*
 * Runs boulders from an unseen spawner to the pit that swallows them. SpawnBoulder places the
 * spawner; once that has FL_ENABLED, T_BoulderSpawn drops a boulder when its frame ends and notes
 * an actor standing close by. T_BoulderDrop plays the drop, lowers the boulder to nominalheight
 * and may crush that one target. T_BoulderMove then rolls it along its path until it meets a sink
 * tile. The later stages read the dir and target stored at the spawn.
 */
#include "actors/damage.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "base/random.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/sprites.h"
#include "world/map.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t SPAWN_LOOK = 0x9000;
constexpr int32_t BOULDER_SPEED = 0x4000;
constexpr int32_t CRUSH_REACH = 0x8FFF;
constexpr int32_t CRUSH_HEIGHT = 49;
constexpr int32_t CRUSH_PLAYER_DAMAGE = 200;
constexpr int32_t SINK_CODE = 395;  // plane-1 value of a pit that swallows boulders

// One of these near the spawner holds the boulder back.
bool SparesBoulder(const objtype* ob) {
    return IsBoss(ob->obclass) || ob->obclass == wallopobj || ob->obclass == pillarobj ||
           ob->obclass == boulderobj;
}

// Kills outright, without a call to DamageThing. At a violence of 1 or less, a class for which
// UpdateState gives null keeps its current state, though it is already marked as dying.
void CrushActor(objtype* victim) {
    victim->momentumx = victim->momentumy = victim->momentumz = 0;
    victim->flags |= FL_DYING;
    victim->hitpoints = 0;
    if (gamestate.violence > 1) {
        victim->shapeoffset = 0;
        NewState(victim, &s_guts1);
    } else if (const statetype* crushed = UpdateState(CRUSH, victim->obclass)) {
        NewState(victim, crushed);
    }
}

// The first call only sets the fall going; movement starts with the second. temp1 stays 1 after
// landing, so a momentumz of 0 does not start another fall.
void Fall(objtype* ob) {
    if (ob->momentumz != 0) {
        ob->z += ob->momentumz >> 16;
        ob->momentumz += 2 * GRAVITY;
        if (ob->z >= nominalheight) {
            // Has to be exactly nominalheight, because T_BoulderDrop tests for landing with ==.
            ob->z = nominalheight;
            ob->momentumz = 0;
        }
    } else if (ob->temp1 == 0) {
        ob->temp1 = 1;
        ob->momentumz = GRAVITY << 6;
    }
}

constexpr int16_t kBoulderTics = 3;
constexpr int kDropFrames = 12;
// Frame f (0..11) of the fall; the last holds until the boulder lands. The first sounds.
constexpr statetype Dropping(int f, const statetype* next) {
    return Still(static_cast<int16_t>(SPR_BOULDER_DROP + f),
                 f == kDropFrames - 1 ? 0 : kBoulderTics, T_BoulderDrop, next,
                 f == 0 ? SF_SOUND : 0);
}
// Frame f (0..7) of the roll; the first sounds.
constexpr statetype Rolling(int f, const statetype* next) {
    return Still(static_cast<int16_t>(SPR_BOULDER_ROLL + f), kBoulderTics, T_BoulderMove, next,
                 f == 0 ? SF_SOUND : 0);
}

}  // namespace

// The state leads back to itself and nothing here clears FL_ENABLED, so an enabled spawner can
// drop a boulder every round.
const statetype s_boulderspawn = Still(-1, 70, T_BoulderSpawn, &s_boulderspawn);
const statetype s_boulderdrop1 = Dropping(0, &s_boulderdrop2);
const statetype s_boulderdrop2 = Dropping(1, &s_boulderdrop3);
const statetype s_boulderdrop3 = Dropping(2, &s_boulderdrop4);
const statetype s_boulderdrop4 = Dropping(3, &s_boulderdrop5);
const statetype s_boulderdrop5 = Dropping(4, &s_boulderdrop6);
const statetype s_boulderdrop6 = Dropping(5, &s_boulderdrop7);
const statetype s_boulderdrop7 = Dropping(6, &s_boulderdrop8);
const statetype s_boulderdrop8 = Dropping(7, &s_boulderdrop9);
const statetype s_boulderdrop9 = Dropping(8, &s_boulderdrop10);
const statetype s_boulderdrop10 = Dropping(9, &s_boulderdrop11);
const statetype s_boulderdrop11 = Dropping(10, &s_boulderdrop12);
// Points at itself; T_BoulderDrop moves on to the roll once the boulder has landed.
const statetype s_boulderdrop12 = Dropping(11, &s_boulderdrop12);

const statetype s_boulderroll1 = Rolling(0, &s_boulderroll2);
const statetype s_boulderroll2 = Rolling(1, &s_boulderroll3);
const statetype s_boulderroll3 = Rolling(2, &s_boulderroll4);
const statetype s_boulderroll4 = Rolling(3, &s_boulderroll5);
const statetype s_boulderroll5 = Rolling(4, &s_boulderroll6);
const statetype s_boulderroll6 = Rolling(5, &s_boulderroll7);
const statetype s_boulderroll7 = Rolling(6, &s_boulderroll8);
const statetype s_boulderroll8 = Rolling(7, &s_boulderroll1);

const statetype s_bouldersink1 = Shown(SPR_BOULDER_SINK + 0, kBoulderTics, &s_bouldersink2);
const statetype s_bouldersink2 = Shown(SPR_BOULDER_SINK + 1, kBoulderTics, &s_bouldersink3);
const statetype s_bouldersink3 = Shown(SPR_BOULDER_SINK + 2, kBoulderTics, &s_bouldersink4);
const statetype s_bouldersink4 = Shown(SPR_BOULDER_SINK + 3, kBoulderTics, &s_bouldersink5);
const statetype s_bouldersink5 = Shown(SPR_BOULDER_SINK + 4, kBoulderTics, &s_bouldersink6);
const statetype s_bouldersink6 = Shown(SPR_BOULDER_SINK + 5, kBoulderTics, &s_bouldersink7);
const statetype s_bouldersink7 = Shown(SPR_BOULDER_SINK + 6, kBoulderTics, &s_bouldersink8);
const statetype s_bouldersink8 = Shown(SPR_BOULDER_SINK + 7, kBoulderTics, &s_bouldersink9);
// The null next ends the chain, where the roll would loop.
const statetype s_bouldersink9 = Shown(SPR_BOULDER_SINK + 8, kBoulderTics, nullptr);

void T_BoulderSpawn(objtype* ob) {
    if (!(ob->flags & FL_ENABLED) || !FrameEnds(ob)) return;
    objtype* target = nullptr;
    // Takes the first shootable actor within reach from the area's list. If there is none, the
    // boulder falls all the same, with a null target.
    for (objtype* it = firstareaactor[ob->areanumber]; it != nullptr; it = it->nextinarea) {
        if (it == ob || !(it->flags & FL_SHOOTABLE)) continue;
        if (Abs(it->x - ob->x) > SPAWN_LOOK || Abs(it->y - ob->y) > SPAWN_LOOK) continue;
        // Leaves without a boulder; the state loops, so the next frame end tries again.
        if (SparesBoulder(it)) return;
        target = it;
        break;
    }
    SpawnNewObj(ob->tilex, ob->tiley, &s_boulderdrop1, boulderobj);
    objtype* boulder = new_;
    boulder->dir = ob->dir;
    boulder->z = 0;
    boulder->speed = BOULDER_SPEED;
    ParseMomentum(boulder, dirangle8[boulder->dir]);
    boulder->whatever = ob;
    boulder->target = target;
    boulder->flags &= ~FL_SHOOTABLE;
    boulder->flags |= FL_BLOCKING | FL_NOFRICTION | FL_ACTIVE;
    MakeActive(boulder);
}

void T_BoulderDrop(objtype* ob) {
    // Fall is called on this last frame only, so the earlier frames change the picture but not the
    // height here.
    if (ob->state == &s_boulderdrop12) {
        if (ob->z == nominalheight) {
            NewState(ob, &s_boulderroll1);
            return;
        }
        Fall(ob);
    }
    if (!FrameEnds(ob)) return;
    if (FrameHas(ob, SF_SOUND)) SD_PlaySoundRTP(SD_BOULDERFALLSND, ob->x, ob->y);
    objtype* target = AsActor(ob->target);
    // A target outside the box is kept, not dropped, so it can still be hit at a later frame end
    // if it comes back under.
    if (target == nullptr || IsDying(target) || !WithinBox(target, ob, CRUSH_REACH, CRUSH_HEIGHT))
        return;
    // A player takes 200 points through HurtBy, while other actors are killed whatever their hit
    // points.
    if (IsPlayer(target))
        HurtBy(target, ob, CRUSH_PLAYER_DAMAGE, 0, 0);
    else
        CrushActor(target);
    SD_PlaySoundRTP(SD_ACTORSQUISHSND, target->x, target->y);
    // Cleared so that a boulder strikes only once, though more frames of the drop may end.
    ob->target = nullptr;
}

void T_BoulderMove(objtype* ob) {
    // Tested first, so a boulder on a sink tile gets neither the rolling sound nor another path
    // step.
    if (ObjectCode(ob->tilex, ob->tiley) == SINK_CODE) {
        NewState(ob, &s_bouldersink1);
        return;
    }
    // Sets the boulder going along dir again when both parts of its momentum are 0.
    if (ob->momentumx == 0 && ob->momentumy == 0) ParseMomentum(ob, dirangle8[ob->dir]);
    OperateSound(ob);
    SelectPathDir(ob);
}

void SpawnBoulder(int32_t tilex, int32_t tiley, int32_t dir) {
    SpawnNewObj(tilex, tiley, &s_boulderspawn, inertobj);
    objtype* spawner = new_;
    spawner->z = 0;
    // Doubled to fit the eight directions of dirangle8: a dir of 3 is stored as 6, and the boulder
    // copies it.
    spawner->dir = static_cast<dirtype>(2 * dir);
}

}  // namespace zorv
