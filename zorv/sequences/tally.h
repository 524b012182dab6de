// The level-end tally, with its bonus lines, and the battle statistics pages.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "input/input.h"
#include "state/play_state.h"

namespace zorv {

// The points of one bonus line of the tally.
struct EndBonus {
    const char* text;
    const char* bonustext;
    int32_t points;
};

// The eleven level bonuses, in the order shown.
enum : int32_t {
    BONUS_SKIN,
    BONUS_TREASURE,
    BONUS_SUPER,
    BONUS_HEALTH,
    BONUS_KILLS,
    BONUS_CURIOSITY,
    BONUS_GROUNDZERO,
    BONUS_MISSILES,
    BONUS_PLANTS,
    BONUS_DEMOCRATIC1,
    BONUS_DEMOCRATIC2,
    NUMENDBONUSES,
};
extern const EndBonus EndBonuses[NUMENDBONUSES];

extern boolean EndBonusFirst;
extern int32_t EndBonusNumBonuses;
extern boolean EndBonusSkip;
extern int32_t EndBonusStartY;
extern int32_t EndBonusVoice;
extern boolean EndLevelStuff;

// count * 100 / total; 0 when the level has none.
int32_t TallyRatio(int32_t count, int32_t total);
// Which of the eleven bonuses the level earned, as a bit each; `curious` when every switch was
// turned, every pillar moved and every secret found.
uint32_t EarnedBonuses(boolean curious);
// Every switch turned, every pillar moved and, when the level has secrets, all found.
boolean CuriosityEarned();

// The tally of the level just left in the way `how`.
void LevelCompleted(exit_t how);
void BattleLevelCompleted(int32_t localplayer);
// The battle page after an arrow: left and right move between pages 1 to 3.
int32_t NextTallyPage(int32_t page, Direction dir);

}  // namespace zorv
