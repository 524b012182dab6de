/*
 * Chooses the level file that fits the game mode and user settings, checks its signature and
 * version, and reads its map directory or expands one map into mapplanes. ChooseMapSource picks
 * the file and SourcePath turns it into a path; LevelFile then holds the whole file in memory
 * while ByteReader walks it. ReadZorvMap is where every map load ends, and it replaces the shared
 * planes, sizes, MapSpecials and LevelName. The information functions read only headers and leave
 * those globals alone.
 */
#include "world/level_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/zone.h"
#include "state/game_state.h"
#include "state/setup_files.h"
#include "world/map.h"

namespace zorv {

std::array<word*, MAPPLANES> mapplanes{};
int32_t mapwidth = 0;
int32_t mapheight = 0;
uint32_t MapSpecials = 0;
char LevelName[80] = {};

namespace {

char kDefaultBattleLevels[PATH_BUFFER] = "VESPRIN.ZVC";

constexpr int kSignatureSize = 4;
constexpr int kFileHeaderSize = 8;
constexpr int kDirectorySize = NUMMAPS * MAPHEADERSIZE;
// All four bytes are compared, so the zero after the letters must be there too.
constexpr uint8_t kBattleSignature[kSignatureSize] = {'Z', 'V', 'C', 0};
constexpr uint8_t kLevelSignature[kSignatureSize] = {'Z', 'V', 'L', 0};

// A level file read whole into a static zone block, freed when it goes out of scope.
class LevelFile {
public:
    // The name is kept as a pointer, so the caller's string must outlive the object. Spans cut
    // from data die with it. Copying is deleted because two owners would free one block twice.
    explicit LevelFile(const char* filename) : name(filename) {
        void* buffer = nullptr;
        const int32_t length = LoadFile(filename, &buffer);
        data = {static_cast<const uint8_t*>(buffer), static_cast<size_t>(length)};
    }
    LevelFile(const LevelFile&) = delete;
    LevelFile& operator=(const LevelFile&) = delete;
    ~LevelFile() { SafeFree(const_cast<uint8_t*>(data.data())); }

