// What the renderer asks of the floors above it.
#pragma once

#include "base/types.h"

namespace zorv {

// A menu is on screen: the page is presented unshaken.
boolean MenuIsShown();

}  // namespace zorv
