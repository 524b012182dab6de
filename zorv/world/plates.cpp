/*
 * Works the level's touchplates and clocks: each plate number owns a linked list of actions, and
 * TriggerStuff runs the lists whose TRIGGER byte is set. SetupClocks numbers the clocks, then
 * SetupDoorLinks attaches doors to clocks or plates, so doors, clocks and touchindices have to be
 * in place by then. RunPlate counts down delays, fires actions and swaps in their inverses for the
 * next time. The first record of a list carries complete and done for the whole plate. Saving
 * turns functions and pointers into numbers, from which LoadTouchPlates rebuilds the lists on a
 * level already set up.
 */
#include "world/plates.h"

#include <cstdio>

#include "actors/actor.h"
#include "actors/actor_saves.h"
#include "actors/hazards/hazards.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/zone.h"
#include "net/game_kind.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "world/doors.h"
#include "world/lights.h"
#include "world/map.h"
#include "world/push_walls.h"
#include "world/statics.h"

namespace zorv {

// Plate number plus one for each tile, so that 0 can mean no plate.
byte touchindices[MAPSIZE][MAPSIZE];
std::array<touchplatetype*, MAXTOUCHPLATES> touchplate;
// Tail of each plate's list, kept so that new actions go on the end without a walk.
std::array<touchplatetype*, MAXTOUCHPLATES> lastaction;
std::array<byte, MAXTOUCHPLATES> numactions;
std::array<byte, MAXTOUCHPLATES> TRIGGER;
int32_t totalactions;
// Number of plates in use, clocks included; the next plate takes this value as its index.
int32_t lasttouch;
std::array<str_clock, MAXCLOCKS> Clocks{};
int32_t numclocks = 0;

namespace {

// Doors and push walls are named by number.
void PlateActivatePushWall(intptr_t pwall) {
    ActivatePushWall(static_cast<int32_t>(pwall));
}
void PlateActivateMoveWall(intptr_t pwall) {
    ActivateMoveWall(static_cast<int32_t>(pwall));
}
void PlateLinkedOpenDoor(intptr_t door) {
    LinkedOpenDoor(static_cast<int32_t>(door));
}
void PlateLinkedCloseDoor(intptr_t door) {
    LinkedCloseDoor(static_cast<int32_t>(door));
}

constexpr int32_t TOUCHCODE_CLOCK = 121;   // plane-1 code of a clock
constexpr int32_t ICON_CLOSINGDOOR = 192;  // a linked door with this plane-1 code closes
constexpr int32_t kTicsPerSecond = 35;
constexpr int32_t kSecondsLimit = 0x5A;
// One TRIGGER byte and one count byte for each possible plate, whether the level uses it or not.
constexpr int32_t kSaveHeader = 2 * MAXTOUCHPLATES;
constexpr int32_t kSaveRecord = 16;
constexpr byte kNoAction = 0xFF;
// Marks added to a saved object number to tell what it names: actor 12 is stored as 0x400C and
// static 5 as 0x8005, while doors and push walls stay bare. Actor, door and push-wall numbers must
// therefore stay below 0x4000, and static numbers below 0x8000.
constexpr int32_t kActorMark = 0x4000;
constexpr int32_t kStaticMark = 0x8000;

// At most one message of each kind a firing.
struct MessageFlags {
    bool wall = false;
    bool door = false;
    bool column = false;
};

bool TakesStatic(int32_t index) {
    return index == TA_ACTIVATELIGHT || index == TA_DEACTIVATELIGHT;
}
bool TakesActor(int32_t index) {
    return index == TA_ENABLEOBJECT || index == TA_DISABLEOBJECT;
}

int32_t IndexOrNone(touchaction_t action) {
    // The null test comes first because GetIndexForAction treats a function outside the table as
    // an error.
    return action == nullptr ? kNoAction : GetIndexForAction(action);
}

// A clock time in BCD: minutes in the high byte, seconds in the low byte.
int32_t ClockTics(int32_t value, const char* error) {
    const int32_t minutes = (value >> 8) & 0xFF;
    const int32_t seconds = value & 0xFF;
    if (seconds >= kSecondsLimit) Error("%s", error);
    // Each hex digit counts as one decimal digit: 0x0130 is 1 minute 30 seconds, 2100 + 1050 =
    // 3150 tics.
    return ((minutes >> 4) & 0xF) * 600 * kTicsPerSecond + (minutes & 0xF) * 60 * kTicsPerSecond +
           ((seconds >> 4) & 0xF) * 10 * kTicsPerSecond + (seconds & 0xF) * kTicsPerSecond;
}

// A clock's end time stands beside the tile that holds its start time. The first open neighbour
// with a nonzero information value wins, in the order x + 1, x - 1, y + 1, y - 1, so a level
// should have just one such tile there.
int32_t FindTimeTile(int32_t x, int32_t y) {
    constexpr int32_t kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : kSteps) {
        const int32_t nx = x + step[0];
        const int32_t ny = y + step[1];
        if (!OnMap(nx, ny) || tilemap[nx][ny] != 0) continue;
        if (const int32_t value = MapSpot(nx, ny, PLANE_INFO); value != 0) return value;
    }
    Error("Could not find an end time for a clock linked item\nat x=%d y=%d\n", x, y);
}

touchplatetype* NewAction(const char* failure) {
    auto* a = static_cast<touchplatetype*>(
        Z_LevelMalloc(sizeof(touchplatetype), PU_LEVELSTRUCT, nullptr));
    if (a == nullptr) Error("%s", failure);
    *a = {};
    return a;
}

// True if any player's tile belongs to this plate; several tiles may share one plate number.
bool PlayerOn(int32_t plate) {
    for (int32_t i = 0; i < numplayers; i++) {
        const objtype* ob = PLAYER[i];
        if (ob != nullptr && touchindices[ob->tilex][ob->tiley] == plate + 1) return true;
    }
    return false;
}

// Recognises the action by its function, so RunPlate has to call it before the swap. Opening and
// closing share the door flag: a firing that does both reports the first alone. Lights, disabled
// objects and enabled actors other than pillars give no message.
void DisplayMessageForAction(const touchplatetype& a, MessageFlags& shown) {
    const bool clock = a.clocktype != 0;
    if (a.action == touchactions[TA_ACTIVATEPUSHWALL] ||
        a.action == touchactions[TA_ACTIVATEMOVEWALL]) {
        if (shown.wall) return;
        shown.wall = true;
        AddMessage(clock ? "Time-delay wall moves." : "A wall moves.", MSG_GAME);
    } else if (a.action == touchactions[TA_LINKEDCLOSEDOOR]) {
        if (shown.door) return;
        shown.door = true;
        AddMessage(clock ? "Time-delay door closes." : "A door closes.", MSG_GAME);
    } else if (a.action == touchactions[TA_LINKEDOPENDOOR]) {
        if (shown.door) return;
        shown.door = true;
        AddMessage(clock ? "Time-delay door opens." : "A door opens.", MSG_GAME);
    } else if (a.action == touchactions[TA_ENABLEOBJECT]) {
        const auto* ob = reinterpret_cast<const objtype*>(a.whichobj);
        if (ob == nullptr || ob->obclass != pillarobj || shown.column) return;
        shown.column = true;
        AddMessage(clock ? "Time-delay column moves." : "A column moves.", MSG_GAME);
    }
}

// Makes one pass over a triggered plate, then records in the head whether it is finished. The list
// must not be empty, since the head is written without a test.
void RunPlate(int32_t i) {
    MessageFlags shown;
    for (touchplatetype* a = touchplate[i]; a != nullptr; a = a->nextaction) {
        if (a->action == nullptr || a->triggered) continue;
        // The delay is counted in passes: with ticcount 2, two passes count down and the third
        // fires.
        if (a->ticcount != 0) {
            a->ticcount--;
            continue;
        }
        a->action(a->whichobj);
        // Tested before the swap, while a->action still names what has just run. The wall's tile
        // is cleared so that it reads as open in the tile map.
        if (a->action == touchactions[TA_ACTIVATEMOVEWALL]) {
            const pwallobj_t& pw = *pwallobjlist[a->whichobj];
            tilemap[pw.tilex][pw.tiley] = 0;
        }
        if (gamestate.difficulty == 0) DisplayMessageForAction(*a, shown);
        // The next firing works the inverse. With the same function in both fields the action
        // repeats; with a null swapaction it works once, as the null is skipped from then on.
        std::swap(a->action, a->swapaction);
        a->triggered = 1;
        a->ticcount = a->tictime;
    }
    touchplatetype* head = touchplate[i];
    bool live = false;
    bool all = true;
    for (const touchplatetype* a = head; a != nullptr; a = a->nextaction) {
        if (a->action == nullptr) continue;
        live = true;
        if (!a->triggered) all = false;
    }
    // No action left to run makes the plate complete, and TriggerStuff will not run it again.
    // Otherwise it is done once all remaining actions have fired; spent ones do not hold it back.
    if (!live) {
        head->complete = 1;
    } else {
        head->done = all ? 1 : 0;
    }
}

// RemoveTouchplateAction moves the head on, which ends the inner loop. It also lowers numactions,
// so the caller zeroes those counts afterwards.
void FreeActions() {
    for (int32_t i = 0; i < MAXTOUCHPLATES; i++) {
        while (touchplate[i] != nullptr) RemoveTouchplateAction(touchplate[i], i);
    }
    totalactions = 0;
}

// A saved game numbers the actors along the actor list; the loader keeps them in that order.
objtype* ActorOfNumber(int32_t number) {
    if (number < 0 || static_cast<size_t>(number) >= objlist.size())
        Error("A saved touchplate works actor %d, which the game does not hold", number);
    return objlist[number];
}

int32_t SavedObject(const touchplatetype& a, int32_t index, int32_t swapindex) {
    // Both functions are examined because either may be null, for instance after a one-time action
    // has swapped its null into place.
    if (TakesStatic(index) || TakesStatic(swapindex)) {
        const auto* stat = reinterpret_cast<const statobj_t*>(a.whichobj);
        return stat == nullptr ? kStaticMark : (stat->whichstat | kStaticMark);
    }
    if (TakesActor(index) || TakesActor(swapindex))
        return reinterpret_cast<const objtype*>(a.whichobj)->whichactor | kActorMark;
    return static_cast<int32_t>(a.whichobj);
}

// A number that a door or push-wall action will index with must name one.
intptr_t LoadedObject(int32_t stored, int32_t index, int32_t swapindex) {
    // The static mark is tested before the actor mark, so a static number may itself have bit
    // 0x4000 set.
    if (stored & kStaticMark)
        return reinterpret_cast<intptr_t>(GetStatForIndex(stored & ~kStaticMark));
    if (stored & kActorMark) return reinterpret_cast<intptr_t>(ActorOfNumber(stored & ~kActorMark));
    // Here the number has no mark. Doors and push walls must lie within the level's lists, and an
    // actor or light action is refused, since its bare number would later be used as a pointer.
    for (int32_t n : {index, swapindex}) {
        if (n == kNoAction) continue;
        const bool door = n == TA_LINKEDOPENDOOR || n == TA_LINKEDCLOSEDOOR;
        const bool pwall = n == TA_ACTIVATEPUSHWALL || n == TA_ACTIVATEMOVEWALL;
        if ((door && (stored < 0 || stored >= doornum)) ||
            (pwall && (stored < 0 || stored >= pwallnum)) || TakesActor(n) || TakesStatic(n))
            Error("A saved touchplate action %d names object %d, which the level does not hold", n,
                  stored);
    }
    return stored;
}

touchaction_t ActionOf(int32_t index) {
    return index == kNoAction ? nullptr : touchactions[index];
}

// One action as a saved game holds it: 16 bytes, bytes 2-3 and 13-15 zero.
struct saved_touch_type {
    byte action;      // number in touchactions, 0xFF none
    byte swapaction;  // the same for the inverse
    int32_t whichobj;
    byte tictime, ticcount, triggered, complete, done;
};

// The fields go out one by one so that the layout does not depend on struct padding: 1 + 1 + 2 + 4
// + 5 + 3 = 16 bytes. ReadSaved must keep the same order.
void WriteSaved(ByteWriter& w, const saved_touch_type& r) {
    w.UInt8(r.action);
    w.UInt8(r.swapaction);
    w.Zeros(2);
    w.Int32(r.whichobj);
    w.UInt8(r.tictime);
    w.UInt8(r.ticcount);
    w.UInt8(r.triggered);
    w.UInt8(r.complete);
    w.UInt8(r.done);
    w.Zeros(3);
}

saved_touch_type ReadSaved(ByteReader& in) {
    saved_touch_type r{};
    r.action = in.UInt8();
    r.swapaction = in.UInt8();
    // Checked here because ActionOf indexes touchactions with the number unchecked.
    for (int32_t number : {r.action, r.swapaction})
        if (number != kNoAction && number >= NUMTOUCHPLATEACTIONS)
            Error("Touchplate Action Not Matched");
    in.Skip(2);
    r.whichobj = in.Int32();
    r.tictime = in.UInt8();
    r.ticcount = in.UInt8();
    r.triggered = in.UInt8();
    r.complete = in.UInt8();
    r.done = in.UInt8();
    in.Skip(3);
    return r;
}

// The plate arrays hold MAXTOUCHPLATES entries, while lasttouch can count further; a level that
// has just that many passes.
void CheckPlateCount() {
    if (lasttouch > MAXTOUCHPLATES)
        Error("Too many touchplates, switches and clocks on the level: %d (at most %d).", lasttouch,
              MAXTOUCHPLATES);
}

}  // namespace

