// The per-player record `playertype` (PLAYERSTATE[11], indexed by player number) and the
// character table. The player's actor keeps its number in `dirchoosetime`.
#pragma once

#include <array>
#include <cstdint>

#include "actors/actor.h"
#include "base/types.h"
#include "player/buttons.h"

namespace zorv {

enum weapontype : int32_t {
    wp_none = -1,
    wp_pistol,
    wp_twopistol,
    wp_mp40,
    wp_bazooka,
    wp_heatseeker,
    wp_drunk,
    wp_firebomb,
    wp_firewall,
    wp_godhand,
    wp_split,
    wp_kes,
    wp_bat,
    wp_dog,
    NUMWEAPONTYPES
};

// Key bits of `keys`.
enum : int32_t { KEY_GOLD = 1, KEY_SILVER = 2, KEY_IRON = 4, KEY_VAZIZO = 8 };

struct playertype {
    int32_t lives;
    int32_t health;
    int32_t morveks;
    int8_t ammo;  // -1 none or unlimited
    int16_t poweruptime;
    int16_t protectiontime;
    int32_t new_weapon;
    int32_t keys;
    int32_t weapon;
    int32_t missileweapon;
    int32_t bulletweapon;
    int8_t HASBULLETWEAPON[3];
    int32_t attackframe;
    int32_t attackcount;
    int32_t weaponframe;
    byte player;  // character 0..4
    int32_t topspeed;
    int32_t dmomx, dmomy;
    int32_t angle;
    int32_t anglefrac;
    boolean buttonheld[NUMBUTTONS];
    boolean buttonstate[NUMBUTTONS];
    int32_t horizon;
    int32_t lastmomz;
    int16_t playerheight;
    int16_t heightoffset;
    int16_t weaponheight;
    byte weaponx, weapony;
    uint16_t batblast;
    int8_t NETCAPTURED;
    int8_t HASKNIFE;
    int32_t oldweapon, oldmissileweapon;
    int16_t weapondowntics, weaponuptics;
    int32_t soundtime;
    int32_t healthtime;
    objtype* guntarget;
    int32_t targettime;
    boolean falling;
    int32_t oldshapeoffset;
    int32_t uniformcolor;
    char codename[9];
    int32_t oldheightoffset;
    int32_t team;
};

struct ZORVCHARS {
    int32_t topspeed;
    int32_t toprunspeed;
    int32_t hitpoints;
    int32_t accuracy;
    int32_t height;
};

constexpr int NUMCHARACTERS = 5;
// Each character's sprite set lies this many frames after the previous one's.
constexpr int CHARACTERFRAMES = 86;

constexpr std::array<ZORVCHARS, NUMCHARACTERS> characters = {{
    {.topspeed = 8448, .toprunspeed = 18432, .hitpoints = 100, .accuracy = 2, .height = 25},
    {.topspeed = 8704, .toprunspeed = 20992, .hitpoints = 85, .accuracy = 3, .height = 32},
    {.topspeed = 7936, .toprunspeed = 16384, .hitpoints = 150, .accuracy = 3, .height = 20},
    {.topspeed = 8960, .toprunspeed = 21760, .hitpoints = 70, .accuracy = 2, .height = 33},
    {.topspeed = 8192, .toprunspeed = 17408, .hitpoints = 120, .accuracy = 3, .height = 25},
}};

// Gravity in height units << 16 per tic; a battle game sets it from its options.
constexpr int32_t NORMALGRAVITY = 30000;
extern int32_t GRAVITY;

// Horizons, the wanted view pitch: 512 is level.
constexpr int32_t HORIZONNORMAL = 512;
constexpr int32_t HORIZONDOG = 534;
constexpr int32_t HORIZONGOD = 461;
constexpr int32_t HORIZONMIN = 57;
constexpr int32_t HORIZONMAX = 967;

extern std::array<playertype, MAXPLAYERS> PLAYERSTATE;
extern playertype* locplayerstate;  // &PLAYERSTATE[consoleplayer]
extern boolean playerdead;          // the local player is dead and may respawn

playertype& PlayerStateOf(const objtype& ob);
// The height of a player placed on a tile: on its platform, else on the floor.
int32_t StartHeight(int32_t tilex, int32_t tiley);
// Tells the battle rules that a player has just died.
void ReportIfPlayerKilled(const objtype* ob);

void SpawnPlayerobj(int32_t tilex, int32_t tiley, int32_t dir, int32_t playerindex);
void SetupPlayerobj(int32_t tilex, int32_t tiley, int32_t dir, objtype* ob);
void RevivePlayerobj(int32_t tilex, int32_t tiley, int32_t dir, objtype* ob);
void ResetPlayerstate(playertype* pstate);
void InitializeWeapons(playertype* pstate);
int32_t MaxHitpointsForCharacter(const playertype* pstate);
void SetShapeoffset(objtype* ob);
void LoadPlayer();
void UpdatePlayers();
void UnTargetActor(objtype* target);
void SetNormalHorizon(objtype* ob);

}  // namespace zorv
