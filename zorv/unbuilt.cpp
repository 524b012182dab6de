// Bodies of calls whose modules are not written yet. Each is removed when its module exists.
#include "base/upcalls.h"
#include "game/startup.h"
#include "gfx/upcalls.h"
#include "hud/status_bar.h"
#include "input/upcalls.h"
#include "render/frame.h"
#include "render/scalers.h"
#include "render/visible.h"
#include "sound/upcalls.h"
#include "world/animated_walls.h"
#include "world/doors.h"
#include "world/masked_walls.h"
#include "world/push_walls.h"

namespace zorv {

int ZorvMain(int, char*[]) {
    return 0;
}

ErrorPlace ErrorPlayerPlace() {
    return {};
}
void ErrorShutDown() {}
void IN_FullScreenToggled() {}
CommandRingNeeds LevelZoneCommandRings() {
    return {};
}

CrosshairView CrosshairGameView() {
    return {};
}
ShadeRange FadeShadeRange() {
    return {};
}
int32_t DrawFadeFrame(ShadeRange) {
    return 1;
}
void DrawCinematicPostPic(int32_t) {}

SoundListener LocalListener() {
    return {};
}
bool SerialLinkGame() {
    return false;
}
void PreCacheSoundLump(int32_t, int32_t, int32_t) {}
void ShowSongList(const char* const*, int32_t, int32_t, const char*, void (*)(int32_t),
                  void (*)()) {}
void SetSongMenuHeader(const char*) {}

// The renderer's neighbours: the status bar, the frame, the visible-object list and the
// colour-map row, and the level-object tables that the caster reads.
void DrawPlayScreen(boolean) {}
void ThreeDRefresh() {}
void DrawGameString(int32_t, int32_t, const char*, boolean) {}
byte* shadingtable;
visobj_t vislist[MAXVISIBLE];
visobj_t* visptr = vislist;
void MakeWideDoorVisible(int32_t) {}
std::array<doorobj_t*, MAXDOORS> doorobjlist;
int32_t doornum;
std::array<maskedwallobj_t*, MAXMASKED> maskobjlist;
maskedwallobj_t* FIRSTMASKEDWALL;
std::array<pwallobj_t*, MAXPWALLS> pwallobjlist;
int32_t pwallnum;
std::array<animwall_t, MAXANIMWALLS> animwalls;

}  // namespace zorv
