/*
 * Turns a sprite number back into the name of its lump. FindSpriteFrame walks kSpriteRuns to find
 * the run, frame and view, and SpriteLumpName fills the run's pattern with them.
 */
#include "state/sprites.h"

#include <cctype>

namespace zorv {

int32_t shapestart = 0;
int32_t shapestop = 0;
int32_t gunsstart = 0;

SpriteFrame FindSpriteFrame(int sprite) {
    int start = 0;
    for (int run = 0; run < sprite_runs::kCount; ++run) {
        const SpriteRun& r = kSpriteRuns[run];
        const int length = SpriteRunLength(r);
        if (sprite < start + length) {
            // Views of one frame lie next to each other. Sprite 30 falls in the walk run starting
            // at 13: k is 17, so frame 17 / 8 = 2 and view 17 % 8 = 1, which "LWGW#@" turns into
            // "LWGW32".
            const int k = sprite - start;
            return {run, k / r.views, k % r.views};
        }
        start += length;
    }
    // A number past the last lump gets kCount as its run, which SpriteLumpName answers with an
    // empty name.
    return {sprite_runs::kCount, 0, 0};
}

std::string SpriteLumpName(int sprite) {
    const SpriteFrame at = FindSpriteFrame(sprite);
    if (at.run >= sprite_runs::kCount) return {};
    const SpriteRun& run = kSpriteRuns[at.run];
    std::string name;
    for (const char* c = run.pattern; *c; ++c) {
        switch (*c) {
            case '#':
                name += std::to_string(run.first + at.frame);
                break;
            case '@':
                name += std::to_string(at.view + 1);
                break;
            case '&':
                name += static_cast<char>('0' + (at.view + 1) / 10);
                name += static_cast<char>('0' + (at.view + 1) % 10);
                break;
            default:
                name += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        }
    }
    return name;
}

}  // namespace zorv
