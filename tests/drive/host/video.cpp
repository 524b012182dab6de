// The scripted host's screen: surfaces in memory, a palette, and every presented frame kept.
#include <cstdio>
#include <memory>
#include <vector>

#include "host/host.h"
#include "host/internal.h"

namespace zorv {

namespace {

// One byte per pixel, rows from the top without padding, which is why the pitch equals the width.
// No bytes means no surface.
struct Pixels {
    std::vector<uint8_t> bytes;
    int width = 0, height = 0;

    // The view borrows the bytes: it must not be used after the vector is replaced, as by a mode
    // change or StopVideo().
    platform::Surface View() {
        if (bytes.empty()) return {};
        return {.pixels = bytes.data(), .width = width, .height = height, .pitch = width};
    }
};

// The palette is kept twice: colors is the one now set, and frame holds a copy beside its pixels,
// so that a captured frame can be saved by itself.
struct VideoState {
    bool running = false;
    bool fullscreen = false;
    bool refuseoffscreen = false;
    bool cursorshown = true;
    std::string caption;
    Pixels screen;
    Pixels offscreen;
    platform::Rgb colors[256] = {};
    host::Frame frame;
    int frames = 0;
};

VideoState video;

}  // namespace

namespace host {

void ResetVideo() {
    video = VideoState{};
}

bool ScreenFullScreen() {
    return video.fullscreen;
}

void RefuseOffscreen(bool refused) {
    video.refuseoffscreen = refused;
}

const std::string& Caption() {
    return video.caption;
}

bool CursorShown() {
    return video.cursorshown;
}

const Frame& LastFrame() {
    return video.frame;
}

int FramesPresented() {
    return video.frames;
}

bool SavePpm(const Frame& frame, const std::string& path) {
    // The file is closed on every way out; the deleter is not called when the open failed.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    std::fprintf(file.get(), "P6\n%d %d\n255\n", frame.width, frame.height);
    std::vector<uint8_t> rgb;
    rgb.reserve(frame.pixels.size() * 3);
    // PPM has no palette, so each index becomes three bytes: a 320 x 200 frame has 64000 indices
    // and writes 192000 bytes after the header.
    for (uint8_t index : frame.pixels) {
        const platform::Rgb& c = frame.colors[index];
        rgb.insert(rgb.end(), {c.r, c.g, c.b});
    }
    return std::fwrite(rgb.data(), 1, rgb.size(), file.get()) == rgb.size();
}

}  // namespace host

namespace platform {

bool StartVideo() {
    video.running = true;
    return true;
}

// Frees both surfaces but leaves the palette, the caption and the last frame, which can still be
// saved afterwards.
void StopVideo() {
    video.running = false;
    video.screen = {};
    video.offscreen = {};
}

bool VideoRunning() {
    return video.running;
}

void Quit() {
    StopVideo();
}

void SetCaption(const char* title, const char*) {
    video.caption = title;
}

void ShowCursor(bool shown) {
    video.cursorshown = shown;
}

bool SetVideoMode(int width, int height, bool fullscreen) {
    if (!video.running || width <= 0 || height <= 0) return false;
    // An off-screen surface of the same size keeps its contents through a mode change; one of
    // another size is dropped, and Offscreen() makes the next.
    if (video.offscreen.width != width || video.offscreen.height != height) video.offscreen = {};
    // The screen is always new and filled with index 0, so a Surface taken before this call no
    // longer points at it.
    video.screen = {.bytes = std::vector<uint8_t>(size_t(width) * size_t(height)),
                    .width = width,
                    .height = height};
    video.fullscreen = fullscreen;
    return true;
}

Surface Screen() {
    return video.screen.View();
}

// Made on first use, at the size of the screen. A refusal only stops the making: a surface that
// already exists is still handed out.
Surface Offscreen() {
    if (video.offscreen.bytes.empty() && !video.screen.bytes.empty() && !video.refuseoffscreen)
        video.offscreen = {.bytes = std::vector<uint8_t>(video.screen.bytes.size()),
                           .width = video.screen.width,
                           .height = video.screen.height};
    return video.offscreen.View();
}

void StretchOffscreen(int width, int height) {
    Pixels& from = video.offscreen;
    Pixels& to = video.screen;
    if (from.bytes.empty() || to.bytes.empty() || width <= 0 || height <= 0) return;
    // A part larger than the source is cut to it, so that no read goes past its rows.
    if (width > from.width) width = from.width;
    if (height > from.height) height = from.height;
    // Nearest neighbour: each screen pixel takes the source pixel under its top-left corner.
    for (int y = 0; y < to.height; y++) {
        // Multiplied before dividing, or the whole-number division would give 0 for every row. As
        // y is below to.height the result stays below height: 100 source rows on 200 screen rows
        // take y = 199 to row 99.
        const uint8_t* row = &from.bytes[size_t(y * height / to.height) * size_t(from.width)];
        uint8_t* out = &to.bytes[size_t(y) * size_t(to.width)];
        for (int x = 0; x < to.width; x++) out[x] = row[x * width / to.width];
    }
}

// Copies the pixels, so drawing on the screen afterwards does not alter the captured frame until
// the next call.
void UpdateScreen() {
    if (video.screen.bytes.empty()) return;
    video.frame.width = video.screen.width;
    video.frame.height = video.screen.height;
    video.frame.pixels = video.screen.bytes;
    for (int i = 0; i < 256; i++) video.frame.colors[i] = video.colors[i];
    video.frames++;
}

bool ToggleFullScreen() {
    if (video.screen.bytes.empty()) return false;
    video.fullscreen = !video.fullscreen;
    return true;
}

void SetColors(const Rgb colors[256]) {
    // With no mode set the call is ignored, and the palette stays as it was.
    if (video.screen.bytes.empty()) return;
    for (int i = 0; i < 256; i++) video.colors[i] = colors[i];
    // An 8-bit display shows a new palette at once, on the frame already shown: a fade-in
    // after the last present brings that frame up.
    for (int i = 0; i < 256; i++) video.frame.colors[i] = colors[i];
}

void GetColors(Rgb colors[256]) {
    for (int i = 0; i < 256; i++) colors[i] = video.colors[i];
}

}  // namespace platform

}  // namespace zorv
