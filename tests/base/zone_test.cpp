/*
 * Exercises the zone allocator, which serves requests from two areas, the main zone and the level
 * zone. Each block starts with a memblock_t header; the headers form a ring, and a rover marks
 * where the next search starts. A block may have an owner pointer, which the zone sets to the new
 * block and clears when the block is freed or purged. The tests share the two zones, so the
 * fixture empties both before each test. Tests that break headers or shut the zones down do so
 * inside EXPECT_FATAL or EXPECT_EXIT.
 */
#include "base/zone.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include "base/audio_lock.h"
#include "base/errors.h"
#include "base/upcalls.h"
#include "support/fatal.h"

namespace zorv {
namespace {

constexpr int32_t HEADER = sizeof(memblock_t);

memblock_t* HeaderOf(void* ptr) {
    return reinterpret_cast<memblock_t*>(static_cast<uint8_t*>(ptr) - HEADER);
}

uint8_t* Bytes(void* ptr) {
    return static_cast<uint8_t*>(ptr);
}

// Block headers are closed to the sanitizer; these reach them as the zone itself does.
#ifdef ZORV_SANITIZE
#define HEADER_ACCESS __attribute__((no_sanitize_address))
#else
#define HEADER_ACCESS
#endif

HEADER_ACCESS void GrowBlock(void* ptr) {
    HeaderOf(ptr)->size += static_cast<int32_t>(ZONE_ALIGN);
}
// The neighbour's back link now skips this block, while the forward links stay whole.
HEADER_ACCESS void BreakBackLink(void* ptr) {
    HeaderOf(ptr)->next->prev = HeaderOf(ptr)->prev;
}
// A null user marks a block as free. Setting it here bypasses Z_Free and its merging of free
// neighbours.
HEADER_ACCESS void MarkFree(void* ptr) {
    HeaderOf(ptr)->user = nullptr;
}

class ZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        quiet = true;
        if (!zonememorystarted) Z_Init(50000, 1000000);
        Z_ClearZone(mainzone);
        Z_ClearZone(levelzone);
    }
};

// The level zone also holds the command rings: one for each player, and one more (two for
// each player on a server).
int32_t CommandRingRoom() {
    const CommandRingNeeds rings = LevelZoneCommandRings();
    const int32_t players = rings.server ? 2 * rings.numplayers + 1 : rings.numplayers + 1;
    return players * rings.packetsize * 256;
}

TEST_F(ZoneTest, StartsBothZonesFromTheBudgetOnce) {
    EXPECT_EQ(levelzone->size, LEVELZONE_BASE + CommandRingRoom());
    // The main zone gets what the budget leaves after the level zone and the first argument of
    // Z_Init.
    EXPECT_EQ(mainzone->size, ZONE_BUDGET - 50000 - LEVELZONE_BASE - CommandRingRoom());
    EXPECT_FALSE(lowmemory);
    memzone_t* before = mainzone;
    Z_Init(50000, 1000000);
    EXPECT_EQ(mainzone, before);
    EXPECT_EQ(levelzonesize, LEVELZONE_BASE + CommandRingRoom());
}

TEST_F(ZoneTest, RoundsEveryRequestToAnAlignedBlock) {
    for (int32_t size : {0, 1, 4, 15, 16, 17, 100, 1000}) {
        void* ptr = Z_Malloc(size, PU_STATIC, nullptr);
        SCOPED_TRACE(size);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(ptr) % ZONE_ALIGN, 0u);
        // Adding one less than the alignment before dividing rounds up: with 16, a request of 17
        // becomes 32 and 100 becomes 112, while 0 stays 0.
        int32_t rounded =
            (size + int32_t(ZONE_ALIGN) - 1) / int32_t(ZONE_ALIGN) * int32_t(ZONE_ALIGN);
        EXPECT_EQ(Z_GetSize(ptr), rounded);
    }
}

