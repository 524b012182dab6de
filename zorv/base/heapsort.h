// An in-place heap sort driven by the caller's compare and swap functions, so that the order
// of equal elements is the same on every machine.
#pragma once

#include <cstdint>

namespace zorv {

// compare(a, b) > 0 when a sorts after b; swap exchanges the two elements.
using hsort_compare_t = int32_t (*)(void* a, void* b);
using hsort_swap_t = void (*)(void* a, void* b);

// Sorts `count` elements of `width` bytes at `base` ascending in compare's order. The exact
// sequence of compare and swap calls decides where equal elements end up.
inline void hsort(void* base, int32_t count, int32_t width, hsort_compare_t compare,
                  hsort_swap_t swap) {
    // Elements are numbered from 1: element k lies at Base + k * Width, Base being the address
    // one element before the array (kept as a number, since it points at nothing).
    const uintptr_t Base = reinterpret_cast<uintptr_t>(base) - static_cast<uintptr_t>(width);
    const int32_t Width = width;
    const hsort_compare_t Comp = compare;
    const hsort_swap_t Switch = swap;
    auto element = [&](int32_t k) -> void* {
        return reinterpret_cast<void*>(Base + static_cast<uintptr_t>(k) * Width);
    };
    auto siftDown = [&](int32_t l, int32_t u) {
        while (2 * l <= u) {
            int32_t c = 2 * l;
            if (c + 1 <= u && Comp(element(c + 1), element(c)) > 0) c = c + 1;
            if (Comp(element(l), element(c)) >= 0) return;
            Switch(element(l), element(c));
            l = c;
        }
    };
    for (int32_t l = count / 2; l >= 1; --l) siftDown(l, count);
    for (int32_t u = count; u > 1; --u) {
        Switch(element(1), element(u));
        siftDown(1, u - 1);
    }
}

}  // namespace zorv
