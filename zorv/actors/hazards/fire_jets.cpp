#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "base/random.h"
#include "state/sprites.h"

namespace zorv {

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

const statetype s_firejetup1 = {0,      SPR_FIREJET_UP + 0, JetTime(1),
                                T_Path, JetCondition(1),    &s_firejetup2};
const statetype s_firejetup2 = {0,      SPR_FIREJET_UP + 1, JetTime(2),
                                T_Path, JetCondition(2),    &s_firejetup3};
const statetype s_firejetup3 = {0,      SPR_FIREJET_UP + 2, JetTime(3),
                                T_Path, JetCondition(3),    &s_firejetup4};
const statetype s_firejetup4 = {0,      SPR_FIREJET_UP + 3, JetTime(4),
                                T_Path, JetCondition(4),    &s_firejetup5};
const statetype s_firejetup5 = {0,      SPR_FIREJET_UP + 4, JetTime(5),
                                T_Path, JetCondition(5),    &s_firejetup6};
const statetype s_firejetup6 = {0,      SPR_FIREJET_UP + 5, JetTime(6),
                                T_Path, JetCondition(6),    &s_firejetup7};
const statetype s_firejetup7 = {0,      SPR_FIREJET_UP + 6, JetTime(7),
                                T_Path, JetCondition(7),    &s_firejetup8};
const statetype s_firejetup8 = {0,      SPR_FIREJET_UP + 7, JetTime(8),
                                T_Path, JetCondition(8),    &s_firejetup9};
const statetype s_firejetup9 = {0,      SPR_FIREJET_UP + 8, JetTime(9),
                                T_Path, JetCondition(9),    &s_firejetup10};
const statetype s_firejetup10 = {0,      SPR_FIREJET_UP + 9, JetTime(10),
                                 T_Path, JetCondition(10),   &s_firejetup11};
const statetype s_firejetup11 = {0,      SPR_FIREJET_UP + 10, JetTime(11),
                                 T_Path, JetCondition(11),    &s_firejetup12};
const statetype s_firejetup12 = {0,      SPR_FIREJET_UP + 11, JetTime(12),
                                 T_Path, JetCondition(12),    &s_firejetup13};
const statetype s_firejetup13 = {0,      SPR_FIREJET_UP + 12, JetTime(13),
                                 T_Path, JetCondition(13),    &s_firejetup14};
const statetype s_firejetup14 = {0,      SPR_FIREJET_UP + 13, JetTime(14),
                                 T_Path, JetCondition(14),    &s_firejetup15};
const statetype s_firejetup15 = {0,      SPR_FIREJET_UP + 14, JetTime(15),
                                 T_Path, JetCondition(15),    &s_firejetup16};
const statetype s_firejetup16 = {0,      SPR_FIREJET_UP + 15, JetTime(16),
                                 T_Path, JetCondition(16),    &s_firejetup17};
const statetype s_firejetup17 = {0,      SPR_FIREJET_UP + 16, JetTime(17),
                                 T_Path, JetCondition(17),    &s_firejetup18};
const statetype s_firejetup18 = {0,      SPR_FIREJET_UP + 17, JetTime(18),
                                 T_Path, JetCondition(18),    &s_firejetup19};
const statetype s_firejetup19 = {0,      SPR_FIREJET_UP + 18, JetTime(19),
                                 T_Path, JetCondition(19),    &s_firejetup20};
const statetype s_firejetup20 = {0,      SPR_FIREJET_UP + 19, JetTime(20),
                                 T_Path, JetCondition(20),    &s_firejetup21};
const statetype s_firejetup21 = {0,      SPR_FIREJET_UP + 20, JetTime(21),
                                 T_Path, JetCondition(21),    &s_firejetup22};
const statetype s_firejetup22 = {0,      SPR_FIREJET_UP + 21, JetTime(22),
                                 T_Path, JetCondition(22),    &s_firejetup23};
const statetype s_firejetup23 = {0,      SPR_FIREJET_UP + 22, JetTime(23),
                                 T_Path, JetCondition(23),    &s_firejetup1};

const statetype s_firejetdown1 = {0,      SPR_FIREJET_DOWN + 0, JetTime(1),
                                  T_Path, JetCondition(1),      &s_firejetdown2};
const statetype s_firejetdown2 = {0,      SPR_FIREJET_DOWN + 1, JetTime(2),
                                  T_Path, JetCondition(2),      &s_firejetdown3};
const statetype s_firejetdown3 = {0,      SPR_FIREJET_DOWN + 2, JetTime(3),
                                  T_Path, JetCondition(3),      &s_firejetdown4};
const statetype s_firejetdown4 = {0,      SPR_FIREJET_DOWN + 3, JetTime(4),
                                  T_Path, JetCondition(4),      &s_firejetdown5};
const statetype s_firejetdown5 = {0,      SPR_FIREJET_DOWN + 4, JetTime(5),
                                  T_Path, JetCondition(5),      &s_firejetdown6};
const statetype s_firejetdown6 = {0,      SPR_FIREJET_DOWN + 5, JetTime(6),
                                  T_Path, JetCondition(6),      &s_firejetdown7};
const statetype s_firejetdown7 = {0,      SPR_FIREJET_DOWN + 6, JetTime(7),
                                  T_Path, JetCondition(7),      &s_firejetdown8};
const statetype s_firejetdown8 = {0,      SPR_FIREJET_DOWN + 7, JetTime(8),
                                  T_Path, JetCondition(8),      &s_firejetdown9};
const statetype s_firejetdown9 = {0,      SPR_FIREJET_DOWN + 8, JetTime(9),
                                  T_Path, JetCondition(9),      &s_firejetdown10};
const statetype s_firejetdown10 = {0,      SPR_FIREJET_DOWN + 9, JetTime(10),
                                   T_Path, JetCondition(10),     &s_firejetdown11};
const statetype s_firejetdown11 = {0,      SPR_FIREJET_DOWN + 10, JetTime(11),
                                   T_Path, JetCondition(11),      &s_firejetdown12};
const statetype s_firejetdown12 = {0,      SPR_FIREJET_DOWN + 11, JetTime(12),
                                   T_Path, JetCondition(12),      &s_firejetdown13};
const statetype s_firejetdown13 = {0,      SPR_FIREJET_DOWN + 12, JetTime(13),
                                   T_Path, JetCondition(13),      &s_firejetdown14};
const statetype s_firejetdown14 = {0,      SPR_FIREJET_DOWN + 13, JetTime(14),
                                   T_Path, JetCondition(14),      &s_firejetdown15};
const statetype s_firejetdown15 = {0,      SPR_FIREJET_DOWN + 14, JetTime(15),
                                   T_Path, JetCondition(15),      &s_firejetdown16};
const statetype s_firejetdown16 = {0,      SPR_FIREJET_DOWN + 15, JetTime(16),
                                   T_Path, JetCondition(16),      &s_firejetdown17};
const statetype s_firejetdown17 = {0,      SPR_FIREJET_DOWN + 16, JetTime(17),
                                   T_Path, JetCondition(17),      &s_firejetdown18};
const statetype s_firejetdown18 = {0,      SPR_FIREJET_DOWN + 17, JetTime(18),
                                   T_Path, JetCondition(18),      &s_firejetdown19};
const statetype s_firejetdown19 = {0,      SPR_FIREJET_DOWN + 18, JetTime(19),
                                   T_Path, JetCondition(19),      &s_firejetdown20};
const statetype s_firejetdown20 = {0,      SPR_FIREJET_DOWN + 19, JetTime(20),
                                   T_Path, JetCondition(20),      &s_firejetdown21};
const statetype s_firejetdown21 = {0,      SPR_FIREJET_DOWN + 20, JetTime(21),
                                   T_Path, JetCondition(21),      &s_firejetdown22};
const statetype s_firejetdown22 = {0,      SPR_FIREJET_DOWN + 21, JetTime(22),
                                   T_Path, JetCondition(22),      &s_firejetdown23};
const statetype s_firejetdown23 = {0,      SPR_FIREJET_DOWN + 22, JetTime(23),
                                   T_Path, JetCondition(23),      &s_firejetdown1};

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
