// The scripts that zorv_drive plays against the game: one step a line, run as the game's
// virtual clock reaches it.
//
//     wait 35              let 35 tics pass
//     press up             a key goes down (see KeyNamed for the names)
//     release up
//     tap space            down, and up one tic later
//     type iddqd           each character tapped in turn
//     mouse 40 -3          relative mouse motion
//     button left down     a mouse button (left, right, middle) goes down or up
//     shot name.ppm        saves the last presented frame
//     hash                 prints "hash <16 hex digits>" of the world
//     fields               prints every field of the world's hash, one a line
//     exit                 ends the program with status 0
//     walkto 12 5          holds the movement keys until the player stands on tile (12, 5)
//     face north           turns the player to a heading (east, north, west, south or a
//                          fine angle, 0 to 2047 counter-clockwise from east)
//     face 12 5            turns the player toward the centre of tile (12, 5)
//     aim 70               for 70 tics turns the player to the nearest enemy in sight
//     fight 700            the same, but ends sooner once no enemy has been in sight for
//                          two seconds
//     onward               taps space once a second until, after the pictures and the
//                          tally, the next level is in play
//     where                prints "map M tile X Y angle A health H: level name" (only "map M"
//     outside a level)
//     random 7 10500       plays at random from seed 7 for 10500 tics (see random_play.h)
//
// Blank lines and text after "#" are ignored. The program also ends, with status 0, when the
// script runs out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorv::drive {

struct Step {
    enum class Kind {
        wait,
        press,
        release,
        tap,
        type,
        mouse,
        button,
        shot,
        hash,
        fields,
        exit,
        walkto,
        face,
        aim,
        fight,
        onward,
        where,
        random
    };
    Kind kind = Kind::wait;
    int32_t number = 0;  // tics, key, button mask, mouse x, tile x, heading, seed
    int32_t second = 0;  // mouse y, button down, tile y, random tics
    std::string text;    // type, shot; "tile" for a face toward a tile
    int line = 0;
};

// The script's steps; false, with `error` naming the line, when a line is not understood.
bool ParseScript(const std::string& text, std::vector<Step>& steps, std::string& error);
// The platform key of a name: letters and digits, up, down, left, right, space, return,
// escape, tab, backspace, lshift, rshift, lctrl, rctrl, lalt, ralt, capslock, pageup,
// pagedown, home, end, insert, delete, minus, equals, comma, period, slash, leftbracket,
// rightbracket, f1 to f12. 0 for any other name.
int KeyNamed(const std::string& name);

}  // namespace zorv::drive