TEST_F(ZoneTest, EmptyRequestTakesOnlyAHeader) {
    void* first = Z_Malloc(0, PU_STATIC, nullptr);
    void* second = Z_LevelMalloc(0, PU_STATIC, nullptr);
    EXPECT_EQ(Z_GetSize(first), 0);
    EXPECT_EQ(Bytes(Z_Malloc(0, PU_STATIC, nullptr)) - Bytes(first), HEADER);
    EXPECT_EQ(Bytes(Z_LevelMalloc(0, PU_STATIC, nullptr)) - Bytes(second), HEADER);
}

TEST_F(ZoneTest, SplitsAFreeBlockOnlyWhenMoreThanAFragmentIsLeft) {
    struct Case {
        int32_t spare;
        int32_t usable;
        bool split;
    };
    // Block sizes step by the alignment: 64 spare bytes go with the block, 80 are split off.
    for (Case c : {Case{64, 256, false}, Case{80, 176, true}}) {
        Z_ClearZone(mainzone);
        void* hole = Z_Malloc(256, PU_STATIC, nullptr);
        // This used block keeps the freed hole from merging with the free space behind it.
        Z_Malloc(16, PU_STATIC, nullptr);
        Z_Free(hole);
        // The search has to start at the hole, or it would take the large free tail first.
        mainzone->rover = HeaderOf(hole);

        // With 64 spare, the request is 192 and gets the full 256. With 80 it is 176, and the rest
        // becomes a free block whose header follows directly.
        void* ptr = Z_Malloc(256 - c.spare, PU_STATIC, nullptr);
        ASSERT_EQ(ptr, hole);
        EXPECT_EQ(Z_GetSize(ptr), c.usable);
        // A split-off remainder is where the next search starts.
        if (c.split) {
            EXPECT_EQ(Bytes(Z_Malloc(0, PU_STATIC, nullptr)), Bytes(ptr) + 176 + HEADER);
        }
        Z_CheckHeap();
    }
}

TEST_F(ZoneTest, PurgesOnlyTheCachedBlocksThatTheSearchPasses) {
    constexpr int32_t lump = 100000;
    std::array<void*, 100> cache{};
    int count = (Z_HeapSize() - int32_t(sizeof(memzone_t))) / (lump + HEADER);
    ASSERT_LE(count, int(cache.size()));
    for (int i = 0; i < count; i++) Z_Malloc(lump, PU_CACHE, &cache[i]);

    // Two purged lumps give 200000 bytes and their headers, too little for 300000, so a third must
    // go; with three, the headers set free more than cover the new one.
    void* big = Z_Malloc(3 * lump, PU_STATIC, nullptr);

    // The search starts at the small tail, wraps to the zone's start and merges three lumps.
    EXPECT_EQ(big, Bytes(mainzone) + sizeof(memzone_t) + HEADER);
    for (int i = 0; i < count; i++) EXPECT_EQ(cache[i] == nullptr, i < 3) << i;
    Z_CheckHeap();
}

TEST_F(ZoneTest, RoverFollowsABlockMergedIntoItsNeighbour) {
    void* a = Z_Malloc(64, PU_STATIC, nullptr);
    void* b = Z_Malloc(64, PU_STATIC, nullptr);
    Z_Malloc(64, PU_STATIC, nullptr);
    Z_Free(a);
    mainzone->rover = HeaderOf(b);
    // The header of b disappears when b is merged into a, so a rover left on it would point into
    // the middle of a free block.
    Z_Free(b);
    EXPECT_EQ(mainzone->rover, HeaderOf(a));
    Z_CheckHeap();
}

