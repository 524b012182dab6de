// The game palette of the stand-in data set: shading ramps of one hue each, shade 0 the
// brightest, and the few entries whose index the game itself relies on.
#pragma once

#include <array>
#include <cstdint>

namespace zorv::mkdata {

struct Rgb {
    uint8_t r, g, b;
};

// Entries the game uses by number.
constexpr uint8_t kBlack = 0;
constexpr uint8_t kMenuBright = 1;  // menu item state 5, line-input prompt
constexpr uint8_t kChatText = 7;
constexpr uint8_t kWindowFill = 13;  // inside of a framed text window
constexpr uint8_t kMenuTitle = 20;
constexpr uint8_t kMenuText = 21;
constexpr uint8_t kFlatCeiling = 24;  // also the dimmed menu item
constexpr uint8_t kFlatFloor = 32;
constexpr uint8_t kMaskBorder = 36;  // the gas mask's black rim
constexpr uint8_t kDamageRed = 48;
constexpr uint8_t kMenuBlood = 51;
constexpr uint8_t kMenuHighlight = 241;
// 234..248 are the bright colours: they darken four times more slowly with distance, so they
// suit lamps, fire and glowing panels, never ordinary surfaces. 240..247 also flicker on a
// player in god mode; 246..248 are the last colours of a vanishing static.
constexpr uint8_t kFirstBright = 234;
constexpr uint8_t kLastBright = 248;
constexpr uint8_t kTranslucent = 254;  // marks a translucent run in a picture
constexpr uint8_t kTransparent = 255;  // a hole in a picture

enum class RampId : uint8_t {
    kGrey,   // stone, concrete
    kTan,    // sandstone, plaster, parchment
    kSlate,  // five near-black blue-greys
    kSteel,  // cool metal
    kRed,    // blood, banners, warning paint
    kBrick,  // terracotta
    kBrown,  // wood, leather
    kGreen,  // uniforms: recoloured for each player
    kOlive,  // moss, army cloth
    kBlue,
    kTeal,
    kPurple,
    kSkin,
    kOrange,
    kGold,    // brass, gold, straw
    kSky,     // pale to deep sky blue
    kBright,  // the bright colours, white through gold to deep red fire, then cool glows
    kNight,   // deep night blues
    kCount
};

struct Ramp {
    uint8_t first;
    uint8_t count;
};

// Index order of the ramps in the palette; each ramp runs from its brightest entry to its darkest.
constexpr std::array<Ramp, static_cast<int>(RampId::kCount)> kRamps = {{
    {1, 15},    // grey
    {16, 16},   // tan
    {32, 5},    // slate
    {37, 11},   // steel
    {48, 16},   // red
    {64, 16},   // brick
    {80, 16},   // brown
    {96, 16},   // green
    {112, 16},  // olive
    {128, 16},  // blue
    {144, 16},  // teal
    {160, 16},  // purple
    {176, 16},  // skin
    {192, 16},  // orange
    {208, 16},  // gold
    {224, 10},  // sky
    {234, 15},  // bright
    {249, 5},   // night
}};

// The ramp recoloured into each player's uniform colour.
constexpr RampId kUniformRamp = RampId::kGreen;
constexpr int kUniformColors = 11;

// Shades are given on one scale for every ramp: 0 the brightest, 15 the darkest; a shorter ramp
// spreads the sixteen steps over its entries.
constexpr int kShades = 16;
constexpr uint8_t RampColor(RampId id, int shade) {
    const Ramp ramp = kRamps[static_cast<int>(id)];
    const int s = shade < 0 ? 0 : shade >= kShades ? kShades - 1 : shade;
    return static_cast<uint8_t>(ramp.first + s * ramp.count / kShades);
}

// The 256 entries, 8 bits a component.
const std::array<Rgb, 256>& GamePalette();

// The entry nearest to an 8-bit colour among those a picture may use freely: never the
// reserved 254 and 255, nor the bright colours 234..248.
uint8_t NearestColor(int r, int g, int b);
// The same, allowing the bright colours (for lamps and fire).
uint8_t NearestBrightColor(int r, int g, int b);

// Intensity fonts: pixel v drawn in colour c shows entry menucmap[v * 256 + c]. Intensity
// kIntensityFull shows c itself, lower ones fade to black, higher ones (to 31) towards white.
constexpr int kIntensityFull = 16;
constexpr int kIntensityMax = 31;

}  // namespace zorv::mkdata