// Indexed by the TA_ numbers, and the positions are also what saved games store, so reordering the
// entries would change the meaning of existing saves.
const std::array<touchaction_t, NUMTOUCHPLATEACTIONS> touchactions = {
    PlateActivatePushWall, PlateActivateMoveWall, PlateLinkedOpenDoor, PlateLinkedCloseDoor,
    EnableObject,          DisableObject,         ActivateLight,       DeactivateLight,
};

// Appends, so actions fire and are saved in the order in which they were linked. The index is not
// checked here; callers must pass a valid plate.
void AddTouchplateAction(touchplatetype* tplate, int32_t index) {
    tplate->nextaction = nullptr;
    tplate->prevaction = lastaction[index];
    if (lastaction[index] != nullptr) {
        lastaction[index]->nextaction = tplate;
    } else {
        touchplate[index] = tplate;
    }
    lastaction[index] = tplate;
    numactions[index]++;
    totalactions++;
}

// The index must be the plate that holds the record, or the wrong head, tail and count would
// change. The record is freed, so callers must not read its links afterwards.
void RemoveTouchplateAction(touchplatetype* tplate, int32_t index) {
    if (tplate->prevaction != nullptr) {
        tplate->prevaction->nextaction = tplate->nextaction;
    } else {
        touchplate[index] = tplate->nextaction;
    }
    if (tplate->nextaction != nullptr) {
        tplate->nextaction->prevaction = tplate->prevaction;
    } else {
        lastaction[index] = tplate->prevaction;
    }
    Z_Free(tplate);
    numactions[index]--;
    totalactions--;
}

