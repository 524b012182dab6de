// The calls that the sound front end makes upward. The upper floors define them.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// The sound settings of sound.zor and the start-up switches that change them.
struct SoundSettings {
    int32_t fxmode = 0;
    int32_t musicmode = 0;
    int32_t voices = 0;
    int32_t channels = 0;
    int32_t bits = 0;
    int32_t fxvolume = 0;
    int32_t muvolume = 0;
    bool reversestereo = false;
};
SoundSettings CurrentSoundSettings();
// A game over a serial link, which leaves the mixer less to do.
bool SerialLinkGame();
// Removes sound.zor, so that a setting that failed is not tried again.
void DeleteSoundSettings();

// Where the local player stands and faces (fine angle).
struct SoundListener {
    fixed x = 0, y = 0;
    int32_t angle = 0;
};
SoundListener LocalListener();

// Adds a lump to the level's precache list.
void PreCacheSoundLump(int32_t lump, int32_t level, int32_t type);

// The level's song index from its information plane, and whether it is December 24 or 25.
int32_t LevelSongIndex();
bool SongHoliday();

// The jukebox's paged list of song names; `play` is called with each chosen row and `redraw`
// on each page. Also the header text that the open menu shows.
void ShowSongList(const char* const* names, int32_t amount, int32_t current, const char* title,
                  void (*play)(int32_t), void (*redraw)());
void SetSongMenuHeader(const char* header);

}  // namespace zorv
