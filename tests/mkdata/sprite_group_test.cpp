// The sprite group: pictures placed in their frames as the drawers expect, every lump of the
// sprite list made in order and in the form its readers take.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "archive.h"
#include "generators.h"
#include "palette.h"
#include "patch.h"
#include "picture.h"
#include "sprite_group.h"
#include "state/sprites.h"

namespace zorv::mkdata {
namespace {

int16_t Int16(const Bytes& b, size_t at) {
    return static_cast<int16_t>(b[at] | b[at + 1] << 8);
}

// A small picture off the frame's origin: the encoder cuts it to its opaque box and records
// where that box lies, in the drawers' sense (column 0 at frame column -leftoffset).
TEST(SpritePatch, CutsToTheOpaqueBoxAndKeepsItsPlaceInTheFrame) {
    Image image(8, 6);
    image.frameX = 10;
    image.frameY = 20;
    image.At(2, 1) = 5;
    image.At(2, 2) = 6;
    image.At(2, 4) = 7;  // a second post in the same column
    image.At(5, 3) = 9;
    const Bytes lump = EncodePatch(image, 64);
    EXPECT_EQ(Int16(lump, 0), 64);
    EXPECT_EQ(Int16(lump, 2), 4);    // columns 2..5
    EXPECT_EQ(Int16(lump, 4), 4);    // rows 1..4
    EXPECT_EQ(Int16(lump, 6), -12);  // frame column 12
    EXPECT_EQ(Int16(lump, 8), -21);  // frame row 21
    const size_t first = static_cast<uint16_t>(Int16(lump, 10));
    const Bytes column0(lump.begin() + static_cast<long>(first), lump.begin() + first + 9);
    EXPECT_EQ(column0, (Bytes{0, 2, 5, 6, 3, 1, 7, 255, 255}));
    const auto decoded = DecodePatch(lump, false);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->image.At(3, 2), 9);
    EXPECT_EQ(decoded->image.At(1, 0), kTransparent);
}

TEST(SpritePatch, TranslucentRunsAreOnlyForTheTranslucentForm) {
    Image image(4, 4);
    image.At(1, 0) = kTranslucent;
    image.At(1, 1) = kTranslucent;
    image.At(1, 2) = 40;
    const Bytes lump = EncodeTransPatch(image, 64, 30);
    EXPECT_EQ(Int16(lump, 10), 30);
    const size_t first = static_cast<uint16_t>(Int16(lump, 12));
    const Bytes posts(lump.begin() + static_cast<long>(first), lump.begin() + first + 7);
    EXPECT_EQ(posts, (Bytes{0, 2, kTranslucent, 2, 1, 40, 255}));
    EXPECT_DEATH(EncodePatch(image, 64), "translucent");
    EXPECT_DEATH(EncodePatch(Image(4, 4), 64), "opaque");
}

// The whole group, made once for the tests below.
class SpriteGroupTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        group = new Archive;
        AddSprites(*group, {});
    }
    static void TearDownTestSuite() { delete group; }
    static const Bytes& Lump(int sprite) { return group->Lumps()[sprite].data; }
    static Archive* group;
};
Archive* SpriteGroupTest::group = nullptr;

TEST_F(SpriteGroupTest, EveryListedLumpIsMadeInOrderInTheFormItsReaderTakes) {
    ASSERT_EQ(group->Count(), kSpriteLumps);
    const std::set<int> markers = {SHAPSTRT, GUNSTART, SHAPSTOP};
    // Drawn with the translucent drawer; the bullet hole's look in fog is drawn plain.
    const std::set<int> translucent = {SPR34_TOUCH1, SPR35_TOUCH2, SPR36_TOUCH3, SPR37_TOUCH4,
                                       BULLETHOLE};
    for (int s = 0; s < kSpriteLumps; ++s) {
        const mkdata::Lump& lump = group->Lumps()[s];
        ASSERT_EQ(lump.name, SpriteLumpName(s));
        if (markers.contains(s)) {
            EXPECT_TRUE(lump.data.empty()) << lump.name;
            continue;
        }
        const auto picture = DecodePatch(lump.data, translucent.contains(s));
        ASSERT_TRUE(picture) << lump.name;
        // Weapons in hand and the defeated bosses' portraits come from bigger frames.
        const bool large = s > GUNSTART || (s >= SPR_DEAD_DIRIDA && s <= SPR_DEAD_DARKMONK);
        EXPECT_EQ(picture->placement.origsize, large ? 128 : 64) << lump.name;
        EXPECT_LE(picture->image.height, 254) << lump.name;
    }
}

