/*
 * Checks the battle rules by calling the battle functions directly and reading the global state
 * they leave behind. A test adjusts its copy of the options, starts a game through the fixture,
 * reports kills, pickups or refreshes as events, and compares the returned status with the points,
 * teams and order. Options must be changed before the start, because that is when they are handed
 * over. Nearly everything checked lives in globals shared by all tests, so the fixture clears the
 * game state before each test and shuts the battle down after it.
 */
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "level/map_objects.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "support/actor_world.h"
#include "world/spawn_locations.h"

namespace zorv {
namespace {

class Battle : public ::testing::Test {
protected:
    Battle() {
        gamestate = {};
        consoleplayer = 0;
        options = BATTLE_Options[battle_Normal];
        // A goal of 5 is low enough for a test to reach by hand; tests that need another goal
        // overwrite it before Start.
        options.Kills = 5;
        options.TimeLimit = 0;
        options.FriendlyFire = 1;
        options.SpawnDangers = options.SpawnHealth = options.SpawnWeapons = 1;
    }
    ~Battle() override { BATTLE_Shutdown(); }

    // Starts a game of `mode` for `players`, each in its own colour unless `colors` is given.
    void Start(int32_t mode, int32_t players, std::vector<int32_t> colors = {}) {
        // Mode, team play and colours are in place before BATTLE_Init, which forms the teams from
        // the colours. A given `colors` needs at least `players` entries, since it is indexed
        // without a check.
        gamestate.battlemode = mode;
        gamestate.teamplay = !colors.empty();
        for (int32_t i = 0; i < players; i++)
            PLAYERSTATE[i].uniformcolor = colors.empty() ? i : colors[i];
        // The options go in before BATTLE_Init, which works out the point goal, time limit and
        // spawn settings from them.
        BATTLE_SetOptions(&options);
        BATTLE_Init(mode, players);
    }
    // Copies the flags into a vector so that a whole row can be compared at once; `players` may be
    // at most the length of PlayerHasGun.
    std::vector<bool> Guns(int32_t players) {
        std::vector<bool> guns;
        for (int32_t i = 0; i < players; i++) guns.push_back(gamestate.PlayerHasGun[i]);
        return guns;
    }
    // Refreshes until the game ends; the number of refreshes, or -1 after `limit`.
    int32_t RefreshUntilEnd(int32_t limit) {
        // Counts from 1, so the result includes the refresh that ended the game. The end of a
        // round does not stop the loop.
        for (int32_t i = 1; i <= limit; i++)
            if (BATTLE_CheckGameStatus(battle_refresh, 0) == battle_end_game) return i;
        return -1;
    }

