/*
 * Places start tiles in one walled room and checks where SetupPlayers, AssignTeams and
 * RespawnPlayerobj put the players. Each test sets the battle mode, the team play flag and the
 * number of players before the call, since the fixture resets them to a single player alone. Team
 * tests also give out uniform colours and call AssignTeams first, because the teams must exist
 * when the players are placed. Where the choice among locations is free, the tests compare sets of
 * tiles or distances instead of exact places.
 */
#include "world/spawn_locations.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "actors/actor.h"
#include "base/random.h"
#include "base/zone.h"
#include "battle/teams.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "support/fatal.h"
#include "world/areas.h"
#include "world/map_fixture.h"
#include "world/statics.h"

namespace zorv {
namespace {

constexpr word kStartA = 20;
constexpr word kStartB = 21;
constexpr word kBattleStart = 274;

// One room of area 1 from (10, 10) to (29, 19), walls around it.
class SpawnTest : public test::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // The zone memory is started once for the whole program, so a later test must not start it
        // again.
        if (!zonememorystarted) Z_Init(50000, 1000000);
        // These tables are global and may still point to objects of an earlier test, so they are
        // emptied before anyone is placed.
        for (auto& column : actorat) column.fill(nullptr);
        for (auto& column : sprites)
            for (statobj_t*& s : column) s = nullptr;
        InitActorList();
        PLAYER.fill(nullptr);
        // The border lies on columns 9 and 30 and rows 9 and 20, which leaves 20 by 10 floor
        // tiles, the number given to area 1 below.
        for (int x = 9; x <= 30; x++)
            for (int y = 9; y <= 20; y++)
                MapSpot(x, y, PLANE_WALLS) = (x == 9 || x == 30 || y == 9 || y == 20) ? 1 : 108;
        numareatiles.fill(0);
        numareatiles[1] = 20 * 10;
        gamestate.battlemode = battle_StandAloneGame;
        gamestate.teamplay = false;
        numplayers = 1;
        insetupgame = true;
        // A fixed random index makes the choice of places the same on each run.
        SetRNGindex(0);
    }
    void TearDown() override {
        insetupgame = false;
        MapTest::TearDown();
    }

    std::pair<int, int> TileOf(int player) const {
        return {PLAYER[player]->tilex, PLAYER[player]->tiley};
    }
};

TEST_F(SpawnTest, TheSinglePlayerStartsOnTheLastStartTile) {
    // The second tile is further along in both x and y, so it is the last one whichever way the
    // map is scanned.
    MapSpot(10, 15, PLANE_OBJECTS) = kStartA;
    MapSpot(20, 17, PLANE_OBJECTS) = kStartB;
    SetupPlayers();
    EXPECT_EQ(NUMSPAWNLOCATIONS, 2);
    EXPECT_EQ(FIRST.x, 20);
    EXPECT_EQ(FIRST.y, 17);
    EXPECT_EQ(FIRST.dir, 2);
    ASSERT_NE(PLAYER[0], nullptr);
    EXPECT_EQ(TileOf(0), std::make_pair(20, 17));
}

TEST_F(SpawnTest, AtMostFiftyLocationsAreKept) {
    // Sixty starts fill three rows of twenty, from (10, 10) to (29, 12). The list stops growing at
    // its limit, yet the single start goes on following the scan.
    for (int i = 0; i < 60; i++) MapSpot(10 + i % 20, 10 + i / 20, PLANE_OBJECTS) = kStartA;
    SetupPlayers();
    EXPECT_EQ(NUMSPAWNLOCATIONS, MAXSPAWNLOCATIONS);
    // The start still moves to the last tile.
    EXPECT_EQ(FIRST.x, 29);
    EXPECT_EQ(FIRST.y, 12);
}

TEST_F(SpawnTest, AMapWithoutLocationsIsFatal) {
    EXPECT_FATAL(SetupPlayers(), "No spawn locations found on map\\.");
}

TEST_F(SpawnTest, BattlePlayersTakeEveryLocationOnceThenTilesNearThem) {
    gamestate.battlemode = battle_Normal;
    numplayers = 5;
    const std::set<std::pair<int, int>> locations = {{12, 12}, {20, 15}, {27, 18}};
    for (auto [x, y] : locations) MapSpot(x, y, PLANE_OBJECTS) = kBattleStart;
    SetupPlayers();
    std::set<std::pair<int, int>> first, all;
    // The first three players must cover the three locations in some order. The other two have to
    // find free tiles, and five different tiles in the set prove that no two players share one.
    for (int i = 0; i < 5; i++) {
        ASSERT_NE(PLAYER[i], nullptr) << i;
        if (i < 3) first.insert(TileOf(i));
        all.insert(TileOf(i));
    }
    EXPECT_EQ(first, locations);
    EXPECT_EQ(all.size(), 5u);
}

TEST_F(SpawnTest, InTagOnePlayerIsItAndCarriesTheOnlyWeapon) {
    gamestate.battlemode = battle_Tag;
    numplayers = 3;
    for (int x : {12, 16, 20}) MapSpot(x, 12, PLANE_OBJECTS) = kBattleStart;
    SetupPlayers();
    ASSERT_GE(BATTLE_It, 0);
    ASSERT_LT(BATTLE_It, 3);
    for (int i = 0; i < 3; i++) {
        const playertype& p = PLAYERSTATE[i];
        // Any of the three may be chosen, so the expected values follow BATTLE_It: 8 for that
        // player and -1, no weapon, for the others.
        const bool it = i == BATTLE_It;
        EXPECT_EQ((PLAYER[i]->flags & FL_TAGGED) != 0, it);
        EXPECT_EQ(p.missileweapon, it ? 8 : -1);
        EXPECT_EQ(p.weapon, it ? 8 : -1);
        EXPECT_EQ(p.bulletweapon, -1);
    }
}

