// A standard MIDI file of one track, written from notes and program changes given in ticks.
#pragma once

#include <cstdint>
#include <vector>

#include "archive.h"

namespace zorv::mkdata {

class MidiTrack {
public:
    explicit MidiTrack(int ticksPerQuarter) : ticksPerQuarter_(ticksPerQuarter) {}

    void Tempo(int beatsPerMinute);
    void Program(int channel, int program);
    // A note from `start` for `length` ticks.
    void Note(int channel, int start, int length, int key, int velocity);
    // A format-0 file whose track ends at `end`, so that a player looping it keeps the beat.
    Bytes File(int end) const;

private:
    struct Event {
        int tick;
        int order;  // note-offs before note-ons at one tick, then the order of the calls
        std::vector<uint8_t> bytes;
    };
    void Add(int tick, int rank, std::vector<uint8_t> bytes);

    int ticksPerQuarter_;
    std::vector<Event> events_;
};

}  // namespace zorv::mkdata
