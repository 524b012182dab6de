/*
 * Holds the chosen screen size and looks up the layout values that go with its width. Only the
 * width selects a table row; the height is stored as given.
 */
#include "gfx/resolution.h"

#include "gfx/upcalls.h"

#include <array>

namespace zorv {

namespace {

struct Resolution {
    int32_t width;
    int32_t focalwidth;
    int32_t healthx, healthy;
    int32_t ammox, ammoy;
    int32_t toplimit;  // how far the view may pitch downward
};

// The widths must stay distinct, since the search does not stop at the first match and a later
// duplicate would win.
constexpr std::array<Resolution, 3> kResolutions = {{
    {.width = 320,
     .focalwidth = 160,
     .healthx = 20,
     .healthy = 185,
     .ammox = 300,
     .ammoy = 184,
     .toplimit = 250},
    {.width = 640,
     .focalwidth = 180,
     .healthx = 40,
     .healthy = 466,
     .ammox = 600,
     .ammoy = 464,
     .toplimit = 238},
    {.width = 800,
     .focalwidth = 200,
     .healthx = 40,
     .healthy = 585,
     .ammox = 750,
     .ammoy = 584,
     .toplimit = 512},
}};

}  // namespace

// These starting values match the 640 row of the table, so they agree with each other before any
// resolution is chosen.
int32_t iGLOBAL_SCREENWIDTH = 640;
int32_t iGLOBAL_SCREENHEIGHT = 480;
int32_t iGLOBAL_SCREENBWIDE = 0;
int32_t iG_SCREENWIDTH = 0;
int32_t iGLOBAL_FOCALWIDTH = 180;
double dGLOBAL_FPFOCALWIDTH = 180.0;
int32_t iGLOBAL_HEALTH_X = 40, iGLOBAL_HEALTH_Y = 466;
int32_t iGLOBAL_AMMO_X = 600, iGLOBAL_AMMO_Y = 464;

void SetZorvScreenRes(int32_t width, int32_t height) {
    iGLOBAL_SCREENWIDTH = width;
    iGLOBAL_SCREENHEIGHT = height;
    iGLOBAL_SCREENBWIDE = 0;
    iG_SCREENWIDTH = 0;
    // An unlisted width leaves the focal width, positions and pitch limit of the previous choice
    // in force.
    for (const Resolution& res : kResolutions) {
        if (res.width != width) continue;
        iGLOBAL_FOCALWIDTH = res.focalwidth;
        dGLOBAL_FPFOCALWIDTH = res.focalwidth;
        iGLOBAL_HEALTH_X = res.healthx;
        iGLOBAL_HEALTH_Y = res.healthy;
        iGLOBAL_AMMO_X = res.ammox;
        iGLOBAL_AMMO_Y = res.ammoy;
        SetTopPitchLimit(res.toplimit);
    }
}

}  // namespace zorv
