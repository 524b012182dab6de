#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fatal.h"
#include "world/animated_walls.h"
#include "world/level_objects.h"
#include "world/masked_walls.h"
#include "world/plates.h"

namespace zorv {
namespace {

class MaskedWallsTest : public test::LevelObjectsTest {
protected:
    // The order of the lumps matters, since the tests count from one lump number to the next.
    // MULTI1 is followed by the pictures that a broken pane steps through, and numbered names such
    // as FPLACE1 to FPLACE4 must stay together.
    void SetUp() override {
        LevelObjectsTest::SetUp();
        std::vector<test::TestLump> lumps;
        auto add = [&](const std::string& name) { lumps.push_back({name, {1}}); };
        for (const char* name :
             {"PEEPMASK", "DOGMASK", "MULTI1",   "MULTI2",   "MULTI3",   "MASKED1",  "MASKED2",
              "MASKED3",  "MASKED4", "EXITARCH", "EXITARCA", "RAILING",  "ENTRARCH", "ABOVEM4",
              "ABOVEM4A", "ABOVEM5", "ABOVEM5A", "ABOVEM5B", "ABOVEM5C", "ABOVEM9",  "SIDE21"})
            add(name);
        // The sixteen HMASK lumps must come straight after this empty marker, because High()
        // counts from it.
        lumps.push_back({"HMSKSTRT", {}});
        for (int i = 1; i <= 16; i++) add("HMASK" + std::to_string(i));
        for (const char* first : {"FPLACE", "ANIMFAC"})
            for (int i = 1; i <= 4; i++) add(first + std::to_string(i));
        // The two paths are kept in named strings because the list below holds only their c_str()
        // pointers, which must stay valid during the call.
        const std::string objects = dir.Path("objects.wad");
        const std::string masked = dir.WriteArchive("masked.wad", lumps);
        const char* files[] = {objects.c_str(), masked.c_str(), nullptr};
        W_InitMultipleFiles(files);
    }

    // Set-up needs the built map, and the area numbers are fixed once the masked walls exist.
    // Tests that expect set-up to fail call Build alone, so that the fatal error is raised inside
    // EXPECT_FATAL.
    void BuildMasked(std::string_view source) {
        Build(source);
        SetupMaskedWalls();
        FixMaskedWallAreaNumbers();
    }

