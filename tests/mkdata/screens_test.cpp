// The fonts, pictures and films of the stand-in archive: each lump is where the game looks for
// it, in the form its drawer reads, and small enough for the place it is drawn at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "generators.h"
#include "gfx/fonts.h"
#include "screens.h"

namespace zorv::mkdata {
namespace {

// Builds the archive once for the whole suite and lets the tests share it, since they only read
// it. Index finds a lump's position by name, Data returns its bytes, and SizeOf below judges
// whether those bytes have the form a drawer expects.
class ScreensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        made = new Archive;
        AddFontsAndScreens(*made, Paths{});
    }
    static void TearDownTestSuite() {
        delete made;
        made = nullptr;
    }

    // Names are cut to eight characters and raised to upper case before the search, so the tables
    // below may write stat_bar for STAT_BAR. The first lump of that name wins, and -1 means there
    // is none; callers must check for it, because Data does not check its index.
    static int Index(std::string_view name) {
        std::string upper(name.substr(0, 8));
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (int i = 0; i < made->Count(); ++i) {
            if (made->Lumps()[i].name == upper) return i;
        }
        return -1;
    }
    static const Bytes& Data(int index) { return made->Lumps()[index].data; }
    // Reads a little-endian word and keeps its sign, so a stored 0xFFFF comes back as -1. The
    // caller must make sure that two bytes are there.
    static int Int16(const Bytes& b, size_t at) {
        return static_cast<int16_t>(b[at] | b[at + 1] << 8);
    }

    static Archive* made;
};
Archive* ScreensTest::made = nullptr;

// The form is not detected from the bytes; the caller says which one to expect, and SizeOf checks
// against it.
enum class Kind { kPlanar, kPatch, kCompressed, kPalette };

struct Size {
    int width, height;
};

// The size a lump's header gives, after checking that its bytes hold that much.
std::optional<Size> SizeOf(const Bytes& b, Kind kind) {
    // There is no bounds check in here, so each case tests the lump's size before its first call.
    auto i16 = [&](size_t at) { return static_cast<int16_t>(b[at] | b[at + 1] << 8); };
    switch (kind) {
        case Kind::kPlanar: {
            // The status bar draws its small pieces with holes: count what is drawn.
            if (b.size() < 2 || b.size() != 2u + 4u * b[0] * b[1]) return std::nullopt;
            // The first byte counts groups of four pixels, one pixel from each plane, so the
            // stored width is a multiple of four. The size test above has already tied both bytes
            // to the length of the lump.
            const int w = 4 * b[0], h = b[1];
            Size drawn{0, 0};
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Pixel x lies in plane x & 3 at place x / 4 of its row. In an 8 by 2 picture,
                    // pixel (5, 1) is in plane 1, at byte 2 + 1 * 4 + 1 * 2 + 1 = 9. The value 255
                    // marks a hole.
                    if (b[2 + (x & 3) * (w / 4) * h + y * (w / 4) + x / 4] == 255) continue;
                    // Measured from the top left corner, so holes at the right and bottom do not
                    // count while those at the left and top do. A picture made of holes alone
                    // gives 0 by 0, which is still a valid result.
                    drawn = {std::max(drawn.width, x + 1), std::max(drawn.height, y + 1)};
                }
            }
            return drawn;
        }
        // The form starts with a 10-byte header holding the width at byte 2 and the height at byte
        // 4, followed by a 16-bit offset for each column. Each column is a chain of posts: a top
        // row, a length, then that many pixels. A top of 255 closes the chain.
        case Kind::kPatch: {
            if (b.size() < 10) return std::nullopt;
            const int w = i16(2), h = i16(4);
            // The height stops at 254 because 255 in the place of a top row ends the column. The
            // last test makes sure the whole offset table is present before the loop reads it.
            if (w <= 0 || h <= 0 || h > 254 || b.size() < 10u + 2 * w) return std::nullopt;
            for (int x = 0; x < w; ++x) {
                // The offset is turned back to unsigned: in a large picture it may pass 32767, and
                // the sign kept by i16 would make it negative.
                size_t at = static_cast<uint16_t>(i16(10 + 2 * x));
                while (true) {
                    if (at >= b.size()) return std::nullopt;
                    if (b[at] == 255) break;
                    // A post must stay within the height: top 3 and length 5 cover rows 3 to 7 and
                    // need a height of at least 8. Pixels that run past the end of the lump are
                    // caught by the size test on the next turn, since a column has to reach its
                    // 255.
                    if (at + 1 >= b.size() || b[at] + b[at + 1] > h) return std::nullopt;
                    at += 2 + b[at + 1];
                }
            }
            return Size{w, h};
        }
        case Kind::kCompressed: {
            // Every row must take exactly its width from the runs, and the data end with the
            // last row.
            if (b.size() < 772) return std::nullopt;
            // Width and height take the first four bytes; the runs begin at byte 772, after
            // another 768 bytes that are not examined here.
            const int w = i16(0), h = i16(2);
            size_t at = 772;
            for (int y = 0; y < h; ++y) {
                int got = 0;
                while (got < w) {
                    if (at >= b.size()) return std::nullopt;
                    const int c = b[at++];
                    // A control byte below 128 announces c + 1 literal pixels, one above 128
                    // repeats the next byte 257 - c times, and 128 itself does nothing. So 2
                    // brings three pixels and uses three bytes, while 254 also brings three but
                    // uses one.
                    const int n = c < 128 ? c + 1 : c > 128 ? 257 - c : 0;
                    at += c < 128 ? n : c > 128 ? 1 : 0;
                    got += n;
                }
                // A run that crosses into the next row makes got larger than w, and the picture is
                // refused.
                if (got != w) return std::nullopt;
            }
            // Unequal covers both faults: bytes left over after the last row, and a final literal
            // run that reaches beyond the data.
            if (at != b.size()) return std::nullopt;
            return Size{w, h};
        }
        case Kind::kPalette:
            if (b.size() != 768) return std::nullopt;
            // A palette of 256 colours with three bytes each is reported as 256 by 1, so it can go
            // through the same table and limits as the pictures.
            return Size{256, 1};
    }
    // No enumerator gets here; the line only gives the function a result for a value outside the
    // enumeration.
    return std::nullopt;
}

