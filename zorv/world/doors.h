// Doors: sliding panels on single tiles that open when used or triggered, close by themselves,
// may need a key, and join the areas on their sides while open. Wide doors of side-by-side
// tiles move as one.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/types.h"
#include "world/things.h"

namespace zorv {

enum dooraction_t : int32_t { dr_open, dr_closed, dr_opening, dr_closing };

// Door locks.
enum : byte {
    LOCK_NONE = 0,
    LOCK_GOLD = 1,
    LOCK_SILVER = 2,
    LOCK_IRON = 3,
    LOCK_VAZIZO = 4,
    LOCK_LINKED = 5,  // worked only by touchplates and clocks
};

// Door flags.
enum : byte {
    DF_NOAUTOCLOSE = 0x01,  // worked by a clock
    DF_ELEVATORHELD = 0x02,
    DF_WIDE = 0x04,  // a side-by-side neighbour is a door
};

struct doorobj_t : thing_t {
    byte tilex, tiley;
    word texture;  // basetexture + 0..8
    word alttexture;
    word sidepic;
    word basetexture;
    byte lock;
    byte flags;
    int16_t ticcount;  // tics spent open
    int8_t eindex;     // elevator, -1 none
    boolean vertical;  // the door line runs north-south
    int32_t soundhandle;
    int32_t position;  // 0 closed .. 0xFFFF open
    dooraction_t action;
};
using doorstruct = doorobj_t;

constexpr int MAXDOORS = 150;
extern std::array<doorobj_t*, MAXDOORS> doorobjlist;
extern int32_t doornum;

void InitDoorList();
void SetupDoors();
void SpawnDoor(int32_t tilex, int32_t tiley, int32_t lock, int32_t texture);
int32_t GetDoorNumber(int32_t tx, int32_t ty);
void OperateDoor(int32_t keys, int32_t door, boolean localplayer);
// What the player is told at a door of that lock that he cannot open.
const char* LockMessage(int32_t lock);
void UseDoor(int32_t door);
void LinkedOpenDoor(int32_t door);
void LinkedCloseDoor(int32_t door);
void OpenDoor(int32_t door);
void CloseDoor(int32_t door);
void LockLinkedDoor(int32_t door);
void UtilizeDoor(int32_t door, void (*action)(int32_t));
boolean DoorUnBlocked(int32_t door);
boolean DoorReadyToClose(int32_t door);
boolean IsDoorLinked(int32_t door);
void MoveDoors();
void FixDoorAreaNumbers();
void MakeWideDoorVisible(int32_t doornum);

// The DOOR section of a saved game.
void SaveDoors(std::vector<uint8_t>& out);
void LoadDoors(std::span<const uint8_t> section);

}  // namespace zorv
