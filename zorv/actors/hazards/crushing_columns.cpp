#include "actors/damage.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "base/random.h"
#include "battle/battle.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/sprites.h"
#include "world/map.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t COLUMN_SKIP_STATES = 8;
constexpr int32_t COLUMN_STEP = 4;  // height units a rising frame adds
constexpr int32_t FLOOR_COLUMN_REACH = 0x7800;
constexpr int32_t FLOOR_COLUMN_HEIGHT = 64;
constexpr int32_t CEILING_COLUMN_REACH = 0x5000;
constexpr int32_t CEILING_COLUMN_HEIGHT = 20;
constexpr int32_t RIDE_SPEED = 0x40000;
constexpr int32_t RIDE_TOP = -30;

// A column rests on its first frame, then moves five tics a frame.
constexpr int16_t ColumnTime(int frame) {
    return frame == 1 ? 70 : 10;
}
// Frames 1 to 14 of the chain from the floor: up over 2 to 8, crushing on the 7th, down over 9
// to 14; it blocks while it stands high.
constexpr int8_t FloorColumnCondition(int frame) {
    int8_t c = 0;
    if (frame >= 2 && frame <= 8) c |= SF_UP;
    if (frame == 2) c |= SF_SOUND;
    if (frame >= 9) c |= SF_DOWN;
    if (frame == 7) c |= SF_DAMAGE;
    if (frame >= 5 && frame <= 11) c |= SF_BLOCK;
    return c;
}
// From the ceiling: down over 1 to 8, crushing on the 7th and 8th, back up over 9 to 14.
constexpr int8_t CeilingColumnCondition(int frame) {
    int8_t c = 0;
    if (frame <= 8) c |= SF_DOWN;
    if (frame == 2) c |= SF_SOUND;
    if (frame >= 9) c |= SF_UP;
    if (frame == 7 || frame == 8) c |= SF_DAMAGE;
    if (frame >= 6 && frame <= 10) c |= SF_BLOCK;
    return c;
}

int32_t& RiseHeight(objtype& column) {
    return column.temp1;
}
int32_t& ColumnTop(objtype& column) {
    return column.temp2;
}

void FollowBlockFrame(objtype* ob) {
    if (FrameHas(ob, SF_BLOCK))
        ob->flags |= FL_BLOCKING;
    else
        ob->flags &= ~FL_BLOCKING;
}

void Crush(objtype* pl, objtype* column) {
    DamageThing(pl, EnvironmentDamage(column));
    if (PlayerStateOf(pl).health <= 0 || pl->hitpoints <= 0) pl->flags |= FL_GIBONDEATH;
    Collision(pl, column, 0, 0);
    ReportKill(pl);
}

void RideColumn(objtype* pl, objtype* column) {
    if (FrameHas(column, SF_UP)) {
        pl->momentumz = -RIDE_SPEED;
        if (pl->z < RIDE_TOP) pl->z = RIDE_TOP;
    } else if (FrameHas(column, SF_DOWN)) {
        pl->momentumz = RIDE_SPEED;
        if (pl->z > nominalheight) pl->z = nominalheight;
    } else {
        pl->momentumz = 0;
    }
    pl->whatever = column;
    column->whatever = pl;
}

}  // namespace

const statetype s_columnupup1 =
    Still(SPR_CRUSH_UP + 0, ColumnTime(1), T_CrushUp, &s_columnupup2, FloorColumnCondition(1));
const statetype s_columnupup2 =
    Still(SPR_CRUSH_UP + 1, ColumnTime(2), T_CrushUp, &s_columnupup3, FloorColumnCondition(2));
const statetype s_columnupup3 =
    Still(SPR_CRUSH_UP + 2, ColumnTime(3), T_CrushUp, &s_columnupup4, FloorColumnCondition(3));
const statetype s_columnupup4 =
    Still(SPR_CRUSH_UP + 3, ColumnTime(4), T_CrushUp, &s_columnupup5, FloorColumnCondition(4));
const statetype s_columnupup5 =
    Still(SPR_CRUSH_UP + 4, ColumnTime(5), T_CrushUp, &s_columnupup6, FloorColumnCondition(5));
const statetype s_columnupup6 =
    Still(SPR_CRUSH_UP + 5, ColumnTime(6), T_CrushUp, &s_columnupup7, FloorColumnCondition(6));
const statetype s_columnupup7 =
    Still(SPR_CRUSH_UP + 6, ColumnTime(7), T_CrushUp, &s_columnupup8, FloorColumnCondition(7));
const statetype s_columnupup8 =
    Still(SPR_CRUSH_UP + 7, ColumnTime(8), T_CrushUp, &s_columnupdown1, FloorColumnCondition(8));
const statetype s_columnupdown1 =
    Still(SPR_CRUSH_UP + 6, ColumnTime(9), T_CrushUp, &s_columnupdown2, FloorColumnCondition(9));
const statetype s_columnupdown2 =
    Still(SPR_CRUSH_UP + 5, ColumnTime(10), T_CrushUp, &s_columnupdown3, FloorColumnCondition(10));
const statetype s_columnupdown3 =
    Still(SPR_CRUSH_UP + 4, ColumnTime(11), T_CrushUp, &s_columnupdown4, FloorColumnCondition(11));
const statetype s_columnupdown4 =
    Still(SPR_CRUSH_UP + 3, ColumnTime(12), T_CrushUp, &s_columnupdown5, FloorColumnCondition(12));
const statetype s_columnupdown5 =
    Still(SPR_CRUSH_UP + 2, ColumnTime(13), T_CrushUp, &s_columnupdown6, FloorColumnCondition(13));
