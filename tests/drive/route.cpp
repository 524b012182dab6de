#include "route.h"

#include <cstdio>
#include <cstdlib>

#include "actors/actor.h"
#include "actors/sight.h"
#include "base/fixed.h"
#include "host/host.h"
#include "platform/keys.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/trig_tables.h"
#include "world/map.h"

namespace zorv::drive {
namespace {

constexpr fixed kTileCentre = 0x8000;
constexpr int32_t kArrived = 0x2800;  // this near the centre, the tile is reached
constexpr int32_t kAtRest = 0x800;    // momentum below which the player has stopped
constexpr int32_t kSlideTics = 8;     // he slides about this many tics of his momentum
constexpr int32_t kSpeedSlack = 0x300;
constexpr int32_t kNear = 0x8000;   // within half a tile he keeps his heading
constexpr int32_t kOnCourse = 8;    // fine angles: a turn stops within this of its heading
constexpr int32_t kOffCourse = 16;  // and starts again beyond this
constexpr int32_t kFineTurn = 96;   // nearer the heading than this, the key is tapped
constexpr uint32_t kTicMilliseconds = 1000 / 35;
constexpr int32_t kTurnOnTheSpot = 160;  // further off than this, the player stops to turn
constexpr uint32_t kRouteMilliseconds = 40000;
constexpr uint32_t kStallMilliseconds = 1000;
constexpr uint32_t kClearMilliseconds = 2000;   // a fight is over when no enemy is seen this long
constexpr uint32_t kOnwardMilliseconds = 1000;  // between taps of the use key
constexpr uint32_t kTapMilliseconds = 60;       // the key held down, a little over two tics

// The signed difference to turn through, -1024 to 1023 fine angles, positive to the left.
int32_t Turn(int32_t from, int32_t to) {
    return ((to - from + FINEANGLES / 2) & (FINEANGLES - 1)) - FINEANGLES / 2;
}

// The nearest enemy that still fights and that the player can see, or null.
const objtype* NearestEnemy() {
    const objtype* nearest = nullptr;
    int32_t best = 0;
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next) {
        const classtype c = static_cast<classtype>(ob->obclass);
        if (!IsWalkingEnemy(c) && !IsBoss(c)) continue;
        if (!(ob->flags & FL_SHOOTABLE) || (ob->flags & FL_DYING) || ob->hitpoints <= 0) continue;
        if (!CheckLine(player, ob, SIGHT)) continue;
        const int32_t distance = FindDistance(ob->x - player->x, ob->y - player->y);
        if (nearest == nullptr || distance < best) {
            nearest = ob;
            best = distance;
        }
    }
    return nearest;
}

bool InLevel() {
    return levelinmemory && player != nullptr && !GamePaused;
}

}  // namespace

void Route::WalkTo(int32_t x, int32_t y, int at) {
    goal = Goal::tile;
    targetx = (x << 16) + kTileCentre;
    targety = (y << 16) + kTileCentre;
    closest = INT32_MAX;
    line = at;
    deadline = platform::Ticks() + kRouteMilliseconds;
    turning = false;
}

void Route::Face(int32_t angle, int at) {
    goal = Goal::heading;
    heading = angle & (FINEANGLES - 1);
    line = at;
    deadline = platform::Ticks() + kRouteMilliseconds;
    turning = true;
}

void Route::Aim(int32_t tics, bool clearing, int at) {
    goal = Goal::enemy;
    untilclear = clearing;
    clear = platform::Ticks() + kClearMilliseconds;
    line = at;
    deadline = platform::Ticks() + static_cast<uint32_t>(tics) * 1000 / 35;
    turning = false;
}

void Route::FaceTile(int32_t x, int32_t y, int at) {
    Face(0, at);
    goal = Goal::towardtile;
    targetx = (x << 16) + kTileCentre;
    targety = (y << 16) + kTileCentre;
}

void Route::Onward(int at) {
    goal = Goal::onward;
    line = at;
    deadline = platform::Ticks() + kRouteMilliseconds;
    nexttap = platform::Ticks();
    tapped = left = false;
}

bool Route::SteerOnward() {
    const bool playing = InLevel() && playstate == ex_stillplaying && !fizzlein;
    if (!playing) left = true;
    if (left && playing) {
        Stop();
        return false;
    }
    if (platform::Ticks() >= nexttap) {
        tapped = !tapped;
        Hold(platform::KEY_SPACE, tapped);
        nexttap = platform::Ticks() + (tapped ? kTapMilliseconds : kOnwardMilliseconds);
    }
    return true;
}

