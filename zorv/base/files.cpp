/*
 * Wraps the system's file calls so that short transfers and interrupted calls are handled in one
 * place. The Safe functions end the program through Error, while ReplacingFile returns false and
 * keeps the reason. SaveFile joins the two: it drives a ReplacingFile through Open, Write and
 * Commit and turns a false result into a fatal error. WriteAll does the writing for both kinds,
 * and RepairedName corrects names before they are opened.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/dos.h"
#include "base/errors.h"
#include "base/zone.h"

namespace zorv {

namespace {

// Reads and writes go in pieces of at most this many bytes.
constexpr int32_t IO_PIECE = 32768;
constexpr mode_t OWNER_READ_WRITE = S_IRUSR | S_IWUSR;

// FixFilePath rewrites its argument in place, so the caller's constant name is copied first into a
// buffer of the size it works with. Longer names are cut.
struct RepairedName {
    char path[PATH_BUFFER];

    explicit RepairedName(const char* name) {
        std::snprintf(path, sizeof(path), "%s", name);
        FixFilePath(path);
    }
};

// message is a format that must take two strings: the repaired path, then the system's error text.
int OpenOrDie(const char* name, int flags, const char* message) {
    RepairedName repaired(name);
    int handle = open(repaired.path, flags, OWNER_READ_WRITE);
    if (handle == -1) Error(message, repaired.path, std::strerror(errno));
    return handle;
}

// Writes every byte, in pieces; returns how many could not be written.
size_t WriteAll(int handle, const uint8_t* bytes, size_t count) {
    while (count > 0) {
        size_t piece = count < static_cast<size_t>(IO_PIECE) ? count : IO_PIECE;
        ssize_t done = write(handle, bytes, piece);
        // A signal arrived before any byte was written, so the same piece is tried again.
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) break;
        // write may take less than was asked, so both counters move by what was really written.
        // 70000 bytes normally go as 32768, 32768 and 4464.
        bytes += done;
        count -= static_cast<size_t>(done);
    }
    return count;
}

// The directory entry of a renamed file reaches the disk only with its directory.
void SyncDirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // The slash is kept so that "/x" gives "/" and not an empty name; a bare "x" gives ".".
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int handle = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // Failures here are ignored, since the rename has already taken place.
    if (handle == -1) return;
    fsync(handle);
    close(handle);
}

}  // namespace

int SafeOpenRead(const char* name) {
    return OpenOrDie(name, O_RDONLY, "Error opening %s: %s");
}

int SafeOpenWrite(const char* name) {
    return OpenOrDie(name, O_RDWR | O_CREAT | O_TRUNC, "Error opening %s: %s");
}

int SafeOpenAppend(const char* name) {
    return OpenOrDie(name, O_RDWR | O_CREAT | O_APPEND, "Error opening for append %s: %s");
}

void SafeRead(int handle, void* buffer, int32_t count) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    while (count > 0) {
        int32_t piece = count < IO_PIECE ? count : IO_PIECE;
        ssize_t done = read(handle, bytes, static_cast<size_t>(piece));
        if (done < 0 && errno == EINTR) continue;
        // An early end of file (done is 0) is fatal too. The number shown is what is still
        // missing: 100 bytes asked of a 60-byte file reports 40.
        if (done <= 0) Error("File read failure reading %ld bytes", static_cast<long>(count));
        bytes += done;
        count -= static_cast<int32_t>(done);
    }
}

void SafeWrite(int handle, const void* buffer, int32_t count) {
    // Must come before the cast to size_t, which would make a negative count huge.
    if (count <= 0) return;
    size_t left = WriteAll(handle, static_cast<const uint8_t*>(buffer), static_cast<size_t>(count));
    if (left > 0) Error("File write failure writing %ld bytes", static_cast<long>(left));
}

void SafeWriteString(int handle, const char* text) {
    size_t length = std::strlen(text);
    if (WriteAll(handle, reinterpret_cast<const uint8_t*>(text), length) > 0)
        Error("File write string failure writing %s\n", text);
}

int32_t LoadFile(const char* name, void** buffer) {
    int handle = SafeOpenRead(name);
    // The block is requested at exactly the file's length and no NUL is added, so callers must go
    // by the returned length.
    int32_t length = filelength(handle);
    *buffer = SafeMalloc(length);
    SafeRead(handle, *buffer, length);
    close(handle);
    return length;
}

void SaveFile(const char* name, const void* buffer, int32_t count) {
    // Error leaves through std::exit, which does not run this object's destructor; the temporary
    // file is gone by then because Fail has already abandoned it. A count of 0 or less saves an
    // empty file.
    ReplacingFile out;
    if (!out.Open(name)) Error("Error opening %s: %s", name, out.Failure().c_str());
    if (count > 0 && !out.Write(buffer, static_cast<size_t>(count)))
        Error("File write failure writing %ld bytes", static_cast<long>(out.Unwritten()));
    if (!out.Commit())
        Error("File write failure writing %ld bytes", static_cast<long>(count > 0 ? count : 0));
}

ReplacingFile::~ReplacingFile() {
    Abandon();
}

bool ReplacingFile::Open(const char* name) {
    Abandon();
    failed = false;
    failure.clear();
    unwritten = 0;
    target = RepairedName(name).path;
    // Staying in the target's directory keeps both names on one file system, which rename
    // requires.
    temporary = target + ".tmp";
    handle = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, OWNER_READ_WRITE);
    if (handle == -1) return Fail();
    return true;
}

bool ReplacingFile::Write(std::span<const uint8_t> bytes) {
    // Once a write has failed, later ones are refused, so contents with a gap can never be
    // committed.
    if (failed || handle == -1) return false;
    unwritten = WriteAll(handle, bytes.data(), bytes.size());
    if (unwritten > 0) return Fail();
    return true;
}

bool ReplacingFile::Write(const void* buffer, size_t count) {
    return Write(std::span<const uint8_t>(static_cast<const uint8_t*>(buffer), count));
}

bool ReplacingFile::WriteString(const char* text) {
    return Write(text, std::strlen(text));
}

bool ReplacingFile::Commit() {
    if (failed || handle == -1) return false;
    // The data must be on disk before the rename, or a power loss could leave the new name on
    // incomplete contents.
    if (fsync(handle) != 0) return Fail();
    int closing = handle;
    // Cleared before close, so that Abandon, called by Fail, does not close the same descriptor
    // twice.
    handle = -1;
    if (close(closing) != 0) return Fail();
    if (std::rename(temporary.c_str(), target.c_str()) != 0) return Fail();
    SyncDirectoryOf(target);
    // An empty name tells Abandon and the destructor that nothing is left to remove.
    temporary.clear();
    return true;
}

void ReplacingFile::Abandon() {
    if (handle != -1) {
        close(handle);
        handle = -1;
    }
    if (!temporary.empty()) {
        unlink(temporary.c_str());
        temporary.clear();
    }
}

bool ReplacingFile::Fail() {
    // errno is read before Abandon, whose close and unlink may change it.
    if (!failed) failure = std::strerror(errno);
    failed = true;
    Abandon();
    return false;
}

}  // namespace zorv
