/*
 * Picks the 256-byte colour map row that shades each wall, sprite and weapon, from its height on
 * screen and the level's light. SetupLightLevels turns the map's icons into a base range of rows;
 * UpdateLightLevel steps the working range, minshade to maxshade, towards targets drawn from it,
 * while flashes and SetIllumination shift it at once. Without fog a nearer thing gets a lower,
 * brighter row; with fog the row climbs with nearness. Gas overrides all of this, and LoadColorMap
 * must run before any row is chosen.
 */
#include "render/light_levels.h"

#include <algorithm>
#include <cstdio>

#include "actors/actor.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/bars.h"
#include "gfx/resolution.h"
#include "render/planes.h"
#include "render/scalers.h"
#include "render/visible.h"
#include "render/walls.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "state/trig_tables.h"
#include "world/areas.h"
#include "world/lights.h"
#include "world/map.h"

namespace zorv {

byte* redmap;
byte* greenmap;
byte* playermaps[NUMUNIFORMCOLORS];

int32_t fog;
int32_t minshade, maxshade;
int32_t baseminshade, basemaxshade;
int32_t darknesslevel;
// A right shift on heights: the larger it is, the less nearness changes the row. A height of 4096
// counts for 4 rows at 10 and for 32 at 7.
int32_t normalshade;
boolean periodic;
int32_t periodictime;
boolean lightning;
// lightningtime and lightningsoundtime count calls of UpdateLightning, not tics.
int32_t lightningtime, lightninglevel, lightningdelta, lightningdistance, lightningsoundtime;

namespace {

constexpr int32_t kMapRowBytes = 256;
constexpr int32_t kLightRows = 32;  // of colormap and of each uniform's ramp
constexpr int32_t kRedRows = 16;
constexpr int32_t kDarkestRow = kLightRows - 1;
// Colours 234..248 darken four times more slowly than the rest.
constexpr int32_t kSlowFirst = 234;
constexpr int32_t kSlowCount = 15;

// Icons in the first map row.
constexpr word kFogIconOff = 104;
constexpr word kFogIconOn = 105;
constexpr word kLightSourceIcon = 139;
constexpr word kDarknessFirst = 216;
constexpr word kDarknessLast = 223;
constexpr word kFallOffFirst = 252;
constexpr word kFallOffLast = 267;
constexpr int32_t kFallOffBase = 266;
constexpr int32_t kMinFallOff = 3;
constexpr int32_t kDefaultFallOff = 10;

// The weapon overlay is lit as a sprite this near.
constexpr int32_t kWeaponHeight = 16640;
constexpr int32_t kLightningSound = SD_LIGHTNINGSND;
constexpr int32_t kLightningNear = 100;
constexpr int32_t kThunderVolume = 170;

int32_t greenrows = 1;
boolean loaded = false;

// Every row chosen below stays in its table: wall sides and lightning can reach past the
// darkest row, and fog past the brightest.
byte* LightRow(byte* map, int32_t row) {
    return map + std::clamp(row, 0, kDarkestRow) * kMapRowBytes;
}

byte* GasRow() {
    // A gasindex past the table holds at the last green row.
    return greenmap + std::clamp(MISCVARS->gasindex, 0, greenrows - 1) * kMapRowBytes;
}

int32_t ScreenHeight() {
    // Used as a divisor, so 0 must not get through.
    return std::max(iGLOBAL_SCREENHEIGHT, 1);
}

// The brightness that the tile's light cell adds, 0..7.
int32_t LightCell(int32_t tile, int32_t cell) {
    if (!lightsource || lights == nullptr) return 0;
    // A tile's word holds eight cells of 4 bits, and the lowest bit of each is dropped: cell 2
    // holding 0xB is shifted by 8 and then 1, which leaves 5.
    return static_cast<int32_t>((lights[tile] >> ((cell & 7) * 4) >> 1) & 7);
}

int32_t SpriteCell(int32_t x, int32_t y, int32_t dir) {
    // The same x * MAPSIZE + y order as a post's offset; the masks wrap a position off the map
    // back into the table.
    const int32_t tile = ((x >> 16) & (MAPSIZE - 1)) * MAPSIZE + ((y >> 16) & (MAPSIZE - 1));
    // The top three bits of the fraction name the eighth of the tile: 0xA000 is cell 5. LightCell
    // masks off the tile number above them.
    return LightCell(tile, (dir == 0 || dir == 4 ? x : y) >> 13);
}

byte* CachedMap(int32_t lump, int32_t rows) {
    // Checked once here, because the row lookups clamp to these row counts and not to the lump's
    // length.
    if (lump < 0 || lump >= W_NumLumps() || W_LumpLength(lump) < rows * kMapRowBytes) {
        Error("Colour map %d needs %d rows.", lump, rows);
    }
    return W_CacheLumpNum<byte>(lump, PU_STATIC);
}

// The fog and lit forms shared by sprites, doors and planes: `fogh` is the height scaled to
// a 200-row screen, `lith` the height as it stands.
int32_t DistanceRow(int32_t fogh, int32_t lith, int32_t cell) {
    const int32_t shift = normalshade;
    if (fog) return std::min(maxshade, minshade + (fogh >> shift));
    // With minshade 19, maxshade 31, a shift of 10 and cell 2, a height of 4096 gives 31 - 4 - 2 =
    // 25, and very near things stop at 19. The fog form above ignores the cell.
    return std::max(minshade, maxshade - (lith >> shift) - cell);
}

int32_t StepTowards(int32_t value, int32_t target) {
    return value < target ? value + 1 : value > target ? value - 1 : value;
}

void NewFlash() {
    // Thunder still pending from the last flash sounds now, before its distance is overwritten.
    if (lightningsoundtime > 0) SD_Play3D(kLightningSound, 0, lightningdistance);
    lightningtime = GameRNG() << 1;
    lightningdistance = GameRNG();
    // The nearness of the flash. At 100 the level is 6 and the delta 3, so it fades 6, 3, 0. Up to
    // 31 the shift by 5 would give a delta of 0 and a flash that never fades, hence the fixed
    // pair.
    const int32_t e = 255 - lightningdistance;
    if (e <= 31) {
        lightninglevel = 2;
        lightningdelta = 1;
    } else if ((e >> 4) > 10) {
        lightninglevel = 10;
        lightningdelta = 5;
    } else {
        lightninglevel = e >> 4;
        lightningdelta = e >> 5;
    }
    lightningsoundtime = lightningdistance >> 1;
    // Only near flashes light the level: a distance of 60 means level 10, so both shades drop 10
    // rows, though not below NORMALLIGHTROW. UpdateLightLevel then brings them back a row at a
    // time.
    if (lightningdistance < kLightningNear && !fog) {
        maxshade = std::clamp(maxshade - lightninglevel, NORMALLIGHTROW, kDarkestRow);
        minshade = std::clamp(minshade - lightninglevel, NORMALLIGHTROW, kDarkestRow);
    }
}

}  // namespace

void LoadColorMap() {
    // The loop below edits the cached lump in place, and a second pass would copy from rows
    // already changed.
    if (loaded) Error("Called LoadColorMap twice\n");
    loaded = true;
    colormap = CachedMap(W_GetNumForName("colormap"), kLightRows);
    // From the darkest row up, so that each row copies its source before that is changed.
    for (int32_t r = kLightRows - 1; r >= NORMALLIGHTROW; r--) {
        // Row NORMALLIGHTROW + 12, for example, takes these colours from NORMALLIGHTROW + 3.
        const byte* from = colormap + (NORMALLIGHTROW + ((r - NORMALLIGHTROW) >> 2)) * kMapRowBytes;
        std::copy_n(from + kSlowFirst, kSlowCount, colormap + r * kMapRowBytes + kSlowFirst);
    }
    const int32_t flash = W_GetNumForName("specmaps") + 1;
    // One lump holds the red rows and then the green ones. Asking for one row beyond the red keeps
    // greenrows at 1 or more, which the clamp in GasRow needs.
    redmap = CachedMap(flash, kRedRows + 1);
    greenmap = redmap + kRedRows * kMapRowBytes;
    greenrows = W_LumpLength(flash) / kMapRowBytes - kRedRows;
    const int32_t first = W_GetNumForName("playmaps") + 1;
    for (int32_t i = 0; i < NUMUNIFORMCOLORS; i++) playermaps[i] = CachedMap(first + i, kLightRows);
    if (!quiet) std::printf("RE_VAVE: Colormaps Initialized\n");
}

void SetLightLevels(int32_t darkness) {
    // Reads fog, so fog must be set before the call.
    if (fog) {
        baseminshade = darkness;
        basemaxshade = NORMALLIGHTROW;
    } else {
        // A higher darkness gives lower rows here: 0 spans NORMALLIGHTROW + 3 to 31, and 7 spans
        // NORMALLIGHTROW to 28.
        basemaxshade = kDarkestRow - (darkness >> 1);
        baseminshade = NORMALLIGHTROW + ((7 - darkness) >> 1);
    }
    minshade = baseminshade;
    maxshade = basemaxshade;
    darknesslevel = darkness;
}

void SetupLightLevels() {
    const int32_t map = gamestate.mapon;
    periodic = false;
    fog = 0;
    lightsource = 0;

    const word fogicon = MapSpot(2, 0, PLANE_OBJECTS);
    if (fogicon != kFogIconOff && fogicon != kFogIconOn)
        Error("There is no Fog icon on map %d\n", map);
    fog = fogicon - kFogIconOff;

    const word source = MapSpot(3, 0, PLANE_OBJECTS);
    if (source == kLightSourceIcon) {
        if (fog) Error("You cannot use light sourcing on a level with fog on map %d\n", map);
        lightsource = 1;
        Z_MallocOwned<uint32_t>(MAPAREA * sizeof(uint32_t), PU_LEVEL, lights);
        // A cell of zero adds no brightness, so tiles stay neutral until a light is written.
        std::fill_n(lights, MAPAREA, 0u);
    } else if (source != 0) {
        Error("You must use the lightsource icon or nothing at all at (3,0) in plane 1 on map %d\n",
              map);
    }

    const word darkness = MapSpot(2, 0, PLANE_WALLS);
    if (darkness < kDarknessFirst || darkness > kDarknessLast)
        Error("You must specify a valid darkness level icon at (2,0) on map %d\n", map);
    SetLightLevels(darkness - kDarknessFirst);

    const word falloff = MapSpot(3, 0, PLANE_WALLS);
    // Icon 252 gives a shift of 14 and 259 gives 7; from 264 on the difference drops below 3 and
    // is held there.
    normalshade = falloff >= kFallOffFirst && falloff <= kFallOffLast
                      ? std::max(kFallOffBase - falloff, kMinFallOff)
                      : kDefaultFallOff;

    lightningtime = lightninglevel = lightningdelta = 0;
    lightningdistance = lightningsoundtime = 0;
}

void SetModemLightLevel(int32_t type) {
    periodic = false;
    fulllight = 0;
    // The choice is written into the map as icons, so that SetupLightLevels reads it just like a
    // level's own.
    auto icons = [](word dark, word falloff, word fogicon, word source) {
        MapSpot(2, 0, PLANE_WALLS) = dark;
        MapSpot(3, 0, PLANE_WALLS) = falloff;
        MapSpot(2, 0, PLANE_OBJECTS) = fogicon;
        MapSpot(3, 0, PLANE_OBJECTS) = source;
    };
    switch (type) {
        case 0:
            icons(216, 255, 104, 139);
            break;
        case 1:
            // Keeps the level's own light; only periodic and fulllight have been cleared.
            return;
        case 2:
            icons(223, 267, 104, 0);
            break;
        case 3:
            icons(219, 259, 105, 0);
            break;
        case 4:
            fog = 0;
            MapSpot(2, 0, PLANE_OBJECTS) = kFogIconOff;
            MapSpot(3, 0, PLANE_OBJECTS) = kLightSourceIcon;
            SetupLightLevels();
            // Set after SetupLightLevels, which clears it.
            periodic = true;
            return;
        case 5:
            // Without a sky the level's own icons are used.
            if (!SkyExists()) break;
            icons(222, 255, 104, 139);
            SetupLightLevels();
            lightning = true;
            return;
        default:
            break;
    }
    SetupLightLevels();
}

void UpdateLightLevel(int32_t area) {
    if (fog || !ValidAreanumber(area)) return;
    // Larger areas need more lights for the same effect: 10 lights in 128 tiles give 10 - (4 - 2)
    // = 8, so b is 4 and the far target lies 4 rows below basemaxshade.
    const int32_t t = LightsInArea[area] - ((numareatiles[area] >> 5) - 2);
    const int32_t b = std::max(t > 11 ? 5 : t >> 1, 0);
    const int32_t far = std::max(baseminshade, basemaxshade - b);
    // Capped by far, so the targets never cross.
    const int32_t near = std::min(far, baseminshade + 5 - b);
    // One row a call, so light fades in and out as the player changes area.
    minshade = StepTowards(minshade, near);
    maxshade = StepTowards(maxshade, far);
}

void UpdateLightning() {
    if (periodic) {
        // The sine moves v between -6 and 6, about 102 calls to a cycle, and the two bases stay 6
        // rows apart. They reach the screen through UpdateLightLevel.
        const int32_t v = FixedMul(6, sintable[periodictime]);
        periodictime = (periodictime + 20) & (FINEANGLES - 1);
        basemaxshade = v + 21;
        baseminshade = v + 15;
        return;
    }
    if (fog || !lightning) return;
    if (lightningtime <= 0) {
        NewFlash();
    } else if (lightninglevel > 0) {
        lightninglevel = std::max(lightninglevel - lightningdelta, 0);
    } else {
        // The wait for the next flash starts only once this one has faded to 0.
        lightningtime--;
    }
    if (lightningsoundtime != 0) {
        lightningsoundtime--;
        if (lightningsoundtime <= 0) {
            // A distance of 60 sounds at volume 170, the cap, with pitch -240; 200 sounds later,
            // at 55 and -800.
            SD_PlayPitchedSound(kLightningSound, std::min(255 - lightningdistance, kThunderVolume),
                                -4 * lightningdistance);
            lightningsoundtime = 0;
        }
    }
}

void SetIllumination(int32_t level) {
    if (fog) return;
    // A positive level brightens by that many rows, and UpdateLightLevel later undoes it step by
    // step.
    maxshade = std::clamp(maxshade - level, NORMALLIGHTROW, kDarkestRow);
    minshade = std::clamp(minshade - level, NORMALLIGHTROW, kDarkestRow);
}

void SetWallLightLevel(wallcast_t* post) {
    if (MISCVARS->GASON != 0) {
        shadingtable = GasRow();
        return;
    }
    int32_t side = 0;
    switch (post->posttype) {
        case 0:
            side = 0;
            break;
        case 1:
            side = 4;
            break;
        case 2:
            // Added rows darken a face. For post types 2 and up the amount shrinks as difficulty
            // rises: at difficulty 3, type 2 gets 1 and the rest 4.
            side = 4 - gamestate.difficulty;
            break;
        default:
            side = 7 - gamestate.difficulty;
            break;
    }
    // texture runs 0..0xFFFF along the face, so the shift gives the eighth of the wall, 0..7.
    const int32_t cell = LightCell(post->offset & (MAPAREA - 1), post->texture >> 13);
    const int32_t h = post->wallheight;
    const int32_t shift = normalshade;
    int32_t row;
    if (fulllight) {
        row = fog ? std::min(maxshade, minshade + 16 - cell) + side
                  : std::max(minshade + side, std::min(maxshade, maxshade + side - cell - 16));
    } else if (fog) {
        // Scaling to 200 rows keeps the fog alike at every resolution: a height of 800 on 400 rows
        // counts as 400. side comes after the cap and can pass maxshade, so LightRow's clamp
        // matters.
        row = std::min(maxshade, minshade + ((h * 200 / ScreenHeight()) >> shift) - cell) + side;
    } else {
        // With minshade 19, maxshade 31, side 4, a shift of 10 and cell 0, a height of 6144 gives
        // 31 + 4 - 6 = 29. At 1024 the sum of 34 is cut to 31, and close up the row stops at 23.
        row = std::max(minshade + side, std::min(maxshade, maxshade + side - cell - (h >> shift)));
    }
    shadingtable = LightRow(colormap, row);
}

byte* SetLightLevel(int32_t height) {
    if (MISCVARS->GASON != 0) {
        shadingtable = GasRow();
    } else if (fulllight) {
        shadingtable = LightRow(colormap, NORMALLIGHTROW);
    } else {
        shadingtable = LightRow(colormap, DistanceRow(height * 200 / ScreenHeight(), height, 0));
    }
    return shadingtable;
}

void SetSpriteLightLevel(int32_t x, int32_t y, visobj_t* sprite, int32_t dir, boolean fullbright) {
    if (MISCVARS->GASON != 0) {
        sprite->colormap = GasRow();
    } else if (fulllight || fullbright) {
        sprite->colormap = LightRow(colormap, NORMALLIGHTROW);
    } else {
        const int32_t h = sprite->viewheight;
        // Goes into the sprite itself and leaves shadingtable alone, so sprites can be lit before
        // they are drawn.
        sprite->colormap =
            LightRow(colormap, DistanceRow(h * 200 / ScreenHeight(), h, SpriteCell(x, y, dir)));
    }
}

void SetColorLightLevel(int32_t x, int32_t y, visobj_t* sprite, int32_t dir, int32_t colour,
                        boolean fullbright) {
    byte* const map = playermaps[std::clamp(colour, 0, NUMUNIFORMCOLORS - 1)];
    if (MISCVARS->GASON != 0) {
        sprite->colormap = GasRow();
    } else if (fulllight || fullbright) {
        sprite->colormap = LightRow(map, NORMALLIGHTROW);
    } else {
        const int32_t h = sprite->viewheight;
        // Heights count double here: a viewheight of 2048 is shaded as 4096 would be in
        // SetSpriteLightLevel.
        sprite->colormap =
            LightRow(map, DistanceRow(h * 400 / ScreenHeight(), h * 2, SpriteCell(x, y, dir)));
    }
}

void SetPlayerLightLevel() {
    if (MISCVARS->GASON != 0) {
        shadingtable = GasRow();
        return;
    }
    if (fulllight || fog) {
        shadingtable = LightRow(colormap, NORMALLIGHTROW);
        return;
    }
    int32_t cell = 0;
    if (player != nullptr) {
        const int32_t a = player->angle;
        // Angles within an eighth of a turn of 0 or 1024 look along x, so the light cell is taken
        // along x; the others use y.
        const bool alongx = a < 256 || a > 1792 || (a >= 768 && a <= 1279);
        cell = SpriteCell(player->x, player->y, alongx ? 0 : 2);
    }
    // The weapon has a fixed height: at a shift of 10 it counts for 16 rows, at 14 for only 1, so
    // it darkens with the level's falloff.
    shadingtable =
        LightRow(colormap, std::max(minshade, maxshade - (kWeaponHeight >> normalshade) - cell));
}

byte* RedMapRow(int32_t row) {
    return redmap + std::clamp(row, 0, kRedRows - 1) * kMapRowBytes;
}

}  // namespace zorv
