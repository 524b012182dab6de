// The key and value lines of the settings files: the reader over the current script, and the
// writer that builds a file's text for the replacing writer.
#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <string>

#include "base/types.h"

namespace zorv {

// Each expected key takes exactly one word; when that word is the key (case-blind) and a value
// follows on its line, the value is read. So a missing key shifts the reading until the file
// and the expected order meet again. The value is stored only when it lies in [low, high];
// otherwise the variable keeps what it had (its default). False when nothing was stored.
bool ReadInt(const char* key, int32_t& value, int32_t low = INT32_MIN, int32_t high = INT32_MAX);
bool ReadUnsigned(const char* key, uint32_t& value, uint32_t low = 0, uint32_t high = UINT32_MAX);
bool ReadBoolean(const char* key, boolean& value);

// Loads `path` as the current script and reads its first key; true when it is "Version" with
// the settings version. Otherwise the script is released and the file deleted.
bool OpenSettingsFile(const char* path);
// Releases the current script.
void CloseSettingsFile();

// The key, two blanks, the value in decimal and a line feed.
void WriteParameter(std::string& file, const char* key, int32_t value);
// The key, two blanks, "$", the value in lowercase hexadecimal and a line feed.
void WriteParameterHex(std::string& file, const char* key, uint32_t value);

// Replaces `path` with `text`. A file that cannot be written is fatal, except while the game
// is already failing, when it is reported and left as it was.
void SaveSettingsFile(const char* path, std::span<const uint8_t> bytes);
void SaveSettingsFile(const char* path, const std::string& text);

// True when the file exists.
bool FileExists(const char* path);

// The single files, for ReadConfig and WriteConfig.
void ReadSoundConfig();
void ReadBattleConfig();
void WriteConfigFile();

// Set on the fatal path, while the settings are written on the way out.
extern bool settingsonfatalpath;

}  // namespace zorv
