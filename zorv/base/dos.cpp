/*
 * Provides DOS-style runtime calls on top of POSIX and the C library: file search, number
 * conversion, the date, and coloured text. A file search keeps its state in the caller's find_t,
 * which _dos_findfirst sets up and _dos_findnext advances until the directory runs out. Text-mode
 * attributes become console escape sequences. The crash handler stays apart from the rest and
 * writes straight to the descriptor.
 */
#include "base/dos.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "base/errors.h"

namespace zorv {

namespace {

// Colour numbers of the console for the eight text-mode colours.
constexpr int ANSI_COLOURS[8] = {30, 34, 32, 36, 31, 35, 33, 37};
// Added to a foreground code, 30 to 37, to give the matching background code, 40 to 47.
constexpr int ANSI_BACKGROUND = 10;
constexpr int SPLASH_COLUMNS = 80;

// Compares without regard to case, and '?' accepts any one character. Only the pattern's length is
// walked, so the caller must ensure that both lengths are equal; otherwise "AB" would match "ABC".
bool Matches(const char* name, const char* pattern) {
    for (size_t i = 0; pattern[i] != '\0'; i++) {
        if (pattern[i] == '*') Error("Unexpected wildcard!");
        if (pattern[i] == '?') continue;
        if (std::tolower(static_cast<unsigned char>(pattern[i])) !=
            std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

// Only write(2) and _exit are used here: the handler may run with any lock of the process
// held, so neither stdio nor the window system can be touched.
void WriteRaw(const char* text) {
    size_t length = std::strlen(text);
    while (length > 0) {
        // write may accept only part of the text, so the loop resumes after the bytes taken. An
        // error or zero progress gives up rather than spinning.
        ssize_t done = write(STDOUT_FILENO, text, length);
        if (done <= 0) return;
        text += done;
        length -= static_cast<size_t>(done);
    }
}

// Radix 10 in decimal with its sign, radix 16 as the 32-bit pattern; the callers' buffers hold
// the longest of either. Other radixes were a device of the old library: the stub line only.
char* IntegerText(int64_t value, char* text, int radix, const char* function, int line) {
    if (radix == 10) {
        std::sprintf(text, "%lld", static_cast<long long>(value));
    } else if (radix == 16) {
        std::sprintf(text, "%x", static_cast<uint32_t>(value));
    } else {
        Stub(function, __FILE__, line);
    }
    return text;
}

}  // namespace

// Does not move the file position. A failed fstat ends the program, so callers never see an error
// value.
int32_t filelength(int handle) {
    struct stat info;
    if (fstat(handle, &info) == -1) {
        std::perror("filelength");
        std::exit(1);
    }
    return static_cast<int32_t>(info.st_size);
}

// Changes the string in place and returns it. The unsigned char cast matters because toupper is
// undefined for negative values other than EOF.
char* strupr(char* s) {
    for (char* p = s; *p != '\0'; p++)
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return s;
}

char* strlwr(char* s) {
    for (char* p = s; *p != '\0'; p++)
        *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return s;
}

char* itoa(int32_t value, char* text, int radix) {
    return IntegerText(value, text, radix, __func__, __LINE__);
}

char* ltoa(int32_t value, char* text, int radix) {
    return IntegerText(value, text, radix, __func__, __LINE__);
}

char* ultoa(uint32_t value, char* text, int radix) {
    return IntegerText(value, text, radix, __func__, __LINE__);
}

int getch() {
    // Waits for input but discards it; the result is 0 whatever was typed.
    std::getchar();
    return 0;
}

// Returns 0 with the first match in find->name, or 1 when there is none. On entry find->dir must
// be null or an open directory, since a search left unfinished is closed here.
unsigned _dos_findfirst(const char* pattern, unsigned, find_t* find) {
    if (find->dir != nullptr) {
        closedir(find->dir);
        find->dir = nullptr;
    }
    // Refuses an overlong pattern, which would otherwise be truncated and search for something
    // else.
    if (std::strlen(pattern) >= static_cast<size_t>(PATH_BUFFER)) return 1;

    char path[PATH_BUFFER];
    std::snprintf(path, sizeof(path), "%s", pattern);
    FixFilePath(path);

    char* slash = std::strrchr(path, '/');
    // The name part is saved before the path is cut after its slash, which overwrites that part's
    // first character. "maps/lev?.dat" becomes directory "maps/" and pattern "lev?.dat".
    std::snprintf(find->pattern, sizeof(find->pattern), "%s", slash != nullptr ? slash + 1 : path);
    if (slash != nullptr) {
        slash[1] = '\0';
        find->dir = opendir(path);
    } else {
        find->dir = opendir("./");
    }
    if (find->dir == nullptr) return 1;
    return _dos_findnext(find);
}

unsigned _dos_findnext(find_t* find) {
    if (find->dir == nullptr) return 1;
    size_t length = std::strlen(find->pattern);
    while (dirent* entry = readdir(find->dir)) {
        size_t namelength = std::strlen(entry->d_name);
        // Equal length is what makes the prefix comparison in Matches a full one.
        if (namelength >= static_cast<size_t>(PATH_BUFFER) || namelength != length) continue;
        if (!Matches(entry->d_name, find->pattern)) continue;
        std::memcpy(find->name, entry->d_name, namelength + 1);
        return 0;
    }
    closedir(find->dir);
    // Clearing the pointer makes further calls return 1 and keeps the next _dos_findfirst from
    // closing the directory twice.
    find->dir = nullptr;
    return 1;
}

void _dos_getdate(dosdate_t* date) {
    *date = {};
    time_t now = std::time(nullptr);
    tm local;
    // On failure the date stays all zeros.
    if (localtime_r(&now, &local) == nullptr) return;
    date->day = static_cast<uint8_t>(local.tm_mday);
    // tm counts months from 0 and years from 1900, hence the two corrections.
    date->month = static_cast<uint8_t>(local.tm_mon + 1);
    date->year = static_cast<uint32_t>(local.tm_year + 1900);
    date->dayofweek = static_cast<uint8_t>(local.tm_wday);
}

// Bits 0 to 2 are the foreground, bit 3 is bold, bits 4 to 6 are the background and bit 7 is
// blink. Attribute 0x1F gives bold 1, foreground 37 and background 44. The background goes out
// second because a bold value of 0 resets all earlier attributes.
void put_dos2ansi(uint8_t attribute) {
    int foreground = ANSI_COLOURS[attribute & 7];
    int bold = (attribute >> 3) & 1;
    int background = ANSI_COLOURS[(attribute >> 4) & 7] + ANSI_BACKGROUND;
    if (attribute & 0x80) {
        std::printf("\33[%d;5;%dm\33[%dm", bold, foreground, background);
    } else {
        std::printf("\33[%d;25;%dm\33[%dm", bold, foreground, background);
    }
}

void DisplayTextSplash(const uint8_t* text, int lines) {
    for (int row = 0; row < lines; row++) {
        for (int column = 0; column < SPLASH_COLUMNS; column++) {
            // Each cell is a character byte followed by its attribute, so a row takes 160 bytes
            // and text must hold 160 * lines.
            const uint8_t* cell = text + 2 * (row * SPLASH_COLUMNS + column);
            put_dos2ansi(cell[1]);
            std::putchar(cell[0]);
        }
    }
    // Resets the attributes so that later output does not inherit the last cell's colours.
    std::printf("\33[m");
}

void crash_print(int) {
    WriteRaw("OH NO OH NO ZORV CRASHED!\n");
    WriteRaw("Here is where:\n");
    print_stack();
    // Skips atexit handlers and stdio flushing, which could block on a lock held at the time of
    // the crash.
    _exit(1);
}

void print_stack() {
    WriteRaw("Stack dump not implemented.\n");
}

}  // namespace zorv
