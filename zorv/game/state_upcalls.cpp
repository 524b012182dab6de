// The state floor's calls upward.
#include "state/upcalls.h"

#include "state/settings.h"

namespace zorv {

int32_t StoredWeaponScale() {
    return G_weaponscale;
}

}  // namespace zorv
