// The whole stand-in archive, made in memory and opened by the game's archive code: the lumps
// are where the game counts them and each has the form its reader expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "base/wad.h"
#include "base/zone.h"
#include "generators.h"
#include "gfx/palette.h"
#include "render/view.h"
#include "state/trig_tables.h"
#include "support/test_archive.h"
#include "world/tile_codes.h"

namespace zorv::mkdata {
namespace {

// A raw wall has one byte for each of its 64 by 64 pixels and no header, so the length alone
// identifies the form.
constexpr int kRawWall = 64 * 64;

Paths Sources() {
    // Three steps up from this source file: its directory, `tests`, then the repository. The
    // sources must still be where they were when the test was built.
    const auto repo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return {(repo / "data").string(), ""};
}

// The archive is made once for the suite, then written to each test's own directory and opened
// there. The base SetUp has to run first, as it provides that directory.
class DataSetTest : public zorv::test::ArchiveTest {
protected:
    static void SetUpTestSuite() { made = new Archive(MakeArchive(Sources())); }
    static void TearDownTestSuite() {
        delete made;
        made = nullptr;
    }
    void SetUp() override {
        ArchiveTest::SetUp();
        made->Write(dir.Path("VESPRIN.WAD"));
        W_InitFile(dir.Path("VESPRIN.WAD").c_str());
    }

    static int Lump(const char* name) {
        const int lump = W_CheckNumForName(name);
        EXPECT_GE(lump, 0) << name;
        return lump;
    }
    // The span owns nothing; it is valid only while the lump stays in the cache.
    static std::span<const uint8_t> Bytes(int lump) {
        return {W_CacheLumpNum<uint8_t>(lump, PU_CACHE), static_cast<size_t>(W_LumpLength(lump))};
    }
    static int16_t Int16(std::span<const uint8_t> b, size_t at) {
        // Low byte first: 0x40, 0x00 gives 64. The caller makes sure that both bytes exist.
        return static_cast<int16_t>(b[at] | b[at + 1] << 8);
    }

    // Why a column-post picture would fail its drawers, or nothing.
    static std::optional<std::string> PatchFault(std::span<const uint8_t> b, bool translucent) {
        // The column table follows the header with two bytes for each column. At width 64 with the
        // short header it ends at 10 + 128 = 138, and no column may start before that.
        const size_t table = translucent ? 12 : 10;
        if (b.size() < table) return "no header";
        const int width = Int16(b, 2), height = Int16(b, 4);
        // With at most 254 rows, a post's first byte stays below 255, the value that ends a
        // column.
        if (width <= 0 || height <= 0 || height > 254) return "bad size";
        if (b.size() < table + 2 * width) return "short column table";
        for (int x = 0; x < width; ++x) {
            // Read as unsigned, or offsets from 32768 up would turn negative.
            size_t at = static_cast<uint16_t>(Int16(b, table + 2 * x));
            if (at < table + 2 * width) return "column inside the table";
            // Walks the posts of one column. Every turn moves on by at least three bytes, so the
            // walk ends even on bad data. Pixels that run off the lump are noticed at the start of
            // the next turn.
            for (;;) {
                if (at >= b.size()) return "column runs off the lump";
                if (b[at] == 255) break;
                if (at + 2 >= b.size()) return "post runs off the lump";
                const int top = b[at], length = b[at + 1];
                if (length == 0 || top + length > height) return "post outside the picture";
                // In the translucent form a 254 in place of the first pixel makes the whole post
                // clear, with no pixels stored. A post of length 20 then takes 3 bytes instead of
                // 22.
                const bool clear = translucent && b[at + 2] == 254;
                at += clear ? 3 : 2 + length;
            }
        }
        return std::nullopt;
    }

