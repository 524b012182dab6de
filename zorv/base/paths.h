// Paths and numbers: the repair that finds a file whatever the case of its name, the home
// directory, small path functions, number parsing and the byte-order helpers of old records.
#pragma once

#include <cstdint>

namespace zorv {

// A path buffer holds at most this many characters plus the terminator; longer names are cut.
constexpr int MAX_PATH_CHARS = 259;
constexpr int PATH_BUFFER = MAX_PATH_CHARS + 1;

// Home of the settings, saved games, scores, the map log and the temporary song.
extern char VelmarPath[PATH_BUFFER];
// Sets VelmarPath to "./".
void setup_homedir();

// Turns "\" into "/" and gives each component the case of the first entry of its directory
// that matches it case-blind; stops at the first component without a match. Does nothing for
// an empty name or one that exists as it stands. `name` holds PATH_BUFFER bytes.
void FixFilePath(char* name);
// `fullname` (PATH_BUFFER bytes) = dir + "/" + filename, or filename alone without a dir;
// then repaired like FixFilePath.
void GetPathFromEnvironment(char* fullname, const char* dir, const char* filename);
// Both edit a path buffer of PATH_BUFFER bytes in place.
void DefaultExtension(char* path, const char* extension);
void DefaultPath(char* path, const char* basepath);
// The upper-cased base of the last component into an 8-byte field, zero-filled first; more
// than 8 characters are fatal.
void ExtractFileBase(const char* path, char* dest);
// Copies one "\"-separated component into `dir`; returns the position after it.
const char* UL_GetPath(const char* path, char* dir);
bool UL_ChangeDirectory(const char* path);
int UL_ChangeDrive(const char* drive);

// "$1F" and "0x1f" are hexadecimal; anything else is read as a decimal number.
int32_t ParseNum(const char* text);
// Hexadecimal digits only; any other character is fatal.
uint32_t ParseHex(const char* text);

// Byte order of old records: the host is little-endian.
constexpr int16_t IntelShort(int16_t value) {
    return value;
}
constexpr int32_t IntelLong(int32_t value) {
    return value;
}
// Swaps the two low bytes and keeps the upper half.
constexpr int32_t MotoShort(int32_t value) {
    return static_cast<int32_t>((static_cast<uint32_t>(value) & 0xffff0000u) |
                                ((static_cast<uint32_t>(value) & 0xffu) << 8) |
                                ((static_cast<uint32_t>(value) >> 8) & 0xffu));
}
constexpr int32_t MotoLong(int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    return static_cast<int32_t>((v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) |
                                (v << 24));
}
inline void SwapIntelShort(int16_t*) {}
inline void SwapIntelLong(int32_t*) {}
inline void SwapIntelShortArray(int16_t*, int) {}
inline void SwapIntelLongArray(int32_t*, int) {}

}  // namespace zorv
