/*
 * Carries the mixer's pages to SDL_mixer through an effect on a looping silent chunk. Opening the
 * device attaches the page ring first, then checks the granted format and starts the loop; from
 * then on each device request ends in DSL_FillStream, which pulls pages from the service callback.
 * The ring's state is shared with the audio thread, so attaching, detaching and filling take
 * SoundLock. Stopping halts the channel before the ring is detached.
 */
#include "audiolib/driver.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace zorv {

int32_t DSL_ErrorCode = DSL_Ok;

namespace {

constexpr int32_t BlankSize = 4096;
constexpr int32_t EffectChannel = 0;

bool mixer_initialized = false;  // the device is open and the silent chunk loops
bool pages_attached = false;     // the ring may be pulled, by the device or offline
uint8_t* _BufferStart = nullptr;
int32_t _BufferSize = 0;  // bytes a page
int32_t _SampleRate = 11025;
DSL_PageService _CallBackFunc = nullptr;
// Bytes at the end of _LastPage that have not been sent yet; 0 when the next request starts on a
// new page.
int32_t _remainder = 0;
uint8_t* _LastPage = nullptr;

uint8_t* blank_buf = nullptr;
Mix_Chunk* blank = nullptr;

void SetErrorCode(int32_t code) {
    DSL_ErrorCode = code;
}

// Writes over the chunk's bytes in place, so what the looping chunk contains is never heard.
void mixer_callback(int /*channel*/, void* stream, int length, void* /*udata*/) {
    DSL_FillStream(static_cast<uint8_t*>(stream), length);
}

// Frames in the device's buffer for a rate.
uint16_t DeviceChunk(int32_t rate) {
    // Higher rates get larger buffers, so that one lasts a similar time: 11025 gives 512 frames,
    // 22050 gives 1024 and 44100 gives 2048.
    if (rate <= 15999) return 512;
    if (rate < 32000) return 1024;
    return 2048;
}

void FreeBlank() {
    // Mix_QuickLoad_RAW makes a chunk that points at blank_buf without copying or owning it, so
    // the chunk goes first and the buffer is freed separately. Both may be null, as after a failed
    // start.
    if (blank != nullptr) {
        Mix_FreeChunk(blank);
        blank = nullptr;
    }
    std::free(blank_buf);
    blank_buf = nullptr;
}

void DetachPages() {
    SoundLock lock;
    pages_attached = false;
    _CallBackFunc = nullptr;
    _BufferStart = nullptr;
    _LastPage = nullptr;
    _remainder = 0;
}

// Stack of the lock guards taken through DisableInterrupts, one a thread.
thread_local std::vector<std::unique_ptr<AudioLockGuard>> interrupt_guards;

}  // namespace

const char* DSL_ErrorString(int32_t code) {
    // The general results stand for the last stored failure, so a caller can pass on what a call
    // returned.
    if (code == DSL_Error || code == DSL_Warning) code = DSL_ErrorCode;
    switch (code) {
        case DSL_Ok:
            return "SDL Driver ok.";
        case DSL_SDLInitFailure:
            return "SDL Audio initialization failed.";
        case DSL_MixerActive:
            return "SDL Mixer already initialized.";
        case DSL_MixerInitFailure:
            return "SDL Mixer initialization failed.";
        default:
            return "Unknown SDL Driver error.";
    }
}

int32_t DSL_Init() {
    SetErrorCode(DSL_Ok);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        SetErrorCode(DSL_SDLInitFailure);
        return DSL_Error;
    }
    return DSL_Ok;
}

void DSL_Shutdown() {
    DSL_StopPlayback();
}

void DSL_AttachPages(uint8_t* ring, int32_t ringsize, int32_t pages, int32_t rate,
                     DSL_PageService service) {
    SoundLock lock;
    _BufferStart = ring;
    _CallBackFunc = service;
    _SampleRate = rate;
    // A page is an equal share of the ring: 4096 bytes in 16 pages gives 256 bytes each.
    _BufferSize = ringsize / pages;
    _remainder = 0;
    _LastPage = nullptr;
    pages_attached = true;
}

