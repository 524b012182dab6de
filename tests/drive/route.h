// The route aid of zorv_drive: it walks the player to a tile or turns him to a heading by
// holding the movement keys, as a player would, reading where he stands after every sleep.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zorv::drive {

class Route {
public:
    // Walk to the centre of tile (x, y), or turn to a fine angle (0 east, 512 north).
    void WalkTo(int32_t x, int32_t y, int line);
    void Face(int32_t angle, int line);
    void FaceTile(int32_t x, int32_t y, int line);
    // For `tics`, keep turning to the nearest living enemy in sight (the script holds the
    // fire key meanwhile); stands still when none is.
    // With `untilclear`, the aim ends sooner, once no enemy has been in sight for two seconds.
    void Aim(int32_t tics, bool untilclear, int line);
    // Tap the use key once a second, to go on past the pictures and tallies between levels,
    // until a level is in play again after one has been left.
    void Onward(int line);

    // One look at the player and the keys held for him; true while the route goes on. A route
    // that is not done within its time ends the program with status 1, naming its line.
    bool Steer();
    bool Active() const { return goal != Goal::none; }

    // "map M tile X Y angle A health H: level name", or "map M" outside a level.
    static std::string Where();

private:
    enum class Goal { none, tile, heading, towardtile, enemy, onward };
    bool SteerToTile();
    bool SteerOnward();
    bool TurnTo(int32_t want);
    void Stop();
    void HoldAxis(int more, int less, int32_t left, int32_t speed);
    void Hold(int key, bool down);
    void ReleaseAll();
    [[noreturn]] void Fail();

    Goal goal = Goal::none;
    int32_t targetx = 0, targety = 0, heading = 0;
    int32_t closest = 0;   // the nearest he has come to the tile
    uint32_t stalled = 0;  // when he will have come no nearer for a while
    uint32_t nexttap = 0;  // onward: when to tap the key again
    bool tapped = false;   // onward: the key is down
    bool left = false;     // onward: the level has been out of play
    int line = 0;
    uint32_t deadline = 0;  // a walk or turn fails after it, an aim ends at it
    bool turning = false;
    bool untilclear = false;    // aim: end once no enemy is in sight
    uint32_t clear = 0;         // aim: when no enemy will have been in sight for a while
    std::map<int, bool> held_;  // the keys pressed for the player
};

}  // namespace zorv::drive
