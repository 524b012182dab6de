// The sound table: each sound's lump, priority and flags.
#include <array>

#include "sound/sounds.h"

namespace zorv {
namespace {

// Marks a row without a lump and, in a rule, the absence of a fixed lump. It cannot be 0, because
// 0 is the offset of the first sound.
constexpr int32_t NoLump = -1;

// Lumps counted from the first lump after "digistrt": a stretch of rows either lies `back`
// rows before its own number, or all use the lump `fixed`.
struct LumpRule {
    // Both ends are included.
    int16_t first, last;
    // Used only while `fixed` is NoLump: the lump is the row number less this.
    int16_t back;
    int16_t fixed = NoLump;
};

constexpr LumpRule Relative(int16_t first, int16_t last, int16_t back) {
    return {.first = first, .last = last, .back = back};
}
constexpr LumpRule Fixed(int16_t row, int16_t lump) {
    return {.first = row, .last = row, .back = 0, .fixed = lump};
}

// Row 100 falls under Relative(98, 124, 2) and gets lump 98. Fixed rows mostly reuse or swap
// lumps: 128, 141, 147 and 153 all share lump 47 with row 48. Row 254 has no rule and so stays
// without a lump. Should two rules cover one row, the later would win.
constexpr LumpRule kLumpRules[] = {
    Relative(0, 24, 0),
    Fixed(25, 23),
    Fixed(26, 25),
    Fixed(27, 27),
    Fixed(28, 26),
    Fixed(29, 29),
    Fixed(30, 28),
    Fixed(31, 30),
    Fixed(32, 32),
    Fixed(33, 31),
    Fixed(34, 34),
    Fixed(35, 33),
    Fixed(36, 35),
    Fixed(37, 37),
    Fixed(38, 36),
    Fixed(39, 39),
    Fixed(40, 38),
    Relative(41, 96, 1),
    Fixed(97, 92),
    Relative(98, 124, 2),
    Relative(125, 127, 5),
    Fixed(128, 47),
    Relative(129, 130, 6),
    Relative(131, 132, 7),
    Relative(133, 135, 8),
    Fixed(136, 49),
    Relative(137, 139, 9),
    Fixed(140, 130),
    Fixed(141, 47),
    Relative(142, 145, 11),
    Fixed(146, 134),
    Fixed(147, 47),
    Relative(148, 152, 13),
    Fixed(153, 47),
    Relative(154, 175, 14),
    Fixed(176, 170),
    Fixed(177, 53),
    Fixed(178, 160),
    Fixed(179, 162),
    Fixed(180, 53),
    Fixed(181, 163),
    Fixed(182, 92),
    Relative(183, 188, 19),
    Fixed(189, 53),
    Relative(190, 200, 20),
    Fixed(201, 53),
    Relative(202, 203, 21),
    Fixed(204, 95),
    Relative(205, 229, 22),
    Fixed(230, 227),
    Relative(231, 240, 22),
    Fixed(241, 217),
    Relative(242, 253, 23),
    Relative(255, 257, 19),
    Relative(258, 262, 27),
    // The taunts count from the first lump after "remostrt".
    Relative(SD_REMOTEM1SND, SD_REMOTEM10SND, SD_REMOTEM1SND),
};

struct PriorityRule {
    int16_t first, last;
    uint8_t priority;
};

// The stretches follow each other without a gap from row 0 to 273. A row left out would keep
// priority 0, below the range of 1 to 16.
constexpr PriorityRule kPriorities[] = {
    {0, 7, 1},      {8, 14, 2},     {15, 20, 15},   {21, 21, 5},    {22, 22, 15},   {23, 25, 16},
    {26, 26, 6},    {27, 31, 15},   {32, 36, 16},   {37, 41, 6},    {42, 42, 16},   {43, 47, 6},
    {48, 49, 12},   {50, 50, 10},   {51, 53, 5},    {54, 61, 13},   {62, 62, 6},    {63, 64, 13},
    {65, 66, 14},   {67, 67, 5},    {68, 68, 14},   {69, 70, 13},   {71, 71, 14},   {72, 72, 6},
    {73, 73, 13},   {74, 89, 15},   {90, 90, 8},    {91, 92, 14},   {93, 94, 16},   {95, 96, 14},
    {97, 97, 16},   {98, 98, 3},    {99, 99, 16},   {100, 104, 15}, {105, 105, 16}, {106, 116, 15},
    {117, 117, 16}, {118, 121, 15}, {122, 127, 4},  {128, 128, 11}, {129, 129, 9},  {130, 133, 14},
    {134, 135, 4},  {136, 136, 11}, {137, 137, 9},  {138, 138, 14}, {139, 140, 4},  {141, 141, 11},
    {142, 142, 14}, {143, 143, 9},  {144, 144, 14}, {145, 146, 4},  {147, 147, 11}, {148, 148, 14},
    {149, 149, 9},  {150, 150, 14}, {151, 152, 4},  {153, 153, 11}, {154, 154, 14}, {155, 155, 9},
    {156, 156, 14}, {157, 160, 4},  {161, 161, 11}, {162, 162, 14}, {163, 163, 9},  {164, 164, 14},
    {165, 165, 4},  {166, 166, 11}, {167, 167, 9},  {168, 168, 14}, {169, 169, 4},  {170, 170, 11},
    {171, 171, 9},  {172, 172, 14}, {173, 173, 4},  {174, 174, 11}, {175, 175, 14}, {176, 176, 3},
    {177, 177, 4},  {178, 178, 11}, {179, 224, 15}, {225, 225, 4},  {226, 227, 11}, {228, 230, 5},
    {231, 234, 3},  {235, 235, 16}, {236, 241, 3},  {242, 242, 16}, {243, 243, 3},  {244, 244, 14},
    {245, 246, 9},  {247, 248, 3},  {249, 254, 5},  {255, 257, 3},  {258, 273, 16},
};

constexpr int16_t kFixedPitch[] = {18, 26, 118, 119, 120, 121};
// These rows must stay outside the many-at-once stretch below: SD_PlayIt records no previous
// handle for sounds in it, so there would be nothing to wait for.
constexpr int16_t kWaitPrevious[] = {32, 33, 34, 35, 36, 42, 157, 158, 159, 176};
// Rows 48 to 58, both included.
constexpr int16_t kManyAtOnceFirst = 48, kManyAtOnceLast = 58;

constexpr std::array<sound_t, NUMSOUNDS> BuildSoundTable() {
    std::array<sound_t, NUMSOUNDS> table{};
    // Both lump slots start as NoLump, since the zeros of a fresh row would name a real lump. The
    // rules fill only slot 0, the digitised one.
    for (sound_t& row : table) row.snds[0] = row.snds[1] = NoLump;
    for (const LumpRule& rule : kLumpRules) {
        for (int32_t row = rule.first; row <= rule.last; ++row) {
            table[row].snds[0] = rule.fixed != NoLump ? rule.fixed : row - rule.back;
        }
    }
    for (const PriorityRule& rule : kPriorities) {
        for (int32_t row = rule.first; row <= rule.last; ++row) table[row].priority = rule.priority;
    }
    // Flags are added with |=, so a row named in more than one list keeps each of its flags.
    for (int16_t row : kFixedPitch) table[row].flags |= SD_FIXEDPITCH;
    for (int16_t row : kWaitPrevious) table[row].flags |= SD_WAITPREVIOUS;
    for (int32_t row = kManyAtOnceFirst; row <= kManyAtOnceLast; ++row) {
        table[row].flags |= SD_MANYATONCE;
    }
    return table;
}

}  // namespace

// Not const, because the rows change while the program runs: RemapSounds replaces the offsets in
// slot 0 by absolute lump numbers, except for the taunts, and each play updates the count and, for
// sounds that may not overlap, the previous handle and distance.
std::array<sound_t, NUMSOUNDS> sounds = BuildSoundTable();

}  // namespace zorv
