// Pitch offsets in cents as 16.16 frequency factors.
#pragma once

#include <cstdint>

namespace zorv {

// 65536 for 0 cents, twice that for 1200; steps of 4 cents within each semitone.
uint32_t PITCH_GetScale(int32_t pitchoffset);

int32_t PITCH_LockMemory();
void PITCH_UnlockMemory();

}  // namespace zorv