// A picture drawn at (x, y) must end inside the area its drawer allows: the status bar and
// the screens within 320 x 200 (320 x 16 for the top bar's fields; the bottom bar's segments
// stand one row lower, in the rows the frame buffer keeps below the screen), DrawXYPic within
// 319 x 199, the menu board within 287 x 157.
struct Placed {
    const char* name;
    Kind kind;
    int x, y;
    // These limits are exclusive: x plus the width may equal right, and y plus the height may
    // equal bottom.
    int right, bottom;
    int count = 1;  // the lump and the ones after it
};

// A picture drawn at more than one place has a row for each, as PLAYER1 and quorlem do. The room
// for tmnum0 is 152 - 141 = 11 pixels, though planar widths come in fours: a picture stored 12
// wide fits if its last column is all holes. Its count of 10 covers that lump and the nine after
// it.
constexpr Placed kPlaced[] = {
    {"stat_bar", Kind::kPlanar, 0, 0, 320, 16},
    {"bottbar", Kind::kPlanar, 0, 184, 320, 200},
    {"erase", Kind::kPlanar, 300, 185, 320, 201},
    {"eraseb", Kind::kPlanar, 200, 0, 216, 16},
    {"tmnum0", Kind::kPlanar, 141, 0, 152, 16, 10},
    {"lfnum0", Kind::kPlanar, 314, 6, 320, 16, 10},
    {"lvnum0", Kind::kPlanar, 296, 0, 306, 16, 10},
    {"scnum0", Kind::kPlanar, 76, 0, 88, 16, 10},
    {"kilnum0", Kind::kPlanar, 300, 0, 320, 16, 10},
    {"health1b", Kind::kPlanar, 92, 185, 320, 201, 6},
    {"key1", Kind::kPlanar, 176, 0, 184, 16, 4},
    {"INF_B", Kind::kPlanar, 284, 184, 320, 200, 22},
    {"GDMODEP", Kind::kPlanar, 200, 0, 216, 16, 8},
    {"MAN1", Kind::kPlanar, 216, 0, 276, 16, 5},
    {"negman1", Kind::kPlanar, 0, 0, 61, 16, 5},
    {"botpic0", Kind::kPlanar, 288, 176, 320, 200, 6},
    {"botopic1", Kind::kPlanar, 288, 176, 320, 200, 5},
    {"botnpic1", Kind::kPlanar, 288, 176, 320, 200, 5},
    {"teampic", Kind::kPlanar, 288, 176, 320, 200},
    {"teamnpic", Kind::kPlanar, 288, 176, 320, 200},
    {"minus", Kind::kPlanar, 284, 0, 292, 16},
    {"smallmvk", Kind::kPlanar, 307, 4, 320, 16},
    {"t_friend", Kind::kPlanar, 288, 131, 320, 200},
    {"t_enemy", Kind::kPlanar, 288, 131, 320, 200},
    {"paused", Kind::kPlanar, 0, 0, 320, 200},
    {"wait", Kind::kPlanar, 0, 0, 320, 200},
    {"battp", Kind::kPlanar, 16, 15, 49, 32},
    {"tnumb", Kind::kPlanar, 40, 16, 49, 32},
    {"demo", Kind::kPlanar, 148, 185, 320, 200},
    {"backtile", Kind::kPlanar, 0, 0, 320, 200},
    {"window1", Kind::kPlanar, 0, 0, 8, 8, 9},
    {"t_bar", Kind::kPlanar, 8, 8, 319, 24},
    {"t_name", Kind::kPlanar, 8, 24, 136, 43},
    {"t_kcount", Kind::kPlanar, 136, 24, 184, 43},
    {"t_suicid", Kind::kPlanar, 184, 24, 272, 43},
    {"t_kilper", Kind::kPlanar, 184, 24, 319, 43},
    {"t_perkil", Kind::kPlanar, 136, 24, 319, 43},
    {"t_blnk", Kind::kPlanar, 136, 24, 184, 43},
    {"t_score", Kind::kPlanar, 272, 24, 319, 43},
    {"mmbk", Kind::kPlanar, 0, 0, 320, 200},
    {"cachebar", Kind::kPatch, 28, 178, 320, 200},
    {"led1", Kind::kPlanar, 37 + 4 * 57, 186, 320, 190},
    {"led2", Kind::kPlanar, 37 + 4 * 57, 190, 320, 200},
    {"santahat", Kind::kPatch, 0, 0, 320, 200},
    {"sombrero", Kind::kPatch, 0, 0, 320, 200},
    {"amflag", Kind::kPatch, 0, 0, 320, 200},
    {"witchhat", Kind::kPatch, 0, 0, 320, 200},
    {"esterhat", Kind::kPatch, 0, 0, 320, 200},
    {"mvklogo", Kind::kPatch, 0, 0, 320, 200},
    {"help", Kind::kPatch, 0, 0, 320, 200},
    {"cursor01", Kind::kPatch, 0, 0, 16, 16, 9},
    {"smallc01", Kind::kPatch, 0, 0, 8, 8, 9},
    {"snd_on", Kind::kPatch, 42, 141, 287, 157},
    {"snd_off", Kind::kPatch, 42, 141, 287, 157},
    {"block1", Kind::kPatch, 240, 81, 287, 157, 3},
    {"info1", Kind::kPatch, 4, 149, 287, 157, 9},
    {"quitpic", Kind::kPatch, 50, 31, 287, 157},
    {"QUIT01", Kind::kPatch, 62, 42, 237, 126, 11},
    {"mvk1pic", Kind::kPatch, 62, 42, 237, 126},
    {"mvk2pic", Kind::kPatch, 62, 42, 237, 126},
    {"NEWG1", Kind::kPlanar, 25, 93, 80, 157, 16},
    {"PLAYER1", Kind::kPlanar, 25, 84, 80, 157, 5},
    {"PLAYER1", Kind::kPlanar, 8, 76, 319, 199, 5},
    {"mm_opt1", Kind::kPatch, 80, 16, 287, 157},
    {"name5", Kind::kPatch, 80, 104, 287, 157},
    {"capmvkad", Kind::kPatch, 32, 16, 287, 157},
    {"b_persis", Kind::kPatch, 32, 16, 287, 157},
    {"msetv", Kind::kPatch, 56, 60, 287, 157},
    {"cass1", Kind::kPatch, 0, 0, 287, 157, 1},
    {"ipfs1", Kind::kPatch, 0, 0, 287, 157, 1},
    {"vm_titl", Kind::kPatch, 0, 0, 320, 200},
    {"vm_wrld", Kind::kPatch, 0, 0, 320, 200},
    {"qbbhead1", Kind::kPatch, 0, 0, 320, 200},
    {"quorlem", Kind::kPatch, 0, 16, 320, 142},
    {"quorlem", Kind::kPatch, 0, 30, 320, 168},
    {"oneyear", Kind::kPatch, 0, 168, 320, 200},
    {"budgcut", Kind::kPatch, 10, 142, 320, 200},
    {"epi12", Kind::kPatch, 0, 0, 320, 200},
    {"epi23", Kind::kPatch, 0, 0, 320, 200},
    {"epi34", Kind::kPatch, 0, 0, 320, 200},
    {"binoculr", Kind::kPatch, 0, 0, 320, 200},
    {"boatblow", Kind::kPatch, 0, 0, 320, 200},
    {"rsac", Kind::kPatch, 226, 159, 320, 200},
    {"transmit", Kind::kPatch, 0, 0, 320, 200},
    {"finale", Kind::kPatch, 0, 0, 320, 200},
    {"grouppic", Kind::kPatch, 0, 0, 320, 200},
    {"ourearth", Kind::kPatch, 0, 0, 320, 200},
    {"finldoor", Kind::kPatch, 0, 40, 320, 200},
    {"finlfire", Kind::kPatch, 0, 40, 320, 200},
    {"cutdreml", Kind::kPatch, 0, 36, 320, 200},
    {"cutgarn", Kind::kPatch, 0, 36, 320, 200},
    {"deadboss", Kind::kCompressed, 0, 0, 320, 200},
    {"bootblod", Kind::kCompressed, 0, 0, 320, 200},
    {"bootnorm", Kind::kCompressed, 0, 0, 320, 200},
    {"qrlpal", Kind::kPalette, 0, 0, 256, 1},
    {"vm_pal", Kind::kPalette, 0, 0, 256, 1},
    {"findrpal", Kind::kPalette, 0, 0, 256, 1},
    {"finfrpal", Kind::kPalette, 0, 0, 256, 1},
};

