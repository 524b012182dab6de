// The window and its 8-bit surfaces over SDL 1.2.
#include <cstdio>

#include <SDL.h>

#include "platform/platform.h"

namespace zorv::platform {

namespace {

// SDL owns screen, so it is not freed here; offscreen is created and freed by this code.
SDL_Surface* screen = nullptr;
SDL_Surface* offscreen = nullptr;

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_AUDIO;

Surface View(SDL_Surface* surface) {
    if (surface == nullptr) return {};
    return {.pixels = static_cast<uint8_t*>(surface->pixels),
            .width = surface->w,
            .height = surface->h,
            .pitch = surface->pitch};
}

// Leaves the pointer null, which makes the next Offscreen call create a new surface if a mode is
// set.
void FreeOffscreen() {
    if (offscreen != nullptr) SDL_FreeSurface(offscreen);
    offscreen = nullptr;
}

}  // namespace

bool StartVideo() {
    // The clock or the joysticks may have started SDL already.
    const int result = SDL_WasInit(0) == 0 ? SDL_Init(kSubsystems) : SDL_InitSubSystem(kSubsystems);
    if (result == 0) return true;
    std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
    return false;
}

void StopVideo() {
    FreeOffscreen();
    screen = nullptr;  // SDL frees the screen surface itself
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool VideoRunning() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void Quit() {
    FreeOffscreen();
    screen = nullptr;
    SDL_Quit();
}

void SetCaption(const char* title, const char* icon) {
    SDL_WM_SetCaption(title, icon);
}

void ShowCursor(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool SetVideoMode(int width, int height, bool fullscreen) {
    Uint32 flags = SDL_SWSURFACE | SDL_HWPALETTE;
    if (fullscreen) flags |= SDL_FULLSCREEN;
    SDL_Surface* surface = SDL_SetVideoMode(width, height, 8, flags);
    if (surface == nullptr) return false;
    // An off-screen surface of another size would no longer match the screen. Going from 320x200
    // to 640x400 frees it; setting the same size again keeps it.
    if (offscreen != nullptr && (offscreen->w != width || offscreen->h != height)) FreeOffscreen();
    screen = surface;
    return true;
}

Surface Screen() {
    return View(screen);
}

Surface Offscreen() {
    if (offscreen == nullptr && screen != nullptr) {
        offscreen = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 8, 0, 0, 0, 0);
        // A new 8-bit surface has a palette of its own. Copying the screen's makes a pixel value
        // mean the same colour in both, and SetColors keeps it so.
        if (offscreen != nullptr) SDL_SetColors(offscreen, screen->format->palette->colors, 0, 256);
    }
    return View(offscreen);
}

void StretchOffscreen(int width, int height) {
    if (screen == nullptr || offscreen == nullptr) return;
    SDL_Rect source = {0, 0, static_cast<Uint16>(width), static_cast<Uint16>(height)};
    SDL_Rect whole = {0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(screen->h)};
    // Both surfaces are 8-bit, so palette indexes are repeated, not blended: 320x200 onto 640x400
    // turns each pixel into a 2x2 block.
    SDL_SoftStretch(offscreen, &source, screen, &whole);
}

void UpdateScreen() {
    // Four zeros stand for the whole surface.
    if (screen != nullptr) SDL_UpdateRect(screen, 0, 0, 0, 0);
}

bool ToggleFullScreen() {
    return screen != nullptr && SDL_WM_ToggleFullScreen(screen) != 0;
}

void SetColors(const Rgb colors[256]) {
    // Before a mode is set there is no palette to write, and the colours are dropped, not kept for
    // later.
    if (screen == nullptr) return;
    SDL_Color table[256];
    for (int i = 0; i < 256; i++) table[i] = {colors[i].r, colors[i].g, colors[i].b, 0};
    SDL_SetColors(screen, table, 0, 256);
    if (offscreen != nullptr) SDL_SetColors(offscreen, table, 0, 256);
}

void GetColors(Rgb colors[256]) {
    // The caller gets a full table of 256 in either case: black without a palette, and black for
    // entries past the end of a shorter one.
    if (screen == nullptr || screen->format->palette == nullptr) {
        for (int i = 0; i < 256; i++) colors[i] = {0, 0, 0};
        return;
    }
    const SDL_Palette* palette = screen->format->palette;
    for (int i = 0; i < 256; i++) {
        const SDL_Color& c = i < palette->ncolors ? palette->colors[i] : SDL_Color{0, 0, 0, 0};
        colors[i] = {c.r, c.g, c.b};
    }
}

}  // namespace zorv::platform
