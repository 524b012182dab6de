// The eluder and deluder of the battle games that chase them.
#pragma once

namespace zorv {

// Places the eluder anew.
void RespawnEluder();

}  // namespace zorv
