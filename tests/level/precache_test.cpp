/*
 * Checks the limit and the duplicate rule of the precache list, and the date test beside it. The
 * list cannot be read here, so its length is inferred from whether one more lump is fatal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/wad.h"
#include "host/host.h"
#include "level/precache.h"
#include "support/fatal.h"
#include "support/test_archive.h"

namespace zorv {
namespace {

class PreCacheTest : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        std::vector<test::TestLump> lumps;
        for (int i = 0; i < 3600; i++) lumps.push_back({"L" + std::to_string(i), {1}});
        lumps.push_back({"EMPTY", {}});
        W_InitFile(dir.WriteArchive("many.wad", lumps).c_str());
    }
    void TearDown() override {
        // The list is shut down while the archive is still there, which also leaves caching off
        // for the next test.
        ShutdownPreCache();
        ArchiveTest::TearDown();
    }
};

TEST_F(PreCacheTest, TheListKeepsEachLumpOnceAndRefusesThe3500thEntry) {
    const int32_t first = W_GetNumForName("L0");
    SetupPreCache();
    PreCacheGroup(first, first + 3000, CACHE_SPRITE);
    // The first group gives 3001 lumps, both ends included, and this one adds 498 new ones: 3499
    // in all.
    PreCacheGroup(first + 2000, first + 3498, CACHE_SPRITE);  // overlaps: each lump once
    PreCacheLump(first, 1, CACHE_WALL);
    PreCacheLump(W_GetNumForName("EMPTY"), 1, CACHE_WALL);  // no data: not listed
    EXPECT_FATAL(PreCacheLump(first + 3499, 1, CACHE_WALL), "MaxPreCache reached");
}

TEST_F(PreCacheTest, NothingIsListedWhileCachingIsOff) {
    const int32_t first = W_GetNumForName("L0");
    // Before SetupPreCache these 3600 lumps are ignored; listed, they would pass the limit.
    PreCacheGroup(first, first + 3599, CACHE_SPRITE);
    SetupPreCache();
    // 3499 lumps just fit, so reaching the end without a fatal error is the result.
    PreCacheGroup(first, first + 3498, CACHE_SPRITE);
    SUCCEED();
}

TEST_F(PreCacheTest, ChristmasFallsOnTheTwentyFourthAndTwentyFifthOfDecember) {
    host::Reset();
    for (const auto& [month, day, christmas] :
         {std::tuple{12, 24, true}, {12, 25, true}, {12, 26, false}, {11, 25, false}}) {
        platform::Calendar when;
        when.year = 2026;
        when.month = month;
        when.day = day;
        host::SetCalendar(when);
        EXPECT_EQ(IsChristmas(), christmas) << month << "/" << day;
    }
}

}  // namespace
}  // namespace zorv
