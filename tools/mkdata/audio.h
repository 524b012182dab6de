// The sounds of the stand-in data set: the sound effects, the songs and the taunt set.
#pragma once

#include "archive.h"

namespace zorv::mkdata {

// The sound effects in lump order: DIGISTRT + 1 + index. Each is a VOC or a WAV file.
int SoundEffectCount();
Bytes SoundEffect(int index);

// A standard MIDI file of the song table's row `row`, and all of them appended by lump name.
Bytes Song(int row);
void AddSongs(Archive& archive);

// The taunt set's archive: REMOSTRT and the ten taunts.
Archive TauntSet();

}  // namespace zorv::mkdata
