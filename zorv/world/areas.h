// Floor areas and their connections. Open doors, moved push walls and masked walls join areas;
// the areas reachable from any player decide which actors, statics and masked walls are active.
// Also the search for a free floor tile near a spot.
#pragma once

#include <array>
#include <cstdint>

#include "actors/actor.h"
#include "base/types.h"

namespace zorv {

// The area of a floor code is code - AREATILE.
constexpr int AREATILE = 107;
// Area numbers 0..47, as floor codes 108..154 give them; no code gives area 0.
constexpr int MAXAREAS = NUMAREAS;

// How many openings join two areas; always symmetric.
extern byte areaconnect[MAXAREAS][MAXAREAS];
extern std::array<boolean, MAXAREAS> areabyplayer;
// Tiles of each plane-0 code 107..154 at set-up, index code - AREATILE.
extern std::array<int32_t, NUMAREAS> numareatiles;

// Plane-0 codes 108..154 are floor.
constexpr bool IsFloorCode(int32_t code) {
    return code > AREATILE && code <= AREATILE + NUMAREAS - 1;
}

void InitAreas();
void ConnectAreas();
void RecursiveConnect(int32_t areanumber);

// A free floor tile: on the map past its first two rows and columns, nothing in actorat (a
// player outside level set-up does not count), no disk, no static, no wall unless a platform,
// a floor code, and no sky window.
boolean CheckTile(int32_t x, int32_t y);
// Moves the spot to the nearest free tile of the same floor code, searched in growing rings;
// it stays when none is found.
void FindEmptyTile(int32_t* stilex, int32_t* stiley);
int32_t Number_of_Empty_Tiles_In_Area_Around(int32_t x, int32_t y);

}  // namespace zorv
