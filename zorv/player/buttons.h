// The player's buttons: what a key, mouse button or joystick button can press. Buttons 0 to 15
// travel in every move command; the rest act only on the machine where they are pressed.
#pragma once

#include <cstdint>

namespace zorv {

enum buttontype : int32_t {
    bt_attack,
    bt_strafe,
    bt_run,
    bt_use,
    bt_lookup,
    bt_lookdown,
    bt_swapweapon,
    bt_dropweapon,
    bt_horizonup,
    bt_horizondown,
    bt_pistol,
    bt_dualpistol,
    bt_mp40,
    bt_missileweapon,
    bt_autorun,
    bt_recordsound,
    // Local only from here on.
    bt_strafeleft,
    bt_straferight,
    bt_turnaround,
    bt_aimbutton,
    di_north,
    di_east,
    di_south,
    di_west,
    bt_map,
    bt_message,
    bt_directmsg,
    NUMBUTTONS
};

// The buttons that a move command carries.
constexpr int32_t NUMTXBUTTONS = 16;

}  // namespace zorv
