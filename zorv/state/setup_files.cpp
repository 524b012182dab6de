/*
 * Loads what the outside setup program leaves behind into the global path, file, code name and
 * macro variables. ReadSETUPFiles builds both paths through SettingsPath and reads setup.zor
 * before the one-shot file. Both readers load the file as the current script, skip header lines by
 * count, and then ask for their keys in file order through ReadKeyLine, which leaves the rest of
 * the line in the shared buffer `name`. That buffer must be copied out before the next key is
 * read.
 */
#include "state/setup_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/errors.h"
#include "base/script.h"
#include "state/settings_text.h"

namespace zorv {

AlternateInformation RemoteSounds = {".", 0, "foo.foo"};
AlternateInformation GameLevels = {".", 0, "foo.foo"};
AlternateInformation BattleLevels = {".", 0, "foo.foo"};
char CodeName[CODENAMELENGTH + 1] = {};
std::array<MacroList, MAXMACROS> DazodarMacros{};

namespace {

constexpr char kSetupFile[] = "setup.zor";
constexpr char kOneShotFile[] = "zorv.zor";
constexpr char kNone = '~';
constexpr int32_t kSetupHeaderLines = 9;
constexpr int32_t kSetupMiddleLines = 17;

// Copies at most `capacity` - 1 characters and always ends the copy.
void CopyText(char* dest, size_t capacity, const char* source) {
    // The capacity must be at least 1, since the subtraction is unsigned. A 12-character code name
    // is cut to its first 8, because CodeName holds 9 bytes.
    const size_t length = std::min(std::strlen(source), capacity - 1);
    std::memcpy(dest, source, length);
    dest[length] = '\0';
}

void SkipLines(int32_t count) {
    // Drops a word given back by UnGetToken, which would otherwise be returned from before the
    // skipped lines.
    tokenready = false;
    while (count > 0 && script_p < scriptend_p) {
        if (*script_p++ == '\n') {
            count--;
            scriptline++;
        }
    }
    // Skipping may end exactly at the end of the buffer; that counts as the end too, even when all
    // the lines were found.
    endofscript = script_p >= scriptend_p;
}

// True, with the rest of the line in `name`, when the next word is `key`; otherwise the word
// is given back.
bool ReadKeyLine(const char* key) {
    if (endofscript) return false;
    GetToken(true);
    if (endofscript) return false;
    // Keys match by exact case here. A word that does not match stays available, so a missing key
    // does not disturb the search for the next one.
    if (std::strcmp(token, key) != 0) {
        UnGetToken();
        return false;
    }
    if (!TokenAvailable()) {
        name[0] = '\0';
        return true;
    }
    GetTokenEOL(false);
    return true;
}

void GetAlternatePath(const char* key, AlternateInformation& info) {
    // A missing key resets the folder to "."; a key with nothing after it stores an empty path.
    CopyText(info.path, sizeof(info.path), ReadKeyLine(key) ? name : ".");
}

void GetAlternateFile(const char* key, AlternateInformation& info) {
    // A missing key, a '~' or an empty value leaves both the default file name and `avail`
    // untouched.
    if (!ReadKeyLine(key) || name[0] == kNone || name[0] == '\0') return;
    CopyText(info.file, sizeof(info.file), name);
    info.avail++;
}

void ReadSetupFile(const char* path) {
    LoadScriptFile(path);
    SkipLines(kSetupHeaderLines);
    GetAlternatePath("REMOTESOUNDPATH", RemoteSounds);
    GetAlternatePath("GAMELEVELPATH", GameLevels);
    GetAlternatePath("BATTLELEVELPATH", BattleLevels);
    if (!ReadKeyLine("CODENAME")) Error("Can't find %s token.\n", "CODENAME");
    if (name[0] == kNone)
        CodeName[0] = '\0';
    else
        CopyText(CodeName, sizeof(CodeName), name);
    SkipLines(kSetupMiddleLines);
    // The slot follows the line, not the number of macros found: a line without text, or with '~',
    // still uses up its entry. If the second line holds '~', the third line's text still goes to
    // entry 2. The first word of a line is dropped as its key, whatever it says.
    for (MacroList& entry : DazodarMacros) {
        if (endofscript) break;
        GetToken(true);
        if (endofscript) break;
        if (!TokenAvailable()) continue;
        GetTokenEOL(false);
        if (name[0] == kNone) continue;
        entry.avail = 1;
        CopyText(entry.macro, sizeof(entry.macro), name);
    }
    CloseSettingsFile();
}

void ReadOneShotFile(const char* path) {
    LoadScriptFile(path);
    SkipLines(1);
    GetAlternateFile("REMOTESOUNDFILE", RemoteSounds);
    GetAlternateFile("GAMELEVELFILE", GameLevels);
    GetAlternateFile("DAZODARLEVELFILE", BattleLevels);
    CloseSettingsFile();
}

}  // namespace

void SettingsPath(char* path, const char* filename) {
    GetPathFromEnvironment(path, VelmarPath, filename);
}

void ReadSETUPFiles() {
    char path[PATH_BUFFER];
    SettingsPath(path, kSetupFile);
    if (FileExists(path)) ReadSetupFile(path);
    SettingsPath(path, kOneShotFile);
    if (FileExists(path)) {
        ReadOneShotFile(path);
        std::remove(path);
    }
}

}  // namespace zorv
