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

// Every picture that a state draws, in each of its views, is a picture of the stand-in set and no
// marker lump; a turning state drawn from a run of views starts a frame of as many views.
TEST(StateTable, EveryDrawnFrameAndItsViewsExist) {
    for (int32_t i = 0; i < NUMUSEDSTATES; i++) {
        const statetype* s = GetStateForIndex(i);
        if (s->shapenum == -1) continue;  // draws nothing
        // Only the local player of a single game cuts free of a net (only enemies throw nets),
        // and the view never draws its own player, so this state has no picture.
        if (s == &s_free) {
            EXPECT_EQ(s->shapenum, 0);
            continue;
        }
        ASSERT_GT(s->shapenum, 0) << "state " << i << " draws the group's start marker";
        const int32_t views = s->rotate == 0 ? 1 : s->rotate == 16 ? 16 : 8;
        ASSERT_LE(s->shapenum + views, kSpriteLumps) << "state " << i;
        for (int32_t v = 0; v < views; v++) {
            const SpriteRun& run = kSpriteRuns[FindSpriteFrame(s->shapenum + v).run];
            EXPECT_GT(run.frames, 0) << "state " << i << " view " << v << " is " << run.symbol;
        }
        const SpriteFrame at = FindSpriteFrame(s->shapenum);
        const SpriteRun& run = kSpriteRuns[at.run];
        if (s->rotate != 0 && run.views > 1) {
            EXPECT_EQ(run.views, views) << "state " << i << " turns over " << run.symbol;
            EXPECT_EQ(at.view, 0) << "state " << i << " starts inside a frame of " << run.symbol;
        }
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
