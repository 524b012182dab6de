/*
 * Builds level files byte by byte and checks how the game reads, lists and refuses them, and which
 * file it picks. LevelFileBytes lays out Slots as an eight-byte start, NUMMAPS headers and then
 * the packed planes; the fixture writes the result into a temporary folder. Reading a map leaves
 * its results in globals such as MapSpecials and LevelName, which the tests look at next. Which
 * file is read depends on gamestate.battlemode, GameLevels and BattleLevels, so these are reset
 * before each test.
 */
#include "world/level_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/files.h"
#include "base/zone.h"
#include "state/game_state.h"
#include "state/setup_files.h"
#include "support/fatal.h"
#include "support/test_archive.h"
#include "world/map.h"

namespace zorv {
namespace {

// Starts a run in packed data: this word, a count, then the value to repeat. A plane in these
// tests must not use it as a plain value, or it would be read as the start of a run.
constexpr word kTag = 0xABCD;

// One slot of a hand-made level file; each plane is given as its packed words.
struct Slot {
    // The header's place in the file, so it must lie from 0 to NUMMAPS - 1.
    int number = 0;
    std::string name = "Map";
    uint32_t crc = 0;
    uint32_t specials = 0;
    std::array<std::vector<word>, 3> planes;
};

// The words of a plane filled with one value.
std::vector<word> Filled(word value) {
    // A single run over the whole plane, three words in place of MAPAREA.
    return {kTag, static_cast<word>(MAPAREA), value};
}

// Each slot number may be given once, as a second slot with the same number would add to the first
// one's header and push the later ones out of place. Only the first three letters of the signature
// are written. The version keeps its major part in the high byte and its minor part in the low
// byte, so 0x0101 is 1.1.
std::vector<uint8_t> LevelFileBytes(const std::vector<Slot>& slots, const char* signature = "ZVL",
                                    uint32_t version = 0x0101) {
    std::vector<uint8_t> out;
    ByteWriter w(out);
    w.Bytes({reinterpret_cast<const uint8_t*>(signature), 3});
    w.UInt8(0);
    w.UInt32(version);
    std::vector<uint8_t> planes;
    ByteWriter p(planes);
    // The 8 covers three signature letters, a zero byte and the four bytes of the version.
    const uint32_t planebase = 8 + NUMMAPS * MAPHEADERSIZE;
    std::array<std::vector<uint8_t>, NUMMAPS> headers;
    for (const Slot& slot : slots) {
        ByteWriter h(headers[slot.number]);
        // Marks the slot as used; a slot whose header is all zero counts as empty.
        h.UInt32(1);
        h.UInt32(slot.crc);
        h.UInt32(kTag);
        h.UInt32(slot.specials);
        std::array<uint32_t, 3> start{}, length{};
        for (int i = 0; i < 3; i++) {
            // Starts are counted from the beginning of the file, and lengths are in bytes, not
            // words.
            start[i] = planebase + static_cast<uint32_t>(planes.size());
            for (word v : slot.planes[i]) p.UInt16(v);
            length[i] = planebase + static_cast<uint32_t>(planes.size()) - start[i];
        }
        for (uint32_t s : start) h.UInt32(s);
        for (uint32_t l : length) h.UInt32(l);
        char name[MAPNAMELENGTH] = {};
        // A name of MAPNAMELENGTH letters or more fills the field and leaves no ending null, which
        // the reader has to cope with.
        std::memcpy(name, slot.name.data(), std::min<size_t>(slot.name.size(), MAPNAMELENGTH));
        h.Bytes({reinterpret_cast<const uint8_t*>(name), MAPNAMELENGTH});
    }
    for (auto& header : headers) {
        // Unused slots still take up a full header; without the padding the plane starts worked
        // out above would be wrong.
        if (header.empty()) header.assign(MAPHEADERSIZE, 0);
        w.Bytes(header);
    }
    w.Bytes(planes);
    return out;
}

class LevelFiles : public ::testing::Test {
protected:
    void SetUp() override {
        if (!zonememorystarted) Z_Init(50000, 1000000);
        gamestate.battlemode = battle_StandAloneGame;
        GameLevels = {};
        BattleLevels = {};
    }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        return dir.Write(name, bytes);
    }

