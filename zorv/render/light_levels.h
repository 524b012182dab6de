// Light levels: the level's darkness, fog and light sourcing, read from the map's icons at
// level start, and the general light of the area the player stands in.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "battle/teams.h"  // NUMUNIFORMCOLORS

namespace zorv {

struct wallcast_t;
struct visobj_t;

// Rows of 256 bytes: colormap (gfx/bars.h) 0..15 fog, 16 normal light, 17..31 darker; the boss
// flash rows, the gas rows that follow them, and one light ramp for each uniform colour.
constexpr int32_t NORMALLIGHTROW = 16;
extern byte* redmap;
extern byte* greenmap;
extern byte* playermaps[NUMUNIFORMCOLORS];

extern int32_t fog;  // 0 a lit level, 1 a foggy one
extern int32_t minshade, maxshade;
extern int32_t baseminshade, basemaxshade;
extern int32_t darknesslevel;
extern int32_t normalshade;  // fall-off shift
extern boolean periodic;
extern int32_t periodictime;
extern boolean lightning;
extern int32_t lightningtime, lightninglevel, lightningdelta, lightningdistance, lightningsoundtime;

void SetupLightLevels();
void SetLightLevels(int32_t darkness);
void UpdateLightLevel(int32_t area);
// A battle game's light level option.
void SetModemLightLevel(int32_t type);

// Choose shadingtable for a wall post, and for a door or masked-wall column of that height.
void SetWallLightLevel(wallcast_t* post);
byte* SetLightLevel(int32_t height);
// A sprite's colour map, in its record; `colour` picks the uniform's ramp.
void SetSpriteLightLevel(int32_t x, int32_t y, visobj_t* sprite, int32_t dir, boolean fullbright);
void SetColorLightLevel(int32_t x, int32_t y, visobj_t* sprite, int32_t dir, int32_t colour,
                        boolean fullbright);
// The weapon overlay's shadingtable.
void SetPlayerLightLevel();
// A shot's flash: both rows brighter at once.
void SetIllumination(int32_t level);
// Row `row` of the boss flash maps, kept inside them.
byte* RedMapRow(int32_t row);

// The level's colour maps, once at start-up.
void LoadColorMap();
// Each tic: periodic light, lightning and thunder.
void UpdateLightning();

}  // namespace zorv
