// Level files: a directory of 100 map slots and each map's three run-length packed planes.
// Single-player (.ZVL) and battle (.ZVC) files share the layout. The files are outside input:
// every offset, length and run is checked as it is read.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/types.h"
#include "world/things.h"

namespace zorv {

struct AlternateInformation;

constexpr int NUMMAPS = 100;
constexpr int MAPHEADERSIZE = 64;
constexpr int MAPNAMELENGTH = 24;
constexpr uint32_t ZVL_MAXVERSION = 0x0101;  // 1.1
constexpr const char* STANDARDGAMELEVELS = "VESPRIN.ZVL";

struct ZVLMAP {
    uint32_t used;  // 0: an empty slot
    uint32_t CRC;   // low 16 bits used
    uint32_t RLEWtag;
    uint32_t MapSpecials;
    std::array<uint32_t, 3> planestart;
    std::array<uint32_t, 3> planelength;
    char Name[MAPNAMELENGTH];  // zero-terminated
};

struct mapinfo_t {
    int32_t number;  // slot 0..99
    char mapname[23];
};
struct mapfileinfo_t {
    int32_t nummaps;
    std::array<mapinfo_t, NUMMAPS> maps;
};

// The default battle level file, chosen at start-up.
extern char* BATTMAPS;

void CheckZVLVersion(const char* filename);
void ReadZorvMap(const char* filename, int32_t mapnum);
// Expands packed words into exactly dest.size() words. A run that would pass the end is cut at
// it; packed data that ends early is a fatal error naming `what`.
void CA_RLEWexpand(std::span<const uint8_t> source, std::span<word> dest, word rlewtag,
                   const char* what);
void LoadZorvMap(int32_t mapnum);
// Reads map `mapnum` of a user level file in its own folder. The folder is joined to the file's
// name, so that the current directory never changes.
void LoadAlternateMap(const AlternateInformation& info, int32_t mapnum);
void GetMapFileName(char* buffer, int32_t size);
void SetBattleMapFileName(const char* filename);
word GetMapCRC(int32_t num);
void GetMapFileInfo(mapfileinfo_t* mapinfo, const char* filename);
void GetMapInfo(mapfileinfo_t* mapinfo);

void GetAlternateMapInfo(mapfileinfo_t* mapinfo, AlternateInformation* info);

}  // namespace zorv
