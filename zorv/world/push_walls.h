// Push walls, which slide away when pushed or triggered, and move walls, which travel on their
// own and turn at arrow tiles. Both carry their area with them and push actors aside.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/types.h"
#include "world/things.h"

namespace zorv {

enum pwallaction_t : int32_t { pw_npushed, pw_pushing, pw_pushed, pw_moving };

// The type argument of SpawnPushWall.
enum : int32_t {
    PW_PUSHWALL = 0,
    PW_MOVEWALL_WAITING = 1,
    PW_TURBOWALL_WAITING = 2,
    PW_MOVEWALL = 3,
    PW_TURBOWALL = 4,
};

constexpr byte PWALL_NODIR = 8;  // may be pushed any way

struct pwallobj_t : thing_t {
    fixed x, y;  // centre
    int32_t momentumx, momentumy;
    byte areanumber;
    byte lock;  // worked by a touchplate
    byte dir;
    byte tilex, tiley;
    byte num;
    byte speed;  // 2 normal, 4 turbo; speed * 1024 a tic
    word texture;
    int32_t soundhandle;
    pwallaction_t action;
    int32_t state;  // tics left in the current leg
    byte flags;     // 1: the plane-0 code under it is an animated wall
};
using pwallstruct = pwallobj_t;

constexpr int MAXPWALLS = 150;
extern std::array<pwallobj_t*, MAXPWALLS> pwallobjlist;
extern int32_t pwallnum;

void SetupPushWalls();
void SpawnPushWall(int32_t tilex, int32_t tiley, int32_t lock, int32_t texture, int32_t dir,
                   int32_t type);
void SetupPushWallLinks();
int32_t GetPushWallNumber(int32_t tx, int32_t ty);
void OperatePushWall(int32_t pwall, int32_t dir, boolean localplayer);
void ActivatePushWall(int32_t pwall);
void ActivateMoveWall(int32_t pwall);
void ActivateAllPushWalls();
void MovePWalls();

// The PWALL section of a saved game.
void SavePushWalls(std::vector<uint8_t>& out);
void LoadPushWalls(std::span<const uint8_t> section);

}  // namespace zorv
