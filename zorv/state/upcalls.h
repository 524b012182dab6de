// The calls that the state floor makes upward. The upper floors define them.
#pragma once

#include <cstdint>

namespace zorv {

// The weapon overlay's scale as config.zor stores it: the renderer's scale x 168 / 65536.
int32_t StoredWeaponScale();
// The chat input line closes without sending.
void CloseChatInput();

}  // namespace zorv
