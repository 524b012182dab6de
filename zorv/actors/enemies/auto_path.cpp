/*
 * Runs the robot guards and wall guns along their path and through an attack. T_AutoPath notices
 * the player, T_AutoShootAlign turns the actor step by step to the aim direction, and
 * T_AutoRealign later turns it back and resumes the path. Both directions wait in the actor's own
 * fields between thinks, and others of its class in the area are drawn in and released with it.
 */
#include "actors/enemies/enemy_moves.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "base/fixed.h"
#include "base/random.h"
#include "sound/sounds.h"
#include "state/trig_tables.h"

namespace zorv {

namespace {

constexpr fixed NOTICEDISTANCE = 0x40000;
// One above NOTICEDISTANCE, which is four tiles in 16.16 fixed point, so that the less-than test
// for mates accepts exactly four tiles just as the leader's test does.
constexpr fixed NOTICENEAR = 0x40001;

// The robot guards and wall guns: the direction to aim at, the path direction to return to and
// (wall gun) the shots of the volley.
int32_t& AimDir(objtype& ob) {
    return ob.temp1;
}
int32_t& PathDir(objtype& ob) {
    return ob.targettilex;
}

const statetype* AlignState(classtype c) {
    return c == wallopobj ? &s_wallalign : &s_roboalign;
}
const statetype* WaitState(classtype c) {
    return c == wallopobj ? &s_wallwait : &s_robowait;
}

int32_t DistanceToPlayer(const objtype* ob) {
    return FindDistance(player->x - ob->x, player->y - ob->y);
}

void StartAligning(objtype* ob) {
    // The table gives one of 8 directions while dir counts 16 here, hence the doubling: 3 becomes
    // 6.
    AimDir(*ob) = 2 * angletodir[AngleBetween(ob, player)];
    PathDir(*ob) = ob->dir;
    NewState(ob, AlignState(ob->obclass));
}

// The other guns of the class in the area follow the one that saw the player.
void AlertAreaMates(objtype* leader) {
    for (objtype* ob = firstareaactor[leader->areanumber]; ob != nullptr; ob = ob->nextinarea) {
        if (ob == leader || ob->obclass != leader->obclass || (ob->flags & FL_DYING)) continue;
        if (!CheckLine(ob, player, SIGHT)) {
            NewState(ob, WaitState(ob->obclass));
        } else if (DistanceToPlayer(ob) < NOTICENEAR || MISCVARS->madenoise) {
            StartAligning(ob);
            ob->temp3 = leader->temp3;
        } else {
            NewState(ob, WaitState(ob->obclass));
        }
    }
}

}  // namespace

void T_AutoPath(objtype* ob) {
    if (player == nullptr || !CheckLine(ob, player, SIGHT) ||
        (DistanceToPlayer(ob) > NOTICEDISTANCE && !MISCVARS->madenoise)) {
        SD_PlaySoundRTP(SD_ROBOTMOVESND, ob->x, ob->y);
        SelectPathDir(ob);
        return;
    }
    // The volley of 1 to 4 shots is rolled before AlertAreaMates, which copies it to the mates
    // that join in.
    if (ob->obclass == wallopobj) ob->temp3 = GameRNG() % 4 + 1;
    StartAligning(ob);
    if (ValidAreanumber(ob->areanumber)) AlertAreaMates(ob);
}

void T_AutoShootAlign(objtype* ob) {
    if (ob->dir == AimDir(*ob)) {
        NewState(ob, UpdateState(AIM, ob->obclass));
        return;
    }
    ob->dir = static_cast<dirtype>(NextDir16(ob->dir));
}

void T_AutoRealign(objtype* ob) {
    if (ob->dir != PathDir(*ob)) {
        ob->dir = static_cast<dirtype>(NextDir16(ob->dir));
        return;
    }
    const statetype* path = UpdateState(PATH, ob->obclass);
    NewState(ob, path);
    if (!ValidAreanumber(ob->areanumber)) return;
    // Mates that are aligning or firing have a think and come back by themselves; the waiting ones
    // need this push.
    for (objtype* mate = firstareaactor[ob->areanumber]; mate != nullptr; mate = mate->nextinarea)
        if (mate != ob && mate->obclass == ob->obclass && mate->state != nullptr &&
            mate->state->think == nullptr)
            NewState(mate, path);
}

}  // namespace zorv
