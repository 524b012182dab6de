// The figures of the sprite group: for each run of the sprite list, the painter that draws its
// frames. Figures are tables of parts, colours and poses drawn by the puppet renderer; effects
// and a few flat things are painted directly.
#pragma once

#include <functional>
#include <string_view>

#include "patch.h"
#include "puppet.h"
#include "state/sprites.h"

namespace zorv::mkdata {

struct SpriteArt {
    Image image;
    int origsize = 64;
    int translevel = -1;  // 0 or more: stored as a translucent picture
};

// Paints frame `frame` (0-based) seen from view `view` (0-based) of a run.
using Painter = std::function<SpriteArt(int frame, int view)>;

// Each family of runs, looked up by the run's symbol. Empty when the family has no painter.
Painter PeoplePainter(const SpriteRun& run);
Painter MachinePainter(const SpriteRun& run);
Painter EffectPainter(const SpriteRun& run);
Painter ItemPainter(const SpriteRun& run);
Painter WeaponPainter(const SpriteRun& run);

// Used by every family.
constexpr Material Mat(RampId ramp, int shade, bool glows = false) {
    return {ramp, static_cast<int8_t>(shade), glows};
}
// An unturned frame at a point.
inline Frame At(float x, float y, float z) {
    Frame f;
    f.origin = {x, y, z};
    return f;
}
// A 64 by 64 frame whose world origin (the feet) is at the bottom centre.
Image FrameImage(int size = 64);
// The turn of view `view` of `views` round the figure, in degrees.
inline float ViewTurn(int view, int views) {
    return 360.0f * view / views;
}
// Renders a scene into a fresh frame. `lift` raises the floor line in the picture; `clip`
// hides what lies below the floor; `outline` rings the silhouette in the darkest colour.
SpriteArt RenderScene(const Scene& scene, View view, int size = 64, float scale = 1, float lift = 0,
                      bool clip = false, bool outline = true);
// The darkest colour, for outlines.
uint8_t OutlineColor();
// Whether `symbol` ends with `suffix`.
bool EndsWith(std::string_view symbol, std::string_view suffix);

}  // namespace zorv::mkdata