// Pictures drawn unscaled at a place on the 320 by 200 screen must lie within it.
TEST_F(SpriteGroupTest, ScreenPicturesFitTheirPlaces) {
    const auto fits = [](const Bytes& lump, int x, int y) {
        const int width = Int16(lump, 2), height = Int16(lump, 4);
        const int left = x - Int16(lump, 6), top = y - Int16(lump, 8);
        return left >= 0 && left + width <= 320 && top >= 0 && top + height <= 200;
    };
    // The defeated boss, centred on the boss screen.
    for (const int s : {SPR_DEAD_DIRIDA, SPR_DEAD_ZODAVURE, SPR_DEAD_NME, SPR_DEAD_DARKMONK}) {
        const Bytes& lump = Lump(s);
        const int x = (320 - Int16(lump, 0)) / 2, y = (Int16(lump, 8) - Int16(lump, 4) + 230) / 2;
        EXPECT_TRUE(fits(lump, x, y)) << SpriteLumpName(s);
    }
    // The enemies of the credits, drawn at (0, 36).
    const int credits[] = {SPR_LOWGRD_SHOOT + 1, SPR_HIGHGRD_SHOOT + 1, SPR_OP_SHOOT,
                           SPR_STRIKE_PORTRAIT,  SPR_BLITZ_RISE + 3,    SPR_ENFORCER_THROW + 4,
                           SPR_DMONK_DRAIN + 3,  SPR_FIREMONK_CAST + 3, SPR_ROBOGRD,
                           SPR_DIRIDA_SHOOT,     SPR_ZODA_CHASE + 7,    SPR_NME_BODY,
                           SPR_NME_HEAD1,        SPR_NME_WHEELS,        SPR_DARKMONK_FLY + 8};
    for (const int s : credits) {
        EXPECT_TRUE(fits(Lump(s), 0, 36)) << SpriteLumpName(s);
    }
}

TEST_F(SpriteGroupTest, SameBytesOnEveryRun) {
    const int samples[] = {SPR_LOWGRD_WALK + 13, SPR_NME_BODY + 40, SPR_EXPLOSION + 5,
                           SPR_HAND_KES + 2, SPR34_TOUCH1 + 1};
    for (const int s : samples) {
        EXPECT_EQ(SpriteLump(s), Lump(s)) << SpriteLumpName(s);
    }
}

// Which way an enemy faces shows: its eight views are eight different pictures, and the
// walking frames differ from standing.
TEST_F(SpriteGroupTest, ViewsAndFramesOfAFigureDiffer) {
    for (const int first : {SPR_LOWGRD_STAND, SPR_HIGHGRD_STAND, SPR_DMONK_STAND, SPR_PLAYER0_STAND,
                            SPR_DIRIDA_STAND, SPR_GUN, SPR_ZODA_STAND}) {
        std::set<Bytes> views;
        for (int v = 0; v < 8; ++v) views.insert(Lump(first + v));
        EXPECT_EQ(views.size(), 8u) << SpriteLumpName(first);
    }
    std::set<Bytes> walk;
    for (int f = 0; f < 4; ++f) walk.insert(Lump(SPR_LOWGRD_WALK + 8 * f));
    walk.insert(Lump(SPR_LOWGRD_STAND));
    EXPECT_EQ(walk.size(), 5u);
}

// Every kind of enemy, and the alternate looks, can be told apart.
TEST_F(SpriteGroupTest, EachKindHasItsOwnLook) {
    const int kinds[] = {SPR_LOWGRD_STAND,     SPR_ALTLOWGRD_STAND,   SPR_HIGHGRD_STAND,
                         SPR_ALTHIGHGRD_STAND, SPR_OP_STAND,          SPR_ALTOP_STAND,
                         SPR_STRIKE_STAND,     SPR_ALTSTRIKE_STAND,   SPR_BLITZ_STAND,
                         SPR_ALTBLITZ_STAND,   SPR_ENFORCER_STAND,    SPR_DMONK_STAND,
                         SPR_FIREMONK_STAND,   SPR_ALTFIREMONK_STAND, SPR_DIRIDA_STAND,
                         SPR_DARKMONK_STAND,   SPR_PLAYER0_STAND,     SPR_PLAYER1_STAND,
                         SPR_PLAYER2_STAND,    SPR_PLAYER3_STAND,     SPR_PLAYER4_STAND};
    std::set<Bytes> looks;
    for (const int s : kinds) looks.insert(Lump(s));
    EXPECT_EQ(looks.size(), std::size(kinds));
}

// The bloodless frames show no blood: none of the red ramp's darker shades.
TEST_F(SpriteGroupTest, BloodlessDeathsHaveNoBlood) {
    const auto reddest = [](const Bytes& lump) {
        const auto picture = DecodePatch(lump, false);
        int red = 0;
        for (const uint8_t p : picture->image.pixels) {
            const Ramp ramp = kRamps[static_cast<int>(RampId::kRed)];
            red += p >= ramp.first && p < ramp.first + ramp.count;
        }
        return red;
    };
    EXPECT_GT(reddest(Lump(SPR_LOWGRD_DEAD)), 20);
    EXPECT_EQ(reddest(Lump(SPR_LOWGRD_WDEAD)), 0);
    EXPECT_GT(reddest(Lump(SPR_PLAYER0_DIE + 5)), 20);
    EXPECT_EQ(reddest(Lump(SPR_PLAYER0_WDIE + 5)), 0);
}

// In the whole archive the group keeps the list's numbering: a sprite is its marker's lump
// number plus the sprite number, and no other group's names collide with it.
TEST(SpriteArchive, TheWholeArchiveHoldsTheGroupAtTheListsOffsets) {
    const auto repo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    const Archive archive = MakeArchive({(repo / "data").string(), ""});
    int start = -1;
    for (int i = 0; i < archive.Count(); ++i) {
        if (archive.Lumps()[i].name == "SHAPSTRT") start = i;
    }
    ASSERT_GE(start, 0);
    ASSERT_LE(start + kSpriteLumps, archive.Count());
    for (int s = 0; s < kSpriteLumps; ++s) {
        ASSERT_EQ(archive.Lumps()[start + s].name, SpriteLumpName(s)) << s;
    }
}

}  // namespace
}  // namespace zorv::mkdata
