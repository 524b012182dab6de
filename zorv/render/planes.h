// Floors, ceilings and sky: the level's floor and ceiling pictures or sky, set up at level start
// and drawn each frame as horizontal spans beyond the wall posts.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

constexpr int32_t SKYROWS = 400;  // rows of one combined sky column
constexpr int32_t SKYCOLUMNS = 256;

extern int32_t sky;  // 0 none, else 1..6
extern int32_t oldsky;
extern int32_t horizonheight;
extern int32_t centerskypost;
extern byte* skydata;
extern byte* skysegs[2048];  // by fine angle
extern const byte* floor;    // the floor picture's texels, 128 x 128
extern const byte* ceiling;  // null under a sky

void SetPlaneViewSize();
int32_t GetFloorCeilingLump(int32_t num);
boolean SkyExists();
void MakeSkyData();
// Once a frame with textured floors and ceilings.
void DrawPlanes();
void DrawSky();
// The sky over the whole view.
void DrawFullSky();
// A 64 x 64 picture of the sky for the map.
void MakeSkyTile(byte* tile);
void DrawHLine(int32_t xleft, int32_t xright, int32_t y);
void SetFCLightLevel(int32_t height);

}  // namespace zorv
