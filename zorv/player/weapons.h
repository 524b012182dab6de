// The player's weapons: firing, choosing and raising them, and their pictures' motion.
#pragma once

#include <array>
#include <cstdint>

#include "actors/actor.h"
#include "player/player_state.h"

namespace zorv {

struct statetype;

// The attack button starts an attack with the weapon in hand.
void Cmd_Fire(objtype* ob);
// The weapon selection buttons.
void CheckWeaponChange(objtype* ob);
// Moves the weapon picture down or up.
void CheckWeaponStates(objtype* ob);
// The weapon has just come fully down: the next one comes up.
void BringUpNextWeapon(objtype* ob, playertype* pstate);
// Height in pixels of a weapon's picture; it comes up 8 a tic.
int32_t WeaponScreenHeight(int32_t weapon);
// Before god or dog mode the weapons in hand are kept; when the mode ends they come back.
void SaveWeapons(objtype* ob);
void ResetWeapons(objtype* ob);
// The item of weapons 1 to 12, -1 for any other.
int32_t GetItemForWeapon(int32_t weapon);

// The weapon of an item; 0 (the pistol) for an item that is no weapon.
int32_t GetWeaponForItem(int32_t itemnumber);

// What a missile weapon launches, by weapon; flag MS_WATCHED makes the missile the one that
// dodging enemies watch.
constexpr uint32_t MS_WATCHED = 1;
struct missile_stats {
    const statetype* state;
    int32_t speed;
    classtype obclass;
    int32_t offset;
    uint32_t flags;
};
extern const std::array<missile_stats, NUMWEAPONTYPES> PlayerMissileData;

// A shot from `p` over `distance` is wide enough to hit `victim`.
boolean InRange(objtype* p, thing_t* victim, int32_t distance);

// The battle rules changed who may carry guns.
void SetWhoHaveWeapons();

// The weapon scripts. Each step is an action, its length in tics and the weapon picture's
// frame; a weapon comes down and up in screenheight / 8 tics.
enum attack_action : int32_t {
    reset,
    reset2,
    done,
    at_knife,
    at_pulltrigger,
    at_automatic,
    at_dryheaving,
    at_missileweapon,
};
struct attack_t {
    attack_action attack;
    byte mtics;
    byte frame;
};
constexpr int MAXATTACKS = 14;
struct weaptype {
    int16_t screenheight;
    int16_t startammo;
    int16_t base_damage;
    int32_t impulse;
    int16_t numattacks;
    std::array<attack_t, MAXATTACKS> attackinfo;
};
using vorlunddidthis = weaptype;
extern const std::array<weaptype, NUMWEAPONTYPES> WEAPONS;
// The scripts of the hands freeing themselves from a net, and of the dog's scratch and lick.
extern const weaptype FREE, DOGSCRATCH, DOGLICK;

// The think of the attack states: runs the script of the weapon in hand.
void T_Attack(objtype* ob);
// The think of the charged bat swing.
void T_BatBlast(objtype* ob);
// Leaves the missile weapon in hand on the floor and takes up the bullet weapon.
void DropWeapon(objtype* ob);

struct statobj_t;
// The ring of bullet holes on walls; MISCVARS->BulletHoleNum is its next slot.
constexpr int MAXBULLETS = 64;
extern std::array<statobj_t*, MAXBULLETS> BulletHoles;
// Puts a restored bullet hole back in its slot of the ring.
void SetupBulletHoleLink(int32_t num, statobj_t* item);

}  // namespace zorv