    test::TempDir dir;
};

Slot PlainSlot(int number, const std::string& name = "Map") {
    Slot slot;
    slot.number = number;
    slot.name = name;
    // The planes hold 1, 2 and 3, so the value of a tile tells which plane it was read from.
    for (int i = 0; i < 3; i++) slot.planes[i] = Filled(static_cast<word>(i + 1));
    return slot;
}

TEST_F(LevelFiles, AcceptsEitherSignatureAndVersionsUpToOnePointOne) {
    struct Case {
        const char* file;
        const char* signature;
        uint32_t version;
    };
    // In the first two cases the extension and the signature disagree on purpose, as neither has
    // to match the other.
    for (const Case& c : {Case{"a.ZVC", "ZVL", 0x0101}, Case{"b.ZVL", "ZVC", 0x0100},
                          Case{"c.ZVL", "ZVL", 0x0000}}) {
        const std::string path =
            Write(c.file, LevelFileBytes({PlainSlot(0)}, c.signature, c.version));
        CheckZVLVersion(path.c_str());
        ReadZorvMap(path.c_str(), 0);
        EXPECT_EQ(MapSpot(5, 5, 2), 3) << c.file;
    }
}

TEST_F(LevelFiles, RefusesOtherSignaturesAndLaterVersions) {
    const std::string later = Write("l.ZVL", LevelFileBytes({PlainSlot(0)}, "ZVL", 0x0102));
    EXPECT_FATAL(CheckZVLVersion(later.c_str()),
                 "is a version 1.2 ZVL file. The highest this version of Zorv can load is 1.1.");
    const std::string major = Write("m.ZVC", LevelFileBytes({PlainSlot(0)}, "ZVC", 0x0200));
    EXPECT_FATAL(ReadZorvMap(major.c_str(), 0), "is a version 2.0 ZVC file");
    const std::string bad = Write("x.ZVL", LevelFileBytes({PlainSlot(0)}, "ZVX"));
    EXPECT_FATAL(CheckZVLVersion(bad.c_str()), "is not a valid level file");
    // The signature is whole but just one of the version's four bytes is there.
    const std::string shortfile = Write("s.ZVL", {'Z', 'V', 'L', 0, 1});
    EXPECT_FATAL(CheckZVLVersion(shortfile.c_str()), "ran out of bytes");
}

TEST_F(LevelFiles, ReadsTheThreePlanesTheNameAndTheSpecials) {
    Slot slot = PlainSlot(3, "Entry Hall");
    slot.specials = 1;
    // Plane 0: three literal words, then a run of the rest.
    slot.planes[0] = {7, 8, 9, kTag, static_cast<word>(MAPAREA - 3), 108};
    const std::string path = Write("r.ZVL", LevelFileBytes({PlainSlot(0), slot}));
    ReadZorvMap(path.c_str(), 3);
    EXPECT_EQ(mapwidth, 128);
    EXPECT_EQ(mapheight, 128);
    EXPECT_EQ(MapSpecials, 1u);
    EXPECT_STREQ(LevelName, "Entry Hall");
    EXPECT_EQ(MapSpot(0, 0, 0), 7);
    EXPECT_EQ(MapSpot(2, 0, 0), 9);
    EXPECT_EQ(MapSpot(3, 0, 0), 108);
    EXPECT_EQ(MapSpot(127, 127, 0), 108);
    EXPECT_EQ(MapSpot(64, 1, 1), 2);
}

TEST_F(LevelFiles, RefusesEmptySlotsBadMapNumbersAndPlanesOutsideTheFile) {
    const std::string path = Write("e.ZVL", LevelFileBytes({PlainSlot(0)}));
    // Slot 1 exists but is empty, while 100 and -1 name no slot at all, so the errors differ.
    EXPECT_FATAL(ReadZorvMap(path.c_str(), 1), "ReadZorvMap: Tried to load a non existent map!");
    EXPECT_FATAL(ReadZorvMap(path.c_str(), 100), "has no map 100");
    EXPECT_FATAL(ReadZorvMap(path.c_str(), -1), "has no map -1");

    std::vector<uint8_t> bytes = LevelFileBytes({PlainSlot(0)});
    // Plane 1's start, at 8 + 16 + 4, pointed far past the end.
    bytes[8 + 20] = 0xFF;
    bytes[8 + 21] = 0xFF;
    const std::string outside = Write("o.ZVL", bytes);
    EXPECT_FATAL(ReadZorvMap(outside.c_str(), 0),
                 "Plane 1 of the map 'Map' .* lies outside the file");
}

TEST(RLEWExpansion, RunsOfZeroAddNothingAndRunsStopAtTheEnd) {
    std::array<word, 6> out{};
    std::vector<uint8_t> packed;
    ByteWriter w(packed);
    // After the literal 1 the run of 0 adds nothing and its 9 is passed over. The literal 2
    // follows, and the run of 100 is cut to the four places left; without the cut it would write
    // past the array.
    for (word v : {word{1}, kTag, word{0}, word{9}, word{2}, kTag, word{100}, word{5}}) w.UInt16(v);
    CA_RLEWexpand(packed, out, kTag, "test");
    EXPECT_EQ(out, (std::array<word, 6>{1, 2, 5, 5, 5, 5}));

    std::vector<word> plane(MAPAREA, 0);
    std::vector<uint8_t> whole;
    // Each new ByteWriter goes on after what the vector already holds.
    ByteWriter(whole).UInt16(kTag);
    ByteWriter(whole).UInt16(static_cast<word>(MAPAREA));
    ByteWriter(whole).UInt16(42);
    CA_RLEWexpand(whole, plane, kTag, "test");
    EXPECT_EQ(std::count(plane.begin(), plane.end(), 42), MAPAREA);
}

TEST(RLEWExpansion, PackedDataThatEndsEarlyIsFatal) {
    std::array<word, 4> out{};
    std::vector<uint8_t> packed;
    ByteWriter w(packed);
    w.UInt16(1);
    w.UInt16(kTag);
    w.UInt16(2);  // the run's value is missing
    // The text given last opens the error message, so the message tells which plane was cut short.
    EXPECT_FATAL(CA_RLEWexpand(packed, out, kTag, "plane 0 of map 4"),
                 "plane 0 of map 4: ran out of bytes");
}

TEST_F(LevelFiles, ListsUsedSlotsByNumberWithNamesCutToTheirField) {
    const std::string long_name(23, 'N');
    const std::string path = Write(
        "list.ZVL",
        LevelFileBytes({PlainSlot(0, "First"), PlainSlot(2, long_name), PlainSlot(7, "Last")}));
    mapfileinfo_t info{};
    GetMapFileInfo(&info, path.c_str());
    ASSERT_EQ(info.nummaps, 3);
    // Empty slots are left out, so an entry's index is not its map number: maps[1] is slot 2.
    EXPECT_EQ(info.maps[0].number, 0);
    EXPECT_EQ(info.maps[1].number, 2);
    EXPECT_EQ(info.maps[2].number, 7);
    EXPECT_STREQ(info.maps[0].mapname, "First");
    // The 23 letters lose their last one, which leaves room for the ending null.
    EXPECT_EQ(std::string(info.maps[1].mapname), std::string(22, 'N'));
}

TEST_F(LevelFiles, AUserLevelFileIsReadInItsOwnFolder) {
    std::filesystem::create_directory(dir.Path("user"));
    Slot slot = PlainSlot(1, "User Map");
    slot.crc = 0x12345678;
    Write("user/MINE.ZVL", LevelFileBytes({PlainSlot(0), slot}));
    std::snprintf(GameLevels.path, sizeof(GameLevels.path), "%s", dir.Path("user").c_str());
    std::snprintf(GameLevels.file, sizeof(GameLevels.file), "MINE.ZVL");
    // Named both in zorv.zor and on the command line.
    GameLevels.avail = 2;
    // Reading a user file goes by way of its folder, and the old current folder has to be back
    // afterwards or later relative paths would miss.
    const std::filesystem::path before = std::filesystem::current_path();

    LoadZorvMap(1);
    EXPECT_STREQ(LevelName, "User Map");
    // The header holds 32 bits of CRC and the game keeps the low 16, so 0x12345678 gives 0x5678.
    EXPECT_EQ(GetMapCRC(1), 0x5678);
    mapfileinfo_t info{};
    GetMapInfo(&info);
    EXPECT_EQ(info.nummaps, 2);
    char name[PATH_BUFFER];
    GetMapFileName(name, sizeof(name));
    EXPECT_STREQ(name, "MINE.ZVL");
    EXPECT_EQ(std::filesystem::current_path(), before);

    std::snprintf(GameLevels.path, sizeof(GameLevels.path), "%s", dir.Path("gone").c_str());
    // A missing folder stops the game; it does not fall back to the default level file.
    EXPECT_FATAL(LoadZorvMap(1), "ERROR : Can't change to alternate directory");
}

TEST_F(LevelFiles, BattleGamesPreferTheBattleFileThenTheUserFileThenTheDefault) {
    gamestate.battlemode = battle_Normal;
    char name[PATH_BUFFER];
    GetMapFileName(name, sizeof(name));
    EXPECT_STREQ(name, "VESPRIN.ZVC");
    std::snprintf(GameLevels.file, sizeof(GameLevels.file), "MINE.ZVL");
    GameLevels.avail = 1;
    GetMapFileName(name, sizeof(name));
    EXPECT_STREQ(name, "MINE.ZVL");
    SetBattleMapFileName("PEER.ZVC");
    GetMapFileName(name, sizeof(name));
    EXPECT_STREQ(name, "PEER.ZVC");
    // The battle file is still named here, but a standalone game passes it over for the user file.
    gamestate.battlemode = battle_StandAloneGame;
    GetMapFileName(name, sizeof(name));
    EXPECT_STREQ(name, "MINE.ZVL");
}

}  // namespace
}  // namespace zorv