    static Archive* made;
};

Archive* DataSetTest::made = nullptr;

TEST_F(DataSetTest, WallCodesNameRawWallPicturesThatFitInTenBits) {
    EXPECT_EQ(W_CheckNumForName("WALLSTRT"), 0);
    EXPECT_EQ(W_LumpLength(0), 0);
    // Codes without a picture are skipped without a failure, so the total of 84 at the end is what
    // catches a wall that went missing.
    int walls = 0;
    for (int code = 1; code < 256; ++code) {
        const int32_t lump = GetLumpForTile(code);
        if (lump < 0) continue;
        ++walls;
        // Ten bits hold 0 to 1023, which is why the walls must come early in the archive.
        EXPECT_LT(lump, 1024) << "code " << code;
        EXPECT_EQ(W_LumpLength(lump), kRawWall) << "code " << code;
        // The picture leads back to a wall entry of the level's table of 105.
        EXPECT_GE(GetWallIndex(lump), 1) << "code " << code;
        EXPECT_LT(GetWallIndex(lump), 105) << "code " << code;
    }
    EXPECT_EQ(walls, 32 + 8 + 1 + 2 + 23 + 8 + 10);
    // Drawn above switches and exits, whose information value is 21.
    EXPECT_EQ(W_LumpLength(21 + 1), kRawWall);
    // A switch shows the next picture when it is on.
    EXPECT_EQ(W_LumpLength(GetLumpForTile(79) + 1), kRawWall);
}

TEST_F(DataSetTest, DoorFramesLintelsAndAnimatedWallsAreRawWallPictures) {
    for (const char* name : {"SIDE8", "SIDE16", "SIDE17", "SIDE21", "lock1", "lock2", "lock3",
                             "lock4", "ABOVEW3", "ABOVEW16", "ABOVEW17"}) {
        EXPECT_EQ(W_LumpLength(Lump(name)), kRawWall) << name;
    }
    // A locked door's frame is "lock1" plus the lock less one.
    EXPECT_EQ(Lump("lock4"), Lump("lock1") + 3);
    const std::pair<const char*, int> animated[] = {
        {"FPLACE1", 4},  {"ANIMY1", 6},   {"ANIMR1", 6},   {"ANIMFAC1", 4}, {"ANIMONE1", 4},
        {"ANIMTWO1", 4}, {"ANIMTHR1", 4}, {"ANIMFOR1", 4}, {"ANIMGW1", 6},  {"ANIMYOU1", 6},
        {"ANIMBW1", 6},  {"ANIMBP1", 6},  {"ANIMCHN1", 6}, {"ANIMFW1", 6},  {"ANIMLAT1", 6},
        {"ANIMST1", 6},  {"ANIMRP1", 6}};
    // Frames are reached by adding to the number of the first one, so the frames of a set must
    // follow one another without a gap.
    for (const auto& [first, frames] : animated) {
        const int lump = Lump(first);
        for (int k = 0; k < frames; ++k) EXPECT_EQ(W_LumpLength(lump + k), kRawWall) << first << k;
    }
}

TEST_F(DataSetTest, DoorsShowARawPictureThenEightFullWidthMaskedOnes) {
    for (const char* name : {"RAMDOOR1", "DOOR2", "MVKDOOR1", "SDOOR4", "EDOOR", "SNDOOR",
                             "SNADOOR", "SNKDOOR", "TNDOOR", "TNADOOR", "TNKDOOR"}) {
        const int door = Lump(name);
        EXPECT_EQ(W_LumpLength(door), kRawWall) << name;
        // The pictures from +1 to +8 are column posts with the short header, unlike the raw one at
        // +0.
        for (int step = 1; step <= 8; ++step) {
            const auto b = Bytes(door + step);
            EXPECT_EQ(PatchFault(b, false), std::nullopt) << name << " +" << step;
            // A door's column comes from its position along the doorway, so none may be cut.
            EXPECT_EQ(Int16(b, 2), 64);
            EXPECT_EQ(Int16(b, 4), 64);
        }
    }
}

TEST_F(DataSetTest, MaskedWallsHaveTheirPiecesAndShootablePanesTheirShatterPictures) {
    // Every piece, the storeys above the bottom included, is drawn by the translucent scaler,
    // so each is a picture with the translucent header.
    for (const char* name :
         {"PEEPMASK", "DOGMASK", "EXITARCH", "EXITARCA", "ENTRARCH", "RAILING", "ABOVEM4",
          "ABOVEM4A", "ABOVEM9", "ABOVEM5", "ABOVEM5A", "ABOVEM5B", "ABOVEM5C"}) {
        EXPECT_EQ(PatchFault(Bytes(Lump(name)), true), std::nullopt) << name;
    }
    for (const char* name :
         {"MULTI1", "MULTI2", "MULTI3", "MASKED1", "MASKED2", "MASKED3", "MASKED4"}) {
        const int pane = Lump(name);
        // A pane and its nine following pictures are found by number from the pane's name.
        for (int k = 0; k <= 9; ++k) {
            EXPECT_EQ(PatchFault(Bytes(pane + k), true), std::nullopt) << name << " +" << k;
        }
        EXPECT_EQ(Int16(Bytes(pane), 2), 64);
    }
    const int high = Lump("HMSKSTRT");
    // Starts at 1 because HMSKSTRT itself is not one of the pictures.
    for (int k = 1; k <= 16; ++k) {
        const auto b = Bytes(high + k);
        EXPECT_EQ(PatchFault(b, true), std::nullopt) << "HMSKSTRT +" << k;
    }
}

TEST_F(DataSetTest, FloorsAndSkiesHaveTheSizesTheirDrawersIndex) {
    for (int n = 1; n <= 16; ++n) {
        // A floor has 8 bytes in front of its 128 by 128 pixels, 16392 in all. The skies further
        // down have none.
        EXPECT_EQ(W_LumpLength(Lump(("FLRCL" + std::to_string(n)).c_str())), 8 + 128 * 128) << n;
    }
    const int skies = Lump("SKYSTART");
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(W_LumpLength(skies + k), 256 * 200) << k;
}

TEST_F(DataSetTest, ColourMapsKeepHolesAndNormalLightAndDarkenWithDistance) {
    EXPECT_EQ(W_LumpLength(Lump("pal")), 768);
    const auto pal = Bytes(Lump("pal"));
    // A rough brightness in whole numbers; only comparisons are made with it, so the weights need
    // no scaling.
    auto luma = [&](int i) { return 3 * pal[i * 3] + 5 * pal[i * 3 + 1] + 2 * pal[i * 3 + 2]; };
    const auto map = Bytes(Lump("colormap"));
    ASSERT_EQ(map.size(), 32u * 256);
    long previous = 0;
    for (int row = 0; row < 32; ++row) {
        long total = 0;
        for (int i = 0; i < 256; ++i) {
            const int v = map[row * 256 + i];
            // Row 16 is normal light and must change nothing. Entries 254 and 255 keep their value
            // in every row, and no other colour may turn into one of them, or shading would punch
            // holes into a picture.
            if (row == 16 || i >= 254) {
                EXPECT_EQ(v, i) << "row " << row;
            }
            if (i < 254) {
                EXPECT_LT(v, 254) << "row " << row << " entry " << i;
            }
            total += luma(v);
        }
        // Row 17 is compared with the normal row 16, and each later row with the one before it.
        // The rows up to 16 are not held to an order.
        if (row > 16) {
            EXPECT_LT(total, previous) << "row " << row;
        }
        previous = total;
    }
    const int flash = Lump("specmaps") + 1;
    EXPECT_EQ(W_LumpLength(flash), (16 + 17) * 256);
    const int players = Lump("playmaps");
    for (int k = 1; k <= 11; ++k) {
        const auto m = Bytes(players + k);
        ASSERT_EQ(m.size(), 32u * 256);
        EXPECT_EQ(m[16 * 256 + 255], 255);  // a mapped hole stays a hole
    }
    // Uniform colours differ from one another where the uniform is.
    EXPECT_NE(Bytes(players + 1)[16 * 256 + 100], Bytes(players + 5)[16 * 256 + 100]);
    const auto intensity = Bytes(Lump("menucmap"));
    // 256 rows of 256 colours. Row 16 shows these colours unchanged, and row 4 must show them
    // darker.
    ASSERT_EQ(intensity.size(), 65536u);
    for (const int colour : {1, 7, 13, 20, 21, 24, 51, 241}) {
        EXPECT_EQ(intensity[16 * 256 + colour], colour);
        EXPECT_LT(luma(intensity[4 * 256 + colour]), luma(colour));
    }
}

TEST_F(DataSetTest, TablesHoldSineTangentProjectionAndGammaAsTheGameReadsThem) {
    const auto t = Bytes(Lump("tables"));
    BuildTables();  // the start-up reader, which also finds the overlays it keeps numbers of
    EXPECT_EQ(netlump, W_CheckNumForName("net1"));
    EXPECT_EQ(sintable[0], 0);
    // A turn has 2048 steps, so 512 is a quarter, and 65536 stands for 1.0.
    EXPECT_EQ(sintable[512], 65536);
    EXPECT_EQ(costable[0], 65536);
    EXPECT_EQ(costable[2048], 65536);  // the cosine's quarter turn on stays inside
    EXPECT_EQ(sintable[1536], -65536);
    EXPECT_EQ(tantable[0], 0);
    EXPECT_EQ(tantable[128], 13573);  // tan(22.5 degrees) * 32768
    EXPECT_EQ(tantable[2048 - 128], -13573);
    EXPECT_EQ(tantable[256], 32767);  // 1.0 does not fit: clamped
    EXPECT_EQ(tantable[512], 32767);
    for (int v = 0; v < 64; ++v) EXPECT_EQ(gammatable[v], v);  // the first curve changes nothing
    // Each curve has 64 entries, so the one numbered 7 starts at 448. It lifts dark values but
    // leaves full brightness at 63.
    EXPECT_GT(gammatable[7 * 64 + 10], 10);
    EXPECT_EQ(gammatable[7 * 64 + 63], 63);

    const std::vector<int32_t> angles = ReadProjectionAngles(t);
    EXPECT_TRUE(std::is_sorted(angles.begin(), angles.end()));
    EXPECT_EQ(angles.front(), 0);
    EXPECT_EQ(angles.back(), 256);  // half of a 90-degree view, in 2048ths of a turn
}

TEST_F(DataSetTest, EverySpritePictureIsWellFormed) {
    const int first = W_CheckNumForName("SHAPSTRT"), stop = W_CheckNumForName("SHAPSTOP");
    if (first < 0 || stop < 0) GTEST_SKIP() << "no sprite group yet";
    for (int lump = first + 1; lump < stop; ++lump) {
        // Empty lumps inside the group carry no picture to check.
        if (W_LumpLength(lump) == 0) continue;
        const auto b = Bytes(lump);
        // PatchFault returns nothing for a good picture, so a sprite passes if it is well formed
        // with either header.
        EXPECT_TRUE(!PatchFault(b, false) || !PatchFault(b, true)) << W_GetNameForNum(lump);
    }
}

TEST(DataSet, IsTheSameBytesOnEveryRun) {
    const Archive a = MakeArchive(Sources()), b = MakeArchive(Sources());
    // Both archives are indexed with one counter below, so the test stops here if their sizes
    // differ.
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i) {
        EXPECT_EQ(a.Lumps()[i].name, b.Lumps()[i].name);
        // Compared inside EXPECT_TRUE so that a failure prints the lump's name and not its bytes.
        EXPECT_TRUE(a.Lumps()[i].data == b.Lumps()[i].data) << a.Lumps()[i].name;
    }
}

}  // namespace
}  // namespace zorv::mkdata
