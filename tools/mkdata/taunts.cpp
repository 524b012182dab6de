// The taunt set: an archive of its own holding REMOSTRT and ten short phrases, each a few
// syllables of a formant-filtered voice with its own speaker, rhythm and tune.
#include <iterator>

#include "audio.h"
#include "generators.h"
#include "synth.h"

namespace zorv::mkdata {
namespace {

struct Taunt {
    const char* name;
    float length;  // seconds
    float pitch, pitchEnd;
    std::string_view vowels;
    float wobble;  // a sneer's wavering
};

constexpr Taunt kTaunts[] = {
    {"TAUNT1", 0.9f, 150, 110, "aoe-u", 0.02f},  {"TAUNT2", 0.8f, 210, 320, "eia", 0.03f},
    {"TAUNT3", 1.1f, 120, 95, "ha-ha-a", 0.01f}, {"TAUNT4", 0.7f, 260, 200, "ouo", 0.06f},
    {"TAUNT5", 1.2f, 140, 180, "ioa-ee", 0.02f}, {"TAUNT6", 0.6f, 100, 80, "uo", 0.04f},
    {"TAUNT7", 1.0f, 300, 240, "a-i-a-", 0.03f}, {"TAUNT8", 0.9f, 170, 130, "eoau", 0.08f},
    {"TAUNT9", 1.0f, 130, 220, "o-o-e", 0.02f},  {"TAUNT10", 1.3f, 190, 100, "aaeiou", 0.05f},
};
static_assert(std::size(kTaunts) == 10);

Bytes TauntSound(const Taunt& taunt) {
    const Recipe recipe = {{{
        {.source = Source::Voice,
         .length = taunt.length,
         .pitch = taunt.pitch,
         .pitchEnd = taunt.pitchEnd,
         .attack = 0.01f,
         .wobble = taunt.wobble,
         .wobbleRate = 5,
         .vowels = taunt.vowels},
        // A second, fainter voice a little apart, for body.
        {.source = Source::Voice,
         .start = 0.01f,
         .length = taunt.length,
         .pitch = taunt.pitch * 1.01f,
         .pitchEnd = taunt.pitchEnd * 1.01f,
         .attack = 0.01f,
         .gain = 0.35f,
         .vowels = taunt.vowels},
    }}};
    return WavFile(Synthesise(recipe, 1, SeedOf(taunt.name)));
}

}  // namespace

Archive TauntSet() {
    Archive set;
    set.Marker("REMOSTRT");
    for (const Taunt& taunt : kTaunts) set.Add(taunt.name, TauntSound(taunt));
    return set;
}

void WriteTaunts(const Paths& paths) {
    TauntSet().Write(paths.out + "/REMOTE1.ZVS");
}

}  // namespace zorv::mkdata
