#include <algorithm>

#include "render/walls.h"
#include "render_fixture.h"

namespace zorv::test {
namespace {

class WallPostTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        std::fill(frame.begin(), frame.end(), kBackground);
    }
    // A post one screen row per height unit: 64 rows a storey.
    static wallcast_t Post(int32_t lump, int32_t texture = 0, int32_t alttile = 0) {
        return {.offset = 0,
                .wallheight = 4096,
                .ceilingclip = 0,
                .floorclip = 0,
                .texture = texture,
                .lump = lump,
                .posttype = 0,
                .alttile = alttile};
    }
    void Draw(wallcast_t& post, int32_t x = 10) { DrawWallPost(&post, bufferofs + x); }
    // The rows of column x that were drawn.
    std::vector<int32_t> DrawnRows(int32_t x) const {
        std::vector<int32_t> rows;
        for (int32_t y = 0; y < viewheight; y++)
            if (Pixel(x, y) != kBackground) rows.push_back(y);
        return rows;
    }
    static constexpr byte kBackground = 255;
};

TEST_F(WallPostTest, AStoreyTallWallSpansItsRowsFromTheEyesHeight) {
    // Horizon at row 100, the eye 32 units below the top: the wall spans rows 68 to 131,
    // texel row k at screen row 68 + k.
    ASSERT_EQ(centery, 100);
    pheight = 32;
    wallcast_t post = Post(kRowsWall);
    Draw(post);
    EXPECT_EQ(post.ceilingclip, 68);
    EXPECT_EQ(post.floorclip, 131);
    const std::vector<int32_t> rows = DrawnRows(10);
    ASSERT_EQ(rows.size(), 64u);
    for (int32_t k = 0; k < 64; k++) ASSERT_EQ(Pixel(10, 68 + k), k) << k;
}

TEST_F(WallPostTest, TheTexturePositionPicksThePictureColumn) {
    pheight = 32;
    wallcast_t post = Post(kColumnsWall, (37 << 10) + 1023);
    Draw(post);
    for (int32_t y = 68; y <= 131; y++) ASSERT_EQ(Pixel(10, y), 64 + 37);
}

TEST_F(WallPostTest, AWallOpenToTheSkyDrawsNothingAndLeavesTheSkyDownToTheFloor) {
    pheight = 32;
    wallcast_t post = Post(kRowsWall, 0, ALTTILE_SKY);
    Draw(post);
    EXPECT_EQ(post.ceilingclip, 132);
    EXPECT_EQ(post.floorclip, 131);
    EXPECT_TRUE(DrawnRows(10).empty());
}

TEST_F(WallPostTest, AnUpperPictureFillsTheStoreysAboveTheLowest) {
    levelheight = 2;
    maxheight = 96;
    nominalheight = 64;
    pheight = 96;
    wallcast_t post = Post(kRowsWall, 0, kUpperWall);
    Draw(post);
    for (int32_t k = 0; k < 64; k++) ASSERT_EQ(Pixel(10, 4 + k), 128 + k) << k;
    for (int32_t k = 0; k < 63; k++) ASSERT_EQ(Pixel(10, 68 + k), k) << k;
    EXPECT_EQ(post.ceilingclip, 4);
    EXPECT_EQ(post.floorclip, 130);
}

TEST_F(WallPostTest, ANearWallOnATallLevelFillsTheWholeColumn) {
    // Sixteen storeys seen from the floor at the nearest depth: the wall's span in 16.16 rows
    // is far beyond 32 bits, and all of it that shows is the column.
    Screen(800, 600, 10);
    std::fill(frame.begin(), frame.end(), kBackground);
    levelheight = 16;
    maxheight = 16 * 64 - 32;
    nominalheight = maxheight - 32;
    pheight = maxheight;
    wallcast_t post = Post(kRowsWall);
    post.wallheight = static_cast<int32_t>(heightnumerator / 4096);
    Draw(post);
    EXPECT_EQ(post.ceilingclip, 0);
    EXPECT_EQ(post.floorclip, viewheight - 1);
    EXPECT_EQ(DrawnRows(10).size(), static_cast<size_t>(viewheight));
}

TEST_F(WallPostTest, AtDetailTwoEachEvenPostIsDrawnTwice) {
    for (int x = 0; x < 12; x++)
        for (int y = 0; y < 12; y++) tilemap[x][y] = x == 0 || y == 0 || x == 11 || y == 11 ? 4 : 0;
    Look(3.3, 6.6, 200);
    Refresh();
    doublestep = 2;
    DrawWalls();
    for (int32_t x = 0; x < viewwidth; x += 2) {
        SCOPED_TRACE(x);
        ASSERT_EQ(posts[x + 1].ceilingclip, posts[x].ceilingclip);
        ASSERT_EQ(posts[x + 1].floorclip, posts[x].floorclip);
        for (int32_t y = 0; y < viewheight; y++) ASSERT_EQ(Pixel(x + 1, y), Pixel(x, y));
    }
}

}  // namespace
}  // namespace zorv::test
