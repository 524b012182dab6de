// The full-screen text pages (help and ordering): every line of text, the last one too, is
// written on the parchment and clear of its lower edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "generators.h"
#include "palette.h"
#include "picture.h"

namespace zorv::mkdata {
namespace {

// Where the parchment lies on the 320 by 200 page.
constexpr int kPageLeft = 24, kPageTop = 20, kPageRight = 296, kPageBottom = 180;
constexpr int kBottomMargin = 8;

bool IsInk(uint8_t c) {
    const Ramp brown = kRamps[static_cast<int>(RampId::kBrown)];
    return c >= brown.first && c < brown.first + brown.count;
}

TEST(TextPages, KeepEveryLineOnTheParchment) {
    Archive archive;
    AddFontsAndScreens(archive, Paths{});
    for (const char* name : {"HELP", "ORDRPG1", "ORDRPG2"}) {
        const Lump* lump = nullptr;
        for (const Lump& l : archive.Lumps()) {
            if (l.name == name) lump = &l;
        }
        ASSERT_NE(lump, nullptr) << name;
        const auto page = DecodePatch(lump->data, false);
        ASSERT_TRUE(page) << name;
        const Bitmap& b = page->image;
        ASSERT_EQ(b.width, 320);
        ASSERT_EQ(b.height, 200);
        int lowest = -1;
        for (int y = 0; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) {
                if (!IsInk(b.At(x, y))) continue;
                EXPECT_TRUE(x >= kPageLeft && x < kPageRight && y >= kPageTop) << name;
                lowest = std::max(lowest, y);
            }
        }
        EXPECT_GT(lowest, kPageTop) << name << ": no text";
        EXPECT_LT(lowest, kPageBottom - kBottomMargin) << name << ": text runs off the parchment";
    }
}

}  // namespace
}  // namespace zorv::mkdata
