/*
 * Slides columns in legs of two tiles, with arrows on the map choosing each further leg. A column
 * waits until FL_ENABLED is set, then T_MoveColumn counts the leg down and clears the flag when it
 * ends. Linked columns enable themselves again for the next leg, others wait. The countdown and
 * the link live in temp1 and temp2.
 */
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/devices.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/movement.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "state/game_state.h"
#include "state/sprites.h"
#include "world/plates.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t COLUMN_SPEED = 2048;
constexpr int32_t TWO_TILES = 0x20000;
constexpr int32_t STEP = 0x800;
constexpr uint32_t FL_FINISHED = 0x200;  // pushed to its last stop

int32_t& DistanceLeft(objtype& column) {
    return column.temp1;
}
int32_t& Linked(objtype& column) {
    return column.temp2;
}

}  // namespace

const statetype s_pushcolumn1 = Still(SPR_PUSHCOLUMN1, 0, T_MoveColumn, &s_pushcolumn1);
const statetype s_pushcolumn2 = Still(SPR_PUSHCOLUMN1, 0, T_MoveColumn, &s_pushcolumn2);
const statetype s_pushcolumn3 = Still(SPR_PUSHCOLUMN1, 0, T_MoveColumn, &s_pushcolumn3);

void T_MoveColumn(objtype* ob) {
    if (!(ob->flags & FL_ENABLED)) return;
    ActorMovement(ob);
    // touchindices holds the plate number plus one, with 0 for no plate: a value of 3 sets
    // TRIGGER[2].
    if (int32_t plate = touchindices[ob->tilex][ob->tiley]; plate != 0) TRIGGER[plate - 1] = 1;
    DistanceLeft(*ob) -= STEP;
    // A leg takes 0x20000 / 0x800 = 64 thinks, but a column brought to a halt ends it early and
    // reads the arrow where it stands.
    if (DistanceLeft(*ob) > 0 && (ob->momentumx != 0 || ob->momentumy != 0)) return;
    ob->momentumx = ob->momentumy = 0;
    DistanceLeft(*ob) = TWO_TILES;
    ob->flags &= ~FL_ENABLED;
    int32_t arrow = ArrowAt(ob->tilex, ob->tiley);
    if (arrow < 0) {
        ob->flags |= FL_FINISHED;
        return;
    }
    ob->dir = static_cast<dirtype>(arrow);
    if (Linked(*ob))
        ob->flags |= FL_ENABLED;
    else
        gamestate.secrettotal++;
    // Momentum is set even for a column that must wait; without FL_ENABLED the think returns
    // before moving it.
    ParseMomentum(ob, dirangle8[ob->dir]);
}

void SpawnPushColumn(int32_t tilex, int32_t tiley, int32_t which, int32_t dir, int32_t linked) {
    const statetype* state = which == 0   ? &s_pushcolumn1
                             : which == 1 ? &s_pushcolumn2
                                          : &s_pushcolumn3;
    SpawnNewObj(tilex, tiley, state, pillarobj);
    objtype* column = new_;
    gamestate.secrettotal++;
    column->speed = COLUMN_SPEED;
    column->flags &= ~FL_SHOOTABLE;
    column->flags |= FL_SECRETFOUND | FL_BLOCKING | FL_NOFRICTION;
    column->dir = static_cast<dirtype>(dir);
    if (dir != nodir) ParseMomentum(column, dirangle8[dir]);
    DistanceLeft(*column) = TWO_TILES;
    Linked(*column) = linked;
}

}  // namespace zorv
