/*
 * Runs beds of spears, from the floor or the ceiling, through a cycle of sixteen frames. The flags
 * built into each state tell T_Spears whether the spears hurt, are withdrawn or make their sound,
 * so timing and behaviour both come from the state tables. T_Spears turns these flags into damage
 * and into the bed's FL_BLOCKING. SpawnSpear starts a bed at a random frame of its cycle.
 */
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "base/random.h"
#include "battle/battle.h"
#include "net/game_kind.h"
#include "state/game_state.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t SPEAR_FRAMES = 16;
constexpr int32_t SPEAR_REACH = 0x5000;
constexpr int32_t SPEAR_HEIGHT = 20;

// Out on every frame but the seventh to ninth; it rests, sounding, in the eighth.
constexpr int16_t SpearTime(int frame) {
    // A cycle lasts 15 * 2 + 35 = 65 tics, more than half of it in the resting frame.
    return frame == 8 ? 35 : 2;
}
constexpr int8_t SpearCondition(int frame) {
    // SF_DOWN and SF_DAMAGE exclude each other, so a frame either hurts or lets players through.
    if (frame == 8) return SF_DOWN | SF_SOUND;
    if (frame == 7 || frame == 9) return SF_DOWN;
    return SF_DAMAGE;
}

// Frame f (1..16) of a bed of spears, on its picture f - 1.
constexpr statetype Spear(int16_t first, int f, const statetype* next) {
    // Frame 8, for example, shows picture first + 7 for 35 tics with SF_DOWN | SF_SOUND. The
    // pictures of a bed must therefore lie in one unbroken run.
    return Still(static_cast<int16_t>(first + f - 1), SpearTime(f), T_Spears, next,
                 SpearCondition(f));
}

}  // namespace

const statetype s_spearup1 = Spear(SPR_SPEAR_UP, 1, &s_spearup2);
const statetype s_spearup2 = Spear(SPR_SPEAR_UP, 2, &s_spearup3);
const statetype s_spearup3 = Spear(SPR_SPEAR_UP, 3, &s_spearup4);
const statetype s_spearup4 = Spear(SPR_SPEAR_UP, 4, &s_spearup5);
const statetype s_spearup5 = Spear(SPR_SPEAR_UP, 5, &s_spearup6);
const statetype s_spearup6 = Spear(SPR_SPEAR_UP, 6, &s_spearup7);
const statetype s_spearup7 = Spear(SPR_SPEAR_UP, 7, &s_spearup8);
const statetype s_spearup8 = Spear(SPR_SPEAR_UP, 8, &s_spearup9);
const statetype s_spearup9 = Spear(SPR_SPEAR_UP, 9, &s_spearup10);
const statetype s_spearup10 = Spear(SPR_SPEAR_UP, 10, &s_spearup11);
const statetype s_spearup11 = Spear(SPR_SPEAR_UP, 11, &s_spearup12);
const statetype s_spearup12 = Spear(SPR_SPEAR_UP, 12, &s_spearup13);
const statetype s_spearup13 = Spear(SPR_SPEAR_UP, 13, &s_spearup14);
const statetype s_spearup14 = Spear(SPR_SPEAR_UP, 14, &s_spearup15);
const statetype s_spearup15 = Spear(SPR_SPEAR_UP, 15, &s_spearup16);
// Frame 16 leads back to frame 1, so the bed keeps cycling.
const statetype s_spearup16 = Spear(SPR_SPEAR_UP, 16, &s_spearup1);

// Same timing and flags as the floor bed; the pictures differ, and SpawnSpear sets the height.
const statetype s_speardown1 = Spear(SPR_SPEAR_DOWN, 1, &s_speardown2);
const statetype s_speardown2 = Spear(SPR_SPEAR_DOWN, 2, &s_speardown3);
const statetype s_speardown3 = Spear(SPR_SPEAR_DOWN, 3, &s_speardown4);
const statetype s_speardown4 = Spear(SPR_SPEAR_DOWN, 4, &s_speardown5);
const statetype s_speardown5 = Spear(SPR_SPEAR_DOWN, 5, &s_speardown6);
const statetype s_speardown6 = Spear(SPR_SPEAR_DOWN, 6, &s_speardown7);
const statetype s_speardown7 = Spear(SPR_SPEAR_DOWN, 7, &s_speardown8);
const statetype s_speardown8 = Spear(SPR_SPEAR_DOWN, 8, &s_speardown9);
const statetype s_speardown9 = Spear(SPR_SPEAR_DOWN, 9, &s_speardown10);
const statetype s_speardown10 = Spear(SPR_SPEAR_DOWN, 10, &s_speardown11);
const statetype s_speardown11 = Spear(SPR_SPEAR_DOWN, 11, &s_speardown12);
const statetype s_speardown12 = Spear(SPR_SPEAR_DOWN, 12, &s_speardown13);
const statetype s_speardown13 = Spear(SPR_SPEAR_DOWN, 13, &s_speardown14);
const statetype s_speardown14 = Spear(SPR_SPEAR_DOWN, 14, &s_speardown15);
const statetype s_speardown15 = Spear(SPR_SPEAR_DOWN, 15, &s_speardown16);
const statetype s_speardown16 = Spear(SPR_SPEAR_DOWN, 16, &s_speardown1);

