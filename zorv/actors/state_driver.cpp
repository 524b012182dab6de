/*
 * Runs an actor through its chain of states. NewState enters a state and loads its clock; DoActor
 * spends one tic on gravity, a pending door, boss effects, the player's command, the think and the
 * clock, in that order. A null state means the actor is finished: DoActor removes it when the
 * think or the chain's end leaves one. Boss sound and flash timers are kept in MISCVARS, not in
 * the actor.
 */
#include "actors/state_driver.h"

#include "actors/damage.h"
#include "actors/upcalls.h"
#include "base/errors.h"
#include "base/random.h"
#include "net/commands.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "world/doors.h"
#include "world/map.h"

namespace zorv {

namespace {

constexpr int32_t BOSSSOUNDTIME = 175;

bool IsStartOfExplosion(const statetype* state) {
    return state == &s_grexplosion1 || state == &s_explosion1 || state == &s_staticexplosion1;
}

bool FallsByGravity(classtype c) {
    return IsWalkingEnemy(c) || c == b_zodavureobj || c == collectorobj;
}

// Bosses flash at double speed except the NME and the snake.
bool FlashesFast(classtype c) {
    return c == b_diridaobj || c == b_zodavureobj || c == b_darkmonkobj;
}

void StepRedFlash() {
    if (MISCVARS->REDTIME == 0) return;
    MISCVARS->REDTIME--;
    MISCVARS->redindex = MISCVARS->REDTIME & 15;
}

void BossSoundsAndFlash(objtype* ob) {
    classtype c = ob->obclass;
    if ((ob->flags & FL_ALERTED) && !(ob->flags & FL_DYING) && c != b_robobossobj) {
        if (MISCVARS->SOUNDTIME != 0) {
            MISCVARS->SOUNDTIME--;
        } else {
            MISCVARS->SOUNDTIME = BOSSSOUNDTIME;
            if (GameRNG() <= 159) {
                int32_t r = GameRNG();
                // Draws of 0 to 79 pick the third sound, 80 to 159 the second and higher ones the
                // first.
                int32_t which = r <= 79 ? 2 : r <= 159 ? 1 : 0;
                SD_PlaySoundRTP(BAS[c].operate + which, ob->x, ob->y);
            }
        }
        if (MISCVARS->REDTIME != 0) {
            MISCVARS->REDTIME--;
            MISCVARS->redindex = (MISCVARS->REDTIME >> 1) & 15;
            // The second step makes REDTIME fall by two a tic and sets redindex anew: 40 goes to
            // 39, then 38, leaving an index of 6.
            if (FlashesFast(c)) StepRedFlash();
        }
    } else if (c != b_darksnakeobj) {
        StepRedFlash();
    }
}

}  // namespace

const statetype* ExplosionReplacement(const statetype* state) {
    return IsStartOfExplosion(state) && DoPanicMapping() ? &s_altexplosion1 : state;
}

bool FirstExplosionState(const statetype* state) {
    if (DoPanicMapping()) return state == &s_altexplosion1;
    return IsStartOfExplosion(state);
}

void NewState(objtype* ob, const statetype* newstate) {
    if (ob == nullptr) return;
    newstate = ExplosionReplacement(newstate);
    ob->state = newstate;
    ob->drawx = ob->x;
    ob->drawy = ob->y;
    if (newstate != nullptr) {
        // DoActor moves on when it finds the clock at 0, so a tictime of 12 loads 6 and the state
        // thinks on seven tics, the last with ticcount 0.
        ob->ticcount = static_cast<int16_t>(newstate->tictime >> 1);
        ob->shapenum = newstate->shapenum + ob->shapeoffset;
    }
}

void ApplyGravity(objtype* ob) {
    if (!FallsByGravity(ob->obclass) || ob->state->think == T_Stand) return;
    if (ob->momentumz == 0 && ob->z == nominalheight) return;
    ob->z += ob->momentumz >> 16;
    ob->momentumz += GRAVITY;
    if (ob->z < nominalheight) return;
    ob->z = nominalheight;
    int32_t impact = ob->momentumz;
    ob->momentumz = 0;
    // A fall from rest that lands by its second tic has gained at most 2 * GRAVITY, so it ends
    // with no sound or hurt.
    if (impact <= 2 * GRAVITY) return;
    if (ob->flags & FL_DYING) {
        SD_PlaySoundRTP(SD_BODYLANDSND, ob->x, ob->y);
    } else {
        SD_PlaySoundRTP(SD_PLAYERLANDSND, ob->x, ob->y);
        // A landing hurts without blood.
        int32_t violence = gamestate.violence;
        gamestate.violence = 0;
        BeginEnemyHurt(ob);
        gamestate.violence = violence;
    }
}

void DoActor(objtype* ob) {
    if (ob->state == nullptr) return;
    ApplyGravity(ob);

    if (ob->door_to_open != -1) {
        if (ob->obclass > shurikenobj && ob->obclass != collectorobj) Error("you got it !!!");
        LinkedOpenDoor(ob->door_to_open);
        // Until the door is fully open the actor neither thinks nor advances its clock, though
        // gravity has already acted.
        if (doorobjlist[ob->door_to_open]->action != dr_open) return;
        ob->door_to_open = -1;
    }

    if (IsBoss(ob->obclass)) BossSoundsAndFlash(ob);
    if (ob->obclass == playerobj) ControlPlayerObj(ob);

    if (ob->state->think != nullptr) {
        ob->state->think(ob);
        // The think may have ended the actor; the clock step below reads ob->state->next and must
        // not see a null state.
        if (ob->state == nullptr) {
            RemoveObj(ob);
            return;
        }
    }

    if (ob->ticcount == 0) {
        NewState(ob, ob->state->next);
        if (ob->state == nullptr) {
            RemoveObj(ob);
            return;
        }
    } else {
        ob->ticcount--;
    }

    // Done last, so the entry is for the tile the actor stands on after its think.
    if (!(ob->flags & FL_NOOCCUPY)) actorat[ob->tilex][ob->tiley] = ob;
}

}  // namespace zorv
