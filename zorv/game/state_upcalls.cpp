// The state floor's calls upward.
#include "state/upcalls.h"

#include "render/view.h"

namespace zorv {

int32_t StoredWeaponScale() {
    return static_cast<int32_t>(int64_t{weaponscale} * 168 / 65536);
}

}  // namespace zorv
