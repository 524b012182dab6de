// The violence level and its password lock.
#pragma once

namespace zorv {

// Decodes the stored lock into the password and the game's violence level.
void GetMenuInfo();

}  // namespace zorv
