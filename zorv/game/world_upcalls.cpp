// The simulation's calls upward: what it needs of the frame loop and the renderer's level
// settings.
#include "actors/upcalls.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/pictures.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "net/upcalls.h"
#include "player/upcalls.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/planes.h"
#include "render/view.h"
#include "world/upcalls.h"

namespace zorv {

int32_t LevelSky() {
    return sky;
}

boolean LevelFog() {
    return fog != 0;
}

int32_t FrameTics() {
    return tics;
}

void ResetFrameClock(int32_t time) {
    oldtime = time;
}

void RefreshView() {
    ThreeDRefresh();
}

void ChangeWeaponScale(int32_t delta) {
    weaponscale += delta;
}

void ShowPushWallEscape() {
    const int32_t lump = W_CheckNumForName("imfree");
    if (lump < 0) return;
    VWB_DrawPic(0, 0, W_CacheLumpNum<pic_t>(lump, PU_CACHE, Cvt_pic_t, 1));
    VW_UpdateScreen();
    I_Delay(20);
}

}  // namespace zorv
