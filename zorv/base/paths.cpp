/*
 * Repairs, joins and takes apart path names, and reads numbers from text. FixFilePath is the core:
 * it walks a path from the left and gives each component the spelling found on disk, with
 * MatchComponent searching one directory at a time. GetPathFromEnvironment ends with that repair,
 * while DefaultExtension and DefaultPath only edit the text. The functions that change a path in
 * place expect a buffer of PATH_BUFFER bytes.
 */
#include "base/paths.h"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/errors.h"

namespace zorv {

char VelmarPath[PATH_BUFFER] = "./";

namespace {

constexpr int DOS_NAME_CHARS = 8;

bool Exists(const char* name) {
    // Tests for presence only; the file may still be unreadable.
    return access(name, F_OK) == 0;
}

// Gives name[start, end) the letters of the first entry of `parent` equal to it case-blind.
// False when there is none or the directory cannot be read.
bool MatchComponent(const char* parent, char* name, size_t start, size_t end) {
    DIR* dir = opendir(parent);
    if (dir == nullptr) return false;
    size_t length = end - start;
    bool found = false;
    while (dirent* entry = readdir(dir)) {
        // Lengths must agree, so the new letters fit exactly over the old ones. If "Map" and "MAP"
        // both exist, whichever readdir lists first is taken.
        if (std::strlen(entry->d_name) == length &&
            strncasecmp(entry->d_name, name + start, length) == 0) {
            std::memcpy(name + start, entry->d_name, length);
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

// Appends `tail` to the path buffer, cut at MAX_PATH_CHARS.
void AppendPath(char* path, const char* tail) {
    size_t used = std::strlen(path);
    if (used >= static_cast<size_t>(MAX_PATH_CHARS)) return;
    std::snprintf(path + used, PATH_BUFFER - used, "%s", tail);
}

}  // namespace

void setup_homedir() {
    std::snprintf(VelmarPath, sizeof(VelmarPath), "./");
}

void FixFilePath(char* name) {
    if (name[0] == '\0' || Exists(name)) return;

    size_t start = 0;
    if (name[0] == '\\') name[0] = '/';
    if (name[0] == '/') start = 1;

    char parent[PATH_BUFFER];
    // The closing NUL is visited too, as it ends the last component.
    for (size_t i = start;; i++) {
        if (name[i] == '\\') name[i] = '/';
        char c = name[i];
        if (c != '/' && c != '\0') continue;

        // An empty component, as between doubled slashes, is passed over.
        if (i > start) {
            if (start == 0) {
                std::snprintf(parent, sizeof(parent), "./");
            } else {
                // The parent is the part already repaired, slash included: for "data/maps" the
                // second component starts at 5 and is looked up in "data/".
                std::snprintf(parent, sizeof(parent), "%.*s", static_cast<int>(start), name);
            }
            // Without a match the walk stops: earlier components keep their repaired spelling and
            // the rest stays as given. A file about to be created thus still gets its folders
            // corrected.
            if (!MatchComponent(parent, name, start, i)) return;
        }
        if (c == '\0' || name[i + 1] == '\0') return;
        start = i + 1;
    }
}

void GetPathFromEnvironment(char* fullname, const char* dir, const char* filename) {
    if (dir == nullptr || dir[0] == '\0') {
        std::snprintf(fullname, PATH_BUFFER, "%s", filename);
    } else {
        size_t length = std::strlen(dir);
        const char* separator = dir[length - 1] == '/' ? "" : "/";
        std::snprintf(fullname, PATH_BUFFER, "%s%s%s", dir, separator, filename);
    }
    FixFilePath(fullname);
}

void DefaultExtension(char* path, const char* extension) {
    size_t length = std::strlen(path);
    // Stops at the last slash, so the dot in "a.b/c" is no extension. The character at index 0 is
    // not tested, so ".cfg" gets the extension added.
    for (size_t i = length; i > 1 && path[i - 1] != '/'; i--)
        if (path[i - 1] == '.') return;
    AppendPath(path, extension);
}

void DefaultPath(char* path, const char* basepath) {
    if (path[0] == '/') return;
    // Joined in a second buffer because snprintf must not read from the buffer it writes. No slash
    // is put in between, so basepath has to end with one.
    char joined[PATH_BUFFER];
    std::snprintf(joined, sizeof(joined), "%s%s", basepath, path);
    std::memcpy(path, joined, std::strlen(joined) + 1);
}

void ExtractFileBase(const char* path, char* dest) {
    const char* base = std::strrchr(path, '/');
    base = base != nullptr ? base + 1 : path;
    size_t length = std::strcspn(base, ".");
    if (length > DOS_NAME_CHARS) Error("Filename base of %s >8 chars", path);
    // dest needs 8 bytes and is padded with zeros; a base of exactly 8 characters has no closing
    // NUL. "maps/level1.dat" gives "LEVEL1" and two zeros.
    std::memset(dest, 0, DOS_NAME_CHARS);
    for (size_t i = 0; i < length; i++)
        dest[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(base[i])));
}

// Splits off one component per call. "\GAMES\VEL" puts "GAMES" in dir and returns "\VEL", ready
// for the next call. dir needs 9 bytes.
const char* UL_GetPath(const char* path, char* dir) {
    if (*path == '\\') path++;
    int count = 0;
    while (*path != '\0' && *path != '\\') {
        if (count == DOS_NAME_CHARS)
            Error("ERROR : Directory name can only be %d characters long.\n", DOS_NAME_CHARS);
        dir[count++] = *path++;
    }
    dir[count] = '\0';
    return path;
}

bool UL_ChangeDirectory(const char* path) {
    if (path == nullptr || path[0] == '\0') return true;
    return chdir(path) == 0;
}

int UL_ChangeDrive(const char*) {
    ZORV_STUB();
    return 0;
}

int32_t ParseNum(const char* text) {
    // Hex goes through 32 unsigned bits, so "$FFFFFFFF" gives -1.
    if (text[0] == '$') return static_cast<int32_t>(ParseHex(text + 1));
    if (text[0] == '0' && text[1] == 'x') return static_cast<int32_t>(ParseHex(text + 2));
    return static_cast<int32_t>(std::atol(text));
}

uint32_t ParseHex(const char* text) {
    uint32_t value = 0;
    for (const char* p = text; *p != '\0'; p++) {
        char c = *p;
        uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else {
            // Error does not return, so digit is set whenever the sum below is reached.
            Error("Bad hex number: %s", text);
        }
        // "1F" runs 1, then 16 + 15 = 31. Beyond eight digits the high ones are shifted out, and
        // empty text gives 0.
        value = (value << 4) + digit;
    }
    return value;
}

}  // namespace zorv
