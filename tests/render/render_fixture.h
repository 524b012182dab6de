// A renderer on a small archive built in the test: the trigonometric tables, the overlay lumps
// and a few wall pictures; a map drawn in text, a frame buffer of the chosen size and a camera.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "base/fixed.h"
#include "base/wad.h"
#include "gfx/bars.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "render/scalers.h"
#include "render/view.h"
#include "render/visible.h"
#include "render/walls.h"
#include "state/trig_tables.h"
#include "support/test_archive.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/push_walls.h"

namespace zorv::test {

// Lump numbers of the test archive.
constexpr int32_t kRowsWall = 3;     // pixel = its row
constexpr int32_t kColumnsWall = 4;  // pixel = 64 + its column
constexpr int32_t kUpperWall = 5;    // pixel = 128 + its row

// Appends the low bytes of v, lowest first: 0x1234 in two bytes gives 34 12. Negative values keep
// their two's complement form, which the sine table needs.
inline void PutLE(std::vector<uint8_t>& out, int64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The four tables: a 90-degree view of 1600 angles, sines, tangents, flat gamma curves.
inline std::vector<uint8_t> TablesLump(int32_t projection = 1600, int32_t sines = SINTABLESIZE) {
    const double radians = 2 * std::numbers::pi / FINEANGLES;
    std::vector<uint8_t> out;
    // Each table starts with its entry count in four bytes.
    PutLE(out, projection, 4);
    // The ratio runs from just above 0 to just below 1, so the angles cover 0 to 45 degrees, half
    // of the view.
    for (int i = 0; i < projection; ++i)
        PutLE(out, std::lround(std::atan((i + 0.5) / projection) / radians), 4);
    PutLE(out, sines, 4);
    for (int i = 0; i < sines; ++i) PutLE(out, std::lround(std::sin(i * radians) * 65536), 4);
    PutLE(out, FINEANGLES, 4);
    // The tangents are all zero, so a test that needs real ones cannot use this lump.
    for (int i = 0; i < FINEANGLES; ++i) PutLE(out, 0, 2);
    PutLE(out, 512, 4);
    // Eight curves of 64 levels, each mapping a level to itself.
    for (int i = 0; i < 512; ++i) PutLE(out, i & 63, 1);
    return out;
}

// Fills a picture stored column by column. A pixel encodes its row or its column, so a test can
// tell from the screen which texel was drawn.
inline std::vector<uint8_t> WallPicture(int base, bool byrow) {
    std::vector<uint8_t> pic(WALLPICBYTES);
    for (int column = 0; column < WALLPICSIZE; column++)
        for (int row = 0; row < WALLPICSIZE; row++)
            pic[column * WALLPICSIZE + row] = static_cast<uint8_t>(base + (byrow ? row : column));
    return pic;
}

// Owns the memory behind the renderer's global pointers (frame, info, shades, identity), so those
// pointers are good only while the test object lives.
class RenderTest : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        // Lumps is virtual, so the lumps of a derived fixture go into the same archive.
        W_InitFile(dir.WriteArchive("render.wad", Lumps()).c_str());
        BuildTables();
        for (int i = 0; i < 256; i++) identity[i] = static_cast<byte>(i);
        // Every shade row maps a colour to itself, so a drawn pixel keeps its texel value whatever
        // row the light code picks.
        for (int r = 0; r < 64; r++)
            for (int i = 0; i < 256; i++) shades[r * 256 + i] = static_cast<byte>(i);
        colormap = shades.data();
        shadingtable = identity;
        ClearMap();
        StatusBar = 0;
        doublestep = 0;
        Screen(320, 200, 9);
    }

    // A lump's position here is its number, so ROWS must stay fourth to match kRowsWall = 3.
    // Derived fixtures append to the list and leave these numbers alone.
    virtual std::vector<TestLump> Lumps() {
        return {{"TABLES", TablesLump()},
                {"NET1", {1}},
                {"P_GMASK", {1}},
                {"ROWS", WallPicture(0, true)},
                {"COLUMNS", WallPicture(64, false)},
                {"UPPER", WallPicture(128, true)}};
    }

    void Screen(int32_t width, int32_t height, int32_t size) {
        iGLOBAL_SCREENWIDTH = width;
        iGLOBAL_SCREENHEIGHT = height;
        iGLOBAL_FOCALWIDTH = width == 320 ? 160 : width == 640 ? 180 : 200;
        linewidth = width;
        for (int32_t y = 0; y < MAXSCREENHEIGHT; y++) ylookup[y] = y * width;
        frame.assign(static_cast<size_t>(width) * height, 0);
        // Set after assign, which may move the buffer.
        bufferofs = frame.data();
        // Comes last, because the view is fitted to the screen size set above.
        SetViewSize(size);
    }

    // The map and its lists are globals that keep what the previous test left, so they are emptied
    // here.
    void ClearMap() {
        for (auto& column : tilemap)
            for (word& t : column) t = 0;
        for (auto& column : spotvis)
            for (byte& b : column) b = 0;
        for (auto& column : mapseen)
            for (byte& b : column) b = 0;
        info.assign(MAPAREA, 0);
        mapplanes[PLANE_INFO] = info.data();
        doornum = 0;
        pwallnum = 0;
        FIRSTMASKEDWALL = nullptr;
        levelheight = 1;
        maxheight = 32;
        nominalheight = 0;
        visptr = vislist;
    }

    // One text row a map row from y = 0: '#' a wall of kRowsWall, '.' open.
    void DrawMap(std::initializer_list<const char*> rows) {
        int32_t y = 0;
        for (const char* row : rows) {
            // tilemap is indexed by x first. Cells outside the text keep their old values.
            for (int32_t x = 0; row[x] != '\0'; x++) tilemap[x][y] = row[x] == '#' ? kRowsWall : 0;
            y++;
        }
    }

    // The camera at (x, y) in tiles, facing the fine angle.
    void Look(double x, double y, int32_t angle, int32_t eye = 32) {
        viewx = static_cast<fixed>(std::lround(x * 65536));
        viewy = static_cast<fixed>(std::lround(y * 65536));
        viewangle = angle;
        viewsin = sintable[angle];
        viewcos = costable[angle];
        // The ray through view column 0: forward by scale and sideways by centerx. Map y grows
        // downwards, hence the negated sine.
        c_startx = viewcos * scale - centerx * viewsin;
        c_starty = -scale * viewsin - centerx * viewcos;
        pheight = nonbobpheight = eye;
    }

    byte Pixel(int32_t x, int32_t y) const { return frame[y * iGLOBAL_SCREENWIDTH + x]; }

    std::vector<byte> frame;
    std::vector<word> info;
    byte identity[256];
    std::vector<byte> shades = std::vector<byte>(64 * 256);
};

}  // namespace zorv::test
