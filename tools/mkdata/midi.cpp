/*
 * Collects timed MIDI events and writes them as a file with one track. Tempo, Program and Note may
 * be called in any order of time, since File sorts by tick and turns the ticks into the distances
 * between events that the format stores.
 */
#include "midi.h"

#include <algorithm>
#include <string_view>

namespace zorv::mkdata {
namespace {

constexpr int kRankOff = 0, kRankSetting = 1, kRankOn = 2;

void PutBig(Bytes& out, uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

// Seven bits go in each byte, highest group first, with the top bit set on all but the last: 200
// becomes 0x81 0x48. Five groups hold any 32-bit value.
void PutVariable(Bytes& out, uint32_t value) {
    uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

void PutText(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

uint8_t Clamp7(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 127));
}

}  // namespace

void MidiTrack::Add(int tick, int rank, std::vector<uint8_t> bytes) {
    // The rank outweighs the call index as long as a track has fewer than a million events.
    const int order = rank * 1000000 + static_cast<int>(events_.size());
    events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::Tempo(int beatsPerMinute) {
    // The event stores microseconds per beat in three bytes: 120 beats give 500000, or 07 A1 20.
    // The argument must not be zero.
    const auto micros = static_cast<uint32_t>(60000000 / beatsPerMinute);
    Add(0, kRankSetting,
        {0xFF, 0x51, 0x03, static_cast<uint8_t>(micros >> 16), static_cast<uint8_t>(micros >> 8),
         static_cast<uint8_t>(micros)});
}

void MidiTrack::Program(int channel, int program) {
    Add(0, kRankSetting, {static_cast<uint8_t>(0xC0 | channel), Clamp7(program)});
}

void MidiTrack::Note(int channel, int start, int length, int key, int velocity) {
    const auto status = static_cast<uint8_t>(channel);
    Add(start, kRankOn, {static_cast<uint8_t>(0x90 | status), Clamp7(key), Clamp7(velocity)});
    // At least one tick is kept because offs sort before ons, and a zero-length note would
    // otherwise end before it began.
    Add(start + std::max(1, length), kRankOff,
        {static_cast<uint8_t>(0x80 | status), Clamp7(key), 0x40});
}

Bytes MidiTrack::File(int end) const {
    std::vector<const Event*> sorted;
    for (const Event& event : events_) sorted.push_back(&event);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event* a, const Event* b) {
        return a->tick != b->tick ? a->tick < b->tick : a->order < b->order;
    });
    Bytes track;
    int now = 0;
    for (const Event* event : sorted) {
        // Events past the end are pulled back to it, so late note-offs are still written.
        const int tick = std::min(event->tick, end);
        PutVariable(track, static_cast<uint32_t>(tick - now));
        track.insert(track.end(), event->bytes.begin(), event->bytes.end());
        now = tick;
    }
    PutVariable(track, static_cast<uint32_t>(std::max(0, end - now)));
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    Bytes out;
    PutText(out, "MThd");
    PutBig(out, 6, 4);
    PutBig(out, 0, 2);  // one track
    PutBig(out, 1, 2);
    PutBig(out, static_cast<uint32_t>(ticksPerQuarter_), 2);
    PutText(out, "MTrk");
    PutBig(out, static_cast<uint32_t>(track.size()), 4);
    out.insert(out.end(), track.begin(), track.end());
    return out;
}

}  // namespace zorv::mkdata
