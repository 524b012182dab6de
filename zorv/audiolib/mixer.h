// The voice mixer: up to the configured number of voices mixed in software into a ring of
// 256-frame pages that the audio driver streams out. Each voice has a rate, a pitch, a volume
// row per output channel and a priority; a new sound steals the weakest voice when the pool is
// empty, and every voice that ends, is stopped or is stolen calls the end-of-voice function.
// Every entry point takes the sound library's lock for its whole run.
#pragma once

#include <cstdint>
#include <span>

namespace zorv {

enum MV_Errors : int32_t {
    MV_Warning = -2,
    MV_Error = -1,
    MV_Ok = 0,
    MV_UnsupportedCard,
    MV_NotInstalled,
    MV_NoVoices,
    MV_NoMem,
    MV_VoiceNotFound,
    MV_BlasterError,
    MV_PasError,
    MV_SoundScapeError,
    MV_SoundSourceError,
    MV_DPMI_Error,
    MV_InvalidVOCFile,
    MV_InvalidWAVFile,
    MV_InvalidMixMode,
    MV_SoundSourceFailure,
    MV_IrqFailure,
    MV_DMAFailure,
    MV_DMA16Failure,
    MV_NullRecordFunction,
};

// Called with a voice's callback value when it returns to the pool.
using MV_CallBack = void (*)(uint32_t callbackval);
// Supplies the next block of a demand-fed voice: its start and its length in bytes of 8-bit
// unsigned samples; a length of 0 means nothing yet.
using MV_DemandFeed = void (*)(const uint8_t** block, uint32_t* length);

extern int32_t MV_ErrorCode;
extern bool MV_Installed;

const char* MV_ErrorString(int32_t code);

// Starts the mixer and the audio device. `channels` 1 or 2, `bits` 8 or 16.
int32_t MV_Init(int32_t card, int32_t rate, int32_t voices, int32_t channels, int32_t bits);
// As MV_Init, but no device is opened: pages are mixed only when MV_MixOffline asks for them.
// Lets the mix be measured without sound hardware.
int32_t MV_InitOffline(int32_t rate, int32_t voices, int32_t channels, int32_t bits);
// Fills `out` with mixed output exactly as the audio device would be fed.
void MV_MixOffline(std::span<uint8_t> out);
int32_t MV_Shutdown();

int32_t MV_StartPlayback();
void MV_StopPlayback();

bool MV_VoiceAvailable(int32_t priority);
bool MV_VoicePlaying(int32_t handle);
int32_t MV_VoicesPlaying();
int32_t MV_Kill(int32_t handle);
int32_t MV_KillAllVoices();
int32_t MV_EndLooping(int32_t handle);
int32_t MV_SetPitch(int32_t handle, int32_t pitchoffset);
int32_t MV_SetFrequency(int32_t handle, int32_t frequency);
int32_t MV_SetPan(int32_t handle, int32_t vol, int32_t left, int32_t right);
// `angle` 0 to 31 (0 ahead, 8 right, 16 behind, 24 left); `distance` 0 to 255, negative when
// the source is behind.
int32_t MV_Pan3D(int32_t handle, int32_t angle, int32_t distance);

void MV_SetVolume(int32_t volume);
int32_t MV_GetVolume();
void MV_SetReverseStereo(int32_t setting);
int32_t MV_GetReverseStereo();
void MV_SetCallBack(MV_CallBack function);
void MV_SetReverb(int32_t reverb);
void MV_SetFastReverb(int32_t reverb);
int32_t MV_GetMaxReverbDelay();
int32_t MV_GetReverbDelay();
void MV_SetReverbDelay(int32_t delay);

// Sample sources. Each returns the new voice's handle, or MV_Error with MV_ErrorCode set.
// `vol`, `left`, `right` 0 to 255; `pitchoffset` in cents.
int32_t MV_PlayRaw(std::span<const uint8_t> data, uint32_t rate, int32_t pitchoffset, int32_t vol,
                   int32_t left, int32_t right, int32_t priority, uint32_t callbackval);
// Loops from `loopstart` to `loopend`, both inclusive sample indexes; a negative start plays once.
int32_t MV_PlayLoopedRaw(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         uint32_t rate, int32_t pitchoffset, int32_t vol, int32_t left,
                         int32_t right, int32_t priority, uint32_t callbackval);
int32_t MV_PlayWAV(std::span<const uint8_t> data, int32_t pitchoffset, int32_t vol, int32_t left,
                   int32_t right, int32_t priority, uint32_t callbackval);
// Loop bounds in samples; -1 for none.
int32_t MV_PlayLoopedWAV(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         int32_t pitchoffset, int32_t vol, int32_t left, int32_t right,
                         int32_t priority, uint32_t callbackval);
int32_t MV_PlayWAV3D(std::span<const uint8_t> data, int32_t pitchoffset, int32_t angle,
                     int32_t distance, int32_t priority, uint32_t callbackval);
int32_t MV_PlayVOC(std::span<const uint8_t> data, int32_t pitchoffset, int32_t vol, int32_t left,
                   int32_t right, int32_t priority, uint32_t callbackval);
// Loop bounds in bytes from the start of the samples of the sound block that holds them; -1 for
// none.
int32_t MV_PlayLoopedVOC(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         int32_t pitchoffset, int32_t vol, int32_t left, int32_t right,
                         int32_t priority, uint32_t callbackval);
int32_t MV_PlayVOC3D(std::span<const uint8_t> data, int32_t pitchoffset, int32_t angle,
                     int32_t distance, int32_t priority, uint32_t callbackval);
// 8-bit unsigned samples at `rate`, fetched from `function` whenever the last block is used up.
int32_t MV_StartDemandFeedPlayback(MV_DemandFeed function, uint32_t rate, int32_t pitchoffset,
                                   int32_t vol, int32_t left, int32_t right, int32_t priority,
                                   uint32_t callbackval);

// Recording is not supported.
int32_t MV_StartRecording(int32_t rate, void (*function)(const uint8_t*, int32_t));
void MV_StopRecord();
int32_t MV_TestPlayback();

int32_t MV_LockMemory();
void MV_UnlockMemory();

// The page interface of a card that pulls its pages itself: the current page (the right
// channel's start for the Right form) and the page size in bytes.
void MV_ServiceGus(uint8_t** page, uint32_t* length);
void MV_ServiceRightGus(uint8_t** page, uint32_t* length);
void ClearBuffer_DW(void* pointer, uint32_t value, uint32_t count);

}  // namespace zorv