    battle_type options;
};

TEST_F(Battle, EachModeSetsGunsScoringAndSpawning) {
    struct Case {
        int32_t mode;
        bool guns, killsend, keeptrack, collect, eluder, deluder;
        uint32_t health, weapons;
    };
    // The fixture turns both spawn options on, so a 0 in the last two columns means that the mode
    // itself switched them off: Eluder keeps health but drops weapons, Collector and Tag drop
    // both.
    const Case cases[] = {
        {battle_Normal, true, true, true, false, false, false, 1, 1},
        {battle_ScoreMore, true, true, true, false, false, false, 1, 1},
        {battle_Collector, false, false, false, true, false, false, 0, 0},
        {battle_Scavenger, true, false, false, true, false, false, 1, 1},
        {battle_Hunter, true, false, true, false, false, false, 1, 1},
        {battle_Tag, false, true, true, false, false, false, 0, 0},
        {battle_Eluder, false, false, false, false, true, false, 1, 0},
        {battle_Deluder, true, false, false, false, false, true, 1, 1},
        {battle_CaptureTheMorvek, true, false, false, false, false, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The modes follow each other without a shutdown, so a flag left over from one row would
        // fail the next.
        Start(c.mode, 3);
        EXPECT_TRUE(BATTLEMODE);
        // Hunter takes the guns of the hunted team 0 only.
        EXPECT_EQ(gamestate.PlayerHasGun[1], c.guns);
        EXPECT_EQ(gamestate.PlayerHasGun[0], c.guns && c.mode != battle_Hunter);
        EXPECT_EQ(KillsEndGame, c.killsend);
        EXPECT_EQ(KeepTrackOfKills, c.keeptrack);
        EXPECT_EQ(gamestate.SpawnCollectItems, c.collect);
        EXPECT_EQ(gamestate.SpawnEluder, c.eluder);
        EXPECT_EQ(gamestate.SpawnDeluder, c.deluder);
        EXPECT_EQ(gamestate.BattleOptions.SpawnHealth, c.health);
        EXPECT_EQ(gamestate.BattleOptions.SpawnWeapons, c.weapons);
    }
}

TEST_F(Battle, StandAloneGameArmsThePlayerAndScoresNothing) {
    // Cleared first, so that finding all the guns later proves that BATTLE_Init gave them out.
    for (boolean& gun : gamestate.PlayerHasGun) gun = false;
    options.Gravity = 1234;
    BATTLE_SetOptions(&options);
    BATTLE_Init(battle_StandAloneGame, 1);
    EXPECT_FALSE(BATTLEMODE);
    EXPECT_EQ(Guns(11), std::vector<bool>(11, true));
    // Neither the 1234 set above nor the fixture's goal of 5 survives: a stand-alone game uses its
    // own values.
    EXPECT_EQ(gamestate.BattleOptions.Gravity, 30000u);
    EXPECT_EQ(gamestate.BattleOptions.Kills, 21);
    EXPECT_FALSE(KillsEndGame);
    EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 0, 0), battle_no_event);
    EXPECT_EQ(BATTLE_CheckGameStatus(battle_refresh, 0), battle_no_event);
}

TEST_F(Battle, OptionsOverrideAndCopyIntoTheGame) {
    options.Gravity = 12000;
    options.SpawnHealth = 0;
    options.RespawnItems = 1;
    options.TimeLimit = 3;
    Start(battle_Normal, 2);
    EXPECT_EQ(GRAVITY, 12000);
    EXPECT_EQ(gamestate.BattleOptions.SpawnHealth, 0u);
    EXPECT_EQ(gamestate.BattleOptions.RespawnItems, 1u);
    // The limit is given in minutes and kept in tics: 35 a second make 2100 a minute, so 3 becomes
    // 6300.
    EXPECT_EQ(TimeLimit, 3 * 2100);
    battle_type back{};
    BATTLE_GetOptions(&back);
    EXPECT_EQ(back.Gravity, 12000u);
}

TEST_F(Battle, TeamsFollowUniformColours) {
    // Teams are numbered in the order their colours first appear: 6 becomes team 0, 4 team 1 and 9
    // team 2. The leader is the first player of each colour, here 0, 1 and 3.
    Start(battle_Normal, 5, {6, 4, 6, 9, 4});
    EXPECT_EQ(BATTLE_NumberOfTeams, 3);
    EXPECT_EQ(std::vector<int32_t>(BATTLE_Team.begin(), BATTLE_Team.begin() + 5),
              (std::vector<int32_t>{0, 1, 0, 2, 1}));
    EXPECT_EQ(BATTLE_TeamLeader[0], 0);
    EXPECT_EQ(BATTLE_TeamLeader[1], 1);
    EXPECT_EQ(BATTLE_TeamLeader[2], 3);
    // A kill inside a team costs a point with friendly fire; across teams it scores.
    BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 0, 2);
    EXPECT_EQ(BATTLE_Points[0], -1);
    // Player 4 wears colour 4, so the point goes to team 1 and not to an entry of the player's
    // own.
    BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 4, 3);
    EXPECT_EQ(BATTLE_Points[1], 1);
}

