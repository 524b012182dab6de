#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "base/random.h"
#include "battle/battle.h"
#include "state/game_state.h"
#include "state/sprites.h"
#include "world/map.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t BLADE_FRAMES = 16;
constexpr int32_t BLADE_SPEED = 3072;

// The blade comes out on its first frame and goes in on its last; between, it cuts.
constexpr int8_t BladeCondition(int frame) {
    if (frame == 1) return SF_UP | SF_SOUND;
    if (frame == BLADE_FRAMES) return SF_DOWN;
    return SF_DAMAGE;
}

}  // namespace

const statetype s_upblade1 = Still(SPR_BLADE_UP + 0, 2, T_Path, &s_upblade2, BladeCondition(1));
const statetype s_upblade2 = Still(SPR_BLADE_UP + 1, 1, T_Path, &s_upblade3, BladeCondition(2));
const statetype s_upblade3 = Still(SPR_BLADE_UP + 2, 2, T_Path, &s_upblade4, BladeCondition(3));
const statetype s_upblade4 = Still(SPR_BLADE_UP + 3, 1, T_Path, &s_upblade5, BladeCondition(4));
const statetype s_upblade5 = Still(SPR_BLADE_UP + 4, 2, T_Path, &s_upblade6, BladeCondition(5));
const statetype s_upblade6 = Still(SPR_BLADE_UP + 5, 1, T_Path, &s_upblade7, BladeCondition(6));
const statetype s_upblade7 = Still(SPR_BLADE_UP + 6, 2, T_Path, &s_upblade8, BladeCondition(7));
const statetype s_upblade8 = Still(SPR_BLADE_UP + 7, 1, T_Path, &s_upblade9, BladeCondition(8));
const statetype s_upblade9 = Still(SPR_BLADE_UP + 8, 2, T_Path, &s_upblade10, BladeCondition(9));
const statetype s_upblade10 = Still(SPR_BLADE_UP + 7, 1, T_Path, &s_upblade11, BladeCondition(10));
const statetype s_upblade11 = Still(SPR_BLADE_UP + 6, 2, T_Path, &s_upblade12, BladeCondition(11));
const statetype s_upblade12 = Still(SPR_BLADE_UP + 5, 1, T_Path, &s_upblade13, BladeCondition(12));
const statetype s_upblade13 = Still(SPR_BLADE_UP + 4, 2, T_Path, &s_upblade14, BladeCondition(13));
const statetype s_upblade14 = Still(SPR_BLADE_UP + 3, 1, T_Path, &s_upblade15, BladeCondition(14));
const statetype s_upblade15 = Still(SPR_BLADE_UP + 2, 2, T_Path, &s_upblade16, BladeCondition(15));
const statetype s_upblade16 = Still(SPR_BLADE_UP + 1, 1, T_Path, &s_upblade1, BladeCondition(16));

const statetype s_downblade1 =
    Still(SPR_BLADE_DOWN + 0, 2, T_Path, &s_downblade2, BladeCondition(1));
const statetype s_downblade2 =
    Still(SPR_BLADE_DOWN + 1, 1, T_Path, &s_downblade3, BladeCondition(2));
const statetype s_downblade3 =
    Still(SPR_BLADE_DOWN + 2, 2, T_Path, &s_downblade4, BladeCondition(3));
const statetype s_downblade4 =
    Still(SPR_BLADE_DOWN + 3, 1, T_Path, &s_downblade5, BladeCondition(4));
const statetype s_downblade5 =
    Still(SPR_BLADE_DOWN + 4, 2, T_Path, &s_downblade6, BladeCondition(5));
const statetype s_downblade6 =
    Still(SPR_BLADE_DOWN + 5, 1, T_Path, &s_downblade7, BladeCondition(6));
const statetype s_downblade7 =
    Still(SPR_BLADE_DOWN + 6, 2, T_Path, &s_downblade8, BladeCondition(7));
