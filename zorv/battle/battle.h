// The battle rules: what a kill, a tag or a capture counts for, and whether the battle is over.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"
#include "state/game_state.h"

namespace zorv {

enum battle_event : int32_t {
    battle_refresh,
    battle_player_killed,
    battle_player_tagged,
    battle_kill_with_missile,
    battle_kill_with_bullet,
    battle_kill_with_missile_in_air,
    battle_kill_with_bullet_in_air,
    battle_kill_by_crushing,
    battle_get_collector_item,
    battle_caught_eluder,
    battle_shot_deluder,
    battle_captured_morvek,
};

enum battle_status : int32_t {
    battle_no_event,
    battle_end_game,
    battle_end_round,
    battle_out_of_time,
};

extern boolean BATTLEMODE;  // a battle game is running
extern int32_t BattleMode;
extern battle_type BattleOptions;  // the options of the game being set up or played
extern int32_t BattleRound;        // Hunter's round counter
extern int32_t NumberOfPlayers;
extern int32_t PointGoal;      // points that end the game
extern int32_t DisplayPoints;  // the goal shown on the status bar
extern boolean KillsEndGame;   // reaching PointGoal through kills ends the game
extern boolean KeepTrackOfKills;
extern boolean RoundOver;  // the game is decided
// Tics of the current round and its limit, -1 none.
extern int32_t Timer, TimeLimit;
extern boolean SwapFlag;  // the ranking changed at the last sort
// Each player's team.
extern std::array<int32_t, 11> BATTLE_Team;
extern int32_t BATTLE_NumberOfTeams;
extern std::array<int32_t, 11> BATTLE_TeamLeader;   // first player of each team
extern std::array<int32_t, 11> BATTLE_PlayerOrder;  // teams ranked by points
extern std::array<int32_t, 11> BATTLE_Points;
// Kills by killer and victim; the diagonal counts self-inflicted deaths.
extern std::array<std::array<int32_t, 11>, 11> WhoKilledWho;
// Collector items still on the map in a Collector or Scavenger game (counted by the level
// set-up).
extern int32_t BATTLE_NumCollectorItems;

battle_status BATTLE_CheckGameStatus(battle_event status, int32_t player);
battle_status BATTLE_PlayerKilledPlayer(battle_event reason, int32_t killer, int32_t victim);

// The options of the game in progress become `options`.
void BATTLE_SetOptions(const battle_type* options);
// The power-up times of the settings into the game state, in tics.
void BATTLE_GetSpecials();
void BATTLE_GetOptions(battle_type* options);
void BATTLE_Init(int32_t mode, int32_t players);
void BATTLE_Shutdown();
// Ranks the teams by points, ties keeping their order.
void BATTLE_SortPlayerRanks();
// The kill display must be ranked and redrawn.
void UpdateKills();

}  // namespace zorv