TEST_F(ZoneTest, LevelSweepSparesStaticAndCachedBlocksInBothZones) {
    struct Owned {
        int32_t tag;
        bool level;
        bool survives;
        void* ptr = nullptr;
    };
    std::array<Owned, 7> blocks = {{
        {PU_STATIC, false, true},
        {PU_STATIC, true, true},
        {PU_LEVEL, false, false},
        {PU_LEVELSTRUCT, true, false},
        {PU_LEVELEND, true, false},
        {PU_CACHE, false, true},
        {PU_CACHE, true, true},
    }};
    // The zone keeps the address of block.ptr as the owner, so the loop needs a reference; with a
    // copy, the later clearing would miss the array.
    for (Owned& block : blocks) (block.level ? Z_LevelMalloc : Z_Malloc)(40, block.tag, &block.ptr);

    Z_FreeTags(PU_LEVELSTRUCT, PU_LEVELEND);

    for (const Owned& block : blocks) EXPECT_EQ(block.ptr != nullptr, block.survives) << block.tag;
    Z_CheckHeap();
}

TEST_F(ZoneTest, ReallocCopiesTheSmallerOfTheTwoSizes) {
    struct Case {
        int32_t from, to, copied;
    };
    for (Case c : {Case{32, 100, 32}, Case{100, 20, 20}}) {
        uint8_t* ptr = static_cast<uint8_t*>(Z_Malloc(c.from, PU_STATIC, nullptr));
        for (int32_t i = 0; i < c.from; i++) ptr[i] = static_cast<uint8_t>(i + 1);
        void* moved = ptr;
        // Z_Realloc replaces the pointer through its address, and ptr is stale from here on; it
        // serves only to show that the block moved, even for the smaller size.
        Z_Realloc(&moved, c.to);
        ASSERT_NE(moved, static_cast<void*>(ptr));
        for (int32_t i = 0; i < c.copied; i++) ASSERT_EQ(Bytes(moved)[i], i + 1);
        Z_Free(moved);
    }
    EXPECT_EQ(Z_UsedHeap(), 0);
}

TEST_F(ZoneTest, CountsUsedBytesByZoneAndTag) {
    void* cached = nullptr;
    Z_Malloc(16, PU_STATIC, nullptr);
    Z_Malloc(16, PU_CACHE, &cached);
    Z_LevelMalloc(32, PU_LEVELSTRUCT, nullptr);
    EXPECT_EQ(Z_UsedHeap(), 2 * (16 + HEADER));
    EXPECT_EQ(Z_UsedStaticHeap(), 16 + HEADER);
    EXPECT_EQ(Z_UsedLevelHeap(), 32 + HEADER);
    EXPECT_EQ(Z_AvailHeap(), ZONE_BUDGET);
}