TEST_F(ScreensTest, EveryPictureHasItsFormAndFitsWhereItIsDrawn) {
    for (const Placed& p : kPlaced) {
        const int first = Index(p.name);
        ASSERT_GE(first, 0) << p.name;
        for (int k = 0; k < p.count; ++k) {
            // Lumps after the first are reached by position, so the name is taken from the archive
            // to show in a failure which one was really tested.
            const std::string what = made->Lumps()[first + k].name;
            const auto size = SizeOf(Data(first + k), p.kind);
            // The size is dereferenced just below, so a lump in the wrong form has to end the test
            // here.
            ASSERT_TRUE(size) << what << " is not in its form";
            EXPECT_LE(p.x + size->width, p.right) << what;
            EXPECT_LE(p.y + size->height, p.bottom) << what;
        }
    }
}

// The captions of the pages that draw pictures for their items, in the large menu font's line
// at the least indent any page gives them.
constexpr const char* kCaptions[] = {
    "deluder",  "eluder",   "gravity",  "hunter",   "normal",   "speed",    "tag",      "ammoper",
    "autoadj",  "b_1",      "b_10",     "b_100",    "b_11",     "b_2",      "b_21",     "b_25",
    "b_250",    "b_30",     "b_4000",   "b_5",      "b_50",     "b_500",    "b_99",     "b_bright",
    "b_char",   "b_danger", "b_dark",   "b_fast",   "b_fog",    "b_friend", "b_gunf",   "b_health",
    "b_high",   "b_inf",    "b_kill",   "b_light",  "b_low",    "b_mines",  "b_normal", "b_one",
    "b_period", "b_randb",  "b_random", "b_rndwpn", "b_rpawn",  "b_weap",   "battle",   "bobbin",
    "bplay",    "cntl",     "collect",  "comopt",   "ctl_cus",  "ctl_gpd",  "ctl_jen",  "ctl_jp2",
    "ctl_mic",  "ctl_mse",  "ctl_thr",  "custom1",  "custom2",  "custom3",  "cyberman", "danger",
    "detail",   "double",   "euopt",    "fandc",    "fxvolumn", "hidtl",    "hitp",     "lightdim",
    "lightl",   "lowdtl",   "mcpass",   "meddtl",   "menuspd",  "mepass",   "mm_opt10", "mm_opt11",
    "mm_opt2",  "mm_opt3",  "mm_opt5",  "mm_opt7",  "mm_opt8",  "mm_opt9",  "muvolumn", "name1",
    "new11",    "new14",    "new21",    "new24",    "new31",    "new34",    "ordrinfo", "playteam",
    "pntgoal",  "radical",  "scaven",   "scorem",   "spball",   "stk_1",    "stk_4",    "timel",
    "uopt",     "valot",    "vexcess",  "vlevel",   "vnone",    "vsome"};

