// The drawing foundation's calls upward.
#include "gfx/upcalls.h"

#include "player/player_move.h"
#include "player/player_state.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "state/play_state.h"

namespace zorv {

void SetTopPitchLimit(int32_t limit) {
    dTopYZANGLELIMIT = limit;
}

CrosshairView CrosshairGameView() {
    CrosshairView view{.ingame = ingame != 0, .paused = GamePaused != 0, .tilt = iG_playerTilt};
    if (locplayerstate != nullptr) {
        view.health = locplayerstate->health;
        view.maxhitpoints = MaxHitpointsForCharacter(locplayerstate);
    }
    // Without a player there is nothing to colour the crosshair by.
    if (view.maxhitpoints <= 0) view.ingame = false;
    return view;
}

ShadeRange FadeShadeRange() {
    return {.maxshade = maxshade, .minshade = minshade};
}

int32_t DrawFadeFrame(ShadeRange range) {
    maxshade = range.maxshade;
    minshade = range.minshade;
    // Only the palette fades when there is no level to draw.
    if (levelinmemory) ThreeDRefresh();
    CalcTics();
    return tics;
}

}  // namespace zorv
