#include "random_play.h"

#include <cstdio>
#include <cstdlib>

#include "actors/actor.h"
#include "game/cheats.h"
#include "host/host.h"
#include "menus/control_panel.h"
#include "platform/keys.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/play_state.h"

namespace zorv::drive {
namespace {

constexpr uint32_t kTicsPerSecond = 35;
constexpr uint32_t kStuckMilliseconds = 60000;  // out of play this long, the game is stuck
constexpr int32_t kMaxHold = 105;               // the longest a walk holds its keys

uint32_t Milliseconds(int32_t tics) {
    return (static_cast<uint32_t>(tics) * 1000 + kTicsPerSecond - 1) / kTicsPerSecond;
}

bool InPlay() {
    return levelinmemory && player != nullptr && playstate == ex_stillplaying && !inmenu &&
           !fizzlein;
}

// The keys a walk may hold: moving, turning, stepping sideways, running and firing.
constexpr int kWalkKeys[] = {
    platform::KEY_UP,       platform::KEY_DOWN,   platform::KEY_LEFT,   platform::KEY_RIGHT,
    platform::KEY_COMMA,    platform::KEY_PERIOD, platform::KEY_RSHIFT, platform::KEY_LCTRL,
    platform::KEY_LCTRL,    platform::KEY_UP,     platform::KEY_LALT,   platform::KEY_PAGEUP,
    platform::KEY_PAGEDOWN,
};

// The keys tapped now and then in play: use, the weapons, swapping and dropping a weapon,
// turning round, aiming, detail and messages.
constexpr int kTapKeys[] = {
    platform::KEY_SPACE,     platform::KEY_SPACE, platform::KEY_1,      platform::KEY_2,
    platform::KEY_3,         platform::KEY_4,     platform::KEY_RETURN, platform::KEY_DELETE,
    platform::KEY_BACKSPACE, platform::KEY_HOME,  platform::KEY_END,    platform::KEY_F5,
    platform::KEY_F7,
};

}  // namespace

void RandomPlay::Start(uint32_t from, int32_t length, int at) {
    active = true;
    seed = from;
    tics = length;
    line = at;
    state = 0x9E3779B97F4A7C15ull * (uint64_t{from} + 1);
    end = platform::Ticks() + Milliseconds(length);
    due = platform::Ticks();
    outofplay = 0;
    inputs.clear();
    lastmap = -1;
    menuback = false;
    events = saves = loads = deaths = menus = maps = recoveries = 0;
}

// splitmix64: a small generator of our own, so that a seed means the same run everywhere.
uint32_t RandomPlay::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int32_t RandomPlay::Between(int32_t low, int32_t high) {
    return low + static_cast<int32_t>(Next() % static_cast<uint32_t>(high - low + 1));
}

bool RandomPlay::Steer() {
    if (!active) return false;
    const uint32_t now = platform::Ticks();
    if (InPlay()) {
        outofplay = 0;
        if (gamestate.mapon != lastmap) {
            lastmap = gamestate.mapon;
            maps++;
        }
    } else if (outofplay == 0) {
        outofplay = now;
        if (playstate == ex_died) deaths++;
    } else if (now - outofplay > kStuckMilliseconds) {
        std::printf("random: line %d: out of play since %u ms (state %d, map %d) %d %d %d %d\n",
                    line, outofplay, static_cast<int>(playstate), static_cast<int>(gamestate.mapon),
                    levelinmemory, player != nullptr, inmenu, fizzlein);
        host::SavePpm(host::LastFrame(), "random-stuck.ppm");
        std::fflush(stdout);
        std::exit(1);
    }
    if (now >= end) {
        Finish();
        return false;
    }
    while (now >= due) {
        if (inputs.empty()) Choose();
        if (inputs.empty()) Wait(1);  // an event that found nothing to do
        const Input input = inputs.front();
        inputs.pop_front();
        switch (input.kind) {
            case Input::Kind::down:
            case Input::Kind::up: {
                const bool down = input.kind == Input::Kind::down;
                bool& is = held[input.a];
                if (is != down) host::PushKey(input.a, down);
                is = down;
                break;
            }
            case Input::Kind::motion:
                host::PushMouseMotion(input.a, input.b);
                break;
            case Input::Kind::button:
                buttons = input.a;
                host::SetMouseButtons(static_cast<unsigned>(buttons));
                break;
            case Input::Kind::wait:
                due = now + Milliseconds(input.a);
                break;
        }
    }
    return true;
}

void RandomPlay::Finish() {
    for (auto& [key, down] : held)
        if (down) host::PushKey(key, false);
    held.clear();
    if (buttons != 0) {
        buttons = 0;
        host::SetMouseButtons(0);
    }
    inputs.clear();
    active = false;
    std::printf(
        "random %u %d: %d events, %d saves, %d loads, %d menus, %d deaths, %d maps, %d "
        "recoveries\n",
        seed, tics, events, saves, loads, menus, deaths, maps, recoveries);
    std::fflush(stdout);
}

void RandomPlay::Key(int key, bool down) {
    inputs.push_back({down ? Input::Kind::down : Input::Kind::up, key, 0});
}

void RandomPlay::Tap(int key, int32_t hold) {
    Key(key, true);
    Wait(hold);
    Key(key, false);
    Wait(1);
}

void RandomPlay::Type(const std::string& text) {
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            Tap(platform::KEY_a + (c - 'a'));
        else if (c >= '0' && c <= '9')
            Tap(platform::KEY_0 + (c - '0'));
    }
}

