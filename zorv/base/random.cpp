#include "base/random.h"

#include "base/upcalls.h"

namespace zorv {

namespace {

constexpr int32_t kEachValue = RANDOMTABLESIZE / 256;

constexpr byte kTableStart[] = {107, 65,  179, 81,  212, 1,   34,  230, 167, 142, 82,
                                27,  62,  88,  140, 119, 222, 252, 254, 160, 26,  33,
                                30,  234, 162, 216, 126, 42,  20,  108, 245, 150};

// The table begins with the bytes above; the rest of the values, each as often as it still
// needs to reach eight, follow in ascending order, shuffled once (Fisher-Yates) by a linear
// congruential generator of fixed seed. Saved games, demos and peers depend on this order:
// never change the seed, the generator or the shuffle.
constexpr uint32_t kShuffleSeed = 0x5645584D;

constexpr std::array<byte, RANDOMTABLESIZE> BuildRandomTable() {
    std::array<byte, RANDOMTABLESIZE> table{};
    std::array<int32_t, 256> used{};
    int32_t n = 0;
    for (byte b : kTableStart) {
        table[n++] = b;
        ++used[b];
    }
    const int32_t first = n;
    for (int32_t v = 0; v < 256; ++v) {
        for (int32_t k = used[v]; k < kEachValue; ++k) table[n++] = static_cast<byte>(v);
    }
    uint32_t state = kShuffleSeed;
    for (int32_t i = RANDOMTABLESIZE - 1; i > first; --i) {
        state = state * 1664525u + 1013904223u;
        const int32_t j = first + static_cast<int32_t>((state >> 8) % uint32_t(i - first + 1));
        const byte t = table[i];
        table[i] = table[j];
        table[j] = t;
    }
    return table;
}

}  // namespace

constexpr std::array<byte, RANDOMTABLESIZE> RandomTable = BuildRandomTable();

int32_t rndindex = 0;
int32_t sndindex = 0;

byte GameRNG() {
    rndindex = (rndindex + 1) & (RANDOMTABLESIZE - 1);
    return RandomTable[rndindex];
}

byte RNG() {
    sndindex = (sndindex + 1) & (RANDOMTABLESIZE - 1);
    return RandomTable[sndindex];
}

void InitializeRNG() {
    rndindex = GetRandomSeed();
    sndindex = GetRandomSeed();
}

void SetRNGindex(int32_t i) {
    rndindex = i;
}

int32_t GetRandomSeed() {
    return static_cast<int32_t>(CalendarSeconds() & (RANDOMTABLESIZE - 1));
}

int32_t GetRNGindex() {
    return rndindex;
}

}  // namespace zorv