TEST_F(ScreensTest, MenuCaptionsArePostPicturesThatFitALineOfTheBoard) {
    for (const char* name : kCaptions) {
        const int i = Index(name);
        ASSERT_GE(i, 0) << name;
        const auto size = SizeOf(Data(i), Kind::kPatch);
        ASSERT_TRUE(size) << name;
        EXPECT_LE(size->height, 15) << name;
        // With an indent of 24 and the board's limit of 287, a caption may be at most 263 pixels
        // wide.
        EXPECT_LE(24 + size->width, 287) << name;
    }
}

TEST_F(ScreensTest, FontsPassTheGameChecksAndFitTheirLines) {
    struct FontRule {
        const char* name;
        bool intensity;
        // Taller glyphs would run into the neighbouring lines on those pages.
        int maxHeight;  // the line height of the pages that print with it
    };
    constexpr FontRule kFonts[] = {
        {"tinyfont", false, 6}, {"smallfont", false, 10}, {"newfnt1", false, 9},
        {"itnyfont", true, 6},  {"ifnt", true, 7},        {"sifont", true, 9},
        {"lifont", true, 14},
    };
    for (const FontRule& f : kFonts) {
        const int i = Index(f.name);
        ASSERT_GE(i, 0) << f.name;
        const std::span<const uint8_t> lump(Data(i));
        if (f.intensity) {
            CheckIntensityFont(lump, f.name);
        } else {
            CheckFont(lump, f.name);
        }
        // In an intensity font the height stands one byte later than in a plain one, and the table
        // of widths moves along with it.
        const size_t field = f.intensity ? 1 : 0;
        const int height = Int16(Data(i), field);
        EXPECT_GT(height, 0) << f.name;
        EXPECT_LE(height, f.maxHeight) << f.name;
        // The letters are converted to int because the braced list needs a single type, and 0x80
        // and 0x81 are already ints.
        for (int c : {int{'A'}, int{'z'}, int{'0'}, int{' '}, int{'~'}, 0x80, 0x81}) {
            // The widths follow the two-byte height, one signed byte per character from
            // FONTFIRSTCHAR on. A zero width means the glyph is absent, and one above 127 would
            // read as negative and fail as well.
            EXPECT_GT(static_cast<int8_t>(Data(i)[field + 2 + c - FONTFIRSTCHAR]), 0)
                << f.name << " has no glyph " << c;
        }
    }
}

