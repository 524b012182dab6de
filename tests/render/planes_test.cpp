#include "render/planes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/actor.h"
#include "icon_planes.h"
#include "render/light_levels.h"
#include "state/settings.h"
#include "support/fatal.h"

namespace zorv::test {
namespace {

constexpr byte kFloorTexel = 9;
constexpr byte kCeilingTexel = 7;
constexpr byte kUntouched = 250;  // above every sky pixel

std::vector<uint8_t> Flat(byte texel) {
    std::vector<uint8_t> out(8 + 128 * 128, texel);
    std::fill_n(out.begin(), 8, 0);  // the header
    return out;
}

// Half a sky, 256 columns of 200 rows: each pixel is `base` + its row / 2.
std::vector<uint8_t> SkyHalf(int base) {
    std::vector<uint8_t> out;
    for (int c = 0; c < 256; c++)
        for (int r = 0; r < 200; r++) out.push_back(static_cast<uint8_t>(base + r / 2));
    return out;
}

class PlanesTest : public IconPlanesTest {
protected:
    void SetUp() override {
        IconPlanesTest::SetUp();
        fulllight = 1;
        fog = 0;
        MISCVARS->GASON = 0;
        eye.z = 0;
        player = &eye;
        Look(5.5, 5.5, 300);
        std::fill(frame.begin(), frame.end(), kUntouched);
    }
    void TearDown() override {
        player = nullptr;
        IconPlanesTest::TearDown();
    }

    std::vector<TestLump> Lumps() override {
        auto lumps = IconPlanesTest::Lumps();
        lumps.push_back({"FLRCL1", Flat(kFloorTexel)});
        lumps.push_back({"FLRCL2", Flat(kCeilingTexel)});
        lumps.push_back({"SKYSTART", {}});
        lumps.push_back({"SKY1A", SkyHalf(100)});  // the sky's lower half
        lumps.push_back({"SKY1B", SkyHalf(0)});    // its upper half
        return lumps;
    }

    void Icons(word ceiling, word horizon = 0) {
        MapSpot(0, 0, PLANE_WALLS) = 180;
        MapSpot(1, 0, PLANE_WALLS) = ceiling;
        MapSpot(1, 0, PLANE_OBJECTS) = horizon;
    }

    objtype eye{};
};

TEST_F(PlanesTest, SkyIconsChooseTheSkyAndItsHorizon) {
    struct Case {
        word horizon;
        int32_t height, post;
    };
    for (const Case& c :
         {Case{90, 1, 142}, Case{97, 8, 100}, Case{450, 9, 94}, Case{457, 16, 52}}) {
        Icons(234, c.horizon);
        SetPlaneViewSize();
        EXPECT_EQ(sky, 1);
        EXPECT_EQ(horizonheight, c.height) << c.horizon;
        EXPECT_EQ(centerskypost, c.post) << c.horizon;
        EXPECT_EQ(ceiling, nullptr);
        EXPECT_EQ(floor[0], kFloorTexel);
    }
    // The combined column: the upper half above the lower.
    EXPECT_EQ(skydata[199], 99);
    EXPECT_EQ(skydata[200], 100);
    EXPECT_EQ(skysegs[0], skydata + centerskypost + 255 * SKYROWS);
    Icons(199);
    SetPlaneViewSize();
    EXPECT_EQ(sky, 0);
    EXPECT_EQ(oldsky, -1);
    EXPECT_EQ(ceiling[0], kCeilingTexel);
}

TEST_F(PlanesTest, BadLevelIconsAreFatal) {
    Icons(240, 450);
    EXPECT_FATAL(SetPlaneViewSize(), "Illegal Sky Tile = 7");
    Icons(234, 98);
    EXPECT_FATAL(SetPlaneViewSize(), "horizon height");
    Icons(197);
    EXPECT_FATAL(SetPlaneViewSize(), "Illegal Floor/Ceiling Tile = 0");
}

TEST_F(PlanesTest, FloorAndCeilingMeetEveryPostAndSkipTheHorizon) {
    Icons(199);
    SetPlaneViewSize();
    // Posts of every height, some reaching over the horizon row from either side.
    for (int32_t x = 0; x < viewwidth; x++) {
        posts[x].ceilingclip = 40 + (x % 17) * 5;
        posts[x].floorclip = 150 - (x % 13) * 6;
    }
    DrawPlanes();
    for (int32_t x = 0; x < viewwidth; x++) {
        for (int32_t y = 0; y < viewheight; y++) {
            // A row is floor below the horizon and ceiling above it, whichever span holds it.
            const bool painted = y > posts[x].floorclip || y < posts[x].ceilingclip;
            const byte want = !painted || y == centery ? kUntouched
                              : y > centery            ? kFloorTexel
                                                       : kCeilingTexel;
            ASSERT_EQ(Pixel(x, y), want) << x << ", " << y;
        }
    }
}

TEST_F(PlanesTest, FullSkyCoversTheViewAndTheMapTileSamplesIt) {
    Icons(234, 450);  // centerskypost 94
    SetPlaneViewSize();
    centery = viewheight / 2;
    DrawFullSky();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), kUntouched), 0);
    std::vector<byte> tile(64 * 64);
    MakeSkyTile(tile.data());
    EXPECT_EQ(tile[0], 94 / 2);
    // Column 63 of the tile samples row 63 * 25 / 8 = 196 below the horizon post: row 290.
    EXPECT_EQ(tile[63], 100 + (290 - 200) / 2);
}

TEST_F(PlanesTest, LookingFarUpKeepsTheSkyInsideItsColumns) {
    Icons(234, 450);
    SetPlaneViewSize();
    for (int32_t x = 0; x < viewwidth; x++) {
        posts[x].ceilingclip = viewheight;
        posts[x].floorclip = viewheight - 1;
    }
    centery = -5000;
    DrawPlanes();
    // The first row is held at 399 - 200: the last rows of the column fill the view.
    EXPECT_EQ(Pixel(0, 0), 99);
    EXPECT_EQ(Pixel(0, viewheight - 1), 199);
    // Level: the first row is 94 - (100 - 100 + (32 >> 3)) = 90.
    centery = 100;
    DrawSky();
    EXPECT_EQ(Pixel(0, 0), 45);
    EXPECT_EQ(Pixel(0, viewheight - 1), 100 + (90 + 199 - 200) / 2);
}

}  // namespace
}  // namespace zorv::test
