// sound.zor: music and effect modes, volumes and the voices of the mixer.
#include <cstdio>
#include <string>

#include "base/paths.h"
#include "state/settings.h"
#include "state/settings_text.h"
#include "state/setup_files.h"

namespace zorv {

int32_t MusicMode = 6;
int32_t FXMode = 6;
int32_t MUvolume = 196;
int32_t FXvolume = 196;
int32_t NumVoices = 8;
int32_t NumChannels = 2;
int32_t NumBits = 16;
int32_t stereoreversed = 0;
boolean WriteSoundFile = true;

namespace {

constexpr char kSoundFile[] = "sound.zor";

struct SoundSetting {
    const char* key;  // as written
    const char* comments;
    // Also serves as the setting's identity: ReadSoundConfig compares it with &NumBits to pick out
    // the one setting with an extra rule.
    int32_t* value;
    int32_t low, high;
};

// The order of the rows is the order of the lines in the file, for writing and for reading alike,
// so the two stay in step. The keys carry their padding for the written columns, and the comment
// texts must start each line with ';' to stay comments when the file is read back.
const SoundSetting kSoundSettings[] = {
    {"MusicMode        ", "; Music Modes\n; 0  -  Off\n; 6  -  On\n", &MusicMode, 0,
     NUMSOUNDMODES - 1},
    {"FXMode           ", "; FX Modes\n; 0  -  Off\n; 6  -  On\n", &FXMode, 0, NUMSOUNDMODES - 1},
    {"MusicVolume    ", "; Music Volume\n; (low) 0 - 255 (high)\n", &MUvolume, 0, MAXVOLUME},
    {"FXVolume       ", "; FX Volume\n; (low) 0 - 255 (high)\n", &FXvolume, 0, MAXVOLUME},
    {"NumVoices        ", "; Number of Voices\n; 1 - 8\n", &NumVoices, 1, MAXVOICES},
    {"NumChannels      ", "; Stereo or Mono\n; 1 - Mono\n; 2 - Stereo\n", &NumChannels, 1, 2},
    {"NumBits          ", "; Resolution\n; 8 bit\n; 16 bit\n", &NumBits, 8, 16},
    {"StereoReverse      ", "; ReverseStereo\n; 0 no reversal\n; 1 reverse stereo\n",
     &stereoreversed, INT32_MIN, INT32_MAX},
};

// The written key without its padding.
std::string Trimmed(const char* key) {
    std::string word(key);
    // For a word of blanks only, find_last_not_of returns npos, and npos + 1 is 0, so the whole
    // string is erased.
    word.erase(word.find_last_not_of(' ') + 1);
    return word;
}

}  // namespace

// Leaves MUvolume and FXvolume alone, so these keep their current values when the file is missing
// or lacks them.
void SetSoundDefaultValues() {
    MusicMode = 6;
    FXMode = 6;
    NumVoices = 8;
    NumChannels = 2;
    NumBits = 16;
    stereoreversed = 0;
}

void ReadSoundConfig() {
    SetSoundDefaultValues();
    char path[PATH_BUFFER];
    SettingsPath(path, kSoundFile);
    // With no file, or one of another version, the defaults set above stand; OpenSettingsFile has
    // then already closed the script.
    if (!FileExists(path) || !OpenSettingsFile(path)) return;
    for (const SoundSetting& setting : kSoundSettings) {
        // Reads into a copy, so that a value inside the range but refused by the extra test never
        // reaches the setting: NumBits 12 lies within 8 to 16 but is dropped, and the default 16
        // stays.
        int32_t value = *setting.value;
        // Only the two sample sizes that the mixer has.
        if (ReadInt(Trimmed(setting.key).c_str(), value, setting.low, setting.high) &&
            (setting.value != &NumBits || value == 8 || value == 16))
            *setting.value = value;
    }
    CloseSettingsFile();
}

void WriteSoundConfig() {
    if (!WriteSoundFile) return;
    std::string file = ";Vexmoor Sound File\n\n";
    // Has to be the first key in the file, because OpenSettingsFile accepts nothing else in that
    // place.
    WriteParameter(file, "Version          ", SETTINGSVERSION);
    for (const SoundSetting& setting : kSoundSettings) {
        file += "\n;\n";
        file += setting.comments;
        WriteParameter(file, setting.key, *setting.value);
    }
    char path[PATH_BUFFER];
    SettingsPath(path, kSoundFile);
    SaveSettingsFile(path, file);
}

void DeleteSoundFile() {
    char path[PATH_BUFFER];
    SettingsPath(path, kSoundFile);
    std::remove(path);
}

}  // namespace zorv
