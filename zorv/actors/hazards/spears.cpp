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
    return frame == 8 ? 35 : 2;
}
constexpr int8_t SpearCondition(int frame) {
    if (frame == 8) return SF_DOWN | SF_SOUND;
    if (frame == 7 || frame == 9) return SF_DOWN;
    return SF_DAMAGE;
}

}  // namespace

const statetype s_spearup1 =
    Still(SPR_SPEAR_UP + 0, SpearTime(1), T_Spears, &s_spearup2, SpearCondition(1));
const statetype s_spearup2 =
    Still(SPR_SPEAR_UP + 1, SpearTime(2), T_Spears, &s_spearup3, SpearCondition(2));
const statetype s_spearup3 =
    Still(SPR_SPEAR_UP + 2, SpearTime(3), T_Spears, &s_spearup4, SpearCondition(3));
const statetype s_spearup4 =
    Still(SPR_SPEAR_UP + 3, SpearTime(4), T_Spears, &s_spearup5, SpearCondition(4));
const statetype s_spearup5 =
    Still(SPR_SPEAR_UP + 4, SpearTime(5), T_Spears, &s_spearup6, SpearCondition(5));
const statetype s_spearup6 =
    Still(SPR_SPEAR_UP + 5, SpearTime(6), T_Spears, &s_spearup7, SpearCondition(6));
const statetype s_spearup7 =
    Still(SPR_SPEAR_UP + 6, SpearTime(7), T_Spears, &s_spearup8, SpearCondition(7));
const statetype s_spearup8 =
    Still(SPR_SPEAR_UP + 7, SpearTime(8), T_Spears, &s_spearup9, SpearCondition(8));
const statetype s_spearup9 =
    Still(SPR_SPEAR_UP + 8, SpearTime(9), T_Spears, &s_spearup10, SpearCondition(9));
const statetype s_spearup10 =
    Still(SPR_SPEAR_UP + 9, SpearTime(10), T_Spears, &s_spearup11, SpearCondition(10));
const statetype s_spearup11 =
    Still(SPR_SPEAR_UP + 10, SpearTime(11), T_Spears, &s_spearup12, SpearCondition(11));
const statetype s_spearup12 =
    Still(SPR_SPEAR_UP + 11, SpearTime(12), T_Spears, &s_spearup13, SpearCondition(12));
const statetype s_spearup13 =
    Still(SPR_SPEAR_UP + 12, SpearTime(13), T_Spears, &s_spearup14, SpearCondition(13));
const statetype s_spearup14 =
    Still(SPR_SPEAR_UP + 13, SpearTime(14), T_Spears, &s_spearup15, SpearCondition(14));
const statetype s_spearup15 =
    Still(SPR_SPEAR_UP + 14, SpearTime(15), T_Spears, &s_spearup16, SpearCondition(15));
const statetype s_spearup16 =
    Still(SPR_SPEAR_UP + 15, SpearTime(16), T_Spears, &s_spearup1, SpearCondition(16));

const statetype s_speardown1 =
    Still(SPR_SPEAR_DOWN + 0, SpearTime(1), T_Spears, &s_speardown2, SpearCondition(1));
const statetype s_speardown2 =
    Still(SPR_SPEAR_DOWN + 1, SpearTime(2), T_Spears, &s_speardown3, SpearCondition(2));
const statetype s_speardown3 =
    Still(SPR_SPEAR_DOWN + 2, SpearTime(3), T_Spears, &s_speardown4, SpearCondition(3));
const statetype s_speardown4 =
    Still(SPR_SPEAR_DOWN + 3, SpearTime(4), T_Spears, &s_speardown5, SpearCondition(4));
const statetype s_speardown5 =
    Still(SPR_SPEAR_DOWN + 4, SpearTime(5), T_Spears, &s_speardown6, SpearCondition(5));
const statetype s_speardown6 =
    Still(SPR_SPEAR_DOWN + 5, SpearTime(6), T_Spears, &s_speardown7, SpearCondition(6));
const statetype s_speardown7 =
    Still(SPR_SPEAR_DOWN + 6, SpearTime(7), T_Spears, &s_speardown8, SpearCondition(7));
