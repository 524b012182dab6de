// Message boxes, sliders and paged lists.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

// Asks a yes-or-no question beside picture `picture`; true for yes.
boolean CP_DisplayMsg(const char* text, int32_t picture);

}  // namespace zorv
