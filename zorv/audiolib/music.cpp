/*
 * Plays one MIDI song at a time through SDL_mixer and keeps the state in file-level variables: the
 * loaded music object, the caller's song pointer, an init flag and a context number. Playing goes
 * through a file: the bytes are saved in VelmarPath, loaded from there and started. MUSIC_StopSong
 * is the shared release path that playing, continuing and shutdown go through, and it needs the
 * audio device to be open already. Error text collects in one buffer that MUSIC_ErrorString hands
 * out, while DebugLog traces calls once MUSIC_Init has opened the log.
 */
#include "audiolib/music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/files.h"
#include "platform/platform.h"

namespace zorv {
namespace {

constexpr int32_t MessageLength = 80;
constexpr int32_t OnlyCard = 1;

char errorMessage[MessageLength];
char warningMessage[MessageLength];

bool music_initialized = false;
int32_t music_context = 0;
// Borrowed from the caller, not copied. It is only tested for null, to tell whether a song is
// remembered.
const uint8_t* music_songdata = nullptr;
// Owned here: created by Mix_LoadMUS and freed in MUSIC_StopSong.
Mix_Music* music_musicchunk = nullptr;

std::FILE* debug_file = nullptr;
// Set on the first attempt even when no log results, so the environment is consulted once.
bool initialized_debugging = false;

void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Does nothing without a log file, so callers need no check. The flush pushes each message out at
// once, which keeps the last ones if the program dies.
void DebugLog(const char* format, ...) {
    if (debug_file == nullptr) return;
    std::fputs("BROGMUS: ", debug_file);
    va_list args;
    va_start(args, format);
    std::vfprintf(debug_file, format, args);
    va_end(args);
    std::fputc('\n', debug_file);
    std::fflush(debug_file);
}

void InitDebugging() {
    if (initialized_debugging) return;
    initialized_debugging = true;
    const char* name = platform::GetEnv("DEDUDEZ_DEBUG");
    if (name == nullptr) return;
    if (std::strcmp(name, "-") == 0) {
        // Returns before the setvbuf call below, which would otherwise change the buffering of the
        // whole program's standard output.
        debug_file = stdout;
        return;
    }
    debug_file = std::fopen(name, "w");
    if (debug_file == nullptr) {
        std::fputs("DEDUDEZ: -WARNING- Could not open debug file!\n", stderr);
        return;
    }
    // The buffering mode has to be chosen before anything is written to the stream.
    std::setvbuf(debug_file, nullptr, _IONBF, 0);
}

// Text longer than 79 characters is cut to fit the buffer with its terminator. Passing it through
// "%s" keeps percent signs in it from being read as conversions.
void SetErrorMessage(const char* text) {
    std::snprintf(errorMessage, sizeof errorMessage, "%s", text);
    DebugLog("Error message set to [%s].", errorMessage);
}

bool AudioDeviceOpen() {
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    // Mix_QuerySpec returns how many times the device has been opened, 0 when it is closed; the
    // three values it fills in are not needed.
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

void NeedPlaySongZorv() {
    DebugLog("Need to use PlaySongZorv.  :(");
}

}  // namespace

// The strings are static and must not be freed. For MUSIC_Error the pointer leads to the shared
// buffer, so its text changes with the next error.
const char* MUSIC_ErrorString(int32_t ErrorNumber) {
    switch (ErrorNumber) {
        case MUSIC_Warning:
            return warningMessage;
        case MUSIC_Error:
            return errorMessage;
        case MUSIC_Ok:
            return "OK; no error.";
        case MUSIC_VSSVersion:
            return "Incorrect sound library version.";
        case MUSIC_SoundCardError:
            return "General sound card error.";
        case MUSIC_MPU401Error:
            return "MPU401 error.";
        case MUSIC_InvalidCard:
            return "Invalid sound card.";
        case MUSIC_MidiError:
            return "MIDI error.";
        case MUSIC_TaskManError:
            return "Task Manager error.";
        case MUSIC_FMNotDetected:
            return "FM not detected error.";
        case MUSIC_DPMI_Error:
            return "DPMI error.";
        default:
            return "Unknown error.";
    }
}

// Sets the flag but opens no device; Address is only logged. Debugging starts first so that the
// messages of this very call reach the log.
int32_t MUSIC_Init(int32_t SoundCard, int32_t Address) {
    InitDebugging();
    DebugLog("INIT! card=>%d, address=>%d...", SoundCard, Address);
    if (music_initialized) {
        SetErrorMessage("Music system is already initialized.");
        return MUSIC_Error;
    }
    if (SoundCard != OnlyCard) {
        SetErrorMessage("Card not found.");
        DebugLog("We pretend to be an Ensoniq SoundScape only.");
        return MUSIC_Error;
    }
    music_initialized = true;
    return MUSIC_Ok;
}

int32_t MUSIC_Shutdown() {
    DebugLog("shutting down sound subsystem.");
    if (!music_initialized) {
        SetErrorMessage("Music system is not currently initialized.");
        return MUSIC_Error;
    }
    // The result is ignored: even with the device closed the flag is cleared, and a later
    // MUSIC_Init can succeed.
    MUSIC_StopSong();
    music_context = 0;
    music_initialized = false;
    return MUSIC_Ok;
}

int32_t MUSIC_PlaySongZorv(const uint8_t* song, int32_t size, int32_t loopflag) {
    // The old music object is released before the file it was loaded from is overwritten.
    MUSIC_StopSong();
    std::string path = std::string(VelmarPath) + MUSIC_SongFileName;
    SaveFile(path.c_str(), song, size);
    music_songdata = song;
    music_musicchunk = Mix_LoadMUS(path.c_str());
    if (music_musicchunk == nullptr) return -1;
    // SDL_mixer takes the number of times to play: -1 repeats without end, 1 plays through once.
    Mix_PlayMusic(music_musicchunk, loopflag ? -1 : 1);
    return 0;
}

bool MUSIC_CanPlaySongs(std::string& why) {
    // One quarter note of middle C, then the end of the track.
    static constexpr uint8_t kProbe[] = {'M', 'T', 'h', 'd',  0,   0,   0, 6,    0,    0,  0, 1,
                                         0,   96,  'M', 'T',  'r', 'k', 0, 0,    0,    12, 0, 0x90,
                                         60,  100, 96,  0x80, 60,  0,   0, 0xFF, 0x2F, 0};
    SDL_RWops* source = SDL_RWFromConstMem(kProbe, sizeof kProbe);
    // A null source joins the failed-load path, because Mix_GetError reports SDL's shared error
    // text for both.
    Mix_Music* probe = source != nullptr ? Mix_LoadMUS_RW(source) : nullptr;
    if (probe == nullptr) {
        why = Mix_GetError();
        return false;
    }
    Mix_FreeMusic(probe);
    return true;
}

// The previous song is stopped and the new pointer remembered, so a later MUSIC_Continue takes its
// second branch.
int32_t MUSIC_PlaySong(const uint8_t* song, int32_t /*loopflag*/) {
    MUSIC_StopSong();
    music_songdata = song;
    NeedPlaySongZorv();
    return 0;
}

// With the device closed nothing is released and the song stays remembered. With it open, the call
// succeeds even when no song is loaded, so it can be repeated freely.
int32_t MUSIC_StopSong() {
    if (!AudioDeviceOpen()) {
        SetErrorMessage("Need FX system initialized, too. Sorry.");
        return MUSIC_Error;
    }
    // Halting comes before freeing because Mix_FreeMusic waits for a running fade-out to finish.
    if (Mix_PlayingMusic() || Mix_PausedMusic()) Mix_HaltMusic();
    if (music_musicchunk != nullptr) Mix_FreeMusic(music_musicchunk);
    music_musicchunk = nullptr;
    music_songdata = nullptr;
    return MUSIC_Ok;
}

void MUSIC_SetVolume(int32_t volume) {
    // The clamped value is halved to fit SDL_mixer's range of 0 to 128: 200 becomes 100 and 255
    // becomes 127.
    volume = volume < 0 ? 0 : volume > 255 ? 255 : volume;
    Mix_VolumeMusic(volume >> 1);
}

int32_t MUSIC_GetVolume() {
    // Passing -1 asks for the volume without changing it. The halving drops the lowest bit, so 255
    // reads back as 254.
    return Mix_VolumeMusic(-1) << 1;
}

int32_t MUSIC_SongPlaying() {
    // A paused song still counts as playing.
    return Mix_PlayingMusic() != 0;
}

void MUSIC_Pause() {
    Mix_PauseMusic();
}

void MUSIC_Continue() {
    if (Mix_PausedMusic()) {
        Mix_ResumeMusic();
    } else if (music_songdata != nullptr) {
        // Nothing is paused: the remembered song cannot be restarted without its length.
        MUSIC_StopSong();
        NeedPlaySongZorv();
    }
}

int32_t MUSIC_FadeVolume(int32_t tovolume, int32_t milliseconds) {
    // The player fades only out; a louder target is reached at once.
    if (tovolume > 0) {
        MUSIC_SetVolume(tovolume);
    } else {
        // SDL_mixer halts the music when the fade ends, but the music object stays loaded until
        // the next MUSIC_StopSong.
        Mix_FadeOutMusic(milliseconds);
    }
    return MUSIC_Ok;
}

int32_t MUSIC_FadeActive() {
    return Mix_FadingMusic() == MIX_FADING_OUT;
}

// The number is kept for MUSIC_GetContext and reset to 0 at shutdown; playback does not depend on
// it.
void MUSIC_SetContext(int32_t context) {
    DebugLog("STUB ... MUSIC_SetContext().\n");
    music_context = context;
}

int32_t MUSIC_GetContext() {
    return music_context;
}
void MUSIC_SetLoopFlag(int32_t) {}

int32_t MUSIC_GetPosition() {
    return 0;
}
void MUSIC_SetPosition(int32_t) {}

void MUSIC_SetMaxFMMidiChannel(int32_t channel) {
    DebugLog("STUB ... MUSIC_SetMaxFMMidiChannel(%d).\n", channel);
}
void MUSIC_SetMidiChannelVolume(int32_t channel, int32_t volume) {
    DebugLog("STUB ... MUSIC_SetMidiChannelVolume(%d, %d).\n", channel, volume);
}
void MUSIC_ResetMidiChannelVolumes() {
    DebugLog("STUB ... MUSIC_ResetMidiChannelVolumes().\n");
}
void MUSIC_SetSongTick(uint32_t) {
    DebugLog("STUB ... MUSIC_SetSongTick().\n");
}
void MUSIC_SetSongTime(uint32_t) {
    DebugLog("STUB ... MUSIC_SetSongTime().\n");
}
void MUSIC_SetSongPosition(int32_t, int32_t, int32_t) {
    DebugLog("STUB ... MUSIC_SetSongPosition().\n");
}
void MUSIC_GetSongPosition(songposition*) {
    DebugLog("STUB ... MUSIC_GetSongPosition().\n");
}
void MUSIC_GetSongLength(songposition*) {
    DebugLog("STUB ... MUSIC_GetSongLength().\n");
}
// A fade-out begun by MUSIC_FadeVolume keeps running.
void MUSIC_StopFade() {
    DebugLog("STUB ... MUSIC_StopFade().\n");
}
// The function pointer is neither stored nor called.
void MUSIC_RerouteMidiChannel(int32_t, int32_t (*)(int32_t, int32_t, int32_t)) {
    DebugLog("STUB ... MUSIC_RerouteMidiChannel().\n");
}
void MUSIC_RegisterTimbreBank(const uint8_t*) {
    DebugLog("STUB ... MUSIC_RegisterTimbreBank().\n");
}

}  // namespace zorv