// Adds an action to the plate on the given tile, which must already have its number in
// touchindices. The delay is kept in a byte, so it must lie between 0 and 255.
void Link_To_Touchplate(word touchlocx, word touchlocy, touchaction_t maction,
                        touchaction_t swapaction, intptr_t wobj, int32_t delaytime) {
    const int32_t index = touchindices[touchlocx][touchlocy] - 1;
    if (index < 0 || index >= MAXTOUCHPLATES)
        Error("There is no touchplate to link to at x=%d y=%d", touchlocx, touchlocy);
    touchplatetype* a = NewAction("Link_To_Touchplate: Failed on allocation of touchplate\n");
    a->action = maction;
    a->swapaction = swapaction;
    a->whichobj = wobj;
    a->tictime = a->ticcount = static_cast<byte>(delaytime);
    AddTouchplateAction(a, index);
}

// Uses the clock's number directly as the plate index. The first firing works saction and, through
// the swap in RunPlate, the next one works eaction.
void ClockLink(touchaction_t saction, touchaction_t eaction, intptr_t wobj, int32_t whichclock) {
    touchplatetype* a = NewAction("ClockLink: Failed on allocation of clock");
    a->action = saction;
    a->swapaction = eaction;
    a->whichobj = wobj;
    a->clocktype = 1;
    AddTouchplateAction(a, whichclock);
}

