/*
 * Draws the sprite list into archive lumps, one for each sprite number in ascending order.
 * AddSprites takes its bytes from SpriteLump, which sends picture sprites through PaintSprite to
 * the painter of their run and encodes the result. Painters are kept by run, so the families are
 * searched once for a run.
 */
#include "sprite_group.h"

#include <string>
#include <vector>

#include "generators.h"

namespace zorv::mkdata {
namespace {

constexpr Painter (*kFamilies[])(const SpriteRun&) = {
    PeoplePainter, MachinePainter, EffectPainter, ItemPainter, WeaponPainter,
};

// The painter of a run, found on first use.
const Painter& RunPainter(int index) {
    static std::vector<Painter> painters(sprite_runs::kCount);
    Painter& painter = painters[index];
    if (!painter) {
        // The first family that returns a painter wins, so the order of kFamilies decides when two
        // know a run.
        for (auto* family : kFamilies) {
            painter = family(kSpriteRuns[index]);
            if (painter) break;
        }
        if (!painter) {
            Fatal(std::string("No picture is drawn for the sprites ") + kSpriteRuns[index].symbol);
        }
    }
    return painter;
}

}  // namespace

SpriteArt PaintSprite(int sprite) {
    const SpriteFrame at = FindSpriteFrame(sprite);
    if (at.run >= sprite_runs::kCount || kSpriteRuns[at.run].frames == 0) {
        Fatal("Sprite " + std::to_string(sprite) + " is not a picture");
    }
    return RunPainter(at.run)(at.frame, at.view);
}

Bytes SpriteLump(int sprite) {
    const SpriteFrame at = FindSpriteFrame(sprite);
    // A run without frames is a marker. This test must precede PaintSprite, which is fatal for it.
    if (kSpriteRuns[at.run].frames == 0) return {};
    const SpriteArt art = PaintSprite(sprite);
    return art.translevel >= 0 ? EncodeTransPatch(art.image, art.origsize, art.translevel)
                               : EncodePatch(art.image, art.origsize);
}

void AddSprites(Archive& archive, const Paths&) {
    for (int sprite = 0; sprite < kSpriteLumps; ++sprite) {
        archive.Add(SpriteLumpName(sprite), SpriteLump(sprite));
    }
}

}  // namespace zorv::mkdata
