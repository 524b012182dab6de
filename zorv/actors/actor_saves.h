// The actor section of a saved game: the level-wide actor variables and every actor record,
// with the links between actors and to statics stored as numbers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "actors/actor.h"
#include "base/bytes.h"

namespace zorv {

constexpr size_t SAVEDACTORHEADERSIZE = 484;
constexpr size_t SAVEDACTORSIZE = 84;

// The restored actors in record order, kept after a load for the touchplates.
extern std::vector<objtype*> objlist;

// Numbers the actors along the actor list (whichactor) and writes the section.
void SaveActors(std::vector<uint8_t>& out);
// Rebuilds the actor lists from the section, after the statics have been loaded. A value
// outside its range is fatal, naming it.
void LoadActors(std::span<const uint8_t> section);
// The static whose whichstat is `index`; none is fatal.
statobj_t* GetStaticForIndex(int32_t index);

void SaveMiscStuff(ByteWriter& out, const misc_stuff& misc);
void LoadMiscStuff(ByteReader& in, misc_stuff& misc);

}  // namespace zorv
