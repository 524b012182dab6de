/*
 * Checks, from one table, the codes that the words of a map legend put on the wall, object and
 * info planes. Each phrase is split into words and applied to a new cell; the message must be
 * empty and all three planes must match. A plane the phrase does not concern is expected to stay
 * kUnset, so stray writes fail too.
 */
#include "maps/legend_words.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace zorv {
namespace {

using maps::ApplyLegendPart;
using maps::kUnset;
using maps::LegendCell;

struct Case {
    const char* part;
    int32_t wall, object, info;  // kUnset: the part leaves the plane alone
};

// Expected codes worked out from the planes' code tables.
const Case kCases[] = {
    {"wall 32", 32, kUnset, kUnset},
    {"wall 33", 36, kUnset, kUnset},
    {"wall 41", 49, kUnset, kUnset},
    {"wall 64", 80, kUnset, kUnset},
    {"wall 74", 46, kUnset, kUnset},
    {"door 3", 93, kUnset, kUnset},
    {"door 8", 98, kUnset, kUnset},
    {"door 15", 33, kUnset, kUnset},
    {"door 20", 156, kUnset, kUnset},
    {"door vazizo", 97, kUnset, kUnset},
    {"animwall 1", 106, kUnset, kUnset},
    {"animwall 3", 45, kUnset, kUnset},
    {"animwall 13", 233, kUnset, kUnset},
    {"animwall 16", 244, kUnset, kUnset},
    {"masked hiswitchon", 175, kUnset, kUnset},
    {"elevswitch", 76, kUnset, kUnset},
    {"switch on", 79, kUnset, kUnset},
    {"guard high ambush south", kUnset, 155, kUnset},
    {"guard firemonk patrol west hard", kUnset, 420, kUnset},
    {"robotguard south hard", kUnset, 179, kUnset},
    {"wallop north", kUnset, 409, kUnset},
    {"sneaky hard", kUnset, 138, kUnset},
    {"blade down south", kUnset, 356, kUnset},
    {"bigblade down", kUnset, 175, kUnset},
    {"firejet up west", kUnset, 393, kUnset},
    {"column 2 north", kUnset, 323, kUnset},
    {"column 1", kUnset, 286, kUnset},
    {"crusher down", kUnset, 431, kUnset},
    {"turbowall south", kUnset, 259, kUnset},
    {"movewall west", kUnset, 336, kUnset},
    {"pushwall southeast", kUnset, 79, kUnset},
    {"spawn north", kUnset, 274, kUnset},
    {"start east", kUnset, 20, kUnset},
    {"start west", kUnset, 22, kUnset},
    {"elevator 8", kUnset, 97, kUnset},
    {"key iron", kUnset, 31, kUnset},
    {"item asbestos", kUnset, 271, kUnset},
    {"item disk", kUnset, 461, kUnset},
    {"exit end", kUnset, 107, 0xE2FF},
    {"secretexit 3", kUnset, 106, 0xE203},
    {"returnexit 6", kUnset, 107, 0xE406},
    {"time 12:34", kUnset, kUnset, 0x1234},
    {"platform 7", kUnset, kUnset, 1},
    {"platform 1", kUnset, kUnset, 4},
    {"height 2 3", kUnset, kUnset, 0xB023},
};

// One part may set two planes: "exit end" puts 107 on the object plane and 0xE2FF on the info
// plane. Times keep their decimal digits as hex digits, so 12:34 becomes 0x1234. Platform codes do
// not follow their numbers: 7 gives 1, and 1 gives 4.
TEST(LegendWords, GiveThePlaneCodesOfEachKindOfThing) {
    for (const Case& c : kCases) {
        std::istringstream text(c.part);
        std::vector<std::string> owned;
        for (std::string word; text >> word;) owned.push_back(word);
        // The views point into `owned`, so they are made only after it is complete; a growing
        // vector could move its strings and leave earlier views dangling.
        const std::vector<std::string_view> words(owned.begin(), owned.end());
        LegendCell cell;
        EXPECT_EQ(ApplyLegendPart(words, cell).message, "") << c.part;
        EXPECT_EQ(cell.value[maps::kWallPlane], c.wall) << c.part;
        EXPECT_EQ(cell.value[maps::kObjectPlane], c.object) << c.part;
        EXPECT_EQ(cell.value[maps::kInfoPlane], c.info) << c.part;
    }
}

}  // namespace
}  // namespace zorv
