/*
 * Holds the running game's state and the options of the battle modes, and turns such records into
 * bytes and back. The field lists are templates that saving and loading both walk, so each list
 * fixes its stored order once. The other fields of gametype are spelled out in both SaveGameState
 * and ReadGameState, which must keep the same order. Loading fills a copy and replaces the
 * caller's record only when the reader reports no failure.
 */
#include "state/game_state.h"

#include <type_traits>

namespace zorv {

gametype gamestate;
std::array<battle_type, battle_NumBattleModes> BATTLE_Options;

namespace {

constexpr int32_t MAXDIFFICULTY = 3;
constexpr int32_t MAXVIOLENCE = 3;
constexpr int32_t MAPSLOTS = 100;  // maps of one level file
constexpr int32_t MAPSPEREPISODE = 8;

bool Truth(ByteReader& in) {
    return in.UInt8(0, 1) != 0;
}

// The fields in stored order, for one record type at a time; `io` is called once a field.
template <typename Record, typename Io>
void BattleFields(Record& o, Io&& io) {
    // Record is const when saving and plain when loading, so one list serves both. The 17 fields
    // take 4 bytes each, 68 in all; changing the order changes the saved format.
    io(o.Gravity);
    io(o.Speed);
    io(o.Ammo);
    io(o.HitPoints);
    io(o.SpawnDangers);
    io(o.SpawnHealth);
    io(o.SpawnWeapons);
    io(o.SpawnMines);
    io(o.RespawnItems);
    io(o.WeaponPersistence);
    io(o.RandomWeapons);
    io(o.FriendlyFire);
    io(o.LightLevel);
    io(o.Kills);
    io(o.DangerDamage);
    io(o.TimeLimit);
    io(o.RespawnTime);
}

template <typename Record, typename Io>
void SpecialsFields(Record& t, Io&& io) {
    io(t.GodModeTime);
    io(t.DogModeTime);
    io(t.ShroomsModeTime);
    io(t.ElastoModeTime);
    io(t.AsbestosVestTime);
    io(t.BulletProofVestTime);
    io(t.GasMaskTime);
    io(t.MercuryModeTime);
    io(t.GodModeRespawnTime);
    io(t.DogModeRespawnTime);
    io(t.ShroomsModeRespawnTime);
    io(t.ElastoModeRespawnTime);
    io(t.AsbestosVestRespawnTime);
    io(t.BulletProofVestRespawnTime);
    io(t.GasMaskRespawnTime);
    io(t.MercuryModeRespawnTime);
}

// The 32-bit fields from TimeCount to qorballs, which are plain counts and need no check.
template <typename Record, typename Io>
void CountFields(Record& g, Io&& io) {
    io(g.TimeCount);
    io(g.frame);
    io(g.secrettotal);
    io(g.treasuretotal);
    io(g.killtotal);
    io(g.secretcount);
    io(g.treasurecount);
    io(g.killcount);
    io(g.supertotal);
    io(g.healthtotal);
    io(g.missiletotal);
    io(g.supercount);
    io(g.healthcount);
    io(g.missilecount);
    io(g.democratictotal);
    io(g.planttotal);
    io(g.democraticcount);
    io(g.plantcount);
    io(g.qorballs);
}

auto Writer(ByteWriter& out) {
    return [&out](auto value) {
        if constexpr (std::is_signed_v<decltype(value)>) {
            out.Int32(value);
        } else {
            out.UInt32(value);
        }
    };
}

auto Reader(ByteReader& in) {
    return [&in](auto& value) {
        // The reference has to be removed first: is_signed_v is false for a reference type, and
        // signed fields would then go through UInt32.
        if constexpr (std::is_signed_v<std::remove_reference_t<decltype(value)>>) {
            value = in.Int32();
        } else {
            value = in.UInt32();
        }
    };
}

void ReadBattleOptions(ByteReader& in, battle_type& options) {
    BattleFields(options, Reader(in));
}

void ReadSpecials(ByteReader& in, specials& times) {
    SpecialsFields(times, Reader(in));
}

void ReadGameState(ByteReader& in, gametype& g) {
    g.Version = in.UInt32();
    g.Product = in.UInt32();
    CountFields(g, Reader(in));
    g.difficulty = in.Int32(0, MAXDIFFICULTY);
    g.violence = in.Int32(0, MAXVIOLENCE);
    g.mapon = in.Int32(0, MAPSLOTS - 1);
    g.score = in.Int32();
    g.episode = in.Int32();
    g.battlemode = in.Int32(battle_StandAloneGame, battle_NumBattleModes - 1);
    g.battleoption = in.Int32();
    g.randomseed = in.Int32();
    g.teamplay = Truth(in);
    g.DODEMOCRATICBONUS1 = Truth(in);
    g.DOGROUNDZEROBONUS = Truth(in);
    // The stored bytes before this one number 119: 8 for Version and Product, 76 for 19 counts, 32
    // for eight numbers and 3 for the flags. One more brings autorun to the multiple of 4 at 120.
    in.Skip(1);
    g.padding119 = 0;
    g.autorun = in.Int32();
    ReadBattleOptions(in, g.BattleOptions);
    g.SpawnCollectItems = Truth(in);
    g.SpawnEluder = Truth(in);
    g.SpawnDeluder = Truth(in);
    g.ShowScores = Truth(in);
    for (boolean& gun : g.PlayerHasGun) gun = Truth(in);
    in.Skip(1);
    g.padding207 = 0;
    ReadSpecials(in, g.SpecialsTimes);
}

// Reads into a copy and keeps it only when the reader saw no fault.
template <typename Record, typename Read>
bool LoadWhole(ByteReader& in, Record& record, Read read) {
    // The failure is tested once at the end, so the single reads need no checks of their own. On a
    // fault the caller's record is untouched, though the reader has moved on.
    Record copy{};
    read(in, copy);
    if (in.Failed()) return false;
    record = copy;
    return true;
}

}  // namespace

int32_t DisplayedArea(const gametype& state) {
    // With eight maps to an episode and mapon counted from 0, mapon 9 in episode 2 gives 9 - 8 * 1
    // + 1 = 2.
    return state.mapon - MAPSPEREPISODE * (state.episode - 1) + 1;
}

void SaveBattleOptions(ByteWriter& out, const battle_type& options) {
    BattleFields(options, Writer(out));
}

void SaveSpecials(ByteWriter& out, const specials& times) {
    SpecialsFields(times, Writer(out));
}

// Writes the fields as they stand; the ranges are given only in ReadGameState. A field added here
// has to be added at the same place there.
void SaveGameState(ByteWriter& out, const gametype& g) {
    out.UInt32(g.Version);
    out.UInt32(g.Product);
    CountFields(g, Writer(out));
    out.Int32(g.difficulty);
    out.Int32(g.violence);
    out.Int32(g.mapon);
    out.Int32(g.score);
    out.Int32(g.episode);
    out.Int32(g.battlemode);
    out.Int32(g.battleoption);
    out.Int32(g.randomseed);
    out.UInt8(g.teamplay);
    out.UInt8(g.DODEMOCRATICBONUS1);
    out.UInt8(g.DOGROUNDZEROBONUS);
    // A zero byte takes the place of padding119, matching the Skip(1) of ReadGameState.
    out.Zeros(1);
    out.Int32(g.autorun);
    SaveBattleOptions(out, g.BattleOptions);
    out.UInt8(g.SpawnCollectItems);
    out.UInt8(g.SpawnEluder);
    out.UInt8(g.SpawnDeluder);
    out.UInt8(g.ShowScores);
    for (boolean gun : g.PlayerHasGun) out.UInt8(gun);
    out.Zeros(1);
    SaveSpecials(out, g.SpecialsTimes);
}

bool LoadBattleOptions(ByteReader& in, battle_type& options) {
    return LoadWhole(in, options, ReadBattleOptions);
}

bool LoadSpecials(ByteReader& in, specials& times) {
    return LoadWhole(in, times, ReadSpecials);
}

bool LoadGameState(ByteReader& in, gametype& state) {
    return LoadWhole(in, state, ReadGameState);
}

}  // namespace zorv
