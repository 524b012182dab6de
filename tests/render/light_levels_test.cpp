/*
 * Checks how the level's icons, area lights, lightning, gunfire and battle modes turn into shade
 * rows, and which colour map row a wall or sprite then gets. Most tests write icons, call
 * SetupLightLevels to derive the base rows, and then call the function under test. The results
 * pass through the globals minshade, maxshade and normalshade, where a higher row is darker
 * outside fog. In the test maps row r is filled with r, so the first byte of a chosen table tells
 * its row.
 */
#include "render/light_levels.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "actors/actor.h"
#include "base/random.h"
#include "icon_planes.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "support/fatal.h"
#include "world/areas.h"
#include "world/lights.h"

namespace zorv::test {
namespace {

// Row r of every test map maps each colour to r.
std::vector<uint8_t> RowsLump(int rows) {
    std::vector<uint8_t> out;
    for (int r = 0; r < rows; r++) out.insert(out.end(), 256, static_cast<uint8_t>(r));
    return out;
}

// Owns the colour maps that the global pointers refer to, so most tests need no LoadColorMap call,
// which a process can make only once.
class LightTest : public IconPlanesTest {
protected:
    void SetUp() override {
        IconPlanesTest::SetUp();
        // The fatal messages quote this number, so the expected texts say map 3.
        gamestate.mapon = 3;
        gamestate.difficulty = 1;
        fulllight = 0;
        lightning = false;
        periodic = false;
        MISCVARS->GASON = 0;
        maps = RowsLump(32);
        flash = RowsLump(33);
        colormap = maps.data();
        redmap = flash.data();
        // The flash lump holds the red rows from 0 and the green rows from 16.
        greenmap = redmap + 16 * 256;
        for (auto& m : playermaps) m = maps.data();
    }

    // These lumps serve the LoadColorMap test. The other tests read the vectors that SetUp fills.
    std::vector<TestLump> Lumps() override {
        auto lumps = IconPlanesTest::Lumps();
        lumps.push_back({"COLORMAP", RowsLump(32)});
        lumps.push_back({"SPECMAPS", {}});
        lumps.push_back({"FLASHMAP", RowsLump(33)});
        lumps.push_back({"PLAYMAPS", {}});
        for (int i = 0; i < 11; i++) lumps.push_back({"PLMAP" + std::to_string(i), RowsLump(32)});
        return lumps;
    }

    // Writes the four cells that SetupLightLevels reads, at (2,0) and (3,0) of both planes. Zero
    // means no icon, and the function must be called afterwards for a change to take effect.
    void Icons(word darkness, word falloff, word fogicon, word source) {
        MapSpot(2, 0, PLANE_WALLS) = darkness;
        MapSpot(3, 0, PLANE_WALLS) = falloff;
        MapSpot(2, 0, PLANE_OBJECTS) = fogicon;
        MapSpot(3, 0, PLANE_OBJECTS) = source;
    }

    int32_t Row(const byte* table) const { return table[0]; }

