// Small lump archives built in memory and written into a temporary directory, for the tests of
// everything that reads lumps. ArchiveBytes lays out an archive file; tests that need a damaged
// one change its bytes before writing them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zorv::test {

struct TestLump {
    std::string name;  // stored as given, at most 8 characters
    std::vector<uint8_t> data;
};

// Positions in an archive file.
constexpr size_t kArchiveIdOffset = 0;
constexpr size_t kArchiveCountOffset = 4;
constexpr size_t kArchiveTableOffset = 8;
constexpr size_t kArchiveHeaderSize = 12;
constexpr size_t kArchiveEntrySize = 16;
// Within a directory entry.
constexpr size_t kEntryPositionOffset = 0;
constexpr size_t kEntrySizeOffset = 4;

// An "IWAD" file: the header, the lumps' data in order, then the directory.
std::vector<uint8_t> ArchiveBytes(const std::vector<TestLump>& lumps);
// Where the directory entry of lump `index` starts in bytes made by ArchiveBytes.
size_t EntryOffset(const std::vector<uint8_t>& archive, int index);
// Overwrites a little-endian 32-bit field.
void PutInt32(std::vector<uint8_t>& bytes, size_t offset, int32_t value);

// A fresh directory under the system's temporary directory, removed with its files at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path(const std::string& name) const;
    // Writes the file and returns its path.
    std::string Write(const std::string& name, std::span<const uint8_t> bytes) const;
    std::string WriteArchive(const std::string& name, const std::vector<TestLump>& lumps) const {
        return Write(name, ArchiveBytes(lumps));
    }

private:
    std::string root;
};

// Drops the lump directory without the game's help: frees the cached lumps and the directory,
// closes the archive files. The zone must still be the one the directory was built in.
void ForgetArchives();

// For tests that open archives: the zones are started, start-up lines are quiet, and the
// directory is forgotten again when the test ends.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempDir dir;
};

}  // namespace zorv::test
