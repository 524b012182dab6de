/*
 * Applies the effects of blades, fire jets and gas grates, and handles switching objects on and
 * off. HazardPathThink plays the sound at the start of a frame and deals damage at its end to
 * victims in the same area, then steers the hazard along its path. EnableObject sets the flag and
 * does the extra work some classes need, such as starting the gas that T_Count then counts down.
 */
#include "actors/hazards/hazards.h"

#include "actors/damage.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/movement.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/fixed.h"
#include "base/random.h"
#include "player/player_state.h"
#include "sound/songs.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "world/doors.h"
#include "world/map.h"

namespace zorv {

namespace {

constexpr int32_t GAS_VENT_TICS = 1050;
constexpr int32_t GAS_PUFF_TICS = 105;
constexpr int32_t GAS_DOOR_CODE = 192;  // plane-1 value of a door the gas shuts

constexpr int32_t JET_BLADE_REACH = 0xA000;
constexpr int32_t JET_BLADE_HEIGHT = 32;
constexpr int32_t GORE_BLADE = 13;

void StartGas(objtype* grate) {
    NewState(grate, &s_gas2);
    SD_PlaySoundRTP(SD_GASSTARTSND, grate->x, grate->y);
    grate->dirchoosetime = GAS_VENT_TICS;
    for (int32_t i = 0; i < doornum; i++) {
        doorobj_t* door = doorobjlist[i];
        // The door is recognised by the code on its own tile in the object plane.
        if (door != nullptr && ObjectCode(door->tilex, door->tiley) == GAS_DOOR_CODE)
            LinkedCloseDoor(i);
    }
    // The position must be stored before the gas song replaces the level song, as EndGas returns
    // to it.
    MU_StoreSongPosition();
    MU_StartSong(song_gason);
    MISCVARS->GASON = 1;
    grate->temp3 = GAS_PUFF_TICS;
}

// God and dog mode protect from every hazard that asks here, asbestos only from fire jets. Actors
// other than players are not spared.
bool SparedByHazard(const objtype* victim, const objtype* hazard) {
    if (!IsPlayer(victim)) return false;
    if (victim->flags & (FL_GODMODE | FL_DOGMODE)) return true;
    return hazard->obclass == firejetobj && (victim->flags & FL_ASBESTOS);
}

// Either link to the robot boss is enough to keep an actor from harm.
bool RidesRobot(const objtype* victim) {
    const objtype* target = AsActor(victim->target);
    const objtype* ride = AsActor(victim->whatever);
    return (target != nullptr && target->obclass == b_robobossobj) ||
           (ride != nullptr && ride->obclass == b_robobossobj);
}

void BurnVictim(objtype* victim) {
    victim->flags |= FL_BURNED;
    if (!IsPlayer(victim)) return;
    victim->flags &= ~FL_COLOURED;
    PlayerStateOf(victim).health = 0;
    PlayerStateOf(victim).weapon = -1;
}

void HitVictim(objtype* hazard, objtype* victim) {
    // Damage comes first because the gore checks below read the health that is left.
    DamageThing(victim, EnvironmentDamage(hazard));
    if (hazard->obclass == firejetobj) SD_PlaySoundRTP(SD_PLAYERBURNEDSND, victim->x, victim->y);
    if (gamestate.violence == 3) {
        if (hazard->obclass == bladeobj) {
            SpawnParticles(victim, GORE_BLADE, 1);
            // Set only on a killing blow; a survivor just sheds particles.
            if (victim->hitpoints <= 0 || IsDying(victim)) victim->flags |= FL_GIBONDEATH;
        } else if (victim->z == nominalheight &&
                   (IsPlayer(victim) ? PlayerStateOf(victim).health <= 0
                                     : victim->hitpoints <= 0)) {
            BurnVictim(victim);
        }
    }
    Collision(victim, hazard, -victim->momentumx, -victim->momentumy);
    ReportKill(victim);
}

void HurtAreaVictims(objtype* hazard) {
    for (objtype* victim = firstareaactor[hazard->areanumber]; victim != nullptr;) {
        // Read the link first: a victim may leave the area.
        objtype* next = victim->nextinarea;
        // The class test relies on enum order: classes beyond dfiremonkobj are never hurt here.
        if (victim != hazard && victim->obclass <= dfiremonkobj && (victim->flags & FL_SHOOTABLE) &&
            !IsDying(victim) && !RidesRobot(victim) &&
            WithinBox(victim, hazard, JET_BLADE_REACH, JET_BLADE_HEIGHT) &&
            !SparedByHazard(victim, hazard))
            HitVictim(hazard, victim);
        victim = next;
    }
}

}  // namespace

void HazardPathThink(objtype* ob) {
    OperateSound(ob);
    // Acting on the last tic alone limits a frame to one round of damage, however long it lasts.
    if (FrameEnds(ob)) {
        bool harmless = false;
        if (ob->obclass == bladeobj) {
            if (FrameHas(ob, SF_DOWN)) ob->flags &= ~FL_BLOCKING;
            // Tested after SF_DOWN, so a frame with both marks ends up blocking and harmless, even
            // if it also carries SF_DAMAGE.
            if (FrameHas(ob, SF_UP)) {
                ob->flags |= FL_BLOCKING;
                harmless = true;
            }
        }
        if (!harmless && FrameHas(ob, SF_DAMAGE) && ValidAreanumber(ob->areanumber))
            HurtAreaVictims(ob);
    }
    if (ob->dir != nodir) SelectPathDir(ob);
}

void EnableObject(intptr_t object) {
    objtype* ob = reinterpret_cast<objtype*>(object);
    if (ob == nullptr) return;
    ob->flags |= FL_ENABLED;
    if (ob->obclass == bladeobj && ob->dir != nodir) {
        ParseMomentum(ob, dirangle8[ob->dir]);
        // The rider gets the blade's new momentum on top of its own, so the two set off together.
        if (objtype* rider = AsActor(ob->whatever)) {
            rider->momentumx += ob->momentumx;
            rider->momentumy += ob->momentumy;
        }
    } else if (ob->obclass == gasgrateobj) {
        StartGas(ob);
    } else if (ob->obclass == pillarobj) {
        ob->flags |= FL_SECRETFOUND;
        gamestate.secretcount++;
    }
    // The flag keeps an object that is already active from being activated twice.
    if (!(ob->flags & FL_ACTIVE)) {
        MakeActive(ob);
        ob->flags |= FL_ACTIVE;
    }
}

// Clears just the flag; momentum and the active mark stay as they are.
void DisableObject(intptr_t object) {
    objtype* ob = reinterpret_cast<objtype*>(object);
    if (ob != nullptr) ob->flags &= ~FL_ENABLED;
}

}  // namespace zorv
