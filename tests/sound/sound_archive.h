// An archive with every sound and song lump the front ends look for: long tones between the
// boundary lumps, the taunt set, and one small MIDI file for each song.
#pragma once

#include <string>
#include <vector>

#include "../audiolib/sound_files.h"
#include "base/zone.h"
#include "sound/songs.h"
#include "support/test_archive.h"

namespace zorv::test {

constexpr int SoundLumpCount = 240;  // more than the highest offset in the table

inline std::vector<uint8_t> SmallMidi() {
    std::vector<uint8_t> out;
    PutText(out, "MThd");
    out.insert(out.end(), {0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0});
    PutText(out, "MTrk");
    out.insert(out.end(), {0, 0, 0, 4, 0x00, 0xFF, 0x2F, 0x00});
    return out;
}

// Purgeable allocations that go round the whole main zone, so that every purgeable block is
// passed over and freed.
inline void SweepZone() {
    static void* owners[24];
    for (void*& owner : owners) Z_Malloc(1000000, PU_CACHE, &owner);
}

inline std::vector<TestLump> SoundArchive() {
    // Ten seconds, so that nothing ends while a test looks at it.
    auto wav = MakeWav(Tone8(110250, 300, 11025));
    auto voc = VocHeader();
    VocSound(voc, 165, Tone8(110000, 300, 10989));
    VocEnd(voc);
    std::vector<TestLump> lumps = {{"DIGISTRT", {}}};
    for (int i = 0; i < SoundLumpCount; ++i) {
        lumps.push_back({"SND" + std::to_string(i), i % 2 ? voc : wav});
    }
    lumps.push_back({"REMOSTRT", {}});
    for (int i = 0; i < 10; ++i) lumps.push_back({"TAUNT" + std::to_string(i), wav});
    for (const song_t& song : zorvsongs) lumps.push_back({song.lumpname, SmallMidi()});
    return lumps;
}

}  // namespace zorv::test
