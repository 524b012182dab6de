// Elevators: two one-tile cars, each behind a door with a switch opposite it. A ride is a timed
// teleport of everything standing in the car.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/types.h"

namespace zorv {

struct objtype;

enum estate : int8_t { ev_ras, ev_rad, ev_mts, ev_mtd, ev_doorclosing };

// Stored in saved games with this layout.
struct elevator_t {
    int16_t sx, sy;    // source car
    int16_t dx, dy;    // destination car
    int16_t esx, esy;  // source switch wall
    int16_t edx, edy;  // destination switch wall
    int16_t door1, door2;
    estate state;
    int16_t doortoopen;   // -1 none
    int16_t doorclosing;  // -1 none
    int16_t ticcount;
    int16_t nextaction;  // -1 none
};
static_assert(sizeof(elevator_t) == 30 && offsetof(elevator_t, state) == 20 &&
              offsetof(elevator_t, doortoopen) == 22 && offsetof(elevator_t, nextaction) == 28);

constexpr int MAXELEVATORS = 16;
extern std::array<elevator_t, MAXELEVATORS> ELEVATOR;
extern int32_t _numelevators;
extern int32_t elevatorstart;  // lump number of ELEVSTRT

void InitElevators();
void SetupElevators();
void ProcessElevators();
void OperateElevatorDoor(int32_t dnum);
void OperateElevatorSwitch(objtype* ob, int32_t elevnum, int32_t checkx, int32_t checky);
int32_t SetNextAction(elevator_t* eptr, int32_t action);
void CheckElevatorStart(elevator_t* eptr);
void ExecuteElevatorStopActions(elevator_t* eptr, int32_t teleport_location, int32_t desttilex,
                                int32_t desttiley);
void Teleport(elevator_t* eptr, int32_t destination);
void SetElevatorOperationTime(elevator_t* eptr);
boolean PlayerInElevator(elevator_t* eptr);

// The ELEVATORS section of a saved game.
void SaveElevators(std::vector<uint8_t>& out);
void LoadElevators(std::span<const uint8_t> section);

}  // namespace zorv
