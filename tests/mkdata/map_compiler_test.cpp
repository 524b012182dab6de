/*
 * Feeds short drawn maps to the map compiler and checks the resulting plane words, then does the
 * same for the level file writer. Good maps are compared cell by cell at (x, y), counted from 0 in
 * the drawing; bad ones must fail with an exact message whose line and column count from 1. The
 * level file tests do not rely on the game's loader: FileReader decodes headers and compressed
 * planes on its own, so an error in the writer cannot be hidden by a matching one in a reader.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "maps/map_compiler.h"
#include "support/test_archive.h"
#include "support/test_maps.h"

namespace zorv {
namespace {

using maps::CompiledMap;
using maps::kInfoPlane;
using maps::kObjectPlane;
using maps::kWallPlane;
using test::CompileTestMap;

// Packs a cell position into an info word, x in the high byte and y in the low one: Link(4, 1) is
// 0x0401.
uint16_t Link(int x, int y) {
    return uint16_t(x << 8 | y);
}

TEST(MapCompiler, TurnsTheDrawingIntoPlanesWithRoomsAndSettings) {
    const CompiledMap map = CompileTestMap(R"(
name   Test Hall
song   7
floor  3
sky    2
horizon 10
darkness 5
height 12
lightning on
legend
D = door 0          ; a plain door between two rooms
g = guard low patrol north hard
k = key silver
w = wall 40
map
##########
#.>.D.g..#
#k..#...w#
##########
)");
    EXPECT_EQ(map.name, "Test Hall");
    // The settings in row 0.
    EXPECT_EQ(map.At(kWallPlane, 0, 0), 182);
    EXPECT_EQ(map.At(kWallPlane, 1, 0), 235);
    EXPECT_EQ(map.At(kWallPlane, 2, 0), 221);
    EXPECT_EQ(map.At(kObjectPlane, 0, 0), 453);
    EXPECT_EQ(map.At(kObjectPlane, 1, 0), 451);
    EXPECT_EQ(map.At(kObjectPlane, 2, 0), 104);
    EXPECT_EQ(map.At(kObjectPlane, 4, 0), 377);
    // The low byte carries the song number, here 7.
    EXPECT_EQ(map.At(kInfoPlane, 0, 0), 0xBA07);
    // Rooms are numbered in reading order; the door parts them.
    EXPECT_EQ(map.At(kWallPlane, 1, 1), 108);
    // The key stands on this cell, yet the wall plane still holds the room's number: an object
    // does not interrupt the floor beneath it.
    EXPECT_EQ(map.At(kWallPlane, 1, 2), 108);
    // Door kind 0 gives wall code 90, and kind 8 in the next test gives 98, so the kind is added
    // to 90.
    EXPECT_EQ(map.At(kWallPlane, 4, 1), 90);
    EXPECT_EQ(map.At(kWallPlane, 5, 1), 109);
    EXPECT_EQ(map.At(kWallPlane, 7, 2), 109);
    // Picture 40 is drawn by wall code 43; the default fill is stone, code 1.
    EXPECT_EQ(map.At(kWallPlane, 8, 2), 43);
    // This cell lies far outside the ten by four drawing, so it shows what the compiler fills the
    // rest of the plane with.
    EXPECT_EQ(map.At(kWallPlane, 100, 100), 1);
    EXPECT_EQ(map.At(kObjectPlane, 2, 1), 20);  // facing east
    EXPECT_EQ(map.At(kObjectPlane, 6, 1), 113 + 18);
    EXPECT_EQ(map.At(kObjectPlane, 1, 2), 30);
}

// Links may name legend entries that come later, as L does with S and C with T, so they can be
// resolved only once the whole legend and drawing are known.
TEST(MapCompiler, ComputesLinksAndClockTimes) {
    const CompiledMap map = CompileTestMap(R"(
legend
A = item plate1
D = door 8, link A
L = item lamp, link S
S = switch off
C = clock T
T = door 1, time 1:30
E = time 2:05
map
######S###
#.>.A.D..#
#L..C.#T.#
######.E.#
##########
)");
    EXPECT_EQ(map.At(kObjectPlane, 4, 1), 68);
    EXPECT_EQ(map.At(kWallPlane, 6, 1), 98);
    EXPECT_EQ(map.At(kInfoPlane, 6, 1), Link(4, 1));
    // The switch is drawn in column 6 of the top row because the first five cells there are kept
    // for settings.
    EXPECT_EQ(map.At(kWallPlane, 6, 0), 78);
    EXPECT_EQ(map.At(kInfoPlane, 1, 2), Link(6, 0));
    EXPECT_EQ(map.At(kObjectPlane, 4, 2), 121);
    // The clock stores where its door is, (7, 2), or 0x0702; the time itself lies in the door's
    // own info word, checked next.
    EXPECT_EQ(map.At(kInfoPlane, 4, 2), Link(7, 2));
    // Minutes fill the high byte and seconds the low one, both written as decimal digits: 1:30 is
    // 0x0130, not 0x011E.
    EXPECT_EQ(map.At(kInfoPlane, 7, 2), 0x0130);
    EXPECT_EQ(map.At(kInfoPlane, 7, 3), 0x0205);
}

// The given area 1 takes code 108. The two unnamed rooms then get 109 and 110, so automatic
// numbering must pass over numbers already in use.
TEST(MapCompiler, KeepsGivenAreasAndNumbersTheOtherRoomsAroundThem) {
    const CompiledMap map = CompileTestMap(R"(
legend
a = area 1
map
#######
#a#.#>#
#######
)");
    EXPECT_EQ(map.At(kWallPlane, 1, 1), 108);
    EXPECT_EQ(map.At(kWallPlane, 3, 1), 109);
    EXPECT_EQ(map.At(kWallPlane, 5, 1), 110);
}

// With two characters to a cell, the middle row of 14 characters holds seven cells. Positions
// count cells, not characters: P1 starts at character 6 but is cell 3.
TEST(MapCompiler, ReadsCellsOfTwoCharacters) {
    const CompiledMap map = CompileTestMap(R"(
cell 2
legend
## wall 5
.. floor
p> start east
E1 exit 1
P1 item plate1
D1 door 0, link P1
map
##############
##..p>P1D1E1##
##############
)");
    EXPECT_EQ(map.At(kWallPlane, 0, 1), 5);
    EXPECT_EQ(map.At(kObjectPlane, 2, 1), 20);  // facing east
    EXPECT_EQ(map.At(kInfoPlane, 4, 1), Link(3, 1));
    EXPECT_EQ(map.At(kObjectPlane, 5, 1), 107);
    EXPECT_EQ(map.At(kInfoPlane, 5, 1), 0xE201);
}

struct BadMap {
    const char* source;
    const char* message;  // the whole report, with file, line and column
};

// Each source starts on line 1 with its first word.
const BadMap kBadMaps[] = {
    {"map\n#####\n#>.x#\n#####", "bad.map:3:4: 'x' is not in the legend"},
    {"legend\ng = guard low wander east\nmap\n###\n#>g\n###",
     "bad.map:2:15: expected one of stand, patrol, ambush"},
    {"legend\nd = door 5\nmap\n###\n#>d\n###",
     "bad.map:2:10: expected a door kind 0-3 or 8-20, or gold, silver, iron, vazizo"},
    {"legend\nq = fly away\nmap\n###\n#>q\n###", "bad.map:2:5: unknown word 'fly'"},
    {"legend\nd = door 0, link A\nA = item plate1\nmap\n#####\n#>AdA\n#####",
     "bad.map:2:18: 'A' must be drawn exactly once to be linked, not 2 times"},
    {"legend\nd = door 0, link A\nmap\n####\n#>d#\n####",
     "bad.map:2:18: 'A' must be drawn exactly once to be linked, not 0 times"},
    {"legend\nP = pushwall east\nmap\n####\n#>P#\n####",
     "bad.map:5:3: 'P' must be drawn in a wall"},
    {"map\n#.###\n#>..#\n#####",
     "bad.map:2:2: the first five cells of row 0 hold the level's settings: draw plain wall "
     "there"},
    {"map\n#######\n.>...#\n######", "bad.map:3:1: the edge of the map holds only plain walls"},
    {"legend\nF = wall 1, wallfire south\nmap\n#####F#\n#>...#\n######",
     "bad.map:4:6: the edge of the map holds only plain walls"},
    {"legend\nd = door 0, door 1\nmap\n###\n#>d\n###",
     "bad.map:2:13: this entry already says what plane 0 holds"},
    {"name A name much too long for it\nmap\n###\n#>#",
     "bad.map:1:1: a name holds at most 23 characters"},
    {"darkness 9\nmap\n###\n#>#", "bad.map:1:10: expected a number from 0 to 7"},
    {"song 19\nmap\n###\n#>#", "bad.map:1:6: expected a number from 0 to 18"},
    {"sky 2\nmap\n###\n#>#", "bad.map:1:1: a sky needs a horizon"},
    {"map\n####\n#..#\n####", "bad.map:1:1: the map has no start and no spawn point"},
    {"legend\nt = time 1:75\nmap\n###\n#>t\n###",
     "bad.map:2:10: expected a time m:ss below 100 minutes"},
    {"legend\n# = wall 2", "bad.map:2:1: the map is missing: draw it after a line 'map'"},
};

// The name passed to CompileMap begins the report. In the first case the x is the fourth character
// of the third line, hence bad.map:3:4. Comparing the full text pins down both the position and
// the wording, and EXPECT lets the remaining cases run after a mismatch.
TEST(MapCompiler, ReportsABadMapByLineAndColumn) {
    for (const BadMap& bad : kBadMaps) {
        CompiledMap map;
        std::string error;
        EXPECT_FALSE(maps::CompileMap(bad.source, "bad.map", map, error)) << bad.source;
        EXPECT_EQ(error, bad.message) << bad.source;
    }
}

TEST(MapCompiler, RefusesAFortySeventhRoom) {
    // Rooms of one tile in a row, parted by walls: 46 fit, the 47th is refused where it starts.
    std::string row;
    // Each room adds a wall and a floor tile, so room i, counted from 0, lies in column 2 * i + 2.
    // The 47th has i = 46, which gives the column 94 expected below. The first tile is a start,
    // since a map without one is refused for another reason.
    for (int i = 0; i < 47; ++i) row += i == 0 ? "#>" : "#.";
    const std::string source = "map\n" + std::string(row.size(), '#') + "\n" + row + "\n";
    CompiledMap map;
    std::string error;
    EXPECT_FALSE(maps::CompileMap(source, "rooms", map, error));
    EXPECT_EQ(error, "rooms:3:94: this room is one too many: a map holds at most 46 rooms");
}

// The level file read back by its layout: little-endian words, map headers of 64 bytes after an
// 8-byte file header, planes compressed with each map's tag.
struct FileReader {
    // Only a reference is kept, so the byte vector must outlive the reader.
    const std::vector<uint8_t>& bytes;
    uint32_t U32(size_t at) const {
        // The top byte is widened to unsigned before the shift; as an int, a value of 0x80 or more
        // would move into the sign bit.
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
    }
    uint16_t U16(size_t at) const { return uint16_t(bytes[at] | bytes[at + 1] << 8); }

    // Start and length are in bytes. A word other than the tag stands for itself; the tag is
    // followed by a count and a value. With tag 1, the words 1, 16384, 3 expand to a whole plane
    // of threes. The checked at() throws if the runs hold more than a plane.
    maps::Plane Expand(size_t start, size_t length, uint16_t tag) const {
        maps::Plane plane{};
        size_t out = 0;
        for (size_t at = start; at < start + length; at += 2) {
            const uint16_t word = U16(at);
            if (word != tag) {
                plane.at(out++) = word;
                continue;
            }
            const uint16_t count = U16(at + 2);
            const uint16_t value = U16(at + 4);
            for (int i = 0; i < count; ++i) plane.at(out++) = value;
            // The loop adds two more bytes, so a run moves on by six in all: tag, count and value.
            at += 4;
        }
        EXPECT_EQ(out, plane.size());
        return plane;
    }
};

TEST(LevelFile, HoldsEachMapInItsSlotAndReadsBackToTheSamePlanes) {
    std::vector<CompiledMap> maps = {
        CompileTestMap("name First\nslot 0\nmap\n#####\n#>..#\n#####"),
        CompileTestMap("name Seventh\nslot 7\nspecials 1\nlegend\n"
                       "x = p2 0xABCD\nmap\n#####\n#>x.#\n#####"),
    };
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(maps::LevelFileBytes(maps, true, bytes, error)) << error;
    const FileReader file{bytes};
    // The length of 4 takes in the terminating zero, which is part of the file's signature.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 4), std::string("ZVC", 4));
    EXPECT_EQ(file.U32(4), 0x0101u);
    for (int slot = 0; slot < maps::kMapSlots; ++slot) {
        const size_t header = 8 + 64 * size_t(slot);
        const CompiledMap* map = slot == 0 ? &maps[0] : slot == 7 ? &maps[1] : nullptr;
        if (map == nullptr) {
            EXPECT_EQ(file.U32(header), 0u) << slot;
            continue;
        }
        EXPECT_EQ(file.U32(header), 1u);
        EXPECT_EQ(file.U32(header + 12), slot == 7 ? 1u : 0u);
        // The name starts at byte 40 of a 64-byte header, leaving 24 bytes: the 23 characters the
        // compiler allows and a terminating zero.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[header + 40])), map->name);
        const uint16_t tag = uint16_t(file.U32(header + 8));
        for (int p = 0; p < 3; ++p) {
            // Three plane offsets are followed by three lengths: plane 1 has its offset at header
            // + 20 and its length at header + 32.
            const maps::Plane plane =
                file.Expand(file.U32(header + 16 + 4 * p), file.U32(header + 28 + 4 * p), tag);
            EXPECT_TRUE(plane == map->planes[p]) << "slot " << slot << " plane " << p;
        }
    }
    // The second map holds the first tag word, so its tag must be another.
    EXPECT_NE(file.U32(8 + 64 * 7 + 8), 0xABCDu);
}

// Neither source names a slot, so both maps fall into slot 0 and the writer has to refuse them.
TEST(LevelFile, RefusesTwoMapsInOneSlot) {
    std::vector<CompiledMap> maps = {CompileTestMap("name One\nmap\n###\n#>#"),
                                     CompileTestMap("name Two\nmap\n###\n#>#")};
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(maps::LevelFileBytes(maps, false, bytes, error));
    EXPECT_EQ(error, "'One' and 'Two' both use slot 0");
}

TEST(LevelFile, CompressesRunsAndEscapesTheTagWord) {
    const std::vector<uint16_t> words = {5, 5, 5, 7, 7, 7, 7, 9, 0xFEED};
    // A run costs three words, so three fives stay as they are while four sevens shrink to tag, 4,
    // 7. A single word equal to the tag must still be written as a run of one, or a reader would
    // take it for the start of a run.
    EXPECT_EQ(maps::RLEWCompress(words, 0xFEED),
              (std::vector<uint16_t>{5, 5, 5, 0xFEED, 4, 7, 9, 0xFEED, 1, 0xFEED}));
    const std::vector<uint16_t> plane(maps::kPlaneWords, 3);
    EXPECT_EQ(maps::RLEWCompress(plane, 1), (std::vector<uint16_t>{1, 16384, 3}));
}

TEST(LevelFile, TestLevelsAreWrittenToAFile) {
    test::TempDir dir;
    const std::string path = test::WriteTestLevel(dir.Path("T.ZVL"), "slot 3\nmap\n###\n#>#");
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Requires more than the file header and 100 map headers, 6408 bytes, before the lines below
    // index into the data.
    ASSERT_GT(bytes.size(), 8u + 64 * 100);
    EXPECT_EQ(FileReader{bytes}.U32(8 + 64 * 3), 1u);
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[2], 'L');
}

}  // namespace
}  // namespace zorv