// A long run of the game's own mix of requests: every block keeps its contents until it is
// freed or purged, and the rings stay whole. The level zone is small enough to purge often; at
// most 64 of its blocks are ever unpurgeable, so a free run for the largest request remains.
TEST_F(ZoneTest, SurvivesALongRandomRun) {
    struct Slot {
        void* ptr = nullptr;
        int32_t size = 0;
        bool live = false;
    };
    constexpr int pinned = 64, levelslots = 512, mainslots = 1024;
    // The zone clears owners through the addresses given to it, so the slots must stay in place
    // while their blocks exist.
    static std::array<Slot, levelslots + mainslots> slots;
    slots = {};
    std::mt19937 random(20261229);
    // Neighbouring slots get different bytes, so a write that strays into another slot's block
    // shows; slots 256 apart share a value.
    auto fill = [](int index) { return static_cast<uint8_t>(index * 7 + 1); };
    auto intact = [&](int index) {
        const Slot& slot = slots[index];
        for (int32_t i = 0; i < slot.size; i++)
            if (Bytes(slot.ptr)[i] != fill(index)) return false;
        return true;
    };
    int purged = 0;

    for (int step = 0; step < 300000; step++) {
        int index = static_cast<int>(random() % slots.size());
        Slot& slot = slots[index];
        bool level = index < levelslots;
        // Level slots from 64 up get cache tags alone, which keeps enough of the small level zone
        // purgeable.
        bool anytag = !level || index < pinned;
        uint32_t action = random() % 100;
        // A live slot with a null pointer has lost its block to a purge or to the level sweep
        // since the last visit.
        if (slot.live && slot.ptr == nullptr) {
            purged++;
            slot.live = false;
        }
        if (!slot.live) {
            slot.size = static_cast<int32_t>(random() % 1025);
            // For a slot that may take any tag, an action of 0 to 39 gives a cache tag, 40 to 69
            // static and 70 to 99 level.
            int32_t tag = !anytag || action < 40 ? PU_CACHE + int32_t(action)
                          : action < 70          ? PU_STATIC
                                                 : PU_LEVEL;
            (level ? Z_LevelMalloc : Z_Malloc)(slot.size, tag, &slot.ptr);
            std::memset(slot.ptr, fill(index), static_cast<size_t>(slot.size));
            slot.live = true;
        } else if (action < 45) {
            ASSERT_TRUE(intact(index)) << step;
            Z_Free(slot.ptr);
            ASSERT_EQ(slot.ptr, nullptr);
            slot.live = false;
        } else if (action < 90) {
            ASSERT_TRUE(intact(index)) << step;
            // Here action is 45 to 89: up to 59 pins the block if the slot allows it, and
            // otherwise the block becomes purgeable.
            Z_ChangeTag(slot.ptr, anytag && action < 60 ? PU_STATIC : PU_CACHE + int32_t(action));
        } else if (action == 99) {
            Z_FreeTags(PU_LEVELSTRUCT, PU_LEVELEND);
        }
        if (step % 256 == 0) Z_CheckHeap();
    }
    for (int index = 0; index < int(slots.size()); index++) {
        if (slots[index].ptr != nullptr) {
            ASSERT_TRUE(intact(index)) << index;
        }
    }
    Z_CheckHeap();
    EXPECT_GT(purged, 10000);
}

TEST_F(ZoneTest, HeapCheckNamesTheBrokenInvariant) {
    void* a = Z_Malloc(64, PU_STATIC, nullptr);
    void* b = Z_Malloc(64, PU_STATIC, nullptr);
    Z_Malloc(64, PU_STATIC, nullptr);
    // The damage must not outlast its EXPECT_FATAL, since the next check expects another message
    // from the same heap.
    EXPECT_FATAL((GrowBlock(a), Z_CheckHeap()), "block size does not touch the next block");
    EXPECT_FATAL((BreakBackLink(b), Z_CheckHeap()), "next block doesn't have proper back link");
    Z_Free(a);
    EXPECT_FATAL((MarkFree(b), Z_CheckHeap()), "two consecutive free blocks");
}

TEST_F(ZoneTest, MisuseIsFatal) {
    void* ptr = Z_Malloc(8, PU_STATIC, nullptr);
    Z_Free(ptr);
    EXPECT_FATAL(Z_Free(ptr), "^Z_Free: freed a freed pointer ");
    EXPECT_FATAL(Z_Malloc(8, PU_CACHE, nullptr),
                 "^Z_Malloc: an owner is required for purgable blocks ");
    EXPECT_FATAL(Z_LevelMalloc(8, PU_CACHE, nullptr),
                 "^Z_Malloc: an owner is required for purgable blocks ");
    EXPECT_FATAL(SafeFree(nullptr), "^SafeFree : Tried to free a freed pointer ");
    EXPECT_FATAL(Z_Malloc(-1, PU_STATIC, nullptr), "^Z_Malloc: bad allocation size -1 ");
    EXPECT_FATAL(Z_LevelMalloc(INT32_MAX, PU_STATIC, nullptr),
                 "^Z_LevelMalloc: bad allocation size 2147483647 ");
}

