// The words of a map legend: each part of an entry ("wall 5", "guard low patrol east", "link A")
// sets one or more of a cell's plane values. Shared by the compiler and its tests.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "maps/map_compiler.h"

namespace zorv::maps {

constexpr int32_t kUnset = -1;

// A cell as its legend entry describes it, before areas and links are worked out.
struct LegendCell {
    std::array<int32_t, 3> value{kUnset, kUnset, kUnset};
    bool floor = false;      // plane 0 is floor; its area comes from the rooms unless given
    bool needsWall = false;  // the plane-1 object sits in a wall (push walls, wall fires)
    std::string linkKey;     // plane 2 becomes the tile of the one cell drawn with this key
    int linkWord = 0;        // index of the part's word that named it, for messages
};

struct WordError {
    std::string message;  // empty: no error
    size_t word = 0;      // which word of the part is at fault
};

// Applies one legend part, `words[0]` being its verb.
WordError ApplyLegendPart(std::span<const std::string_view> words, LegendCell& cell);

// Parses a whole number, decimal or 0x hexadecimal.
bool ParseNumber(std::string_view text, int32_t& value);

}  // namespace zorv::maps