// The spear the first boss drops from the ceiling strikes once.
const statetype s_dspear1 = Spear(SPR_SPEAR_DOWN, 1, &s_dspear2);
const statetype s_dspear2 = Spear(SPR_SPEAR_DOWN, 2, &s_dspear3);
const statetype s_dspear3 = Spear(SPR_SPEAR_DOWN, 3, &s_dspear4);
const statetype s_dspear4 = Spear(SPR_SPEAR_DOWN, 4, &s_dspear5);
const statetype s_dspear5 = Spear(SPR_SPEAR_DOWN, 5, &s_dspear6);
const statetype s_dspear6 = Spear(SPR_SPEAR_DOWN, 6, &s_dspear7);
const statetype s_dspear7 = Spear(SPR_SPEAR_DOWN, 7, &s_dspear8);
const statetype s_dspear8 = Spear(SPR_SPEAR_DOWN, 8, &s_dspear9);
const statetype s_dspear9 = Spear(SPR_SPEAR_DOWN, 9, &s_dspear10);
const statetype s_dspear10 = Spear(SPR_SPEAR_DOWN, 10, &s_dspear11);
const statetype s_dspear11 = Spear(SPR_SPEAR_DOWN, 11, &s_dspear12);
const statetype s_dspear12 = Spear(SPR_SPEAR_DOWN, 12, &s_dspear13);
const statetype s_dspear13 = Spear(SPR_SPEAR_DOWN, 13, &s_dspear14);
const statetype s_dspear14 = Spear(SPR_SPEAR_DOWN, 14, &s_dspear15);
const statetype s_dspear15 = Spear(SPR_SPEAR_DOWN, 15, &s_dspear16);
// The null next state ends the chain here where the beds above wrap round to frame 1.
const statetype s_dspear16 = Spear(SPR_SPEAR_DOWN, 16, nullptr);

// Compares the bed with each living player in turn. A player within the box may be hurt, while for
// one outside it the frame decides whether the bed blocks the way.
void T_Spears(objtype* ob) {
    OperateSound(ob);
    for (int32_t i = 0; i < numplayers; i++) {
        objtype* pl = PLAYER[i];
        if (pl == nullptr || IsDying(pl)) continue;
        if (WithinBox(pl, ob, SPEAR_REACH, SPEAR_HEIGHT)) {
            // Never block a player standing in the spear.
            ob->flags &= ~FL_BLOCKING;
            // Damage waits for the end of a frame; otherwise each think within the frame would
            // hurt. A player who stays in the bed can be hit in 13 of the 16 frames, not in 7 to
            // 9.
            if (FrameHas(ob, SF_DAMAGE) && FrameEnds(ob)) {
                HurtByHazard(pl, ob, 0, 0);
                return;
            }
        } else if (!FrameHas(ob, SF_DOWN)) {
            ob->flags |= FL_BLOCKING;
        } else {
            // Frames 7 to 9 leave the way open for 2 + 35 + 2 = 39 tics.
            ob->flags &= ~FL_BLOCKING;
        }
    }
}

void SpawnSpear(int32_t tilex, int32_t tiley, int32_t up) {
    // Leaving before SpawnNewObj keeps new_ as it was when a battle is set to have no dangers.
    if (BATTLEMODE && !gamestate.BattleOptions.SpawnDangers) return;
    SpawnNewObj(tilex, tiley, up ? &s_spearup1 : &s_speardown1, spearobj);
    objtype* spear = new_;
    // Heights grow downwards, so z 0 hangs this bed at the top.
    if (!up) spear->z = 0;
    spear->flags &= ~FL_SHOOTABLE;
    // Skips 0 to 15 states, so beds spawned together don't all strike in step.
    SkipStates(spear, GameRNG() % SPEAR_FRAMES);
    MakeActive(spear);
    spear->flags |= FL_ACTIVE;
}

}  // namespace zorv
