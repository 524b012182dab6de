/*
 * Runs a gas grate from the moment StartGas has set its two counters until the gas is used up.
 * T_Count lowers both counters on each call, tints the view, hisses, and hurts the grate's area at
 * every puff. When the vent counter reaches zero, EndGas undoes the global effects and returns the
 * grate to its idle state, which has no think.
 */
#include "actors/damage.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/state_builders.h"
#include "actors/state_driver.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "sound/songs.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/sprites.h"
#include "world/plates.h"

namespace zorv {

using namespace state_builders;

namespace {

// StartGas loads the counters from its own constants of the same values; SetTint is wrong if the
// vent lengths differ.
constexpr int32_t VENT_TICS = 1050;
constexpr int32_t PUFF_TICS = 105;
constexpr int32_t TINT_FULL = 16;
constexpr int32_t TINT_RISE_TICS = 70;
constexpr int32_t TINT_FADE_TICS = 35;

// StartGas fills these two fields directly, as dirchoosetime and temp3.
int16_t& VentLeft(objtype& grate) {
    return grate.dirchoosetime;
}
int32_t& PuffLeft(objtype& grate) {
    return grate.temp3;
}

// `left` is the count after this tic's step: full after seventy tics, gone at the end.
void SetTint(int32_t left) {
    // At 1015 left the tint is 35 * 16 / 70 = 8; at 980 it reaches 16 and stays there until fewer
    // than 35 are left.
    if (left >= VENT_TICS - TINT_RISE_TICS)
        MISCVARS->gasindex = (VENT_TICS - left) * TINT_FULL / TINT_RISE_TICS;
    else if (left < TINT_FADE_TICS)
        MISCVARS->gasindex = left * TINT_FULL / TINT_FADE_TICS;
}

void Gas(objtype* grate) {
    for (objtype* ob = firstareaactor[grate->areanumber]; ob != nullptr;) {
        // Damage may take the actor out of this list, so the link is read beforehand.
        objtype* next = ob->nextinarea;
        if (ob != grate && (ob->flags & FL_SHOOTABLE)) {
            if (IsPlayer(ob)) {
                if (!(ob->flags & FL_GASMASK)) HurtByHazard(ob, grate, 0, 0);
            } else if (ob->obclass >= lowguardobj && ob->obclass <= dfiremonkobj) {
                // Gas leaves no gore.
                int32_t violence = gamestate.violence;
                // The setting is global, so it must be put back right after the damage call.
                gamestate.violence = 0;
                DamageThing(ob, EnvironmentDamage(grate));
                gamestate.violence = violence;
                Collision(ob, grate, -ob->momentumx, -ob->momentumy);
            }
        }
        ob = next;
    }
}

void SwitchOffPlate(int32_t tilex, int32_t tiley) {
    if (tilex < 0 || tilex >= MAPSIZE || tiley < 0 || tiley >= MAPSIZE) return;
    // The map stores the plate number plus one: 5 means plate 4, and 0 means no plate.
    int32_t plate = touchindices[tilex][tiley] - 1;
    if (plate < 0) return;
    TRIGGER[plate] = 0;
    for (touchplatetype* a = touchplate[plate]; a != nullptr; a = a->nextaction)
        if (a->action == touchactions[TA_ENABLEOBJECT])
            if (objtype* ob = reinterpret_cast<objtype*>(a->whichobj)) ob->flags &= ~FL_ENABLED;
}

void EndGas(objtype* grate) {
    for (int32_t i = 0; i < numplayers; i++) {
        if (PLAYER[i] == nullptr) continue;
        PLAYER[i]->flags &= ~FL_GASMASK;
        PLAYERSTATE[i].protectiontime = 1;
    }
    NewState(grate, &s_gas1);
    SD_PlaySoundRTP(SD_GASENDSND, grate->x, grate->y);
    grate->flags &= ~FL_ENABLED;
    MISCVARS->gasindex = 0;
    // The level song has to be playing again before its stored position is restored.
    MU_StartSong(song_level);
    MU_RestoreSongPosition();
    MISCVARS->GASON = 0;
    SwitchOffPlate(grate->temp1, grate->temp2);
}

}  // namespace

const statetype s_gas1 = Shown(-1, 0, &s_gas1);
const statetype s_gas2 = Still(SPR_GAS, 5, T_Count, &s_gas2);

void T_Count(objtype* ob) {
    if (VentLeft(*ob) > 0) {
        VentLeft(*ob)--;
        SetTint(VentLeft(*ob));
    }
    if (PuffLeft(*ob) != 0) {
        PuffLeft(*ob)--;
        if (PuffLeft(*ob) & 1) SD_PlaySoundRTP(SD_GASHISSSND, ob->x, ob->y);
    }
    // A vent of 1050 gives ten puffs. The tenth falls on the last call, ahead of EndGas, so gas
    // masks still protect against it.
    if (PuffLeft(*ob) == 0) {
        PuffLeft(*ob) = PUFF_TICS;
        Gas(ob);
    }
    if (VentLeft(*ob) == 0) EndGas(ob);
}

}  // namespace zorv
