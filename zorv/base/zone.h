// Zone memory: the game's own dynamic memory, carved once at start-up into the main zone and
// the level zone. Blocks carry a tag that says how long they live; tags of 100 and above are
// purgeable, and purging a block clears its owner's pointer.
#pragma once

#include <cstdint>

namespace zorv {

enum ZoneTag : int32_t {
    PU_STATIC = 1,      // never purged; SafeMalloc, SafeLevelMalloc and LoadFile
    PU_LEVELSTRUCT = 49,  // level objects, always in the level zone
    PU_LEVEL = 50,      // level data in the main zone
    PU_LEVELEND = 51,   // upper end of the level sweep
    PU_PURGABLE = 100,  // first purgeable tag
    PU_CACHE = 101,     // the ordinary lump cache
    PU_CACHEWALLS = 149,  // first precache level
};

void Z_Init(int32_t size, int32_t min);
void Z_ShutDown();
void* Z_Malloc(int32_t size, int32_t tag, void** user);
void* Z_LevelMalloc(int32_t size, int32_t tag, void** user);
void Z_Free(void* ptr);
void Z_FreeTags(int32_t lowtag, int32_t hightag);
void Z_ChangeTag(void* ptr, int32_t tag);
int32_t Z_GetSize(void* ptr);
void Z_Realloc(void** ptr, int32_t newsize);
void Z_CheckHeap();

void* SafeMalloc(int32_t size);
void* SafeLevelMalloc(int32_t size);
void SafeFree(void* ptr);

// Typed forms of the owner's pointer, so that callers need no casts.
template <typename T>
T* Z_MallocOwned(int32_t size, int32_t tag, T*& owner) {
    return static_cast<T*>(Z_Malloc(size, tag, reinterpret_cast<void**>(&owner)));
}

}  // namespace zorv
