/*
 * Loads the sine, tangent and gamma tables from one lump and computes the angle-to-direction
 * table. The lump holds four tables in a row, each led by its count, so they must be read in
 * order. ReadTrigTables passes over the first, the projection angles, which ReadProjectionAngles
 * returns separately.
 */
#include "state/trig_tables.h"

#include "base/bytes.h"
#include "base/errors.h"
#include "gfx/palette.h"

namespace zorv {

fixed sintable[SINTABLESIZE];
// Shares storage with sintable, a quarter turn ahead, so filling the sines fills the cosines too.
fixed* const costable = sintable + FINEANGLE_QUARTER;
int16_t tantable[FINEANGLES];
int32_t angletodir[FINEANGLES];

namespace {

// The largest count whose shift by 16 still fits an int32_t: 0x7FFF << 16 is 0x7FFF0000.
constexpr int32_t kMaxProjectionAngles = 0x7FFF;  // the sampling step is count << 16
constexpr int32_t kDirections = 8;
constexpr int32_t kAnglesPerDirection = FINEANGLES / kDirections;

const char* const kTableNames[] = {"projection", "sine", "tangent", "gamma"};

// A table's count, checked against the room for it.
int32_t TableCount(ByteReader& in, int32_t table, int32_t capacity) {
    const int32_t count = in.Int32();
    if (count < 0 || count > capacity) {
        Error("The %s table of \"tables\" holds %d entries; it has room for %d.",
              kTableNames[table], count, capacity);
    }
    return count;
}

void SkipProjection(ByteReader& in) {
    const int32_t count = TableCount(in, 0, kMaxProjectionAngles);
    in.Skip(static_cast<size_t>(count) * 4);
}

void BuildAngleToDir() {
    angletodir[0] = 0;
    for (int32_t a = 1; a < FINEANGLES; a++) {
        // Adding half a sector rounds to the nearest direction; the last half sector yields 8,
        // which wraps to 0.
        const int32_t d = (a + kAnglesPerDirection / 2) / kAnglesPerDirection;
        angletodir[a] = d == kDirections ? 0 : d;
    }
}

}  // namespace

void ReadTrigTables(std::span<const uint8_t> lump) {
    ByteReader in(lump, ByteFaults::Fatal, "tables");
    SkipProjection(in);
    const int32_t sines = TableCount(in, 1, SINTABLESIZE);
    // A count below capacity leaves the remaining entries as they were.
    for (int32_t i = 0; i < sines; i++) sintable[i] = in.Int32();
    const int32_t tangents = TableCount(in, 2, FINEANGLES);
    for (int32_t i = 0; i < tangents; i++) tantable[i] = in.Int16();
    const int32_t gammas = TableCount(in, 3, NUMGAMMALEVELS * 64);
    for (int32_t i = 0; i < gammas; i++) gammatable[i] = in.UInt8();
    BuildAngleToDir();
}

std::vector<int32_t> ReadProjectionAngles(std::span<const uint8_t> lump) {
    ByteReader in(lump, ByteFaults::Fatal, "tables");
    const int32_t count = TableCount(in, 0, kMaxProjectionAngles);
    // Zero passes TableCount, so it is caught here.
    if (count == 0) Error("The projection table of \"tables\" is empty.");
    std::vector<int32_t> angles(static_cast<size_t>(count));
    for (int32_t& a : angles) a = in.Int32(0, FINEANGLE_QUARTER - 1);
    return angles;
}

}  // namespace zorv
