/*
 * Plays digitised sounds through the effects library and keeps the rows of the sounds table in
 * step with the voices. A play call is vetted by SD_SoundOkay, has any map position turned into an
 * angle and a distance, and ends in SD_PlayIt, which chooses between instances, loads the lump and
 * starts the voice. When a voice ends, SD_MakeCacheable lowers the row's count and at zero lets
 * the lump be purged. Until SD_Startup has set SD_Started, no call starts or alters a voice.
 */
#include <algorithm>
#include <cstring>
#include <span>

#include "audiolib/driver.h"
#include "audiolib/fx_man.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "sound/sounds.h"
#include "sound/upcalls.h"

namespace zorv {

boolean SD_Started = false;
// The first lump after the "remostrt" marker, or -1 when the loaded files have no such marker, in
// which case no taunt can play.
int32_t remotestart = -1;

namespace {

constexpr int32_t soundtype = 0;  // digitised: the only kind of lump a sound has
int32_t soundstart = 0;           // the lump base of the table; 0 once it holds absolute lumps
// Stays true across SD_Shutdown: a second remap would take the absolute lumps in the table for
// offsets.
bool SoundsRemapped = false;

// The card of each effects mode: only mode 6 has one.
constexpr int32_t NumSoundModes = 11;
constexpr int32_t fxnums[NumSoundModes] = {-1, -1, -1, -1, -1, -1, 1, -1, -1, -1, -1};
constexpr int32_t SupportedCard = 1;
constexpr uint32_t MixRate = 11025;
constexpr int32_t HearingLimit = 0xFFFFF;  // 16 tiles
constexpr int32_t PrecacheLevelBase = 120;

// A mode outside the table counts as one without a card, so a bad setting means silence instead of
// a read past the array.
int32_t CardOfMode(int32_t mode) {
    if (mode < 0 || mode >= NumSoundModes) return -1;
    return fxnums[mode];
}

bool IsTaunt(int32_t sndnum) {
    return sndnum >= SD_REMOTEM1SND && sndnum <= SD_REMOTEM10SND;
}

// Rows 0 to 272 with a lump; the taunts count from their own boundary at every start.
void RemapSounds() {
    // The table holds offsets from the lump after this marker: an offset of 5 names lump digistrt
    // + 6, whose name is then looked up again.
    int32_t digistrt = W_GetNumForName("digistrt");
    for (int32_t row = 0; row < SD_REMOTEM1SND; ++row) {
        if (sounds[row].snds[soundtype] == -1) continue;
        // A name resolves to its first occurrence: a sound file loaded before the archive
        // replaces the archive's lump of that name.
        char name[LUMPNAMELEN + 1] = {};
        std::memcpy(name, W_GetNameForNum(digistrt + 1 + sounds[row].snds[soundtype]), LUMPNAMELEN);
        sounds[row].snds[soundtype] = W_GetNumForName(name);
    }
    SoundsRemapped = true;
    soundstart = 0;
}

void CheckSoundNumber(int32_t sndnum) {
    if (sndnum < 0 || sndnum > SD_LASTSOUND) {
        Error("Illegal sound number, sound number = %d\n", sndnum);
    }
}

// Half the distance of a random number from 128: a draw of 200 gives 36, a draw of 28 gives -50.
int32_t RandomPitch(int32_t sndnum) {
    if (sounds[sndnum].flags & SD_FIXEDPITCH) return 0;
    return (RNG() - 128) >> 1;
}

// Angle (32 steps a turn, 0 ahead) and distance (16 units a tile) of a source; false when it
// is too far to hear. `facing` is the listener's fine angle, or -1 to ignore it.
bool SoundPosition(int32_t px, int32_t py, int32_t x, int32_t y, int32_t facing, int32_t& angle,
                   int32_t& distance) {
    // The y difference is taken the other way round than x, here and for the direction below, so
    // both calls see the same vector.
    int32_t d = FindDistance(x - px, py - y);
    if (d > HearingLimit) return false;
    // A tile is 0x10000, so three tiles (0x30000) give 48, and the hearing limit gives 255, the
    // largest distance a play call takes.
    distance = d >> 12;
    // Closer than a sixteenth of a tile the direction means nothing, so the sound is centred.
    if (distance == 0) {
        angle = 0;
        return true;
    }
    int32_t direction = atan2_appx(x - px, py - y);
    angle = facing < 0 ? direction : facing - direction;
    // 2048 fine angles a turn become 32 steps. Facing 512 with the source at direction 0 gives 8,
    // to the right; the mask turns a negative difference such as -512 into 24, to the left.
    angle = (angle >> 6) & 31;
    return true;
}

int32_t SD_PlayIt(int32_t sndnum, int32_t angle, int32_t distance, int32_t pitch) {
    // Held to the end, so that the end-of-voice call, which takes the same lock, cannot change the
    // count or the lump's tag halfway. SD_MakeCacheable below takes it a second time, so it must
    // allow nesting.
    SoundLock lock;
    sound_t& sound = sounds[sndnum];
    if (!(sound.flags & SD_MANYATONCE) && sound.count > 0) {
        // The nearer instance wins.
        if (sound.prevdistance < distance) return 0;
        // At equal distance the new sound replaces the old one: with 40 playing, a new 40 takes
        // over and a new 41 is dropped.
        SD_StopSound(sound.prevhandle);
    }
    // Asked before the count is raised and the lump loaded, so a refusal here has nothing to undo.
    if (!FX_VoiceAvailable(sound.priority)) return 0;

    ++sound.count;
    int32_t lump = SoundNumber(sndnum);
    // Static while it plays; the end-of-voice call makes it purgeable again.
    auto* data = W_CacheLumpNum<uint8_t>(lump, PU_STATIC);
    std::span<const uint8_t> bytes(data, static_cast<size_t>(W_LumpLength(lump)));
    // A VOC file begins with the text "Creative Voice File", so a leading 'C' tells it from a WAV;
    // an empty lump goes the WAV way. The sound number travels with the voice so that the
    // end-of-voice call knows its row.
    int32_t handle = !bytes.empty() && bytes[0] == 'C'
                         ? FX_PlayVOC3D(bytes, pitch, angle, distance, sound.priority, sndnum)
                         : FX_PlayWAV3D(bytes, pitch, angle, distance, sound.priority, sndnum);
    // No voice started, so none will end: the count and the static tag are undone here by hand.
    if (handle < FX_Ok) {
        SD_MakeCacheable(static_cast<uint32_t>(sndnum));
        return 0;
    }
    // Sounds that may overlap keep no previous handle, so SD_WAITPREVIOUS has no effect on a row
    // that also has SD_MANYATONCE.
    if (!(sound.flags & SD_MANYATONCE)) {
        sound.prevhandle = handle;
        sound.prevdistance = distance;
    }
    return handle;
}

void PanTo(int32_t handle, int32_t px, int32_t py, int32_t x, int32_t y, int32_t facing) {
    if (!SD_Started || !FX_SoundActive(handle)) return;
    int32_t angle, distance;
    // A source that has moved out of hearing leaves the voice at its last angle and distance
    // instead of stopping it.
    if (!SoundPosition(px, py, x, y, facing, angle, distance)) return;
    FX_Pan3D(handle, angle, distance);
}

}  // namespace

// The lump of a sound, negative when it has none. Taunts are counted from remotestart, since
// RemapSounds leaves their rows as offsets.
int32_t SoundNumber(int32_t x) {
    if (IsTaunt(x)) return remotestart < 0 ? -1 : remotestart + sounds[x].snds[soundtype];
    return sounds[x].snds[soundtype] + soundstart;
}

int32_t SD_SetupFXCard(int32_t* numvoices, int32_t* numbits, int32_t* numchannels) {
    if (SD_Started) SD_Shutdown();
    int32_t card = CardOfMode(CurrentSoundSettings().fxmode);
    // A mode without a card also returns 0, but the three outputs keep what the caller put there.
    if (card == -1) return 0;
    fx_device device{};
    int32_t status = FX_SetupCard(card, &device);
    if (status != FX_Ok) return status;
    *numvoices = device.MaxVoices;
    *numbits = device.MaxSampleBits;
    *numchannels = device.MaxChannels;
    return 0;
}

int32_t SD_Startup(boolean bombonerror) {
    if (SD_Started) SD_Shutdown();
    SoundSettings settings = CurrentSoundSettings();
    int32_t card = CardOfMode(settings.fxmode);
    if (card == -1) return 0;
    if (card != SupportedCard) Error("FX: Unsupported Card number %d", settings.fxmode);

    if (!SoundsRemapped) RemapSounds();

    int32_t voices = settings.voices;
    int32_t channels = settings.channels;
    int32_t bits = settings.bits;
    // A serial link game raises the voices to at least 4 (2 becomes 4, 8 stays 8) and forces mono,
    // 8-bit sound.
    if (SerialLinkGame()) {
        voices = std::max(voices, 4);
        channels = 1;
        bits = 8;
    }
    int32_t status = FX_Init(card, voices, channels, bits, MixRate);
    if (status != FX_Ok) {
        if (bombonerror) {
            DeleteSoundSettings();
            Error("%s\n", FX_ErrorString(status));
        }
        return status;
    }
    if (settings.reversestereo) FX_SetReverseStereo(!FX_GetReverseStereo());
    FX_SetCallBack(SD_MakeCacheable);
    int32_t remostrt = W_CheckNumForName("remostrt");
    remotestart = remostrt < 0 ? -1 : remostrt + 1;
    SD_Started = true;
    FX_SetVolume(settings.fxvolume);
    return 0;
}

void SD_Shutdown() {
    if (!SD_Started) return;
    FX_Shutdown();
    SD_Started = false;
}

boolean SD_SoundOkay(int32_t sndnum) {
    CheckSoundNumber(sndnum);
    if (!SD_Started) return false;
    const sound_t& sound = sounds[sndnum];
    // The first test catches rows without a lump, the second taunts when "remostrt" is absent.
    if (sound.snds[soundtype] == -1 || SoundNumber(sndnum) < 0) return false;
    if ((sound.flags & SD_WAITPREVIOUS) && FX_SoundActive(sound.prevhandle)) return false;
    return true;
}

int32_t SD_Play3D(int32_t sndnum, int32_t angle, int32_t distance) {
    if (!SD_SoundOkay(sndnum)) return 0;
    return SD_PlayIt(sndnum, angle, distance, RandomPitch(sndnum));
}

int32_t SD_Play(int32_t sndnum) {
    return SD_Play3D(sndnum, 0, 0);
}

int32_t SD_PlayPositionedSound(int32_t sndnum, int32_t px, int32_t py, int32_t x, int32_t y) {
    if (!SD_SoundOkay(sndnum)) return 0;
    int32_t angle, distance;
    if (!SoundPosition(px, py, x, y, -1, angle, distance)) return 0;
    return SD_PlayIt(sndnum, angle, distance, RandomPitch(sndnum));
}

int32_t SD_PlaySoundRTP(int32_t sndnum, int32_t x, int32_t y) {
    if (!SD_SoundOkay(sndnum)) return 0;
    SoundListener listener = LocalListener();
    int32_t angle, distance;
    if (!SoundPosition(listener.x, listener.y, x, y, listener.angle, angle, distance)) return 0;
    return SD_PlayIt(sndnum, angle, distance, RandomPitch(sndnum));
}

// Volume is expressed as distance: 255 plays at distance 0, 200 at 55, and values outside 0 to 255
// are clamped. The pitch is used as given, even for a fixed-pitch sound.
int32_t SD_PlayPitchedSound(int32_t sndnum, int32_t volume, int32_t pitch) {
    if (!SD_SoundOkay(sndnum)) return 0;
    return SD_PlayIt(sndnum, 0, std::clamp(255 - volume, 0, 255), pitch);
}

void SD_PanRTP(int32_t handle, int32_t x, int32_t y) {
    SoundListener listener = LocalListener();
    PanTo(handle, listener.x, listener.y, x, y, listener.angle);
}

void SD_PanPositionedSound(int32_t handle, int32_t px, int32_t py, int32_t x, int32_t y) {
    PanTo(handle, px, py, x, y, -1);
}

void SD_SetPan(int32_t handle, int32_t vol, int32_t left, int32_t right) {
    if (SD_Started) FX_SetPan(handle, vol, left, right);
}

void SD_SetSoundPitch(int32_t handle, int32_t pitch) {
    if (SD_Started) FX_SetPitch(handle, pitch);
}

void SD_StopSound(int32_t handle) {
    if (SD_Started) FX_StopSound(handle);
}

void SD_StopAllSounds() {
    if (SD_Started) FX_StopAllSounds();
}

int32_t SD_SoundActive(int32_t handle) {
    return SD_Started && FX_SoundActive(handle);
}

void SD_WaitSound(int32_t handle) {
    // Cleared first so that a key pressed earlier does not end the wait; a mouse button still held
    // does.
    IN_ClearKeysDown();
    while (SD_SoundActive(handle)) {
        IN_UpdateKeyboard();
        if (LastScan != 0 || IN_GetMouseButtons() != 0) return;
        int32_t tic = GetTicCount();
        while (GetTicCount() == tic) platform::Sleep(1000 / VBLCOUNTER / 4);
    }
}

void SD_PreCacheSound(int32_t num) {
    CheckSoundNumber(num);
    if (!SD_Started) return;
    const sound_t& sound = sounds[num];
    int32_t lump = SoundNumber(num);
    if (sound.snds[soundtype] == -1 || lump < 0) return;
    if ((sound.flags & SD_WAITPREVIOUS) && FX_SoundActive(sound.prevhandle)) return;
    // Table priorities run from 1 to 16, so these requests carry 121 to 136.
    PreCacheSoundLump(lump, sound.priority + PrecacheLevelBase, 0);
}

// Both ends are included. Once sound is started, a number outside the table is fatal here too.
void SD_PreCacheSoundGroup(int32_t lo, int32_t hi) {
    if (!SD_Started) return;
    for (int32_t num = lo; num <= hi; ++num) {
        if (SD_SoundOkay(num)) {
            PreCacheSoundLump(SoundNumber(num), sounds[num].priority + PrecacheLevelBase, 0);
        }
    }
}

void SD_MakeCacheable(uint32_t sndnum) {
    // The number is unsigned, so a negative one arrives as a huge value and is dropped here as
    // well.
    if (sndnum > SD_LASTSOUND) return;
    SoundLock lock;
    sound_t& sound = sounds[sndnum];
    if (sound.count > 0) --sound.count;
    // Other voices still read the lump: with three overlapping instances only the third ending
    // gets past this line.
    if (sound.count != 0) return;
    // The lump is in memory while it plays: only its tag changes, nothing is read.
    int32_t lump = SoundNumber(static_cast<int32_t>(sndnum));
    if (lump >= 0 && lumpcache[lump] != nullptr) Z_ChangeTag(lumpcache[lump], PU_CACHE);
}

}  // namespace zorv
