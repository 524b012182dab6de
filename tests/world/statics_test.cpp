/*
 * Checks the life of a static: placing it, animating it, letting it vanish, removing it and
 * bringing it back in battle games. SpawnStatic appends to the list that starts at FIRSTSTAT, so
 * the tests pick up the new record through LASTSTAT straight after the call. DoSprites advances
 * the animation of active statics by one tic, and CheckCriticalStatics counts down both vanishing
 * statics and the respawn queue. The tests call these by hand, which makes every tic countable.
 * The state is global, and the fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "state/sprites.h"
#include "support/fatal.h"
#include "world/statics_fixture.h"

namespace zorv {
namespace {

using test::kRoom;
using test::StaticsTest;

// Middle of a tile in 16.16 fixed point: tile 2 gives 0x20000 + 0x8000 = 163840, which is two and
// a half tiles.
constexpr fixed Centre(int tile) {
    return (tile << 16) + 0x8000;
}

TEST_F(StaticsTest, AStaticStandsAtItsTileCentreWithItsKindsValues) {
    Build(kRoom);
    SpawnStatic(2, 1, stat_torch, -1);
    statobj_t* torch = LASTSTAT;
    ASSERT_NE(torch, nullptr);
    EXPECT_EQ(torch->which, SPRITE);
    EXPECT_EQ(torch->x, Centre(2));
    EXPECT_EQ(torch->y, Centre(1));
    EXPECT_EQ(torch->z, nominalheight);
    EXPECT_EQ(torch->shapenum, TORCH1);
    EXPECT_EQ(torch->ticcount, 2);
    EXPECT_EQ(torch->hitpoints, 2);
    EXPECT_EQ(torch->flags, 0x800423u);
    EXPECT_EQ(torch->linked_to, -1);
    // Area numbers start at wall-plane code 107, so a floor tile with code 108 belongs to area 1.
    EXPECT_EQ(torch->areanumber, MapSpot(2, 1, PLANE_WALLS) - 107);
    EXPECT_EQ(sprites[2][1], torch);
    EXPECT_EQ(torch->visspot, &spotvis[2][1]);
    // An animated static starts on a random frame.
    EXPECT_GE(torch->count, 1);
    EXPECT_LE(torch->count, 15);

    SpawnStatic(3, 1, stat_lifeitem1, -1);
    // Places are numbered from 0 in list order, so the second static is number 1 while the count
    // is 2.
    EXPECT_EQ(LASTSTAT->whichstat, 1);
    EXPECT_EQ(statcount, 2);
    // The life item counts towards the level's treasure; the torch did not.
    EXPECT_EQ(gamestate.treasuretotal, 1);
}

TEST_F(StaticsTest, HeightCodesPlaceAStatic) {
    Build(kRoom);
    // z grows downwards, from 0 at the top to 64 on the floor. In 0xB012 the digit 1 takes off one
    // floor of 64 and the digit 2 takes off 2 * 4, giving -8. In 0xB0F3 the digit F adds a floor
    // instead and the 3 takes off 12, giving 116.
    struct Case {
        int32_t kind, zoffset, z;
    } cases[] = {
        {stat_ylight, -1, 0},              // a ceiling light hangs at the top
        {stat_chandelier, 15, 0},          // 14 to 17 count as no height
        {stat_lamp, -1, 64},               // on the floor
        {stat_lamp, 0xB012, 64 - 64 - 8},  // one floor up, two steps lower
        {stat_lamp, 0xB0F3, 64 + 64 - 12},
        {stat_lamp, 11, -65},
        {stat_lamp, 12, -66},
        {stat_lamp, 7, 64},
    };
    for (const Case& c : cases) {
        SpawnStatic(2, 2, c.kind, c.zoffset);
        EXPECT_EQ(LASTSTAT->z, c.z) << "kind " << c.kind << " height " << c.zoffset;
        // The height of the latest static stays behind in this global.
        EXPECT_EQ(BaseMarkerZ, c.z);
    }
    // Floor digit 3 is refused in the fixture's level of two floors. The message quotes the low
    // byte of the code in hexadecimal, hence 32 and not 50.
    EXPECT_FATAL(SpawnStatic(2, 2, stat_lamp, 0xB032),
                 "You specified a height of 32 for the static at tilex=2 tiley=2");
}

TEST_F(StaticsTest, AStaticOffTheFloorIsRefused) {
    Build(kRoom);
    // Tile (0, 1) is the left wall of the room, whose code yields no floor area. The type in the
    // message is the number of the kind.
    EXPECT_FATAL(SpawnStatic(0, 1, stat_tree, -1),
                 "Sprite at x=0 y=1 type=63 has an illegal areanumber");
}

TEST_F(StaticsTest, MoreTouchPillarsThanTheTableHoldsAreRefused) {
    Build(kRoom);
    // Fills the eight floor tiles row by row and then starts over, so the tenth pillar (i = 9)
    // stands at x = 1 + 9 % 4 = 2, y = 1 + 2 % 2 = 1. Several statics may share a tile.
    for (int i = 0; i < 10; i++) SpawnStatic(1 + i % 4, 1 + i / 4 % 2, stat_diridatouch, -1);
    EXPECT_EQ(MISCVARS->nexttouch, 10);
    // A pillar's link is its index in the touch table, not the number of another static.
    EXPECT_EQ(LASTSTAT->linked_to, 9);
    EXPECT_EQ(MISCVARS->ETOUCH[9].x, 2);
    EXPECT_FATAL(SpawnStatic(4, 2, stat_diridatouch, -1), "touch pillar.*x=4 y=2");
}

TEST_F(StaticsTest, BattleGamesUnifyHealthAndMayTurnItIntoMines) {
    Build(kRoom);
    BATTLEMODE = true;
    gamestate.BattleOptions.SpawnHealth = 1;
    SpawnStatic(1, 1, stat_oneup, -1);
    EXPECT_EQ(LASTSTAT->itemnumber, stat_monkcrystal2);
    SpawnStatic(2, 1, stat_lifeitem2, -1);
    EXPECT_EQ(LASTSTAT->itemnumber, stat_monkcrystal1);
    SpawnStatic(3, 1, stat_pit, -1);
    SpawnStatic(4, 1, stat_mp40, -1);  // no weapons
    // Neither the pit nor the gun was placed; only the two crystals count.
    EXPECT_EQ(statcount, 2);

    gamestate.BattleOptions.SpawnMines = 1;
    SpawnStatic(1, 2, stat_monkmeal, -1);
    EXPECT_EQ(LASTSTAT->itemnumber, stat_mine);
    EXPECT_EQ(LASTSTAT->z, nominalheight);
    SpawnStatic(2, 2, stat_monkmeal, 11);  // a height code keeps the item
    EXPECT_EQ(LASTSTAT->itemnumber, stat_monkmeal);
}

TEST_F(StaticsTest, DebrisAnimatesOnceAndSmokeVanishesAfterItsFrames) {
    Build(kRoom);
    SpawnStatic(1, 1, stat_rubble, -1);
    statobj_t* rubble = LASTSTAT;
    SpawnStatic(2, 1, stat_missmoke, -1);
    statobj_t* smoke = LASTSTAT;
    // A one-shot animation starts at count 0, unlike the torch with its random start.
    EXPECT_EQ(rubble->count, 0);
    EXPECT_EQ(smoke->flags & FL_NOSPRITEMAP, FL_NOSPRITEMAP);
    EXPECT_EQ(sprites[2][1], nullptr);
    MakeStatActive(rubble);
    MakeStatActive(smoke);

    // One frame a tic: rubble steps every 2 tics from frame 0 and stops on frame 9.
    for (int i = 0; i < 19; i++) DoSprites();
    // Steps fell on tics 2, 4 and so on up to 18, which makes nine. The picture shown is the first
    // one plus the count less one, so count 9 shows RUBBLE1 + 8.
    EXPECT_EQ(rubble->shapenum, RUBBLE1 + 8);
    EXPECT_TRUE(rubble->flags & FL_ANIMATES);
    DoSprites();
    EXPECT_EQ(rubble->shapenum, RUBBLE1 + 9);
    EXPECT_FALSE(rubble->flags & FL_ANIMATES);
    // These tics must leave the finished rubble alone; they also bring the total to 23 for the
    // smoke below.
    for (int i = 0; i < 3; i++) DoSprites();
    EXPECT_EQ(rubble->shapenum, RUBBLE1 + 9);

    // Smoke steps every 6 tics from frame 0 (23 tics so far) and is gone at tic 30.
    EXPECT_EQ(smoke->shapenum, MISSMOKE1 + 2);
    DoSprites();
    EXPECT_EQ(smoke->shapenum, MISSMOKE1 + 3);
    // Tics 25 to 29, on which the fourth and last smoke picture stays up.
    for (int i = 0; i < 5; i++) DoSprites();
    EXPECT_EQ(statcount, 2);
    DoSprites();
    EXPECT_EQ(statcount, 1);
    EXPECT_EQ(FIRSTSTAT, rubble);
    // Finished rubble keeps its place on the active list, and removing the smoke must leave no
    // link to it there.
    EXPECT_EQ(firstactivestat, rubble);
    EXPECT_EQ(rubble->nextactive, nullptr);
}

TEST_F(StaticsTest, ABouncingPillarRunsForwardThenBackAndStops) {
    Build(kRoom);
    SpawnStatic(1, 1, stat_diridatouch, -1);
    statobj_t* pillar = LASTSTAT;
    // The pillar starts still; a plate's hit sets it going.
    pillar->flags |= FL_ANIMATES;
    // With one tic left on the first frame, the very first DoSprites call already steps to the
    // second picture.
    pillar->count = 1;
    pillar->ticcount = 1;
    MakeStatActive(pillar);
    const int32_t pic = SPR62_ETOUCH1;
    std::vector<int32_t> shown;
    // The limit of 60 tics makes a pillar that never stops fail the checks instead of hanging the
    // test.
    for (int i = 0; i < 60 && (pillar->flags & FL_ANIMATES); i++) {
        DoSprites();
        // A picture lasting several tics is noted once. The second picture is not seen again on
        // the way back.
        if (shown.empty() || shown.back() != pillar->shapenum) shown.push_back(pillar->shapenum);
    }
    // Back on frame 1 it stops at once on its first picture.
    EXPECT_EQ(shown, (std::vector<int32_t>{pic + 1, pic + 2, pic}));
    EXPECT_FALSE(pillar->flags & FL_ANIMATES);
    EXPECT_FALSE(pillar->flags & FL_BACKWARDS);
    EXPECT_EQ(pillar->count, 1);
}

TEST_F(StaticsTest, ASolidStaticShowsThreeColoursAndVanishes) {
    Build(kRoom);
    SpawnStatic(2, 1, stat_stool, -1);
    statobj_t* stool = LASTSTAT;
    SpawnSolidStatic(stool);
    // The hit points now serve as a counter. They take the values 246, 247 and 248, one per check,
    // and the check after 248 removes the static.
    EXPECT_EQ(stool->hitpoints, 246);
    EXPECT_EQ(firstactivestat, stool);
    CheckCriticalStatics();
    EXPECT_EQ(stool->hitpoints, 247);
    CheckCriticalStatics();
    EXPECT_EQ(stool->hitpoints, 248);
    EXPECT_EQ(statcount, 1);
    CheckCriticalStatics();
    EXPECT_EQ(statcount, 0);
    EXPECT_EQ(sprites[2][1], nullptr);
    EXPECT_EQ(firstactivestat, nullptr);
    EXPECT_EQ(FIRSTSTAT, nullptr);
}

TEST_F(StaticsTest, ARemovedStaticIsForgottenByTileRingsAndPlates) {
    Build(kRoom);
    SpawnStatic(2, 1, stat_lamp, -1);
    statobj_t* lamp = LASTSTAT;
    BulletHoles[5] = lamp;
    DEADPLAYER[3] = lamp;
    touchplatetype action{};
    action.action = DeactivateLight;
    action.swapaction = ActivateLight;
    // The plate holds the static's address as an integer. Both of its actions have to be cleared
    // on removal, since the record behind that address will be reused for another static.
    action.whichobj = reinterpret_cast<intptr_t>(lamp);
    touchplate[0] = &action;

    RemoveStatic(lamp);
    EXPECT_EQ(sprites[2][1], nullptr);
    EXPECT_EQ(BulletHoles[5], nullptr);
    EXPECT_EQ(DEADPLAYER[3], nullptr);
    EXPECT_EQ(action.action, nullptr);
    EXPECT_EQ(action.swapaction, nullptr);
    EXPECT_EQ(statcount, 0);
    // The record waits on the free list and is the next one used.
    EXPECT_EQ(lastemptystat, lamp);
    SpawnStatic(3, 1, stat_tree, -1);
    EXPECT_EQ(LASTSTAT, lamp);
    EXPECT_EQ(lastemptystat, nullptr);
    // The table outlives this test but the action is a local, so its address must not stay there.
    touchplate[0] = nullptr;
}

TEST_F(StaticsTest, ItemsWaitToRespawnOnlyWhereTheBattleOptionsSay) {
    Build(kRoom);
    BATTLEMODE = true;
    // Without this option a battle game places no weapons, and there would be nothing to remove.
    gamestate.BattleOptions.SpawnWeapons = 1;
    gamestate.BattleOptions.RespawnItems = 1;
    gamestate.BattleOptions.WeaponPersistence = 1;
    SpawnStatic(1, 1, stat_bazooka, -1);
    EXPECT_EQ(MISCVARS->NUMWEAPONS, 1);
    RemoveStatic(LASTSTAT);
    EXPECT_EQ(MISCVARS->NUMWEAPONS, 0);
    EXPECT_EQ(firstrespawn, nullptr);  // a persistent weapon stays with its taker

    SpawnStatic(2, 1, stat_fleetfeet, -1);
    const int32_t z = LASTSTAT->z;
    RemoveStatic(LASTSTAT);
    ASSERT_NE(firstrespawn, nullptr);
    EXPECT_EQ(firstrespawn->itemnumber, stat_fleetfeet);
    EXPECT_EQ(firstrespawn->tilex, 2);
    // The queue keeps the height as well as the tile, so the item can return to where it hung.
    EXPECT_EQ(firstrespawn->spawnz, z);
    BATTLEMODE = false;
}

TEST_F(StaticsTest, ATakenItemComesBackInPlaceOfWhatLiesOnItsTile) {
    Build(kRoom);
    BATTLEMODE = true;
    gamestate.BattleOptions.RespawnItems = 1;
    SpawnStatic(2, 1, stat_fleetfeet, 11);
    const int32_t z = LASTSTAT->z;
    sprites[2][1] = nullptr;
    RemoveStatic(LASTSTAT);
    SpawnStatic(2, 1, stat_garb1, -1);  // something left on the spot meanwhile
    ASSERT_NE(firstrespawn, nullptr);
    // Shortens the wait to two checks: the first only counts down, and the second brings the item
    // back.
    firstrespawn->ticcount = 2;
    CheckCriticalStatics();
    EXPECT_EQ(sprites[2][1]->itemnumber, stat_garb1);
    CheckCriticalStatics();
    statobj_t* back = sprites[2][1];
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->itemnumber, stat_fleetfeet);
    EXPECT_EQ(back->z, z);
    EXPECT_EQ(firstactivestat, back);
    // The rubbish on the tile was removed from the list, not merely covered in the tile table.
    EXPECT_EQ(statcount, 1);
    EXPECT_EQ(firstrespawn, nullptr);
    BATTLEMODE = false;
}

TEST_F(StaticsTest, ARespawningCrateClearsAwayItsOwnDebris) {
    Build(kRoom);
    BATTLEMODE = true;
    gamestate.BattleOptions.RespawnItems = 1;
    SpawnStatic(1, 1, stat_tree, -1);
    SpawnStatic(2, 1, stat_tntcrate, -1);
    statobj_t* crate = LASTSTAT;
    SpawnSolidStatic(crate);  // an exploding crate respawns
    SpawnStatic(3, 1, stat_woodfrag, -1);
    // The statics are numbered 0, 1 and 2, so the crate is linked to 2. The debris lies on another
    // tile and can only be found through this number.
    crate->linked_to = LASTSTAT->whichstat;
    // Three checks use up the counter of a vanishing static, and the crate enters the respawn
    // queue.
    for (int i = 0; i < 3; i++) CheckCriticalStatics();
    ASSERT_NE(firstrespawn, nullptr);
    EXPECT_EQ(firstrespawn->itemnumber, stat_tntcrate);
    firstrespawn->ticcount = 1;
    CheckCriticalStatics();
    const std::vector<statobj_t*> all = Statics();
    ASSERT_EQ(all.size(), 2u);
    // The tree shows that only the linked debris is cleared away.
    EXPECT_EQ(all[0]->itemnumber, stat_tree);
    EXPECT_EQ(all[1]->itemnumber, stat_tntcrate);
    EXPECT_EQ(sprites[3][1], nullptr);
    BATTLEMODE = false;
}

}  // namespace
}  // namespace zorv
