// Screenshots of the frame buffer.
#pragma once

#include "base/types.h"

namespace zorv {

// An LBM file when `saveLBM` is set, else a PCX file.
void SaveScreen(boolean saveLBM);

}  // namespace zorv
