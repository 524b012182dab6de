/*
 * Keeps the score of a battle game and decides when a round or the whole game is over. BATTLE_Init
 * turns the chosen options into rules in gamestate, numbers the teams, sets the goal and opens the
 * first round. After that each tic arrives as a battle_refresh, and kills, tags and pickups arrive
 * as events that add points. Point changes set a flag, and the next refresh ranks the teams and
 * redraws the scores. Points are held by team, WhoKilledWho by player. RoundOver stays set once
 * the game is decided, so later refreshes keep reporting the end.
 */
#include "battle/battle.h"

#include "actors/enemies/collectors.h"
#include "base/random.h"
#include "battle/teams.h"
#include "battle/upcalls.h"
#include "input/clock.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/messages.h"
#include "state/settings.h"

namespace zorv {

boolean BATTLEMODE = false;
int32_t BattleMode = battle_StandAloneGame;
// BATTLE_Init copies these into gamestate.BattleOptions. The tests for an endless goal still read
// Kills from here, so changing it during a game takes effect at once.
battle_type BattleOptions{};
int32_t BattleRound = 0;
int32_t NumberOfPlayers = 1;
int32_t BATTLE_NumberOfTeams = 1;
// With the identity numbering each player is a team of one, which is how a game without team play
// is scored.
std::array<int32_t, 11> BATTLE_Team{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
std::array<int32_t, 11> BATTLE_TeamLeader{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
std::array<int32_t, 11> BATTLE_PlayerOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
std::array<int32_t, 11> BATTLE_Points{};
std::array<std::array<int32_t, 11>, 11> WhoKilledWho{};
int32_t BATTLE_NumCollectorItems;
int32_t PointGoal = 0;
int32_t DisplayPoints = 0;
boolean KillsEndGame = false;
boolean KeepTrackOfKills = false;
boolean RoundOver = false;
int32_t Timer = 0;
int32_t TimeLimit = -1;
boolean SwapFlag = false;

namespace {

constexpr int32_t kMaxPlayers = 11;
// 35 tics a second for 60 seconds.
constexpr int32_t kTicsPerMinute = 2100;
constexpr int32_t kHunterTimeLimit = 207900;  // 99 minutes
// No point total ends such a game. PointGoal is then 0, which any score of 0 or more would reach,
// so tests against it need a guard.
constexpr int32_t kGoalInfinite = 0;
// The goal is drawn at random and the scores are hidden.
constexpr int32_t kGoalBlind = -1;
// The goal is drawn at random but the scores stay visible.
constexpr int32_t kGoalRandom = -2;

// The kill display must be ranked and redrawn.
boolean killschanged = false;

// Guards the tables indexed by team. Slots beyond the players in the game keep their own index as
// team: with two teams, slot 5 still says 5 and is refused here.
bool InTeamRange(int32_t team) {
    return team >= 0 && team < BATTLE_NumberOfTeams;
}

void AllHaveGuns(boolean has) {
    for (boolean& gun : gamestate.PlayerHasGun) gun = has;
}

void TeamHasGuns(int32_t team, boolean has) {
    for (int32_t i = 0; i < NumberOfPlayers && i < kMaxPlayers; i++)
        if (BATTLE_Team[i] == team) gamestate.PlayerHasGun[i] = has;
}

// The infinite goal is tested first because PointGoal is 0 then and would count as reached
// straight away.
bool GoalReached(int32_t team) {
    return BattleOptions.Kills != kGoalInfinite && BATTLE_Points[team] >= PointGoal;
}

// Numbers the teams in the order in which their colours first appear. Players in colours 4, 7, 4
// get teams 0, 1, 0, with players 0 and 1 as leaders and two teams in all. The mask keeps any
// colour inside the 256 entries.
void MakeTeams() {
    // Which team wears each uniform colour, -1 none yet.
    std::array<int32_t, 256> teamofcolor;
    teamofcolor.fill(-1);
    int32_t teams = 0;
    for (int32_t i = 0; i < NumberOfPlayers && i < kMaxPlayers; i++) {
        const int32_t color = PLAYERSTATE[i].uniformcolor & 0xff;
        if (teamofcolor[color] < 0) {
            teamofcolor[color] = teams;
            BATTLE_TeamLeader[teams] = i;
            teams++;
        }
        BATTLE_Team[i] = teamofcolor[color];
    }
    BATTLE_NumberOfTeams = teams;
}

// Opens the next round and sets its time limit. The caller sets TimeLimit to -1 beforehand,
// because outside Hunter a limit of 0 minutes leaves it untouched.
battle_status StartRound() {
    BattleRound++;
    const int32_t minutes = static_cast<int32_t>(gamestate.BattleOptions.TimeLimit);
    if (minutes != 0) TimeLimit = minutes * kTicsPerMinute;
    if (BattleMode != battle_Hunter) return battle_no_event;
    // A Hunter round ends by the clock, so it needs a limit even when none was chosen.
    if (minutes == 0) TimeLimit = kHunterTimeLimit;
    // Returns the guns to the team hunted in the round before, ahead of disarming the next one.
    AllHaveGuns(true);
    // PointGoal counts rounds here. With 3 teams and Kills at 2 it is 6: rounds 0 to 5 are played,
    // each team is hunted twice, and the call that reaches 6 ends the game.
    if (BattleOptions.Kills != kGoalInfinite && BattleRound >= PointGoal) return battle_end_game;
    BATTLE_It = BattleRound % BATTLE_NumberOfTeams;
    TeamHasGuns(BATTLE_It, false);
    return battle_no_event;
}

// Adds points and asks for a new ranking at the next refresh. The team must have passed
// InTeamRange.
void ChangePoints(int32_t team, int32_t delta) {
    BATTLE_Points[team] += delta;
    killschanged = true;
}

}  // namespace

void UpdateKills() {
    killschanged = true;
}

void BATTLE_SetOptions(const battle_type* options) {
    BattleOptions = *options;
}

void BATTLE_GetOptions(battle_type* options) {
    *options = BattleOptions;
}

// Walks both structures as plain runs of int32_t. This needs GodModeTime to be the first field and
// all the others to be int32_t as well.
void BATTLE_GetSpecials() {
    const int32_t* from = &BattleSpecialsTimes.GodModeTime;
    int32_t* to = &gamestate.SpecialsTimes.GodModeTime;
    constexpr size_t kEntries = sizeof(specials) / sizeof(int32_t);
    for (size_t i = 0; i < kEntries; i++) to[i] = from[i] * VBLCOUNTER;
}

// Expects the options, gamestate.teamplay and, for team play, the uniform colours to be in place
// already. The order matters: defaults, chosen options, teams, goal, the rules of the mode, and
// last the options that may only switch spawning off.
void BATTLE_Init(int32_t mode, int32_t players) {
    RoundOver = false;
    Timer = 0;
    // StartRound counts up before it uses the number, so the first round is 0.
    BattleRound = -1;
    BATTLE_It = 0;
    BATTLEMODE = false;
    BattleMode = mode;
    killschanged = true;

    // Values for the stand-alone game. A battle overwrites each of them from BattleOptions below.
    battle_type& game = gamestate.BattleOptions;
    game.Gravity = NORMALGRAVITY;
    game.Speed = 0;
    game.Ammo = 1;
    game.HitPoints = 0;
    game.SpawnMines = 0;
    game.WeaponPersistence = 0;
    game.RandomWeapons = 0;
    game.FriendlyFire = 1;
    game.LightLevel = 1;
    game.Kills = 21;
    game.DangerDamage = -1;
    game.TimeLimit = 0;
    game.RespawnTime = 30;
    int32_t goal = 21;
    if (mode != battle_StandAloneGame) {
        BATTLEMODE = true;
        game.Gravity = BattleOptions.Gravity;
        game.Speed = BattleOptions.Speed;
        game.Ammo = BattleOptions.Ammo;
        game.HitPoints = BattleOptions.HitPoints;
        game.SpawnMines = BattleOptions.SpawnMines;
        game.WeaponPersistence = BattleOptions.WeaponPersistence;
        game.RandomWeapons = BattleOptions.RandomWeapons;
        game.FriendlyFire = BattleOptions.FriendlyFire;
        game.LightLevel = BattleOptions.LightLevel;
        game.Kills = BattleOptions.Kills;
        game.DangerDamage = BattleOptions.DangerDamage;
        game.TimeLimit = BattleOptions.TimeLimit;
        game.RespawnTime = BattleOptions.RespawnTime;
        goal = BattleOptions.Kills;
    }

    NumberOfPlayers = BATTLE_NumberOfTeams = players;
    game.SpawnWeapons = 1;
    game.SpawnDangers = 1;
    game.SpawnHealth = 1;
    game.RespawnItems = 0;
    gamestate.SpawnCollectItems = false;
    gamestate.SpawnEluder = false;
    gamestate.SpawnDeluder = false;
    gamestate.ShowScores = true;
    // Must come before MakeTeams, which replaces part of it. If teams are fewer than players, the
    // first BATTLE_NumberOfTeams entries of the order still name each team once, as the sort
    // requires.
    for (int32_t i = 0; i < kMaxPlayers; i++)
        BATTLE_PlayerOrder[i] = BATTLE_Team[i] = BATTLE_TeamLeader[i] = i;
    BATTLE_Points.fill(0);
    for (auto& row : WhoKilledWho) row.fill(0);
    if (gamestate.teamplay) MakeTeams();

    PointGoal = goal;
    // Gives 5 to 50 for a draw that is not negative: a draw of 100 leaves 8 after the division, so
    // the goal is 13.
    if (goal == kGoalBlind || goal == kGoalRandom) PointGoal = GameRNG() % 46 + 5;
    // Taken before Hunter multiplies the goal, so a goal of 5 with 3 teams is displayed as 5 while
    // PointGoal becomes 15.
    DisplayPoints = PointGoal;
    AllHaveGuns(true);
    KillsEndGame = KeepTrackOfKills = true;

    switch (mode) {
        case battle_StandAloneGame:
            KillsEndGame = KeepTrackOfKills = false;
            break;
        // Ends when the last item is collected, so neither kills nor a point goal matter.
        case battle_Collector:
            AllHaveGuns(false);
            KillsEndGame = KeepTrackOfKills = false;
            game.SpawnHealth = game.SpawnWeapons = 0;
            gamestate.SpawnCollectItems = true;
            break;
        case battle_Scavenger:
            KillsEndGame = KeepTrackOfKills = false;
            game.SpawnHealth = game.SpawnWeapons = 1;
            gamestate.SpawnCollectItems = true;
            break;
        // Rounds end this game, not kills, yet kills of the hunted team still score.
        case battle_Hunter:
            KillsEndGame = false;
            BATTLE_It = 0;
            // A random goal counts rounds per team like a chosen one.
            PointGoal *= BATTLE_NumberOfTeams;
            TeamHasGuns(0, false);
            break;
        // Points count against a team here: each tag gives one to the team that was caught.
        case battle_Tag:
            AllHaveGuns(false);
            game.SpawnDangers = 1;
            game.SpawnHealth = game.SpawnWeapons = 0;
            break;
        case battle_Eluder:
            KillsEndGame = KeepTrackOfKills = false;
            AllHaveGuns(false);
            game.SpawnWeapons = 0;
            gamestate.SpawnEluder = true;
            break;
        case battle_Deluder:
            KillsEndGame = KeepTrackOfKills = false;
            gamestate.SpawnDeluder = true;
            break;
        case battle_CaptureTheMorvek:
            KillsEndGame = KeepTrackOfKills = false;
            break;
        default:
            break;
    }

    if (mode != battle_StandAloneGame) {
        // Spawning can be switched off by the options but not back on, so a Collector game has no
        // weapons even when SpawnWeapons is set.
        game.RespawnItems = BattleOptions.RespawnItems;
        if (!BattleOptions.SpawnDangers) game.SpawnDangers = 0;
        if (!BattleOptions.SpawnHealth) game.SpawnHealth = 0;
        if (!BattleOptions.SpawnWeapons) game.SpawnWeapons = 0;
        // Tests the option as chosen, since PointGoal already holds the drawn number.
        if (game.Kills == kGoalBlind) gamestate.ShowScores = false;
        GRAVITY = static_cast<int32_t>(game.Gravity);
        // Without this the first kill would meet a PointGoal of 0 and end the game.
        if (game.Kills == kGoalInfinite) KillsEndGame = false;
    }

    RoundOver = false;
    Timer = 0;
    // Clears the limit of an earlier game before StartRound, which may set none.
    TimeLimit = -1;
    if (BATTLEMODE) StartRound();
}

// Returns to the rules of a single-player game. The team tables and TimeLimit keep their last
// values until the next BATTLE_Init, and with BATTLEMODE off the two event functions return at
// once.
void BATTLE_Shutdown() {
    BATTLE_Points.fill(0);
    for (auto& row : WhoKilledWho) row.fill(0);
    Timer = 0;
    RoundOver = false;
    BattleRound = 0;
    BattleMode = battle_StandAloneGame;
    BATTLEMODE = false;
    NumberOfPlayers = 1;
    BATTLE_NumberOfTeams = 1;
    PointGoal = 0;
    KillsEndGame = KeepTrackOfKills = false;
    AllHaveGuns(true);
    battle_type& game = gamestate.BattleOptions;
    game.WeaponPersistence = 0;
    game.RandomWeapons = 0;
    game.FriendlyFire = 1;
    game.SpawnDangers = 1;
    game.SpawnHealth = 1;
    game.SpawnWeapons = 1;
    game.SpawnMines = 0;
    gamestate.SpawnCollectItems = false;
    gamestate.SpawnEluder = false;
    gamestate.SpawnDeluder = false;
    gamestate.ShowScores = true;
}

// A bubble sort of team numbers, highest points first, or lowest first in Tag. Points of 3, 5, 5
// turn the order 0, 1, 2 into 1, 2, 0. The strict comparison leaves equal teams as they stood.
void BATTLE_SortPlayerRanks() {
    SwapFlag = false;
    const bool lowestfirst = BattleMode == battle_Tag;
    for (int32_t pass = 0; pass < BATTLE_NumberOfTeams - 1; pass++) {
        for (int32_t i = 0; i + 1 < BATTLE_NumberOfTeams - pass; i++) {
            const int32_t a = BATTLE_Points[BATTLE_PlayerOrder[i]];
            const int32_t b = BATTLE_Points[BATTLE_PlayerOrder[i + 1]];
            if (lowestfirst ? a > b : a < b) {
                std::swap(BATTLE_PlayerOrder[i], BATTLE_PlayerOrder[i + 1]);
                SwapFlag = true;
            }
        }
    }
    // Elsewhere the leading team is "it". Tag and Hunter use the variable for the caught or hunted
    // team, which a sort must not change.
    if (BattleMode != battle_Tag && BattleMode != battle_Hunter) BATTLE_It = BATTLE_PlayerOrder[0];
    if (SwapFlag && gamestate.ShowScores && ScoresOnScreen()) SD_Play(SD_ENDBONUS1SND);
}

// Handles the tic and the events that involve a single player. An event that does not belong to
// the current mode is ignored. The player number must be valid even for a refresh, although the
// team is then not used.
battle_status BATTLE_CheckGameStatus(battle_event status, int32_t player) {
    if (!BATTLEMODE || player < 0 || player >= kMaxPlayers) return battle_no_event;
    const int32_t team = BATTLE_Team[player];
    if (status != battle_refresh && !InTeamRange(team)) return battle_no_event;
    switch (status) {
        case battle_refresh: {
            battle_status result = battle_no_event;
            Timer++;
            // With a limit of one minute, 2100 tics, time is up on refresh 2101.
            const bool timeup = TimeLimit != -1 && Timer > TimeLimit;
            if (timeup) {
                // Hunter goes straight into its next round. StartRound reports either the end of
                // the game or nothing, and nothing becomes the end of a round. RoundOver stays
                // false, so the end of the game is told by this return value alone.
                if (BattleMode == battle_Hunter) {
                    Timer = 0;
                    TimeLimit = -1;
                    RoundOver = false;
                    result = StartRound();
                    if (result == battle_no_event) result = battle_end_round;
                } else {
                    RoundOver = true;
                }
            }
            if (timeup || killschanged) {
                BATTLE_SortPlayerRanks();
                if (gamestate.ShowScores) DrawKills(false);
                killschanged = false;
            }
            return RoundOver ? battle_end_game : result;
        }
        // A death with no other player to credit. It costs a point under friendly fire, which in
        // Tag means gaining one, and is counted on the diagonal whatever the options say.
        case battle_player_killed:
            if (gamestate.BattleOptions.FriendlyFire) {
                if (BattleMode == battle_Normal || BattleMode == battle_ScoreMore ||
                    BattleMode == battle_Hunter)
                    ChangePoints(team, -1);
                else if (BattleMode == battle_Tag)
                    ChangePoints(team, 1);
            }
            WhoKilledWho[player][player]++;
            return battle_no_event;
        case battle_get_collector_item:
            if (BattleMode != battle_Collector && BattleMode != battle_Scavenger)
                return battle_no_event;
            ChangePoints(team, 1);
            BATTLE_NumCollectorItems--;
            // The last item ends the game whatever the scores are.
            if (BATTLE_NumCollectorItems <= 0) {
                RoundOver = true;
                return battle_end_game;
            }
            return battle_no_event;
        case battle_caught_eluder:
        case battle_shot_deluder:
            // The two events share their scoring, but each counts only in its own mode.
            if (BattleMode != (status == battle_caught_eluder ? battle_Eluder : battle_Deluder))
                return battle_no_event;
            ChangePoints(team, 1);
            if (GoalReached(team)) {
                RoundOver = true;
                return battle_end_game;
            }
            // Reached only while the game goes on, so that there is something to chase again.
            RespawnEluder();
            return battle_no_event;
        case battle_captured_morvek:
            if (BattleMode != battle_CaptureTheMorvek) return battle_no_event;
            if (player == consoleplayer) AddMessage("You captured a morvek!  You rule!", MSG_GAME);
            ChangePoints(team, 1);
            if (GoalReached(team)) {
                RoundOver = true;
                return battle_end_game;
            }
            return battle_no_event;
        default:
            return battle_no_event;
    }
}

// Scores one player's act against another by the rules of the mode, and returns battle_end_game
// when it decides the game.
battle_status BATTLE_PlayerKilledPlayer(battle_event reason, int32_t killer, int32_t victim) {
    if (!BATTLEMODE || killer < 0 || killer >= kMaxPlayers || victim < 0 || victim >= kMaxPlayers)
        return battle_no_event;
    const bool missile =
        reason == battle_kill_with_missile || reason == battle_kill_with_missile_in_air;
    // A player caught by his own missile goes on and is scored like a hit on his own team. Other
    // self-inflicted deaths stop here.
    if (killer == victim && !missile) return battle_no_event;
    const int32_t kt = BATTLE_Team[killer];
    const int32_t vt = BATTLE_Team[victim];
    if (!InTeamRange(kt) || !InTeamRange(vt)) return battle_no_event;
    // Depends on the kill reasons standing together in battle_event, from missile to crushing. A
    // new kind of kill belongs between those two.
    const bool kill = reason >= battle_kill_with_missile && reason <= battle_kill_by_crushing;
    const bool friendlyfire = gamestate.BattleOptions.FriendlyFire != 0;

    // Stands ahead of the returns for Tag and other modes, so the message does not depend on the
    // mode.
    if (victim == consoleplayer && reason == battle_kill_by_crushing)
        AddMessage("Oh yeah.  You've been crushed.", MSG_GAME);

    if (BattleMode == battle_Tag) {
        if (reason != battle_player_tagged) return battle_no_event;
        BATTLE_It = vt;
        WhoKilledWho[killer][victim]++;
        ChangePoints(vt, 1);
        if (GoalReached(vt)) {
            RoundOver = true;
            return battle_end_game;
        }
        return battle_no_event;
    }
    if (!kill) return battle_no_event;
    // The table grows by the worth of the kill, like the points: a bullet that hits a victim in
    // the air adds 3 to both.
    if (BattleMode == battle_ScoreMore) {
        if (kt != vt) {
            int32_t worth = 0;
            switch (reason) {
                case battle_kill_with_missile:
                    worth = 1;
                    break;
                case battle_kill_with_bullet:
                    worth = 2;
                    break;
                case battle_kill_with_missile_in_air:
                    worth = 2;
                    break;
                case battle_kill_with_bullet_in_air:
                    worth = 3;
                    break;
                case battle_kill_by_crushing:
                    worth = 4;
                    break;
                default:
                    break;
            }
            ChangePoints(kt, worth);
            WhoKilledWho[killer][victim] += worth;
        } else if (friendlyfire) {
            ChangePoints(kt, -1);
            WhoKilledWho[killer][victim]++;
        }
    } else if (BattleMode == battle_Hunter) {
        // Only deaths in the hunted team count. One caused by a member of that same team costs it
        // a point under friendly fire.
        if (vt != BATTLE_It) return battle_no_event;
        WhoKilledWho[killer][victim]++;
        if (kt != vt)
            ChangePoints(kt, 1);
        else if (friendlyfire)
            ChangePoints(kt, -1);
    } else {
        WhoKilledWho[killer][victim]++;
        if (KeepTrackOfKills) {
            // Outside Normal, killing a teammate is recorded in the table but costs nothing.
            if (kt != vt)
                ChangePoints(kt, 1);
            else if (BattleMode == battle_Normal && friendlyfire)
                ChangePoints(kt, -1);
        }
    }
    // Only the killer's team can have gained points on this path. The test is not for equality
    // because ScoreMore can jump past the goal, from 20 to 24 with a goal of 21.
    if (KillsEndGame && BATTLE_Points[kt] >= PointGoal) {
        RoundOver = true;
        return battle_end_game;
    }
    return battle_no_event;
}

}  // namespace zorv
