#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "base/random.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t JET_FRAMES = 23;
constexpr int32_t JET_SPEED = 3072;

// The jet rests on its first frame, then burns in three bursts.
constexpr int16_t JetTime(int frame) {
    return frame == 1 ? 70 : 3;
}
constexpr int8_t JetCondition(int frame) {
    if (frame == 1) return SF_SOUND;
    bool burning = (frame >= 6 && frame <= 8) || (frame >= 14 && frame <= 16) || frame >= 22;
    return burning ? SF_DAMAGE : 0;
}

}  // namespace

const statetype s_firejetup1 =
    Still(SPR_FIREJET_UP + 0, JetTime(1), T_Path, &s_firejetup2, JetCondition(1));
const statetype s_firejetup2 =
    Still(SPR_FIREJET_UP + 1, JetTime(2), T_Path, &s_firejetup3, JetCondition(2));
const statetype s_firejetup3 =
    Still(SPR_FIREJET_UP + 2, JetTime(3), T_Path, &s_firejetup4, JetCondition(3));
const statetype s_firejetup4 =
    Still(SPR_FIREJET_UP + 3, JetTime(4), T_Path, &s_firejetup5, JetCondition(4));
const statetype s_firejetup5 =
    Still(SPR_FIREJET_UP + 4, JetTime(5), T_Path, &s_firejetup6, JetCondition(5));
const statetype s_firejetup6 =
    Still(SPR_FIREJET_UP + 5, JetTime(6), T_Path, &s_firejetup7, JetCondition(6));
const statetype s_firejetup7 =
    Still(SPR_FIREJET_UP + 6, JetTime(7), T_Path, &s_firejetup8, JetCondition(7));
const statetype s_firejetup8 =
    Still(SPR_FIREJET_UP + 7, JetTime(8), T_Path, &s_firejetup9, JetCondition(8));
const statetype s_firejetup9 =
    Still(SPR_FIREJET_UP + 8, JetTime(9), T_Path, &s_firejetup10, JetCondition(9));
const statetype s_firejetup10 =
    Still(SPR_FIREJET_UP + 9, JetTime(10), T_Path, &s_firejetup11, JetCondition(10));
const statetype s_firejetup11 =
    Still(SPR_FIREJET_UP + 10, JetTime(11), T_Path, &s_firejetup12, JetCondition(11));
const statetype s_firejetup12 =
    Still(SPR_FIREJET_UP + 11, JetTime(12), T_Path, &s_firejetup13, JetCondition(12));
const statetype s_firejetup13 =
    Still(SPR_FIREJET_UP + 12, JetTime(13), T_Path, &s_firejetup14, JetCondition(13));
const statetype s_firejetup14 =
    Still(SPR_FIREJET_UP + 13, JetTime(14), T_Path, &s_firejetup15, JetCondition(14));
const statetype s_firejetup15 =
    Still(SPR_FIREJET_UP + 14, JetTime(15), T_Path, &s_firejetup16, JetCondition(15));
const statetype s_firejetup16 =
    Still(SPR_FIREJET_UP + 15, JetTime(16), T_Path, &s_firejetup17, JetCondition(16));
const statetype s_firejetup17 =
    Still(SPR_FIREJET_UP + 16, JetTime(17), T_Path, &s_firejetup18, JetCondition(17));
const statetype s_firejetup18 =
    Still(SPR_FIREJET_UP + 17, JetTime(18), T_Path, &s_firejetup19, JetCondition(18));
const statetype s_firejetup19 =
    Still(SPR_FIREJET_UP + 18, JetTime(19), T_Path, &s_firejetup20, JetCondition(19));
const statetype s_firejetup20 =
    Still(SPR_FIREJET_UP + 19, JetTime(20), T_Path, &s_firejetup21, JetCondition(20));
const statetype s_firejetup21 =
    Still(SPR_FIREJET_UP + 20, JetTime(21), T_Path, &s_firejetup22, JetCondition(21));
const statetype s_firejetup22 =
    Still(SPR_FIREJET_UP + 21, JetTime(22), T_Path, &s_firejetup23, JetCondition(22));
const statetype s_firejetup23 =
    Still(SPR_FIREJET_UP + 22, JetTime(23), T_Path, &s_firejetup1, JetCondition(23));

const statetype s_firejetdown1 =
    Still(SPR_FIREJET_DOWN + 0, JetTime(1), T_Path, &s_firejetdown2, JetCondition(1));
