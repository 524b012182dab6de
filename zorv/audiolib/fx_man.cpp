/*
 * Stands between the game and the mixer: it checks the card number, starts and stops the mixer,
 * and forwards each voice request. The mixer's results pass through one of three small
 * translators, which turn failures into FX_Warning and store FX_ZezedAriError. FX_ErrorString
 * later resolves that stored code into the mixer's or driver's own text. The shared state is the
 * last error, the installed flag and the chosen card; the linked-list helpers at the end are
 * independent of it.
 */
#include "audiolib/fx_man.h"

#include <cstdio>
#include <cstdlib>

#include "audiolib/driver.h"

namespace zorv {

int32_t FX_ErrorCode = FX_Ok;
bool FX_Installed = false;
// Starts at -1, which is not a supported card, so FX_SetCallBack is refused until a card has been
// chosen.
int32_t FX_SoundDevice = -1;

namespace {

// The command-line word that asks for the library's version.
constexpr const char* VersionParameter = "VSSVER";

// The card numbers that FX_Init, FX_Shutdown and FX_SetCallBack accept.
constexpr int32_t kSupportedCards[] = {0, 1, 2, 6, 8, 9, 10, 11};

bool SupportedCard(int32_t card) {
    for (int32_t supported : kSupportedCards) {
        if (card == supported) return true;
    }
    return false;
}

void SetErrorCode(int32_t code) {
    FX_ErrorCode = code;
}

// A voice control call: the mixer's status, with its failure reported as a warning.
int32_t Control(int32_t status) {
    // Only MV_Error counts as a failure; any other status, negative or not, goes back to the
    // caller unchanged.
    if (status == MV_Error) {
        SetErrorCode(FX_ZezedAriError);
        return FX_Warning;
    }
    return status;
}

// A call whose every failure is a warning.
int32_t Quiet(int32_t status) {
    // Stricter than Control: anything but MV_Ok becomes a warning, so the caller sees just FX_Ok
    // or FX_Warning.
    if (status != MV_Ok) {
        SetErrorCode(FX_ZezedAriError);
        return FX_Warning;
    }
    return FX_Ok;
}

int32_t Handle(int32_t handle) {
    // For calls that return a voice handle. Values below MV_Ok are failures; the rest are handles
    // and pass through as they are.
    if (handle < MV_Ok) {
        SetErrorCode(FX_ZezedAriError);
        return FX_Warning;
    }
    return handle;
}

}  // namespace

const char* FX_ErrorString(int32_t code) {
    // The two general results are swapped for the last stored code, so FX_ErrorString(FX_Error)
    // describes the latest failure.
    if (code == FX_Error || code == FX_Warning) code = FX_ErrorCode;
    switch (code) {
        case FX_Ok:
            return "Fx ok.";
        case FX_VSSVersion:
            return "Velmar Sound System Version 1.12";
        case FX_SoundCardError:
            // The driver's and the mixer's texts are looked up at the time of this call, so they
            // describe the latest error of that layer, which may be newer than the stored FX code.
            return DSL_ErrorString(DSL_Error);
        case FX_InvalidCard:
            return "Invalid Sound Fx device.";
        case FX_ZezedAriError:
            return MV_ErrorString(MV_Error);
        case FX_DPMI_Error:
            return "DPMI Error in FX_MAN.";
        default:
            return "Unknown Fx error code.";
    }
}

// Records the card without checking it against the supported list; FX_Init makes that check. The
// device record is filled only on success, so the caller must not read it after FX_Error.
int32_t FX_SetupCard(int32_t card, fx_device* device) {
    FX_SoundDevice = card;
    // USER_CheckParameter returns false for every word here, so the version line is not printed.
    if (USER_CheckParameter(VersionParameter)) std::printf("%s\n", FX_ErrorString(FX_VSSVersion));
    if (DSL_Init() != DSL_Ok) {
        SetErrorCode(FX_SoundCardError);
        return FX_Error;
    }
    device->MaxVoices = 32;
    device->MaxSampleBits = 0;
    device->MaxChannels = 0;
    return FX_Ok;
}

int32_t FX_GetBlasterSettings() {
    return 0;
}
int32_t FX_SetupSoundBlaster() {
    return 0;
}

int32_t FX_Init(int32_t card, int32_t voices, int32_t channels, int32_t bits, uint32_t rate) {
    // A second start shuts the running mixer down first, so new settings never meet an old set of
    // voices.
    if (FX_Installed) FX_Shutdown();
    if (LL_LockMemory() != 0) {
        SetErrorCode(FX_DPMI_Error);
        return FX_Error;
    }
    // Stored before the check, so after a refusal FX_SoundDevice holds the rejected number and
    // FX_SetCallBack fails as well.
    FX_SoundDevice = card;
    if (!SupportedCard(card)) {
        SetErrorCode(FX_InvalidCard);
        return FX_Error;
    }
    // The mixer takes the rate as its second argument and as a signed number, unlike this
    // function, which has it last.
    if (MV_Init(card, static_cast<int32_t>(rate), voices, channels, bits) != MV_Ok) {
        SetErrorCode(FX_ZezedAriError);
        return FX_Error;
    }
    // Set only once the mixer runs, so FX_Shutdown after a failed start has nothing to stop.
    FX_Installed = true;
    SetErrorCode(FX_Ok);
    return FX_Ok;
}

int32_t FX_Shutdown() {
    // Stopping when nothing is installed counts as success and clears the stored error.
    if (!FX_Installed) {
        SetErrorCode(FX_Ok);
        return FX_Ok;
    }
    int32_t status = FX_Ok;
    if (SupportedCard(FX_SoundDevice)) {
        MV_Shutdown();
        SetErrorCode(FX_Ok);
    } else {
        SetErrorCode(FX_InvalidCard);
        status = FX_Error;
    }
    // Cleared on both paths, so another call takes the early return above.
    FX_Installed = false;
    return status;
}

int32_t FX_SetCallBack(MV_CallBack function) {
    // Depends on the card number alone and not on FX_Installed; a supported number from
    // FX_SetupCard is enough.
    if (!SupportedCard(FX_SoundDevice)) {
        SetErrorCode(FX_InvalidCard);
        return FX_Error;
    }
    MV_SetCallBack(function);
    return FX_Ok;
}

// The volume, stereo and reverb calls from here on forward directly: they return the mixer's
// value, if any, and leave FX_ErrorCode alone.
void FX_SetVolume(int32_t volume) {
    MV_SetVolume(volume);
}
int32_t FX_GetVolume() {
    return MV_GetVolume();
}
void FX_SetReverseStereo(int32_t setting) {
    MV_SetReverseStereo(setting);
}
int32_t FX_GetReverseStereo() {
    return MV_GetReverseStereo();
}
void FX_SetReverb(int32_t reverb) {
    MV_SetReverb(reverb);
}
void FX_SetFastReverb(int32_t reverb) {
    MV_SetFastReverb(reverb);
}
int32_t FX_GetMaxReverbDelay() {
    return MV_GetMaxReverbDelay();
}
int32_t FX_GetReverbDelay() {
    return MV_GetReverbDelay();
}
void FX_SetReverbDelay(int32_t delay) {
    MV_SetReverbDelay(delay);
}

// These queries also leave FX_ErrorCode untouched, since their answers are not failures.
bool FX_VoiceAvailable(int32_t priority) {
    return MV_VoiceAvailable(priority);
}
bool FX_SoundActive(int32_t handle) {
    return MV_VoicePlaying(handle);
}
int32_t FX_SoundsPlaying() {
    return MV_VoicesPlaying();
}

// The calls that adjust one voice go through Control, so the caller gets the mixer's own status
// unless it is MV_Error.
int32_t FX_EndLooping(int32_t handle) {
    return Control(MV_EndLooping(handle));
}
int32_t FX_SetPan(int32_t handle, int32_t vol, int32_t left, int32_t right) {
    return Control(MV_SetPan(handle, vol, left, right));
}
int32_t FX_SetPitch(int32_t handle, int32_t pitchoffset) {
    return Control(MV_SetPitch(handle, pitchoffset));
}
int32_t FX_SetFrequency(int32_t handle, int32_t frequency) {
    return Control(MV_SetFrequency(handle, frequency));
}

// Panning in 3D and stopping sounds go through Quiet, which hides the exact status behind FX_Ok or
// FX_Warning.
int32_t FX_Pan3D(int32_t handle, int32_t angle, int32_t distance) {
    return Quiet(MV_Pan3D(handle, angle, distance));
}
int32_t FX_StopSound(int32_t handle) {
    return Quiet(MV_Kill(handle));
}
int32_t FX_StopAllSounds() {
    return Quiet(MV_KillAllVoices());
}

// The functions that start a voice, down to demand feed, share one pattern: the arguments go on
// unchanged and Handle sorts voice handles from failures. The callback value is passed along
// unread.
int32_t FX_PlayVOC(std::span<const uint8_t> data, int32_t pitchoffset, int32_t vol, int32_t left,
                   int32_t right, int32_t priority, uint32_t callbackval) {
    return Handle(MV_PlayVOC(data, pitchoffset, vol, left, right, priority, callbackval));
}
int32_t FX_PlayLoopedVOC(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         int32_t pitchoffset, int32_t vol, int32_t left, int32_t right,
                         int32_t priority, uint32_t callbackval) {
    return Handle(MV_PlayLoopedVOC(data, loopstart, loopend, pitchoffset, vol, left, right,
                                   priority, callbackval));
}
int32_t FX_PlayWAV(std::span<const uint8_t> data, int32_t pitchoffset, int32_t vol, int32_t left,
                   int32_t right, int32_t priority, uint32_t callbackval) {
    return Handle(MV_PlayWAV(data, pitchoffset, vol, left, right, priority, callbackval));
}
int32_t FX_PlayLoopedWAV(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         int32_t pitchoffset, int32_t vol, int32_t left, int32_t right,
                         int32_t priority, uint32_t callbackval) {
    return Handle(MV_PlayLoopedWAV(data, loopstart, loopend, pitchoffset, vol, left, right,
                                   priority, callbackval));
}
int32_t FX_PlayVOC3D(std::span<const uint8_t> data, int32_t pitchoffset, int32_t angle,
                     int32_t distance, int32_t priority, uint32_t callbackval) {
    return Handle(MV_PlayVOC3D(data, pitchoffset, angle, distance, priority, callbackval));
}
int32_t FX_PlayWAV3D(std::span<const uint8_t> data, int32_t pitchoffset, int32_t angle,
                     int32_t distance, int32_t priority, uint32_t callbackval) {
    return Handle(MV_PlayWAV3D(data, pitchoffset, angle, distance, priority, callbackval));
}
int32_t FX_PlayRaw(std::span<const uint8_t> data, uint32_t rate, int32_t pitchoffset, int32_t vol,
                   int32_t left, int32_t right, int32_t priority, uint32_t callbackval) {
    return Handle(MV_PlayRaw(data, rate, pitchoffset, vol, left, right, priority, callbackval));
}
int32_t FX_PlayLoopedRaw(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         uint32_t rate, int32_t pitchoffset, int32_t vol, int32_t left,
                         int32_t right, int32_t priority, uint32_t callbackval) {
    return Handle(MV_PlayLoopedRaw(data, loopstart, loopend, rate, pitchoffset, vol, left, right,
                                   priority, callbackval));
}
int32_t FX_StartDemandFeedPlayback(MV_DemandFeed function, uint32_t rate, int32_t pitchoffset,
                                   int32_t vol, int32_t left, int32_t right, int32_t priority,
                                   uint32_t callbackval) {
    return Handle(MV_StartDemandFeedPlayback(function, rate, pitchoffset, vol, left, right,
                                             priority, callbackval));
}

int32_t FX_StartRecording(int32_t, void (*)(const uint8_t*, int32_t)) {
    SetErrorCode(FX_InvalidCard);
    return FX_Warning;
}

void FX_StopRecord() {}

bool USER_CheckParameter(const char*) {
    return false;
}
const char* USER_GetText(const char*) {
    return nullptr;
}

int32_t USRHOOKS_GetMem(void** ptr, uint32_t size) {
    *ptr = std::malloc(size);
    return *ptr != nullptr ? 0 : -1;
}

int32_t USRHOOKS_FreeMem(void* ptr) {
    // Freeing null is reported as an error here, although free itself would accept it.
    if (ptr == nullptr) return -1;
    std::free(ptr);
    return 0;
}

// Returns 0 because there is nothing to lock, so the FX_DPMI_Error branch in FX_Init is not taken.
int32_t LL_LockMemory() {
    return 0;
}
void LL_UnlockMemory() {}

namespace {

// Gives a reference to the pointer stored `offset` bytes into the item, so the same call can read
// or assign a link. The offset must be that of a real, aligned pointer field.
char*& Link(char* item, int32_t offset) {
    return *reinterpret_cast<char**>(item + offset);
}

}  // namespace

void LL_AddNode(char* item, char** head, char** tail, int32_t next, int32_t prev) {
    Link(item, prev) = nullptr;
    Link(item, next) = *head;
    // Adding A to a list holding just B sets B's prev to A and leaves the tail at B. On an empty
    // list the item becomes the tail as well as the head.
    if (*head != nullptr) {
        Link(*head, prev) = item;
    } else {
        *tail = item;
    }
    *head = item;
}

// Joins the item's two neighbours, and moves the head or tail where a neighbour is missing;
// removing the sole item leaves both null. The item must be on this list: one with two null links
// is taken for the sole item, and the list would be emptied.
void LL_RemoveNode(char* item, char** head, char** tail, int32_t next, int32_t prev) {
    char* after = Link(item, next);
    char* before = Link(item, prev);
    if (before != nullptr) {
        Link(before, next) = after;
    } else {
        *head = after;
    }
    if (after != nullptr) {
        Link(after, prev) = before;
    } else {
        *tail = before;
    }
    // The links are cleared at the end, so a loop that removes items while walking has to read the
    // next link before this call.
    Link(item, next) = nullptr;
    Link(item, prev) = nullptr;
}

}  // namespace zorv
