// Zone memory: the game's own dynamic memory, carved once at start-up into the main zone and
// the level zone. Blocks carry a tag that says how long they live; tags of 100 and above are
// purgeable, and purging a block clears its owner's pointer.
//
// Every request is rounded up to ZONE_ALIGN bytes and every block header is that size too, so
// the data of each block is aligned for any type. Z_GetSize reports the rounded usable size.
// A negative request, or one too large for 32 bits once rounded, is a fatal error.
//
// The entry points take the audio lock (audio_lock.h) while sound effects run: the end of a
// sound on the audio thread retags its cached lump.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zorv {

enum ZoneTag : int32_t {
    PU_STATIC = 1,        // never purged; SafeMalloc, SafeLevelMalloc and LoadFile
    PU_LEVELSTRUCT = 49,  // level objects, always in the level zone
    PU_LEVEL = 50,        // level data in the main zone
    PU_LEVELEND = 51,     // upper end of the level sweep
    PU_PURGABLE = 100,    // first purgeable tag
    PU_CACHE = 101,       // the ordinary lump cache
    PU_CACHEWALLS = 149,  // first precache level
};

constexpr size_t ZONE_ALIGN = alignof(std::max_align_t);

// The budget that both zones and the reserve outside them share.
constexpr int32_t ZONE_BUDGET = 9000000;
// The level zone before the command rings are added to it: room for a crowded level's actors,
// statics and bodies at the highest violence with every counted gib in the air.
constexpr int32_t LEVELZONE_BASE = 1000000;

struct alignas(ZONE_ALIGN) memblock_t {
    int32_t size;  // the whole block, header included
    void** user;   // null when free, 2 when in use without an owner, else the owner's pointer
    int32_t tag;
    memblock_t* next;
    memblock_t* prev;
};

struct memzone_t {
    int32_t size;  // bytes given to the zone when it was made
    memblock_t blocklist;
    memblock_t* rover;
};

extern memzone_t* mainzone;
extern memzone_t* levelzone;
extern int32_t levelzonesize;
extern bool zonememorystarted;
extern bool lowmemory;

// Makes both zones once per run. `size` is the part of the budget kept outside the zones, `min`
// the smallest acceptable main zone. The level zone also gets room for the command rings, which
// it learns through LevelZoneCommandRings (upcalls.h).
void Z_Init(int32_t size, int32_t min);
void Z_ShutDown();
void* Z_Malloc(int32_t size, int32_t tag, void** user);
void* Z_LevelMalloc(int32_t size, int32_t tag, void** user);
void Z_Free(void* ptr);
void Z_FreeTags(int32_t lowtag, int32_t hightag);
void Z_ChangeTag(void* ptr, int32_t tag);
int32_t Z_GetSize(void* ptr);
// Moves the block to a new static block of `newsize` bytes in the main zone.
void Z_Realloc(void** ptr, int32_t newsize);

int32_t Z_UsedHeap();
int32_t Z_UsedLevelHeap();
int32_t Z_UsedStaticHeap();
int32_t Z_HeapSize();
int32_t Z_AvailHeap();

void Z_CheckHeap();
void Z_DumpHeap();
// Back to one free block, as after creation.
void Z_ClearZone(memzone_t* zone);

void* SafeMalloc(int32_t size);
void* SafeLevelMalloc(int32_t size);
void SafeFree(void* ptr);

// Typed forms of the owner's pointer, so that callers need no casts.
template <typename T>
T* Z_MallocOwned(int32_t size, int32_t tag, T*& owner) {
    return static_cast<T*>(Z_Malloc(size, tag, reinterpret_cast<void**>(&owner)));
}

template <typename T>
T* Z_LevelMallocOwned(int32_t size, int32_t tag, T*& owner) {
    return static_cast<T*>(Z_LevelMalloc(size, tag, reinterpret_cast<void**>(&owner)));
}

}  // namespace zorv
