// The final boss's snake form.
#pragma once

#include <cstdint>

namespace zorv {

void SpawnSnake(int32_t tilex, int32_t tiley);

}  // namespace zorv