    std::vector<uint8_t> maps, flash;
};

TEST_F(LightTest, DarknessIconsGiveTheBaseRows) {
    struct Case {
        word darkness, fogicon;
        int32_t near, far;
    };
    // 104 means no fog and 105 fog. Without fog, going from 216 to 223 makes both rows 3 brighter.
    // With fog the near row starts at 0 and goes up with the icon, while the far row stays at 16.
    for (const Case& c : {Case{216, 104, 19, 31}, Case{223, 104, 16, 28}, Case{216, 105, 0, 16},
                          Case{220, 105, 4, 16}}) {
        Icons(c.darkness, 0, c.fogicon, 0);
        SetupLightLevels();
        EXPECT_EQ(baseminshade, c.near) << c.darkness << " " << c.fogicon;
        EXPECT_EQ(basemaxshade, c.far) << c.darkness << " " << c.fogicon;
        EXPECT_EQ(minshade, c.near);
        EXPECT_EQ(maxshade, c.far);
    }
}

TEST_F(LightTest, FallOffIconSetsTheShift) {
    // From 252 on the shift is 14 - (icon - 252), so 258 gives 8. It is held at 3, which 263
    // reaches exactly and 267 would pass. Values outside the icon range give the default of 10.
    for (auto [icon, shift] :
         {std::pair{252, 14}, {258, 8}, {263, 3}, {267, 3}, {0, 10}, {300, 10}}) {
        Icons(216, icon, 104, 0);
        SetupLightLevels();
        EXPECT_EQ(normalshade, shift) << icon;
    }
}

TEST_F(LightTest, MissingOrClashingIconsAreFatal) {
    Icons(216, 0, 0, 0);
    EXPECT_FATAL(SetupLightLevels(), "There is no Fog icon on map 3");
    Icons(216, 0, 105, 139);
    EXPECT_FATAL(SetupLightLevels(), "You cannot use light sourcing on a level with fog on map 3");
    // The source cell accepts 0 or 139, so 7 is refused.
    Icons(216, 0, 104, 7);
    EXPECT_FATAL(SetupLightLevels(), "You must use the lightsource icon or nothing at all");
    // 223 is the last darkness icon, so 224 is just out of range. The parentheses are escaped
    // because the message is matched as a regular expression.
    Icons(224, 0, 104, 0);
    EXPECT_FATAL(SetupLightLevels(), "valid darkness level icon at \\(2,0\\) on map 3");
}

TEST_F(LightTest, AreaBrightnessMovesTheRowsOneStepATic) {
    Icons(216, 0, 104, 0);
    SetupLightLevels();
    // 64 tiles and no lights: b = 0, so the far row stays and the near row heads for 19 + 5.
    numareatiles[0] = 64;
    LightsInArea[0] = 0;
    UpdateLightLevel(0);
    EXPECT_EQ(minshade, 20);
    EXPECT_EQ(maxshade, 31);
    // Four more calls reach 24, and the other six show that the row stops at its target.
    for (int i = 0; i < 10; i++) UpdateLightLevel(0);
    EXPECT_EQ(minshade, 24);
    EXPECT_EQ(maxshade, 31);
    // Fourteen lights: b = 5, the far row heads for 26 and the near one for 19.
    LightsInArea[0] = 14;
    // Both rows have five steps to go, 24 to 19 and 31 to 26, so ten calls again leave some to
    // spare.
    for (int i = 0; i < 10; i++) UpdateLightLevel(0);
    EXPECT_EQ(minshade, 19);
    EXPECT_EQ(maxshade, 26);
}

// The random index from which the second draw gives `distance`.
int32_t IndexForDistance(int32_t distance) {
    for (int32_t i = 0; i < 256; i++) {
        SetRNGindex(i);
        // This draw is thrown away, because UpdateLightning takes the distance from its second
        // draw.
        GameRNG();
        if (GameRNG() == distance) return i;
    }
    return -1;
}

TEST_F(LightTest, NearLightningFlashesAndFarLightningOnlyThunders) {
    // At distance 10 the far row drops by 10 to 21 and the near row is held at 16, the brightest.
    // At 150 both keep their base values.
    for (auto [distance, far, near] : {std::tuple{10, 21, 16}, {150, 31, 19}}) {
        Icons(216, 0, 104, 0);
        SetupLightLevels();
        lightning = true;
        const int32_t index = IndexForDistance(distance);
        ASSERT_GE(index, 0);
        // The search has moved the generator on, so the index it found is set again before the
        // strike.
        SetRNGindex(index);
        UpdateLightning();
        EXPECT_EQ(lightningdistance, distance);
        EXPECT_EQ(maxshade, far) << distance;
        EXPECT_EQ(minshade, near) << distance;
        EXPECT_EQ(lightningsoundtime, distance / 2 - 1);
    }
}

TEST_F(LightTest, WallRowsStayInsideTheColourMap) {
    // No fall-off icon, so the shift is the default 10 used in the sums below.
    Icons(216, 0, 104, 0);
    SetupLightLevels();
    wallcast_t post{};
    post.wallheight = 2048;
    post.posttype = POST_YFACE;
    SetWallLightLevel(&post);
    EXPECT_EQ(Row(shadingtable), 29);  // max(19, min(31, 31 - (2048 >> 10)))
    // The side offset of a face of constant x would reach past the darkest row.
    post.posttype = POST_XFACE;
    minshade = maxshade = 31;
    SetWallLightLevel(&post);
    EXPECT_EQ(Row(shadingtable), 31);
    fulllight = 1;
    SetWallLightLevel(&post);
    EXPECT_EQ(Row(shadingtable), 31);
}

TEST_F(LightTest, SpritesDarkenWithDistanceAndBrightenInLightCells) {
    Icons(216, 0, 104, 139);
    SetupLightLevels();
    visobj_t sprite{};
    sprite.viewheight = 2048;
    const fixed x = 5 * 65536 + 32768;  // cell (x >> 13) & 7 = 4 of tile 5
    const fixed y = 9 * 65536;
    SetSpriteLightLevel(x, y, &sprite, 0, false);
    EXPECT_EQ(Row(sprite.colormap), 31 - 2);
    // A tile's entry packs eight cells of four bits, so cell 4 sits at bits 16 to 19. The index is
    // x * 128 + y.
    lights[5 * 128 + 9] = 0x6u << 16;  // cell 4 holds 6: three rows brighter
    SetSpriteLightLevel(x, y, &sprite, 0, false);
    EXPECT_EQ(Row(sprite.colormap), 31 - 2 - 3);
    // y lies on a tile edge, so its cell is (y >> 13) & 7 = 0, which holds no light.
    SetSpriteLightLevel(x, y, &sprite, 2, false);  // facing north: the cell of its y
    EXPECT_EQ(Row(sprite.colormap), 31 - 2);
    // The last argument forces row 16 whatever the distance or light.
    SetSpriteLightLevel(x, y, &sprite, 0, true);
    EXPECT_EQ(Row(sprite.colormap), 16);
}

TEST_F(LightTest, FogFadesFarThingsTowardsTheFogRow) {
    Icons(216, 0, 105, 0);
    SetupLightLevels();
    // 320 x 200: (h * 200 / 200) >> 10.
    EXPECT_EQ(Row(SetLightLevel(64)), 0);
    // In fog the row goes up from minshade with the height, the reverse of the unfogged case.
    // 100000 >> 10 is 97, which is held at maxshade, 16.
    EXPECT_EQ(Row(SetLightLevel(8192)), 8);
    EXPECT_EQ(Row(SetLightLevel(100000)), 16);
}

TEST_F(LightTest, BattleLightModesRewriteTheIcons) {
    struct Case {
        int32_t mode;
        int32_t fogged, near, far, shift;
        boolean pulsing;
    };
    for (const Case& c : {Case{0, 0, 19, 31, 11, false}, Case{2, 0, 16, 28, 3, false},
                          Case{3, 1, 3, 16, 7, false}, Case{4, 0, 19, 31, 11, true}}) {
        // Written afresh for each mode, since the call replaces them. Icon 255 gives shift 11,
        // which modes 0 and 4 keep. The source icon is 0, yet those two modes must turn light
        // sourcing on.
        Icons(216, 255, 104, 0);
        SetModemLightLevel(c.mode);
        EXPECT_EQ(fog, c.fogged) << c.mode;
        EXPECT_EQ(baseminshade, c.near) << c.mode;
        EXPECT_EQ(basemaxshade, c.far) << c.mode;
        EXPECT_EQ(normalshade, c.shift) << c.mode;
        EXPECT_EQ(periodic, c.pulsing) << c.mode;
        EXPECT_EQ(lightsource, c.mode == 0 || c.mode == 4) << c.mode;
    }
    // Mode 1 keeps the level's own light, set up or not.
    Icons(223, 0, 104, 0);
    SetModemLightLevel(1);
    EXPECT_EQ(MapSpot(2, 0, PLANE_WALLS), 223);
}

TEST_F(LightTest, ShotsBrightenBothRowsUntilTheBrightest) {
    Icons(216, 0, 104, 0);
    SetupLightLevels();
    // The near row would reach 14 and is held at 16, while the far row goes from 31 to 26. In fog
    // below, neither row moves.
    SetIllumination(5);
    EXPECT_EQ(minshade, 16);
    EXPECT_EQ(maxshade, 26);
    Icons(216, 0, 105, 0);
    SetupLightLevels();
    SetIllumination(5);
    EXPECT_EQ(minshade, 0);
    EXPECT_EQ(maxshade, 16);
}

TEST_F(LightTest, UniformsFadeTwiceAsFastInTheirOwnRamp) {
    Icons(216, 0, 104, 0);
    SetupLightLevels();
    std::vector<uint8_t> ramp = RowsLump(32);
    // The added 100 tells this ramp from the shared colour map, whose rows give 0 to 31.
    for (auto& b : ramp) b = static_cast<uint8_t>(b + 100);
    playermaps[4] = ramp.data();
    visobj_t sprite{};
    sprite.viewheight = 2048;
    SetColorLightLevel(0, 0, &sprite, 0, 4, false);
    // The shift is one less than for other sprites: 2048 >> 9 = 4 rows, not 2.
    EXPECT_EQ(Row(sprite.colormap), 100 + 31 - 4);
    SetColorLightLevel(0, 0, &sprite, 0, 4, true);
    EXPECT_EQ(Row(sprite.colormap), 100 + 16);
}

// Runs in a child process, because the second LoadColorMap must end the program with code 1. Codes
// 3 to 6 tell which earlier check failed. Standard output is sent to standard error, the only
// stream a death test matches.
TEST_F(LightTest, ColourMapsLoadOnceWithSlowBrightColours) {
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            LoadColorMap();
            // Row 20's colours 234..248 come from row 17; the rest stay.
            if (colormap[20 * 256 + 234] != 17 || colormap[20 * 256 + 248] != 17) std::exit(3);
            if (colormap[20 * 256 + 249] != 20 || colormap[16 * 256 + 240] != 16) std::exit(5);
            if (greenmap[0] != 16 || playermaps[10][31 * 256] != 31) std::exit(6);
            // Gas beyond the gas rows takes the last of them.
            MISCVARS->GASON = 1;
            MISCVARS->gasindex = 40;
            if (SetLightLevel(0)[0] != 32) std::exit(4);
            LoadColorMap();
        },
        ::testing::ExitedWithCode(1), "Called LoadColorMap twice");
}

}  // namespace
}  // namespace zorv::test
