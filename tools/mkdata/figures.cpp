#include "figures.h"

namespace zorv::mkdata {

Image FrameImage(int size) {
    Image image(size, size);
    return image;
}

uint8_t OutlineColor() {
    return RampColor(RampId::kSlate, 15);
}

bool EndsWith(std::string_view symbol, std::string_view suffix) {
    return symbol.size() >= suffix.size() && symbol.substr(symbol.size() - suffix.size()) == suffix;
}

SpriteArt RenderScene(const Scene& scene, View view, int size, float scale, float lift, bool clip,
                      bool outline) {
    // The frame is one tile: `size` pixels wide and high, its bottom row the floor. Figures
    // larger than that reach beyond the frame, so the canvas has a margin above and aside.
    const int margin = size / 2;
    SpriteArt art;
    art.origsize = size;
    art.image = Image(size + 2 * margin, size + margin);
    art.image.frameX = -margin;
    art.image.frameY = -margin;
    Camera camera(art.image, static_cast<float>(size / 2 + margin),
                  static_cast<float>(size + margin) - lift, view, scale);
    if (clip) camera.ClipBelowFloor();
    camera.Draw(scene);
    if (outline) camera.Outline(OutlineColor());
    return art;
}

}  // namespace zorv::mkdata