    std::span<const uint8_t> data;
    const char* name;
};

void CheckSignature(const LevelFile& file) {
    ByteReader in(file.data, ByteFaults::Fatal, file.name);
    uint8_t signature[kSignatureSize];
    in.Bytes(signature);
    const bool battle = std::memcmp(signature, kBattleSignature, kSignatureSize) == 0;
    if (!battle && std::memcmp(signature, kLevelSignature, kSignatureSize) != 0)
        Error("The file '%s' is not a valid level file.", file.name);
    // The second-lowest byte is the major number and the lowest the minor: 0x0203 is reported as
    // 2.3. Lower versions than the highest pass.
    const uint32_t version = in.UInt32();
    if (version > ZVL_MAXVERSION)
        Error(
            "The file '%s' is a version %d.%d %s file.\nThe highest this version of Zorv can "
            "load is %d.%d.",
            file.name, static_cast<int>((version >> 8) & 0xFF), static_cast<int>(version & 0xFF),
            battle ? "ZVC" : "ZVL", 1, 1);
}

// Fields are read in file order, with all plane starts before all lengths. GetMapFileInfo calls
// this slot after slot on one reader, so each call must use up exactly MAPHEADERSIZE bytes.
ZVLMAP ReadMapHeader(ByteReader& in) {
    ZVLMAP header{};
    header.used = in.UInt32();
    header.CRC = in.UInt32();
    header.RLEWtag = in.UInt32();
    header.MapSpecials = in.UInt32();
    for (uint32_t& start : header.planestart) start = in.UInt32();
    for (uint32_t& length : header.planelength) length = in.UInt32();
    in.Bytes(std::span(reinterpret_cast<uint8_t*>(header.Name), MAPNAMELENGTH));
    // A name without its terminator stops at the field's end.
    header.Name[MAPNAMELENGTH - 1] = '\0';
    return header;
}

ZVLMAP MapHeader(const LevelFile& file, int32_t mapnum) {
    if (mapnum < 0 || mapnum >= NUMMAPS)
        Error("The level file '%s' has no map %d.", file.name, static_cast<int>(mapnum));
    ByteReader in(file.data, ByteFaults::Fatal, file.name);
    // Slot 2 starts at 8 + 2 * MAPHEADERSIZE. An unused slot is returned like any other, so a
    // caller that needs a real map has to test used.
    in.Skip(kFileHeaderSize + static_cast<size_t>(mapnum) * MAPHEADERSIZE);
    return ReadMapHeader(in);
}

// The packed bytes of one plane, checked to lie within the file.
std::span<const uint8_t> PlaneBytes(const LevelFile& file, const ZVLMAP& header, int plane) {
    // The sum is made in 64 bits because it could wrap in 32: a start of 0xFFFFFFF0 and a length
    // of 0x20 would give 0x10 and pass the test.
    const uint64_t start = header.planestart[plane];
    const uint64_t length = header.planelength[plane];
    if (start + length > file.data.size())
        Error("Plane %d of the map '%s' in '%s' lies outside the file.", plane, header.Name,
              file.name);
    return file.data.subspan(start, length);
}

// The file that LoadZorvMap reads, and the user file's folder when it is one.
struct MapSource {
    const char* file;
    const char* folder;                          // null for the default files
    const AlternateInformation* user = nullptr;  // the user file
};

MapSource UserSource(const AlternateInformation& info) {
    return {info.file, info.path, &info};
}

// Any non-zero count of sources means the user file is there.
MapSource ChooseMapSource() {
    if (gamestate.battlemode == battle_StandAloneGame) {
        if (GameLevels.avail != 0) return UserSource(GameLevels);
        return {STANDARDGAMELEVELS, nullptr};
    }
    // A battle takes its own user file first, then the game's, then BATTMAPS. A stand-alone game
    // never looks at BattleLevels.
    if (BattleLevels.avail != 0) return UserSource(BattleLevels);
    if (GameLevels.avail != 0) return UserSource(GameLevels);
    return {BATTMAPS, nullptr};
}

// A user file is read in its own folder. The folder is joined to the name rather than entered,
// so that the current directory never changes; a folder that could not be entered is refused.
void SourcePath(const MapSource& source, char* path) {
    // path must have room for PATH_BUFFER bytes. An empty folder is treated like none.
    if (source.folder == nullptr || source.folder[0] == '\0') {
        std::snprintf(path, PATH_BUFFER, "%s", source.file);
        FixFilePath(path);
        return;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(source.folder, error))
        Error("ERROR : Can't change to alternate directory %s!\n", source.folder);
    GetPathFromEnvironment(path, source.folder, source.file);
}

}  // namespace

// Read anew at each choice of a source, so pointing it elsewhere changes the default battle file
// from the next load on.
char* BATTMAPS = kDefaultBattleLevels;

void CheckZVLVersion(const char* filename) {
    LevelFile file(filename);
    CheckSignature(file);
}

// Copies words until one equals rlewtag, which is followed by a count and the word to repeat. With
// T as the tag, 5 T 3 7 9 expands to 5 7 7 7 9. A plain word equal to the tag must therefore be
// stored as a run of one. Reading stops when dest is full, and source words beyond that are
// ignored.
void CA_RLEWexpand(std::span<const uint8_t> source, std::span<word> dest, word rlewtag,
                   const char* what) {
    ByteReader in(source, ByteFaults::Fatal, what);
    size_t written = 0;
    while (written < dest.size()) {
        const word value = in.UInt16();
        if (value != rlewtag) {
            dest[written++] = value;
            continue;
        }
        const word count = in.UInt16();
        const word repeated = in.UInt16();
        // A run that would pass the plane's end is cut at it.
        const size_t run = std::min<size_t>(count, dest.size() - written);
        for (size_t i = 0; i < run; i++) dest[written++] = repeated;
    }
}

void ReadZorvMap(const char* filename, int32_t mapnum) {
    LevelFile file(filename);
    CheckSignature(file);
    const ZVLMAP header = MapHeader(file, mapnum);
    if (header.used == 0) Error("ReadZorvMap: Tried to load a non existent map!");

    mapwidth = MAPSIZE;
    mapheight = MAPSIZE;
    MapSpecials = header.MapSpecials;
    char what[PATH_BUFFER + 40];
    for (int plane = 0; plane < MAPPLANES; plane++) {
        const std::span<const uint8_t> packed = PlaneBytes(file, header, plane);
        // A plane left from an earlier map is freed only after the signature, the slot and this
        // plane's bounds have passed their checks.
        if (mapplanes[plane] != nullptr) Z_Free(mapplanes[plane]);
        word* expanded = Z_MallocOwned<word>(MAPAREA * static_cast<int32_t>(sizeof(word)), PU_LEVEL,
                                             mapplanes[plane]);
        mapplanes[plane] = expanded;
        std::snprintf(what, sizeof(what), "plane %d of map %d in %s", plane,
                      static_cast<int>(mapnum), filename);
        CA_RLEWexpand(packed, std::span(expanded, MAPAREA), static_cast<word>(header.RLEWtag),
                      what);
    }
    std::snprintf(LevelName, sizeof(LevelName), "%s", header.Name);
}

void LoadAlternateMap(const AlternateInformation& info, int32_t mapnum) {
    char path[PATH_BUFFER];
    SourcePath({info.file, info.path}, path);
    ReadZorvMap(path, mapnum);
}

void LoadZorvMap(int32_t mapnum) {
    const MapSource source = ChooseMapSource();
    if (source.user != nullptr) {
        LoadAlternateMap(*source.user, mapnum);
        return;
    }
    char path[PATH_BUFFER];
    SourcePath(source, path);
    ReadZorvMap(path, mapnum);
}

// Gives the file name without its folder, cut to size bytes with the terminator included.
void GetMapFileName(char* buffer, int32_t size) {
    std::snprintf(buffer, static_cast<size_t>(size), "%s", ChooseMapSource().file);
}

// Setting avail makes ChooseMapSource prefer this file in battle games. BattleLevels.path is left
// as it was, so SourcePath still looks in that folder. filename must not point into
// BattleLevels.file itself.
void SetBattleMapFileName(const char* filename) {
    std::snprintf(BattleLevels.file, sizeof(BattleLevels.file), "%s", filename);
    BattleLevels.avail = 1;
}

// Returns the low 16 bits of the CRC stored in the header, so 0x00012345 gives 0x2345; the planes
// are not summed here.
word GetMapCRC(int32_t num) {
    char path[PATH_BUFFER];
    SourcePath(ChooseMapSource(), path);
    LevelFile file(path);
    CheckSignature(file);
    return static_cast<word>(MapHeader(file, num).CRC & 0xFFFF);
}

void GetMapFileInfo(mapfileinfo_t* mapinfo, const char* filename) {
    LevelFile file(filename);
    CheckSignature(file);
    ByteReader in(file.data, ByteFaults::Fatal, filename);
    in.Skip(kFileHeaderSize);
    ByteReader directory(in.Bytes(kDirectorySize), ByteFaults::Fatal, filename);
    mapinfo->nummaps = 0;
    for (int slot = 0; slot < NUMMAPS; slot++) {
        const ZVLMAP header = ReadMapHeader(directory);
        if (header.used == 0) continue;
        mapinfo_t& entry = mapinfo->maps[mapinfo->nummaps++];
        // Entries are packed but keep their slot number for loading: with only slots 0 and 3 used,
        // nummaps is 2 and the numbers are 0 and 3.
        entry.number = slot;
        // The list keeps as much of the name as its field holds.
        const size_t length = std::min(std::strlen(header.Name), sizeof(entry.mapname) - 1);
        std::memcpy(entry.mapname, header.Name, length);
        entry.mapname[length] = '\0';
    }
}

void GetMapInfo(mapfileinfo_t* mapinfo) {
    char path[PATH_BUFFER];
    SourcePath(ChooseMapSource(), path);
    GetMapFileInfo(mapinfo, path);
}

void GetAlternateMapInfo(mapfileinfo_t* mapinfo, AlternateInformation* info) {
    char path[PATH_BUFFER];
    SourcePath({info->file, info->path}, path);
    GetMapFileInfo(mapinfo, path);
}

}  // namespace zorv
