/*
 * Holds the per-player records and brings player actors into the level, at first spawn and after
 * death. A player actor's dirchoosetime is its index into PLAYERSTATE and PLAYER, and the
 * functions here rely on it to get from actor to record. SetupPlayerobj places the actor for both
 * SpawnPlayerobj and RevivePlayerobj; the latter also leaves a corpse and resets the record and
 * weapons. The remaining functions keep horizon, speed and targets in step with the actors.
 */
#include "player/player_state.h"

#include "actors/damage.h"
#include "actors/hazards/devices.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/fixed.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "net/game_kind.h"
#include "player/controls.h"
#include "player/upcalls.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/trig_tables.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {

int32_t GRAVITY = NORMALGRAVITY;
std::array<playertype, MAXPLAYERS> PLAYERSTATE;
playertype* locplayerstate = &PLAYERSTATE[0];
boolean playerdead;

namespace {

// A platform height that means none.
constexpr int32_t NOPLATFORM = -10;
constexpr int32_t ELUDERHEIGHT = 40;
constexpr int32_t TAGWEAPONHEIGHT = 40;
constexpr int32_t ALLKEYS = KEY_GOLD | KEY_SILVER | KEY_IRON | KEY_VAZIZO;
constexpr uint32_t PLAYERSPAWNFLAGS = FL_SHOOTABLE | FL_ACTIVE | FL_BLOCKING | FL_COLOURED;
static_assert(PLAYERSPAWNFLAGS == 0x10C00001);

// Map directions count north, east, south, west.
int32_t StartAngle(int32_t dir) {
    // Directions 0 to 3 give 512, 0, 1536 and 1024; the mask brings the negative products for 2
    // and 3 back into one turn.
    return ((1 - dir) * 512) & (FINEANGLES - 1);
}

// Must run while the actor still has its old position. A corpse on the floor or a platform goes
// into the DEADPLAYER ring, pushing out the oldest one there, and linked_to records its slot; the
// mask needs MAXDEADPLAYERS to be a power of two. Elsewhere the body bursts into particles and its
// static is removed.
void LeaveCorpse(objtype* ob) {
    RemoveFromArea(ob);
    TurnActorIntoSprite(ob);
    statobj_t* corpse = LASTSTAT;
    int32_t info = MapSpot(ob->tilex, ob->tiley, PLANE_INFO);
    if (ob->z >= nominalheight || IsPlatform(info)) {
        if (DEADPLAYER[NUMDEAD] != nullptr) RemoveStatic(DEADPLAYER[NUMDEAD]);
        DEADPLAYER[NUMDEAD] = corpse;
        if (corpse != nullptr) corpse->linked_to = NUMDEAD;
        NUMDEAD = (NUMDEAD + 1) & (MAXDEADPLAYERS - 1);
    } else {
        SpawnParticles(ob, 13, gamestate.difficulty + 10);
        if (corpse != nullptr) RemoveStatic(corpse);
    }
}

}  // namespace

int32_t StartHeight(int32_t tilex, int32_t tiley) {
    int32_t z = PlatformHeight(tilex, tiley);
    return z == NOPLATFORM || DiskAt(tilex, tiley) != nullptr ? 0 : z;
}

void ReportIfPlayerKilled(const objtype* ob) {
    if (BATTLEMODE && ob->obclass == playerobj && IsDying(ob))
        BATTLE_CheckGameStatus(battle_player_killed, ob->dirchoosetime);
}

// Valid for player actors alone, as the index comes from dirchoosetime without a range check.
// SpawnPlayerobj therefore sets that field before anything looks up the record.
playertype& PlayerStateOf(const objtype& ob) {
    return PLAYERSTATE[ob.dirchoosetime];
}

// A nonzero battle option overrides the character's own value; 0 leaves that in force.
int32_t MaxHitpointsForCharacter(const playertype* pstate) {
    if (BATTLEMODE && gamestate.BattleOptions.HitPoints != 0)
        return static_cast<int32_t>(gamestate.BattleOptions.HitPoints);
    return characters[pstate->player].hitpoints;
}

void SetNormalHorizon(objtype* ob) {
    playertype& p = PlayerStateOf(*ob);
    if (ob->flags & FL_DOGMODE)
        p.horizon = HORIZONDOG;
    else if (ob->flags & FL_GODMODE)
        p.horizon = HORIZONGOD;
    else
        p.horizon = HORIZONNORMAL;
}