    // High(9) is the ninth lump after the marker, which is HMASK9.
    static int32_t High(int n) { return W_GetNumForName("HMSKSTRT") + n; }
};

// A row of four panes that break together between two rooms.
constexpr const char* kPanes = R"(
legend
M = masked multi1
map
######
#....#
#MMMM#
#>...#
######
)";

TEST_F(MaskedWallsTest, ShootingOnePaneOfARowBreaksTheWholeRowEachWithItsAnimation) {
    BuildMasked(kPanes);
    ASSERT_EQ(maskednum, 4);
    const int32_t above = Area(1, 1);
    const int32_t below = Area(1, 3);
    // Each of the four panes joins the two rooms once.
    EXPECT_EQ(areaconnect[above][below], 4);
    EXPECT_FALSE(maskobjlist[0]->vertical);
    // The low bits of the tile hold the pane's index: the row starts at x=1, so the pane at x=2 is
    // number 1.
    EXPECT_EQ(tilemap[2][2], MWALLTILE | 1);
    EXPECT_EQ(maskobjlist[1]->flags, 0x0F);
    const int32_t first = maskobjlist[0]->bottomtexture;
    EXPECT_EQ(first, W_GetNumForName("MULTI1"));

    // Pane 1 has neighbours on both sides, so the break has to spread to the left as well as to
    // the right.
    EXPECT_EQ(UpdateMaskedWall(1), 1);
    int32_t animations = 0;
    for (animmaskedwallobj_t* a = FIRSTANIMMASKEDWALL; a; a = a->next) animations++;
    EXPECT_EQ(animations, 4);
    for (int i = 0; i < 4; i++) {
        const word flags = maskobjlist[i]->flags;
        EXPECT_EQ(flags & (MW_SHOOTABLE | MW_BLOCKING | MW_BLOCKINGCHANGES), 0) << i;
        EXPECT_TRUE(flags & MW_ABOVEPASSABLE) << i;
    }
    EXPECT_EQ(UpdateMaskedWall(1), 0);  // a broken pane breaks no more

    for (int frame = 0; frame < 40; frame++) DoAnimatedMaskedWalls();
    EXPECT_EQ(FIRSTANIMMASKEDWALL, nullptr);
    // Only the number is compared: in this archive the ninth lump after MULTI1 is RAILING.
    for (int i = 0; i < 4; i++) EXPECT_EQ(maskobjlist[i]->bottomtexture, first + 9) << i;
}

TEST_F(MaskedWallsTest, ASinglePaneBlocksUntilItBreaks) {
    BuildMasked(R"(
legend
G = p0 168
map
#####
#...#
##G##
#>..#
#####
)");
    maskedwallobj_t& mw = *maskobjlist[0];
    EXPECT_EQ(mw.flags, 0x0B);
    EXPECT_EQ(mw.bottomtexture, W_GetNumForName("MASKED4"));
    UpdateMaskedWall(0);
    // No MW_MULTI is left here, unlike the panes of a row, which keep it after breaking.
    EXPECT_EQ(mw.flags, MW_ABOVEPASSABLE);
}

TEST_F(MaskedWallsTest, PlatformsTakeTheirKindFromPlaneTwoAndMetalOnesClearTheirTile) {
    BuildMasked(R"(
legend
W = p2 5
M = p0 21, p2 5
V = p2 1
map
#######
###.###
#>W.V.#
###M###
#######
)");
    // The objects are numbered row by row, so the upright one at (4, 2) comes before the metal one
    // at (3, 3).
    ASSERT_EQ(maskednum, 3);
    const maskedwallobj_t& wood = *maskobjlist[0];
    EXPECT_EQ(wood.bottomtexture, High(9));
    EXPECT_EQ(wood.toptexture, -1);
    EXPECT_EQ(wood.flags, 0x110 | MW_BOTTOMFLIPPING);
    const maskedwallobj_t& upright = *maskobjlist[1];
    EXPECT_TRUE(upright.vertical);  // walls above and below
    const maskedwallobj_t& metal = *maskobjlist[2];
    EXPECT_EQ(metal.bottomtexture, High(15));
    EXPECT_EQ(actorat[3][3], nullptr);
    // The height depends on the kind in plane two: kind 5 gives a value relative to nominalheight,
    // kind 1 the fixed value -10.
    EXPECT_EQ(PlatformHeight(2, 2), nominalheight - 64);
    EXPECT_EQ(PlatformHeight(4, 2), -10);
}

TEST_F(MaskedWallsTest, PlatformsOnWallsOrStandingAloneAreFatal) {
    Build(R"(
legend
X = wall 3, p2 5
map
#####
##X##
#>..#
#####
)");
    EXPECT_FATAL(SetupMaskedWalls(), "platform ontop a wall at x=2 y=1");
    Build(R"(
legend
V = p2 1
map
#######
#.....#
#..V..#
#>....#
#######
)");
    EXPECT_FATAL(SetupMaskedWalls(), "Perpendicular platform used with no wall near it");
}

TEST_F(MaskedWallsTest, ALoadedGameBreaksAgainThePanesThatWereBroken) {
    BuildMasked(kPanes);
    UpdateMaskedWall(0);
    std::vector<uint8_t> saved;
    SaveMaskedWalls(saved);
    // Two bytes for each of the four panes, low byte first.
    ASSERT_EQ(saved.size(), 8u);
    EXPECT_EQ(saved[0] | (saved[1] << 8), MW_MULTI | MW_ABOVEPASSABLE);

    Reset();
    loadedgame = true;
    LoadMaskedWalls(saved);
    loadedgame = false;
    ASSERT_EQ(maskednum, 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(maskobjlist[i]->flags, MW_MULTI | MW_ABOVEPASSABLE);

    // Six bytes describe three panes, but the level has four.
    saved.resize(6);
    Reset();
    EXPECT_FATAL(LoadMaskedWalls(saved), "Different number of Masked Walls");
}

TEST_F(MaskedWallsTest, AnimatedWallsStepOnePictureWhenTheirCountHasRunOut) {
    SetupAnimatedWall(0);
    SetupAnimatedWall(3);
    const int32_t fire = animwalls[0].basetexture;
    const int32_t factory = animwalls[3].basetexture;
    // Three calls leave the picture alone and the fourth steps it. Twelve more make sixteen calls,
    // four for each of four pictures, which brings the first one back. Wall 3 is slower: sixteen
    // calls do not move it, forty-one move it by one.
    for (int frame = 0; frame < 3; frame++) AnimateWalls();
    EXPECT_EQ(animwalls[0].texture, fire);
    AnimateWalls();
    EXPECT_EQ(animwalls[0].texture, fire + 1);
    for (int frame = 0; frame < 12; frame++) AnimateWalls();
    EXPECT_EQ(animwalls[0].texture, fire);  // four pictures, then round again
    EXPECT_EQ(animwalls[3].texture, factory);
    for (int frame = 0; frame < 25; frame++) AnimateWalls();
    EXPECT_EQ(animwalls[3].texture, factory + 1);
}

TEST_F(MaskedWallsTest, ASavedSwitchComesBackWithItsPictureAndPlate) {
    Build(R"(
legend
S = switch on
T = switch off
map
######
#S#T##
#>...#
######
)");
    const word on = tilemap[1][1];
    const word off = tilemap[3][1];
    // The switch table is emptied so that the two spawned here take entries 0 and 1 and plates 1
    // and 2.
    lastswitch = switches.data();
    switches.fill({});
    lastswitch->flags = SW_ON;
    SpawnSwitchThingy(1, 1);
    SpawnSwitchThingy(3, 1);
    EXPECT_EQ(actorat[1][1], &switches[0]);
    EXPECT_EQ(touchindices[3][1], 2);
    // The player throws both.
    switches[0].flags &= ~SW_ON;
    switches[1].flags |= SW_ON;

    std::vector<uint8_t> saved;
    SaveSwitches(saved);
    // Twelve bytes a switch; bytes 8 and 9 of each record are its tile x and y.
    ASSERT_EQ(saved.size(), 24u);
    const std::vector<uint8_t> first = {WALL, 0, 0, 0, SW_SPAWNED, 0, 0, 0, 1, 1, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 12), first);

    Reset();
    LoadSwitches(saved);
    EXPECT_EQ(lastswitch, switches.data() + 2);
    // The on and off pictures are neighbours, so a thrown switch differs by one from the tile that
    // the map was built with.
    EXPECT_EQ(tilemap[1][1], on - 1);
    EXPECT_EQ(tilemap[3][1], off + 1);
    EXPECT_EQ(actorat[3][1], &switches[1]);
    EXPECT_EQ(touchindices[1][1], 1);

    // This moves the first switch from (1, 1) to (1, 2), where the player starts.
    saved[9] = 2;  // a switch on open floor
    Reset();
    EXPECT_FATAL(LoadSwitches(saved), "does not stand on a switch");
}

}  // namespace
}  // namespace zorv
