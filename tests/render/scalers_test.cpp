#include "render/scalers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/zone.h"
#include "picture_lumps.h"
#include "player/player_state.h"
#include "render/frame.h"
#include "render_fixture.h"
#include "state/sprites.h"
#include "support/fatal.h"

namespace zorv::test {
namespace {

constexpr int32_t kSolid = 77;
constexpr int32_t kBackground = 5;
constexpr int32_t kDarkened = 200;

class ScalerTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        sprite = W_GetNumForName("SPRITE");
        glass = W_GetNumForName("GLASS");
        mask = W_GetNumForName("MASK");
        striped = W_GetNumForName("STRIPED");
        for (auto& post : posts) post.wallheight = 0;
        std::fill(frame.begin(), frame.end(), kBackground);
    }

    std::vector<TestLump> Lumps() override {
        auto lumps = RenderTest::Lumps();
        lumps.push_back({"SPRITE", PictureLump(64, 4, 4, {{0, 4, kSolid}})});
        // Column c in colour 10 + c: each column is its top, length, 4 pixels and the end.
        std::vector<uint8_t> striped = PictureLump(64, 4, 4, {{0, 4, kSolid}});
        for (int c = 0; c < 4; c++)
            std::fill_n(striped.begin() + 18 + c * 7 + 2, 4, static_cast<uint8_t>(10 + c));
        lumps.push_back({"STRIPED", striped});
        lumps.push_back({"GLASS", PictureLump(64, 4, 4, {{0, 4, kRun}}, 0, 0, 30)});
        // Only the first column holds a post: rows 16 .. 47 of a 64-row frame.
        std::vector<uint8_t> mask = PictureLump(64, 1, 64, {{16, 32, kSolid}});
        lumps.push_back({"MASK", mask});
        lumps.push_back({"BROKEN", PictureLump(64, 2, 4, {{0, 4, kSolid}})});
        lumps.back().data[10] = 0xF0;  // the first column starts past the end
        lumps.back().data[11] = 0x00;
        return lumps;
    }

    // A sprite 8 columns wide (columns 96 .. 103) and rows centery + 1 .. centery + 7.
    visobj_t Sprite(int32_t lump, int32_t shapesize) {
        visobj_t s{};
        s.viewheight = 8192;
        s.viewx = centerx;
        s.shapenum = lump;
        s.shapesize = shapesize;
        s.h1 = 0;
        s.h2 = 30;
        s.colormap = identity;
        return s;
    }

    int32_t sprite = 0, glass = 0, mask = 0, striped = 0;
};

TEST_F(ScalerTest, SpriteIsHiddenOnlyInTheColumnsOfNearerWalls) {
    posts[100].wallheight = 9000;
    visobj_t s = Sprite(sprite, VIS_NORMAL);
    ScaleShape(&s);
    const int32_t row = centery + 3;
    EXPECT_EQ(Pixel(95, row), kBackground);
    for (int32_t x : {96, 99, 101, 103}) EXPECT_EQ(Pixel(x, row), kSolid) << x;
    EXPECT_EQ(Pixel(100, row), kBackground);
    EXPECT_EQ(Pixel(104, row), kBackground);
    EXPECT_EQ(Pixel(98, centery), kBackground);
    EXPECT_EQ(Pixel(98, centery + 1), kSolid);
    EXPECT_EQ(Pixel(98, centery + 7), kSolid);
    EXPECT_EQ(Pixel(98, centery + 8), kBackground);
}

TEST_F(ScalerTest, NearSpriteShowsEachPictureColumnAcrossItsScreenColumns) {
    // Four columns in colours 10 .. 13, about two screen columns each at this height; the
    // step, a shade under half a picture column, gives the first one a third.
    posts[99].wallheight = 9000;
    visobj_t s = Sprite(striped, VIS_NORMAL);
    ScaleShape(&s);
    const int32_t row = centery + 3;
    const int32_t expected[] = {10, 10, 10, kBackground, 11, 12, 12, 13};
    for (int32_t i = 0; i < 8; i++) EXPECT_EQ(Pixel(96 + i, row), expected[i]) << 96 + i;
    EXPECT_EQ(Pixel(104, row), kBackground);
    // In low detail a pair of columns shows its left one's picture column, and is drawn when
    // either of the two is in front of the walls.
    std::fill(frame.begin(), frame.end(), kBackground);
    posts[129].wallheight = 9000;
    doublestep = 2;
    s.viewheight = 4096;  // one screen column a picture column, from column 128
    ScaleShape(&s);
    doublestep = 0;
    const int32_t paired[] = {kBackground, 10, 10, 11, 11, kBackground};
    for (int32_t i = 0; i < 6; i++) EXPECT_EQ(Pixel(127 + i, centery + 1), paired[i]) << 127 + i;
}

