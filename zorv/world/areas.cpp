/*
 * Works out which floor areas the players can reach, wakes or rests the things in them, and
 * searches for free floor tiles. areaconnect counts the openings between areas, and doors change
 * those counts and then call ConnectAreas. That call rebuilds areabyplayer by a flood fill from
 * each player's area and afterwards brings actors, statics and masked walls into line with it. The
 * tile searches walk square rings outwards from a spot and judge each candidate with CheckTile.
 */
#include "world/areas.h"

#include <algorithm>

#include "actors/hazards/devices.h"
#include "net/game_kind.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {

byte areaconnect[MAXAREAS][MAXAREAS];
std::array<boolean, MAXAREAS> areabyplayer;
std::array<int32_t, NUMAREAS> numareatiles;

namespace {

bool Reachable(int32_t area) {
    return area >= 0 && area < MAXAREAS && areabyplayer[area];
}

// The given area is not marked here, so the caller marks it first. Each area found is marked
// before the walk goes on from it, which ends the recursion even where areas join in a circle.
void ConnectFrom(int32_t area) {
    for (int32_t n = 0; n < MAXAREAS; n++) {
        if (areaconnect[area][n] != 0 && !areabyplayer[n]) {
            areabyplayer[n] = true;
            RecursiveConnect(n);
        }
    }
}

void ActivateActors() {
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next) {
        // A disk that rides with its master stays as it is.
        if (ob->obclass == diskobj && (ob->flags & FL_BLOCKED)) continue;
        // Actors are only ever woken here; unlike statics and masked walls, they stay active when
        // their area is cut off again.
        if (Reachable(ob->areanumber) && !(ob->flags & FL_ACTIVE)) {
            ob->flags |= FL_ACTIVE;
            MakeActive(ob);
        }
    }
}

void ActivateStatics() {
    for (statobj_t* stat = FIRSTSTAT; stat != nullptr; stat = stat->statnext) {
        const bool reachable = Reachable(stat->areanumber);
        // The active flag is set before the activation call and cleared after the deactivation
        // call, so it is set during both. Testing it first means that each change of state is
        // handled once.
        if (reachable && !(stat->flags & FL_ACTIVE)) {
            stat->flags |= FL_ACTIVE;
            MakeStatActive(stat);
        } else if (!reachable && (stat->flags & FL_ACTIVE)) {
            MakeStatInactive(stat);
            stat->flags &= ~FL_ACTIVE;
        }
    }
}

void ActivateMaskedWalls() {
    for (int32_t i = 0; i < maskednum; i++) {
        maskedwallobj_t* wall = maskobjlist[i];
        const bool reachable = Reachable(wall->areanumber);
        if (reachable && !(wall->flags & MW_ACTIVE)) {
            wall->flags |= MW_ACTIVE;
            MakeMaskedWallActive(wall);
        } else if (!reachable && (wall->flags & MW_ACTIVE)) {
            MakeMaskedWallInactive(wall);
            wall->flags &= ~MW_ACTIVE;
        }
    }
}

// Ring k around (x, y) in search order: the upper-left corner, the top edge rightwards, the
// right edge downwards, the bottom edge leftwards, the left edge upwards. `visit` returns true
// to stop; the result says whether it did.
template <typename Visit>
bool WalkRing(int32_t x, int32_t y, int32_t k, Visit visit) {
    // Each side starts one past the corner already visited, so ring k yields its 8k tiles once
    // each: 1 + 2k + 2k + 2k + (2k - 1). Tiles off the map are passed on too, and the visitor has
    // to reject them.
    if (visit(x - k, y - k)) return true;
    for (int32_t i = x - k + 1; i <= x + k; i++)
        if (visit(i, y - k)) return true;
    for (int32_t j = y - k + 1; j <= y + k; j++)
        if (visit(x + k, j)) return true;
    for (int32_t i = x + k - 1; i >= x - k; i--)
        if (visit(i, y + k)) return true;
    for (int32_t j = y + k - 1; j >= y - k + 1; j--)
        if (visit(x - k, j)) return true;
    return false;
}

