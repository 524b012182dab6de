/*
 * Mixes software voices into a ring of pages and moves each voice from free to playing and back.
 * MV_AllocVoice takes a node from the pool, MV_SetupVoice fills it, MV_PlayVoice links it into the
 * playing list and RetireVoice returns it. The driver pulls pages through MV_ServiceVoc, which
 * runs MV_Mix on the playing voices; MV_Mix gets blocks from the voice's GetSound and hands
 * stretches of them to its mix function. The ring, the two lists and the mix mode are globals
 * guarded by SoundLock, and MV_Init or MV_InitOffline has to build them before a voice can be
 * allocated.
 */
#include "audiolib/mixer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "audiolib/driver.h"
#include "audiolib/pitch.h"
#include "audiolib/voices.h"

namespace zorv {

int32_t MV_ErrorCode = MV_Ok;
bool MV_Installed = false;

// The rate the output really runs at, read back from the driver once playback starts;
// MV_SetVoiceRate divides by it, so voices are pitched against the true rate.
int32_t MV_MixRate = 11025;
int32_t MV_Channels = 1;
int32_t MV_Bits = 8;
int32_t MV_SampleSize = 1;
int32_t MV_BufferSize = 256;
int32_t MV_NumberOfBuffers = 16;
int32_t MV_RightChannelOffset = 0;
int32_t MV_Silence = 0x80;
// 256 bytes is the smallest page (8-bit mono), so there is a slot for each page in every mode;
// larger pages use fewer slots.
uint8_t* MV_MixBuffer[MixBufferSize / 256 + 1];
int32_t MV_MixPage = 0;
uint8_t* MV_HarshClipTable = nullptr;

int32_t MV_ReverbLevel = 0;
const int16_t* MV_ReverbTable = nullptr;
int32_t MV_ReverbDelay = 0;

namespace {

// rightOffset counts output samples, not bytes; users multiply it by MV_Bits / 8, which gives 2
// bytes in 16-bit stereo.
struct MixModeInfo {
    int32_t channels;
    int32_t bits;
    int32_t sampleSize;
    int32_t rightOffset;
    int32_t silence;
};
// Indexed by MV_MixMode: bit 0 stereo, bit 1 16-bit.
constexpr MixModeInfo kMixModes[] = {
    {.channels = 1, .bits = 8, .sampleSize = 1, .rightOffset = 0, .silence = 0x80},
    {.channels = 2, .bits = 8, .sampleSize = 2, .rightOffset = 1, .silence = 0x80},
    {.channels = 1, .bits = 16, .sampleSize = 2, .rightOffset = 0, .silence = 0},
    {.channels = 2, .bits = 16, .sampleSize = 4, .rightOffset = 1, .silence = 0},
};

int32_t MV_MixMode = 0;
int32_t MV_TotalVolume = 255;
bool MV_SwapLeftRight = false;
int32_t MV_VoiceHandle = 1;
MV_CallBack MV_CallBackFunc = nullptr;
int32_t MV_MaxVoices = 1;
// Kept apart from MV_MixRate, which the driver's answer overwrites, so that a later
// MV_StartPlayback asks for the caller's rate again.
int32_t MV_RequestedMixRate = 11025;
int32_t MV_SoundCard = -1;
bool MV_Recording = false;
bool MV_BufferEmpty[MixBufferSize / 256];

VoiceNode* MV_Voices = nullptr;
uint8_t* MV_VoiceMemory = nullptr;  // the voices, then 2048 bytes whose last 512 are the clip table
uint8_t* MV_MixArea = nullptr;      // 8192 bytes; the ring is its first 4096

// Playing voices, highest priority first and, among equals, earliest started first; MV_PlayVoice
// keeps this order.
VoiceNode VoiceList;
// Free voices, taken from the front and returned at the back.
VoiceNode VoicePool;

void SetErrorCode(int32_t code) {
    MV_ErrorCode = code;
}

// Lists are circular through their head. An empty head points at itself, so inserting and removing
// need no null checks.
void ListInit(VoiceNode& head) {
    head.next = head.prev = &head;
}
bool ListEmpty(const VoiceNode& head) {
    return head.next == &head;
}
// The node must be in a list, as its neighbours are written through its links. The links are then
// nulled, so a second removal without an insert would write through null.
void ListRemove(VoiceNode& node) {
    node.prev->next = node.next;
    node.next->prev = node.prev;
    node.next = node.prev = nullptr;
}
void ListInsertAfter(VoiceNode& where, VoiceNode& node) {
    node.prev = &where;
    node.next = where.next;
    where.next->prev = &node;
    where.next = &node;
}
void ListAddTail(VoiceNode& head, VoiceNode& node) {
    ListInsertAfter(*head.prev, node);
}

// Searches playing voices only: a voice that is allocated but not yet passed to MV_PlayVoice is
// not found.
VoiceNode* GetVoice(int32_t handle) {
    for (VoiceNode* voice = VoiceList.next; voice != &VoiceList; voice = voice->next) {
        if (voice->handle == handle) return voice;
    }
    return nullptr;
}

// Returns a voice to the pool and tells its owner. The callback may start a new sound.
void RetireVoice(VoiceNode& voice) {
    // The voice is back in the pool with Playing cleared before the callback runs. A sound started
    // by the callback may take this very node, and clearing Playing afterwards would stop that new
    // sound.
    ListRemove(voice);
    ListAddTail(VoicePool, voice);
    voice.Playing = 0;
    if (MV_CallBackFunc != nullptr) MV_CallBackFunc(voice.callbackval);
}

// Anything but 2 channels means mono and anything but 16 bits means 8-bit. A page holds the same
// number of frames in every mode, so its byte size varies: 16-bit stereo gives 256 * 4 = 1024
// bytes and 4 pages in the 4096-byte ring, 8-bit mono 256 bytes and 16 pages.
void MV_SetMixMode(int32_t channels, int32_t bits) {
    MV_MixMode = (channels == 2 ? 1 : 0) | (bits == 16 ? 2 : 0);
    const MixModeInfo& mode = kMixModes[MV_MixMode];
    MV_Channels = mode.channels;
    MV_Bits = mode.bits;
    MV_SampleSize = mode.sampleSize;
    MV_RightChannelOffset = mode.rightOffset;
    MV_Silence = mode.silence;
    MV_BufferSize = MixPageSamples * MV_SampleSize;
    MV_NumberOfBuffers = MixBufferSize / MV_BufferSize;
}

void FillSilence(uint8_t* page, int32_t bytes) {
    if (MV_Bits == 8) {
        std::memset(page, MV_Silence, static_cast<size_t>(bytes));
    } else {
        std::memset(page, 0, static_cast<size_t>(bytes));
    }
}

void FreeMemory() {
    // The voices were built with placement new in malloc memory, so their destructors have to be
    // run by hand before the block is freed.
    for (int32_t i = 0; i < MV_MaxVoices && MV_Voices != nullptr; ++i) MV_Voices[i].~VoiceNode();
    std::free(MV_VoiceMemory);
    std::free(MV_MixArea);
    MV_VoiceMemory = nullptr;
    MV_MixArea = nullptr;
    MV_Voices = nullptr;
    // The clip table lies inside the voice block, so its pointer goes with that block.
    MV_HarshClipTable = nullptr;
    ListInit(VoiceList);
    ListInit(VoicePool);
    MV_MaxVoices = 1;
}

// Mixes one voice into a page, reading blocks as its windows run out.
void MV_Mix(VoiceNode& voice, int32_t page) {
    // A voice without a block yet fetches its first one here; if the reader does not answer
    // KeepPlaying, nothing is mixed for it.
    if (voice.length == 0 && voice.GetSound(voice) != KeepPlaying) return;

    MixCursor cursor{};
    cursor.dest = MV_MixBuffer[page];
    cursor.left = voice.LeftVolume;
    cursor.right = voice.RightVolume;
    // A left row equal to row 0 means only the right side is heard. The cursor starts one sample
    // in and the right row takes the left's place, so voice.mix must be a one-side mixer here: the
    // two-channel loop would write one sample past the page.
    if (MV_Channels == 2 && voice.LeftVolume == MV_VolumeTable[0]) {
        cursor.dest += MV_RightChannelOffset * (MV_Bits / 8);
        cursor.left = voice.RightVolume;
    }

    int32_t done = 0;
    while (done < MixPageSamples) {
        int32_t left = MixPageSamples - done;
        uint64_t rate = voice.RateScale;
        // Position of the last sample this pass would read. For a whole page the distance is
        // precomputed; both forms give (left - 1) steps. The 64-bit sum cannot wrap.
        uint64_t last = left == MixPageSamples
                            ? uint64_t{voice.position} + voice.FixedPointBufferSize
                            : uint64_t{voice.position} + uint64_t(left - 1) * rate;
        int32_t count;
        if (last < voice.length) {
            // A rate of 0 always ends here or in the next branch, since last then equals position,
            // so the division below never sees a zero rate.
            count = left;
        } else if (voice.position >= voice.length) {
            // The block in hand has nothing left to mix, for example after a reader returned
            // KeepPlaying with a length of 0. The reader is asked once more and the voice adds
            // nothing to the rest of this page.
            voice.GetSound(voice);
            return;
        } else {
            // Rounds up to the number of samples that start inside the block. With length 0x30000,
            // position 0 and rate 0x18000 the count is 2: source indexes 0 and 1 are read, and
            // position lands on 0x30000, the end.
            count = static_cast<int32_t>((voice.length - voice.position + rate - 1) / rate);
        }
        cursor.source = voice.sound;
        cursor.position = voice.position;
        cursor.rate = voice.RateScale;
        voice.mix(cursor, count);
        voice.position = cursor.position;
        done += count;
        if (voice.position >= voice.length) {
            // The next block is fetched as soon as this one is used up, even when the page is full
            // as well, so that a sound ending exactly on a page boundary is noticed now and not a
            // page later.
            if (voice.GetSound(voice) != KeepPlaying || done >= MixPageSamples) return;
        }
    }
}

// Advances the ring by one page, prepares it, mixes every voice into it and retires the
// voices that ended.
uint8_t* MV_ServiceVoc() {
    MV_MixPage = (MV_MixPage + 1) % MV_NumberOfBuffers;
    uint8_t* page = MV_MixBuffer[MV_MixPage];
    // The page has to be prepared before any voice is mixed, because the mixers add to what it
    // already holds.
    MV_PreparePage(page);
    MV_BufferEmpty[MV_MixPage] = MV_ReverbLevel == 0;

    VoiceNode* voice = VoiceList.next;
    while (voice != &VoiceList) {
        // Saved first because RetireVoice moves the node to the pool, and its next link would then
        // lead the walk into the pool's list.
        VoiceNode* next = voice->next;
        MV_Mix(*voice, MV_MixPage);
        MV_BufferEmpty[MV_MixPage] = false;
        if (!voice->Playing) RetireVoice(*voice);
        voice = next;
    }
    return page;
}

int32_t StartMixer(int32_t card, int32_t rate, int32_t voices, int32_t channels, int32_t bits) {
    // Done before taking the lock, since stopping the old device waits for an effect that needs
    // the same lock.
    if (MV_Installed) MV_Shutdown();
    SoundLock lock;
    SetErrorCode(MV_Ok);
    voices = std::max(voices, 1);

    size_t voiceBytes = sizeof(VoiceNode) * static_cast<size_t>(voices);
    MV_VoiceMemory = static_cast<uint8_t*>(std::malloc(voiceBytes + 2048));
    MV_MixArea = static_cast<uint8_t*>(std::malloc(2 * MixBufferSize));
    if (MV_VoiceMemory == nullptr || MV_MixArea == nullptr) {
        // One of the two allocations may have succeeded; free accepts the null one.
        std::free(MV_VoiceMemory);
        std::free(MV_MixArea);
        MV_VoiceMemory = MV_MixArea = nullptr;
        SetErrorCode(MV_NoMem);
        return MV_Error;
    }
    MV_Voices = reinterpret_cast<VoiceNode*>(MV_VoiceMemory);
    // The 8-bit mixers index this table with scaled + out + 128, which runs from -128 + 0 + 128 =
    // 0 to 127 + 255 + 128 = 510, so 512 entries cover every sum.
    MV_HarshClipTable = MV_VoiceMemory + voiceBytes + 2048 - 512;
    MV_MakeClipTable(MV_HarshClipTable);
    MV_MaxVoices = voices;
    ListInit(VoiceList);
    ListInit(VoicePool);
    for (int32_t i = 0; i < voices; ++i) {
        VoiceNode* voice = new (&MV_Voices[i]) VoiceNode{};
        ListAddTail(VoicePool, *voice);
    }

    MV_SoundCard = card;
    MV_CallBackFunc = nullptr;
    MV_ReverbLevel = 0;
    MV_ReverbTable = nullptr;
    MV_Recording = false;
    MV_RequestedMixRate = rate;
    MV_MixRate = rate;
    // Has to come before the reverb delay and the page pointers, which are worked out from the
    // page size it sets.
    MV_SetMixMode(channels, bits);
    // Three pages, in bytes.
    MV_ReverbDelay = 3 * MV_BufferSize;
    for (int32_t i = 0; i < MV_NumberOfBuffers; ++i)
        MV_MixBuffer[i] = MV_MixArea + i * MV_BufferSize;
    MV_CalcPanTable();
    MV_TotalVolume = 255;
    MV_CalcVolume(MV_TotalVolume);
    MV_VoiceHandle = 1;
    return MV_Ok;
}

// Needs the mix mode set, as silence differs by sample size. The ring starts at page 1, so the
// first MV_ServiceVoc mixes page 2.
void ClearRing() {
    FillSilence(MV_MixArea, MixBufferSize);
    for (bool& empty : MV_BufferEmpty) empty = true;
    MV_MixPage = 1;
}

}  // namespace

const char* MV_ErrorString(int32_t code) {
    // The general results MV_Error and MV_Warning stand for the last stored code, so a caller can
    // pass a return value straight in.
    if (code == MV_Error || code == MV_Warning) code = MV_ErrorCode;
    switch (code) {
        case MV_Ok:
            return "Zezedari ok.";
        case MV_UnsupportedCard:
            return "Selected sound card is not supported by Zezedari.";
        case MV_NotInstalled:
            return "Zezedari not installed.";
        case MV_NoVoices:
            return "No free voices available to Zezedari.";
        case MV_NoMem:
            return "Out of memory in Zezedari.";
        case MV_VoiceNotFound:
            return "No voice with matching handle found.";
        case MV_DPMI_Error:
            return "DPMI Error in Zezedari.";
        case MV_InvalidVOCFile:
            return "Invalid VOC file passed in to Zezedari.";
        case MV_InvalidWAVFile:
            return "Invalid WAV file passed in to Zezedari.";
        case MV_InvalidMixMode:
            return "Invalid mix mode request in Zezedari.";
        case MV_SoundSourceFailure:
            return "Sound Source playback failed.";
        case MV_IrqFailure:
            return "Playback failed, possibly due to an invalid or conflicting IRQ.";
        case MV_DMAFailure:
            return "Playback failed, possibly due to an invalid or conflicting DMA channel.";
        case MV_DMA16Failure:
            return "Playback failed, possibly due to an invalid or conflicting DMA channel.  \n"
                   "Make sure the 16-bit DMA channel is correct.";
        case MV_NullRecordFunction:
            return "Null record function passed to MV_StartRecording.";
        default:
            return "Unknown Zezedari error code.";
    }
}

int32_t MV_Init(int32_t card, int32_t rate, int32_t voices, int32_t channels, int32_t bits) {
    if (StartMixer(card, rate, voices, channels, bits) != MV_Ok) return MV_Error;
    if (DSL_Init() != DSL_Ok) {
        SoundLock lock;
        // MV_Installed is still false here, so MV_Shutdown would return at once; the memory is
        // freed directly instead.
        FreeMemory();
        SetErrorCode(MV_BlasterError);
        return MV_Error;
    }
    // Set before playback starts, because MV_Shutdown does its work only for an installed mixer
    // and is the cleanup if starting fails.
    MV_Installed = true;
    if (MV_StartPlayback() != MV_Ok) {
        // Saved across the shutdown so that the caller sees why playback failed, whatever the
        // shutdown stores in MV_ErrorCode.
        int32_t code = MV_ErrorCode;
        MV_Shutdown();
        SetErrorCode(code);
        return MV_Error;
    }
    return MV_Ok;
}

int32_t MV_InitOffline(int32_t rate, int32_t voices, int32_t channels, int32_t bits) {
    if (StartMixer(-1, rate, voices, channels, bits) != MV_Ok) return MV_Error;
    // Paired with the AudioLockStop in MV_Shutdown, which serves both kinds of start.
    AudioLockStart();
    SoundLock lock;
    ClearRing();
    DSL_AttachPages(MV_MixArea, MixBufferSize, MV_NumberOfBuffers, rate, MV_ServiceVoc);
    MV_MixRate = DSL_GetPlaybackRate();
    MV_Installed = true;
    return MV_Ok;
}

// Needs a successful MV_InitOffline first, and a size that fits in int32_t.
void MV_MixOffline(std::span<uint8_t> out) {
    DSL_FillStream(out.data(), static_cast<int32_t>(out.size()));
}

int32_t MV_Shutdown() {
    if (!MV_Installed) return MV_Ok;
    // Must run while MV_Installed is still true, or it would return an error and leave the voices
    // alone. Voices that callbacks start afterwards are caught by MV_StopPlayback, which does not
    // test the flag.
    MV_KillAllVoices();
    {
        SoundLock lock;
        MV_Installed = false;
    }
    // Not under the lock: stopping the device waits for the effect, which takes it.
    MV_StopPlayback();
    DSL_Shutdown();
    AudioLockStop();
    // Last, because the driver can read the ring and call MV_ServiceVoc until it has been stopped.
    FreeMemory();
    return MV_Ok;
}

int32_t MV_StartPlayback() {
    {
        SoundLock lock;
        ClearRing();
    }
    AudioLockStart();
    if (DSL_BeginBufferedPlayback(MV_MixArea, MixBufferSize, MV_NumberOfBuffers,
                                  MV_RequestedMixRate, MV_MixMode, MV_ServiceVoc) != DSL_Ok) {
        SetErrorCode(MV_BlasterError);
        return MV_Error;
    }
    SoundLock lock;
    MV_MixRate = DSL_GetPlaybackRate();
    return MV_Ok;
}

void MV_StopPlayback() {
    // Outside the lock for the same reason as in MV_Shutdown; the remaining voices are retired
    // once no more pages are being pulled.
    DSL_StopPlayback();
    SoundLock lock;
    while (!ListEmpty(VoiceList)) RetireVoice(*VoiceList.next);
}

// Takes no lock of its own, so the caller must hold it; MV_Kill locks again inside, so the lock
// has to nest. The voice returned is in neither list until MV_PlayVoice links it in.
VoiceNode* MV_AllocVoice(int32_t priority) {
    if (MV_Recording) return nullptr;
    if (ListEmpty(VoicePool)) {
        VoiceNode* weakest = nullptr;
        for (VoiceNode* voice = VoiceList.next; voice != &VoiceList; voice = voice->next) {
            // The strict comparison keeps the first of equal voices, which is the one that started
            // earliest.
            if (weakest == nullptr || voice->priority < weakest->priority) weakest = voice;
        }
        // Equal priority is enough to steal. With voices at 50, 20 and 20 and an empty pool, a
        // request at 20 replaces the older 20, while a request at 10 gets nothing.
        if (weakest != nullptr && priority >= weakest->priority) MV_Kill(weakest->handle);
    }
    // Tested again even after a kill, because the killed voice's callback may already have taken
    // the freed node for a new sound.
    if (ListEmpty(VoicePool)) {
        SetErrorCode(MV_NoVoices);
        return nullptr;
    }
    VoiceNode* voice = VoicePool.next;
    ListRemove(*voice);
    // Handles run from 1 to 0x7FFFFFFF and wrap to 1, so they cannot be mistaken for 0 or a
    // negative error. After a wrap, handles still playing are skipped.
    do {
        MV_VoiceHandle = MV_VoiceHandle >= 0x7FFFFFFF ? 1 : MV_VoiceHandle + 1;
    } while (GetVoice(MV_VoiceHandle) != nullptr);
    voice->handle = MV_VoiceHandle;
    voice->priority = priority;
    return voice;
}

void MV_PlayVoice(VoiceNode& voice) {
    // Walks back from the tail past weaker voices and stops at an equal one, so a new voice goes
    // behind its equals. Reaching the head means it becomes the first.
    VoiceNode* where = VoiceList.prev;
    while (where != &VoiceList && where->priority < voice.priority) where = where->prev;
    ListInsertAfter(*where, voice);
}

// RateScale is the source step per output sample in 16.16 fixed point. A 22050 Hz sound with
// PitchScale 0x10000 at a mix rate of 11025 gives 0x20000, two source samples per output sample.
// It must be called again whenever the rate or pitch changes.
void MV_SetVoiceRate(VoiceNode& voice) {
    uint64_t scale =
        uint64_t{voice.SamplingRate} * voice.PitchScale / uint64_t(std::max(MV_MixRate, 1));
    voice.RateScale = static_cast<uint32_t>(std::min<uint64_t>(scale, MaxRateScale));
    // Distance from the first to the last sample of a page, hence one step fewer than the page has
    // samples: 255 * 0x20000 = 0x1FE0000 in the example above.
    voice.FixedPointBufferSize = voice.RateScale * (MixPageSamples - 1);
}

// Resets the whole node except its links, handle and priority, so the volume rows, the mix
// function and anything else set earlier must be set after this call.
void MV_SetupVoice(VoiceNode& voice, wavedata type, BlockReader reader, uint32_t rate,
                   int32_t pitchoffset) {
    VoiceNode* next = voice.next;
    VoiceNode* prev = voice.prev;
    int32_t handle = voice.handle;
    int32_t priority = voice.priority;
    voice = VoiceNode{};
    voice.next = next;
    voice.prev = prev;
    voice.handle = handle;
    voice.priority = priority;
    voice.wavetype = type;
    voice.bits = 8;
    voice.GetSound = reader;
    voice.SamplingRate = rate;
    voice.PitchScale = PITCH_GetScale(pitchoffset);
    MV_SetVoiceRate(voice);
    voice.Playing = 1;
    voice.VocRequestedLoopStart = -1;
    voice.VocRequestedLoopEnd = -1;
}

bool MV_VoiceAvailable(int32_t priority) {
    SoundLock lock;
    if (!ListEmpty(VoicePool)) return true;
    // Without this test the next line would read the priority of the list head, which is not a
    // voice.
    if (ListEmpty(VoiceList)) return false;
    int32_t lowest = VoiceList.next->priority;
    for (VoiceNode* voice = VoiceList.next; voice != &VoiceList; voice = voice->next) {
        lowest = std::min(lowest, voice->priority);
    }
    // The same rule by which MV_AllocVoice steals: a priority equal to the lowest is enough.
    return priority >= lowest;
}

bool MV_VoicePlaying(int32_t handle) {
    SoundLock lock;
    if (!MV_Installed) {
        SetErrorCode(MV_NotInstalled);
        return false;
    }
    return GetVoice(handle) != nullptr;
}

int32_t MV_VoicesPlaying() {
    SoundLock lock;
    if (!MV_Installed) {
        SetErrorCode(MV_NotInstalled);
        return 0;
    }
    int32_t count = 0;
    for (VoiceNode* voice = VoiceList.next; voice != &VoiceList; voice = voice->next) ++count;
    return count;
}

int32_t MV_Kill(int32_t handle) {
    SoundLock lock;
    if (!MV_Installed) {
        SetErrorCode(MV_NotInstalled);
        return MV_Error;
    }
    VoiceNode* voice = GetVoice(handle);
    if (voice == nullptr) {
        SetErrorCode(MV_VoiceNotFound);
        return MV_Error;
    }
    RetireVoice(*voice);
    return MV_Ok;
}

int32_t MV_KillAllVoices() {
    SoundLock lock;
    if (!MV_Installed) {
        SetErrorCode(MV_NotInstalled);
        return MV_Error;
    }
    while (!ListEmpty(VoiceList)) RetireVoice(*VoiceList.next);
    return MV_Ok;
}

namespace {

// The voice of a handle for a control call, or null with the error set.
VoiceNode* ControlVoice(int32_t handle) {
    if (!MV_Installed) {
        SetErrorCode(MV_NotInstalled);
        return nullptr;
    }
    VoiceNode* voice = GetVoice(handle);
    if (voice == nullptr) SetErrorCode(MV_VoiceNotFound);
    return voice;
}

}  // namespace

// Removes only the loop settings. The current block, its length and the position stay, so the
// voice plays on from where it is and its reader finds no loop to return to.
int32_t MV_EndLooping(int32_t handle) {
    SoundLock lock;
    VoiceNode* voice = ControlVoice(handle);
    if (voice == nullptr) return MV_Warning;
    voice->LoopCount = 0;
    voice->LoopStart = nullptr;
    voice->LoopEnd = nullptr;
    voice->LoopSize = 0;
    voice->VocRequestedLoopStart = -1;
    voice->VocRequestedLoopEnd = -1;
    voice->VocRepeatStart = nullptr;
    return MV_Ok;
}

// The position is kept, so the sound carries on from the same place at the new speed.
int32_t MV_SetPitch(int32_t handle, int32_t pitchoffset) {
    SoundLock lock;
    VoiceNode* voice = ControlVoice(handle);
    if (voice == nullptr) return MV_Error;
    voice->PitchScale = PITCH_GetScale(pitchoffset);
    MV_SetVoiceRate(*voice);
    return MV_Ok;
}

int32_t MV_SetFrequency(int32_t handle, int32_t frequency) {
    SoundLock lock;
    VoiceNode* voice = ControlVoice(handle);
    if (voice == nullptr) return MV_Error;
    // A negative frequency counts as 0. RateScale is then 0, and the voice stays on one source
    // sample without ever reaching its end.
    voice->SamplingRate = static_cast<uint32_t>(std::max(frequency, 0));
    // Drops any earlier pitch offset, so the given frequency is the one heard.
    voice->PitchScale = PITCH_GetScale(0);
    MV_SetVoiceRate(*voice);
    return MV_Ok;
}

int32_t MV_SetPan(int32_t handle, int32_t vol, int32_t left, int32_t right) {
    SoundLock lock;
    VoiceNode* voice = ControlVoice(handle);
    if (voice == nullptr) return MV_Warning;
    MV_SetVoiceVolume(*voice, vol, left, right);
    return MV_Ok;
}

int32_t MV_Pan3D(int32_t handle, int32_t angle, int32_t distance) {
    SoundLock lock;
    VoiceNode* voice = ControlVoice(handle);
    if (voice == nullptr) return MV_Warning;
    int32_t vol, left, right;
    MV_Pan3DVolumes(angle, distance, vol, left, right);
    MV_SetVoiceVolume(*voice, vol, left, right);
    return MV_Ok;
}

void MV_SetVolume(int32_t volume) {
    SoundLock lock;
    MV_TotalVolume = std::clamp(volume, 0, 255);
    MV_CalcVolume(MV_TotalVolume);
}

int32_t MV_GetVolume() {
    SoundLock lock;
    return MV_TotalVolume;
}

// Only stores the flag; the volume rows that playing voices already hold are not changed here.
void MV_SetReverseStereo(int32_t setting) {
    SoundLock lock;
    MV_SwapLeftRight = setting != 0;
}

int32_t MV_GetReverseStereo() {
    SoundLock lock;
    return MV_SwapLeftRight;
}

// Null turns the callback off. Starting the mixer clears it, so it has to be set after MV_Init or
// MV_InitOffline.
void MV_SetCallBack(MV_CallBack function) {
    SoundLock lock;
    MV_CallBackFunc = function;
}

int32_t MV_StartRecording(int32_t, void (*)(const uint8_t*, int32_t)) {
    SetErrorCode(MV_UnsupportedCard);
    return MV_Error;
}

void MV_StopRecord() {}
int32_t MV_TestPlayback() {
    return MV_Ok;
}
int32_t MV_LockMemory() {
    return MV_Ok;
}
void MV_UnlockMemory() {}

namespace {

// The page handed out last, compared by address to tell a repeated request from a new one.
uint8_t* gus_page = nullptr;

// The first request finds no match and gets the current page as it is. With MV_MixPage at 1 that
// is page 1; the next request matches, mixes page 2 and returns that.
void ServicePulledPage() {
    uint8_t* current = MV_MixBuffer[MV_MixPage];
    // The same page asked for twice: the card has played it, so mix the next one.
    if (current == gus_page) MV_ServiceVoc();
    gus_page = MV_MixBuffer[MV_MixPage];
}

}  // namespace

void MV_ServiceGus(uint8_t** page, uint32_t* length) {
    SoundLock lock;
    ServicePulledPage();
    *page = gus_page;
    *length = static_cast<uint32_t>(MV_BufferSize);
}

// The start is moved by one output sample in stereo, 1 byte at 8 bits or 2 at 16, and not at all
// in mono.
void MV_ServiceRightGus(uint8_t** page, uint32_t* length) {
    SoundLock lock;
    ServicePulledPage();
    *page = gus_page + MV_RightChannelOffset * (MV_Bits / 8);
    *length = static_cast<uint32_t>(MV_BufferSize);
}

// The count is in 32-bit words, not bytes, and the pointer must be aligned for them; 0 writes
// nothing.
void ClearBuffer_DW(void* pointer, uint32_t value, uint32_t count) {
    auto* words = static_cast<uint32_t*>(pointer);
    for (uint32_t i = 0; i < count; ++i) words[i] = value;
}

}  // namespace zorv