int32_t GetIndexForAction(touchaction_t action) {
    for (int32_t i = 0; i < NUMTOUCHPLATEACTIONS; i++)
        if (touchactions[i] == action) return i;
    Error("Touchplate Action Not Matched");
}

// Null when no static has the number, which LoadTouchPlates takes to mean that the light is gone.
statobj_t* GetStatForIndex(int32_t index) {
    for (statobj_t* s = FIRSTSTAT; s != nullptr; s = s->statnext)
        if (s->whichstat == index) return s;
    return nullptr;
}

// Finds each clock, reads its two times and reserves a plate number for it. ClockLink and
// LoadTouchPlates take clock k to be plate k, so lasttouch and numclocks must both be 0 when this
// starts.
void SetupClocks() {
    for (int32_t y = 0; y < MAPSIZE; y++) {
        for (int32_t x = y == 0 ? 4 : 0; x < MAPSIZE; x++) {
            if (MapSpot(x, y, PLANE_OBJECTS) != TOUCHCODE_CLOCK) continue;
            const int32_t v = MapSpot(x, y, PLANE_INFO);
            // The information word packs a tile, x in the high byte: 0x0A14 is x=10, y=20. A byte
            // reaches 255 while the map ends at 127, hence the test.
            const int32_t tx = v >> 8;
            const int32_t ty = v & 0xFF;
            if (!OnMap(tx, ty))
                Error("The clock at x=%d y=%d is linked to x=%d y=%d, outside the map", x, y, tx,
                      ty);
            if (numclocks >= MAXCLOCKS || lasttouch >= MAXTOUCHPLATES)
                Error("Too many clocks on the level: the one at x=%d y=%d is past %d.", x, y,
                      MAXCLOCKS);
            str_clock& clock = Clocks[numclocks];
            clock.time1 = ClockTics(MapSpot(tx, ty, PLANE_INFO),
                                    "seconds of clock time must be below 0x5a (60 secs) ");
            clock.time2 = ClockTics(FindTimeTile(tx, ty),
                                    "seconds of clock time must be below 0x5a (60 secs)");
            clock.points_to_tilex = static_cast<byte>(tx);
            clock.points_to_tiley = static_cast<byte>(ty);
            clock.linkindex = lasttouch++;
            numclocks++;
        }
    }
}

