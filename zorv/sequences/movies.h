// The scripted cinematic player and its drawers.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Plays the script `name`, from a lump when `uselumpy`.
void PlayMovie(const char* name, boolean uselumpy);

// A background picture: colour indices column by column after the header; column c starts
// at byte LPICHEADERSIZE + c * height.
struct lpic_t {
    int16_t width;
    int16_t height;
    int16_t orgx;
    int16_t orgy;
    byte data[];
};
constexpr int32_t LPICHEADERSIZE = 8;

// The background picture of the lump, cached; a lump that does not hold its whole picture is a
// fatal error.
const lpic_t* CacheBackground(int32_t lump);

// A background or backdrop on screen.
struct backevent {
    char name[10];
    int32_t duration;       // update steps left
    int32_t backdropwidth;  // columns over which the picture wraps
    int32_t currentoffset;  // 16.16: the picture column at the left screen edge
    int32_t dx;             // 16.16 per step
    int32_t yoffset;        // screen row of the picture's top
    int32_t height;         // joined backgrounds: rows a column
    byte* data;             // joined backgrounds: the picture, column by column
};

// Copies `height` bytes down one screen column.
void DrawFilmPost(byte* dest, const byte* src, int32_t height);
// A still or scrolling one-picture background; true when drawn.
boolean DrawCinematicBackground(const backevent& back);
// A column-post picture over what is drawn, each post unscaled; true when drawn.
boolean DrawCinematicBackdrop(const backevent& back);

}  // namespace zorv