TEST_F(Battle, RandomAndBlindGoals) {
    for (int32_t goal : {-1, -2}) {
        options.Kills = goal;
        // The goal is drawn anew at each start, so one draw in range would prove little.
        for (int i = 0; i < 20; i++) {
            Start(battle_Normal, 2);
            EXPECT_GE(PointGoal, 5);
            EXPECT_LE(PointGoal, 50);
            EXPECT_EQ(DisplayPoints, PointGoal);
            // Both negative goals draw from the same range; this flag is what tells -2 from -1.
            EXPECT_EQ(gamestate.ShowScores, goal == -2);
        }
    }
}

TEST_F(Battle, NormalEndsAtTheGoalAndSelfKills) {
    Start(battle_Normal, 2);
    // A missile of one's own is friendly fire; other self-kills score nothing.
    EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 0, 0), battle_no_event);
    EXPECT_EQ(BATTLE_Points[0], 0);
    BATTLE_PlayerKilledPlayer(battle_kill_with_missile, 0, 0);
    EXPECT_EQ(BATTLE_Points[0], -1);
    // One entry after two self-kills: the one by bullet was not recorded either.
    EXPECT_EQ(WhoKilledWho[0][0], 1);
    // A death reported without a killer also costs the player a point and is entered as a
    // self-kill.
    BATTLE_CheckGameStatus(battle_player_killed, 1);
    EXPECT_EQ(BATTLE_Points[1], -1);
    EXPECT_EQ(WhoKilledWho[1][1], 1);
    // Player 0 stands at -1, so five kills only reach 4 and the sixth reaches the goal of 5.
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 0, 1), battle_no_event);
    EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 0, 1), battle_end_game);
    EXPECT_TRUE(RoundOver);
    EXPECT_EQ(WhoKilledWho[0][1], 6);
    // The end is lasting: a later refresh reports it again.
    EXPECT_EQ(BATTLE_CheckGameStatus(battle_refresh, 0), battle_end_game);
    EXPECT_EQ(BATTLE_PlayerOrder[0], 0);
}

TEST_F(Battle, BadPlayerNumbersAreIgnored) {
    Start(battle_Normal, 2);
    // The tables hold 11 players, 0 to 10, so 11 is the first number past the end.
    EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 11, 0), battle_no_event);
    EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 0, -1), battle_no_event);
    EXPECT_EQ(BATTLE_CheckGameStatus(battle_player_killed, 11), battle_no_event);
    // Player 5 is not in a two-player game: its team is out of range.
    EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 5, 0), battle_no_event);
    EXPECT_EQ(BATTLE_Points, (std::array<int32_t, 11>{}));
}

TEST_F(Battle, ScoreMoreWeighsEachKill) {
    // A goal of 0 means no goal, so the points gathered below cannot end the game.
    options.Kills = 0;
    Start(battle_ScoreMore, 2);
    const std::pair<battle_event, int32_t> worth[] = {
        {battle_kill_with_missile, 1},        {battle_kill_with_bullet, 2},
        {battle_kill_with_missile_in_air, 2}, {battle_kill_with_bullet_in_air, 3},
        {battle_kill_by_crushing, 4},         {battle_player_tagged, 0}};
    for (auto [reason, points] : worth) {
        const int32_t before = BATTLE_Points[0];
        EXPECT_EQ(BATTLE_PlayerKilledPlayer(reason, 0, 1), battle_no_event);
        EXPECT_EQ(BATTLE_Points[0] - before, points) << reason;
    }
    // The table adds up points, not kills: six events worth 1 + 2 + 2 + 3 + 4 + 0 give 12.
    EXPECT_EQ(WhoKilledWho[0][1], 12);
}

TEST_F(Battle, InfiniteGoalEndsOnlyByTime) {
    options.Kills = 0;
    options.TimeLimit = 2;
    Start(battle_Normal, 2);
    for (int i = 0; i < 100; i++)
        EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 0, 1), battle_no_event);
    // Two minutes are 4200 tics, and the game ends on the first refresh beyond them.
    EXPECT_EQ(RefreshUntilEnd(5000), 4201);
}

