// The game palette: the entries the game uses by number look the part, and colour searches
// keep off the reserved and bright entries.
#include <gtest/gtest.h>

#include "palette.h"

namespace zorv::mkdata {
namespace {

int Luma(Rgb c) {
    return (3 * c.r + 5 * c.g + 2 * c.b) / 10;
}

TEST(GamePalette, EntriesTheGameUsesByNumberFitTheirUse) {
    const auto& pal = GamePalette();
    EXPECT_EQ(Luma(pal[kBlack]), 0);
    EXPECT_LT(Luma(pal[kMaskBorder]), 16);  // blends with the mask's black rim
    EXPECT_GT(pal[kDamageRed].r, 2 * (pal[kDamageRed].g + pal[kDamageRed].b));
    EXPECT_GT(pal[kMenuBlood].r, 2 * (pal[kMenuBlood].g + pal[kMenuBlood].b));
    // Menu text reads on the board: highlight brightest, dimmed item darkest.
    EXPECT_GT(Luma(pal[kMenuHighlight]), Luma(pal[kMenuText]));
    EXPECT_GT(Luma(pal[kMenuText]), Luma(pal[kFlatCeiling]));
    EXPECT_GT(Luma(pal[kMenuBright]), 200);
    EXPECT_LT(Luma(pal[kWindowFill]), Luma(pal[kChatText]));
}

TEST(GamePalette, RampsRunFromBrightToDarkWithinTheirEntries) {
    for (int id = 0; id < static_cast<int>(RampId::kCount); ++id) {
        const auto ramp = static_cast<RampId>(id);
        if (ramp == RampId::kBright) continue;  // lamps and fire, not a shading ramp
        const Ramp r = kRamps[id];
        int previous = 256;
        for (int shade = 0; shade < kShades; ++shade) {
            const uint8_t c = RampColor(ramp, shade);
            EXPECT_GE(c, r.first);
            EXPECT_LT(c, r.first + r.count);
            EXPECT_LE(Luma(GamePalette()[c]), previous) << "ramp " << id << " shade " << shade;
            previous = Luma(GamePalette()[c]);
        }
    }
    EXPECT_EQ(RampColor(RampId::kGrey, -3), RampColor(RampId::kGrey, 0));
    EXPECT_EQ(RampColor(RampId::kGrey, 99), RampColor(RampId::kGrey, kShades - 1));
}

TEST(GamePalette, ColourSearchesNeverReturnReservedEntries) {
    const auto& pal = GamePalette();
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 15) {
                const uint8_t plain = NearestColor(r, g, b), bright = NearestBrightColor(r, g, b);
                EXPECT_TRUE(plain < kFirstBright || plain > kLastBright);
                EXPECT_LT(plain, kTranslucent);
                EXPECT_LT(bright, kTranslucent);
            }
        }
    }
    // A colour of the palette finds itself, or an entry of the same colour.
    for (int i = 1; i < kFirstBright; ++i) {
        const Rgb c = pal[i], found = pal[NearestColor(c.r, c.g, c.b)];
        EXPECT_EQ(c.r + c.g * 256 + c.b * 65536, found.r + found.g * 256 + found.b * 65536) << i;
    }
    EXPECT_EQ(NearestBrightColor(255, 255, 255), 240);
}

}  // namespace
}  // namespace zorv::mkdata
