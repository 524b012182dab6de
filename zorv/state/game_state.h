// The record of the game in progress: version, level clock, level totals and counts, difficulty,
// map, score, battle mode with its options, random seed and power-up timings. Saved games store
// it and demo files begin with it, so its 272-byte layout is a file format, the same on every
// build; Save and Load move it field by field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/bytes.h"
#include "base/types.h"

namespace zorv {

constexpr uint32_t GAMEVERSION = 14;
constexpr uint32_t GAMEPRODUCT = 1;
// One truth value for each of the up to eleven players of a battle game.
constexpr int32_t PLAYERGUNSLOTS = 11;

// The value of gametype::battlemode.
enum : int32_t {
    battle_StandAloneGame = 0,
    battle_Normal,
    battle_ScoreMore,
    battle_Collector,
    battle_Scavenger,
    battle_Hunter,
    battle_Tag,
    battle_Eluder,
    battle_Deluder,
    battle_CaptureTheMorvek,
    battle_NumBattleModes
};

// The options of one battle rule set.
struct battle_type {
    uint32_t Gravity;
    uint32_t Speed;
    uint32_t Ammo;
    uint32_t HitPoints;
    uint32_t SpawnDangers;
    uint32_t SpawnHealth;
    uint32_t SpawnWeapons;
    uint32_t SpawnMines;
    uint32_t RespawnItems;
    uint32_t WeaponPersistence;
    uint32_t RandomWeapons;
    uint32_t FriendlyFire;
    uint32_t LightLevel;
    int32_t Kills;         // the point goal: -2 random, -1 blind, 0 infinite
    int32_t DangerDamage;  // -1 normal
    uint32_t TimeLimit;    // minutes, 0 none
    uint32_t RespawnTime;  // seconds
};

// Power-up durations and respawn times: seconds in the settings, tics in the game state.
struct specials {
    int32_t GodModeTime;
    int32_t DogModeTime;
    int32_t ShroomsModeTime;
    int32_t ElastoModeTime;
    int32_t AsbestosVestTime;
    int32_t BulletProofVestTime;
    int32_t GasMaskTime;
    int32_t MercuryModeTime;
    int32_t GodModeRespawnTime;
    int32_t DogModeRespawnTime;
    int32_t ShroomsModeRespawnTime;
    int32_t ElastoModeRespawnTime;
    int32_t AsbestosVestRespawnTime;
    int32_t BulletProofVestRespawnTime;
    int32_t GasMaskRespawnTime;
    int32_t MercuryModeRespawnTime;
};

struct gametype {
    uint32_t Version;   // GAMEVERSION in every record this program makes
    uint32_t Product;   // always GAMEPRODUCT
    int32_t TimeCount;  // tics simulated in the current level
    int32_t frame;      // frames drawn
    int32_t secrettotal;
    int32_t treasuretotal;
    int32_t killtotal;
    int32_t secretcount;
    int32_t treasurecount;
    int32_t killcount;
    int32_t supertotal;
    int32_t healthtotal;
    int32_t missiletotal;
    int32_t supercount;
    int32_t healthcount;
    int32_t missilecount;
    int32_t democratictotal;
    int32_t planttotal;
    int32_t democraticcount;
    int32_t plantcount;  // destroyed
    int32_t qorballs;
    int32_t difficulty;  // 0 to 3; 3 in battle games
    int32_t violence;    // 0 to 3
    int32_t mapon;       // from 0, 8 maps an episode
    int32_t score;
    int32_t episode;       // 1 to 4
    int32_t battlemode;    // battle_StandAloneGame outside battle
    int32_t battleoption;  // option index of the battle menus
    int32_t randomseed;    // of a network game; -1 at start-up
    boolean teamplay;
    boolean DODEMOCRATICBONUS1;
    boolean DOGROUNDZEROBONUS;
    byte padding119;  // always 0
    int32_t autorun;
    battle_type BattleOptions;  // the options in force
    boolean SpawnCollectItems;
    boolean SpawnEluder;
    boolean SpawnDeluder;
    boolean ShowScores;
    boolean PlayerHasGun[PLAYERGUNSLOTS];
    byte padding207;         // always 0
    specials SpecialsTimes;  // tics
};

// The layout is stored and sent; it must not move on any build.
static_assert(sizeof(battle_type) == 68);
static_assert(offsetof(battle_type, Kills) == 52 && offsetof(battle_type, RespawnTime) == 64);
static_assert(sizeof(specials) == 64);
static_assert(offsetof(specials, GodModeRespawnTime) == 32);
static_assert(sizeof(gametype) == 272);
static_assert(offsetof(gametype, TimeCount) == 8 && offsetof(gametype, frame) == 12);
static_assert(offsetof(gametype, secretcount) == 28 && offsetof(gametype, supertotal) == 40);
static_assert(offsetof(gametype, democratictotal) == 64 && offsetof(gametype, qorballs) == 80);
static_assert(offsetof(gametype, difficulty) == 84 && offsetof(gametype, mapon) == 92);
static_assert(offsetof(gametype, episode) == 100 && offsetof(gametype, randomseed) == 112);
static_assert(offsetof(gametype, teamplay) == 116 && offsetof(gametype, padding119) == 119);
static_assert(offsetof(gametype, autorun) == 120 && offsetof(gametype, BattleOptions) == 124);
static_assert(offsetof(gametype, SpawnCollectItems) == 192);
static_assert(offsetof(gametype, ShowScores) == 195 && offsetof(gametype, PlayerHasGun) == 196);
static_assert(offsetof(gametype, padding207) == 207);
static_assert(offsetof(gametype, SpecialsTimes) == 208);

constexpr size_t GAMESTATESIZE = sizeof(gametype);
constexpr size_t BATTLETYPESIZE = sizeof(battle_type);
constexpr size_t SPECIALSSIZE = sizeof(specials);

extern gametype gamestate;
// The options of each battle mode; entry battle_StandAloneGame is unused.
extern std::array<battle_type, battle_NumBattleModes> BATTLE_Options;

// The area number shown to the player: the map counted from 1 within its episode.
int32_t DisplayedArea(const gametype& state);

void SaveBattleOptions(ByteWriter& out, const battle_type& options);
void SaveSpecials(ByteWriter& out, const specials& times);
// Writes the 272-byte record; the padding bytes are written as 0.
void SaveGameState(ByteWriter& out, const gametype& state);

// Each Load reads into a copy and replaces the record only when every field was there and in
// range (a flagging reader), so a refused record leaves the old one whole. A fatal reader ends
// the program at the first bad field instead. The padding bytes are skipped; the loaded record
// keeps them 0.
bool LoadBattleOptions(ByteReader& in, battle_type& options);
bool LoadSpecials(ByteReader& in, specials& times);
// Fields that later index tables are checked: difficulty, violence, map and battle mode, and
// the truth values, which are 0 or 1.
bool LoadGameState(ByteReader& in, gametype& state);

}  // namespace zorv