// Links each door that has an information value, either to the clocks that point at it or to the
// touchplate whose tile the value names.
void SetupDoorLinks() {
    CheckPlateCount();
    for (int32_t y = 0; y < MAPSIZE; y++) {
        for (int32_t x = 0; x < MAPSIZE; x++) {
            if (!IsDoorTile(tilemap[x][y])) continue;
            const int32_t v = MapSpot(x, y, PLANE_INFO);
            if (v == 0) continue;
            const int32_t door = GetDoorNumber(x, y);
            bool clocked = false;
            for (int32_t k = 0; k < numclocks; k++) {
                if (Clocks[k].points_to_tilex != x || Clocks[k].points_to_tiley != y) continue;
                ClockLink(touchactions[TA_LINKEDOPENDOOR], touchactions[TA_LINKEDCLOSEDOOR], door,
                          k);
                // The clock decides when the door shuts, so the door is kept from closing by
                // itself and is marked as linked.
                doorobjlist[door]->flags |= DF_NOAUTOCLOSE;
                doorobjlist[door]->lock = LOCK_LINKED;
                clocked = true;
            }
            // On a clocked door the information value is the start time, and must not be read as a
            // plate's tile below.
            if (clocked) continue;
            const int32_t px = v >> 8;
            const int32_t py = v & 0xFF;
            if (!OnMap(px, py) || touchindices[px][py] == 0)
                Error("tried to link a door at x=%d y=%d to a non-existent touchplate", x, y);
            const touchaction_t action = MapSpot(x, y, PLANE_OBJECTS) == ICON_CLOSINGDOOR
                                             ? touchactions[TA_LINKEDCLOSEDOOR]
                                             : touchactions[TA_LINKEDOPENDOOR];
            // The same function goes in both fields, so the door does the same thing each time the
            // plate fires.
            Link_To_Touchplate(static_cast<word>(px), static_cast<word>(py), action, action, door,
                               0);
        }
    }
}

// Each call is one step of the delays. A plate stays triggered while it counts and fires, then
// waits until no player stands on it before the trigger is dropped, so standing still does not
// fire it twice.
void TriggerStuff() {
    for (int32_t i = 0; i < lasttouch && i < MAXTOUCHPLATES; i++) {
        const bool playeron = PlayerOn(i);
        touchplatetype* head = touchplate[i];
        if (head == nullptr || !TRIGGER[i]) continue;
        // A complete plate just loses its trigger once it is left; its complete flag stays set.
        if (head->complete) {
            if (!playeron) TRIGGER[i] = 0;
            continue;
        }
        if (head->done) {
            if (playeron) continue;
            // Makes the actions ready again. Their functions were swapped when they fired, so the
            // next trigger works the inverses.
            for (touchplatetype* a = head; a != nullptr; a = a->nextaction) a->triggered = 0;
            TRIGGER[i] = 0;
            head->done = 0;
            continue;
        }
        RunPlate(i);
    }
}

