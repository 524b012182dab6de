// The sound front end's calls upward.
#include "sound/upcalls.h"

#include "actors/actor.h"
#include "platform/platform.h"
#include "state/settings.h"
#include "state/switches.h"
#include "world/tile_codes.h"
#include "world/upcalls.h"

namespace zorv {

// Gathers the settings into one value at the time of the call, so later changes need a new call.
SoundSettings CurrentSoundSettings() {
    return {.fxmode = FXMode,
            .musicmode = MusicMode,
            .voices = NumVoices,
            .channels = NumChannels,
            .bits = NumBits,
            .fxvolume = FXvolume,
            .muvolume = MUvolume,
            .reversestereo = stereoreversed != 0};
}

bool SerialLinkGame() {
    return IS8250 != 0;
}

void DeleteSoundSettings() {
    DeleteSoundFile();
}

// Without a player the result is an empty listener, and `player` is not read.
SoundListener LocalListener() {
    if (player == nullptr) return {};
    return {.x = player->x, .y = player->y, .angle = player->angle};
}

int32_t LevelSongIndex() {
    return GetSongForLevel();
}

void PreCacheSoundLump(int32_t lump, int32_t level, int32_t type) {
    PreCacheLump(lump, level, type);
}

// True on 24 and 25 December, local time. A failed LocalTime gives false before `today` is looked
// at.
bool SongHoliday() {
    platform::Calendar today;
    return platform::LocalTime(today) && today.month == 12 && (today.day == 24 || today.day == 25);
}

}  // namespace zorv
