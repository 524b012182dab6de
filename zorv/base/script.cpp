#include "base/script.h"

#include <cstring>

#include "base/errors.h"
#include "base/files.h"

namespace zorv {

char* scriptbuffer = nullptr;
char* script_p = nullptr;
char* scriptend_p = nullptr;
int32_t scriptline = 1;
bool endofscript = false;
bool tokenready = false;

char token[MAXTOKEN];
char name[MAXNAME];
char scriptfilename[MAXSCRIPTNAME];

namespace {

constexpr char kLineFeed = '\n';
constexpr char kComment = ';';

// Bytes are taken as signed, so everything of 128 and above counts as a blank too.
bool IsBlank(char c) {
    return static_cast<signed char>(c) <= ' ';
}

[[noreturn]] void Incomplete() {
    Error("Line %i is incomplete\nin file %s\n", scriptline, scriptfilename);
}

// Moves to the first character of the next word. False when the script ended first (only
// allowed when crossing lines).
bool SkipToWord(bool crossline) {
    for (;;) {
        while (script_p < scriptend_p && IsBlank(*script_p)) {
            if (*script_p++ == kLineFeed) {
                if (!crossline) Incomplete();
                ++scriptline;
            }
        }
        if (script_p >= scriptend_p) {
            if (!crossline) Incomplete();
            endofscript = true;
            return false;
        }
        if (*script_p != kComment) return true;
        if (!crossline) Incomplete();
        // The comment's own line feed is not counted.
        while (script_p < scriptend_p && *script_p++ != kLineFeed) {
        }
        if (script_p >= scriptend_p) {
            endofscript = true;
            return false;
        }
    }
}

// Reads from the read position into `dest` while `keep` holds; `toolarge` reports a text that
// would fill the whole buffer.
template <typename Keep>
void ReadText(char* dest, int32_t capacity, Keep keep, const char* toolarge) {
    int32_t length = 0;
    while (script_p < scriptend_p && keep(*script_p)) {
        if (length == capacity - 1) Error(toolarge, scriptline, scriptfilename);
        dest[length++] = *script_p++;
    }
    dest[length] = '\0';
}

// The steps shared by both reads: a token given back, then the way to the next word.
bool StartRead(bool crossline) {
    if (tokenready) {
        tokenready = false;
        return false;
    }
    return SkipToWord(crossline);
}

}  // namespace

void LoadScriptFile(const char* filename) {
    void* buffer = nullptr;
    const int32_t size = LoadFile(filename, &buffer);
    std::strncpy(scriptfilename, filename, MAXSCRIPTNAME - 1);
    scriptfilename[MAXSCRIPTNAME - 1] = '\0';
    scriptbuffer = static_cast<char*>(buffer);
    script_p = scriptbuffer;
    scriptend_p = scriptbuffer + size;
    scriptline = 1;
    endofscript = false;
    tokenready = false;
}

void GetToken(bool crossline) {
    if (!StartRead(crossline)) return;
    ReadText(
        token, MAXTOKEN, [](char c) { return !IsBlank(c) && c != kComment; },
        "Token too large on line %i\nin file %s\n");
}

// Blanks and ";" belong to the string; it ends at a control character or a byte of 128 and
// above.
void GetTokenEOL(bool crossline) {
    if (!StartRead(crossline)) return;
    ReadText(
        name, MAXNAME, [](char c) { return static_cast<signed char>(c) >= ' '; },
        "Name too large on line %i\nin file %s\n");
}

void UnGetToken() {
    tokenready = true;
}

bool TokenAvailable() {
    for (const char* p = script_p; p < scriptend_p; ++p) {
        if (*p == kLineFeed) return false;
        if (!IsBlank(*p)) return *p != kComment;
    }
    return false;
}

}  // namespace zorv