TEST_F(SpawnTest, TeamsAreMadeFromUniformColours) {
    gamestate.teamplay = true;
    gamestate.battlemode = battle_Normal;
    numplayers = 4;
    // Players 0 and 2 share colour 4 and make team 0; players 1 and 3 share colour 6 and make team
    // 1.
    const int colours[] = {4, 6, 4, 6};
    for (int i = 0; i < 4; i++) PLAYERSTATE[i].uniformcolor = colours[i];
    AssignTeams();
    ASSERT_EQ(numteams, 2);
    EXPECT_EQ(TEAM[0].uniformcolor, 4);
    EXPECT_EQ(TEAM[0].nummembers, 2);
    EXPECT_EQ(TEAM[1].uniformcolor, 6);
    EXPECT_EQ(TEAM[1].nummembers, 2);
    EXPECT_EQ(PLAYERSTATE[2].team, 0);
    EXPECT_EQ(PLAYERSTATE[3].team, 1);

    // Without team play the teams made above must go, even though the colours are still set.
    gamestate.teamplay = false;
    AssignTeams();
    EXPECT_EQ(numteams, 0);
}

TEST_F(SpawnTest, CaptureTheMorvekAllowsTwoColoursOnly) {
    gamestate.teamplay = true;
    gamestate.battlemode = battle_CaptureTheMorvek;
    numplayers = 3;
    // Three players with three different colours ask for three teams, one more than this mode
    // takes.
    for (int i = 0; i < 3; i++) PLAYERSTATE[i].uniformcolor = i;
    EXPECT_FATAL(AssignTeams(),
                 "players selected more colors\\(3\\) than Capture the Morvek allows");
}

TEST_F(SpawnTest, EachTeamGathersAroundItsOwnBase) {
    gamestate.teamplay = true;
    gamestate.battlemode = battle_Normal;
    numplayers = 4;
    const int colours[] = {4, 6, 4, 6};
    for (int i = 0; i < 4; i++) PLAYERSTATE[i].uniformcolor = colours[i];
    AssignTeams();
    // The locations are at least four tiles apart, so the limit of one tile below also fails a
    // player who was put on a location other than the team's base.
    for (int x : {11, 15, 24, 28}) MapSpot(x, 11, PLANE_OBJECTS) = kBattleStart;
    SetupPlayers();
    EXPECT_NE(std::make_pair(TEAM[0].tilex, TEAM[0].tiley),
              std::make_pair(TEAM[1].tilex, TEAM[1].tiley));
    for (int i = 0; i < 4; i++) {
        const teamtype& base = TEAM[PLAYERSTATE[i].team];
        EXPECT_LE(std::abs(PLAYER[i]->tilex - base.tilex), 1) << i;
        EXPECT_LE(std::abs(PLAYER[i]->tiley - base.tiley), 1) << i;
    }
}

TEST_F(SpawnTest, MoreTeamsThanLocationsIsFatal) {
    gamestate.teamplay = true;
    gamestate.battlemode = battle_Normal;
    numplayers = 2;
    PLAYERSTATE[0].uniformcolor = 1;
    PLAYERSTATE[1].uniformcolor = 2;
    AssignTeams();
    // Two teams need two bases, and this map has only one location.
    MapSpot(12, 12, PLANE_OBJECTS) = kBattleStart;
    EXPECT_FATAL(SetupPlayers(), "More teams than spawn locations !");
}

TEST_F(SpawnTest, ADeadPlayerComesBackOnAnEmptyLocation) {
    gamestate.battlemode = battle_Normal;
    numplayers = 2;
    MapSpot(12, 12, PLANE_OBJECTS) = kBattleStart;
    MapSpot(20, 15, PLANE_OBJECTS) = kBattleStart;
    SetupPlayers();
    // A player comes back during play, so the set-up flag must be off, and it has to be off still
    // at the end.
    insetupgame = false;
    // Player 1 stands on one location; player 0 comes back on the other.
    objtype* other = PLAYER[1];
    objtype* dead = PLAYER[0];
    // The dead player's own tile is freed, so exactly one of the two locations is empty.
    actorat[dead->tilex][dead->tiley] = nullptr;
    const std::pair<int, int> taken = TileOf(1);
    RespawnPlayerobj(dead);
    EXPECT_NE(TileOf(0), taken);
    EXPECT_TRUE(TileOf(0) == std::make_pair(12, 12) || TileOf(0) == std::make_pair(20, 15));

    // With every location taken, the nearest free tile of one of them.
    objtype blocker{};
    blocker.which = ACTOR;
    blocker.obclass = lowguardobj;
    // Now player 1 holds one location and the blocker the other. The blocker is a local object, so
    // this pointer is good only until the test ends; SetUp clears the table for the next one.
    actorat[dead->tilex][dead->tiley] = &blocker;
    RespawnPlayerobj(dead);
    EXPECT_NE(TileOf(0), TileOf(1));
    // Either location may be chosen, so the player may stand next to one or the other, diagonals
    // included.
    const bool near12 = std::abs(dead->tilex - 12) <= 1 && std::abs(dead->tiley - 12) <= 1;
    const bool near20 = std::abs(dead->tilex - 20) <= 1 && std::abs(dead->tiley - 15) <= 1;
    EXPECT_TRUE(near12 || near20);
    EXPECT_NE(other, nullptr);
    EXPECT_FALSE(insetupgame);
}

}  // namespace
}  // namespace zorv
