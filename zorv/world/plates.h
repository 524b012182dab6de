// Touchplates and clocks: floor plates, wall switches and timed plates whose actions work doors,
// walls, hazards and lights. Firing a plate runs each action once and swaps it with its
// inverse, so that the next firing undoes it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/types.h"
#include "world/things.h"

namespace zorv {

struct statobj_t;

// A touchplate action receives its object: a door or push-wall number, an actor or a static.
using touchaction_t = void (*)(intptr_t whichobj);

struct touchplatetype {
    touchaction_t action;      // null once spent
    touchaction_t swapaction;  // null for a one-shot action
    touchplatetype *nextaction, *prevaction;
    intptr_t whichobj;
    byte tictime;
    byte ticcount;
    byte triggered;
    byte done;      // head action only
    byte complete;  // head action only
    byte clocktype;
};
using tplate = touchplatetype;

// The action numbers that saved games store.
enum : int32_t {
    TA_ACTIVATEPUSHWALL,
    TA_ACTIVATEMOVEWALL,
    TA_LINKEDOPENDOOR,
    TA_LINKEDCLOSEDOOR,
    TA_ENABLEOBJECT,
    TA_DISABLEOBJECT,
    TA_ACTIVATELIGHT,
    TA_DEACTIVATELIGHT,
    NUMTOUCHPLATEACTIONS
};
extern const std::array<touchaction_t, NUMTOUCHPLATEACTIONS> touchactions;

struct str_clock {
    int32_t time1;  // start in tics, 0 unused
    int32_t time2;  // end in tics
    byte points_to_tilex, points_to_tiley;
    int32_t linkindex;
};

constexpr int MAXTOUCHPLATES = 64;
constexpr int MAXCLOCKS = 10;

// touchindices[x][y]: 0 no plate, else plate number + 1.
extern byte touchindices[MAPSIZE][MAPSIZE];
extern std::array<touchplatetype*, MAXTOUCHPLATES> touchplate;
extern std::array<touchplatetype*, MAXTOUCHPLATES> lastaction;
extern std::array<byte, MAXTOUCHPLATES> numactions;
extern std::array<byte, MAXTOUCHPLATES> TRIGGER;
extern int32_t totalactions;
extern int32_t lasttouch;
extern std::array<str_clock, MAXCLOCKS> Clocks;
extern int32_t numclocks;

void Link_To_Touchplate(word touchlocx, word touchlocy, touchaction_t maction,
                        touchaction_t swapaction, intptr_t wobj, int32_t delaytime);
void ClockLink(touchaction_t saction, touchaction_t eaction, intptr_t wobj, int32_t whichclock);
void AddTouchplateAction(touchplatetype* tplate, int32_t index);
void RemoveTouchplateAction(touchplatetype* tplate, int32_t index);
int32_t GetIndexForAction(touchaction_t action);
// The static whose whichstat is `index`, or null.
statobj_t* GetStatForIndex(int32_t index);
void SetupClocks();
void SetupDoorLinks();
void TriggerStuff();

// The TOUCH section of a saved game.
void SaveTouchPlates(std::vector<uint8_t>& out);
void LoadTouchPlates(std::span<const uint8_t> section);

}  // namespace zorv