TEST_F(ScalerTest, TranslucentRunDarkensThroughTheLevelsRow) {
    // Level 30 darkens through row (30 + 64) >> 2 = 23.
    for (int i = 0; i < 256; i++) shades[23 * 256 + i] = kDarkened;
    visobj_t s = Sprite(glass, VIS_TRANSLUCENT);
    ScaleTransparentShape(&s);
    EXPECT_EQ(Pixel(100, centery + 3), kDarkened);
    EXPECT_EQ(Pixel(100, centery - 3), kBackground);
    EXPECT_EQ(shadingtable, identity);
}

TEST_F(ScalerTest, SolidSpriteIsDrawnInItsColour) {
    visobj_t s = Sprite(sprite, VIS_SOLID);
    s.h2 = 9;
    ScaleSolidShape(&s);
    EXPECT_EQ(Pixel(100, centery + 3), 9);
}

TEST_F(ScalerTest, NearSpriteOnATallLevelStaysInsideTheView) {
    Screen(800, 600, 10);
    std::fill(frame.begin(), frame.end(), kBackground);
    visobj_t s = Sprite(sprite, VIS_NORMAL);
    s.viewheight = 210000;  // at the nearest depth
    s.viewx = centerx;
    s.h1 = 1000;  // the eye far above the sprite
    ScaleShape(&s);
    // The picture lies thousands of rows below the view: nothing of it shows.
    EXPECT_EQ(std::count(frame.begin(), frame.end(), kSolid), 0);
}

TEST_F(ScalerTest, UnscaledSpriteSitsAboutItsPointAndClipsAtTheEdges) {
    // A 64-column frame centred on x = 100: the picture's 4 columns from 68, its 4 rows from 98.
    DrawUnScaledSprite(100, 100, sprite, 16);
    EXPECT_EQ(Pixel(68, 98), kSolid);
    EXPECT_EQ(Pixel(71, 101), kSolid);
    EXPECT_EQ(Pixel(72, 100), kBackground);
    EXPECT_EQ(Pixel(68, 102), kBackground);
    EXPECT_EQ(Pixel(68, 97), kBackground);
    std::fill(frame.begin(), frame.end(), kBackground);
    DrawUnScaledSprite(10, 100, sprite, 16);   // wholly left of the view
    DrawUnScaledSprite(33, 1, sprite, 16);     // rows 0 .. 2 of columns 1 .. 4
    DrawUnScaledSprite(350, 100, sprite, 16);  // columns 318 and 319
    EXPECT_EQ(std::count(frame.begin(), frame.end(), kSolid), 3 * 4 + 2 * 4);
}

TEST_F(ScalerTest, DrawNormalSpriteOffTheScreenIsFatal) {
    EXPECT_FATAL(DrawNormalSprite(318, 0, sprite), "DrawNormalSprite: x is out of range x=322");
    EXPECT_FATAL(DrawNormalSprite(0, 198, sprite), "DrawNormalSprite: y is out of range y=202");
    DrawNormalSprite(316, 196, sprite);
    EXPECT_EQ(Pixel(319, 199), kSolid);
    EXPECT_EQ(Pixel(315, 199), kBackground);
}

TEST_F(ScalerTest, DamagedPictureIsFatalWhenCached) {
    EXPECT_FATAL(CachePatch(W_GetNumForName("BROKEN"), PU_CACHE), "BROKEN is damaged");
}

