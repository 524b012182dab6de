// The state numbers: the index of each state record in the state table, which a saved game
// stores for an actor's state, and the entry states of the enemies, bosses and guns by action.
#pragma once

#include <array>
#include <cstdint>

#include "actors/actor.h"
#include "actors/states.h"

namespace zorv {

constexpr int MAXSTATES = 1389;
constexpr int NUMUSEDSTATES = 1232;
extern const std::array<const statetype*, MAXSTATES> statetable;

// Rows of UPDATE_STATES; rows 5, 8 and 9 hold nothing that is used.
enum StateAction : int32_t {
    STAND,
    PATH,
    COLLIDE1,
    COLLIDE2,
    CHASE,
    USE,
    AIM,
    DIE,
    FIRE,
    WAIT,
    CRUSH,
    NUMSTATEACTIONS
};
constexpr int NUMUPDATECLASSES = 16;  // classes lowguardobj .. wallopobj
extern const std::array<std::array<const statetype*, NUMUPDATECLASSES>, NUMSTATEACTIONS>
    UPDATE_STATES;
// The entry state of `action` for `cls`; null when the class has none or is outside the table.
const statetype* UpdateState(StateAction action, classtype cls);

// -1 for null; a state outside the table is fatal.
int32_t GetIndexForState(const statetype* state);
// Null for -1.
const statetype* GetStateForIndex(int32_t index);

}  // namespace zorv