TEST_F(Battle, HunterPlaysRoundsForEveryTeam) {
    options.Kills = 2;
    options.TimeLimit = 1;
    Start(battle_Hunter, 3);
    // Two turns as the hunted for each of three teams make 6. That number counts rounds: no team
    // scores more than 2 points here.
    EXPECT_EQ(PointGoal, 6);
    int32_t rounds = 1;
    for (;;) {
        // The hunted team moves on by one each round: 0, 1, 2, 0, 1, 2.
        EXPECT_EQ(BATTLE_It, (rounds - 1) % 3);
        EXPECT_FALSE(gamestate.PlayerHasGun[BATTLE_It]);
        EXPECT_TRUE(gamestate.PlayerHasGun[(BATTLE_It + 1) % 3]);
        // Only a kill of the hunted team counts.
        const int32_t hunter = (BATTLE_It + 1) % 3;
        const int32_t other = (BATTLE_It + 2) % 3;
        const int32_t before = BATTLE_Points[hunter];
        BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, hunter, other);
        BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, hunter, BATTLE_It);
        EXPECT_EQ(BATTLE_Points[hunter], before + 1);
        battle_status status = battle_no_event;
        // Allows 2101 refreshes, the one-minute limit and the one beyond it that ends the round.
        for (int i = 0; i <= 2100 && status == battle_no_event; i++)
            status = BATTLE_CheckGameStatus(battle_refresh, 0);
        if (status == battle_end_game) break;
        ASSERT_EQ(status, battle_end_round);
        rounds++;
        // Keeps a game that never ends from looping forever.
        ASSERT_LE(rounds, 10);
    }
    EXPECT_EQ(rounds, 6);
}

TEST_F(Battle, TagCountsTimesItAndRanksLowestFirst) {
    options.Kills = 3;
    Start(battle_Tag, 3);
    EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 0, 1), battle_no_event);
    EXPECT_EQ(BATTLE_Points[1], 0);
    BATTLE_PlayerKilledPlayer(battle_player_tagged, 0, 1);
    EXPECT_EQ(BATTLE_It, 1);
    // Being tagged is what adds a point. After these calls player 0 has none, player 2 has one and
    // player 1 has two, which is the order expected below.
    BATTLE_PlayerKilledPlayer(battle_player_tagged, 1, 2);
    BATTLE_PlayerKilledPlayer(battle_player_tagged, 2, 1);
    BATTLE_CheckGameStatus(battle_refresh, 0);
    EXPECT_EQ(BATTLE_PlayerOrder[0], 0);
    EXPECT_EQ(BATTLE_PlayerOrder[2], 1);
    EXPECT_EQ(BATTLE_It, 1);  // the sort leaves "it" alone
    // The third tag of player 1 reaches the goal of 3, which ends the game although that player
    // ranks last.
    EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_player_tagged, 0, 1), battle_end_game);
}

TEST_F(Battle, SortKeepsTiesInOrder) {
    Start(battle_Normal, 4);
    BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 2, 0);
    BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 3, 0);
    BATTLE_CheckGameStatus(battle_refresh, 0);
    EXPECT_TRUE(SwapFlag);
    // Players 2 and 3 have a point each and move ahead together, while 0 and 1 keep their order
    // behind them.
    EXPECT_EQ(BATTLE_PlayerOrder, (std::array<int32_t, 11>{2, 3, 0, 1, 4, 5, 6, 7, 8, 9, 10}));
    // Outside Tag the sort does move "it", here to the leader.
    EXPECT_EQ(BATTLE_It, 2);
}