// The rings around (x, y) that still touch the map; beyond the last one every ring lies wholly
// outside it.
int32_t LastRing(int32_t x, int32_t y) {
    const int32_t far_x = std::max(x, MAPSIZE - 1 - x);
    const int32_t far_y = std::max(y, MAPSIZE - 1 - y);
    return std::max(far_x, far_y);
}

bool SameFloorCode(int32_t x, int32_t y, word code) {
    return OnMap(x, y) && MapSpot(x, y, PLANE_WALLS) == code;
}

}  // namespace

void InitAreas() {
    areabyplayer.fill(false);
    for (auto& row : areaconnect)
        for (byte& count : row) count = 0;
}

void RecursiveConnect(int32_t areanumber) {
    ConnectFrom(areanumber);
}

void ConnectAreas() {
    // Starting from nothing is what lets an area drop out after its last opening has closed.
    areabyplayer.fill(false);
    for (int32_t i = 0; i < numplayers; i++) {
        const objtype* ob = PLAYER[i];
        if (ob == nullptr || ob->areanumber >= MAXAREAS) continue;
        areabyplayer[ob->areanumber] = true;
        ConnectFrom(ob->areanumber);
    }
    ActivateActors();
    ActivateStatics();
    ActivateMaskedWalls();
}

boolean CheckTile(int32_t x, int32_t y) {
    if (x < 2 || x > MAPSIZE - 1 || y < 2 || y > MAPSIZE - 1) return false;
    if (thing_t* thing = actorat[x][y]) {
        const objtype* ob = AsActor(thing);
        const bool player_outside_setup = !insetupgame && ob != nullptr && ob->obclass == playerobj;
        if (!player_outside_setup) return false;
    }
    if (DiskAt(x, y) != nullptr) return false;
    if (sprites[x][y] != nullptr) return false;
    const word info = MapSpot(x, y, PLANE_INFO);
    // A fully open door has left actorat, but its tilemap entry remains and still bars the tile
    // here.
    if (tilemap[x][y] != 0 && !IsPlatform(info)) return false;
    if (!IsFloorCode(MapSpot(x, y, PLANE_WALLS))) return false;
    return info != INFO_SKYWINDOW;
}

void FindEmptyTile(int32_t* stilex, int32_t* stiley) {
    const int32_t x = *stilex;
    const int32_t y = *stiley;
    if (CheckTile(x, y)) return;
    if (!OnMap(x, y)) return;
    const word code = MapSpot(x, y, PLANE_WALLS);
    const int32_t last = LastRing(x, y);
    // The first hit wins, so among tiles of the same ring the walking order decides. If the
    // starting tile has no floor code, nothing can match and the spot stays.
    for (int32_t k = 1; k <= last; k++) {
        const bool found = WalkRing(x, y, k, [&](int32_t i, int32_t j) {
            if (!SameFloorCode(i, j, code) || !CheckTile(i, j)) return false;
            *stilex = i;
            *stiley = j;
            return true;
        });
        if (found) return;
    }
}

int32_t Number_of_Empty_Tiles_In_Area_Around(int32_t x, int32_t y) {
    if (!OnMap(x, y)) return 0;
    const word code = MapSpot(x, y, PLANE_WALLS);
    const int32_t index = code - AREATILE;
    // A code outside the table gives 0, which visited can never equal after its increment, so the
    // rings are then walked to the end.
    const int32_t wanted = index >= 0 && index < NUMAREAS ? numareatiles[index] : 0;
    int32_t visited = 0;
    int32_t free = 0;
    const int32_t last = LastRing(x, y);
    // The rings begin at 1, so the spot itself is not counted, even when it is free.
    for (int32_t k = 1; k <= last; k++) {
        const bool done = WalkRing(x, y, k, [&](int32_t i, int32_t j) {
            if (!SameFloorCode(i, j, code)) return false;
            visited++;
            if (CheckTile(i, j)) free++;
            return visited == wanted;
        });
        if (done) break;
    }
    return free;
}

}  // namespace zorv
