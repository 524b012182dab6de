// Bodies of calls whose modules are not written yet. Each is removed when its module exists.
#include "base/upcalls.h"
#include "game/startup.h"
#include "gfx/upcalls.h"
#include "input/upcalls.h"
#include "sound/sounds.h"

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

int32_t SD_Play(int32_t) {
    return 0;
}
int32_t SD_PlaySoundRTP(int32_t, int32_t, int32_t) {
    return 0;
}
int32_t SD_PlayPitchedSound(int32_t, int32_t, int32_t) {
    return 0;
}
void SD_StopSound(int32_t) {}

}  // namespace zorv