const statetype s_columnupdown6 =
    Still(SPR_CRUSH_UP + 1, ColumnTime(14), T_CrushUp, &s_columnupup1, FloorColumnCondition(14));

const statetype s_columndowndown1 = Still(SPR_CRUSH_DOWN + 0, ColumnTime(1), T_CrushDown,
                                          &s_columndowndown2, CeilingColumnCondition(1));
const statetype s_columndowndown2 = Still(SPR_CRUSH_DOWN + 1, ColumnTime(2), T_CrushDown,
                                          &s_columndowndown3, CeilingColumnCondition(2));
const statetype s_columndowndown3 = Still(SPR_CRUSH_DOWN + 2, ColumnTime(3), T_CrushDown,
                                          &s_columndowndown4, CeilingColumnCondition(3));
const statetype s_columndowndown4 = Still(SPR_CRUSH_DOWN + 3, ColumnTime(4), T_CrushDown,
                                          &s_columndowndown5, CeilingColumnCondition(4));
const statetype s_columndowndown5 = Still(SPR_CRUSH_DOWN + 4, ColumnTime(5), T_CrushDown,
                                          &s_columndowndown6, CeilingColumnCondition(5));
const statetype s_columndowndown6 = Still(SPR_CRUSH_DOWN + 5, ColumnTime(6), T_CrushDown,
                                          &s_columndowndown7, CeilingColumnCondition(6));
const statetype s_columndowndown7 = Still(SPR_CRUSH_DOWN + 6, ColumnTime(7), T_CrushDown,
                                          &s_columndowndown8, CeilingColumnCondition(7));
const statetype s_columndowndown8 = Still(SPR_CRUSH_DOWN + 7, ColumnTime(8), T_CrushDown,
                                          &s_columndownup1, CeilingColumnCondition(8));
const statetype s_columndownup1 =
    Still(SPR_CRUSH_DOWN + 6, ColumnTime(9), nullptr, &s_columndownup2, CeilingColumnCondition(9));
const statetype s_columndownup2 = Still(SPR_CRUSH_DOWN + 5, ColumnTime(10), nullptr,
                                        &s_columndownup3, CeilingColumnCondition(10));
const statetype s_columndownup3 = Still(SPR_CRUSH_DOWN + 4, ColumnTime(11), nullptr,
                                        &s_columndownup4, CeilingColumnCondition(11));
const statetype s_columndownup4 = Still(SPR_CRUSH_DOWN + 3, ColumnTime(12), nullptr,
                                        &s_columndownup5, CeilingColumnCondition(12));
const statetype s_columndownup5 = Still(SPR_CRUSH_DOWN + 2, ColumnTime(13), nullptr,
                                        &s_columndownup6, CeilingColumnCondition(13));
const statetype s_columndownup6 = Still(SPR_CRUSH_DOWN + 1, ColumnTime(14), nullptr,
                                        &s_columndowndown1, CeilingColumnCondition(14));

void T_CrushUp(objtype* ob) {
    OperateSound(ob);
    if (FrameHas(ob, SF_UP)) RiseHeight(*ob) += COLUMN_STEP;
    if (FrameHas(ob, SF_DOWN)) RiseHeight(*ob) -= COLUMN_STEP;
    ColumnTop(*ob) = maxheight + 32 - RiseHeight(*ob);
    for (int32_t i = 0; i < numplayers; i++) {
        objtype* pl = PLAYER[i];
        if (pl == nullptr || Abs(pl->x - ob->x) >= FLOOR_COLUMN_REACH ||
            Abs(pl->y - ob->y) >= FLOOR_COLUMN_REACH ||
            Abs(pl->z - ColumnTop(*ob)) > FLOOR_COLUMN_HEIGHT)
            continue;
        ob->flags &= ~FL_BLOCKING;
        if (FrameHas(ob, SF_DAMAGE) && FrameEnds(ob) && levelheight < 2) {
            Crush(pl, ob);
            return;
        }
        RideColumn(pl, ob);
    }
    FollowBlockFrame(ob);
}

void T_CrushDown(objtype* ob) {
    OperateSound(ob);
    ColumnTop(*ob) = ob->z;
    for (int32_t i = 0; i < numplayers; i++) {
        objtype* pl = PLAYER[i];
        if (pl == nullptr || !NearerThan(pl, ob, CEILING_COLUMN_REACH, CEILING_COLUMN_HEIGHT))
            continue;
        ob->flags &= ~FL_BLOCKING;
        if (FrameHas(ob, SF_DAMAGE) && FrameEnds(ob)) {
            Crush(pl, ob);
            return;
        }
        if (FrameHas(ob, SF_DOWN) && ob->state != &s_columndowndown1 &&
            ob->state != &s_columndowndown2) {
            pl->temp2 = 4;
            pl->whatever = ob;
        }
    }
    FollowBlockFrame(ob);
}

void SpawnCrushingColumn(int32_t tilex, int32_t tiley, int32_t upordown) {
    if (BATTLEMODE && !gamestate.BattleOptions.SpawnDangers) return;
    SpawnNewObj(tilex, tiley, upordown ? &s_columnupup1 : &s_columndowndown1, crushcolobj);
    objtype* column = new_;
    column->flags &= ~FL_SHOOTABLE;
    int32_t skip = GameRNG() % COLUMN_SKIP_STATES;
    if (upordown) {
        // Account the height of the rising frames skipped.
        for (int32_t i = 0; i < skip; i++) {
            if (column->state->condition & SF_UP)
                RiseHeight(*column) += COLUMN_STEP * (column->state->tictime / 2) + COLUMN_STEP;
            column->state = column->state->next;
        }
        SkipStates(column, 0);
    } else {
        column->z = 0;
        SkipStates(column, skip);
    }
}

}  // namespace zorv
