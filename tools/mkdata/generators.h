// The generators of the stand-in data set. Each appends its lumps to the archive in the order
// the game counts them in; MakeArchive runs them in the archive's order.
#pragma once

#include <string>

#include "archive.h"

namespace zorv::mkdata {

// Every generator's lumps, in the archive's order.
Archive MakeArchive(const Paths& paths);

// Walls first: WALLSTRT is lump 0, so that a wall code is its picture's lump number. Also
// the door frames, the lintels and the animated walls.
void AddWalls(Archive& archive, const Paths& paths);
// Door pictures and the masked walls.
void AddDoorsAndMaskedWalls(Archive& archive, const Paths& paths);
// Floor and ceiling pictures, and the six skies.
void AddFloorsAndSkies(Archive& archive, const Paths& paths);
// The palette, the colour maps, the intensity table and the trigonometric tables.
void AddPaletteAndTables(Archive& archive, const Paths& paths);
void AddSprites(Archive& archive, const Paths& paths);
void AddFontsAndScreens(Archive& archive, const Paths& paths);
void AddSoundsAndSongs(Archive& archive, const Paths& paths);

// The level files and the taunt set, written beside the archive.
void WriteLevels(const Paths& paths);
void WriteTaunts(const Paths& paths);
// The title loop's demos, from the moves in data/demos.
void WriteDemos(const Paths& paths);

// Contact sheets of the archive's pictures, one image file a group, into `dir`.
void WriteSheets(const Archive& archive, const std::string& dir);

// Ends the run with a message on standard error and status 1.
[[noreturn]] void Fatal(const std::string& message);
// Writes a whole file beside its place and renames it over it; fatal on failure.
void WriteFile(const std::string& path, const Bytes& data);

}  // namespace zorv::mkdata
