/*
 * Checks the byte form of saved statics and what a load rebuilds from it. The tests place statics
 * in a small room, write them out with SaveStatics, and then either read the bytes by offset or
 * give them back to LoadStatics. Records follow each other with no header, so the second static
 * starts at byte 40. The refusal tests start from a good save, alter or drop a single byte and
 * expect a fatal error.
 */
#include <gtest/gtest.h>

#include "state/sprites.h"
#include "support/fatal.h"
#include "world/statics_fixture.h"

namespace zorv {
namespace {

using test::kRoom;
using test::StaticsTest;

TEST_F(StaticsTest, SavedStaticsAreFortyByteRecordsInListOrder) {
    Build(kRoom);
    std::vector<uint8_t> none;
    // An empty list writes nothing at all, not even a count.
    SaveStatics(none);
    EXPECT_TRUE(none.empty());

    SpawnStatic(1, 1, stat_tree, -1);
    SpawnStatic(2, 1, stat_lamp, -1);
    SpawnStatic(3, 1, stat_stool, 11);
    sprites[2][1] = nullptr;
    RemoveStatic(Statics()[1]);
    std::vector<uint8_t> out;
    SaveStatics(out);
    // Two of the three statics are left, at 40 bytes each.
    ASSERT_EQ(out.size(), 80u);
    const uint8_t* stool = out.data() + 40;
    // The position is 16.16 fixed point with the low byte first: tile 3 plus half a tile is
    // 0x00038000, stored as 00 80 03 00.
    EXPECT_EQ(stool[0] | stool[1] << 8 | stool[2] << 16 | stool[3] << 24, (3 << 16) + 0x8000);
    // Height code 11 puts a static at z -65, so this also shows that the sign survives the four
    // bytes.
    EXPECT_EQ(static_cast<int32_t>(stool[8] | stool[9] << 8 | stool[10] << 16 | stool[11] << 24),
              -65);
    EXPECT_EQ(stool[20] | stool[21] << 8, 25);  // hit points
    EXPECT_EQ(stool[28], stat_stool);
    EXPECT_EQ(stool[32], 1);  // renumbered to its place
    EXPECT_EQ(static_cast<int8_t>(stool[36]), -1);
    EXPECT_EQ(Statics()[1]->whichstat, 1);
}

TEST_F(StaticsTest, LoadingRestoresStaticsTheirTilesAndACratesDebris) {
    Build(kRoom);
    SpawnStatic(1, 1, stat_tree, -1);
    SpawnStatic(2, 1, stat_tntcrate, -1);
    SpawnStatic(3, 1, stat_stool, -1);
    SpawnStatic(4, 1, stat_woodfrag, -1);
    statobj_t* crate = Statics()[1];
    statobj_t* debris = Statics()[3];
    // The link is a list number, not a pointer. Removing the tree below moves the debris from
    // place 3 to place 2, so the link has to follow it into the saved data.
    crate->linked_to = debris->whichstat;  // 3
    sprites[1][1] = nullptr;
    RemoveStatic(Statics()[0]);
    // The crate is active when it is saved, yet it must come back inactive and off the active
    // list.
    MakeStatActive(crate);
    std::vector<uint8_t> out;
    SaveStatics(out);

    InitStaticList();
    LoadStatics(out);
    const std::vector<statobj_t*> all = Statics();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(statcount, 3);
    EXPECT_EQ(all[0]->itemnumber, stat_tntcrate);
    EXPECT_EQ(all[1]->itemnumber, stat_stool);
    EXPECT_EQ(all[2]->itemnumber, stat_woodfrag);
    // Crate, stool and debris stood on tiles 2, 3 and 4 of row 1, so the static at place i lies at
    // x = 2 + i.
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(all[i]->whichstat, i);
        EXPECT_EQ(all[i]->tilex, 2 + i);
        EXPECT_EQ(all[i]->which, SPRITE);
        EXPECT_EQ(sprites[2 + i][1], all[i]);
    }
    EXPECT_EQ(all[0]->linked_to, all[2]->whichstat);
    EXPECT_EQ(all[0]->flags & FL_ACTIVE, 0u);
    EXPECT_EQ(firstactivestat, nullptr);
}

// A killed actor's body is a static of no kind (-1), which reaches the file as the byte 0xFF.
TEST_F(StaticsTest, ABodyIsSavedAndLoadedAgain) {
    Build(kRoom);
    SpawnStatic(2, 1, stat_stool, -1);
    statobj_t* body = Statics()[0];
    sprites[2][1] = nullptr;
    body->itemnumber = static_cast<stat_t>(-1);
    body->numanims = 0;
    // This flag sends the loaded static to actorat instead of sprites, which the last checks on
    // the two tables tell apart.
    body->flags = FL_INACTORAT;
    std::vector<uint8_t> out;
    SaveStatics(out);
    ASSERT_EQ(out.size(), 40u);
    EXPECT_EQ(out[28], 0xFF);

    InitStaticList();
    // Cleared so that only the load itself can satisfy the check on this tile.
    actorat[2][1] = nullptr;
    LoadStatics(out);
    const std::vector<statobj_t*> all = Statics();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->itemnumber, -1);
    EXPECT_EQ(actorat[2][1], all[0]);
    EXPECT_EQ(sprites[2][1], nullptr);

