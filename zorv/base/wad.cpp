/*
 * Gathers lumps from archives and loose files into one flat table and reads their bytes on request
 * through handles that stay open. W_InitMultipleFiles drops any earlier table, has W_AddFile
 * append the entries of each path, then allocates one cache slot a lump, so files must be added
 * before that point. Name lookups scan the table and yield the index that the reading and caching
 * calls take. A cached block is owned by its slot: freeing or purging it nulls the slot, and the
 * next request reads and converts the lump again. The table lives in the main zone, so Z_Init has
 * to come first.
 */
#include "base/wad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "base/audio_lock.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/paths.h"
#include "base/zone.h"

namespace zorv {

lumpinfo_t* lumpinfo = nullptr;
int32_t numlumps = 0;
void** lumpcache = nullptr;

namespace {

constexpr char kArchiveId[] = "IWAD";
// 4 bytes of id, 4 of lump count and 4 of directory offset.
constexpr size_t kHeaderSize = 12;
// 4 bytes of offset, 4 of size and 8 of name.
constexpr size_t kDirectoryEntrySize = 16;

// The lump being read, for a look in the debugger after a failed read.
int32_t readinglump = 0;
void* lumpdest = nullptr;

// Leaves bytes outside a to z alone and does not depend on the locale.
char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EndsWithCaseBlind(const char* path, const char* tail) {
    const size_t n = std::strlen(path);
    const size_t t = std::strlen(tail);
    // Both lengths are unsigned, so without this test n - t would wrap to a huge index.
    if (n < t) return false;
    for (size_t i = 0; i < t; ++i) {
        if (AsciiUpper(path[n - t + i]) != AsciiUpper(tail[i])) return false;
    }
    return true;
}

// The lump's name as a terminated string, for messages.
struct LumpName {
    // One byte longer than a stored name and zeroed, so a name that fills all eight characters
    // still ends in a NUL.
    char text[LUMPNAMELEN + 1] = {};
    explicit LumpName(const char* stored) { std::memcpy(text, stored, LUMPNAMELEN); }
};

// Reads `count` bytes at `position`; returns how many arrived.
int64_t ReadAt(int handle, int64_t position, void* dest, int64_t count) {
    // A failed seek counts as nothing read, so callers need a single test: the result against the
    // count they asked for.
    if (lseek(handle, static_cast<off_t>(position), SEEK_SET) < 0) return 0;
    int64_t done = 0;
    while (done < count) {
        const ssize_t got =
            read(handle, static_cast<char*>(dest) + done, static_cast<size_t>(count - done));
        // read may deliver less than asked, hence the loop; end of file or an error ends it with a
        // short count.
        if (got <= 0) break;
        done += got;
    }
    return done;
}

// One directory record of an archive.
struct filelump_t {
    int32_t filepos;
    int32_t size;  // 0 for an entry that only bounds a group
    char name[LUMPNAMELEN];
};

// The header and directory of an archive, every entry checked against the file's length.
std::vector<filelump_t> ReadDirectory(int handle, const char* path, int64_t filesize) {
    byte header[kHeaderSize];
    if (ReadAt(handle, 0, header, kHeaderSize) != static_cast<int64_t>(kHeaderSize)) {
        Error("Wad file %s is too short for its header", path);
    }
    ByteReader in(header, ByteFaults::Fatal, path);
    char identification[4];
    in.Bytes(std::span(reinterpret_cast<byte*>(identification), 4));
    if (std::memcmp(identification, kArchiveId, 4) != 0) {
        Error("Wad file %s doesn't have IWAD id\n", path);
    }
    const int32_t count = in.Int32();
    const int32_t infotableofs = in.Int32();
    // Summed in 64 bits, since a damaged count could overflow 32. Ten entries at offset 1000 need
    // a file of at least 1000 + 10 * 16 = 1160 bytes.
    if (count < 0 || infotableofs < 0 ||
        infotableofs + int64_t{count} * int64_t{kDirectoryEntrySize} > filesize) {
        Error("Wad file %s: its directory of %i lumps at %i lies outside the file of %lld bytes",
              path, count, infotableofs, static_cast<long long>(filesize));
    }
    std::vector<byte> table(static_cast<size_t>(count) * kDirectoryEntrySize);
    const int64_t tablesize = static_cast<int64_t>(table.size());
    if (ReadAt(handle, infotableofs, table.data(), tablesize) != tablesize) {
        Error("Wad file %s: its directory could not be read", path);
    }
    std::vector<filelump_t> entries(static_cast<size_t>(count));
    ByteReader dir(table, ByteFaults::Fatal, path);
    for (int32_t i = 0; i < count; ++i) {
        filelump_t& e = entries[static_cast<size_t>(i)];
        e.filepos = dir.Int32();
        e.size = dir.Int32();
        dir.Bytes(std::span(reinterpret_cast<byte*>(e.name), LUMPNAMELEN));
        // An entry may end exactly at the end of the file, but not beyond it.
        if (e.filepos < 0 || e.size < 0 || int64_t{e.filepos} + e.size > filesize) {
            Error("Wad file %s: lump %i (%s) of %i bytes at %i lies outside the file", path, i,
                  LumpName(e.name).text, e.size, e.filepos);
        }
    }
    return entries;
}

// Adds at the end, which keeps the load order and leaves the lumps of one file side by side, as
// ResetDirectory needs. Growing moves the table, so pointers into lumpinfo, such as a result of
// W_GetNameForNum, do not survive a call.
void Append(int handle, const std::vector<filelump_t>& entries, const char* path) {
    const int64_t total = int64_t{numlumps} + static_cast<int64_t>(entries.size());
    const int64_t bytes = total * static_cast<int64_t>(sizeof(lumpinfo_t));
    // Zone sizes are 32-bit, so the total is tested in 64 bits before it is narrowed.
    if (bytes > std::numeric_limits<int32_t>::max()) {
        Error("Wad file %s: too many lumps (%lld)", path, static_cast<long long>(total));
    }
    if (lumpinfo == nullptr) {
        lumpinfo =
            static_cast<lumpinfo_t*>(Z_Malloc(static_cast<int32_t>(bytes), PU_STATIC, nullptr));
    } else {
        Z_Realloc(reinterpret_cast<void**>(&lumpinfo), static_cast<int32_t>(bytes));
    }
    for (const filelump_t& e : entries) {
        lumpinfo_t& info = lumpinfo[numlumps++];
        std::memcpy(info.name, e.name, LUMPNAMELEN);
        info.handle = handle;
        info.position = e.filepos;
        info.size = e.size;
        info.byteswapped = 0;
    }
}

// Gives back what an earlier directory held: its cached blocks, its table and its files.
void ResetDirectory() {
    if (lumpcache != nullptr) {
        for (int32_t i = 0; i < numlumps; ++i) {
            // Freeing writes null through the block's owner, which is this slot, so the blocks
            // have to go before the slot table does.
            if (lumpcache[i] != nullptr) Z_Free(lumpcache[i]);
        }
        std::free(lumpcache);
        lumpcache = nullptr;
    }
    // -1 equals no stored handle, since W_AddFile gives up on a negative one. Handles 3, 3, 3, 5,
    // 5 lead to one close of 3 and one of 5.
    int lastclosed = -1;
    for (int32_t i = 0; i < numlumps; ++i) {
        // The lumps of one file are consecutive and share its handle.
        if (lumpinfo[i].handle != lastclosed) {
            lastclosed = lumpinfo[i].handle;
            close(lastclosed);
        }
    }
    if (lumpinfo != nullptr) Z_Free(lumpinfo);
    lumpinfo = nullptr;
    numlumps = 0;
}

}  // namespace

// A file that cannot be opened is skipped, while an archive with a bad header or directory is
// fatal.
void W_AddFile(const char* filename) {
    char path[PATH_BUFFER];
    std::strncpy(path, filename, PATH_BUFFER - 1);
    path[PATH_BUFFER - 1] = '\0';
    FixFilePath(path);

    if (access(path, F_OK) != 0) {
        std::printf("Error, Could not find User file '%s', ignoring file", path);
    }
    const int handle = open(path, O_RDONLY);
    if (handle < 0) return;
    struct stat st {};
    // Offsets and sizes are kept as int32_t, so a longer file could not be addressed.
    if (fstat(handle, &st) != 0 || st.st_size > std::numeric_limits<int32_t>::max()) {
        Error("Wad file %s: its length cannot be read or is beyond 2 GB", path);
    }
    const int64_t filesize = st.st_size;

    std::vector<filelump_t> entries;
    if (EndsWithCaseBlind(path, "wad") || EndsWithCaseBlind(path, "zvs")) {
        if (!quiet) std::printf("    Adding %s.\n", path);
        entries = ReadDirectory(handle, path, filesize);
    } else {
        if (!quiet) std::printf("    Adding single file %s.\n", path);
        // A loose file becomes a single lump that spans it from the first byte to the last.
        filelump_t e{};
        e.filepos = 0;
        e.size = static_cast<int32_t>(filesize);
        ExtractFileBase(path, e.name);
        entries.push_back(e);
    }
    // The handle stays open, because the lumps are read from it later; ResetDirectory closes it.
    Append(handle, entries, path);
}

void W_InitMultipleFiles(const char* const* filenames) {
    ResetDirectory();
    for (; *filenames != nullptr; ++filenames) W_AddFile(*filenames);
    if (numlumps == 0) Error("W_InitFiles: no files found");
    // A null slot means not loaded. Zone blocks remember the address of their slot, so this array
    // must not move while a lump is cached.
    lumpcache = static_cast<void**>(std::calloc(static_cast<size_t>(numlumps), sizeof(void*)));
    if (lumpcache == nullptr) Error("W_InitFiles: lumpcache malloc failed size=%d\n", numlumps * 4);
    if (!quiet) std::printf("W_Wad: Wad Manager Started NUMLUMPS=%d\n", numlumps);
}

void W_InitFile(const char* filename) {
    const char* names[] = {filename, nullptr};
    W_InitMultipleFiles(names);
}

int32_t W_NumLumps() {
    return numlumps;
}

int32_t W_CheckNumForName(const char* name) {
    // The zero padding makes the eight-byte comparison cover the length too: "map1" becomes MAP1
    // plus four NULs and does not match MAP10. Stored names are compared as they stand. The scan
    // runs from the front, so of two lumps with the same name the one loaded first wins.
    char wanted[LUMPNAMELEN + 1] = {};
    for (int i = 0; i < LUMPNAMELEN && name[i] != '\0'; ++i) wanted[i] = AsciiUpper(name[i]);
    for (int32_t i = 0; i < numlumps; ++i) {
        if (std::memcmp(lumpinfo[i].name, wanted, LUMPNAMELEN) == 0) return i;
    }
    return -1;
}

int32_t W_GetNumForName(const char* name) {
    const int32_t lump = W_CheckNumForName(name);
    if (lump == -1) Error("W_GetNumForName: %s not found!", name);
    return lump;
}

int32_t W_LumpLength(int32_t lump) {
    if (lump >= numlumps) Error("W_LumpLength: %i >= numlumps", lump);
    if (lump < 0) Error("W_LumpLength: %i < 0", lump);
    return lumpinfo[lump].size;
}

const char* W_GetNameForNum(int32_t lump) {
    if (lump >= numlumps) Error("W_GetNameForNum: %i >= numlumps", lump);
    if (lump < 0) Error("W_GetNameForNum: %i < 0", lump);
    return lumpinfo[lump].name;
}

void W_ReadLump(int32_t lump, void* dest) {
    // Noted before the range checks, so that a bad number is kept as well.
    readinglump = lump;
    lumpdest = dest;
    if (lump >= numlumps) Error("W_ReadLump: %i >= numlumps", lump);
    if (lump < 0) Error("W_ReadLump: %i < 0", lump);
    const lumpinfo_t& l = lumpinfo[lump];
    // dest needs room for the lump's full size, as W_LumpLength gives it. A lump of size 0 reads
    // nothing and passes.
    const int64_t got = ReadAt(l.handle, l.position, dest, l.size);
    if (got != l.size) {
        Error("W_ReadLump: only read %i of %i on lump %i", static_cast<int32_t>(got), l.size, lump);
    }
}

void W_WriteLump(int32_t lump, const void* src) {
    if (lump >= numlumps) Error("W_WriteLump: %i >= numlumps", lump);
    if (lump < 0) Error("W_WriteLump: %i < 0", lump);
    const lumpinfo_t& l = lumpinfo[lump];
    int64_t done = 0;
    if (lseek(l.handle, l.position, SEEK_SET) >= 0) {
        while (done < l.size) {
            const ssize_t put = write(l.handle, static_cast<const char*>(src) + done,
                                      static_cast<size_t>(l.size - done));
            if (put <= 0) break;
            done += put;
        }
    }
    if (done != l.size) {
        Error("W_WriteLump: only wrote %i of %i on lump %i", static_cast<int32_t>(done), l.size,
              lump);
    }
}

void* W_CacheLumpNum(int32_t lump, int32_t tag, converter_t converter, int32_t numrec) {
    AudioLockGuard lock;
    if (lump >= numlumps) Error("W_CacheLumpNum: %i >= numlumps", lump);
    if (lump < 0) Error("W_CacheLumpNum: %i < 0  Taglevel: %i", lump, tag);
    // The data was converted when it was loaded, so a hit ignores this call's converter and
    // numrec.
    if (lumpcache[lump] != nullptr) {
        Z_ChangeTag(lumpcache[lump], tag);
        return lumpcache[lump];
    }
    const int32_t size = lumpinfo[lump].size;
    // With the slot as owner, the allocation fills it and a later purge nulls it. Under a purgable
    // tag the result holds just until another allocation reclaims the block, so a caller that
    // keeps it longer needs a lower tag or must ask again.
    void* data = Z_Malloc(size, tag, &lumpcache[lump]);
    W_ReadLump(lump, data);
    DebugError("Invoking endian converter on %p, %i records\n", data, numrec);
    converter(std::span(static_cast<byte*>(data), static_cast<size_t>(size)), numrec,
              LumpName(lumpinfo[lump].name).text);
    return data;
}

void* W_CacheLumpName(const char* name, int32_t tag, converter_t converter, int32_t numrec) {
    return W_CacheLumpNum(W_GetNumForName(name), tag, converter, numrec);
}

void W_CheckWADIntegrity() {}

}  // namespace zorv
