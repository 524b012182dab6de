// The sound-effect front end: plays sounds by number, centred or at a map position heard by the
// local player. Every call returns the voice's handle, 0 when the sound is not heard.
#pragma once

#include <cstdint>

#include "sound/sound_numbers.h"

namespace zorv {

int32_t SD_Play(int32_t sndnum);
int32_t SD_PlaySoundRTP(int32_t sndnum, int32_t x, int32_t y);
int32_t SD_PlayPitchedSound(int32_t sndnum, int32_t volume, int32_t pitch);
void SD_StopSound(int32_t handle);

}  // namespace zorv