TEST_F(ScreensTest, OrderingPagesLieBetweenTheirMarkers) {
    const int start = Index("ORDRSTRT"), stop = Index("ORDRSTOP");
    ASSERT_GE(start, 0);
    // A difference above 2 leaves at least two lumps between the markers. The markers themselves
    // are empty, so the loop below starts after the first and stops before the second.
    ASSERT_GT(stop - start, 2) << "a frame and at least one page";
    EXPECT_TRUE(Data(start).empty());
    EXPECT_TRUE(Data(stop).empty());
    for (int i = start + 1; i < stop; ++i) EXPECT_TRUE(SizeOf(Data(i), Kind::kPatch));
}

TEST_F(ScreensTest, TheBoardTextureHoldsEveryColumnOfTheMenuBuffer) {
    const int i = Index("plane");
    ASSERT_GE(i, 0);
    // Eight bytes of header and 288 columns of 158 rows make 45512 bytes.
    EXPECT_EQ(Data(i).size(), 8u + 288u * 158u);
}

// Reads each film script line by line, as a delay, a kind of event and the arguments of that kind.
// Pictures are looked up in the archive and checked for the form that goes with the kind; kinds
// not named here are passed over. A script must also contain its closing MOVIEEND.
TEST_F(ScreensTest, FilmScriptsNameOnlyPicturesOfTheRightForm) {
    for (const char* film : {"shartitl", "shartit2"}) {
        const int i = Index(film);
        ASSERT_GE(i, 0) << film;
        std::istringstream in(std::string(Data(i).begin(), Data(i).end()));
        bool ended = false;
        for (std::string line; std::getline(in, line);) {
            // Blank lines and lines that start with a semicolon carry no event.
            if (line.empty() || line[0] == ';') continue;
            std::istringstream words(line);
            std::string delay, kind, mode, name;
            words >> delay >> kind;
            if (kind == "BACKGROUND" || kind == "BACKDROP") {
                words >> mode >> name;
                const int lump = Index(name);
                ASSERT_GE(lump, 0) << name;
                const Bytes& b = Data(lump);
                if (kind == "BACKGROUND") {  // a column picture: its size, then its columns
                    EXPECT_EQ(b.size(), 8u + static_cast<size_t>(Int16(b, 0)) * Int16(b, 2))
                        << name;
                } else {
                    EXPECT_TRUE(SizeOf(b, Kind::kPatch)) << name;
                }
            } else if (kind == "FOREGROUNDSPRITE" || kind == "BACKGROUNDSPRITE") {
                int frames = 0;
                // The variable delay is used again here, for the word between the sprite's name
                // and its frame count; the one that opened the line is no longer needed. Frames
                // are consecutive lumps from the named one on. A count that cannot be read leaves
                // 0, and then only the presence of the first lump is checked.
                words >> name >> delay >> frames;
                const int lump = Index(name);
                ASSERT_GE(lump, 0) << name;
                for (int f = 0; f < frames; ++f)
                    EXPECT_TRUE(SizeOf(Data(lump + f), Kind::kPatch)) << name << " frame " << f;
            } else if (kind == "MOVIEEND") {
                ended = true;
            }
        }
        EXPECT_TRUE(ended) << film << " never ends";
    }
}

