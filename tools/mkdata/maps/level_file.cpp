/*
 * Packs compiled maps into the bytes of one level file: an eight-byte file header, a 64-byte
 * header for each slot, then the packed planes. LevelFileBytes puts the maps in slot order,
 * chooses a tag for each and packs its planes into a second buffer while the headers go straight
 * to the output. Plane positions in the headers count from the start of the file, so the size
 * constants must match what is written.
 */
#include <algorithm>

#include "base/bytes.h"
#include "base/crc.h"
#include "maps/map_compiler.h"

namespace zorv::maps {
namespace {

constexpr uint32_t kVersion = 0x0101;
constexpr size_t kFileHeaderSize = 8;
constexpr size_t kMapHeaderSize = 64;
constexpr size_t kNameField = 24;
constexpr size_t kShortestRun = 4;  // a run is three words, so shorter repeats stay as they are
constexpr uint16_t kFirstTag = 0xABCD;

// A tag word that none of the map's planes holds, so that every other word stands for itself.
uint16_t ChooseTag(const CompiledMap& map) {
    uint16_t tag = kFirstTag;
    const auto used = [&](uint16_t word) {
        return std::any_of(map.planes.begin(), map.planes.end(), [&](const Plane& plane) {
            return std::find(plane.begin(), plane.end(), word) != plane.end();
        });
    };
    while (used(tag)) ++tag;
    return tag;
}

// The checksum covers the planes before packing, so it does not depend on the tag or on how runs
// are stored.
word MapCRC(const CompiledMap& map) {
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    for (const Plane& plane : map.planes) {
        for (uint16_t w : plane) out.UInt16(w);
    }
    return CalculateCRC(bytes);
}

}  // namespace

// A packed run is tag, count, value. With tag 0xABCD, 7 7 7 7 7 2 2 becomes 0xABCD 5 7 2 2.
std::vector<uint16_t> RLEWCompress(std::span<const uint16_t> words, uint16_t tag) {
    std::vector<uint16_t> out;
    size_t i = 0;
    while (i < words.size()) {
        const uint16_t value = words[i];
        size_t run = 1;
        while (i + run < words.size() && words[i + run] == value && run < 0xFFFF) ++run;
        // A word equal to the tag is packed even when it stands alone, since a bare tag would read
        // as the start of a run.
        if (run >= kShortestRun || value == tag) {
            out.insert(out.end(), {tag, uint16_t(run), value});
        } else {
            out.insert(out.end(), run, value);
        }
        i += run;
    }
    return out;
}

bool LevelFileBytes(std::span<const CompiledMap> maps, bool battle, std::vector<uint8_t>& out,
                    std::string& error) {
    std::vector<const CompiledMap*> slots(kMapSlots, nullptr);
    for (const CompiledMap& map : maps) {
        // Each slot must be below kMapSlots. A clash returns before `out` is touched.
        if (slots[map.slot] != nullptr) {
            error = "'" + slots[map.slot]->name + "' and '" + map.name + "' both use slot " +
                    std::to_string(map.slot);
            return false;
        }
        slots[map.slot] = &map;
    }
    out.clear();
    ByteWriter file(out);
    file.Bytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(battle ? "ZVC" : "ZVL"), 4));
    file.UInt32(kVersion);

    std::vector<uint8_t> planes;
    ByteWriter data(planes);
    // Plane data starts after the headers of all slots, used or not; an empty slot still takes 64
    // zero bytes, which keeps later headers in place.
    size_t offset = kFileHeaderSize + kMapSlots * kMapHeaderSize;
    for (const CompiledMap* map : slots) {
        if (map == nullptr) {
            file.Zeros(kMapHeaderSize);
            continue;
        }
        const uint16_t tag = ChooseTag(*map);
        uint32_t starts[3];
        uint32_t lengths[3];
        for (int p = 0; p < 3; ++p) {
            const std::vector<uint16_t> packed = RLEWCompress(map->planes[p], tag);
            starts[p] = uint32_t(offset);
            lengths[p] = uint32_t(packed.size() * 2);
            for (uint16_t w : packed) data.UInt16(w);
            offset += lengths[p];
        }
        file.UInt32(1);
        file.UInt32(MapCRC(*map));
        file.UInt32(tag);
        file.UInt32(map->specials);
        for (uint32_t start : starts) file.UInt32(start);
        for (uint32_t length : lengths) file.UInt32(length);
        char name[kNameField] = {};
        // At most 23 bytes are copied, so the field ends in a zero.
        std::copy_n(map->name.begin(), std::min(map->name.size(), kNameField - 1), name);
        file.Bytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(name), kNameField));
    }
    out.insert(out.end(), planes.begin(), planes.end());
    error.clear();
    return true;
}

}  // namespace zorv::maps
