// Songs: the fixed table of MIDI lumps by row and type, the song of a level, fades, the
// jukebox, and the music block of a saved game.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

enum songloop : uint8_t { loop_yes = 0, loop_no = 1 };

enum songtypes : uint8_t {
    song_gason,
    song_bosssee,
    song_bossdie,
    song_endlevel,
    song_dogend,
    song_title,
    song_velmar,
    song_youwin,
    song_level,
    song_elevator,
    song_secretmenu,
    song_cinematic1,
    song_cinematic2,
    song_cinematic3,
    song_gameover,
    song_christmas,
    song_snakechase,
    song_menu,
};

struct song_t {
    uint8_t loopflag;
    uint8_t songtype;
    char lumpname[9];
    char songname[40];
};

constexpr int32_t MAXSONGS = 34;
extern const song_t zorvsongs[MAXSONGS];

// Bytes of the saved game's music block: song row, position, stored position.
constexpr int32_t MUSIC_BLOCK_SIZE = 12;

int32_t MU_Startup(boolean bombonerror);
void MU_Shutdown();
boolean MusicStarted();

void MU_StartSong(int32_t songtype);
void MU_PlaySong(int32_t num);
void MU_StopSong();
int32_t MU_GetNumForType(int32_t type);
int32_t MU_GetSongNumber();

// Times in milliseconds.
void MU_FadeOut(int32_t time);
void MU_FadeIn(int32_t num, int32_t time);
void MU_FadeToSong(int32_t num, int32_t time);

void MU_StoreSongPosition();
void MU_RestoreSongPosition();
int32_t MU_GetStoredPosition();
void MU_SetStoredPosition(int32_t position);
int32_t MU_GetSongPosition();
void MU_SetSongPosition(int32_t position);

void MU_JukeBoxMenu();
void MU_PlayJukeBoxSong(int32_t which);
void MU_JukeBoxRedraw();

// A static zone block of MUSIC_BLOCK_SIZE bytes that the caller frees.
void MU_SaveMusic(byte** buffer, int32_t* size);
void MU_LoadMusic(const byte* buffer, int32_t size);

}  // namespace zorv
