// The audio driver: opens SDL_mixer's device in the mixer's format, loops a silent chunk on
// channel 0 and carries the mixer's pages out through an effect registered on that channel.
// Also the sound library's lock guard and the stand-ins for the old machine's memory services.
#pragma once

#include <cstdint>

#include "base/audio_lock.h"

namespace zorv {

enum DSL_ERRORS : int32_t {
    DSL_Warning = -2,
    DSL_Error = -1,
    DSL_Ok = 0,
    DSL_SDLInitFailure,
    DSL_MixerActive,
    DSL_MixerInitFailure,
};

extern int32_t DSL_ErrorCode;

// Advances the mixer's ring by one page, mixes it, and gives the page's start.
using DSL_PageService = uint8_t* (*)();

const char* DSL_ErrorString(int32_t code);
int32_t DSL_Init();
void DSL_Shutdown();

// `mixmode` bit 0: stereo; bit 1: 16-bit samples. Opens the device; a device that is granted in
// another format than the one asked for is closed again and reported as a failure.
int32_t DSL_BeginBufferedPlayback(uint8_t* ring, int32_t ringsize, int32_t pages, int32_t rate,
                                  int32_t mixmode, DSL_PageService service);
// As DSL_BeginBufferedPlayback without a device: pages go out only through DSL_FillStream.
void DSL_AttachPages(uint8_t* ring, int32_t ringsize, int32_t pages, int32_t rate,
                     DSL_PageService service);
void DSL_StopPlayback();
// The rate of the open device (the requested one without a device).
int32_t DSL_GetPlaybackRate();

// Fills `length` bytes of output from page after page, continuing a page that the last call
// left unfinished. What the effect does on each request of the device; takes the lock.
void DSL_FillStream(uint8_t* stream, int32_t length);

// The sound library's lock: the audio callback holds it for its whole run, and every entry
// point of the library takes it. Re-entrant for the thread that holds it.
int32_t DisableInterrupts();
void RestoreInterrupts(int32_t flags);
using SoundLock = AudioLockGuard;

// Memory of the old machine's real-mode area, here from the C heap.
int32_t DPMI_GetDOSMemory(void** ptr, intptr_t* descriptor, int32_t length);
int32_t DPMI_FreeDOSMemory(intptr_t descriptor);
int32_t DPMI_LockMemory(void* address, uint32_t length);
int32_t DPMI_LockMemoryRegion(void* start, void* end);
int32_t DPMI_UnlockMemory(void* address, uint32_t length);
int32_t DPMI_UnlockMemoryRegion(void* start, void* end);
int32_t DPMI_GetRealModeVector(int32_t num);
void DPMI_SetRealModeVector(int32_t num, int32_t vector);
int32_t DPMI_CallRealModeFunction(void* callregs);

}  // namespace zorv
