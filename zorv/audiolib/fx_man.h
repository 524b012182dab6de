// The sound library's front end: checks that the chosen device is one the library drives,
// starts and stops the mixer, and passes every voice request through, turning the mixer's
// failures into its own codes. It holds no voices itself.
#pragma once

#include <cstdint>
#include <span>

#include "audiolib/mixer.h"

namespace zorv {

enum FX_ERRORS : int32_t {
    FX_Warning = -2,
    FX_Error = -1,
    FX_Ok = 0,
    FX_VSSVersion,
    FX_BlasterError,
    FX_SoundCardError,
    FX_InvalidCard,
    FX_ZezedAriError,
    FX_DPMI_Error,
};

struct fx_device {
    int32_t MaxVoices;
    int32_t MaxSampleBits;
    int32_t MaxChannels;
};

extern int32_t FX_ErrorCode;
extern bool FX_Installed;
extern int32_t FX_SoundDevice;

const char* FX_ErrorString(int32_t code);
int32_t FX_SetupCard(int32_t card, fx_device* device);
int32_t FX_GetBlasterSettings();
int32_t FX_SetupSoundBlaster();
int32_t FX_Init(int32_t card, int32_t voices, int32_t channels, int32_t bits, uint32_t rate);
int32_t FX_Shutdown();
int32_t FX_SetCallBack(MV_CallBack function);

void FX_SetVolume(int32_t volume);
int32_t FX_GetVolume();
void FX_SetReverseStereo(int32_t setting);
int32_t FX_GetReverseStereo();
void FX_SetReverb(int32_t reverb);
void FX_SetFastReverb(int32_t reverb);
int32_t FX_GetMaxReverbDelay();
int32_t FX_GetReverbDelay();
void FX_SetReverbDelay(int32_t delay);

bool FX_VoiceAvailable(int32_t priority);
bool FX_SoundActive(int32_t handle);
int32_t FX_SoundsPlaying();
int32_t FX_EndLooping(int32_t handle);
int32_t FX_SetPan(int32_t handle, int32_t vol, int32_t left, int32_t right);
int32_t FX_SetPitch(int32_t handle, int32_t pitchoffset);
int32_t FX_SetFrequency(int32_t handle, int32_t frequency);
int32_t FX_Pan3D(int32_t handle, int32_t angle, int32_t distance);
int32_t FX_StopSound(int32_t handle);
int32_t FX_StopAllSounds();

int32_t FX_PlayVOC(std::span<const uint8_t> data, int32_t pitchoffset, int32_t vol, int32_t left,
                   int32_t right, int32_t priority, uint32_t callbackval);
int32_t FX_PlayLoopedVOC(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         int32_t pitchoffset, int32_t vol, int32_t left, int32_t right,
                         int32_t priority, uint32_t callbackval);
int32_t FX_PlayWAV(std::span<const uint8_t> data, int32_t pitchoffset, int32_t vol, int32_t left,
                   int32_t right, int32_t priority, uint32_t callbackval);
int32_t FX_PlayLoopedWAV(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         int32_t pitchoffset, int32_t vol, int32_t left, int32_t right,
                         int32_t priority, uint32_t callbackval);
int32_t FX_PlayVOC3D(std::span<const uint8_t> data, int32_t pitchoffset, int32_t angle,
                     int32_t distance, int32_t priority, uint32_t callbackval);
int32_t FX_PlayWAV3D(std::span<const uint8_t> data, int32_t pitchoffset, int32_t angle,
                     int32_t distance, int32_t priority, uint32_t callbackval);
int32_t FX_PlayRaw(std::span<const uint8_t> data, uint32_t rate, int32_t pitchoffset, int32_t vol,
                   int32_t left, int32_t right, int32_t priority, uint32_t callbackval);
int32_t FX_PlayLoopedRaw(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         uint32_t rate, int32_t pitchoffset, int32_t vol, int32_t left,
                         int32_t right, int32_t priority, uint32_t callbackval);
int32_t FX_StartDemandFeedPlayback(MV_DemandFeed function, uint32_t rate, int32_t pitchoffset,
                                   int32_t vol, int32_t left, int32_t right, int32_t priority,
                                   uint32_t callbackval);

// Recording is not supported: always FX_Warning with FX_InvalidCard.
int32_t FX_StartRecording(int32_t rate, void (*function)(const uint8_t*, int32_t));
void FX_StopRecord();

// The library's own hooks and helpers.
bool USER_CheckParameter(const char* parameter);
const char* USER_GetText(const char* parameter);
int32_t USRHOOKS_GetMem(void** ptr, uint32_t size);
int32_t USRHOOKS_FreeMem(void* ptr);
int32_t LL_LockMemory();
void LL_UnlockMemory();
// Adds `item` at the head of a doubly linked list whose links lie `next` and `prev` bytes into
// each item; LL_RemoveNode takes it out again.
void LL_AddNode(char* item, char** head, char** tail, int32_t next, int32_t prev);
void LL_RemoveNode(char* item, char** head, char** tail, int32_t next, int32_t prev);

}  // namespace zorv
