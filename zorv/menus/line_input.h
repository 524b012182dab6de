// The line editor: a one-line field in the menu buffer (colour 0) or on the screen (any other
// colour, which is the field's background), for save names, code names, high-score names and
// the masked password entry.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// The editor holds at most this many characters.
constexpr int32_t MAXLINEINPUT = 127;

// Edits from `def` (may be null) at (x, y) in CurrentFont; `maxchars` and `maxwidth` 0 mean no
// limit but the editor's own. On Enter the text goes to `buf`, which holds maxchars + 1
// characters (MAXLINEINPUT + 1 when maxchars is 0), and the result is true; Escape, when
// `escok`, gives false.
boolean US_LineInput(int32_t x, int32_t y, char* buf, const char* def, boolean escok,
                     int32_t maxchars, int32_t maxwidth, int32_t color);
// The same with one '*' shown for every character.
boolean US_lineinput(int32_t x, int32_t y, char* buf, const char* def, boolean escok,
                     int32_t maxchars, int32_t maxwidth, int32_t color);

}  // namespace zorv