// Writes the two byte arrays, then the records plate by plate in list order. The records carry no
// plate number; the loader deals them out by the counts.
void SaveTouchPlates(std::vector<uint8_t>& out) {
    ByteWriter w(out);
    w.Bytes(TRIGGER);
    w.Bytes(numactions);
    for (int32_t i = 0; i < lasttouch && i < MAXTOUCHPLATES; i++) {
        for (const touchplatetype* a = touchplate[i]; a != nullptr; a = a->nextaction) {
            const int32_t index = IndexOrNone(a->action);
            const int32_t swapindex = IndexOrNone(a->swapaction);
            WriteSaved(w, {.action = static_cast<byte>(index),
                           .swapaction = static_cast<byte>(swapindex),
                           .whichobj = SavedObject(*a, index, swapindex),
                           .tictime = a->tictime,
                           .ticcount = a->ticcount,
                           .triggered = a->triggered,
                           .complete = a->complete,
                           .done = a->done});
        }
    }
}

void LoadTouchPlates(std::span<const uint8_t> section) {
    CheckPlateCount();
    // The first test also keeps the unsigned subtraction in the second from wrapping.
    if (section.size() < static_cast<size_t>(kSaveHeader) ||
        (section.size() - kSaveHeader) % kSaveRecord != 0)
        Error("The saved touchplates have a size of %d bytes, which no level gives",
              static_cast<int>(section.size()));
    // Drops the actions linked at level set-up, since the saved ones replace them. lasttouch and
    // numclocks are kept from the set-up and used below.
    FreeActions();
    numactions.fill(0);
    ByteReader in(section, ByteFaults::Fatal, "the saved touchplates");
    // The counts go into a local array because AddTouchplateAction raises numactions itself;
    // reading them straight into numactions would double them.
    std::array<byte, MAXTOUCHPLATES> counts{};
    in.Bytes(TRIGGER);
    in.Bytes(counts);
    const int32_t records = static_cast<int32_t>((section.size() - kSaveHeader) / kSaveRecord);
    int32_t sum = 0;
    for (int32_t i = 0; i < MAXTOUCHPLATES; i++) {
        if (counts[i] != 0 && i >= lasttouch)
            Error("The saved touchplate %d has actions, but the level has %d plates", i, lasttouch);
        sum += counts[i];
    }
    // Checked before any record is read, so that the loops below use up exactly the records
    // present.
    if (sum != records) Error("The saved touchplates count %d actions but hold %d", sum, records);
    int32_t n = 0;
    for (int32_t i = 0; i < MAXTOUCHPLATES; i++) {
        for (int32_t k = 0; k < counts[i]; k++, n++) {
            char failure[80];
            std::snprintf(failure, sizeof failure,
                          "LoadTouchplates: Failed on allocation of touchplates %d of %d", n,
                          records);
            const saved_touch_type r = ReadSaved(in);
            touchplatetype* a = NewAction(failure);
            a->action = ActionOf(r.action);
            a->swapaction = ActionOf(r.swapaction);
            // Needs the statics and doors, push walls and objlist to be loaded already, as the
            // number is turned back into a pointer or checked against them.
            a->whichobj = LoadedObject(r.whichobj, r.action, r.swapaction);
            // A light that is gone is no longer worked, as when it went during play.
            if ((r.whichobj & kStaticMark) && a->whichobj == 0) a->action = a->swapaction = nullptr;
            a->tictime = r.tictime;
            a->ticcount = r.ticcount;
            a->triggered = r.triggered;
            a->complete = r.complete;
            a->done = r.done;
            // Clock k owns plate k.
            a->clocktype = i < numclocks ? 1 : 0;
            AddTouchplateAction(a, i);
        }
    }
    // The actor numbers are meaningless after this, so anything else that looks up saved actors
    // has to run earlier.
    objlist.clear();
}

}  // namespace zorv