const statetype s_downblade8 =
    Still(SPR_BLADE_DOWN + 7, 1, T_Path, &s_downblade9, BladeCondition(8));
const statetype s_downblade9 =
    Still(SPR_BLADE_DOWN + 8, 2, T_Path, &s_downblade10, BladeCondition(9));
const statetype s_downblade10 =
    Still(SPR_BLADE_DOWN + 7, 1, T_Path, &s_downblade11, BladeCondition(10));
const statetype s_downblade11 =
    Still(SPR_BLADE_DOWN + 6, 2, T_Path, &s_downblade12, BladeCondition(11));
const statetype s_downblade12 =
    Still(SPR_BLADE_DOWN + 5, 1, T_Path, &s_downblade13, BladeCondition(12));
const statetype s_downblade13 =
    Still(SPR_BLADE_DOWN + 4, 2, T_Path, &s_downblade14, BladeCondition(13));
const statetype s_downblade14 =
    Still(SPR_BLADE_DOWN + 3, 1, T_Path, &s_downblade15, BladeCondition(14));
const statetype s_downblade15 =
    Still(SPR_BLADE_DOWN + 2, 2, T_Path, &s_downblade16, BladeCondition(15));
const statetype s_downblade16 =
    Still(SPR_BLADE_DOWN + 1, 1, T_Path, &s_downblade1, BladeCondition(16));

const statetype s_spinupblade1 =
    Still(SPR_SPINBLADE_UP + 0, 35, T_Path, &s_spinupblade2, BladeCondition(1));
const statetype s_spinupblade2 =
    Still(SPR_SPINBLADE_UP + 1, 2, T_Path, &s_spinupblade3, BladeCondition(2));
const statetype s_spinupblade3 =
    Still(SPR_SPINBLADE_UP + 2, 2, T_Path, &s_spinupblade4, BladeCondition(3));
const statetype s_spinupblade4 =
    Still(SPR_SPINBLADE_UP + 3, 2, T_Path, &s_spinupblade5, BladeCondition(4));
const statetype s_spinupblade5 =
    Still(SPR_SPINBLADE_UP + 4, 2, T_Path, &s_spinupblade6, BladeCondition(5));
const statetype s_spinupblade6 =
    Still(SPR_SPINBLADE_UP + 5, 2, T_Path, &s_spinupblade7, BladeCondition(6));
const statetype s_spinupblade7 =
    Still(SPR_SPINBLADE_UP + 6, 2, T_Path, &s_spinupblade8, BladeCondition(7));
const statetype s_spinupblade8 =
    Still(SPR_SPINBLADE_UP + 7, 2, T_Path, &s_spinupblade9, BladeCondition(8));
const statetype s_spinupblade9 =
    Still(SPR_SPINBLADE_UP + 8, 2, T_Path, &s_spinupblade10, BladeCondition(9));
const statetype s_spinupblade10 =
    Still(SPR_SPINBLADE_UP + 9, 2, T_Path, &s_spinupblade11, BladeCondition(10));
const statetype s_spinupblade11 =
    Still(SPR_SPINBLADE_UP + 10, 2, T_Path, &s_spinupblade12, BladeCondition(11));
const statetype s_spinupblade12 =
    Still(SPR_SPINBLADE_UP + 11, 2, T_Path, &s_spinupblade13, BladeCondition(12));
const statetype s_spinupblade13 =
    Still(SPR_SPINBLADE_UP + 12, 2, T_Path, &s_spinupblade14, BladeCondition(13));
const statetype s_spinupblade14 =
    Still(SPR_SPINBLADE_UP + 13, 2, T_Path, &s_spinupblade15, BladeCondition(14));
const statetype s_spinupblade15 =
    Still(SPR_SPINBLADE_UP + 14, 2, T_Path, &s_spinupblade16, BladeCondition(15));
const statetype s_spinupblade16 =
    Still(SPR_SPINBLADE_UP + 15, 2, T_Path, &s_spinupblade1, BladeCondition(16));