// Column offsets are 16 bits wide, so a patch cannot usefully exceed 65535 bytes. With one post
// per column and nothing shared, this screen would take 10 + 640 + 320 * 203 = 65610 bytes, just
// too many.
TEST(ScreenEncodersTest, APatchSharesIdenticalColumnsSoAFullScreenFits) {
    Bitmap screen(320, 200, 7);
    for (int y = 0; y < 200; ++y) {
        // The pattern repeats after 256 columns, because 7 * 256 is 0 in a byte: column 258 equals
        // column 2. The two plain columns at either edge match one another too, which gives the
        // encoder something to share.
        for (int x = 2; x < 318; ++x) screen.At(x, y) = static_cast<uint8_t>(x * 7 + y);
    }
    const Bytes patch = EncodeScreenPatch(screen);
    EXPECT_LE(patch.size(), 0xFFFFu);
    const auto size = SizeOf(patch, Kind::kPatch);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 320);
}

TEST(ScreenEncodersTest, PlanarPicturesStoreEachPlaneRowByRow) {
    Bitmap image(8, 2, 0);
    for (int y = 0; y < 2; ++y) {
        // The value tells the pixel's place, 15 being column 5 of row 1, so a misplaced byte can
        // be traced.
        for (int x = 0; x < 8; ++x) image.At(x, y) = static_cast<uint8_t>(10 * y + x);
    }
    // The first two bytes are the width in groups of four and the height. Plane 0 then holds
    // columns 0 and 4 of row 0, followed by the same columns of row 1: 0, 4, 10, 14.
    const Bytes expected = {2, 2, 0, 4, 10, 14, 1, 5, 11, 15, 2, 6, 12, 16, 3, 7, 13, 17};
    EXPECT_EQ(EncodePlanar(image), expected);
}

}  // namespace
}  // namespace zorv::mkdata
