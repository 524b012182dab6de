/*
 * Runs two memory zones, each one malloc'd area cut into a ring of adjacent blocks with a header
 * before the data. Allocation searches onward from a rover, purging blocks with purgable tags on
 * its way, and splits off what it does not need; freeing merges a block with free neighbours, so
 * two free blocks do not stand side by side. A block's owner is the address of a pointer that is
 * set on allocation and nulled on freeing. The entry points that change blocks hold the audio
 * lock, some while calling each other, so the lock must allow nesting. Z_Init has to run before
 * any allocation.
 */
#include "base/zone.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/types.h>

#include "base/audio_lock.h"
#include "base/dos.h"
#include "base/errors.h"
#include "base/upcalls.h"

#ifdef ZORV_SANITIZE
#include <sanitizer/asan_interface.h>
// The zone's own code reads and writes block headers, which stay poisoned so that an overrun
// into them is caught; only the data of owned blocks is open to the game.
#define ZONE_INTERNAL __attribute__((no_sanitize_address))
#define ZONE_POISON(address, bytes) ASAN_POISON_MEMORY_REGION(address, bytes)
#define ZONE_UNPOISON(address, bytes) ASAN_UNPOISON_MEMORY_REGION(address, bytes)
#else
#define ZONE_INTERNAL
// Both arguments are still evaluated, so the two builds treat them alike and values used just for
// poisoning raise no warning.
#define ZONE_POISON(address, bytes) ((void)(address), (void)(bytes))
#define ZONE_UNPOISON(address, bytes) ((void)(address), (void)(bytes))
#endif

