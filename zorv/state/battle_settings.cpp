// battle.zor: the kill row, the power-up times, gibs, and the options of each battle mode.
#include <string>

#include "base/paths.h"
#include "state/settings.h"
#include "state/settings_text.h"
#include "state/setup_files.h"

namespace zorv {

// Fills the battle options from battle.zor and writes them back to it. The tables below pair each
// key with its variable or field, and the read and the write both walk them, so the two directions
// keep one order. Reading begins with SetBattleDefaultValues, then takes the kill row flag, the
// power-up times, the gibs flag and one section for each mode in kSections. The read calls pass a
// key but no section name, so the order of the calls is what tells one mode's Gravity from the
// next.
boolean BATTLE_ShowKillCount = true;
boolean battlegibs = false;
// The values fill the fields by position, in the order in which specials declares them, so a field
// moved there moves its default too.
specials BattleSpecialsTimes = {60, 60, 20, 20, 60, 60, 30, 60, 300, 60, 60, 60, 60, 60, 60, 60};

namespace {

constexpr char kBattleFile[] = "battle.zor";
constexpr int32_t kKeyWidth = 31;

// Each enumerator is the index of its row in kOptions, so a new option goes at the same place in
// both. RespawnTime must stay last, because the size check under the table counts up to it.
enum class Option {
    Gravity,
    Speed,
    Ammo,
    HitPoints,
    SpawnDangers,
    SpawnHealth,
    SpawnMines,
    SpawnWeapons,
    RandomWeapons,
    WeaponPersistence,
    FriendlyFire,
    RespawnItems,
    LightLevel,
    PointGoal,
    DangerDamage,
    TimeLimit,
    RespawnTime,
};

struct OptionInfo {
    const char* key;
    int32_t fallback;  // the value of a key that the file lacks
    bool keepsvalue;   // a missing key leaves the value as it was
};

// Rows follow the order of Option. The 0 of the Gravity and Hitpoints rows is not stored by
// ReadSection, as both rows keep the value; without a key they stay at the 30000 and 250 of
// SetBattleDefaultValues.
constexpr OptionInfo kOptions[] = {
    {"Gravity", 0, true},        {"Speed", 0, false},
    {"Ammo", 1, false},          {"Hitpoints", 0, true},
    {"SpawnDangers", 1, false},  {"SpawnHealth", 1, false},
    {"SpawnMines", 0, false},    {"SpawnWeapons", 1, false},
    {"RandomWeapons", 0, false}, {"WeaponPersistence", 0, false},
    {"FriendlyFire", 1, false},  {"RespawnItems", 1, false},
    {"LightLevel", 1, false},    {"PointGoal", 21, false},
    {"DangerDamage", -1, false}, {"TimeLimit", 0, false},
    {"RespawnTime", 30, false},
};
// RespawnTime is number 16, so 17 rows are expected. This catches a missing row but not two rows
// that changed places.
static_assert(std::size(kOptions) == static_cast<size_t>(Option::RespawnTime) + 1);

using O = Option;
// The lists give the keys of a section in file order, for ReadSection and WriteBattleConfig alike.
// An option left out of a mode's list is neither read nor written for it and keeps its default.
constexpr Option kStandardKeys[] = {
    O::Gravity,      O::Speed,        O::Ammo,         O::HitPoints,     O::SpawnDangers,
    O::SpawnHealth,  O::SpawnMines,   O::SpawnWeapons, O::RandomWeapons, O::WeaponPersistence,
    O::FriendlyFire, O::RespawnItems, O::LightLevel,   O::PointGoal,     O::DangerDamage,
    O::TimeLimit,    O::RespawnTime};
constexpr Option kCollectorKeys[] = {
    O::Gravity,      O::Speed,      O::HitPoints,    O::SpawnDangers, O::SpawnHealth, O::SpawnMines,
    O::RespawnItems, O::LightLevel, O::DangerDamage, O::TimeLimit,    O::RespawnTime};
constexpr Option kScavengerKeys[] = {
    O::Gravity,      O::Speed,      O::Ammo,         O::HitPoints,     O::SpawnDangers,
    O::SpawnHealth,  O::SpawnMines, O::SpawnWeapons, O::RandomWeapons, O::WeaponPersistence,
    O::RespawnItems, O::LightLevel, O::DangerDamage, O::TimeLimit,     O::RespawnTime};
constexpr Option kTagKeys[] = {O::Gravity,     O::Speed,      O::HitPoints,    O::SpawnDangers,
                               O::SpawnHealth, O::SpawnMines, O::FriendlyFire, O::RespawnItems,
                               O::LightLevel,  O::PointGoal,  O::DangerDamage, O::TimeLimit,
                               O::RespawnTime};
constexpr Option kEluderKeys[] = {O::Gravity,   O::Speed,     O::SpawnDangers, O::LightLevel,
                                  O::PointGoal, O::TimeLimit, O::RespawnTime};
constexpr Option kDeluderKeys[] = {
    O::Gravity,      O::Speed,      O::Ammo,         O::HitPoints,     O::SpawnDangers,
    O::SpawnHealth,  O::SpawnMines, O::SpawnWeapons, O::RandomWeapons, O::WeaponPersistence,
    O::RespawnItems, O::LightLevel, O::PointGoal,    O::DangerDamage,  O::TimeLimit,
    O::RespawnTime};

// Links a mode, the index into BATTLE_Options, to its heading and its keys. The span does not own
// the list, which must outlive it; the lists above are constants of this file and do.
struct ModeSection {
    int32_t mode;
    const char* title;
    std::span<const Option> keys;
};

// Sections are read and written in this order, so moving a row changes the layout of battle.zor.
// Capture the Morvek shares the Deluder list, which lacks FriendlyFire, so that mode keeps the
// default of 1.
const ModeSection kSections[] = {
    {battle_Normal, "; Standard battle options\n;\n", kStandardKeys},
    {battle_ScoreMore, "; Score More battle options\n;\n", kStandardKeys},
    {battle_Collector, "; Collector battle options\n;\n", kCollectorKeys},
    {battle_Scavenger, "; Scavenger battle options\n;\n", kScavengerKeys},
    {battle_Hunter, "; Hunter battle options\n;\n", kStandardKeys},
    {battle_Tag, "; Tag battle options\n;\n", kTagKeys},
    {battle_Eluder, "; Eluder battle options\n;\n", kEluderKeys},
    {battle_Deluder, "; Deluder battle options\n;\n", kDeluderKeys},
    {battle_CaptureTheMorvek, "; Capture the Morvek battle options\n;\n", kDeluderKeys},
};

struct SpecialKey {
    const char* key;
    int32_t specials::*time;
};
constexpr SpecialKey kSpecialKeys[] = {
    {"GodModeTime", &specials::GodModeTime},
    {"DogModeTime", &specials::DogModeTime},
    {"ShroomsModeTime", &specials::ShroomsModeTime},
    {"ElastoModeTime", &specials::ElastoModeTime},
    {"AsbestosVestTime", &specials::AsbestosVestTime},
    {"BulletProofVestTime", &specials::BulletProofVestTime},
    {"GasMaskTime", &specials::GasMaskTime},
    {"MercuryModeTime", &specials::MercuryModeTime},
    {"GodModeRespawnTime", &specials::GodModeRespawnTime},
    {"DogModeRespawnTime", &specials::DogModeRespawnTime},
    {"ShroomsModeRespawnTime", &specials::ShroomsModeRespawnTime},
    {"ElastoModeRespawnTime", &specials::ElastoModeRespawnTime},
    {"AsbestosVestRespawnTime", &specials::AsbestosVestRespawnTime},
    {"BulletProofVestRespawnTime", &specials::BulletProofVestRespawnTime},
    {"GasMaskRespawnTime", &specials::GasMaskRespawnTime},
    {"MercuryModeRespawnTime", &specials::MercuryModeRespawnTime},
};
// The 16 rows times 4 bytes give 64, which SPECIALSSIZE must equal. A row added or dropped without
// a matching change of that size stops the build.
static_assert(std::size(kSpecialKeys) * sizeof(int32_t) == SPECIALSSIZE);

constexpr char kHeader[] =
    ";Vexmoor Battle Configuration File\n;\n;You may change these options at you own risk.  "
    "Using any values\n;other than the ones documented may make the game unplayable.\n;If this "
    "happens, you may delete this file (BATTLE.ZOR) and ZORV\n;will recreate it with the "
    "default values selected.\n;\n;With that in mind, have fun!\n;\n\n";

constexpr char kDescription[] =
    "\n;\n; Option values\n;\n"
    "; Gravity\n;   Low                        - 10000\n;   Normal                     - 30000\n"
    ";   High                       - 250000\n;\n"
    "; Speed\n;   Normal                     - 0\n;   Fast                       - 1\n;\n"
    "; Ammo\n;   One Shot                   - 0\n;   Normal Shots               - 1\n"
    ";   Infinite Shots             - 2\n;\n"
    "; Hitpoints\n;   Character Hitpoints        - 0\n;   1, 25, 100, 250, 500 or 4000\n;\n"
    "; SpawnDangers, SpawnHealth, SpawnMines, SpawnWeapons, RandomWeapons,\n"
    "; WeaponPersistence, FriendlyFire, RespawnItems\n"
    ";   Yes                        - 1\n;   No                         - 0\n;\n"
    "; LightLevel\n;   Dark                       - 0\n;   Normal Light Levels        - 1\n"
    ";   Bright                     - 2\n;   Fog                        - 3\n"
    ";   Periodic light             - 4\n;   Lightning                  - 5\n;\n"
    "; PointGoal\n;   1, 5, 11, 21, 50 or 100\n;   Random Points              - -2\n"
    ";   Blind Points               - -1\n;   Infinite Points            - 0\n;\n"
    "; DangerDamage\n;   Normal Damage              - -1\n;   Low Damage                 - 1\n"
    ";   Kill                       - 30000\n;\n"
    "; TimeLimit (minutes)\n;   1, 2, 5, 10, 21, 30 or 99\n;   No limit                   - 0\n;\n"
    "; RespawnTime (seconds)\n;   1 second                   - 1\n;   1 minute                   - "
    "60\n"
    ";   2 minutes                  - 120\n;   normal                     - 30\n";

// The option's field, seen as a signed number (the unsigned fields hold the same bits).
int32_t& Field(battle_type& options, Option option) {
    // One signed reference lets the same loop handle fields of both kinds, for reading and for
    // writing. Kills and DangerDamage need no cast: they are signed already, and they take values
    // such as -2 and -1.
    switch (option) {
        case O::Gravity:
            return reinterpret_cast<int32_t&>(options.Gravity);
        case O::Speed:
            return reinterpret_cast<int32_t&>(options.Speed);
        case O::Ammo:
            return reinterpret_cast<int32_t&>(options.Ammo);
        case O::HitPoints:
            return reinterpret_cast<int32_t&>(options.HitPoints);
        case O::SpawnDangers:
            return reinterpret_cast<int32_t&>(options.SpawnDangers);
        case O::SpawnHealth:
            return reinterpret_cast<int32_t&>(options.SpawnHealth);
        case O::SpawnMines:
            return reinterpret_cast<int32_t&>(options.SpawnMines);
        case O::SpawnWeapons:
            return reinterpret_cast<int32_t&>(options.SpawnWeapons);
        case O::RandomWeapons:
            return reinterpret_cast<int32_t&>(options.RandomWeapons);
        case O::WeaponPersistence:
            return reinterpret_cast<int32_t&>(options.WeaponPersistence);
        case O::FriendlyFire:
            return reinterpret_cast<int32_t&>(options.FriendlyFire);
        case O::RespawnItems:
            return reinterpret_cast<int32_t&>(options.RespawnItems);
        case O::LightLevel:
            return reinterpret_cast<int32_t&>(options.LightLevel);
        case O::PointGoal:
            return options.Kills;
        case O::DangerDamage:
            return options.DangerDamage;
        case O::TimeLimit:
            return reinterpret_cast<int32_t&>(options.TimeLimit);
        case O::RespawnTime:
            return reinterpret_cast<int32_t&>(options.RespawnTime);
    }
    return options.Kills;
}

// The values of an option that the game stores; the others keep the fallback.
bool Usable(Option option, int32_t value) {
    switch (option) {
        case O::Speed:
            return value == 0 || value == 1;
        case O::Ammo:
            return value >= 0 && value <= 2;
        case O::LightLevel:
            return value >= 0 && value <= 5;
        default:
            return true;
    }
}

// Each listed field ends with a usable value from the file, with its fallback or, for a row that
// keeps its value, with what it held.
void ReadSection(const ModeSection& section) {
    battle_type& options = BATTLE_Options[section.mode];
    for (Option option : section.keys) {
        const OptionInfo& info = kOptions[static_cast<size_t>(option)];
        int32_t& field = Field(options, option);
        int32_t value = 0;
        // A value that was read but is not usable is treated like a missing key. Speed 2 in the
        // file fails Usable, so the field gets the fallback 0; LightLevel 7 becomes 1.
        if (ReadInt(info.key, value) && Usable(option, value))
            field = value;
        else if (!info.keepsvalue)
            field = info.fallback;
    }
    // The lowest goal with a meaning is -2, for random points. A goal of -5 becomes 21, while -2,
    // -1 and 0 stay.
    if (options.Kills < -2) options.Kills = kOptions[static_cast<size_t>(O::PointGoal)].fallback;
    // A time limit of 0 means none, and Hunter is not left without one. A Hunter section with no
    // TimeLimit key first gets the fallback 0 and then 99, not the 1 of SetBattleDefaultValues,
    // which stands if the file is not read.
    if (section.mode == battle_Hunter && options.TimeLimit == 0) options.TimeLimit = 99;
}

// Fills a key with spaces to 31 characters so that the values line up: Speed gets 26 of them. A
// key that long or longer comes back unchanged, not cut. Callers pass c_str() of the returned
// temporary, which lives until the WriteParameter call is over.
std::string Padded(const char* key) {
    std::string padded(key);
    if (padded.size() < kKeyWidth) padded.resize(kKeyWidth, ' ');
    return padded;
}

void WriteYesNo(std::string& file, const char* key, int32_t value) {
    file += "; Yes                        - 1\n; No                         - 0\n";
    WriteParameter(file, Padded(key).c_str(), value);
}

}  // namespace

// Gives each mode the same options first and then changes single modes; the other way round the
// loop would wipe the changes. BattleSpecialsTimes is not reset here and keeps its current
// numbers.
void SetBattleDefaultValues() {
    for (battle_type& options : BATTLE_Options) {
        options = {};
        options.Gravity = 30000;
        options.Speed = 0;
        options.Ammo = 1;
        options.HitPoints = 250;
        options.SpawnDangers = 1;
        options.SpawnHealth = 1;
        options.SpawnWeapons = 1;
        options.SpawnMines = 0;
        options.RespawnItems = 1;
        options.WeaponPersistence = 0;
        options.RandomWeapons = 0;
        options.FriendlyFire = 1;
        options.LightLevel = 1;
        options.Kills = 21;
        options.DangerDamage = -1;
        options.TimeLimit = 0;
        options.RespawnTime = 30;
    }
    BATTLE_Options[battle_CaptureTheMorvek].Kills = 1;
    BATTLE_Options[battle_Hunter].TimeLimit = 1;
    // The values that Collector, Tag and Eluder get from here on belong to options outside their
    // key lists, so they still hold after battle.zor has been read.
    BATTLE_Options[battle_Collector].SpawnWeapons = 0;
    BATTLE_Options[battle_Collector].FriendlyFire = 0;
    BATTLE_Options[battle_Tag].SpawnWeapons = 0;
    battle_type& eluder = BATTLE_Options[battle_Eluder];
    eluder.SpawnHealth = 0;
    eluder.SpawnWeapons = 0;
    eluder.RespawnItems = 0;
    eluder.FriendlyFire = 0;
    battlegibs = false;
    BATTLE_ShowKillCount = true;
}

// Sets all modes first, so that a missing or unopened file leaves a complete set of options. The
// reads then follow the order in which WriteBattleConfig puts the keys, and the two must change
// together.
void ReadBattleConfig() {
    SetBattleDefaultValues();
    char path[PATH_BUFFER];
    SettingsPath(path, kBattleFile);
    if (!FileExists(path) || !OpenSettingsFile(path)) return;
    ReadBoolean("ShowKillCount", BATTLE_ShowKillCount);
    for (const SpecialKey& special : kSpecialKeys)
        ReadInt(special.key, BattleSpecialsTimes.*special.time);
    ReadBoolean("EKG", battlegibs);
    for (const ModeSection& section : kSections) ReadSection(section);
    CloseSettingsFile();
}

// Builds the whole text in memory and hands it over in one call at the end, with the keys in the
// order that ReadBattleConfig expects.
void WriteBattleConfig() {
    std::string file = kHeader;
    WriteParameter(file, Padded("Version").c_str(), SETTINGSVERSION);
    file += "\n;\n";
    WriteYesNo(file, "ShowKillCount", BATTLE_ShowKillCount);
    file += "\n;\n; Power-up times in seconds\n";
    for (const SpecialKey& special : kSpecialKeys)
        WriteParameter(file, Padded(special.key).c_str(), BattleSpecialsTimes.*special.time);
    file += "\n;\n";
    WriteYesNo(file, "EKG", battlegibs);
    file += kDescription;
    for (const ModeSection& section : kSections) {
        file += "\n;\n";
        file += section.title;
        battle_type& options = BATTLE_Options[section.mode];
        for (Option option : section.keys)
            WriteParameter(file, Padded(kOptions[static_cast<size_t>(option)].key).c_str(),
                           Field(options, option));
    }
    char path[PATH_BUFFER];
    SettingsPath(path, kBattleFile);
    SaveSettingsFile(path, file);
}

}  // namespace zorv
