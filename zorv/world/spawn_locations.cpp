/*
 * Turns the start icons of a level's object plane into a table of spawn locations and puts players
 * on them. SetupPlayers drives it: CollectLocations fills SPAWNLOC and FIRST, one placement
 * routine then runs according to battle mode and team play, and the tag choice and precaching
 * follow once the actors exist. Team modes also store a base tile and direction in TEAM, and
 * RespawnPlayerobj reads that base back in capture mode. In the other modes it picks from SPAWNLOC
 * again, so the table has to stay valid for as long as the level is played.
 */
#include "world/spawn_locations.h"

#include "actors/actor.h"
#include "actors/spawning.h"
#include "actors/states.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/random.h"
#include "battle/teams.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/statics.h"
#include "world/tile_codes.h"
#include "world/upcalls.h"

namespace zorv {

std::array<_2dvec, MAXSPAWNLOCATIONS> SPAWNLOC;
_2dvec FIRST;

namespace {

// The emblems' height code and the weapon that "it" carries in a tag game.
constexpr int32_t kEmblemHeightCode = 9;
constexpr int32_t kTagWeapon = 8;

using UsedLocations = std::array<bool, MAXSPAWNLOCATIONS>;

// The modulo needs a count above zero; during setup SetupPlayers stops with Error on an empty
// table before a caller gets here.
int32_t RandomLocation() {
    return GameRNG() % NUMSPAWNLOCATIONS;
}

// The tile nearest (x, y) that is free, as a spawn takes it.
_2dvec NearestFree(const _2dvec& place) {
    // Works on a copy because FindEmptyTile writes its result back through the pointers; dir
    // passes through unchanged.
    _2dvec spot = place;
    FindEmptyTile(&spot.x, &spot.y);
    return spot;
}

void CollectLocations() {
    FIRST = {};
    for (int y = 0; y < MAPSIZE; y++) {
        for (int x = 0; x < MAPSIZE; x++) {
            const int32_t icon = MapSpot(x, y, PLANE_OBJECTS);
            int32_t dir;
            // Four consecutive icons stand for the four directions, so ICON_PLAYERSTART + 2 gives
            // dir 2.
            if (icon >= ICON_PLAYERSTART && icon < ICON_PLAYERSTART + 4) {
                dir = icon - ICON_PLAYERSTART;
                // With several player starts the last one in row order wins, and FIRST is set even
                // when SPAWNLOC is already full.
                FIRST = {x, y, dir};
            } else if (icon >= ICON_BATTLESTART && icon < ICON_BATTLESTART + 4) {
                dir = icon - ICON_BATTLESTART;
            } else {
                continue;
            }
            // Player starts enter the table as well, so battle games use them too; locations after
            // the 50th are dropped.
            if (NUMSPAWNLOCATIONS < MAXSPAWNLOCATIONS) SPAWNLOC[NUMSPAWNLOCATIONS++] = {x, y, dir};
        }
    }
}

void SpawnAtRandom() {
    UsedLocations used{};
    int32_t unused = NUMSPAWNLOCATIONS;
    for (int32_t i = 0; i < numplayers; i++) {
        int32_t r = RandomLocation();
        _2dvec spot;
        // The redraw loop ends because unused counts the entries of used that are still false.
        // With 3 locations and 5 players, the first 3 players get a location each and the other 2
        // go to the free tile nearest a random one.
        if (unused > 0) {
            while (used[r]) r = RandomLocation();
            used[r] = true;
            unused--;
            spot = SPAWNLOC[r];
        } else {
            spot = NearestFree(SPAWNLOC[r]);
        }
        SpawnPlayerobj(spot.x, spot.y, SPAWNLOC[r].dir, i);
    }
}

void ChooseIt() {
    BATTLE_It = GameRNG() % numplayers;
    // The actor behind PLAYER[BATTLE_It] must already exist, so this runs after the players are
    // spawned.
    PLAYER[BATTLE_It]->flags |= FL_TAGGED;
    for (int32_t i = 0; i < numplayers; i++) {
        playertype& p = PLAYERSTATE[i];
        const int32_t weapon = i == BATTLE_It ? kTagWeapon : wp_none;
        // Current, pending and previous fields are overwritten together, so none of them still
        // names a weapon from before the tag setup.
        p.new_weapon = p.weapon = p.missileweapon = weapon;
        p.oldweapon = p.oldmissileweapon = weapon;
        p.bulletweapon = wp_none;
    }
}

bool Qualifies(const _2dvec& loc, int32_t members, bool more) {
    if (!CheckTile(loc.x, loc.y) || IsPlatform(MapSpot(loc.x, loc.y, PLANE_INFO))) return false;
    // For a team of 4, the stricter test wants at least 5 empty tiles and the plain one wants 4.
    const int32_t room = Number_of_Empty_Tiles_In_Area_Around(loc.x, loc.y);
    return more ? room > members : room >= members;
}

void SetBase(teamtype& team, const _2dvec& loc) {
    team.tilex = loc.x;
    team.tiley = loc.y;
    team.dir = static_cast<byte>(loc.dir);
}

// The team's emblem on its base, with the inert actor that marks the base.
void SpawnEmblem(const teamtype& team, int32_t teamnumber) {
    // Qualifies has refused platforms, so this code falls through StaticZ to nominalheight.
    // SpawnStatic appends to the list, which makes LASTSTAT the emblem in the lines below.
    SpawnStatic(team.tilex, team.tiley, stat_collector, kEmblemHeightCode);
    LASTSTAT->flags |= FL_COLLECTITEM;
    LASTSTAT->hitpoints = static_cast<int16_t>(teamnumber);
    SpawnNewObj(team.tilex, team.tiley, &s_basemarker1, inertobj);
    new_->z = LASTSTAT->z;
}

void SpawnTeamAroundBase(int32_t teamnumber) {
    const teamtype& team = TEAM[teamnumber];
    for (int32_t i = 0; i < numplayers; i++) {
        // Members are matched by uniform colour here, while SetupTeamBases goes by the player's
        // team index.
        if (PLAYERSTATE[i].uniformcolor != team.uniformcolor) continue;
        const _2dvec spot = NearestFree({team.tilex, team.tiley, team.dir});
        SpawnPlayerobj(spot.x, spot.y, team.dir, i);
    }
}

void SetupCaptureTheMorvek() {
    UsedLocations used{};
    const int32_t start = RandomLocation();
    int32_t base0 = -1;
    // Walks the table in a circle from a random start, trying each location at most once: with 5
    // locations and start 3 the order is 3, 4, 0, 1, 2.
    for (int32_t k = 0; k < NUMSPAWNLOCATIONS && base0 < 0; k++) {
        const int32_t i = (start + k) % NUMSPAWNLOCATIONS;
        if (Qualifies(SPAWNLOC[i], TEAM[0].nummembers, true)) base0 = i;
    }
    if (base0 < 0) Error("No spawn location available for team 0, capture the flag");
    used[base0] = true;
    SetBase(TEAM[0], SPAWNLOC[base0]);
    SpawnEmblem(TEAM[0], 0);
    // Team 0 is placed before base 1 is looked for, so the checks for base 1 run on a map that
    // already holds these players.
    SpawnTeamAroundBase(0);

    int32_t base1 = -1;
    int32_t farthest = -1;
    for (int32_t i = 0; i < NUMSPAWNLOCATIONS; i++) {
        if (used[i] || !Qualifies(SPAWNLOC[i], TEAM[1].nummembers, false)) continue;
        const int32_t distance =
            FindDistance(SPAWNLOC[i].x - TEAM[0].tilex, SPAWNLOC[i].y - TEAM[0].tiley);
        // Starting from -1 lets the first qualifying location in; on a tie the lower index stays.
        if (distance > farthest) {
            farthest = distance;
            base1 = i;
        }
    }
    if (base1 < 0) Error("No spawn location available for team 1, capture the flag");
    SetBase(TEAM[1], SPAWNLOC[base1]);
    SpawnEmblem(TEAM[1], 1);
    SpawnTeamAroundBase(1);
}

void SetupTeamBases() {
    // Each team uses up a location, so with too few of them the draw loop below would find only
    // used entries and never end.
    if (numteams > NUMSPAWNLOCATIONS) Error("More teams than spawn locations !");
    UsedLocations used{};
    for (int32_t t = 0; t < numteams; t++) {
        int32_t rejections = 0;
        for (;;) {
            const int32_t r = RandomLocation();
            if (used[r]) continue;
            const _2dvec& loc = SPAWNLOC[r];
            if (Number_of_Empty_Tiles_In_Area_Around(loc.x, loc.y) < TEAM[t].nummembers) {
                if (++rejections >= NUMSPAWNLOCATIONS - t)
                    Error("\n%s team cannot spawn in this level", colorname[TEAM[t].uniformcolor]);
                continue;
            }
            used[r] = true;
            SetBase(TEAM[t], loc);
            break;
        }
    }
    for (int32_t i = 0; i < numplayers; i++) {
        const teamtype& team = TEAM[PLAYERSTATE[i].team];
        const _2dvec spot = NearestFree({team.tilex, team.tiley, team.dir});
        SpawnPlayerobj(spot.x, spot.y, team.dir, i);
    }
}

}  // namespace

void SetupTeams() {
    if (gamestate.battlemode == battle_CaptureTheMorvek) {
        SetupCaptureTheMorvek();
    } else {
        SetupTeamBases();
    }
}

void SetupPlayers() {
    CollectLocations();
    if (NUMSPAWNLOCATIONS == 0) Error("No spawn locations found on map.");
    if (gamestate.battlemode == battle_StandAloneGame) {
        SpawnPlayerobj(FIRST.x, FIRST.y, FIRST.dir, 0);
    } else if (gamestate.teamplay) {
        SetupTeams();
    } else {
        SpawnAtRandom();
    }
    if (gamestate.battlemode == battle_Tag) ChooseIt();
    PreCachePlayers();
}

void RespawnPlayerobj(objtype* ob) {
    _2dvec place;
    if (gamestate.battlemode == battle_CaptureTheMorvek) {
        const teamtype& team = TEAM[PlayerStateOf(*ob).team];
        place = {team.tilex, team.tiley, team.dir};
    } else {
        const int32_t start = RandomLocation();
        // One draw fixes the start, and the walk then takes the first location whose actorat entry
        // is null.
        for (int32_t k = 0; k < NUMSPAWNLOCATIONS; k++) {
            const _2dvec& loc = SPAWNLOC[(start + k) % NUMSPAWNLOCATIONS];
            if (actorat[loc.x][loc.y] == nullptr) {
                RevivePlayerobj(loc.x, loc.y, loc.dir, ob);
                return;
            }
        }
        place = SPAWNLOC[start];
    }
    // No player's tile counts as free here.
    const boolean wassetup = insetupgame;
    // The flag is forced on just for this search and then put back, because a respawn can happen
    // outside level setup.
    insetupgame = true;
    const _2dvec spot = NearestFree(place);
    insetupgame = wassetup;
    RevivePlayerobj(spot.x, spot.y, place.dir, ob);
}

}  // namespace zorv
