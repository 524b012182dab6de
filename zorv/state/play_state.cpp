/*
 * Defines the shared play flags with their start-up values and releases the level's memory.
 */
#include "state/play_state.h"

#include "base/zone.h"

namespace zorv {

exit_t playstate = ex_titles;
boolean ingame = false;
boolean newlevel = false;
boolean fizzlein = false;
boolean pickquick = false;
boolean GamePaused = false;
boolean RefreshPause = true;
int32_t pausedstartedticcount = 0;
boolean godmode = false;
int32_t damagecount = 0;
uint16_t SHAKETICS = NOSHAKE;
int32_t demonumber = -1;
int32_t predemo_violence = -1;
boolean levelinmemory = false;

void FreeLevelMemory() {
    Z_FreeTags(PU_LEVELSTRUCT, PU_LEVELEND);
    // Cleared together with the blocks, since pointers into them are invalid from here on.
    levelinmemory = false;
}

}  // namespace zorv