// Expects dirchoosetime to be set. It links the actor into its tile and area and centres it on the
// tile: tile 3 gives x = 0x38000.
void SetupPlayerobj(int32_t tilex, int32_t tiley, int32_t dir, objtype* ob) {
    int32_t p = ob->dirchoosetime;
    playertype& pstate = PLAYERSTATE[p];
    ob->tilex = static_cast<byte>(tilex);
    ob->tiley = static_cast<byte>(tiley);
    ob->obclass = playerobj;
    actorat[tilex][tiley] = ob;
    ob->areanumber = static_cast<byte>(MapSpot(tilex, tiley, PLANE_WALLS) - AREATILE);
    MakeLastInArea(ob);

    ob->x = (tilex << 16) + 0x8000;
    ob->y = (tiley << 16) + 0x8000;
    ob->z = StartHeight(tilex, tiley);

    ob->which = ACTOR;
    ob->yzangle = 0;
    ob->angle = static_cast<int16_t>(StartAngle(dir));
    ob->dir = static_cast<dirtype>(angletodir[ob->angle]);
    // A plain assignment, not an OR, so dog, god, dying and other flags from an earlier life are
    // dropped. Flags for the new life have to be set after this call.
    ob->flags = PLAYERSPAWNFLAGS;
    ob->drawx = ob->x;
    ob->drawy = ob->y;
    ob->hitpoints = static_cast<int16_t>(pstate.health);

    pstate.anglefrac = ob->angle << 16;
    pstate.angle = 0;
    areabyplayer[ob->areanumber] = 1;
    if (p == consoleplayer) playerdead = false;
    if (!gamestate.SpawnEluder)
        ob->shapeoffset = static_cast<int16_t>(pstate.player * CHARACTERFRAMES);

    std::fill(std::begin(pstate.buttonstate), std::end(pstate.buttonstate), 0);
    if (SCREENEYE != nullptr) {
        NewState(SCREENEYE, &s_megaremove);
        SCREENEYE = nullptr;
    }
}

void SpawnPlayerobj(int32_t tilex, int32_t tiley, int32_t dir, int32_t playerindex) {
    objtype* ob = GetNewActor();
    MakeActive(ob);
    ob->dirchoosetime = static_cast<int16_t>(playerindex);
    if (playerindex == consoleplayer) player = ob;
    PLAYER[playerindex] = ob;
    SetupPlayerobj(tilex, tiley, dir, ob);
    NewState(ob, gamestate.SpawnEluder ? &s_serialdog : &s_player);
}

// pstate must point into PLAYERSTATE, since the player's index is worked out from its distance to
// the start of the array.
void ResetPlayerstate(playertype* pstate) {
    pstate->batblast = 0;
    pstate->poweruptime = 0;
    pstate->protectiontime = 0;
    pstate->NETCAPTURED = 0;
    ResetNetEscape(static_cast<int32_t>(pstate - PLAYERSTATE.data()));
    MISCVARS->NET_IN_FLIGHT = false;
    pstate->weapondowntics = 0;
    pstate->weaponuptics = 0;
    // A level change keeps the health.
    if (!insetupgame || NewGame) pstate->health = MaxHitpointsForCharacter(pstate);
    pstate->attackcount = 0;
    pstate->weaponframe = 0;
    pstate->attackframe = 0;
    pstate->oldheightoffset = 0;
    pstate->keys = BATTLEMODE ? ALLKEYS : 0;
    pstate->heightoffset = 0;
    pstate->weaponheight = gamestate.battlemode == battle_Tag ? TAGWEAPONHEIGHT : 0;
    pstate->playerheight = static_cast<int16_t>(
        gamestate.SpawnEluder ? ELUDERHEIGHT : characters[pstate->player].height);
    pstate->falling = 0;
    std::fill(std::begin(pstate->buttonstate), std::end(pstate->buttonstate), 0);
    pstate->horizon = HORIZONNORMAL;
}

