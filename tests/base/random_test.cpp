/*
 * Checks the random table and the two streams that draw from it, then the CRC and the heap sort.
 * Each stream steps an index of its own through the table, and both indices are globals that
 * outlive a test, so the tests set them before drawing. The sort tests share a compare and a swap
 * callback that count their calls.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <array>

#include "base/crc.h"
#include "base/heapsort.h"

namespace zorv {
namespace {

TEST(RandomTable, BeginsWithTheFixedBytesAndHoldsEachValueEightTimes) {
    constexpr byte start[] = {107, 65,  179, 81,  212, 1,   34,  230, 167, 142, 82,
                              27,  62,  88,  140, 119, 222, 252, 254, 160, 26,  33,
                              30,  234, 162, 216, 126, 42,  20,  108, 245, 150};
    for (size_t i = 0; i < std::size(start); ++i) EXPECT_EQ(RandomTable[i], start[i]) << i;
    std::array<int, 256> counts{};
    for (byte b : RandomTable) ++counts[b];
    // 256 values eight times each make 2048 entries, which matches the wrap after index 2047.
    for (int v = 0; v < 256; ++v) EXPECT_EQ(counts[v], 8) << v;
}

TEST(RandomTable, IsScrambledPastTheFixedStart) {
    // A sorted or barely shuffled remainder would give long runs of one value.
    int longestRun = 1;
    int run = 1;
    for (size_t i = 1; i < RandomTable.size(); ++i) {
        run = RandomTable[i] == RandomTable[i - 1] ? run + 1 : 1;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_LE(longestRun, 3);
}

TEST(GameRNG, StepsBeforeReadingAndWrapsAtTheTableEnd) {
    SetRNGindex(0);
    EXPECT_EQ(GameRNG(), 65);
    EXPECT_EQ(GameRNG(), 179);
    EXPECT_EQ(GetRNGindex(), 2);

    // Entry 0 comes last in a round: the index steps from 2047 to 0 and the draw returns 107, the
    // table's first byte.
    SetRNGindex(2047);
    EXPECT_EQ(GameRNG(), 107);
    EXPECT_EQ(GetRNGindex(), 0);
}

TEST(RNG, CosmeticDrawsLeaveTheGameStreamAlone) {
    SetRNGindex(10);
    sndindex = 0;
    EXPECT_EQ(RNG(), 65);
    EXPECT_EQ(RNG(), 179);
    EXPECT_EQ(GetRNGindex(), 10);
    EXPECT_EQ(GameRNG(), RandomTable[11]);
    EXPECT_EQ(sndindex, 2);
}

TEST(CalculateCRC, IsTheReflectedCrc16) {
    EXPECT_EQ(CalculateCRC(nullptr, 0), 0);
    const byte one[] = {0x01};
    EXPECT_EQ(CalculateCRC(one, 1), 0xC0C1);
    const char check[] = "123456789";
    // The length 9 leaves the string's terminating zero out of the sum.
    EXPECT_EQ(CalculateCRC(check, 9), 0xBB3D);
    word crc = 0;
    for (int i = 0; i < 9; ++i) crc = updatecrc(crc, static_cast<byte>(check[i]));
    EXPECT_EQ(crc, 0xBB3D);
}

struct Item {
    int32_t key;
    char id;
};
int calls = 0;
int32_t CompareItems(void* a, void* b) {
    ++calls;
    // The sign of the difference gives the order, so keys must be close enough for it to fit in 32
    // bits.
    return static_cast<Item*>(a)->key - static_cast<Item*>(b)->key;
}
void SwapItems(void* a, void* b) {
    ++calls;
    std::swap(*static_cast<Item*>(a), *static_cast<Item*>(b));
}

TEST(hsort, SortsAscending) {
    // The two fives carry different ids, but the test looks at keys alone, since the sort does not
    // keep equal elements in order.
    Item items[] = {{5, 'a'}, {-2, 'b'}, {9, 'c'}, {0, 'd'}, {5, 'e'}, {1, 'f'}, {-7, 'g'}};
    hsort(items, 7, sizeof(Item), CompareItems, SwapItems);
    const int32_t sorted[] = {-7, -2, 0, 1, 5, 5, 9};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(items[i].key, sorted[i]) << i;
}

TEST(hsort, PlacesEqualElementsByItsOwnSequenceOfSwaps) {
    // Heap build stops at once; then swap 1 and 3 (c b a), sift stops, swap 1 and 2 (b c a).
    Item items[] = {{1, 'a'}, {1, 'b'}, {1, 'c'}};
    hsort(items, 3, sizeof(Item), CompareItems, SwapItems);
    EXPECT_EQ(items[0].id, 'b');
    EXPECT_EQ(items[1].id, 'c');
    EXPECT_EQ(items[2].id, 'a');
}

TEST(hsort, CallsNothingForNoneOrOneElement) {
    Item items[] = {{3, 'a'}};
    // Both callbacks add to this counter, so zero at the end rules out a compare as well as a
    // swap.
    calls = 0;
    hsort(items, 0, sizeof(Item), CompareItems, SwapItems);
    hsort(items, 1, sizeof(Item), CompareItems, SwapItems);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace zorv
