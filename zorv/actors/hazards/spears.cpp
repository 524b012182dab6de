#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "base/random.h"
#include "battle/battle.h"
#include "net/game_kind.h"
#include "state/game_state.h"
#include "state/sprites.h"

namespace zorv {

namespace {

constexpr int32_t SPEAR_FRAMES = 16;
constexpr int32_t SPEAR_REACH = 0x5000;
constexpr int32_t SPEAR_HEIGHT = 20;

// Out on every frame but the seventh to ninth; it rests, sounding, in the eighth.
constexpr int16_t SpearTime(int frame) {
    return frame == 8 ? 35 : 2;
}
constexpr int8_t SpearCondition(int frame) {
    if (frame == 8) return SF_DOWN | SF_SOUND;
    if (frame == 7 || frame == 9) return SF_DOWN;
    return SF_DAMAGE;
}

}  // namespace

const statetype s_spearup1 = {0,        SPR_SPEAR_UP + 0,  SpearTime(1),
                              T_Spears, SpearCondition(1), &s_spearup2};
const statetype s_spearup2 = {0,        SPR_SPEAR_UP + 1,  SpearTime(2),
                              T_Spears, SpearCondition(2), &s_spearup3};
const statetype s_spearup3 = {0,        SPR_SPEAR_UP + 2,  SpearTime(3),
                              T_Spears, SpearCondition(3), &s_spearup4};
const statetype s_spearup4 = {0,        SPR_SPEAR_UP + 3,  SpearTime(4),
                              T_Spears, SpearCondition(4), &s_spearup5};
const statetype s_spearup5 = {0,        SPR_SPEAR_UP + 4,  SpearTime(5),
                              T_Spears, SpearCondition(5), &s_spearup6};
const statetype s_spearup6 = {0,        SPR_SPEAR_UP + 5,  SpearTime(6),
                              T_Spears, SpearCondition(6), &s_spearup7};
const statetype s_spearup7 = {0,        SPR_SPEAR_UP + 6,  SpearTime(7),
                              T_Spears, SpearCondition(7), &s_spearup8};
const statetype s_spearup8 = {0,        SPR_SPEAR_UP + 7,  SpearTime(8),
                              T_Spears, SpearCondition(8), &s_spearup9};
const statetype s_spearup9 = {0,        SPR_SPEAR_UP + 8,  SpearTime(9),
                              T_Spears, SpearCondition(9), &s_spearup10};
const statetype s_spearup10 = {0,        SPR_SPEAR_UP + 9,   SpearTime(10),
                               T_Spears, SpearCondition(10), &s_spearup11};
const statetype s_spearup11 = {0,        SPR_SPEAR_UP + 10,  SpearTime(11),
                               T_Spears, SpearCondition(11), &s_spearup12};
const statetype s_spearup12 = {0,        SPR_SPEAR_UP + 11,  SpearTime(12),
                               T_Spears, SpearCondition(12), &s_spearup13};
const statetype s_spearup13 = {0,        SPR_SPEAR_UP + 12,  SpearTime(13),
                               T_Spears, SpearCondition(13), &s_spearup14};
const statetype s_spearup14 = {0,        SPR_SPEAR_UP + 13,  SpearTime(14),
                               T_Spears, SpearCondition(14), &s_spearup15};
const statetype s_spearup15 = {0,        SPR_SPEAR_UP + 14,  SpearTime(15),
                               T_Spears, SpearCondition(15), &s_spearup16};
const statetype s_spearup16 = {0,        SPR_SPEAR_UP + 15,  SpearTime(16),
                               T_Spears, SpearCondition(16), &s_spearup1};

const statetype s_speardown1 = {0,        SPR_SPEAR_DOWN + 0, SpearTime(1),
                                T_Spears, SpearCondition(1),  &s_speardown2};
const statetype s_speardown2 = {0,        SPR_SPEAR_DOWN + 1, SpearTime(2),
                                T_Spears, SpearCondition(2),  &s_speardown3};
const statetype s_speardown3 = {0,        SPR_SPEAR_DOWN + 2, SpearTime(3),
                                T_Spears, SpearCondition(3),  &s_speardown4};
const statetype s_speardown4 = {0,        SPR_SPEAR_DOWN + 3, SpearTime(4),
                                T_Spears, SpearCondition(4),  &s_speardown5};
const statetype s_speardown5 = {0,        SPR_SPEAR_DOWN + 4, SpearTime(5),
                                T_Spears, SpearCondition(5),  &s_speardown6};
const statetype s_speardown6 = {0,        SPR_SPEAR_DOWN + 5, SpearTime(6),
                                T_Spears, SpearCondition(6),  &s_speardown7};
const statetype s_speardown7 = {0,        SPR_SPEAR_DOWN + 6, SpearTime(7),
                                T_Spears, SpearCondition(7),  &s_speardown8};
const statetype s_speardown8 = {0,        SPR_SPEAR_DOWN + 7, SpearTime(8),
                                T_Spears, SpearCondition(8),  &s_speardown9};
const statetype s_speardown9 = {0,        SPR_SPEAR_DOWN + 8, SpearTime(9),
                                T_Spears, SpearCondition(9),  &s_speardown10};
const statetype s_speardown10 = {0,        SPR_SPEAR_DOWN + 9, SpearTime(10),
                                 T_Spears, SpearCondition(10), &s_speardown11};
const statetype s_speardown11 = {0,        SPR_SPEAR_DOWN + 10, SpearTime(11),
                                 T_Spears, SpearCondition(11),  &s_speardown12};
const statetype s_speardown12 = {0,        SPR_SPEAR_DOWN + 11, SpearTime(12),
                                 T_Spears, SpearCondition(12),  &s_speardown13};
const statetype s_speardown13 = {0,        SPR_SPEAR_DOWN + 12, SpearTime(13),
                                 T_Spears, SpearCondition(13),  &s_speardown14};
const statetype s_speardown14 = {0,        SPR_SPEAR_DOWN + 13, SpearTime(14),
                                 T_Spears, SpearCondition(14),  &s_speardown15};
const statetype s_speardown15 = {0,        SPR_SPEAR_DOWN + 14, SpearTime(15),
                                 T_Spears, SpearCondition(15),  &s_speardown16};
const statetype s_speardown16 = {0,        SPR_SPEAR_DOWN + 15, SpearTime(16),
                                 T_Spears, SpearCondition(16),  &s_speardown1};

// The spear the first boss drops from the ceiling strikes once.
const statetype s_dspear1 = {0,        SPR_SPEAR_DOWN + 0, SpearTime(1),
                             T_Spears, SpearCondition(1),  &s_dspear2};
const statetype s_dspear2 = {0,        SPR_SPEAR_DOWN + 1, SpearTime(2),
                             T_Spears, SpearCondition(2),  &s_dspear3};
const statetype s_dspear3 = {0,        SPR_SPEAR_DOWN + 2, SpearTime(3),
                             T_Spears, SpearCondition(3),  &s_dspear4};
const statetype s_dspear4 = {0,        SPR_SPEAR_DOWN + 3, SpearTime(4),
                             T_Spears, SpearCondition(4),  &s_dspear5};
const statetype s_dspear5 = {0,        SPR_SPEAR_DOWN + 4, SpearTime(5),
                             T_Spears, SpearCondition(5),  &s_dspear6};
const statetype s_dspear6 = {0,        SPR_SPEAR_DOWN + 5, SpearTime(6),
                             T_Spears, SpearCondition(6),  &s_dspear7};
const statetype s_dspear7 = {0,        SPR_SPEAR_DOWN + 6, SpearTime(7),
                             T_Spears, SpearCondition(7),  &s_dspear8};
const statetype s_dspear8 = {0,        SPR_SPEAR_DOWN + 7, SpearTime(8),
                             T_Spears, SpearCondition(8),  &s_dspear9};
const statetype s_dspear9 = {0,        SPR_SPEAR_DOWN + 8, SpearTime(9),
                             T_Spears, SpearCondition(9),  &s_dspear10};
const statetype s_dspear10 = {0,        SPR_SPEAR_DOWN + 9, SpearTime(10),
                              T_Spears, SpearCondition(10), &s_dspear11};
const statetype s_dspear11 = {0,        SPR_SPEAR_DOWN + 10, SpearTime(11),
                              T_Spears, SpearCondition(11),  &s_dspear12};
const statetype s_dspear12 = {0,        SPR_SPEAR_DOWN + 11, SpearTime(12),
                              T_Spears, SpearCondition(12),  &s_dspear13};
const statetype s_dspear13 = {0,        SPR_SPEAR_DOWN + 12, SpearTime(13),
                              T_Spears, SpearCondition(13),  &s_dspear14};
const statetype s_dspear14 = {0,        SPR_SPEAR_DOWN + 13, SpearTime(14),
                              T_Spears, SpearCondition(14),  &s_dspear15};
const statetype s_dspear15 = {0,        SPR_SPEAR_DOWN + 14, SpearTime(15),
                              T_Spears, SpearCondition(15),  &s_dspear16};
const statetype s_dspear16 = {0,        SPR_SPEAR_DOWN + 15, SpearTime(16),
                              T_Spears, SpearCondition(16),  nullptr};

void T_Spears(objtype* ob) {
    OperateSound(ob);
    for (int32_t i = 0; i < numplayers; i++) {
        objtype* pl = PLAYER[i];
        if (pl == nullptr || IsDying(pl)) continue;
        if (NearerThan(pl, ob, SPEAR_REACH, SPEAR_HEIGHT)) {
            // Never block a player standing in the spear.
            ob->flags &= ~FL_BLOCKING;
            if (FrameHas(ob, SF_DAMAGE) && FrameEnds(ob)) {
                HurtByHazard(pl, ob, 0, 0);
                return;
            }
        } else if (!FrameHas(ob, SF_DOWN)) {
            ob->flags |= FL_BLOCKING;
        } else {
            ob->flags &= ~FL_BLOCKING;
        }
    }
}

void SpawnSpear(int32_t tilex, int32_t tiley, int32_t up) {
    if (BATTLEMODE && !gamestate.BattleOptions.SpawnDangers) return;
    SpawnNewObj(tilex, tiley, up ? &s_spearup1 : &s_speardown1, spearobj);
    objtype* spear = new_;
    if (!up) spear->z = 0;
    spear->flags &= ~FL_SHOOTABLE;
    SkipStates(spear, GameRNG() % SPEAR_FRAMES);
    MakeActive(spear);
    spear->flags |= FL_ACTIVE;
}

}  // namespace zorv
