// The library functions of the old system that the game still calls: directory search, the
// date, integer-to-text, file length, console colours and the crash notice.
#pragma once

#include <dirent.h>

#include <cstdint>

#include "base/paths.h"

namespace zorv {

struct find_t {
    DIR* dir = nullptr;  // open directory, or null
    char pattern[PATH_BUFFER] = {};
    char name[PATH_BUFFER] = {};
};

struct dosdate_t {
    uint8_t day;        // 1..31
    uint8_t month;      // 1..12
    uint32_t year;      // e.g. 1995
    uint8_t dayofweek;  // 0 Sunday .. 6 Saturday
};

// The size of an open file; a failure prints the system error and exits with status 1.
int32_t filelength(int handle);
char* strupr(char* s);
char* strlwr(char* s);
// Radix 10 and 16 only; any other radix prints the stub line and leaves `text` alone.
char* itoa(int32_t value, char* text, int radix);
char* ltoa(int32_t value, char* text, int radix);
char* ultoa(uint32_t value, char* text, int radix);
// Reads one character from standard input; returns 0.
int getch();

// "?" matches any one character, others match case-blind; 0 found (in find.name), 1 no more.
// The attributes are ignored.
unsigned _dos_findfirst(const char* pattern, unsigned attributes, find_t* find);
unsigned _dos_findnext(find_t* find);
void _dos_getdate(dosdate_t* date);

// The ANSI escape sequence for a text-mode attribute byte.
void put_dos2ansi(uint8_t attribute);
// `lines` rows of 80 character-and-attribute pairs.
void DisplayTextSplash(const uint8_t* text, int lines);

// The handler of segmentation faults: prints the crash notice and exits with status 1. It uses
// only calls that are safe in a signal handler, so it leaves the window to the system.
void crash_print(int signal);
void print_stack();

}  // namespace zorv