TEST_F(Battle, CollectorEndsWhenTheItemsAreGone) {
    for (int32_t mode : {battle_Collector, battle_Scavenger}) {
        Start(mode, 2);
        // Each pickup takes one off the count, whoever makes it, so the third ends the game with
        // two points for player 1 and one for player 0.
        BATTLE_NumCollectorItems = 3;
        EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 0, 1), battle_no_event);
        EXPECT_EQ(BATTLE_Points[0], 0);
        EXPECT_EQ(BATTLE_CheckGameStatus(battle_get_collector_item, 1), battle_no_event);
        EXPECT_EQ(BATTLE_CheckGameStatus(battle_get_collector_item, 0), battle_no_event);
        EXPECT_EQ(BATTLE_CheckGameStatus(battle_get_collector_item, 1), battle_end_game);
        EXPECT_EQ(BATTLE_Points[1], 2);
    }
    Start(battle_Normal, 2);
    // In a mode without collecting, even the last item ends nothing.
    BATTLE_NumCollectorItems = 1;
    EXPECT_EQ(BATTLE_CheckGameStatus(battle_get_collector_item, 0), battle_no_event);
}

TEST_F(Battle, ChasesAndCapturesEndAtTheGoal) {
    // A chased collector that is caught or shot comes back at a spawn location.
    test::ActorWorld world(test::kSmallRoom);
    NUMSPAWNLOCATIONS = 1;
    SPAWNLOC[0] = {1, 1, 0};
    options.Kills = 2;
    const std::pair<int32_t, battle_event> modes[] = {
        {battle_Eluder, battle_caught_eluder},
        {battle_Deluder, battle_shot_deluder},
        {battle_CaptureTheMorvek, battle_captured_morvek}};
    for (auto [mode, event] : modes) {
        SCOPED_TRACE(mode);
        Start(mode, 2);
        // Events of the other modes go to the same player who scores below, so the final total of
        // exactly 2 also shows that they added nothing.
        for (auto [other, e] : modes)
            if (e != event) {
                EXPECT_EQ(BATTLE_CheckGameStatus(e, 1), battle_no_event);
            }
        EXPECT_EQ(BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 1, 0), battle_no_event);
        EXPECT_EQ(BATTLE_CheckGameStatus(event, 1), battle_no_event);
        EXPECT_EQ(BATTLE_CheckGameStatus(event, 1), battle_end_game);
        EXPECT_EQ(BATTLE_Points[1], 2);
        EXPECT_EQ(BATTLE_Points[0], 0);
    }
    // The count is global and the fixture does not reset it, so it is put back here for later
    // tests.
    NUMSPAWNLOCATIONS = 0;
}

TEST_F(Battle, ShutdownReturnsToASinglePlayer) {
    // Eluder takes the guns away, so finding them all afterwards shows that the shutdown gives
    // them back.
    Start(battle_Eluder, 4);
    BATTLE_PlayerKilledPlayer(battle_kill_with_bullet, 0, 1);
    // The fixture calls this again when the test ends, so a repeated shutdown has to work.
    BATTLE_Shutdown();
    EXPECT_FALSE(BATTLEMODE);
    EXPECT_EQ(NumberOfPlayers, 1);
    EXPECT_EQ(BATTLE_NumberOfTeams, 1);
    EXPECT_EQ(Guns(11), std::vector<bool>(11, true));
    EXPECT_FALSE(gamestate.SpawnEluder);
    EXPECT_EQ(WhoKilledWho[0][1], 0);
}

TEST_F(Battle, SpecialsBecomeTics) {
    BattleSpecialsTimes.GodModeTime = 2;
    BattleSpecialsTimes.MercuryModeRespawnTime = 10;
    // Seconds become tics at 35 a second: 2 gives 70 and 10 gives 350. No game has to be started
    // for this.
    BATTLE_GetSpecials();
    EXPECT_EQ(gamestate.SpecialsTimes.GodModeTime, 70);
    EXPECT_EQ(gamestate.SpecialsTimes.MercuryModeRespawnTime, 350);
}

}  // namespace
}  // namespace zorv
