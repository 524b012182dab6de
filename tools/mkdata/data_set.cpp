#include "generators.h"

namespace zorv::mkdata {
namespace {

// The archive's order: walls first, then the other pictures, the tables, and the groups that
// the game bounds by marker lumps.
constexpr void (*kGenerators[])(Archive&, const Paths&) = {
    AddWalls,   AddDoorsAndMaskedWalls, AddFloorsAndSkies, AddPaletteAndTables,
    AddSprites, AddFontsAndScreens,     AddSoundsAndSongs,
};

}  // namespace

Archive MakeArchive(const Paths& paths) {
    Archive archive;
    for (auto* generate : kGenerators) generate(archive, paths);
    return archive;
}

}  // namespace zorv::mkdata