const statetype s_firejetdown2 =
    Still(SPR_FIREJET_DOWN + 1, JetTime(2), T_Path, &s_firejetdown3, JetCondition(2));
const statetype s_firejetdown3 =
    Still(SPR_FIREJET_DOWN + 2, JetTime(3), T_Path, &s_firejetdown4, JetCondition(3));
const statetype s_firejetdown4 =
    Still(SPR_FIREJET_DOWN + 3, JetTime(4), T_Path, &s_firejetdown5, JetCondition(4));
const statetype s_firejetdown5 =
    Still(SPR_FIREJET_DOWN + 4, JetTime(5), T_Path, &s_firejetdown6, JetCondition(5));
const statetype s_firejetdown6 =
    Still(SPR_FIREJET_DOWN + 5, JetTime(6), T_Path, &s_firejetdown7, JetCondition(6));
const statetype s_firejetdown7 =
    Still(SPR_FIREJET_DOWN + 6, JetTime(7), T_Path, &s_firejetdown8, JetCondition(7));
const statetype s_firejetdown8 =
    Still(SPR_FIREJET_DOWN + 7, JetTime(8), T_Path, &s_firejetdown9, JetCondition(8));
const statetype s_firejetdown9 =
    Still(SPR_FIREJET_DOWN + 8, JetTime(9), T_Path, &s_firejetdown10, JetCondition(9));
const statetype s_firejetdown10 =
    Still(SPR_FIREJET_DOWN + 9, JetTime(10), T_Path, &s_firejetdown11, JetCondition(10));
const statetype s_firejetdown11 =
    Still(SPR_FIREJET_DOWN + 10, JetTime(11), T_Path, &s_firejetdown12, JetCondition(11));
const statetype s_firejetdown12 =
    Still(SPR_FIREJET_DOWN + 11, JetTime(12), T_Path, &s_firejetdown13, JetCondition(12));
const statetype s_firejetdown13 =
    Still(SPR_FIREJET_DOWN + 12, JetTime(13), T_Path, &s_firejetdown14, JetCondition(13));
const statetype s_firejetdown14 =
    Still(SPR_FIREJET_DOWN + 13, JetTime(14), T_Path, &s_firejetdown15, JetCondition(14));
const statetype s_firejetdown15 =
    Still(SPR_FIREJET_DOWN + 14, JetTime(15), T_Path, &s_firejetdown16, JetCondition(15));
const statetype s_firejetdown16 =
    Still(SPR_FIREJET_DOWN + 15, JetTime(16), T_Path, &s_firejetdown17, JetCondition(16));
const statetype s_firejetdown17 =
    Still(SPR_FIREJET_DOWN + 16, JetTime(17), T_Path, &s_firejetdown18, JetCondition(17));
const statetype s_firejetdown18 =
    Still(SPR_FIREJET_DOWN + 17, JetTime(18), T_Path, &s_firejetdown19, JetCondition(18));
const statetype s_firejetdown19 =
    Still(SPR_FIREJET_DOWN + 18, JetTime(19), T_Path, &s_firejetdown20, JetCondition(19));
const statetype s_firejetdown20 =
    Still(SPR_FIREJET_DOWN + 19, JetTime(20), T_Path, &s_firejetdown21, JetCondition(20));
const statetype s_firejetdown21 =
    Still(SPR_FIREJET_DOWN + 20, JetTime(21), T_Path, &s_firejetdown22, JetCondition(21));
const statetype s_firejetdown22 =
    Still(SPR_FIREJET_DOWN + 21, JetTime(22), T_Path, &s_firejetdown23, JetCondition(22));
const statetype s_firejetdown23 =
    Still(SPR_FIREJET_DOWN + 22, JetTime(23), T_Path, &s_firejetdown1, JetCondition(23));

void SpawnFirejet(int32_t tilex, int32_t tiley, int32_t dir, int32_t upordown) {
    SpawnNewObj(tilex, tiley, upordown ? &s_firejetup1 : &s_firejetdown1, firejetobj);
    objtype* jet = new_;
    if (!upordown) jet->z = 0;
    jet->flags &= ~FL_SHOOTABLE;
    if (dir != nodir) {
        jet->speed = JET_SPEED;
        jet->flags |= FL_NOFRICTION;
        jet->dir = static_cast<dirtype>(2 * dir);
        ParseMomentum(jet, dirangle8[jet->dir]);
    } else {
        jet->dir = nodir;
    }
    SkipStates(jet, GameRNG() % (JET_FRAMES - 1));
}

}  // namespace zorv
