/*
 * Reads and writes settings as lines of a key and a number. Reading works on the script reader's
 * shared state (token, script_p, endofscript), so one file is current at a time: OpenSettingsFile
 * loads it and checks its version line, the Read functions then take the keys in file order, and
 * CloseSettingsFile ends the session. Writing leaves that state alone: the WriteParameter
 * functions append lines to a string, and SaveSettingsFile passes the finished text to
 * ReplacingFile.
 */
#include "state/settings_text.h"

#include <strings.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <filesystem>
#include <system_error>

#include "base/errors.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/script.h"
#include "base/zone.h"
#include "state/settings.h"

namespace zorv {

bool settingsonfatalpath = false;

namespace {

// The value that follows the key on its line, if the next word is the key.
bool ReadValue(const char* key, int32_t& value) {
    GetToken(true);
    if (endofscript) return false;
    // The word is already consumed here and is not given back, so a failed match costs one word of
    // the file.
    if (strcasecmp(token, key) != 0 || !TokenAvailable()) return false;
    GetToken(false);
    value = ParseNum(token);
    return true;
}

}  // namespace

bool ReadInt(const char* key, int32_t& value, int32_t low, int32_t high) {
    int32_t read = 0;
    if (!ReadValue(key, read) || read < low || read > high) return false;
    value = read;
    return true;
}

bool ReadUnsigned(const char* key, uint32_t& value, uint32_t low, uint32_t high) {
    int32_t read = 0;
    if (!ReadValue(key, read)) return false;
    // The range is checked on the unsigned bits: a parsed -1 becomes 4294967295, which passes the
    // default limits but fails any lower `high`.
    const uint32_t bits = static_cast<uint32_t>(read);
    if (bits < low || bits > high) return false;
    value = bits;
    return true;
}

bool ReadBoolean(const char* key, boolean& value) {
    int32_t read = 0;
    if (!ReadValue(key, read)) return false;
    value = read != 0;
    return true;
}

bool FileExists(const char* path) {
    std::error_code ignored;
    // With the error_code overload a failed query yields false instead of throwing, so an
    // unreadable path counts as missing.
    return std::filesystem::exists(path, ignored);
}

bool OpenSettingsFile(const char* path) {
    LoadScriptFile(path);
    int32_t version = 0;
    if (ReadInt("Version", version) && version == SETTINGSVERSION) return true;
    // A file of another version is discarded whole; the caller keeps its defaults and must not
    // call CloseSettingsFile for it.
    CloseSettingsFile();
    std::remove(path);
    return false;
}

void CloseSettingsFile() {
    if (scriptbuffer != nullptr) SafeFree(scriptbuffer);
    // Nulling the pointers makes a second call skip SafeFree, and endofscript stops later reads
    // from walking a released buffer.
    scriptbuffer = script_p = scriptend_p = nullptr;
    endofscript = true;
    tokenready = false;
}

void WriteParameter(std::string& file, const char* key, int32_t value) {
    char line[MAXTOKEN + 32];
    std::snprintf(line, sizeof(line), "%s  %ld\n", key, static_cast<long>(value));
    file += line;
}

void WriteParameterHex(std::string& file, const char* key, uint32_t value) {
    char line[MAXTOKEN + 32];
    std::snprintf(line, sizeof(line), "%s  $%lx\n", key, static_cast<unsigned long>(value));
    file += line;
}

void SaveSettingsFile(const char* path, const std::string& text) {
    SaveSettingsFile(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void SaveSettingsFile(const char* path, std::span<const uint8_t> bytes) {
    ReplacingFile out;
    // The chain stops at the first step that fails, so Commit is reached only after the whole text
    // was written.
    if (out.Open(path) && out.Write(bytes) && out.Commit()) return;
    if (settingsonfatalpath) {
        std::printf("Error opening %s: %s\n", path, out.Failure().c_str());
        return;
    }
    Error("Error opening %s: %s", path, out.Failure().c_str());
}

}  // namespace zorv