    out[34] = 1;  // a body has no animation frames
    EXPECT_FATAL(LoadStatics(out), "saved statics");
}

// A pedestal whose key was taken is an empty pedestal with the key's frames still counted.
TEST_F(StaticsTest, AFixtureInItsEmptyFormLoadsWithTheFramesItHad) {
    Build(kRoom);
    SpawnStatic(2, 1, stat_pedgoldkey, -1);
    statobj_t* pedestal = Statics()[0];
    ASSERT_GT(pedestal->numanims, 1);
    const byte frames = pedestal->numanims;
    pedestal->itemnumber = stat_emptypedestal;
    pedestal->shapenum = stats[stat_emptypedestal].picnum;
    // Kind, picture and flags now come from the empty form, while numanims is left as the key had
    // it.
    pedestal->flags = stats[stat_emptypedestal].flags;
    std::vector<uint8_t> out;
    SaveStatics(out);
    InitStaticList();
    LoadStatics(out);
    ASSERT_EQ(Statics().size(), 1u);
    EXPECT_EQ(Statics()[0]->itemnumber, stat_emptypedestal);
    EXPECT_EQ(Statics()[0]->numanims, frames);
}

// The pillar the boss heads for is a static of the list that a load replaces.
TEST_F(StaticsTest, ALoadLeavesTheBossNoPillarOfTheOldList) {
    Build(kRoom);
    SpawnStatic(2, 1, stat_diridatouch, -1);
    touchsprite = Statics()[0];
    std::vector<uint8_t> out;
    SaveStatics(out);
    // The list is not emptied first: the load has to replace it and drop the pointer into it by
    // itself.
    LoadStatics(out);
    EXPECT_EQ(touchsprite, nullptr);
}

// Frames that would run past the last sprite are refused.
TEST_F(StaticsTest, ASavedStaticWhoseFramesPassTheSpritesIsRefused) {
    Build(kRoom);
    // The kind with the highest first picture has the fewest pictures after it, so it needs the
    // smallest frame count to run past the end.
    int32_t last = 0;
    for (int32_t kind = 0; kind < NUMSTATS; kind++)
        if (stats[kind].picnum > stats[last].picnum) last = kind;
    const int32_t room = kSpriteLumps - stats[last].picnum;
    if (room > 255) GTEST_SKIP() << "every frame count of a byte stays among the sprites";
    SpawnStatic(2, 1, static_cast<stat_t>(last), -1);
    std::vector<uint8_t> out;
    SaveStatics(out);
    // Byte 34 is the frame count. If 100 pictures were left from the first one on, 100 frames
    // would end exactly on the last sprite and load, and 101 would be refused.
    out[34] = static_cast<uint8_t>(room);
    LoadStatics(out);
    out[34] = static_cast<uint8_t>(room + 1);
    EXPECT_FATAL(LoadStatics(out), "saved statics");
}

TEST_F(StaticsTest, ASavedStaticWithABadIndexIsRefused) {
    Build(kRoom);
    SpawnStatic(2, 1, stat_stool, -1);
    std::vector<uint8_t> good;
    SaveStatics(good);
    // Byte 28 is the kind, byte 30 the area and byte 3 the top byte of x. Setting that one to 0x80
    // turns x from 0x00028000 into a negative number.
    struct Case {
        size_t offset;
        uint8_t value;
        const char* message;
    } cases[] = {
        {28, NUMSTATS, "saved statics"},  // no such kind
        {28, 0xFE, "saved statics"},      // below the bodies' -1
        {30, 48, "saved statics"},        // no such area
        {3, 0x80, "saved statics"},       // off the map
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so a refusal can only come from its own byte.
        std::vector<uint8_t> bad = good;
        bad[c.offset] = c.value;
        EXPECT_FATAL(LoadStatics(bad), c.message) << "offset " << c.offset;
    }
    // With 39 bytes left the length is no multiple of 40, which has its own message.
    good.pop_back();
    EXPECT_FATAL(LoadStatics(good), "not whole records");
}

}  // namespace
}  // namespace zorv
