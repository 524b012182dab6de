/*
 * Reports fatal errors, keeps three optional text logs and answers command-line and keyboard
 * questions. Error formats its message, offers it to the hook, leaves graphics, prints the words
 * and the player's place, then shuts down and exits. The logs share one pattern: a started flag is
 * set only once fopen succeeds, WriteLog drops text while that flag is clear, and CloseLog resets
 * both flag and handle. CheckParm reads _argc and _argv, so it finds nothing until start-up has
 * set them.
 */
#include "base/errors.h"

#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/paths.h"
#include "base/upcalls.h"

namespace zorv {

int _argc = 0;
char** _argv = nullptr;
boolean quiet = false;
void (*FatalErrorHook)(const char* message) = nullptr;

namespace {

constexpr int MESSAGE_BUFFER = 300;
constexpr int SCAN_ESCAPE = 0x01;
constexpr int SCAN_CODES = 128;

// Counts entries into Error and is not reset, so an error raised by the clean-up calls aborts
// instead of recursing.
int inerror = 0;

FILE* debugout = nullptr;
FILE* errout = nullptr;
FILE* mapdebugout = nullptr;
bool DebugStarted = false;
bool SoftErrorStarted = false;
bool MapDebugStarted = false;

// Bytes of 32 and below, and (taken as signed) every byte of 128 and above, separate words.
bool IsBlank(char c) {
    return static_cast<signed char>(c) <= ' ';
}

// Prints the message's words, each followed by one blank, as the script reader would read them:
// a ";" hides the rest of its line. A word too long for the reader is printed whole.
void PrintWords(const char* text) {
    const char* p = text;
    while (*p != '\0') {
        if (IsBlank(*p)) {
            p++;
        } else if (*p == ';') {
            while (*p != '\0' && *p != '\n') p++;
        } else {
            const char* word = p;
            while (*p != '\0' && !IsBlank(*p) && *p != ';') p++;
            // The word is a slice of the message with no NUL of its own, hence the explicit
            // length. Line breaks count as blanks, so "Bad  map\n" comes out as "Bad map ".
            std::fwrite(word, 1, static_cast<size_t>(p - word), stdout);
            std::fputc(' ', stdout);
        }
    }
}

void PrintPlace() {
    ErrorPlace place = ErrorPlayerPlace();
    if (place.hasplayer) {
        // Going through uint32_t keeps a negative coordinate at eight hex digits where long has 64
        // bits: -1 prints as ffffffff.
        std::printf("Player X     = %lx\n",
                    static_cast<unsigned long>(static_cast<uint32_t>(place.x)));
        std::printf("Player Y     = %lx\n",
                    static_cast<unsigned long>(static_cast<uint32_t>(place.y)));
        std::printf("Player Angle = %lx\n\n",
                    static_cast<unsigned long>(static_cast<uint32_t>(place.angle)));
    }
    int32_t area = place.mapon + 1;
    // Maps are numbered on through the episodes, eight to each: mapon 9 in episode 2 gives 10 - 8
    // = area 2.
    if (place.episode >= 2) area -= 8 * (place.episode - 1);
    std::printf("Episode      = %ld\n", static_cast<long>(place.episode));
    std::printf("Area         = %ld\n", static_cast<long>(area));
}

void WriteLog(bool started, FILE* log, const char* format, va_list args) {
    if (!started || log == nullptr) return;
    std::vfprintf(log, format, args);
    // Flushing after each write keeps the text on file even if the program aborts soon after.
    std::fflush(log);
}

void CloseLog(FILE*& log, bool& started) {
    if (started && log != nullptr) std::fclose(log);
    log = nullptr;
    started = false;
}

int Lower(char c) {
    // The cast matters because tolower is undefined for negative char values other than EOF.
    return std::tolower(static_cast<unsigned char>(c));
}
bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

void Error(const char* format, ...) {
    char message[MESSAGE_BUFFER] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    // The hook runs before inerror is raised, so a hook that throws leaves the count alone and the
    // next error is again treated as the first.
    if (FatalErrorHook != nullptr) FatalErrorHook(message);

    if (++inerror > 1) {
        std::fflush(stdout);
        std::abort();
    }

    ErrorLeaveGraphics();

    PrintWords(message);
    PrintPlace();
    // Flushed before the shutdown, so the report is already out if ErrorShutDown fails.
    std::fflush(stdout);

    ErrorShutDown();
    std::exit(1);
}

void SoftwareError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    WriteLog(SoftErrorStarted, errout, format, args);
    va_end(args);
}

void DebugError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    WriteLog(DebugStarted, debugout, format, args);
    va_end(args);
}

void MapDebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    WriteLog(MapDebugStarted, mapdebugout, format, args);
    va_end(args);
}

void OpenSoftError() {
    if (SoftErrorStarted) return;
    errout = std::fopen("error.txt", "w");
    // A failed open leaves the flag clear: writes are dropped, and a later call tries again.
    SoftErrorStarted = errout != nullptr;
}

void StartupSoftError() {}

void OpenMapDebug() {
    if (MapDebugStarted) return;
    char path[PATH_BUFFER];
    GetPathFromEnvironment(path, VelmarPath, "mapinfo.txt");
    mapdebugout = std::fopen(path, "w");
    MapDebugStarted = mapdebugout != nullptr;
}

void ShutdownSoftError() {
    CloseLog(debugout, DebugStarted);
    CloseLog(errout, SoftErrorStarted);
    CloseLog(mapdebugout, MapDebugStarted);
}

int CheckParm(const char* check) {
    for (int i = 1; i < _argc; i++) {
        const char* parm = _argv[i];
        if (parm == nullptr || *parm == '\0') continue;
        // Skips one character only: "-quiet" matches "quiet", but "--quiet" is compared as
        // "-quiet" and does not.
        if (!IsLetter(*parm)) parm++;
        if (*parm == '\0') continue;
        if (strcasecmp(parm, check) == 0) return i;
    }
    return 0;
}

int US_CheckParm(const char* parm, const char* const* strings) {
    while (*parm != '\0' && !IsLetter(*parm)) parm++;
    // An empty entry ends the list as a null one does. The first match wins, so with "no" ahead of
    // "nowait" the word "-nowait" gives the index of "no".
    for (int index = 0; strings[index] != nullptr && strings[index][0] != '\0'; index++) {
        const char* entry = strings[index];
        size_t i = 0;
        while (entry[i] != '\0' && Lower(entry[i]) == Lower(parm[i])) i++;
        if (entry[i] == '\0') return index;
    }
    return -1;
}

int AbortCheck(const char* abortstring) {
    BaseUpdateKeyboard();
    if (BaseKeyDown(SCAN_ESCAPE)) Error("%s\n", abortstring);
    return 0;
}

int StringsNotEqual(const char* s1, const char* s2, int length) {
    // length must not be negative, since the cast would turn it into a huge count.
    return std::memcmp(s1, s2, static_cast<size_t>(length)) != 0 ? 1 : 0;
}

void ClearBuffer(void* buf, int size) {
    std::memset(buf, 0, static_cast<size_t>(size));
}

void UL_printf(const char* str) {
    std::printf("%s ", str);
}

void UL_ColorBox(int, int, int, int) {}

void UL_DisplayMemoryError(int32_t) {
    ZORV_STUB();
    std::fflush(stdout);
    std::exit(1);
}

int dremlgetch() {
    int key = 0;
    for (;;) {
        BaseUpdateKeyboard();
        // The lowest held scan code wins. Code 0 is left out because 0 means that no key was
        // found.
        for (int code = 1; code < SCAN_CODES && key == 0; code++)
            if (BaseKeyDown(code)) key = code;
        if (key != 0) break;
        BaseIdle();
    }
    // Waits for the release of the chosen key only; others may still be down on return.
    for (;;) {
        BaseUpdateKeyboard();
        if (!BaseKeyDown(key)) break;
        BaseIdle();
    }
    return 0;
}

void Stub(const char* function, const char* module, int line) {
    const char* base = std::strrchr(module, '/');
    base = base != nullptr ? base + 1 : module;
    // Searched after the last slash, so a dot in a folder name does not count: "base/errors.cpp"
    // prints as "errors".
    const char* dot = std::strrchr(base, '.');
    int length =
        dot != nullptr ? static_cast<int>(dot - base) : static_cast<int>(std::strlen(base));
    std::fprintf(stderr, "STUB: %s at %.*s, line %d, thread %d\n", function, length, base, line,
                 static_cast<int>(getpid()));
}

}  // namespace zorv