namespace zorv {

memzone_t* mainzone = nullptr;
memzone_t* levelzone = nullptr;
int32_t levelzonesize = LEVELZONE_BASE;
bool zonememorystarted = false;
bool lowmemory = false;

namespace {

constexpr int32_t HEADER = sizeof(memblock_t);
// A free block is split only when more than this is left over.
constexpr int32_t MINFRAGMENT = 64;
// Owner addresses up to this are markers, not pointers.
constexpr uintptr_t MARKER_LIMIT = 256;
// Not null, so the block counts as owned, and below MARKER_LIMIT, so FreeBlock does not write
// through it.
void** const NOOWNER = reinterpret_cast<void**>(2);

// Block sizes are rounded to ZONE_ALIGN as well, so with both records a multiple of it each data
// address keeps the alignment of the zone's start.
static_assert(HEADER % ZONE_ALIGN == 0);
static_assert(sizeof(memzone_t) % ZONE_ALIGN == 0);

uint8_t* Data(memblock_t* block) {
    return reinterpret_cast<uint8_t*>(block) + HEADER;
}

// ptr must be exactly the address that an allocation returned; one inside the data would yield a
// false header.
memblock_t* BlockOf(void* ptr) {
    return reinterpret_cast<memblock_t*>(static_cast<uint8_t*>(ptr) - HEADER);
}

uint8_t* ZoneEnd(memzone_t* zone) {
    return reinterpret_cast<uint8_t*>(zone) + zone->size;
}

ZONE_INTERNAL bool IsFree(const memblock_t* block) {
    return block->user == nullptr;
}

// The block size for a request: rounded up and with its header. Impossible requests are fatal.
int32_t BlockSize(int32_t size, const char* who) {
    // Leaves room for the rounding and the header, so that neither sum below overflows.
    constexpr int32_t largest = INT32_MAX - HEADER - static_cast<int32_t>(ZONE_ALIGN);
    if (size < 0 || size > largest) Error("%s: bad allocation size %i", who, size);
    // The mask needs a power of two. With an alignment of 16, a request of 20 becomes (20 + 15) &
    // ~15 = 32; a request of 0 stays 0 and yields a block of header alone.
    int32_t rounded = (size + static_cast<int32_t>(ZONE_ALIGN) - 1) & ~(int32_t(ZONE_ALIGN) - 1);
    return rounded + HEADER;
}

// Opens `size` bytes of the block's data to the game and closes the slack behind them.
ZONE_INTERNAL void OpenData(memblock_t* block, int32_t size) {
    // The slack is the rounding plus any remainder too small to split off.
    ZONE_UNPOISON(Data(block), size);
    ZONE_POISON(Data(block) + size, block->size - HEADER - size);
}

ZONE_INTERNAL void ClearZone(memzone_t* zone) {
    memblock_t* block =
        reinterpret_cast<memblock_t*>(reinterpret_cast<uint8_t*>(zone) + sizeof(memzone_t));
    ZONE_POISON(block, ZoneEnd(zone) - reinterpret_cast<uint8_t*>(block));
    // The list head closes the ring. Its owner is not null and its tag is static, so it is neither
    // merged nor purged, and the last block cannot merge with the first across it.
    zone->blocklist.next = zone->blocklist.prev = block;
    zone->blocklist.user = reinterpret_cast<void**>(zone);
    zone->blocklist.tag = PU_STATIC;
    zone->blocklist.size = 0;
    zone->rover = block;
    block->prev = block->next = &zone->blocklist;
    block->user = nullptr;
    block->tag = 0;
    block->size = static_cast<int32_t>(ZoneEnd(zone) - reinterpret_cast<uint8_t*>(block));
}

// `size` is the zone's whole area, its own record included.
memzone_t* AllocateZone(int32_t size) {
    void* area = std::malloc(static_cast<size_t>(size));
    if (area == nullptr)
        Error("Z_AllocateZone: Couldn't malloc %zd bytes avail=%d\n", static_cast<ssize_t>(size),
              ZONE_BUDGET);
    auto* zone = static_cast<memzone_t*>(area);
    // ClearZone finds the zone's end from this size, so it has to be set first.
    zone->size = size;
    ClearZone(zone);
    return zone;
}

void ReleaseZone(memzone_t*& zone) {
    if (zone == nullptr) return;
    // The poison must be lifted before the area goes back to malloc, and the size read while the
    // record still exists.
    ZONE_UNPOISON(zone, zone->size);
    std::free(zone);
    zone = nullptr;
}

// When a block that a rover points at vanishes in a merge, the rover moves to the survivor.
ZONE_INTERNAL void MoveRovers(memblock_t* gone, memblock_t* survivor) {
    // FreeBlock does not know which zone its block lies in, so both rovers are compared. A zone
    // may be null while the other one exists.
    if (mainzone != nullptr && mainzone->rover == gone) mainzone->rover = survivor;
    if (levelzone != nullptr && levelzone->rover == gone) levelzone->rover = survivor;
}

ZONE_INTERNAL void FreeBlock(memblock_t* block) {
    if (IsFree(block)) Error("Z_Free: freed a freed pointer");
    // Tells the owner that its data is gone. The owner's address must therefore stay valid for as
    // long as the block lives.
    if (reinterpret_cast<uintptr_t>(block->user) > MARKER_LIMIT) *block->user = nullptr;
    block->user = nullptr;
    ZONE_POISON(Data(block), block->size - HEADER);

    memblock_t* other = block->prev;
    // Free neighbours of 128 and 256 bytes around a block of 64 end as one block of 448. The
    // headers swallowed here are left as they are, which FreeTagsIn relies on.
    if (IsFree(other)) {
        other->size += block->size;
        other->next = block->next;
        other->next->prev = other;
        MoveRovers(block, other);
        block = other;
    }
    other = block->next;
    if (IsFree(other)) {
        block->size += other->size;
        block->next = other->next;
        block->next->prev = block;
        MoveRovers(other, block);
    }
}

ZONE_INTERNAL void* Allocate(memzone_t* zone, int32_t size, int32_t tag, void** user,
                             const char* who) {
    AudioLockGuard lock;
    int32_t need = BlockSize(size, who);

    memblock_t* base = zone->rover;
    // Starting at a free block before the rover lets its space count. It also means that start is
    // in use, as free blocks have no free neighbours, so no merge during the search can swallow
    // it.
    if (IsFree(base->prev)) base = base->prev;
    memblock_t* scan = base;
    memblock_t* start = base->prev;

    // base is the candidate and scan the block looked at next. For a need of 300 with a free block
    // of 100 before a purgable one of 250, the first pass steps scan over the free block, the
    // second purges the other, and the merged 350 bytes end the search.
    do {
        // Back at the start: the ring has been searched and no purge made enough room.
        if (scan == start) {
            if (zone == levelzone) Error("Z_LevelMalloc: failed on allocation of %i bytes", need);
            Error("Z_Malloc: failed on allocation of %i bytes", need);
        }
        if (IsFree(scan)) {
            scan = scan->next;
        } else if (scan->tag < PU_PURGABLE) {
            // A block that must stay ends the run of usable space, so the candidate restarts
            // behind it.
            base = scan = scan->next;
        } else {
            // The candidate, when free, lies just before the purged block and absorbs it.
            memblock_t* before = scan->prev;
            // Has to be asked before FreeBlock, which clears the scanned block's owner and may
            // merge it away.
            bool mergesback = IsFree(before);
            FreeBlock(scan);
            base = mergesback ? before : scan;
            scan = base->next;
        }
    } while (!IsFree(base) || base->size < need);

    int32_t extra = base->size - need;
    // With a block of 1024, a need of 900 leaves 124 and splits; a need of 960 leaves exactly 64,
    // and the block stays whole. The remainder needs no merge, since the block after a free one is
    // in use.
    if (extra > MINFRAGMENT) {
        auto* rest = reinterpret_cast<memblock_t*>(reinterpret_cast<uint8_t*>(base) + need);
        ZONE_UNPOISON(rest, HEADER);
        rest->size = extra;
        rest->user = nullptr;
        rest->tag = 0;
        rest->prev = base;
        rest->next = base->next;
        rest->next->prev = rest;
        base->next = rest;
        base->size = need;
        ZONE_POISON(rest, extra);
    }

    if (user != nullptr) {
        base->user = user;
        *user = Data(base);
    } else {
        // Without an owner nobody would learn that the block had been purged.
        if (tag >= PU_PURGABLE) Error("Z_Malloc: an owner is required for purgable blocks");
        base->user = NOOWNER;
    }
    base->tag = tag;
    // The next search begins behind this block, which spreads allocations around the ring and
    // delays the purge of recent ones.
    zone->rover = base->next;
    OpenData(base, size);
    return Data(base);
}

ZONE_INTERNAL void FreeTagsIn(memzone_t* zone, int32_t lowtag, int32_t hightag) {
    if (zone == nullptr) return;
    for (memblock_t* block = zone->blocklist.next; block != &zone->blocklist;) {
        // Read the link first: freeing merges the block into its neighbours.
        memblock_t* next = block->next;
        // If this frees a block and swallows a free next one, the old header there still reads as
        // free and its link is intact, so the walk skips it and goes on correctly.
        if (!IsFree(block) && block->tag >= lowtag && block->tag <= hightag) FreeBlock(block);
        block = next;
    }
}

// Tests the rules that merging and splitting keep: blocks touch, links agree both ways and no two
// free blocks adjoin. The last block is measured against the zone's end instead, as its next is
// the list head.
ZONE_INTERNAL void CheckZone(memzone_t* zone) {
    if (zone == nullptr) return;
    for (memblock_t* block = zone->blocklist.next;; block = block->next) {
        if (block->next == &zone->blocklist) {
            if (reinterpret_cast<uint8_t*>(block) + block->size != ZoneEnd(zone))
                Error("Z_CheckHeap: block size does not touch the next block\n");
            break;
        }
        if (reinterpret_cast<uint8_t*>(block) + block->size !=
            reinterpret_cast<uint8_t*>(block->next))
            Error("Z_CheckHeap: block size does not touch the next block\n");
        if (block->next->prev != block)
            Error("Z_CheckHeap: next block doesn't have proper back link\n");
        if (IsFree(block) && IsFree(block->next))
            Error("Z_CheckHeap: two consecutive free blocks\n");
    }
}

// Sums the sizes of owned blocks whose tag lies in [lowtag, hightag].
ZONE_INTERNAL int32_t UsedIn(memzone_t* zone, int32_t lowtag, int32_t hightag) {
    if (zone == nullptr) return 0;
    int32_t total = 0;
    for (memblock_t* block = zone->blocklist.next; block != &zone->blocklist; block = block->next)
        if (!IsFree(block) && block->tag >= lowtag && block->tag <= hightag) total += block->size;
    return total;
}

void ShowLowMemoryWarning() {
    static const char* const lines[] = {
        "WARNING: You are running Zorv with very little memory.  Zorv runs best with",
        "8 Megabytes of memory and no TSR's loaded in memory.  If you can free up more",
        "memory for Zorv then you should press CTRL-BREAK at this time. If you are",
        "unable to do this you will experience momentary pauses in game-play whenever",
        "you enter new areas of the game as well as an overall decreased performance.",
        "                        Press any key to continue",
    };
    const char* rule =
        "==============================================================================";
    std::printf("%s\n", rule);
    for (const char* line : lines) std::printf("%s\n", line);
    std::printf("%s\n", rule);
    // Puts the text on the screen before the wait for a key.
    std::fflush(stdout);
    getch();
}

}  // namespace

void Z_Init(int32_t size, int32_t min) {
    if (zonememorystarted) return;

    CommandRingNeeds rings = LevelZoneCommandRings();
    int32_t players = rings.server ? 2 * rings.numplayers + 1 : rings.numplayers + 1;
    // Room for 256 packets a player and ring. A server with 4 players counts 2 * 4 + 1 = 9 rings,
    // other consoles 5; at 16 bytes a packet, the server adds 9 * 16 * 256 = 36864 bytes.
    levelzonesize += players * rings.packetsize * 256;

    int32_t mainsize = ZONE_BUDGET - size - levelzonesize;
    if (mainsize < min) UL_DisplayMemoryError(min - mainsize);

    mainzone = AllocateZone(mainsize);
    levelzone = AllocateZone(levelzonesize);
    zonememorystarted = true;

    if (!quiet) std::printf("Z_INIT: %ld bytes\n", static_cast<long>(ZONE_BUDGET - size));
    // Low means under one and a half times the minimum: with min at 1000, a main zone of 1200
    // warns and one of 1500 does not.
    if (mainsize < min + min / 2) {
        lowmemory = true;
        ShowLowMemoryWarning();
    }
}

// Pointers into either zone are dead afterwards, and their owners are not nulled.
void Z_ShutDown() {
    if (!zonememorystarted) return;
    ReleaseZone(mainzone);
    ReleaseZone(levelzone);
    zonememorystarted = false;
}

void* Z_Malloc(int32_t size, int32_t tag, void** user) {
    return Allocate(mainzone, size, tag, user, "Z_Malloc");
}

void* Z_LevelMalloc(int32_t size, int32_t tag, void** user) {
    return Allocate(levelzone, size, tag, user, "Z_LevelMalloc");
}

ZONE_INTERNAL void Z_Free(void* ptr) {
    AudioLockGuard lock;
    FreeBlock(BlockOf(ptr));
}

void Z_FreeTags(int32_t lowtag, int32_t hightag) {
    AudioLockGuard lock;
    FreeTagsIn(mainzone, lowtag, hightag);
    FreeTagsIn(levelzone, lowtag, hightag);
}

ZONE_INTERNAL void Z_ChangeTag(void* ptr, int32_t tag) {
    AudioLockGuard lock;
    // Allocate tests for an owner just when a block is made, so a purgable tag belongs on blocks
    // that have one.
    BlockOf(ptr)->tag = tag;
}

ZONE_INTERNAL int32_t Z_GetSize(void* ptr) {
    // The usable size, which may exceed the request by the slack.
    return BlockOf(ptr)->size - HEADER;
}

// The new block is static, has no owner and comes from the main zone, whatever the old one was.
// The old block needs a tag below PU_PURGABLE, or the allocation could reclaim it before the copy.
void Z_Realloc(void** ptr, int32_t newsize) {
    AudioLockGuard lock;
    void* old = *ptr;
    int32_t oldsize = Z_GetSize(old);
    void* fresh = Z_Malloc(newsize, PU_STATIC, nullptr);
    int32_t count = newsize < oldsize ? newsize : oldsize;
    // The old block's slack may be poisoned; it is copied only as far as it was usable.
    ZONE_UNPOISON(old, count);
    std::memcpy(fresh, old, static_cast<size_t>(count));
    // Freeing nulls the old owner, which may be *ptr itself, so the new address is stored after
    // it.
    Z_Free(old);
    *ptr = fresh;
}

int32_t Z_UsedHeap() {
    // Whole blocks are summed, headers and slack included; tags below 1 are left out.
    return UsedIn(mainzone, 1, INT32_MAX);
}
int32_t Z_UsedLevelHeap() {
    return UsedIn(levelzone, 1, INT32_MAX);
}
int32_t Z_UsedStaticHeap() {
    return UsedIn(mainzone, 1, PU_PURGABLE - 1);
}
int32_t Z_HeapSize() {
    return mainzone != nullptr ? mainzone->size : 0;
}
int32_t Z_AvailHeap() {
    // The fixed budget, whatever is in use.
    return ZONE_BUDGET;
}

void Z_CheckHeap() {
    CheckZone(mainzone);
    CheckZone(levelzone);
}

void Z_DumpHeap() {
    // Walks both rings and reports nothing: the listing went to a device this machine lacks.
    UsedIn(mainzone, INT32_MIN, INT32_MAX);
    UsedIn(levelzone, INT32_MIN, INT32_MAX);
}

void Z_ClearZone(memzone_t* zone) {
    AudioLockGuard lock;
    // Blocks vanish without their owners being nulled, so pointers into the zone must be dropped
    // by those who hold them.
    ClearZone(zone);
}

void* SafeMalloc(int32_t size) {
    // Allocation reads the zone's rover at once, so a zone must exist before the call.
    if (!zonememorystarted) Error("Called SafeMalloc without starting zone memory\n");
    void* ptr = Z_Malloc(size, PU_STATIC, nullptr);
    if (ptr == nullptr) Error("SafeMalloc failure for %lu bytes", static_cast<unsigned long>(size));
    return ptr;
}

void* SafeLevelMalloc(int32_t size) {
    if (!zonememorystarted) Error("Called SafeLevelMalloc without starting zone memory\n");
    void* ptr = Z_LevelMalloc(size, PU_STATIC, nullptr);
    if (ptr == nullptr)
        Error("SafeLevelMalloc failure for %lu bytes", static_cast<unsigned long>(size));
    return ptr;
}

void SafeFree(void* ptr) {
    if (ptr == nullptr) Error("SafeFree : Tried to free a freed pointer\n");
    // Takes blocks of either zone. The caller's own pointer is not changed unless it is the
    // block's owner.
    Z_Free(ptr);
}

}  // namespace zorv
