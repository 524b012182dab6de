/*
 * Writes small archives and loose files, opens them through the lump directory and checks lookup,
 * reading, caching and the fatal messages. The opened files share one numbered list of lumps;
 * names resolve to these numbers, and reads and the cache work by number. A first cache request
 * reads the lump into a zone block and runs the converter on it, and later requests return that
 * block until it is purged. The converters are also called directly, to check how many bytes each
 * one demands.
 */
#include "base/wad.h"

#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/zone.h"
#include "support/fatal.h"
#include "support/test_archive.h"

namespace zorv {
namespace {

using test::ArchiveTest;
using test::TestLump;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A name that fills all 8 bytes, such as PALETTEX, need not end with a zero, so the length is
// bounded by 8.
std::string Name(int32_t lump) {
    return std::string(W_GetNameForNum(lump), strnlen(W_GetNameForNum(lump), 8));
}

using WadDirectory = ArchiveTest;

TEST_F(WadDirectory, GathersArchivesAndLooseFilesInOrder) {
    const std::string first = dir.WriteArchive(
        "first.wad", {{"PALETTEX", Bytes("aaa")}, {"SHARED", Bytes("one")}, {"low", Bytes("l")}});
    const std::string second =
        dir.WriteArchive("SECOND.ZVS", {{"SHARED", Bytes("two")}, {"EMPTY", {}}});
    const std::string song = dir.Write("song.mid", Bytes("MThd and more"));
    // Lumps are numbered through the list: 0 to 2 from the first archive, 3 and 4 from the second,
    // and 5 for the song, whose 13 bytes form a single lump. The null pointer ends the list.
    const char* files[] = {first.c_str(), second.c_str(), song.c_str(), nullptr};
    W_InitMultipleFiles(files);

    ASSERT_EQ(W_NumLumps(), 6);
    EXPECT_EQ(Name(5), "SONG");
    EXPECT_EQ(W_LumpLength(5), 13);
    EXPECT_EQ(W_GetNumForName("song"), 5);
    // The earlier file wins; names compare upper-cased on their first 8 characters.
    EXPECT_EQ(W_GetNumForName("shared"), 1);
    // The longer name is cut to PALETTEX and matches, while PALETTE lacks the eighth character and
    // finds nothing.
    EXPECT_EQ(W_CheckNumForName("PaletteXYZ"), 0);
    EXPECT_EQ(W_CheckNumForName("PALETTE"), -1);
    // A stored lower-case name cannot be asked for.
    EXPECT_EQ(W_CheckNumForName("low"), -1);
    EXPECT_EQ(W_GetNumForName("EMPTY"), 4);
    EXPECT_EQ(W_LumpLength(4), 0);

    char shared[3];
    // Lump 3 is hidden from lookup by the earlier SHARED but can still be read by its number. The
    // buffer has room for the 3 bytes and no terminating zero, hence the explicit length below.
    W_ReadLump(3, shared);
    EXPECT_EQ(std::string(shared, 3), "two");
}

TEST_F(WadDirectory, ReportsAMissingFileAndLoadsTheOthers) {
    const std::string archive = dir.WriteArchive("main.wad", {{"ONLY", Bytes("x")}});
    const std::string missing = dir.Path("missing.wad");
    const char* files[] = {missing.c_str(), archive.c_str(), nullptr};
    // The report goes to standard output, so the capture must start before the files are opened.
    testing::internal::CaptureStdout();
    W_InitMultipleFiles(files);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Error, Could not find User file '" + missing + "', ignoring file");
    EXPECT_EQ(W_NumLumps(), 1);
}

TEST_F(WadDirectory, RepairsTheCaseOfAFileName) {
    dir.WriteArchive("Main.WAD", {{"ONLY", Bytes("x")}});
    W_InitFile(dir.Path("main.wad").c_str());
    EXPECT_EQ(W_GetNumForName("ONLY"), 0);
}

TEST_F(WadDirectory, RefusesANameThatCannotBeALump) {
    const std::string loose = dir.Write("ninechars.mid", Bytes("x"));
    EXPECT_FATAL(W_InitFile(loose.c_str()), "Filename base of .*ninechars.mid >8 chars");
    const std::string gone = dir.Path("gone.wad");
    const char* none[] = {gone.c_str(), nullptr};
    EXPECT_FATAL(W_InitMultipleFiles(none), "W_InitFiles: no files found");
}

TEST_F(WadDirectory, DamagedArchivesAreFatalAndNameTheFile) {
    const std::vector<TestLump> lumps = {{"FIRST", Bytes("abcd")}, {"SECOND", Bytes("efgh")}};
    // The good archive has a 12-byte header, the two lumps at 12 and 16, and at 20 a table of two
    // 16-byte entries, 52 bytes in all. Three entries would need 68 bytes, and a table that starts
    // 16 bytes before the end has room for just one.
    const std::vector<uint8_t> good = test::ArchiveBytes(lumps);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"wrong id", [](auto& b) { b[test::kArchiveIdOffset] = 'P'; }, "doesn't have IWAD id"},
        {"short header", [](auto& b) { b.resize(8); }, "is too short for its header"},
        {"count past the end", [](auto& b) { test::PutInt32(b, test::kArchiveCountOffset, 3); },
         "directory of 3 lumps at 20 lies outside the file"},
        {"negative count", [](auto& b) { test::PutInt32(b, test::kArchiveCountOffset, -1); },
         "directory of -1 lumps"},
        {"table past the end",
         [&](auto& b) { test::PutInt32(b, test::kArchiveTableOffset, int32_t(b.size()) - 16); },
         "lies outside the file"},
        {"negative table offset", [](auto& b) { test::PutInt32(b, test::kArchiveTableOffset, -4); },
         "lumps at -4"},
        {"lump past the end",
         [&](auto& b) {
             test::PutInt32(b, test::EntryOffset(good, 1) + test::kEntrySizeOffset, 400);
         },
         "lump 1 \\(SECOND\\) of 400 bytes at 16 lies outside the file"},
        {"negative lump size",
         [&](auto& b) {
             // A size of -2 puts the lump's end at 10, inside the file, so a test of the end alone
             // would let it pass.
             test::PutInt32(b, test::EntryOffset(good, 0) + test::kEntrySizeOffset, -2);
         },
         "lump 0 \\(FIRST\\) of -2 bytes"},
        {"negative lump position",
         [&](auto& b) {
             // Likewise -12 + 4 ends at -8, below the file's size, so the sign of the position
             // needs a test too.
             test::PutInt32(b, test::EntryOffset(good, 0) + test::kEntryPositionOffset, -12);
         },
         "lump 0 \\(FIRST\\) of 4 bytes at -12"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        const std::string path = dir.Write("damaged.wad", bytes);
        EXPECT_FATAL(W_InitFile(path.c_str()), std::string("damaged.wad.*") + c.message) << c.what;
    }
}

TEST_F(WadDirectory, BadLumpNumbersAreFatal) {
    W_InitFile(dir.WriteArchive("main.wad", {{"ONE", Bytes("1")}, {"TWO", Bytes("22")}}).c_str());
    char buffer[4];
    EXPECT_FATAL(W_LumpLength(2), "W_LumpLength: 2 >= numlumps");
    EXPECT_FATAL(W_LumpLength(-1), "W_LumpLength: -1 < 0");
    EXPECT_FATAL(W_GetNameForNum(7), "W_GetNameForNum: 7 >= numlumps");
    EXPECT_FATAL(W_GetNameForNum(-3), "W_GetNameForNum: -3 < 0");
    EXPECT_FATAL(W_ReadLump(2, buffer), "W_ReadLump: 2 >= numlumps");
    EXPECT_FATAL(W_ReadLump(-1, buffer), "W_ReadLump: -1 < 0");
    EXPECT_FATAL(W_CacheLumpNum(2, PU_CACHE, CvtNull, 1), "W_CacheLumpNum: 2 >= numlumps");
    EXPECT_FATAL(W_CacheLumpNum(-1, PU_CACHE, CvtNull, 1), "W_CacheLumpNum: -1 < 0 Taglevel: 101");
    EXPECT_FATAL(W_GetNumForName("three"), "W_GetNumForName: three not found!");
    EXPECT_FATAL(W_CacheLumpName("three", PU_CACHE, CvtNull, 1),
                 "W_GetNumForName: three not found!");
}

TEST_F(WadDirectory, AFileCutShortAfterOpeningIsAShortRead) {
    const std::string path = dir.WriteArchive("main.wad", {{"ONE", Bytes("abcdef")}});
    W_InitFile(path.c_str());
    // The directory was read when the file was opened, so losing the table goes unnoticed and the
    // damage shows only when the lump is read: 14 bytes less the 12 of the header leave 2 of its
    // 6.
    ASSERT_EQ(truncate(path.c_str(), 14), 0);  // two bytes of the lump are left
    EXPECT_FATAL(W_CacheLumpNum(0, PU_CACHE, CvtNull, 1), "W_ReadLump: only read 2 of 6 on lump 0");
}

int conversions = 0;
int32_t lastRecords = 0;
void CountingConverter(std::span<byte> lump, int32_t numrec, const char*) {
    ++conversions;
    lastRecords = numrec;
    if (!lump.empty()) lump[0] = 'X';  // shows that the converter saw the lump's own bytes
}

using WadCache = ArchiveTest;

TEST_F(WadCache, ReadsAndConvertsOnceThenHandsBackTheSameBlock) {
    W_InitFile(dir.WriteArchive("main.wad", {{"PIC", Bytes("abc")}, {"EMPTY", {}}}).c_str());
    conversions = 0;
    auto* first = W_CacheLumpName<char>("pic", PU_CACHE, CountingConverter, 3);
    EXPECT_EQ(std::string(first, 3), "Xbc");
    EXPECT_EQ(lastRecords, 3);
    auto* again = W_CacheLumpName<char>("PIC", PU_CACHE, CountingConverter, 3);
    EXPECT_EQ(again, first);
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(lumpcache[0], first);

    // An empty lump still gets a block and a converter call. A null slot stands for a lump that is
    // not cached, so the pointer returned here must not be null.
    void* empty = W_CacheLumpName("EMPTY", PU_CACHE, CountingConverter, 1);
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(conversions, 2);
}

TEST_F(WadCache, AHitChangesThePurgeClassWithoutReadingAgain) {
    W_InitFile(dir.WriteArchive("main.wad", {{"KEEP", Bytes("k")}, {"LOSE", Bytes("l")}}).c_str());
    conversions = 0;
    W_CacheLumpNum(0, PU_CACHE, CountingConverter, 1);
    W_CacheLumpNum(0, PU_STATIC, CountingConverter, 1);  // now static
    W_CacheLumpNum(1, PU_STATIC, CountingConverter, 1);
    // A hit retags the block with the class of the latest request, here from static to purgeable,
    // so a caller can release a lump by asking for it again.
    W_CacheLumpNum(1, PU_CACHE, CountingConverter, 1);  // now purgeable
    EXPECT_EQ(conversions, 2);

    Z_FreeTags(PU_PURGABLE, PU_CACHE);
    EXPECT_NE(lumpcache[0], nullptr);
    EXPECT_EQ(lumpcache[1], nullptr);  // the purge cleared its slot
    W_CacheLumpNum(1, PU_CACHE, CountingConverter, 1);
    EXPECT_EQ(conversions, 3);
}

// A patch header: origsize, width, height, leftoffset, topoffset (and translevel), then one
// column offset a column.
std::vector<uint8_t> PatchBytes(int16_t width, size_t size) {
    // At least 4 bytes are made so that the width can be written whatever the size; the resize
    // below then cuts the lump down, for instance to 3 bytes, where half the width is gone.
    std::vector<uint8_t> bytes(std::max<size_t>(size, 4));
    bytes[0] = 64;
    bytes[2] = static_cast<uint8_t>(width);
    bytes[3] = static_cast<uint8_t>(static_cast<uint16_t>(width) >> 8);
    bytes.resize(size);
    return bytes;
}

TEST(Converters, CheckThatTheRecordsAndTheirTablesFitInTheLump) {
    struct Case {
        converter_t converter;
        std::vector<uint8_t> lump;
        int32_t numrec;
        bool fits;
    };
    // A patch has a 10-byte header and 2 bytes a column, so two columns need 14 bytes, or 16 with
    // the 12-byte header of a transpatch. An lpic record takes 8 bytes, so 16 bytes hold two but
    // not three. Negative widths and record counts are refused.
    const Case cases[] = {
        {Cvt_patch_t, PatchBytes(2, 14), 1, true},
        {Cvt_patch_t, PatchBytes(2, 13), 1, false},
        {Cvt_patch_t, PatchBytes(-1, 64), 1, false},
        {Cvt_patch_t, PatchBytes(0, 3), 1, false},  // not even the width is there
        {Cvt_transpatch_t, PatchBytes(2, 16), 1, true},
        {Cvt_transpatch_t, PatchBytes(2, 15), 1, false},
        {Cvt_lpic_t, std::vector<uint8_t>(16), 2, true},  // records lie end to end
        {Cvt_lpic_t, std::vector<uint8_t>(16), 3, false},
        {Cvt_lpic_t, std::vector<uint8_t>(16), -1, false},
        {Cvt_lbm_t, std::vector<uint8_t>(4), 1, true},
        {Cvt_lbm_t, std::vector<uint8_t>(3), 1, false},
        {Cvt_font_t, std::vector<uint8_t>(770), 1, true},
        {Cvt_font_t, std::vector<uint8_t>(769), 1, false},
        {Cvt_cfont_t, std::vector<uint8_t>(771), 1, true},
        {Cvt_cfont_t, std::vector<uint8_t>(770), 1, false},
        {Cvt_pic_t, std::vector<uint8_t>(0), 1, true},
        {CvtNull, std::vector<uint8_t>(0), 5, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> lump = c.lump;
        const std::vector<uint8_t> before = lump;
        if (c.fits) {
            c.converter(lump, c.numrec, "GOOD");
            EXPECT_EQ(lump, before);  // this host is little-endian: nothing moves
        } else {
            EXPECT_FATAL(c.converter(lump, c.numrec, "BAD"), "Cvt_.*lump BAD") << c.lump.size();
        }
    }
}

TEST(Converters, EachCacheTypeHasItsOwn) {
    const converter_t expected[] = {CvtNull,          Cvt_pic_t,   Cvt_lpic_t,
                                    Cvt_font_t,       Cvt_lbm_t,   Cvt_patch_t,
                                    Cvt_transpatch_t, Cvt_cfont_t, CvtNull};
    // The cache type is the index into the expected list; types 0 and 8 get CvtNull, and so does a
    // negative type.
    for (int32_t type = 0; type < 9; ++type) EXPECT_EQ(CvtForType(type), expected[type]) << type;
    EXPECT_EQ(CvtForType(-1), CvtNull);
}

TEST_F(WadCache, AConverterThatFindsTheLumpTooShortNamesIt) {
    // 300 columns would need 10 + 2 * 300 = 610 bytes, and the lump has 20.
    W_InitFile(dir.WriteArchive("main.wad", {{"BADPATCH", PatchBytes(300, 20)}}).c_str());
    EXPECT_FATAL(W_CacheLumpName("BADPATCH", PU_CACHE, CvtForType(cache_patch_t), 1),
                 "Cvt_patch_t: lump BADPATCH of 20 bytes is too short");
}

}  // namespace
}  // namespace zorv
