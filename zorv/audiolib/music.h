// The music module: songs are MIDI files held as lumps, written to a temporary file and played
// by SDL_mixer's music player on the device that the sound library's driver opened. Most of
// the old music interface has no counterpart here and only notes its call in the debug log,
// which the environment variable DEDUDEZ_DEBUG names ("-" for standard output).
#pragma once

#include <cstdint>
#include <string>

namespace zorv {

enum MUSIC_ERRORS : int32_t {
    MUSIC_Warning = -2,
    MUSIC_Error = -1,
    MUSIC_Ok = 0,
    MUSIC_VSSVersion,
    MUSIC_SoundCardError,
    MUSIC_MPU401Error,
    MUSIC_InvalidCard,
    MUSIC_MidiError,
    MUSIC_TaskManError,
    MUSIC_FMNotDetected,
    MUSIC_DPMI_Error,
};

// Returned by MUSIC_GetSongPosition, which cannot fill it.
struct songposition {
    uint32_t tickposition;
    uint32_t milliseconds;
    uint32_t measure;
    uint32_t beat;
    uint32_t tick;
};

// The file that every song is played from, in VelmarPath.
constexpr const char* MUSIC_SongFileName = "tmpsong.mid";

const char* MUSIC_ErrorString(int32_t ErrorNumber);
int32_t MUSIC_Init(int32_t SoundCard, int32_t Address);
int32_t MUSIC_Shutdown();

// Plays `size` bytes of MIDI data, looping forever or once; -1 when SDL_mixer cannot load it.
int32_t MUSIC_PlaySongZorv(const uint8_t* song, int32_t size, int32_t loopflag);
// Whether songs can be heard: loads a one-note song from memory, which needs the open audio
// device and a sound font. False when either is missing, with SDL_mixer's reason in `why`.
bool MUSIC_CanPlaySongs(std::string& why);
// Cannot play: a song needs its length.
int32_t MUSIC_PlaySong(const uint8_t* song, int32_t loopflag);
int32_t MUSIC_StopSong();

// 0 to 255.
void MUSIC_SetVolume(int32_t volume);
int32_t MUSIC_GetVolume();
int32_t MUSIC_SongPlaying();
void MUSIC_Pause();
void MUSIC_Continue();
// Fades the music out over `milliseconds` to silence; a target above 0 is set at once.
int32_t MUSIC_FadeVolume(int32_t tovolume, int32_t milliseconds);
int32_t MUSIC_FadeActive();

void MUSIC_SetContext(int32_t context);
int32_t MUSIC_GetContext();
void MUSIC_SetLoopFlag(int32_t loopflag);

// Positions are not available: always 0, and setting one does nothing audible.
int32_t MUSIC_GetPosition();
void MUSIC_SetPosition(int32_t time);

void MUSIC_SetMaxFMMidiChannel(int32_t channel);
void MUSIC_SetMidiChannelVolume(int32_t channel, int32_t volume);
void MUSIC_ResetMidiChannelVolumes();
void MUSIC_SetSongTick(uint32_t PositionInTicks);
void MUSIC_SetSongTime(uint32_t milliseconds);
void MUSIC_SetSongPosition(int32_t measure, int32_t beat, int32_t tick);
void MUSIC_GetSongPosition(songposition* pos);
void MUSIC_GetSongLength(songposition* pos);
void MUSIC_StopFade();
void MUSIC_RerouteMidiChannel(int32_t channel,
                              int32_t (*function)(int32_t event, int32_t c1, int32_t c2));
void MUSIC_RegisterTimbreBank(const uint8_t* timbres);

}  // namespace zorv
