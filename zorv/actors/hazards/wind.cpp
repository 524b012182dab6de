/*
 * Plays one wind sound for all wind actors, its volume set by the nearest one that shares an area
 * with a player. The first wind actor to think in a tic resets the shared distance and drifts the
 * pitch, and later ones may lower the distance. StopWind returns this shared state to its starting
 * values.
 */
#include "actors/hazards/devices.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/state_builders.h"
#include "audiolib/fx_man.h"
#include "base/fixed.h"
#include "base/random.h"
#include "input/clock.h"
#include "sound/sounds.h"
#include "state/play_state.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t FAR_AWAY = 1000;
constexpr int32_t AUDIBLE = 254;
constexpr int32_t SILENT = 255;
constexpr int32_t FADE_STEP = 3;

}  // namespace

int32_t WindDistance = FAR_AWAY;
int32_t WindCurrentDistance = FAR_AWAY;
int32_t WindHandle = -1;
int32_t WindLastTic = -1;
int32_t WindPitch = 0;
int32_t WindPitchRate = 0;
int32_t WindDestPitch = 0;
int32_t WindPlaying = 0;

const statetype s_wind = Still(-1, 0, T_Wind, &s_wind);

void T_Wind(objtype* ob) {
    if (GetTicCount() > WindLastTic) {
        WindDistance = FAR_AWAY;
        WindPitch += WindPitchRate;
        if (WindPitch == WindDestPitch) {
            // The pitch glides by one per tic towards a drawn target: a draw of 100 gives 100 * 8
            // - 1024 = -224.
            WindDestPitch = RNG() * 8 - 1024;
            WindPitchRate = WindDestPitch < WindPitch ? -1 : 1;
        }
        WindLastTic = GetTicCount();
    }
    if (AreaHasPlayer(ob)) {
        // The shift by 13 counts eighths of a tile, so AUDIBLE reaches a little under 32 tiles.
        int32_t d = FindDistance(ob->x - player->x, ob->y - player->y) >> 13;
        if (d < WindDistance) WindDistance = d;
    } else if (WindDistance > FAR_AWAY) {
        WindDistance = FAR_AWAY;
    }
    if (WindDistance <= AUDIBLE) {
        WindCurrentDistance = WindDistance;
        WindPlaying = 1;
    } else if (WindPlaying) {
        // Fades instead of cutting off: from distance 200, 19 thinks reach 257 and stop the sound.
        WindCurrentDistance += FADE_STEP;
        if (WindCurrentDistance >= SILENT) {
            SD_StopSound(WindHandle);
            WindHandle = -1;
            WindPlaying = 0;
        }
    }
    if (!WindPlaying) return;
    int32_t volume = SILENT - WindCurrentDistance;
    if (WindHandle != -1 && SD_SoundActive(WindHandle)) {
        SD_SetSoundPitch(WindHandle, WindPitch);
        SD_SetPan(WindHandle, volume, volume, volume);
    } else {
        WindHandle = SD_PlayPitchedSound(SD_WINDSND, volume, WindPitch);
    }
}

void StopWind() {
    FX_SetReverb(0);
    if (WindHandle != -1) SD_StopSound(WindHandle);
    WindDistance = WindCurrentDistance = FAR_AWAY;
    // A last tic of -1 lets the next T_Wind start afresh even if the clock has restarted.
    WindHandle = WindLastTic = -1;
    WindPitch = WindPitchRate = WindDestPitch = WindPlaying = 0;
    // Once the level has been freed its actors and their sounds are gone.
    if (!levelinmemory) return;
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next)
        if (ob->soundhandle != -1) {
            SD_StopSound(ob->soundhandle);
            ob->soundhandle = -1;
        }
}

}  // namespace zorv
