#include <gtest/gtest.h>

#include <set>

#include "actors/state_table.h"
#include "state/sprites.h"
#include "support/fatal.h"

namespace zorv {
namespace {

TEST(StateTable, FixedNumbersOfTheSavedGameFormat) {
    EXPECT_EQ(GetIndexForState(&s_lowgrdstand), 0);
    EXPECT_EQ(GetIndexForState(&s_lowgrdpath4), 1);
    EXPECT_EQ(GetIndexForState(&s_sneakydown), 22);
    EXPECT_EQ(GetIndexForState(&s_dogwait), 1230);
    EXPECT_EQ(GetIndexForState(&s_remotedie6), 1231);
    EXPECT_EQ(GetStateForIndex(1230), &s_dogwait);
    EXPECT_EQ(GetStateForIndex(NUMUSEDSTATES), nullptr);
}

TEST(StateTable, NullIsMinusOneBothWays) {
    EXPECT_EQ(GetIndexForState(nullptr), -1);
    EXPECT_EQ(GetStateForIndex(-1), nullptr);
}

TEST(StateTable, EveryNumberedStateIsDistinctAndRoundTrips) {
    std::set<const statetype*> seen;
    for (int32_t i = 0; i < NUMUSEDSTATES; i++) {
        const statetype* s = GetStateForIndex(i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_TRUE(seen.insert(s).second) << "state " << i << " appears twice";
        EXPECT_EQ(GetIndexForState(s), i);
    }
}

// A saved game can then store any actor at any tic.
TEST(StateTable, EverySuccessorAndEntryStateHasANumber) {
    for (int32_t i = 0; i < NUMUSEDSTATES; i++) {
        const statetype* next = GetStateForIndex(i)->next;
        if (next != nullptr) {
            EXPECT_GE(GetIndexForState(next), 0) << "successor of " << i;
        }
    }
    for (const auto& row : UPDATE_STATES)
        for (const statetype* s : row)
            if (s != nullptr) {
                EXPECT_GE(GetIndexForState(s), 0);
            }
}

TEST(StateTable, EveryDrawnFrameAndItsViewsExist) {
    for (int32_t i = 0; i < NUMUSEDSTATES; i++) {
        const statetype* s = GetStateForIndex(i);
        // -1 draws nothing, and sprite 0 is the group's start marker, which records not yet
        // written hold.
        if (s->shapenum <= 0) continue;
        int32_t views = s->rotate == 0 ? 1 : s->rotate == 16 ? 16 : 8;
        EXPECT_LT(s->shapenum + views - 1, kSpriteLumps) << "state " << i;
    }
}

TEST(StateTable, AnUnnumberedStateIsFatal) {
    EXPECT_FATAL(GetIndexForState(&s_inelevator), "Cannot find the state in 'GetIndexForState'");
}

TEST(StateTable, EntryStatesByActionAndClass) {
    EXPECT_EQ(UpdateState(STAND, lowguardobj), &s_lowgrdstand);
    EXPECT_EQ(UpdateState(AIM, deathmonkobj), nullptr);
    EXPECT_EQ(UpdateState(CRUSH, roboguardobj), &s_robogrddie1);
    EXPECT_EQ(UpdateState(COLLIDE2, wallopobj), &s_wallcollide);
    EXPECT_EQ(UpdateState(DIE, wallopobj), nullptr);
    EXPECT_EQ(UpdateState(CHASE, playerobj), nullptr);
    EXPECT_EQ(UpdateState(CHASE, pillarobj), nullptr);
}

}  // namespace
}  // namespace zorv
