// Level set-up: turns the current map into a live level. It loads the planes, converts tile
// codes, resets every level table, builds walls, doors, masked walls, push walls, elevators,
// statics, actors and players, links them to touchplates and clocks, and computes areas and
// light. A saved game runs it first and then re-creates the objects from its sections.
#pragma once

#include <array>
#include <cstdint>

#include "actors/actor.h"
#include "actors/bosses/dark_snake.h"
#include "base/types.h"

namespace zorv {

// 1 on map 30, 2 on map 32, 3 on map 33: the snake boss levels.
extern int32_t SNAKELEVEL;

// The map last precached, -1 at start.
extern int32_t lastlevelloaded;

void SetupGameLevel();
// Low-memory mode's cheaper codes in planes 0 and 1.
void LowMemoryMapping();
// Key doors become locked doors with their key icon in plane 1.
void ConvertKeyDoors();
// The edge of the map must hold walls, or nothing, and no objects.
void CheckMapEdges();
// levelheight, maxheight and nominalheight from the height icon.
void SetupLevelHeight();
void InitializePlayerstates();
void CountAreaTiles();
void SetupWalls();
void SetupAnimatedWalls();
void SetupSwitches();
void SetupWindows();
void FixTiles();
void SetupSnakePath();
void LoftSprites();

}  // namespace zorv