int32_t DSL_BeginBufferedPlayback(uint8_t* ring, int32_t ringsize, int32_t pages, int32_t rate,
                                  int32_t mixmode, DSL_PageService service) {
    if (mixer_initialized) {
        SetErrorCode(DSL_MixerActive);
        return DSL_Error;
    }
    // Attached before the device opens, so the ring is ready at the first request; each failure
    // below must detach it again.
    DSL_AttachPages(ring, ringsize, pages, rate, service);

    // A mixmode of 3 asks for 16-bit stereo in the machine's byte order, 0 for unsigned 8-bit
    // mono.
    uint16_t format = (mixmode & 2) ? AUDIO_S16SYS : AUDIO_U8;
    int channels = (mixmode & 1) ? 2 : 1;
    if (Mix_OpenAudio(rate, format, channels, DeviceChunk(rate)) < 0) {
        DetachPages();
        SetErrorCode(DSL_MixerInitFailure);
        return DSL_Error;
    }
    // The device may be granted in another format; the pages would then play as noise. Another
    // rate is fine: the mixer steps its voices by the rate that the device really runs at.
    int granted_rate = 0;
    uint16_t granted_format = 0;
    int granted_channels = 0;
    // Mix_QuerySpec returns 0 when it fails, so that is tested along with the format and channel
    // count.
    if (Mix_QuerySpec(&granted_rate, &granted_format, &granted_channels) == 0 ||
        granted_format != format || granted_channels != channels) {
        Mix_CloseAudio();
        DetachPages();
        SetErrorCode(DSL_MixerInitFailure);
        return DSL_Error;
    }
    {
        SoundLock lock;
        _SampleRate = granted_rate;
    }

    blank_buf = static_cast<uint8_t*>(std::calloc(BlankSize, 1));
    blank = blank_buf != nullptr ? Mix_QuickLoad_RAW(blank_buf, BlankSize) : nullptr;
    // The order matters: the effect is registered before the channel starts, so the first request
    // already gets pages. The two -1 values loop the chunk forever with no time limit.
    if (blank == nullptr ||
        Mix_RegisterEffect(EffectChannel, mixer_callback, nullptr, nullptr) == 0 ||
        Mix_PlayChannelTimed(EffectChannel, blank, -1, -1) < 0) {
        FreeBlank();
        Mix_CloseAudio();
        DetachPages();
        SetErrorCode(DSL_MixerInitFailure);
        return DSL_Error;
    }
    mixer_initialized = true;
    return DSL_Ok;
}

void DSL_StopPlayback() {
    // Without an open device, as after DSL_AttachPages alone, only the ring is detached.
    if (mixer_initialized) {
        // Each of these waits for a running effect to finish its request.
        Mix_HaltChannel(EffectChannel);
        Mix_UnregisterAllEffects(EffectChannel);
        FreeBlank();
        Mix_CloseAudio();
        mixer_initialized = false;
    }
    // Comes last, when no device callback can still be reading the ring.
    DetachPages();
}

int32_t DSL_GetPlaybackRate() {
    return _SampleRate;
}

// With 1000-byte pages, a request for 2500 bytes takes two whole pages and half of a third,
// leaving _remainder at 500. A following request for 300 copies from offset 500 of that page,
// leaves 200 and fetches no new page.
void DSL_FillStream(uint8_t* stream, int32_t length) {
    SoundLock lock;
    // With no ring to pull from, the request is still filled, with zeros, so the device never
    // plays stale memory.
    if (!pages_attached || _CallBackFunc == nullptr || _BufferSize <= 0) {
        std::memset(stream, 0, static_cast<size_t>(length));
        return;
    }
    if (_remainder > 0 && _LastPage != nullptr) {
        int32_t count = std::min(length, _remainder);
        std::memcpy(stream, _LastPage + (_BufferSize - _remainder), static_cast<size_t>(count));
        stream += count;
        length -= count;
        _remainder -= count;
    }
    while (length > 0) {
        // Called only when the previous page is used up. The page may be finished by a later call,
        // so its bytes must stay unchanged until the next service call.
        _LastPage = _CallBackFunc();
        int32_t count = std::min(length, _BufferSize);
        std::memcpy(stream, _LastPage, static_cast<size_t>(count));
        stream += count;
        length -= count;
        _remainder = _BufferSize - count;
    }
}

// Each call pushes one more guard for the calling thread and returns the new depth.
int32_t DisableInterrupts() {
    interrupt_guards.push_back(std::make_unique<AudioLockGuard>());
    return static_cast<int32_t>(interrupt_guards.size());
}

// Ignores its argument and releases the calling thread's newest guard, so calls must pair up on
// the same thread. A call with no guard held does nothing.
void RestoreInterrupts(int32_t /*flags*/) {
    if (!interrupt_guards.empty()) interrupt_guards.pop_back();
}

int32_t DPMI_GetDOSMemory(void** ptr, intptr_t* descriptor, int32_t length) {
    // The descriptor is the block's own address as an integer, which is how DPMI_FreeDOSMemory
    // finds what to free.
    void* memory = std::malloc(static_cast<size_t>(length));
    if (memory == nullptr) return -1;
    *ptr = memory;
    *descriptor = reinterpret_cast<intptr_t>(memory);
    return 0;
}

int32_t DPMI_FreeDOSMemory(intptr_t descriptor) {
    std::free(reinterpret_cast<void*>(descriptor));
    return 0;
}

// This and the calls below keep the old interface alive: they touch nothing, and those with a
// result report 0.
int32_t DPMI_LockMemory(void*, uint32_t) {
    return 0;
}
int32_t DPMI_LockMemoryRegion(void*, void*) {
    return 0;
}
int32_t DPMI_UnlockMemory(void*, uint32_t) {
    return 0;
}
int32_t DPMI_UnlockMemoryRegion(void*, void*) {
    return 0;
}
int32_t DPMI_GetRealModeVector(int32_t) {
    return 0;
}
void DPMI_SetRealModeVector(int32_t, int32_t) {}
int32_t DPMI_CallRealModeFunction(void*) {
    return 0;
}

}  // namespace zorv
