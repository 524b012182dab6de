// Raw 8-bit voices and demand-fed voices, and the windowing that every source shares.
#include <algorithm>

#include "audiolib/driver.h"
#include "audiolib/voices.h"

namespace zorv {

// Positions are 16.16 sample offsets into the window. If a 256-sample window was left at 256.5,
// the next one starts at 0.5, so no fraction is lost between windows; a position still inside the
// old window restarts at 0. A block of 70000 samples is handed out as 32768, 32768 and 4464. A
// used-up block returns before any field is touched.
playbackstatus MV_TakeWindow(VoiceNode& voice, const uint8_t* start) {
    if (voice.BlockLength == 0) return NoMoreData;
    if (voice.position >= voice.length) {
        voice.position -= voice.length;
    } else {
        voice.position = 0;
    }
    uint32_t window = std::min<uint32_t>(voice.BlockLength, MaxWindowSamples);
    voice.sound = start;
    voice.length = window << 16;
    voice.BlockLength -= window;
    return KeepPlaying;
}

const uint8_t* MV_NextWindowStart(const VoiceNode& voice) {
    if (voice.length == 0) return voice.NextBlock;
    // The length is in samples, the pointer in bytes: a 16-bit window of 1000 samples advances by
    // 2000.
    return voice.sound + (voice.length >> 16) * static_cast<uint32_t>(voice.bits / 8);
}

VoiceNode* MV_NewVoice(int32_t priority) {
    if (!MV_Installed) {
        MV_ErrorCode = MV_NotInstalled;
        return nullptr;
    }
    return MV_AllocVoice(priority);
}

// The volume is set before the voice enters the list, so it is complete when the mixer can reach
// it.
int32_t MV_StartVoice(VoiceNode& voice, int32_t vol, int32_t left, int32_t right) {
    MV_SetVoiceVolume(voice, vol, left, right);
    MV_PlayVoice(voice);
    return voice.handle;
}

playbackstatus MV_GetNextRawBlock(VoiceNode& voice) {
    if (MV_TakeWindow(voice, MV_NextWindowStart(voice)) == KeepPlaying) return KeepPlaying;
    if (voice.LoopStart != nullptr && voice.LoopSize > 0) {
        voice.BlockLength = voice.LoopSize;
        // Zeroing both makes MV_TakeWindow begin exactly at LoopStart, without the overrun of the
        // last window.
        voice.position = 0;
        voice.length = 0;
        return MV_TakeWindow(voice, voice.LoopStart);
    }
    voice.Playing = 0;
    return NoMoreData;
}

namespace {

playbackstatus GetNextDemandFeedBlock(VoiceNode& voice) {
    // A new voice has no block yet, so its first call falls through to the callback. The overrun
    // is left in place, which joins one supplied block to the next without a jump.
    if (MV_TakeWindow(voice, MV_NextWindowStart(voice)) == KeepPlaying) return KeepPlaying;
    const uint8_t* block = nullptr;
    uint32_t length = 0;
    voice.DemandFeed(&block, &length);
    if (block == nullptr || length == 0) {
        // Clears the used window but not Playing; another call would ask the callback again.
        voice.sound = nullptr;
        voice.length = 0;
        voice.position = 0;
        return NoMoreData;
    }
    voice.BlockLength = length;
    return MV_TakeWindow(voice, block);
}

}  // namespace

int32_t MV_PlayLoopedRaw(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         uint32_t rate, int32_t pitchoffset, int32_t vol, int32_t left,
                         int32_t right, int32_t priority, uint32_t callbackval) {
    // Held from taking the voice to starting it, so the mixer cannot meet a half-filled record.
    // The data is not copied and must outlive the voice.
    SoundLock lock;
    VoiceNode* voice = MV_NewVoice(priority);
    if (voice == nullptr) return MV_Error;
    MV_SetupVoice(*voice, Raw, MV_GetNextRawBlock, rate, pitchoffset);
    voice->DataStart = data.data();
    voice->DataEnd = data.data() + data.size();
    voice->NextBlock = data.data();
    voice->BlockLength = static_cast<uint32_t>(data.size());
    auto size = static_cast<int32_t>(data.size());
    if (loopstart >= 0 && loopstart < size) {
        // The end is inclusive, and one before the start or past the data becomes the last sample:
        // with 1000 samples, a start of 200 and an end of 5000, the loop covers 200 to 999, 800
        // samples. A start outside the data leaves the voice without a loop.
        int32_t end = loopend < loopstart || loopend >= size ? size - 1 : loopend;
        voice->LoopStart = data.data() + loopstart;
        voice->LoopEnd = data.data() + end;
        voice->LoopSize = static_cast<uint32_t>(end - loopstart + 1);
    }
    voice->callbackval = callbackval;
    return MV_StartVoice(*voice, vol, left, right);
}

int32_t MV_PlayRaw(std::span<const uint8_t> data, uint32_t rate, int32_t pitchoffset, int32_t vol,
                   int32_t left, int32_t right, int32_t priority, uint32_t callbackval) {
    return MV_PlayLoopedRaw(data, -1, -1, rate, pitchoffset, vol, left, right, priority,
                            callbackval);
}

int32_t MV_StartDemandFeedPlayback(MV_DemandFeed function, uint32_t rate, int32_t pitchoffset,
                                   int32_t vol, int32_t left, int32_t right, int32_t priority,
                                   uint32_t callbackval) {
    SoundLock lock;
    VoiceNode* voice = MV_NewVoice(priority);
    if (voice == nullptr) return MV_Error;
    MV_SetupVoice(*voice, DemandFeed, GetNextDemandFeedBlock, rate, pitchoffset);
    voice->DemandFeed = function;
    voice->callbackval = callbackval;
    return MV_StartVoice(*voice, vol, left, right);
}

}  // namespace zorv