const statetype s_spindownblade1 =
    Still(SPR_SPINBLADE_DOWN + 0, 35, T_Path, &s_spindownblade2, BladeCondition(1));
const statetype s_spindownblade2 =
    Still(SPR_SPINBLADE_DOWN + 1, 2, T_Path, &s_spindownblade3, BladeCondition(2));
const statetype s_spindownblade3 =
    Still(SPR_SPINBLADE_DOWN + 2, 2, T_Path, &s_spindownblade4, BladeCondition(3));
const statetype s_spindownblade4 =
    Still(SPR_SPINBLADE_DOWN + 3, 2, T_Path, &s_spindownblade5, BladeCondition(4));
const statetype s_spindownblade5 =
    Still(SPR_SPINBLADE_DOWN + 4, 2, T_Path, &s_spindownblade6, BladeCondition(5));
const statetype s_spindownblade6 =
    Still(SPR_SPINBLADE_DOWN + 5, 2, T_Path, &s_spindownblade7, BladeCondition(6));
const statetype s_spindownblade7 =
    Still(SPR_SPINBLADE_DOWN + 6, 2, T_Path, &s_spindownblade8, BladeCondition(7));
const statetype s_spindownblade8 =
    Still(SPR_SPINBLADE_DOWN + 7, 2, T_Path, &s_spindownblade9, BladeCondition(8));
const statetype s_spindownblade9 =
    Still(SPR_SPINBLADE_DOWN + 8, 2, T_Path, &s_spindownblade10, BladeCondition(9));
const statetype s_spindownblade10 =
    Still(SPR_SPINBLADE_DOWN + 9, 2, T_Path, &s_spindownblade11, BladeCondition(10));
const statetype s_spindownblade11 =
    Still(SPR_SPINBLADE_DOWN + 10, 2, T_Path, &s_spindownblade12, BladeCondition(11));
const statetype s_spindownblade12 =
    Still(SPR_SPINBLADE_DOWN + 11, 2, T_Path, &s_spindownblade13, BladeCondition(12));
const statetype s_spindownblade13 =
    Still(SPR_SPINBLADE_DOWN + 12, 2, T_Path, &s_spindownblade14, BladeCondition(13));
const statetype s_spindownblade14 =
    Still(SPR_SPINBLADE_DOWN + 13, 2, T_Path, &s_spindownblade15, BladeCondition(14));
const statetype s_spindownblade15 =
    Still(SPR_SPINBLADE_DOWN + 14, 2, T_Path, &s_spindownblade16, BladeCondition(15));
const statetype s_spindownblade16 =
    Still(SPR_SPINBLADE_DOWN + 15, 2, T_Path, &s_spindownblade1, BladeCondition(16));

void SpawnBlade(int32_t tilex, int32_t tiley, int32_t dir, int32_t upordown, int32_t moving) {
    const statetype* first = moving ? (upordown ? &s_spinupblade1 : &s_spindownblade1)
                                    : (upordown ? &s_upblade1 : &s_downblade1);
    if (BATTLEMODE && !gamestate.BattleOptions.SpawnDangers) return;
    SpawnNewObj(tilex, tiley, first, bladeobj);
    objtype* blade = new_;
    if (!upordown) blade->z = 0;
    blade->flags &= ~FL_SHOOTABLE;
    blade->dir = static_cast<dirtype>(dir);
    if (dir != nodir) {
        blade->speed = BLADE_SPEED;
        blade->flags |= FL_NOFRICTION;
        // A blade with no plate waiting for it sets off at once.
        if (MapSpot(tilex, tiley, PLANE_INFO) == 0) {
            blade->flags |= FL_ENABLED;
            ParseMomentum(blade, dirangle8[blade->dir]);
        }
    }
    SkipStates(blade, GameRNG() % BLADE_FRAMES);
}

}  // namespace zorv
