// The generator's archive builder, read back by the game's own archive code.
#include <gtest/gtest.h>

#include <cstring>

#include "archive.h"
#include "base/wad.h"
#include "base/zone.h"
#include "support/test_archive.h"

namespace zorv::mkdata {
namespace {

using ArchiveBuilderTest = zorv::test::ArchiveTest;

// Lumps are numbered in the order they are added, with markers and empty lumps counted too. Names
// are kept in capitals and cut to eight characters, so "smallfont" and "smallfon" find the same
// lump.
TEST_F(ArchiveBuilderTest, TheGameFindsEveryLumpByNameWithItsBytes) {
    Archive archive;
    archive.Marker("WALLSTRT");
    archive.Add("stone", {1, 2, 3});
    archive.Add("smallfont", {4, 5});  // stored on its first 8 characters
    archive.Add("EMPTY", {});
    archive.Write(dir.Path("made.wad"));

    W_InitFile(dir.Path("made.wad").c_str());
    ASSERT_EQ(W_NumLumps(), 4);
    EXPECT_EQ(W_CheckNumForName("WALLSTRT"), 0);
    EXPECT_EQ(W_LumpLength(0), 0);
    ASSERT_EQ(W_CheckNumForName("Stone"), 1);
    ASSERT_EQ(W_CheckNumForName("smallfont"), 2);
    // Eight characters fill the name field with no room for a terminator, hence a comparison of
    // exactly eight bytes.
    EXPECT_EQ(std::memcmp(W_GetNameForNum(2), "SMALLFON", 8), 0);
    const auto* stone = W_CacheLumpNum<uint8_t>(1, PU_CACHE);
    EXPECT_EQ(W_LumpLength(1), 3);
    // Gives each byte its own decimal place, 1 + 20 + 300, so a wrong order fails as well as a
    // wrong value.
    EXPECT_EQ(stone[0] + stone[1] * 10 + stone[2] * 100, 321);
    EXPECT_EQ(W_CacheLumpName<uint8_t>("smallfon", PU_CACHE)[1], 5);
    EXPECT_EQ(W_LumpLength(3), 0);
}

TEST(ArchiveBuilder, RefusesASecondLumpOfOneNameOnEightCharactersCaseBlind) {
    struct Case {
        const char* first;
        const char* second;
    };
    for (const Case c :
         {Case{"colormap", "COLORMAP"}, Case{"smallfont", "SMALLFONX"}, Case{"Wall1", "wALL1"}}) {
        // The builder ends the process on a duplicate, so this runs in a child process. The lump
        // in between shows that the search goes back further than the last one added.
        EXPECT_EXIT(
            {
                Archive archive;
                archive.Add(c.first, {1});
                archive.Add("other", {2});
                archive.Add(c.second, {3});
            },
            ::testing::ExitedWithCode(1), "Two lumps named")
            << c.first << " then " << c.second;
    }
    // A name that merely begins with another is a different name.
    Archive archive;
    archive.Add("WALL1", {});
    archive.Add("WALL10", {});
    EXPECT_EQ(archive.Count(), 2);
}

}  // namespace
}  // namespace zorv::mkdata
