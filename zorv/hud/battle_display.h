// The battle game's part of the status bar: the two leading teams in the top bar and the kill
// row along the bottom.
#pragma once

#include "battle/upcalls.h"  // DrawKills and ScoresOnScreen are defined here
