#include <gtest/gtest.h>

#include "render/automap.h"
#include "render/effects.h"
#include "render_fixture.h"

namespace zorv::test {
namespace {

class Automap : public RenderTest {};

TEST_F(Automap, InsideCornerBetweenSeenWallsBecomesSeen) {
    // #### with the walls (1,0) and (0,1) seen from the open tile (1,1): the corner (0,0)
    // was hit by no ray.
    // #..
    // #..
    DrawMap({"####", "#...", "#..."});
    mapseen[2][1] = 1;  // not a wall: stays as it is
    mapseen[3][0] = 1;
    mapseen[0][2] = 1;
    mapseen[2][0] = 1;
    mapseen[0][1] = 1;
    mapseen[1][0] = 1;
    FixMapSeen();
    EXPECT_EQ(mapseen[0][0], 1);  // border corner: inside neighbour and one along the border
    // An inner wall tile whose diagonal is a wall is left alone.
    ClearMap();
    DrawMap({"......", ".###..", ".##...", "......"});
    mapseen[2][1] = 1;
    mapseen[1][2] = 1;
    FixMapSeen();
    EXPECT_EQ(mapseen[1][1], 0);  // the diagonal (2,2) holds a wall
    ClearMap();
    DrawMap({"......", ".##...", ".#....", "......"});
    mapseen[2][1] = 1;
    mapseen[1][2] = 1;
    FixMapSeen();
    EXPECT_EQ(mapseen[1][1], 1);
}

TEST_F(Automap, ScaleChangeKeepsTheCentreAndRefusesOutOfRange) {
    int32_t x = 10 << 16, y = 20 << 16;
    ChangeMapScale(&x, &y, 2);  // 16 pixels a tile: 20 x 12 tiles
    const int32_t cx = x + 10 * 0x10000, cy = y + 6 * 0x10000;
    ChangeMapScale(&x, &y, 0);  // 5 x 3 tiles
    EXPECT_EQ(mapscale, 0);
    EXPECT_EQ(x + 5 * 0x8000, cx);
    EXPECT_EQ(y + 3 * 0x8000, cy);
    EXPECT_EQ(hp_srcstep, 0x10000);
    ChangeMapScale(&x, &y, 4);
    EXPECT_EQ(hp_srcstep, 0x100000);
    ChangeMapScale(&x, &y, -1);
    ChangeMapScale(&x, &y, 6);
    EXPECT_EQ(mapscale, 4);
    ChangeMapScale(&x, &y, 2);
    hp_srcstep = 0x10000;
}

}  // namespace
}  // namespace zorv::test
