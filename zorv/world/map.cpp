#include "world/map.h"

namespace zorv {

word tilemap[MAPSIZE][MAPSIZE];
std::array<wall_t, MAXWALLTILES> walls;
byte mapseen[MAPSIZE][MAPSIZE];
byte spotvis[MAPSIZE][MAPSIZE];
int32_t levelheight = 1;
int32_t maxheight = 32;
int32_t nominalheight = 0;
boolean insetupgame = false;
// Declared with the play state.
boolean loadedgame = false;
boolean NewGame = false;

}  // namespace zorv
