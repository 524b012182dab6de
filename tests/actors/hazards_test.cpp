/*
 * Steps spears, columns, boulders, springs, gas, lifts, wind, blades, fire jets and guns by hand
 * and checks what they do to the players and enemies near them. A test places a device in a chosen
 * state and calls its think function directly, so one call stands for one tic of that device and
 * the rest of the world stands still. Frames that act on their last tic are reached through
 * EndOfFrame. Much of the outcome lands in globals such as gamestate, MISCVARS and PLAYERSTATE, so
 * tests set the values they rely on before the first call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/hazards/devices.h"
#include "actors/hazards/hazards.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "actors/states.h"
#include "base/fixed.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "support/actor_world.h"
#include "world/areas.h"
#include "world/map.h"

namespace zorv {
namespace {

// A room eight tiles wide and three deep.
constexpr const char* kRoom = R"(
map
##########
#........#
#........#
#.......>#
##########
)";

constexpr int32_t kEastArrow = 72;

class Hazards : public ::testing::Test {
protected:
    Hazards() : world(kRoom) {}
    // Clears FL_SHOOTABLE whatever the spawn gave the actor, so a test that needs a shootable
    // device must set the flag again, as the gun test does.
    objtype* Place(classtype c, int32_t x, int32_t y, const statetype* s) {
        objtype* ob = world.SpawnActor(c, x, y, s);
        ob->flags &= ~FL_SHOOTABLE;
        return ob;
    }
    // Puts the actor in the state on the state's last tic.
    static void EndOfFrame(objtype* ob, const statetype* s) {
        // The order matters: NewState loads the frame's own tic count, which would overwrite a
        // zero written before it.
        NewState(ob, s);
        ob->ticcount = 0;
    }
    test::ActorWorld world;
};

TEST_F(Hazards, ASpearNeverBlocksThePlayerStandingInItAndBlocksOthersOnlyWhenOut) {
    objtype* pl = world.SpawnPlayer(6, 1, test::kEast);
    objtype* spear = Place(spearobj, 2, 1, &s_spearup1);
    spear->z = pl->z;

    T_Spears(spear);
    EXPECT_TRUE(spear->flags & FL_BLOCKING) << "out, with the player away";
    NewState(spear, &s_spearup8);
    T_Spears(spear);
    EXPECT_FALSE(spear->flags & FL_BLOCKING) << "retracted";

    pl->x = spear->x + 0x1000;
    pl->y = spear->y;
    NewState(spear, &s_spearup2);
    T_Spears(spear);
    EXPECT_FALSE(spear->flags & FL_BLOCKING) << "out, with the player standing in it";

    // The reach includes its edges.
    pl->x = spear->x + 0x5000;
    // Both limits are tested together: 0x5000 is 5/16 of a tile sideways and 20 is the height
    // difference. One more fixed-point unit in x, 0x5001, is already outside.
    pl->z = spear->z - 20;
    T_Spears(spear);
    EXPECT_FALSE(spear->flags & FL_BLOCKING) << "at the edge of the spear";
    pl->x = spear->x + 0x5001;
    T_Spears(spear);
    EXPECT_TRUE(spear->flags & FL_BLOCKING) << "just past it";
}

TEST_F(Hazards, AFloorColumnCarriesThePlayerUpAndDown) {
    objtype* pl = world.SpawnPlayer(6, 1, test::kEast);
    objtype* column = Place(crushcolobj, 2, 1, &s_columnupup3);
    pl->x = column->x;
    pl->y = column->y;

    // One call raises the column by 4, so temp1 goes from 0 to 4 and temp2 is maxheight + 32 less
    // that height. The player gets the same 4 units per tic as fixed-point momentum, 0x40000,
    // negative because up is toward smaller z. The two actors also point at each other through
    // whatever.
    T_CrushUp(column);
    EXPECT_EQ(column->temp1, 4);
    EXPECT_EQ(column->temp2, maxheight + 32 - 4);
    EXPECT_EQ(pl->momentumz, -0x40000);
    EXPECT_EQ(pl->whatever, column);
    EXPECT_EQ(column->whatever, pl);

    NewState(column, &s_columnupdown2);
    T_CrushUp(column);
    EXPECT_EQ(column->temp1, 0);
    EXPECT_EQ(pl->momentumz, 0x40000);
}

TEST_F(Hazards, ABoulderCrushesTheEnemyUnderItWhateverItsHitPoints) {
    struct Case {
        int32_t violence;
        const statetype* expected;
    };
    for (const Case& c : {Case{3, &s_guts1}, Case{0, UpdateState(CRUSH, lowguardobj)}}) {
        gamestate.violence = c.violence;
        objtype* guard = world.SpawnActor(lowguardobj, 3, 2, &s_lowgrdstand);
        // Far more hit points than ordinary damage would remove, so reaching zero shows that the
        // crush ignores the amount left.
        guard->hitpoints = 30000;
        objtype* boulder = Place(boulderobj, 3, 2, &s_boulderdrop3);
        boulder->target = guard;
        EndOfFrame(boulder, &s_boulderdrop3);

        T_BoulderDrop(boulder);
        EXPECT_TRUE(IsDying(guard));
        EXPECT_EQ(guard->hitpoints, 0);
        EXPECT_EQ(guard->state, c.expected) << "violence " << c.violence;
        EXPECT_EQ(boulder->target, nullptr) << "a boulder crushes once";
    }
}

TEST_F(Hazards, ABoulderLandsThenRolls) {
    objtype* boulder = Place(boulderobj, 3, 2, &s_boulderdrop12);
    boulder->z = 0;
    nominalheight = 40;
    int32_t tics = 0;
    // z grows downward, so the boulder falls from 0 to the floor at 40. The limit of 100 tics
    // keeps a boulder that never lands from hanging the test.
    while (boulder->state == &s_boulderdrop12 && tics < 100) {
        T_BoulderDrop(boulder);
        tics++;
    }
    EXPECT_EQ(boulder->state, &s_boulderroll1);
    EXPECT_EQ(boulder->z, 40);
    EXPECT_EQ(boulder->momentumz, 0);
}

TEST_F(Hazards, ASpringboardLaunchesThePeopleOnItButNotTheRobots) {
    objtype* spring = Place(springobj, 3, 2, &s_autospring3);
    objtype* monk = world.SpawnActor(dfiremonkobj, 3, 2, &s_firemonkstand);
    objtype* robot = world.SpawnActor(roboguardobj, 3, 2, &s_robogrdstand);
    // All three share one height and start at rest, so any momentum found afterwards came from the
    // spring, and only the class separates monk from robot.
    for (objtype* ob : {spring, monk, robot}) {
        ob->z = 40;
        ob->momentumz = 0;
    }
    T_Spring(spring);
    EXPECT_LT(monk->momentumz, 0);
    EXPECT_EQ(robot->momentumz, 0);
}

TEST_F(Hazards, GasTintsForSeventyTicsFadesOverTheLastThirtyFiveAndTakesTheMaskAtTheEnd) {
    objtype* pl = world.SpawnPlayer(6, 1, test::kEast);
    pl->flags |= FL_GASMASK;
    objtype* grate = Place(gasgrateobj, 2, 2, &s_gas2);
    grate->flags |= FL_ENABLED;
    // The gas lasts 1050 tics in all, and temp3 is the countdown to the next damage. The tint
    // climbs to 16 over 70 tics, so 35 tics give 35 * 16 / 70 = 8. After 35 + 35 + 963 tics 17
    // remain, and the fade gives 17 * 16 / 35 = 7 in whole numbers.
    grate->dirchoosetime = 1050;
    grate->temp3 = 105;
    MISCVARS->GASON = 1;

    auto run = [&](int32_t tics) {
        for (int32_t i = 0; i < tics; i++) T_Count(grate);
    };
    run(35);
    EXPECT_EQ(MISCVARS->gasindex, 8);
    run(35);
    EXPECT_EQ(MISCVARS->gasindex, 16);
    run(1050 - 70 - 17);
    EXPECT_EQ(MISCVARS->gasindex, 17 * 16 / 35);
    EXPECT_EQ(grate->state, &s_gas2);
    EXPECT_TRUE(pl->flags & FL_GASMASK);
    run(17);
    EXPECT_EQ(grate->state, &s_gas1);
    EXPECT_EQ(MISCVARS->gasindex, 0);
    EXPECT_EQ(MISCVARS->GASON, 0);
    EXPECT_FALSE(grate->flags & FL_ENABLED);
    EXPECT_FALSE(pl->flags & FL_GASMASK);
    EXPECT_EQ(PLAYERSTATE[0].protectiontime, 1);
}

TEST_F(Hazards, ALinkedColumnGoesOnAtAnArrowAnUnlinkedOneStopsAndCountsASecret) {
    for (int32_t linked : {1, 0}) {
        // The linked case uses row 2 and the other row 1, so the first column, still in the world,
        // is not in the way of the second.
        MapSpot(3, 1 + linked, PLANE_OBJECTS) = kEastArrow;
        objtype* column = Place(pillarobj, 1, 1 + linked, &s_pushcolumn1);
        column->flags |= FL_ENABLED | FL_NOFRICTION;
        column->speed = 2048;
        column->dir = east;
        column->momentumx = 2048;
        column->temp1 = 0x20000;
        column->temp2 = linked;
        int32_t secrets = gamestate.secrettotal;
        // 64 steps of 2048 make 0x20000, exactly the two tiles from tile 1 to the arrow on tile 3.
        // The last call is the arrival, where temp1 is loaded again with the full distance in both
        // cases and only the linked column stays enabled.
        for (int32_t i = 0; i < 64; i++) T_MoveColumn(column);
        EXPECT_EQ(column->tilex, 3);
        EXPECT_EQ(column->temp1, 0x20000);
        EXPECT_EQ(static_cast<bool>(column->flags & FL_ENABLED), linked == 1);
        EXPECT_EQ(gamestate.secrettotal, secrets + (linked ? 0 : 1));
    }
}

TEST_F(Hazards, ADiskWithSomeoneUnderItStopsFollowingItsMaster) {
    objtype* master = Place(diskobj, 6, 2, &s_diskmaster);
    objtype* disk = Place(diskobj, 2, 2, &s_elevdisk);
    disk->target = master;
    // Bit 0x400 is set while the disk follows its master. Losing it freezes the disk at its
    // height, and regaining it copies the master's height, momentum and temp3.
    disk->flags |= 0x400;
    disk->temp1 = 1;
    disk->temp2 = -40;
    disk->z = -20;
    disk->momentumz = -0x40000;
    objtype* pl = world.SpawnPlayer(2, 2, test::kEast);
    // Larger z is lower, so the player stands 30 units below the disk and blocks its way down.
    pl->z = disk->z + 30;

    T_ElevDisk(disk);
    EXPECT_EQ(disk->z, -20);
    EXPECT_FALSE(disk->flags & 0x400);

    // The tile is moved along with the position, so that the player has left the disk's tile by
    // either measure.
    pl->x += 0x10000;
    pl->tilex++;
    master->z = disk->z + 20;
    T_ElevDisk(disk);
    EXPECT_FALSE(disk->flags & 0x400) << "too far from the master to catch it";
    // A gap of 20 was too wide to catch the master and one of 5 is close enough. The disk then
    // snaps to the master's height instead of closing the gap gradually.
    master->z = disk->z + 5;
    master->momentumz = 0x40000;
    master->temp3 = 1;
    T_ElevDisk(disk);
    EXPECT_TRUE(disk->flags & 0x400);
    EXPECT_EQ(disk->z, master->z);
    EXPECT_EQ(disk->momentumz, master->momentumz);
    EXPECT_EQ(disk->temp3, 1);
}

// The lift rises to its top, rests, goes down to its bottom, rests and rises again.
TEST_F(Hazards, TheMasterDiskGoesUpAndDownForEver) {
    objtype* master = Place(diskobj, 6, 2, &s_diskmaster);
    master->temp1 = 1;
    master->temp2 = nominalheight - 20;
    master->momentumz = -0x40000;
    int32_t top = nominalheight, bottom = nominalheight, turns = 0;
    int32_t lastmomz = master->momentumz;
    for (int32_t tic = 0; tic < 600; tic++) {
        T_ElevDisk(master);
        top = std::min(top, master->z);
        bottom = std::max(bottom, master->z);
        // lastmomz keeps the last speed that was not zero, so a rest between rising and sinking
        // counts as one turn, not two. Three turns mean the lift went up, down, up and down again,
        // past a rest at each end.
        if (master->momentumz != 0 && lastmomz != 0 && master->momentumz != lastmomz) turns++;
        if (master->momentumz != 0) lastmomz = master->momentumz;
    }
    // The lift moves 4 units a tic, so it may turn up to one step short of its top.
    EXPECT_GE(top, nominalheight - 20);
    EXPECT_LE(top, nominalheight - 16);
    EXPECT_LE(bottom, nominalheight + 43);
    EXPECT_GE(bottom, nominalheight + 40);
    EXPECT_GE(turns, 3) << "the lift stopped after a pause";
}

TEST_F(Hazards, TheNearerOfTwoWindsSetsTheVolume) {
    objtype* pl = world.SpawnPlayer(1, 1, test::kEast);
    player = pl;
    areabyplayer.fill(true);
    objtype* far = Place(inertobj, 8, 1, &s_wind);
    objtype* near = Place(inertobj, 3, 1, &s_wind);
    far->areanumber = near->areanumber = pl->areanumber;
    StopWind();
    // The far wind goes first, so the near one has to replace a distance already recorded. The
    // shift by 13 leaves eighths of a tile, and the 1000 that StopWind restores is beyond anything
    // this room can give.
    T_Wind(far);
    T_Wind(near);
    EXPECT_EQ(WindDistance, FindDistance(2 << 16, 0) >> 13);
    EXPECT_EQ(WindCurrentDistance, WindDistance);
    EXPECT_EQ(WindPlaying, 1);
    StopWind();
    EXPECT_EQ(WindDistance, 1000);
    EXPECT_EQ(WindPlaying, 0);
}

TEST_F(Hazards, PlatesSwitchAHazardOnAndOffAndABladeSetsOffWithItsRider) {
    objtype* blade = Place(bladeobj, 2, 1, &s_spinupblade1);
    // Cleared first so that the test can see EnableObject wake the blade as well as enable it.
    blade->flags &= ~FL_ACTIVE;
    blade->dir = east;
    blade->speed = 3072;
    objtype* rider = world.SpawnActor(lowguardobj, 2, 1, &s_lowgrdstand);
    blade->whatever = rider;

    // The actor travels as an integer holding its address. Zero, passed at the end, must be
    // accepted as no actor at all.
    EnableObject(reinterpret_cast<intptr_t>(blade));
    EXPECT_TRUE(blade->flags & FL_ENABLED);
    EXPECT_TRUE(blade->flags & FL_ACTIVE);
    EXPECT_EQ(blade->momentumx, 3072);
    EXPECT_EQ(rider->momentumx, 3072);
    DisableObject(reinterpret_cast<intptr_t>(blade));
    EXPECT_FALSE(blade->flags & FL_ENABLED);
    EnableObject(0);
}

// The hazards that deal damage, at the hardest level, where nothing is halved.
class HazardDamage : public Hazards {
protected:
    // The base constructor has already loaded the world, so these values are set on top of it.
    // Exact losses in the tests below depend on this difficulty.
    HazardDamage() {
        gamestate.difficulty = 3;
        pl = world.SpawnPlayer(3, 2, test::kEast);
        PLAYERSTATE[0].health = 100;
    }
    int32_t Health() const { return PLAYERSTATE[0].health; }
    objtype* pl;
};

TEST_F(HazardDamage, AFireJetBurnsOnlyOnItsDamageFrames) {
    struct Case {
        const statetype* frame;
        bool burns;
    };
    const Case cases[] = {{&s_firejetup1, false},  {&s_firejetup5, false}, {&s_firejetup6, true},
                          {&s_firejetup8, true},   {&s_firejetup9, false}, {&s_firejetup16, true},
                          {&s_firejetup21, false}, {&s_firejetup23, true}};
    objtype* jet = Place(firejetobj, 3, 2, &s_firejetup1);
    jet->dir = nodir;
    for (const Case& c : cases) {
        // Health is refilled for each case, so a burning frame always shows as 100 - 6 = 94 and
        // losses do not add up along the table.
        PLAYERSTATE[0].health = 100;
        EndOfFrame(jet, c.frame);
        HazardPathThink(jet);
        EXPECT_EQ(Health(), c.burns ? 94 : 100) << GetIndexForState(c.frame);
    }
    // Not on the frame's last tic: nothing yet.
    PLAYERSTATE[0].health = 100;
    NewState(jet, &s_firejetup2);
    HazardPathThink(jet);
    EXPECT_EQ(Health(), 100);
}

// Players and the walking enemies are hurt; the rolling robot guard is not.
TEST_F(HazardDamage, AFireJetBurnsWalkersButNotTheRobotGuard) {
    objtype* guard = world.SpawnActor(lowguardobj, 4, 2, &s_lowgrdstand);
    objtype* robot = world.SpawnActor(roboguardobj, 4, 2, &s_robogrdstand);
    for (objtype* ob : {guard, robot}) {
        ob->flags |= FL_SHOOTABLE;
        ob->hitpoints = 100;
        // Both were spawned on tile 4; moving them onto the player puts all three at one point
        // within the jet's reach.
        ob->x = pl->x;
        ob->y = pl->y;
        ob->z = pl->z;
    }
    objtype* jet = Place(firejetobj, 3, 2, &s_firejetup6);
    jet->dir = nodir;
    EndOfFrame(jet, &s_firejetup6);
    HazardPathThink(jet);
    EXPECT_EQ(Health(), 94);
    EXPECT_LT(guard->hitpoints, 100);
    EXPECT_EQ(robot->hitpoints, 100);
}

TEST_F(HazardDamage, TheAsbestosSuitSparesFromFireButNotFromBlades) {
    pl->flags |= FL_ASBESTOS;
    objtype* jet = Place(firejetobj, 3, 2, &s_firejetup6);
    jet->dir = nodir;
    EndOfFrame(jet, &s_firejetup6);
    HazardPathThink(jet);
    EXPECT_EQ(Health(), 100);
    // The suit is still on and the jet is not stepped again, so the six points lost here are the
    // blade's alone.
    objtype* blade = Place(bladeobj, 3, 2, &s_upblade3);
    blade->dir = nodir;
    EndOfFrame(blade, &s_upblade3);
    HazardPathThink(blade);
    EXPECT_EQ(Health(), 94);
}

TEST_F(HazardDamage, ADisabledBladeStaysPutButStillCuts) {
    objtype* blade = Place(bladeobj, 3, 2, &s_spinupblade4);
    blade->dir = east;
    blade->speed = 3072;
    fixed x = blade->x;
    for (int32_t i = 0; i < 20; i++) {
        // Puts every call on a frame's last tic; otherwise most of the twenty calls would only
        // count down.
        blade->ticcount = 0;
        HazardPathThink(blade);
    }
    EXPECT_EQ(blade->x, x);
    EXPECT_LT(Health(), 100);
}

TEST_F(HazardDamage, ABoulderHitsThePlayerUnderItForTwoHundredOnce) {
    // Raised above the fixture's 100 so that the player survives: 300 - 200 = 100. The target is
    // not set again for the second frame, which must do no harm.
    PLAYERSTATE[0].health = 300;
    objtype* boulder = Place(boulderobj, 3, 2, &s_boulderdrop4);
    boulder->target = pl;
    EndOfFrame(boulder, &s_boulderdrop4);
    T_BoulderDrop(boulder);
    EXPECT_EQ(Health(), 100);
    EndOfFrame(boulder, &s_boulderdrop5);
    T_BoulderDrop(boulder);
    EXPECT_EQ(Health(), 100);
}

TEST_F(HazardDamage, GasHurtsEveryHundredAndFiveTicsButNotThroughAMask) {
    objtype* grate = Place(gasgrateobj, 5, 2, &s_gas2);
    grate->dirchoosetime = 1050;
    grate->temp3 = 105;
    // 104 calls bring the countdown from 105 to 1, and the next one takes 20 health and starts it
    // again. The 105 calls with the mask on therefore contain exactly one more strike, which must
    // cost nothing.
    for (int32_t i = 0; i < 104; i++) T_Count(grate);
    EXPECT_EQ(Health(), 100);
    T_Count(grate);
    EXPECT_EQ(Health(), 80);
    pl->flags |= FL_GASMASK;
    for (int32_t i = 0; i < 105; i++) T_Count(grate);
    EXPECT_EQ(Health(), 80);
}

TEST_F(HazardDamage, AGunRaisesForATargetInItsLaneAndLowersWhenItLeaves) {
    objtype* gun = Place(patrolgunobj, 1, 2, &s_gunstand);
    gun->flags |= FL_SHOOTABLE;
    gun->dir = north;
    T_GunStand(gun);
    EXPECT_EQ(gun->state, &s_gunstand) << "facing away";
    gun->dir = east;
    T_GunStand(gun);
    EXPECT_EQ(gun->state, &s_gunraise1);
    EXPECT_EQ(gun->target, pl);

    EndOfFrame(gun, &s_gunfire1);
    A_GunShoot(gun);
    EXPECT_EQ(gun->state, &s_gunfire1);
    EXPECT_EQ(pl->target, gun);
    // One tile north takes the player out of the gun's row, and the next shot call must drop the
    // target and lower the gun.
    pl->y -= 0x10000;
    A_GunShoot(gun);
    EXPECT_EQ(gun->state, &s_gunlower1);
    EXPECT_EQ(gun->target, nullptr);
}

}  // namespace
}  // namespace zorv
