// Column-post pictures built in a test: each column one post of a single colour, or a
// translucent run.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "render_fixture.h"

namespace zorv::test {

struct Post {
    int top;
    int length;
    int colour;  // kRun for a translucent run
};
constexpr int kRun = -1;

// A picture of `columns` columns, each holding `posts`; a translucency level makes it the
// translucent form.
inline std::vector<uint8_t> PictureLump(int origsize, int columns, int height,
                                        const std::vector<Post>& posts, int leftoffset = 0,
                                        int topoffset = 0,
                                        std::optional<int> translevel = std::nullopt) {
    std::vector<uint8_t> out;
    PutLE(out, origsize, 2);
    PutLE(out, columns, 2);
    PutLE(out, height, 2);
    PutLE(out, leftoffset, 2);
    PutLE(out, topoffset, 2);
    if (translevel) PutLE(out, *translevel, 2);
    const size_t table = out.size();
    out.resize(table + columns * 2);
    for (int c = 0; c < columns; c++) {
        const size_t at = out.size();
        out[table + c * 2] = static_cast<uint8_t>(at);
        out[table + c * 2 + 1] = static_cast<uint8_t>(at >> 8);
        for (const Post& p : posts) {
            out.push_back(static_cast<uint8_t>(p.top));
            out.push_back(static_cast<uint8_t>(p.length));
            if (p.colour == kRun) {
                out.push_back(254);
            } else {
                out.insert(out.end(), p.length, static_cast<uint8_t>(p.colour));
            }
        }
        out.push_back(255);
    }
    return out;
}

}  // namespace zorv::test