void RandomPlay::Wait(int32_t length) {
    inputs.push_back({Input::Kind::wait, length, 0});
}

void RandomPlay::Motion(int32_t dx, int32_t dy) {
    inputs.push_back({Input::Kind::motion, dx, dy});
}

void RandomPlay::Buttons(int32_t mask) {
    inputs.push_back({Input::Kind::button, mask, 0});
}

// The next event, from what the game shows now.
void RandomPlay::Choose() {
    events++;
    if (!InPlay()) {
        Recover();
        return;
    }
    // Before the next death could end the game, the player is kept invulnerable.
    if (locplayerstate->lives <= 0 && !godmode) {
        Invulnerability(true);
        return;
    }
    if (events == 1) {
        Invulnerability(true);
        return;
    }
    ChoosePlay();
}

// Out of play (the menus, the death sequence, the pictures and tally between levels): anything
// but the menus is gone past with the use key. The menus are left as a player leaves them, by
// BACK TO GAME on the main menu (Escape there asks to quit): first N, Escape and N, which
// answer a question No and go back from a page to the main menu, or answer its own question
// No; then B, the item's letter, and Enter.
void RandomPlay::Recover() {
    recoveries++;
    Wait(Between(10, 40));
    if (!inmenu) {
        menuback = false;
        Tap(platform::KEY_SPACE, 2);
        return;
    }
    menuback = !menuback;
    if (menuback) {
        Tap(platform::KEY_n);
        Wait(Between(10, 20));
        Tap(platform::KEY_ESCAPE);
        Wait(Between(10, 20));
        Tap(platform::KEY_n);
    } else {
        Tap(platform::KEY_b);
        Wait(Between(10, 20));
        Tap(platform::KEY_RETURN);
    }
}

void RandomPlay::ChoosePlay() {
    const uint32_t roll = Next() % 1000;
    if (roll < 700)
        Walk();
    else if (roll < 800)
        Tap(kTapKeys[Next() % std::size(kTapKeys)], Between(1, 4));
    else if (roll < 830)
        Menus();
    else if (roll < 855)
        Automap();
    else if (roll < 885)
        ViewSize();
    else if (roll < 905)
        Save();
    else if (roll < 925)
        Load();
    else if (roll < 945)
        QuickSave();
    else if (roll < 960)
        QuickLoad();
    else if (roll < 985)
        Invulnerability(!godmode);
    else
        Die();
}

// Some keys held together for a while, with the mouse moving and its buttons going now and
// then, and everything let go at the end.
void RandomPlay::Walk() {
    const int32_t count = Between(1, 3);
    int keys[3] = {};
    for (int32_t i = 0; i < count; i++) {
        keys[i] = kWalkKeys[Next() % std::size(kWalkKeys)];
        Key(keys[i], true);
    }
    int32_t left = Between(3, kMaxHold);
    const bool mouse = Next() % 4 == 0;
    while (left > 0) {
        const int32_t step = mouse ? std::min(left, Between(1, 6)) : left;
        if (mouse) {
            Motion(Between(-40, 40), Between(-10, 10));
            if (Next() % 8 == 0) Buttons(static_cast<int32_t>(Next() % 8));
        }
        Wait(step);
        left -= step;
    }
    for (int32_t i = 0; i < count; i++) Key(keys[i], false);
    if (mouse) Buttons(0);
    Wait(Between(0, 3));
}

