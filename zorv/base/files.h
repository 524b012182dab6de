// Files: open, read and write functions that end the program on any failure, whole-file load
// into zone memory and save from it, and the replacing writer through which every file that
// holds a player's work is written beside its place and renamed over it.
//
// Every name is repaired for the case of the names on disk before it is opened (paths.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/bytes.h"
#include "base/paths.h"

namespace zorv {

int SafeOpenRead(const char* name);
int SafeOpenWrite(const char* name);  // creates or truncates
int SafeOpenAppend(const char* name);
void SafeRead(int handle, void* buffer, int32_t count);
void SafeWrite(int handle, const void* buffer, int32_t count);
void SafeWriteString(int handle, const char* text);

// Reads the whole file into a static block of the main zone; returns its length.
int32_t LoadFile(const char* name, void** buffer);
// Writes `count` bytes as the whole new contents of `name`; the old file stays whole when the
// write fails, which is fatal.
void SaveFile(const char* name, const void* buffer, int32_t count);

// Writes a file's new contents beside it ("<name>.tmp") and, on Commit, flushes them to disk
// and renames them over the old file. Any failure leaves the old file whole and is reported by
// Write or Commit returning false; dropping an uncommitted writer removes the new contents.
//
//     ReplacingFile out;
//     if (!out.Open(path) || !out.Write(bytes) || !out.Commit()) ...  // the old file is intact
class ReplacingFile {
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();

    bool Open(const char* name);
    bool Write(std::span<const uint8_t> bytes);
    bool Write(const void* buffer, size_t count);
    bool WriteString(const char* text);
    bool Commit();
    // Drops the new contents; the old file stays as it was.
    void Abandon();
    // The system's text for the first failure, empty when none.
    const std::string& Failure() const { return failure; }
    // Bytes of the last Write that did not reach the file.
    size_t Unwritten() const { return unwritten; }

private:
    bool Fail();

    int handle = -1;
    bool failed = false;
    size_t unwritten = 0;
    std::string target;
    std::string temporary;
    std::string failure;
};

}  // namespace zorv