TEST_F(ScalerTest, GasMaskBorderFillsTheViewOnWideScreens) {
    struct Case {
        int32_t width, height;
        byte corner;
    };
    for (const Case& c : {Case{320, 200, kBackground}, Case{640, 480, 36}}) {
        Screen(c.width, c.height, 10);
        std::fill(frame.begin(), frame.end(), kBackground);
        G_gmasklump = mask;
        DrawScreenSizedSprite(mask);
        EXPECT_EQ(Pixel(viewwidth - 1, 0), c.corner) << c.width;
        EXPECT_EQ(Pixel(viewwidth - 1, viewheight - 1), c.corner) << c.width;
        EXPECT_EQ(Pixel(viewwidth - 1, viewheight / 2), kBackground) << c.width;
        EXPECT_EQ(Pixel(0, viewheight / 2), kSolid) << c.width;
    }
}

TEST_F(ScalerTest, WeaponTooSmallToScaleDrawsNothing) {
    weaponscale = 1;
    ScaleWeapon(0, 0, sprite);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), kSolid), 0);
}

}  // namespace
}  // namespace zorv::test

namespace zorv::test {
namespace {

// The weapon pictures: lump GUNSTART + i is drawn in colour i, from KNIFE1 (1) to DOGPAW4 (100).
class WeaponTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        gunsstart = W_GetNumForName("GUNSTART");
        locplayerstate = &PLAYERSTATE[0];
        *locplayerstate = {};
        weaponbobx = weaponboby = 0;
    }

    std::vector<TestLump> Lumps() override {
        auto lumps = RenderTest::Lumps();
        lumps.push_back({"GUNSTART", {}});
        for (int i = 1; i <= 100; i++) {
            const std::string name = i == 1     ? "KNIFE1"
                                     : i == 100 ? "DOGPAW4"
                                                : "GUN" + std::to_string(i);
            lumps.push_back({name, PictureLump(64, 8, 8, {{0, 8, i}})});
        }
        return lumps;
    }

    bool Shows(int colour) const {
        return std::find(frame.begin(), frame.end(), colour) != frame.end();
    }

    void Hold(int32_t weapon, int32_t character, int32_t weaponframe) {
        std::fill(frame.begin(), frame.end(), 0);
        locplayerstate->weapon = weapon;
        locplayerstate->player = static_cast<byte>(character);
        locplayerstate->weaponframe = weaponframe;
        DrawPlayerWeapon();
    }
};

TEST_F(WeaponTest, EachWeaponShowsItsPictureForTheCharacter) {
    struct Case {
        int32_t weapon, character, weaponframe, colour;
    };
    for (const Case& c : {Case{0, 0, 1, 21}, Case{0, 3, 0, 29}, Case{0, 2, 0, 11},
                          Case{5, 0, 2, 51}, Case{12, 4, 0, 85}}) {
        Hold(c.weapon, c.character, c.weaponframe);
        EXPECT_TRUE(Shows(c.colour)) << c.weapon << " " << c.character;
    }
    // Two pistols: the first frames move the right one, the later frames the left one.
    Hold(1, 2, 1);
    EXPECT_TRUE(Shows(15) && Shows(17));
    Hold(1, 2, 4);
    EXPECT_TRUE(Shows(14) && Shows(18));
    // Netted without the knife, or with no weapon: nothing.
    locplayerstate->NETCAPTURED = 1;
    Hold(0, 0, 0);
    EXPECT_FALSE(Shows(20));
    locplayerstate->NETCAPTURED = 0;
    Hold(-1, 0, 0);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), 0), static_cast<ptrdiff_t>(frame.size()));
    // Netted with the knife: the knife's frames.
    locplayerstate->NETCAPTURED = 2;
    locplayerstate->HASKNIFE = 1;
    Hold(5, 0, 2);
    EXPECT_TRUE(Shows(3));
}

TEST_F(WeaponTest, WeaponsOutsideTheTablesAreFatal) {
    EXPECT_FATAL(Hold(15, 0, 0), "Weapon shapenum out of range");
    EXPECT_FATAL(Hold(13, 0, 0), "Illegal weapon value = 13");
    EXPECT_FATAL(Hold(12, 0, 30), "illegal weapon shapenum [0-9]+, index 13, weaponframe 30");
}

}  // namespace
}  // namespace zorv::test
