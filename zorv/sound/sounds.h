// The sound-effect front end: plays sounds by number, centred or at a map position heard by the
// local player, decides which instance of a sound may play, and keeps a playing sound's lump in
// memory until its voice ends. Every play call returns the voice's handle, 0 when the sound is
// not heard.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"
#include "sound/sound_numbers.h"

namespace zorv {

enum SoundFlags : uint8_t {
    SD_MANYATONCE = 0x02,    // several instances may play at once
    SD_FIXEDPITCH = 0x08,    // never vary the pitch
    SD_WAITPREVIOUS = 0x10,  // do not start while the previous instance still plays
};

struct sound_t {
    int32_t snds[2];  // the lump, per sound type; -1 for none
    uint8_t flags;
    uint8_t priority;  // 1 to 16, higher wins a voice
    uint8_t count;     // voices now playing it
    int32_t prevhandle;
    int32_t prevdistance;
};

constexpr int32_t NUMSOUNDS = SD_LASTSOUND + 1;
extern std::array<sound_t, NUMSOUNDS> sounds;
extern boolean SD_Started;
extern int32_t remotestart;

int32_t SD_Startup(boolean bombonerror);
int32_t SD_SetupFXCard(int32_t* numvoices, int32_t* numbits, int32_t* numchannels);
void SD_Shutdown();

boolean SD_SoundOkay(int32_t sndnum);
int32_t SD_Play(int32_t sndnum);
// `angle` 0 to 31 (0 ahead, 8 right), `distance` 0 to 255.
int32_t SD_Play3D(int32_t sndnum, int32_t angle, int32_t distance);
// A source at (x, y) heard from (px, py), whatever the listener faces.
int32_t SD_PlayPositionedSound(int32_t sndnum, int32_t px, int32_t py, int32_t x, int32_t y);
// A source at (x, y) heard by the local player as it faces.
int32_t SD_PlaySoundRTP(int32_t sndnum, int32_t x, int32_t y);
int32_t SD_PlayPitchedSound(int32_t sndnum, int32_t volume, int32_t pitch);

void SD_PanRTP(int32_t handle, int32_t x, int32_t y);
void SD_PanPositionedSound(int32_t handle, int32_t px, int32_t py, int32_t x, int32_t y);
void SD_SetPan(int32_t handle, int32_t vol, int32_t left, int32_t right);
void SD_SetSoundPitch(int32_t handle, int32_t pitch);

void SD_StopSound(int32_t handle);
void SD_StopAllSounds();
int32_t SD_SoundActive(int32_t handle);
// Waits tic by tic while the voice plays, until a key or mouse button.
void SD_WaitSound(int32_t handle);

void SD_PreCacheSound(int32_t num);
void SD_PreCacheSoundGroup(int32_t lo, int32_t hi);
int32_t SoundNumber(int32_t x);
// The end-of-voice call: the sound's lump may be purged once no voice plays it.
void SD_MakeCacheable(uint32_t sndnum);

}  // namespace zorv
