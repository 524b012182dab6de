// Bodies of the generators not written yet. Each is removed when its generator exists.
#include "generators.h"

namespace zorv::mkdata {}  // namespace zorv::mkdata
