/*
 * Moves crushing columns that rise from the floor or come down from the ceiling. Both kinds loop
 * over 14 frames, whose condition flags tell the think functions when to rise, sink, block or
 * crush. T_CrushUp tracks the height of a floor column and carries players near its top through
 * RideColumn, while T_CrushDown tests a box round a ceiling column. Both hand a caught player to
 * Crush, and otherwise finish with FollowBlockFrame. SpawnCrushingColumn starts a column up to
 * seven frames into its loop.
 */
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
// A little less than half a tile, 0x8000, to each side of the column's position.
constexpr int32_t FLOOR_COLUMN_REACH = 0x7800;
constexpr int32_t FLOOR_COLUMN_HEIGHT = 64;
constexpr int32_t CEILING_COLUMN_REACH = 0x5000;
constexpr int32_t CEILING_COLUMN_HEIGHT = 20;
// 4.0 in 16.16, the same 4 units as COLUMN_STEP, so that rider and column top keep pace.
constexpr int32_t RIDE_SPEED = 0x40000;
constexpr int32_t RIDE_TOP = -30;

// A column rests on its first frame, then moves five tics a frame.
constexpr int16_t ColumnTime(int frame) {
    return frame == 1 ? 70 : 10;
}
// Frames 1 to 14 of the chain from the floor: up over 2 to 8, crushing on the 7th, down over 9
// to 14; it blocks while it stands high.
constexpr int8_t FloorColumnCondition(int frame) {
    // Frame 7, for example, gets SF_UP, SF_DAMAGE and SF_BLOCK: the crush comes while the column
    // is still rising.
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
    // Frame 1 carries SF_DOWN although the column rests there, so T_CrushDown has to leave it out
    // by comparing states.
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

// Sets the flag from the frame alone and so overrides what the player loops cleared; only the
// early return after a crush keeps it off.
void FollowBlockFrame(objtype* ob) {
    if (FrameHas(ob, SF_BLOCK))
        ob->flags |= FL_BLOCKING;
    else
        ob->flags &= ~FL_BLOCKING;
}

// FL_GIBONDEATH is decided after the damage, when the player's health is known, and set before
// Collision and ReportKill. The collision passes no momentum, so it adds no push of its own.
void Crush(objtype* pl, objtype* column) {
    DamageThing(pl, EnvironmentDamage(column));
    if (PlayerStateOf(pl).health <= 0 || pl->hitpoints <= 0) pl->flags |= FL_GIBONDEATH;
    Collision(pl, column, 0, 0);
    ReportKill(pl);
}

// z grows downward, so rising means a negative momentum. The clamps stop a rising player at -30
// and a sinking one at nominalheight; on a frame with neither flag the player is held still.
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
    // Holds one player, so with several riders the last one handled stays linked.
    column->whatever = pl;
}

// The picture of frame f (1..14): the column rises over pictures 0..7 and falls back over 6..1.
constexpr int16_t ColumnPicture(int16_t first, int frame) {
    // Frame 8 shows picture 7, frame 9 picture 6 and frame 14 picture 1, and the loop then returns
    // to picture 0.
    return static_cast<int16_t>(first + (frame <= 8 ? frame - 1 : 15 - frame));
}
constexpr statetype FloorColumn(int frame, const statetype* next) {
    return Still(ColumnPicture(SPR_CRUSH_UP, frame), ColumnTime(frame), T_CrushUp, next,
                 FloorColumnCondition(frame));
}
// The column from the ceiling crushes on its way down and only rides back up.
constexpr statetype CeilingColumn(int frame, const statetype* next) {
    return Still(ColumnPicture(SPR_CRUSH_DOWN, frame), ColumnTime(frame),
                 frame <= 8 ? T_CrushDown : nullptr, next, CeilingColumnCondition(frame));
}

}  // namespace

const statetype s_columnupup1 = FloorColumn(1, &s_columnupup2);
const statetype s_columnupup2 = FloorColumn(2, &s_columnupup3);
const statetype s_columnupup3 = FloorColumn(3, &s_columnupup4);
const statetype s_columnupup4 = FloorColumn(4, &s_columnupup5);
const statetype s_columnupup5 = FloorColumn(5, &s_columnupup6);
const statetype s_columnupup6 = FloorColumn(6, &s_columnupup7);
const statetype s_columnupup7 = FloorColumn(7, &s_columnupup8);
const statetype s_columnupup8 = FloorColumn(8, &s_columnupdown1);
const statetype s_columnupdown1 = FloorColumn(9, &s_columnupdown2);
const statetype s_columnupdown2 = FloorColumn(10, &s_columnupdown3);
const statetype s_columnupdown3 = FloorColumn(11, &s_columnupdown4);
const statetype s_columnupdown4 = FloorColumn(12, &s_columnupdown5);
const statetype s_columnupdown5 = FloorColumn(13, &s_columnupdown6);
// Leads back to the rest on frame 1. With the times of ColumnTime a round is 70 + 13 * 10 = 200
// long.
const statetype s_columnupdown6 = FloorColumn(14, &s_columnupup1);