bool Route::Steer() {
    if (goal == Goal::none) return false;
    if (goal == Goal::onward) {
        if (platform::Ticks() > deadline) Fail();
        return SteerOnward();
    }
    if (platform::Ticks() > deadline) {
        if (goal != Goal::enemy) Fail();
        Stop();
        return false;
    }
    if (!InLevel()) {
        ReleaseAll();
        return true;  // not yet in the level
    }
    if (playstate != ex_stillplaying) {
        // The level ended (the exit, a death, a cheat) on the way or before the step: the
        // script goes on and shows where the player got.
        Stop();
        return false;
    }
    switch (goal) {
        case Goal::tile:
            return SteerToTile();
        case Goal::towardtile:
        case Goal::heading:
            if (goal == Goal::towardtile)
                heading = atan2_appx(targetx - player->x, player->y - targety);
            if (!TurnTo(heading)) return true;
            Stop();
            return false;
        case Goal::enemy:
            if (const objtype* enemy = NearestEnemy()) {
                TurnTo(atan2_appx(enemy->x - player->x, player->y - enemy->y));
                clear = platform::Ticks() + kClearMilliseconds;
            } else {
                ReleaseAll();
                if (untilclear && platform::Ticks() > clear) {
                    Stop();
                    return false;
                }
            }
            return true;
        case Goal::onward:
        case Goal::none:
            break;
    }
    return false;
}

bool Route::SteerToTile() {
    const int32_t dx = targetx - player->x, dy = targety - player->y;
    const int32_t distance = FindDistance(dx, dy);
    const int32_t speed = FindDistance(player->momentumx, player->momentumy);
    if (distance < closest) {
        closest = distance;
        stalled = platform::Ticks() + kStallMilliseconds;
    }
    const bool ontile = player->tilex == (targetx >> 16) && player->tiley == (targety >> 16);
    if (distance < kArrived || (ontile && platform::Ticks() > stalled)) {
        // There, or on the tile and held off its centre (by a pedestal, say): let go, and
        // wait until he stands still.
        ReleaseAll();
        if (speed >= kAtRest) return true;
        Stop();
        return false;
    }
    // Far off he turns to the tile; near it he keeps his heading, so that a small miss does
    // not swing him round.
    bool onspot = false;
    if (distance > kNear) {
        const int32_t bearing = atan2_appx(dx, -dy);
        TurnTo(bearing);
        onspot = std::abs(Turn(player->angle, bearing)) > kTurnOnTheSpot;
    } else {
        Hold(platform::KEY_LEFT, false);
        Hold(platform::KEY_RIGHT, false);
    }
    // In his own frame, ahead and to the left, he closes the distance at a speed that falls
    // as he nears, since he slides on for a while when he lets go: he holds a key forward
    // while slower than that and the key back while faster.
    const int32_t a = player->angle & (FINEANGLES - 1);
    const int32_t c = costable[a], s = sintable[a];
    const int32_t ahead = FixedMul(dx, c) - FixedMul(dy, s);
    const int32_t leftward = -FixedMul(dx, s) - FixedMul(dy, c);
    const int32_t vahead = FixedMul(player->momentumx, c) - FixedMul(player->momentumy, s);
    const int32_t vleft = -FixedMul(player->momentumx, s) - FixedMul(player->momentumy, c);
    HoldAxis(platform::KEY_UP, platform::KEY_DOWN, onspot ? 0 : ahead, vahead);
    HoldAxis(platform::KEY_COMMA, platform::KEY_PERIOD, onspot ? 0 : leftward, vleft);
    return true;
}

// Holds `more` while the speed along one axis is short of what the distance left asks for,
// and `less` while it is beyond it.
void Route::HoldAxis(int more, int less, int32_t left, int32_t speed) {
    const int32_t wanted = left / kSlideTics;
    Hold(more, speed < wanted - kSpeedSlack);
    Hold(less, speed > wanted + kSpeedSlack);
}

// Holds the turning keys toward a heading; true once the player faces it. The turn speeds up
// while a key is held, so near the heading he taps the key a tic at a time.
bool Route::TurnTo(int32_t want) {
    const int32_t turn = Turn(player->angle, want);
    if (std::abs(turn) > kOffCourse) turning = true;
    if (std::abs(turn) <= kOnCourse) turning = false;
    const bool tapping = std::abs(turn) < kFineTurn;
    const bool pulse = !tapping || (platform::Ticks() / kTicMilliseconds) % 2 == 0;
    Hold(platform::KEY_LEFT, turning && pulse && turn > 0);
    Hold(platform::KEY_RIGHT, turning && pulse && turn < 0);
    return !turning;
}

void Route::Stop() {
    ReleaseAll();
    goal = Goal::none;
}

std::string Route::Where() {
    char text[160];
    if (!levelinmemory || player == nullptr) {
        std::snprintf(text, sizeof text, "map %d", static_cast<int>(gamestate.mapon));
    } else {
        std::snprintf(text, sizeof text, "map %d tile %d %d angle %d health %d: %s",
                      static_cast<int>(gamestate.mapon), player->tilex, player->tiley,
                      static_cast<int>(player->angle), static_cast<int>(locplayerstate->health),
                      LevelName);
    }
    return text;
}

void Route::Hold(int key, bool down) {
    bool& held = held_[key];
    if (held == down) return;
    held = down;
    host::PushKey(key, down);
}

void Route::ReleaseAll() {
    for (auto& [key, held] : held_) Hold(key, false);
}

void Route::Fail() {
    host::SavePpm(host::LastFrame(), "route.ppm");  // what the player saw when he gave up
    std::printf("route: line %d: not there in time; %s\n", line, Where().c_str());
    std::fflush(stdout);
    std::exit(1);
}

}  // namespace zorv::drive
