// The level compiler: a map drawn as text with a legend becomes the three 128 x 128 planes of a
// level, and several maps become a level file. The data generator compiles data/levels/ with it
// and the tests draw their small maps with it. docs/data.md describes the text format.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorv::maps {

constexpr int kMapSize = 128;
constexpr int kPlaneWords = kMapSize * kMapSize;
constexpr int kMapSlots = 100;
constexpr int kMaxNameLength = 23;

enum PlaneIndex : uint8_t { kWallPlane = 0, kObjectPlane = 1, kInfoPlane = 2 };

using Plane = std::array<uint16_t, kPlaneWords>;

struct CompiledMap {
    int slot = 0;  // 0 .. 99
    std::string name;
    uint32_t specials = 0;  // the header's MapSpecials word
    std::array<Plane, 3> planes{};

    uint16_t& At(int plane, int x, int y) { return planes[plane][x + kMapSize * y]; }
    uint16_t At(int plane, int x, int y) const { return planes[plane][x + kMapSize * y]; }
};

// Compiles one map source. `file` names it in messages. On failure `error` holds
// "file:line:column: what is wrong" and the result is false.
bool CompileMap(std::string_view source, std::string_view file, CompiledMap& map,
                std::string& error);

// A whole level file holding `maps` in their slots: ".ZVL" layout with the signature "ZVL", or
// "ZVC" for a battle file. On failure (two maps in one slot) `error` says which.
bool LevelFileBytes(std::span<const CompiledMap> maps, bool battle, std::vector<uint8_t>& out,
                    std::string& error);

// Run-length compression of a plane: a run of `tag`, count, value stands for count copies.
std::vector<uint16_t> RLEWCompress(std::span<const uint16_t> words, uint16_t tag);

}  // namespace zorv::maps
