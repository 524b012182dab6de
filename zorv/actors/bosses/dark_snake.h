// The final boss's snake form.
#pragma once

#include <array>
#include <cstdint>

#include "actors/actor.h"

namespace zorv {

// The snake's path on its path level: the path tiles that the level set-up found.
constexpr int MAXSNAKEPATH = 512;
extern std::array<_2Dpoint, MAXSNAKEPATH> SNAKEPATH;
extern int32_t whichpath;

void SpawnSnake(int32_t tilex, int32_t tiley);

}  // namespace zorv
