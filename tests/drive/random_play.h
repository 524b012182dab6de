// Random play for zorv_drive: from a seed, keys held and tapped and mouse motion as a restless
// player gives them, with saves and loads (pages and quick keys), trips into the menus and
// out, the automap and its zoom, view-size changes, and invulnerability turned off and on so
// that the player dies and the death sequence runs. Each event is chosen when the last is
// done, from what the game shows then, so the same seed gives the same run.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace zorv::drive {

class RandomPlay {
public:
    // Play at random for `tics` from now.
    void Start(uint32_t seed, int32_t tics, int line);

    // Gives whatever input is due; true while the play goes on. At its end it prints
    // "random SEED TICS: ..." with what happened. A game that stays out of play for a minute
    // of game time ends the program with status 1 and a "random:" line.
    bool Steer();
    bool Active() const { return active; }

private:
    struct Input {
        enum class Kind { down, up, motion, button, wait };
        Kind kind = Kind::wait;
        int32_t a = 0, b = 0;
    };

    uint32_t Next();
    int32_t Between(int32_t low, int32_t high);
    void Choose();
    void ChoosePlay();
    void Recover();
    void Finish();

    void Key(int key, bool down);
    void Tap(int key, int32_t hold = 1);
    void Type(const std::string& text);
    void Wait(int32_t tics);
    void Motion(int32_t dx, int32_t dy);
    void Buttons(int32_t mask);

    void Walk();
    void Save();
    void Load();
    void QuickSave();
    void QuickLoad();
    void Menus();
    void Automap();
    void ViewSize();
    void Invulnerability(bool want);
    void Die();

    bool active = false;
    uint64_t state = 0;
    uint32_t seed = 0;
    int32_t tics = 0;
    int line = 0;
    uint32_t end = 0;          // the virtual time at which the play ends
    uint32_t due = 0;          // the next input is given at or after this time
    uint32_t outofplay = 0;    // when the game was last seen out of play, 0 while it plays
    std::deque<Input> inputs;  // what the current event still has to give
    std::map<int, bool> held;  // keys down
    int32_t buttons = 0;
    int32_t lastmap = -1;
    bool menuback = false;  // the way out of the menus is half gone
    // What happened, for the closing line.
    int32_t events = 0, saves = 0, loads = 0, deaths = 0, menus = 0, maps = 0, recoveries = 0;
};

}  // namespace zorv::drive
