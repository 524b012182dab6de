// The lump archive: one flat directory of named lumps gathered at start-up from archive files
// and loose files, in load order. Lumps are read on demand into zone blocks owned by their
// cache slots, converted once, and handed back until the zone purges them.
#pragma once

#include <cstdint>

#include "base/converters.h"
#include "base/types.h"

namespace zorv {

constexpr int32_t LUMPNAMELEN = 8;

struct lumpinfo_t {
    char name[LUMPNAMELEN];  // as stored, NUL-padded, not always terminated
    int32_t handle;          // the open file that holds it
    int32_t position;        // file offset
    int32_t size;            // bytes
    int32_t byteswapped;     // not used
};

extern lumpinfo_t* lumpinfo;
extern int32_t numlumps;
// One slot a lump; non-null while the lump is in zone memory. Each slot owns its block.
extern void** lumpcache;

// Builds the directory from a null-terminated list of paths, in order.
void W_InitMultipleFiles(const char* const* filenames);
void W_InitFile(const char* filename);
// Adds one archive (.wad, .zvs) or loose file at the end of the directory.
void W_AddFile(const char* filename);

int32_t W_NumLumps();
// The first lump of that name (compared case-blind on its first 8 characters), or -1.
int32_t W_CheckNumForName(const char* name);
// As W_CheckNumForName; a missing name is fatal.
int32_t W_GetNumForName(const char* name);
int32_t W_LumpLength(int32_t lump);
// The lump's 8-character name, not always NUL-terminated.
const char* W_GetNameForNum(int32_t lump);

void W_ReadLump(int32_t lump, void* dest);
void W_WriteLump(int32_t lump, const void* src);

// The lump's data in zone memory under `tag`, converted with `converter` over `numrec` records
// on its first read. A hit only changes the block's tag.
void* W_CacheLumpNum(int32_t lump, int32_t tag, converter_t converter, int32_t numrec);
void* W_CacheLumpName(const char* name, int32_t tag, converter_t converter, int32_t numrec);

// Typed forms for callers that know what the lump holds.
template <typename T>
T* W_CacheLumpNum(int32_t lump, int32_t tag, converter_t converter = CvtNull, int32_t numrec = 1) {
    return static_cast<T*>(W_CacheLumpNum(lump, tag, converter, numrec));
}
template <typename T>
T* W_CacheLumpName(const char* name, int32_t tag, converter_t converter = CvtNull,
                   int32_t numrec = 1) {
    return static_cast<T*>(W_CacheLumpName(name, tag, converter, numrec));
}

void W_CheckWADIntegrity();

}  // namespace zorv
