// The scripted cinematic player.
#pragma once

#include "base/types.h"

namespace zorv {

// Plays the script `name`, from a lump when `uselumpy`.
void PlayMovie(const char* name, boolean uselumpy);

}  // namespace zorv