const statetype s_speardown8 =
    Still(SPR_SPEAR_DOWN + 7, SpearTime(8), T_Spears, &s_speardown9, SpearCondition(8));
const statetype s_speardown9 =
    Still(SPR_SPEAR_DOWN + 8, SpearTime(9), T_Spears, &s_speardown10, SpearCondition(9));
const statetype s_speardown10 =
    Still(SPR_SPEAR_DOWN + 9, SpearTime(10), T_Spears, &s_speardown11, SpearCondition(10));
const statetype s_speardown11 =
    Still(SPR_SPEAR_DOWN + 10, SpearTime(11), T_Spears, &s_speardown12, SpearCondition(11));
const statetype s_speardown12 =
    Still(SPR_SPEAR_DOWN + 11, SpearTime(12), T_Spears, &s_speardown13, SpearCondition(12));
const statetype s_speardown13 =
    Still(SPR_SPEAR_DOWN + 12, SpearTime(13), T_Spears, &s_speardown14, SpearCondition(13));
const statetype s_speardown14 =
    Still(SPR_SPEAR_DOWN + 13, SpearTime(14), T_Spears, &s_speardown15, SpearCondition(14));
const statetype s_speardown15 =
    Still(SPR_SPEAR_DOWN + 14, SpearTime(15), T_Spears, &s_speardown16, SpearCondition(15));
const statetype s_speardown16 =
    Still(SPR_SPEAR_DOWN + 15, SpearTime(16), T_Spears, &s_speardown1, SpearCondition(16));

// The spear the first boss drops from the ceiling strikes once.
const statetype s_dspear1 =
    Still(SPR_SPEAR_DOWN + 0, SpearTime(1), T_Spears, &s_dspear2, SpearCondition(1));
const statetype s_dspear2 =
    Still(SPR_SPEAR_DOWN + 1, SpearTime(2), T_Spears, &s_dspear3, SpearCondition(2));
const statetype s_dspear3 =
    Still(SPR_SPEAR_DOWN + 2, SpearTime(3), T_Spears, &s_dspear4, SpearCondition(3));
const statetype s_dspear4 =
    Still(SPR_SPEAR_DOWN + 3, SpearTime(4), T_Spears, &s_dspear5, SpearCondition(4));
const statetype s_dspear5 =
    Still(SPR_SPEAR_DOWN + 4, SpearTime(5), T_Spears, &s_dspear6, SpearCondition(5));
const statetype s_dspear6 =
    Still(SPR_SPEAR_DOWN + 5, SpearTime(6), T_Spears, &s_dspear7, SpearCondition(6));
const statetype s_dspear7 =
    Still(SPR_SPEAR_DOWN + 6, SpearTime(7), T_Spears, &s_dspear8, SpearCondition(7));
const statetype s_dspear8 =
    Still(SPR_SPEAR_DOWN + 7, SpearTime(8), T_Spears, &s_dspear9, SpearCondition(8));
const statetype s_dspear9 =
    Still(SPR_SPEAR_DOWN + 8, SpearTime(9), T_Spears, &s_dspear10, SpearCondition(9));
const statetype s_dspear10 =
    Still(SPR_SPEAR_DOWN + 9, SpearTime(10), T_Spears, &s_dspear11, SpearCondition(10));
const statetype s_dspear11 =
    Still(SPR_SPEAR_DOWN + 10, SpearTime(11), T_Spears, &s_dspear12, SpearCondition(11));
const statetype s_dspear12 =
    Still(SPR_SPEAR_DOWN + 11, SpearTime(12), T_Spears, &s_dspear13, SpearCondition(12));
const statetype s_dspear13 =
    Still(SPR_SPEAR_DOWN + 12, SpearTime(13), T_Spears, &s_dspear14, SpearCondition(13));
const statetype s_dspear14 =
    Still(SPR_SPEAR_DOWN + 13, SpearTime(14), T_Spears, &s_dspear15, SpearCondition(14));
const statetype s_dspear15 =
    Still(SPR_SPEAR_DOWN + 14, SpearTime(15), T_Spears, &s_dspear16, SpearCondition(15));
const statetype s_dspear16 =
    Still(SPR_SPEAR_DOWN + 15, SpearTime(16), T_Spears, nullptr, SpearCondition(16));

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