const statetype s_columndowndown1 = CeilingColumn(1, &s_columndowndown2);
const statetype s_columndowndown2 = CeilingColumn(2, &s_columndowndown3);
const statetype s_columndowndown3 = CeilingColumn(3, &s_columndowndown4);
const statetype s_columndowndown4 = CeilingColumn(4, &s_columndowndown5);
const statetype s_columndowndown5 = CeilingColumn(5, &s_columndowndown6);
const statetype s_columndowndown6 = CeilingColumn(6, &s_columndowndown7);
const statetype s_columndowndown7 = CeilingColumn(7, &s_columndowndown8);
const statetype s_columndowndown8 = CeilingColumn(8, &s_columndownup1);
const statetype s_columndownup1 = CeilingColumn(9, &s_columndownup2);
const statetype s_columndownup2 = CeilingColumn(10, &s_columndownup3);
const statetype s_columndownup3 = CeilingColumn(11, &s_columndownup4);
const statetype s_columndownup4 = CeilingColumn(12, &s_columndownup5);
const statetype s_columndownup5 = CeilingColumn(13, &s_columndownup6);
const statetype s_columndownup6 = CeilingColumn(14, &s_columndowndown1);

void T_CrushUp(objtype* ob) {
    OperateSound(ob);
    // The step is added on each call, not once per frame, so a frame that lasts several calls
    // raises the column several times.
    if (FrameHas(ob, SF_UP)) RiseHeight(*ob) += COLUMN_STEP;
    if (FrameHas(ob, SF_DOWN)) RiseHeight(*ob) -= COLUMN_STEP;
    // Worked out after the height has changed, so the players below are tested against this call's
    // top. A higher column gives a smaller value.
    ColumnTop(*ob) = maxheight + 32 - RiseHeight(*ob);
    for (int32_t i = 0; i < numplayers; i++) {
        objtype* pl = PLAYER[i];
        if (pl == nullptr || Abs(pl->x - ob->x) >= FLOOR_COLUMN_REACH ||
            Abs(pl->y - ob->y) >= FLOOR_COLUMN_REACH ||
            Abs(pl->z - ColumnTop(*ob)) > FLOOR_COLUMN_HEIGHT)
            continue;
        ob->flags &= ~FL_BLOCKING;
        // Crushing needs a damage frame, the end of that frame and a levelheight below 2;
        // otherwise the player rides on.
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
        if (pl == nullptr || !WithinBox(pl, ob, CEILING_COLUMN_REACH, CEILING_COLUMN_HEIGHT))
            continue;
        ob->flags &= ~FL_BLOCKING;
        // Frames 7 and 8 both carry SF_DAMAGE, so a player who stays in the box can be struck
        // twice in one descent.
        if (FrameHas(ob, SF_DAMAGE) && FrameEnds(ob)) {
            Crush(pl, ob);
            return;
        }
        // Leaves frames 3 to 8, the part of the descent after the rest and the first moving frame.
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
    // At most 7 frames on from frame 1 is frame 8, the last rising one, so a floor column never
    // starts while sinking and no drop has to be accounted for.
    int32_t skip = GameRNG() % COLUMN_SKIP_STATES;
    if (upordown) {
        // Account the height of the rising frames skipped.
        for (int32_t i = 0; i < skip; i++) {
            // A skip of 3 passes frames 1, 2 and 3. The first has no SF_UP; at a tictime of 10 the
            // other two add 4 * (10 / 2) + 4 = 24 each, so the column starts at 48.
            if (column->state->condition & SF_UP)
                RiseHeight(*column) += COLUMN_STEP * (column->state->tictime / 2) + COLUMN_STEP;
            column->state = column->state->next;
        }
        // The loop has already moved the state on, so no further states are skipped.
        SkipStates(column, 0);
    } else {
        column->z = 0;
        SkipStates(column, skip);
    }
}

}  // namespace zorv
