/*
 * Builds archive images in memory, writes them to a scratch directory and drops the lump directory
 * after each test. ArchiveBytes gives the regular layout, and EntryOffset and PutInt32 locate and
 * change single fields in it before TempDir writes the file. ArchiveTest pairs the start of the
 * zone with ForgetArchives at the end.
 */
#include "support/test_archive.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"

namespace zorv::test {

std::vector<uint8_t> ArchiveBytes(const std::vector<TestLump>& lumps) {
    std::vector<uint8_t> out;
    ByteWriter w(out);
    size_t datasize = 0;
    for (const TestLump& lump : lumps) datasize += lump.data.size();
    w.Bytes(std::span(reinterpret_cast<const uint8_t*>("IWAD"), 4));
    w.Int32(static_cast<int32_t>(lumps.size()));
    // The directory follows the data: lumps of 3 and 5 bytes start at 12 and 15, and the directory
    // at 20.
    w.Int32(static_cast<int32_t>(kArchiveHeaderSize + datasize));
    for (const TestLump& lump : lumps) w.Bytes(lump.data);
    int32_t position = kArchiveHeaderSize;
    for (const TestLump& lump : lumps) {
        w.Int32(position);
        w.Int32(static_cast<int32_t>(lump.data.size()));
        // Short names are padded with zeros. Longer ones are cut to 8 bytes, and a full name has
        // no terminator.
        uint8_t name[8] = {};
        std::memcpy(name, lump.name.data(), std::min<size_t>(lump.name.size(), 8));
        w.Bytes(name);
        position += static_cast<int32_t>(lump.data.size());
    }
    return out;
}

// The table offset is read from the bytes themselves, so call this before changing that header
// field.
size_t EntryOffset(const std::vector<uint8_t>& archive, int index) {
    ByteReader in{std::span<const uint8_t>(archive).subspan(kArchiveTableOffset, 4)};
    return static_cast<size_t>(in.Int32()) + static_cast<size_t>(index) * kArchiveEntrySize;
}

void PutInt32(std::vector<uint8_t>& bytes, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(uint32_t(value) >> (8 * i));
}

TempDir::TempDir() {
    const std::string base = std::filesystem::temp_directory_path() / "zorv-test-XXXXXX";
    // mkdtemp fills in the template in place, so it needs a writable, terminated copy.
    std::vector<char> name(base.begin(), base.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary directory";
    root = name.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string TempDir::Path(const std::string& name) const {
    return root + "/" + name;
}

std::string TempDir::Write(const std::string& name, std::span<const uint8_t> bytes) const {
    const std::string path = Path(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) ADD_FAILURE() << "cannot write " << path;
    return path;
}

void ForgetArchives() {
    if (lumpcache != nullptr) {
        for (int32_t i = 0; i < numlumps; ++i) {
            if (lumpcache[i] != nullptr) Z_Free(lumpcache[i]);
        }
        std::free(lumpcache);
        lumpcache = nullptr;
    }
    // Neighbouring lumps with the same handle close it once: handles 5, 5, 6 close 5 and then 6.
    // This must come before lumpinfo is freed.
    int last = -1;
    for (int32_t i = 0; i < numlumps; ++i) {
        if (lumpinfo[i].handle != last) close(last = lumpinfo[i].handle);
    }
    if (lumpinfo != nullptr) Z_Free(lumpinfo);
    lumpinfo = nullptr;
    numlumps = 0;
}

void ArchiveTest::SetUp() {
    quiet = true;
    Z_Init(50000, 1000000);
}

// Runs while the zone from SetUp is still current and before `dir` is destroyed, so the archives
// are closed before their files are removed.
void ArchiveTest::TearDown() {
    ForgetArchives();
}

}  // namespace zorv::test
