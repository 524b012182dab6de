// What the mixer shares with its sample readers and its reverb: the voice record, the output
// configuration and the calls that take, set up and start a voice. Only audiolib uses it, and
// always with the sound library's lock held.
#pragma once

#include <cstdint>

#include "audiolib/mixer.h"

namespace zorv {

enum wavedata : int32_t { Raw = 0, VOC = 1, DemandFeed = 2, WAV = 3 };

// What a block reader reports.
enum playbackstatus : int32_t { NoMoreData = 0, KeepPlaying = 1 };

constexpr int32_t MixBufferSize = 4096;  // bytes in the page ring
constexpr int32_t MixPageSamples = 256;  // output frames in every page
constexpr int32_t MaxWindowSamples = 32768;
// The most source samples one output sample may step over, so that the 16.16 arithmetic of a
// window never leaves 32 bits.
constexpr uint32_t MaxRateScale = 256u << 16;

struct VoiceNode;

// Mixes `count` output samples of the voice's window at `position` into `dest`.
struct MixCursor {
    const uint8_t* source;
    uint32_t position;
    uint32_t rate;
    uint8_t* dest;
    const int16_t* left;
    const int16_t* right;
};
using MixFunction = void (*)(MixCursor& cursor, int32_t count);
using BlockReader = playbackstatus (*)(VoiceNode& voice);

struct VoiceNode {
    VoiceNode* next;
    VoiceNode* prev;

    wavedata wavetype;
    int32_t bits;  // 8 or 16: sample size of the current block

    BlockReader GetSound;
    MixFunction mix;

    // The source: the data it came from, where the next block or window starts and where the
    // data ends. The readers never read past `DataEnd`.
    const uint8_t* DataStart;
    const uint8_t* DataEnd;
    const uint8_t* NextBlock;
    const uint8_t* LoopStart;
    const uint8_t* LoopEnd;
    uint32_t LoopCount;
    uint32_t LoopSize;
    uint32_t BlockLength;

    uint32_t PitchScale;
    uint32_t FixedPointBufferSize;

    const uint8_t* sound;
    uint32_t length;
    uint32_t SamplingRate;
    uint32_t RateScale;
    uint32_t position;

    int32_t Playing;
    int32_t handle;
    int32_t priority;

    MV_DemandFeed DemandFeed;

    const int16_t* LeftVolume;
    const int16_t* RightVolume;

    uint32_t callbackval;

    // VOC reading state: the previous block's type, the parameters of an extended block, the
    // caller's loop in bytes before it is found, and whether a repeat section has sound.
    int32_t VocLastType;
    uint32_t VocExtendedRate;
    bool VocExtendedValid;
    int32_t VocRequestedLoopStart;
    int32_t VocRequestedLoopEnd;
    const uint8_t* VocRepeatStart;
    bool VocRepeatHasSound;
};

extern int32_t MV_MixRate;
extern int32_t MV_Channels;
extern int32_t MV_Bits;
extern int32_t MV_SampleSize;  // bytes of one output frame
extern int32_t MV_BufferSize;  // bytes of one page
extern int32_t MV_NumberOfBuffers;
extern int32_t MV_RightChannelOffset;  // in output samples (8-bit bytes or 16-bit words)
extern int32_t MV_Silence;
extern uint8_t* MV_MixBuffer[MixBufferSize / 256 + 1];
extern int32_t MV_MixPage;
extern uint8_t* MV_HarshClipTable;  // 512 entries; index 128 is level 0
extern int16_t MV_VolumeTable[64][256];

struct Pan {
    uint8_t left;
    uint8_t right;
};
extern Pan MV_PanTable[32][64];

extern int32_t MV_ReverbLevel;
extern const int16_t* MV_ReverbTable;
extern int32_t MV_ReverbDelay;  // bytes

// Takes a voice for a new sound, stealing a weaker one if need be; null with MV_NoVoices.
VoiceNode* MV_AllocVoice(int32_t priority);
// Puts a set-up voice into the list after every voice of equal or higher priority.
void MV_PlayVoice(VoiceNode& voice);
void MV_SetVoiceVolume(VoiceNode& voice, int32_t vol, int32_t left, int32_t right);
void MV_SetVoiceMixMode(VoiceNode& voice);
// Recomputes the voice's step from its rate and pitch.
void MV_SetVoiceRate(VoiceNode& voice);
// Volume and pan of a source at `angle` and `distance`, as MV_Pan3D takes them.
void MV_Pan3DVolumes(int32_t angle, int32_t distance, int32_t& vol, int32_t& left, int32_t& right);

// Clears a voice's source fields and gives it the common set-up of every play function.
void MV_SetupVoice(VoiceNode& voice, wavedata type, BlockReader reader, uint32_t rate,
                   int32_t pitchoffset);

// Makes the next window of the current block, from `start`, keeping in `position` how far the
// last window was overrun. KeepPlaying unless the block is used up.
playbackstatus MV_TakeWindow(VoiceNode& voice, const uint8_t* start);
// Where the window after the current one starts: the block's start before the first window.
const uint8_t* MV_NextWindowStart(const VoiceNode& voice);
// The reader of raw and WAV data: windows of the block, then the loop again, if any.
playbackstatus MV_GetNextRawBlock(VoiceNode& voice);
// Sets the volume and starts a set-up voice; gives its handle.
int32_t MV_StartVoice(VoiceNode& voice, int32_t vol, int32_t left, int32_t right);
// The voice for a new sound of `priority`, or null with MV_ErrorCode set.
VoiceNode* MV_NewVoice(int32_t priority);

void MV_CalcVolume(int32_t MaxVolume);
void MV_CalcPanTable();
void MV_MakeClipTable(uint8_t* table);
MixFunction MV_ChooseMixer(int32_t outputbits, int32_t outputchannels, int32_t sourcebits,
                           bool oneside);
// Fills the page about to be mixed: silence, or the delayed and attenuated copy of the ring.
void MV_PreparePage(uint8_t* page);

}  // namespace zorv
