/*
 * Holds the storage for the game-kind globals; numplayers starts at one.
 */
#include "net/game_kind.h"

namespace zorv {

boolean modemgame;
boolean networkgame;
int32_t numplayers = 1;
int32_t consoleplayer;
boolean demorecord;
boolean demoplayback;
int32_t controlsynctime;

}  // namespace zorv