// Sets current, new and old weapon alike, so that no switch is left over from before. As in
// ResetPlayerstate, the index comes from the pointer's place in PLAYERSTATE.
void InitializeWeapons(playertype* pstate) {
    pstate->ammo = -1;
    std::fill(std::begin(pstate->HASBULLETWEAPON), std::end(pstate->HASBULLETWEAPON), 0);
    int32_t p = static_cast<int32_t>(pstate - PLAYERSTATE.data());
    if (gamestate.SpawnEluder) {
        pstate->weapon = pstate->new_weapon = pstate->missileweapon = wp_dog;
        pstate->oldweapon = pstate->oldmissileweapon = wp_dog;
        pstate->bulletweapon = wp_none;
    } else if (gamestate.PlayerHasGun[p]) {
        pstate->HASBULLETWEAPON[wp_pistol] = 1;
        pstate->weapon = pstate->new_weapon = pstate->bulletweapon = wp_pistol;
        pstate->oldweapon = wp_pistol;
        pstate->missileweapon = pstate->oldmissileweapon = wp_none;
    } else {
        pstate->weapon = pstate->new_weapon = pstate->bulletweapon = wp_none;
        pstate->missileweapon = pstate->oldweapon = pstate->oldmissileweapon = wp_none;
    }
}

// LeaveCorpse comes first because SetupPlayerobj overwrites the place of death. The state pointer
// is saved around it and put back before NewState picks the new one. ConnectAreas follows the
// setup, which has marked the new area in areabyplayer.
void RevivePlayerobj(int32_t tilex, int32_t tiley, int32_t dir, objtype* ob) {
    const statetype* state = ob->state;
    LeaveCorpse(ob);
    ob->state = state;
    SetupPlayerobj(tilex, tiley, dir, ob);
    ConnectAreas();
    playertype& pstate = PlayerStateOf(*ob);
    ResetPlayerstate(&pstate);
    InitializeWeapons(&pstate);
    SD_PlaySoundRTP(SD_PLAYERSPAWNSND, ob->x, ob->y);

    if (gamestate.SpawnEluder) {
        NewState(ob, &s_serialdog);
    } else {
        // The respawn states use shape offset 0 and count as dying; SetShapeoffset later undoes
        // both, restoring the character's frames and clearing FL_DYING.
        ob->shapeoffset = 0;
        ob->flags |= FL_DYING;
        NewState(ob, &s_respawn1);
        if (gamestate.battlemode == battle_Tag && BATTLE_Team[ob->dirchoosetime] == BATTLE_It) {
            pstate.oldweapon = pstate.oldmissileweapon = wp_godhand;
            pstate.new_weapon = pstate.weapon = pstate.missileweapon = wp_godhand;
            pstate.bulletweapon = wp_none;
            ob->flags |= FL_TAGGED;
        } else {
            // Takes back the TAGWEAPONHEIGHT that ResetPlayerstate set for Tag, which stays in
            // force just for the player who is It.
            pstate.weaponheight = 0;
        }
    }
    if (ob == player) DrawPlayScreen(0);
    ob->momentumx = ob->momentumy = ob->momentumz = 0;
}

void SetShapeoffset(objtype* ob) {
    ob->shapeoffset = static_cast<int16_t>(PlayerStateOf(*ob).player * CHARACTERFRAMES);
    ob->flags &= ~FL_DYING;
    ob->flags |= FL_COLOURED;
}

void LoadPlayer() {
    std::fill(std::begin(locplayerstate->buttonstate), std::end(locplayerstate->buttonstate), 0);
    locplayerstate->anglefrac = player->angle << 16;
    areabyplayer[player->areanumber] = 1;
    ConnectAreas();
}

// Relies on the player actors standing together at the front of the actor list; the loop ends at
// the first actor of another class.
void UpdatePlayers() {
    for (objtype* ob = FIRSTACTOR; ob != nullptr && ob->obclass == playerobj; ob = ob->next)
        ob->speed = FindDistance(ob->momentumx, ob->momentumy);
}

// Clears the target for each player aiming at it, because PlayerTiltHead reads through guntarget
// and must not be left with an actor that is gone. Their view then tilts back to the normal
// horizon.
void UnTargetActor(objtype* target) {
    for (int32_t p = 0; p < numplayers && p < MAXPLAYERS; p++) {
        if (PLAYERSTATE[p].guntarget != target) continue;
        PLAYERSTATE[p].guntarget = nullptr;
        if (PLAYER[p] != nullptr) SetNormalHorizon(PLAYER[p]);
    }
}

}  // namespace zorv