// The save page: a slot chosen, its name typed, saved.
void RandomPlay::Save() {
    saves++;
    Tap(platform::KEY_F2);
    Wait(Between(20, 40));
    for (int32_t i = Between(0, 4); i > 0; i--)
        Tap(Next() % 2 ? platform::KEY_DOWN : platform::KEY_UP);
    Tap(platform::KEY_RETURN);
    Wait(Between(5, 20));
    Type("r" + std::to_string(Next() % 1000));
    Tap(platform::KEY_RETURN);
    Wait(Between(30, 60));
}

// The load page: a slot chosen and loaded (an empty one does nothing, and the next event
// leaves the page).
void RandomPlay::Load() {
    loads++;
    Tap(platform::KEY_F3);
    Wait(Between(20, 40));
    for (int32_t i = Between(0, 4); i > 0; i--)
        Tap(Next() % 2 ? platform::KEY_DOWN : platform::KEY_UP);
    Tap(platform::KEY_RETURN);
    Wait(Between(40, 80));
}

// The quick save, which asks for a slot on the save page the first time (in play the slot's
// name typed after it only picks weapons); now and then undone with Right Shift.
void RandomPlay::QuickSave() {
    saves++;
    if (Next() % 5 == 0) {
        Key(platform::KEY_RSHIFT, true);
        Tap(platform::KEY_F6);
        Key(platform::KEY_RSHIFT, false);
        Wait(10);
        return;
    }
    Tap(platform::KEY_F6);
    Wait(Between(20, 40));
    Tap(platform::KEY_RETURN);
    Wait(Between(5, 20));
    Type("q" + std::to_string(Next() % 100));
    Tap(platform::KEY_RETURN);
    Wait(30);
}

// The quick load, confirmed or refused.
void RandomPlay::QuickLoad() {
    loads++;
    Tap(platform::KEY_F9);
    Wait(Between(20, 40));
    Tap(Next() % 4 ? platform::KEY_y : platform::KEY_n);
    Wait(Between(40, 80));
}

// Into the menus and about them; the recovery leaves them.
void RandomPlay::Menus() {
    menus++;
    Tap(platform::KEY_ESCAPE);
    Wait(Between(20, 50));
    for (int32_t i = Between(0, 6); i > 0; i--) {
        Tap(Next() % 2 ? platform::KEY_DOWN : platform::KEY_UP);
        Wait(Between(1, 8));
    }
}

// The automap: zoomed, scrolled and left.
void RandomPlay::Automap() {
    Tap(platform::KEY_TAB);
    Wait(Between(10, 30));
    for (int32_t i = Between(1, 6); i > 0; i--) {
        const uint32_t what = Next() % 6;
        if (what < 2) {
            Tap(what == 0 ? platform::KEY_PAGEUP : platform::KEY_PAGEDOWN);
        } else {
            constexpr int arrows[] = {platform::KEY_UP, platform::KEY_DOWN, platform::KEY_LEFT,
                                      platform::KEY_RIGHT};
            Tap(arrows[what - 2], Between(1, 20));
        }
        Wait(Between(1, 10));
    }
    Tap(platform::KEY_TAB);
    Wait(Between(10, 30));
}

void RandomPlay::ViewSize() {
    for (int32_t i = Between(1, 4); i > 0; i--) {
        Tap(Next() % 2 ? platform::KEY_MINUS : platform::KEY_EQUALS);
        Wait(Between(1, 10));
    }
}

// The cheat words on, then invulnerability toggled when it is not as wanted; it goes off only
// while a life is left to lose.
void RandomPlay::Invulnerability(bool want) {
    if (!want && locplayerstate->lives <= 0) return;
    if (!DebugOk) {
        Type("trickster");
        Wait(3);
    }
    if (godmode != want) {
        Type("stoneskin");
        Wait(3);
    }
}

// A death by the cheat word, while a life is left to lose; the sequence runs through as the
// following events tap the use key.
void RandomPlay::Die() {
    if (locplayerstate->lives <= 0) return;
    if (!DebugOk) {
        Type("trickster");
        Wait(3);
    }
    if (godmode) {
        Type("stoneskin");
        Wait(3);
    }
    Type("goodnight");
    Wait(Between(30, 120));
}

}  // namespace zorv::drive