TEST_F(ZoneTest, RunningOutOfRoomNamesTheZoneAndTheBlockSize) {
    // The size asked for and the block's header, whose size is the machine's.
    constexpr int32_t header = sizeof(memblock_t);
    EXPECT_FATAL(
        Z_Malloc(ZONE_BUDGET, PU_STATIC, nullptr),
        "^Z_Malloc: failed on allocation of " + std::to_string(ZONE_BUDGET + header) + " bytes ");
    EXPECT_FATAL(Z_LevelMalloc(levelzonesize, PU_STATIC, nullptr),
                 "^Z_LevelMalloc: failed on allocation of " +
                     std::to_string(levelzonesize + header) + " bytes ");
}

TEST_F(ZoneTest, SafeAllocationBeforeTheZonesIsFatal) {
    EXPECT_FATAL((Z_ShutDown(), SafeMalloc(1)),
                 "^Called SafeMalloc without starting zone memory Episode");
    EXPECT_FATAL((Z_ShutDown(), SafeLevelMalloc(1)),
                 "^Called SafeLevelMalloc without starting zone memory Episode");
}

TEST_F(ZoneTest, TooSmallAMainZoneEndsTheStartWithFailure) {
    // A finished start leaves the ring room included in levelzonesize, so a new start has to begin
    // from the base again.
    levelzonesize = LEVELZONE_BASE;
    EXPECT_EXIT((Z_ShutDown(), Z_Init(50000, ZONE_BUDGET)), ::testing::ExitedWithCode(1),
                "STUB: UL_DisplayMemoryError at errors, line [0-9]+, thread [0-9]+");
}

TEST_F(ZoneTest, ASmallMainZoneWarnsAndWaitsForAKey) {
    // The exit check matches standard error, so the child sends its standard output there. An
    // empty standard input ends the wait for a key at once, and the exit code carries lowmemory.
    EXPECT_EXIT(
        {
            std::freopen("/dev/null", "r", stdin);
            dup2(STDERR_FILENO, STDOUT_FILENO);
            Z_ShutDown();
            levelzonesize = LEVELZONE_BASE;
            Z_Init(50000, 6000000);
            std::exit(lowmemory ? 0 : 2);
        },
        ::testing::ExitedWithCode(0),
        "^={78}\nWARNING: You are running Zorv with very little memory.  Zorv runs best with\n"
        "(.*\n){5}={78}\n$");
}

TEST_F(ZoneTest, ZoneWaitsWhileTheAudioThreadHoldsTheLock) {
    AudioLockStart();
    void* cached = nullptr;
    Z_Malloc(16, PU_CACHE, &cached);
    std::atomic<bool> holding{false}, release{false};
    std::thread audio([&] {
        AudioLockGuard outer;
        AudioLockGuard inner;  // re-entrant for its holder
        holding = true;
        while (!release) std::this_thread::yield();
    });
    while (!holding) std::this_thread::yield();

    std::atomic<bool> retagged{false};
    // The game thread starts only once the audio thread holds the lock; started earlier, it could
    // retag the block first.
    std::thread game([&] {
        Z_ChangeTag(cached, PU_CACHEWALLS);
        retagged = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(retagged);
    // The audio thread keeps the lock until this is set, so a join before it would never return.
    release = true;
    audio.join();
    game.join();
    EXPECT_TRUE(retagged);
    AudioLockStop();
}

#ifdef ZORV_SANITIZE
TEST_F(ZoneTest, SanitizerSeesOverrunsAndFreedBlocks) {
    // The pointer is to volatile so that the stores are not optimised away, since nothing reads
    // them back.
    volatile uint8_t* ptr = static_cast<uint8_t*>(Z_Malloc(20, PU_STATIC, nullptr));
    ptr[19] = 1;
    // Byte 20 lies inside the block as rounded up to 32, yet it is closed: the limit is the size
    // asked for.
    EXPECT_DEATH(ptr[20] = 1, "use-after-poison");
    Z_Free(const_cast<uint8_t*>(ptr));
    EXPECT_DEATH(ptr[0] = 1, "use-after-poison");
}
#endif

}  // namespace
}  // namespace zorv
