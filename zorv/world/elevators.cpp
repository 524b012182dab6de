/*
 * Carries whatever stands in one car tile to its twin tile after a timed wait, with a small state
 * machine for each elevator. InitElevators and then SetupElevators, which needs the doors to exist
 * already, fill ELEVATOR from the map. A used door or switch goes through SetNextAction, which
 * shuts the door of the car being left. ProcessElevators counts ticcount down and, at zero, lets
 * CheckElevatorStart begin the ride or ExecuteElevatorStopActions end it. Arrival puts the state
 * back to ev_doorclosing, so the same check brings the elevator to rest once the opened door has
 * shut.
 */
#include "world/elevators.h"

#include <cstdlib>
#include <utility>

#include "actors/actor.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/random.h"
#include "net/game_kind.h"
#include "sound/songs.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {

std::array<elevator_t, MAXELEVATORS> ELEVATOR;
int32_t _numelevators;

namespace {

// Plane-1 codes of the cars of elevators 0 to 7.
constexpr int32_t ICON_ELEVATOR_FIRST = 90;
constexpr int32_t ICON_ELEVATOR_LAST = 97;
// Go to the source or the destination (SetNextAction).
constexpr int32_t kToSource = 0;
// These two are arguments for SetNextAction; the field nextaction holds an estate value instead,
// ev_mts (2) or ev_mtd (3), so the two sets must not be mixed.
constexpr int32_t kToDestination = 1;
constexpr int32_t kNone = -1;

constexpr int32_t kShortRide = 70;  // both cars in one area
constexpr int32_t kLongRide = 170;
constexpr int32_t kSongRide = 560;
constexpr byte kSongChance = 24;  // of 256: the elevator song plays on a ride
constexpr int16_t kArrivalWait = 165;
constexpr int32_t kShakeTics = 10;
constexpr int32_t kSwitchIdle = 5;  // pictures after ELEVSTRT
constexpr int32_t kSwitchPressed = 6;
constexpr size_t kSaveRecord = 30;

fixed Centre(int32_t tile) {
    return (tile << FRACBITS) + FRACUNIT / 2;
}

// The first door, in door order, beside the car; the switch is on the wall opposite it.
int16_t CarDoor(int32_t n, int32_t carx, int32_t cary, int16_t& switchx, int16_t& switchy) {
    for (int32_t i = 0; i < doornum; i++) {
        const int32_t dx = doorobjlist[i]->tilex - carx;
        const int32_t dy = doorobjlist[i]->tiley - cary;
        // Only the four tiles that share an edge with the car give a sum of 1. For a car at (10,
        // 20) and a door at (11, 20), dx is 1 and the switch is at (9, 20).
        if (std::abs(dx) + std::abs(dy) != 1) continue;
        switchx = static_cast<int16_t>(carx - dx);
        switchy = static_cast<int16_t>(cary - dy);
        // Ties the door to its elevator; OperateElevatorDoor finds the elevator from a door number
        // through this.
        doorobjlist[i]->eindex = static_cast<int8_t>(n);
        return static_cast<int16_t>(i);
    }
    Error("Elevator %d has no door beside its car at x=%d y=%d", static_cast<int>(n + 1), carx,
          cary);
}

void ResetSwitch(int32_t x, int32_t y) {
    tilemap[x][y] = static_cast<word>((elevatorstart + kSwitchIdle) | TILE_ABOVEPIC);
}

// Each static shifts by whole tiles and so keeps its place within the tile: from column 10 to 30,
// 10.25 becomes 30.25. Statics already in the arrival tile stay there; nothing is swapped back.
void MoveStatics(int32_t fromx, int32_t fromy, int32_t tox, int32_t toy) {
    for (statobj_t* stat = firstactivestat; stat != nullptr; stat = stat->nextactive) {
        if (stat->tilex != fromx || stat->tiley != fromy) continue;
        stat->x += (tox - fromx) << FRACBITS;
        stat->y += (toy - fromy) << FRACBITS;
        stat->tilex = static_cast<byte>(tox);
        stat->tiley = static_cast<byte>(toy);
        // visspot points at the entry of one tile in spotvis, so it has to follow the static.
        stat->visspot = &spotvis[tox][toy];
        if (sprites[fromx][fromy] == stat) {
            sprites[fromx][fromy] = nullptr;
            sprites[tox][toy] = stat;
        }
    }
}

void MoveActors(int32_t fromx, int32_t fromy, int32_t tox, int32_t toy) {
    for (objtype* ob = firstactive; ob != nullptr; ob = ob->nextactive) {
        if (ob->tilex != fromx || ob->tiley != fromy) continue;
        ob->x += (tox - fromx) << FRACBITS;
        ob->y += (toy - fromy) << FRACBITS;
        ob->tilex = static_cast<byte>(tox);
        ob->tiley = static_cast<byte>(toy);
        // The car it left is free, the one it reached is taken.
        if (actorat[fromx][fromy] == ob) {
            actorat[fromx][fromy] = nullptr;
            actorat[tox][toy] = ob;
        }
        // The actor leaves its area list while areanumber still has the old value, and joins the
        // new one after areanumber is set from the arrival tile. An inertobj keeps its old
        // areanumber.
        if (ob->obclass != inertobj) {
            RemoveFromArea(ob);
            ob->areanumber = static_cast<byte>(MapSpot(tox, toy, PLANE_WALLS) - AREATILE);
            MakeLastInArea(ob);
        }
        if (ob == player) SHAKETICS = kShakeTics;
    }
}

bool BattleGame() {
    return gamestate.battlemode != battle_StandAloneGame;
}

// Elevator n's cars, in reading order of the map from the fifth cell of row 0.
void FindCars(std::array<int32_t, MAXELEVATORS>& cars) {
    for (int32_t y = 0; y < MAPSIZE; y++) {
        for (int32_t x = y == 0 ? 4 : 0; x < MAPSIZE; x++) {
            const int32_t code = MapSpot(x, y, PLANE_OBJECTS);
            if (code < ICON_ELEVATOR_FIRST || code > ICON_ELEVATOR_LAST) continue;
            const int32_t n = code - ICON_ELEVATOR_FIRST;
            elevator_t& e = ELEVATOR[n];
            // An sx of 0 means no car was found yet, so InitElevators must have cleared the
            // entries. The first car met becomes the source, the second the destination.
            if (e.sx == 0) {
                e.sx = static_cast<int16_t>(x);
                e.sy = static_cast<int16_t>(y);
                e.doortoopen = e.doorclosing = e.nextaction = kNone;
                _numelevators++;
            } else if (cars[n] == 1) {
                e.dx = static_cast<int16_t>(x);
                e.dy = static_cast<int16_t>(y);
            } else {
                Error("Elevator %d has a third car at x=%d y=%d: an elevator has two",
                      static_cast<int>(n + 1), x, y);
            }
            cars[n]++;
        }
    }
}

}  // namespace

void InitElevators() {
    _numelevators = 0;
    // Cleared entries are in ev_ras, the zero state: the car rests at the source.
    ELEVATOR.fill({});
}

void SetupElevators() {
    std::array<int32_t, MAXELEVATORS> cars{};
    FindCars(cars);
    // Elevators are numbered from the first code on, without gaps, and each has two cars.
    for (int32_t n = 0; n < MAXELEVATORS; n++) {
        if (cars[n] == 0) continue;
        const elevator_t& e = ELEVATOR[n];
        // _numelevators counts the different codes found. With only codes 90 and 92 on the map it
        // is 2, so n = 2 is caught as lying past a gap.
        if (n >= _numelevators)
            Error(
                "Elevator numbering must start at the first elevator code (%d) and leave no "
                "gaps: elevator %d at x=%d y=%d comes after a missing one",
                static_cast<int>(ICON_ELEVATOR_FIRST), static_cast<int>(n + 1), e.sx, e.sy);
        if (cars[n] < 2)
            Error("Elevator %d at x=%d y=%d has no second car", static_cast<int>(n + 1), e.sx,
                  e.sy);
    }
    for (int32_t n = 0; n < _numelevators; n++) {
        elevator_t& e = ELEVATOR[n];
        e.door1 = CarDoor(n, e.sx, e.sy, e.esx, e.esy);
        e.door2 = CarDoor(n, e.dx, e.dy, e.edx, e.edy);
        // The car starts at the source: the far door stays shut.
        doorobjlist[e.door2]->flags |= DF_ELEVATORHELD;
    }
}

void ProcessElevators() {
    for (int32_t i = 0; i < _numelevators; i++) {
        elevator_t& e = ELEVATOR[i];
        // While ticcount runs, the state is left alone: a count of 70 takes 70 calls, and the next
        // one acts.
        if (e.ticcount != 0) {
            e.ticcount--;
            continue;
        }
        switch (e.state) {
            case ev_mtd:
                ExecuteElevatorStopActions(&e, 1, e.dx, e.dy);
                break;
            case ev_mts:
                ExecuteElevatorStopActions(&e, 0, e.sx, e.sy);
                break;
            case ev_doorclosing:
                CheckElevatorStart(&e);
                break;
            case ev_ras:
            case ev_rad:
                break;
        }
    }
}

void OperateElevatorDoor(int32_t dnum) {
    const int32_t n = doorobjlist[dnum]->eindex;
    if (n < 0 || n >= _numelevators) return;
    elevator_t& e = ELEVATOR[n];
    switch (e.state) {
        case ev_rad:
            if (dnum == e.door1 && e.nextaction != ev_mts) SetNextAction(&e, kToSource);
            return;
        case ev_mts:
        case ev_mtd:
            return;
        // This state covers a door shutting before a ride and also the door opened on arrival.
        // Using that same door asks for nothing here; the other door asks for a ride unless it is
        // already set. ticcount keeps running, so such a call waits out the rest of the arrival
        // wait.
        case ev_doorclosing:
            if (dnum == e.doorclosing) return;
            if (dnum == e.door1) {
                if (e.nextaction != ev_mts) {
                    SetNextAction(&e, kToSource);
                } else if (e.door1 == e.door2) {
                    SetNextAction(&e, kToDestination);
                }
                return;
            }
            break;
        case ev_ras:
            break;
    }
    if (dnum == e.door2 && e.nextaction != ev_mtd) SetNextAction(&e, kToDestination);
}

void OperateElevatorSwitch(objtype* ob, int32_t elevnum, int32_t checkx, int32_t checky) {
    elevator_t& e = ELEVATOR[elevnum];
    if (e.state == ev_mts || e.state == ev_mtd) return;
    const doorobj_t& door1 = *doorobjlist[e.door1];
    // Being within one tile of door1 on both axes counts as being at the source. With door1 at
    // (11, 20), someone in the car at (10, 20) is sent to the destination.
    const bool at_source =
        std::abs(ob->tilex - door1.tilex) <= 1 && std::abs(ob->tiley - door1.tiley) <= 1;
    if (!SetNextAction(&e, at_source ? kToDestination : kToSource)) return;
    // Drops what is left of the arrival wait, up to 165 calls, so that the next ProcessElevators
    // call already checks the door.
    e.ticcount = 0;
    tilemap[checkx][checky] = static_cast<word>((elevatorstart + kSwitchPressed) | TILE_ABOVEPIC);
    SD_PlaySoundRTP(SD_TOUCHPLATESND, ob->x, ob->y);
}

// Picks the door of the car being left: door1 for a ride to the destination, door2 for one to the
// source. If that door is not ready to close, it returns 0 with nothing changed, and the request
// is dropped, not queued.
int32_t SetNextAction(elevator_t* eptr, int32_t action) {
    const int16_t door = action == kToDestination ? eptr->door1 : eptr->door2;
    if (!DoorReadyToClose(door)) return 0;
    eptr->nextaction = action == kToDestination ? ev_mtd : ev_mts;
    eptr->state = ev_doorclosing;
    eptr->doorclosing = door;
    if (doorobjlist[door]->action != dr_closed) CloseDoor(door);
    // Until arrival both doors now carry this flag; the far door has had it since setup or the
    // last departure.
    doorobjlist[door]->flags |= DF_ELEVATORHELD;
    return 1;
}

void CheckElevatorStart(elevator_t* eptr) {
    // Tried again on each call until the door is fully shut, so a door that stays open keeps the
    // elevator in ev_doorclosing.
    if (doorobjlist[eptr->doorclosing]->action != dr_closed) return;
    if (eptr->nextaction != kNone) {
        // The state must be set before SetElevatorOperationTime runs, because PlayerInElevator
        // chooses the car to look in by it.
        eptr->state = static_cast<estate>(eptr->nextaction);
        eptr->nextaction = kNone;
        if (eptr->state == ev_mts) {
            eptr->doortoopen = eptr->door1;
            SD_PlaySoundRTP(SD_ELEVATORONSND, Centre(eptr->dx), Centre(eptr->dy));
        } else {
            eptr->doortoopen = eptr->door2;
            SD_PlaySoundRTP(SD_ELEVATORONSND, Centre(eptr->sx), Centre(eptr->sy));
        }
        SetElevatorOperationTime(eptr);
    } else {
        // No ride is set, so an arrival ends here: door1 shut means rest at the source, door2 at
        // the destination.
        eptr->state = eptr->doorclosing == eptr->door1 ? ev_ras : ev_rad;
    }
    eptr->doorclosing = kNone;
}

void SetElevatorOperationTime(elevator_t* eptr) {
    const bool song_allowed = !demoplayback && !demorecord && MusicStarted() && !BattleGame() &&
                              player != nullptr && !(player->flags & FL_GODMODE) &&
                              PlayerInElevator(eptr);
    // GameRNG is drawn only when the song is allowed, so demos and battle games take no number
    // here. The limit itself, 24, still passes.
    if (song_allowed && GameRNG() <= kSongChance) {
        MU_StoreSongPosition();
        MU_StartSong(song_elevator);
        MISCVARS->elevatormusicon = true;
        eptr->ticcount = kSongRide;
        return;
    }
    const bool one_area =
        MapSpot(eptr->sx, eptr->sy, PLANE_WALLS) == MapSpot(eptr->dx, eptr->dy, PLANE_WALLS);
    eptr->ticcount = one_area ? kShortRide : kLongRide;
}

// Ends a ride; teleport_location is 1 for the destination and 0 for the source. doortoopen is
// needed for the state, the flag and the door, so it is cleared only after those steps.
void ExecuteElevatorStopActions(elevator_t* eptr, int32_t teleport_location, int32_t desttilex,
                                int32_t desttiley) {
    eptr->state = ev_doorclosing;
    eptr->doorclosing = eptr->doortoopen;
    doorobjlist[eptr->doortoopen]->flags &= ~DF_ELEVATORHELD;
    OpenDoor(eptr->doortoopen);
    SD_PlaySoundRTP(SD_ELEVATORENDSND, Centre(desttilex), Centre(desttiley));
    Teleport(eptr, teleport_location);
    eptr->ticcount = kArrivalWait;
    eptr->doortoopen = kNone;
    // SetElevatorOperationTime stored the position before the elevator song replaced the level
    // song, which resumes from there.
    if (MISCVARS->elevatormusicon) {
        MU_StartSong(song_level);
        MU_RestoreSongPosition();
        MISCVARS->elevatormusicon = false;
    }
}

void Teleport(elevator_t* eptr, int32_t destination) {
    int32_t fromx = eptr->sx;
    int32_t fromy = eptr->sy;
    int32_t tox = eptr->dx;
    int32_t toy = eptr->dy;
    // The switch of the car being left goes back to idle, whether it was pressed or a door called
    // the ride.
    if (destination == 1) {
        ResetSwitch(eptr->esx, eptr->esy);
    } else {
        std::swap(fromx, tox);
        std::swap(fromy, toy);
        ResetSwitch(eptr->edx, eptr->edy);
    }
    MoveStatics(fromx, fromy, tox, toy);
    MoveActors(fromx, fromy, tox, toy);
}

// Until the teleport the rider is still in the car being left, which in ev_mts is the destination
// car. Any other state looks in the source car, so the answer fits a ride only in ev_mts or
// ev_mtd.
boolean PlayerInElevator(elevator_t* eptr) {
    if (player == nullptr) return false;
    if (eptr->state == ev_mts) return player->tilex == eptr->dx && player->tiley == eptr->dy;
    return player->tilex == eptr->sx && player->tiley == eptr->sy;
}

void SaveElevators(std::vector<uint8_t>& out) {
    ByteWriter w(out);
    // Ten 16-bit fields take 20 bytes, the state and the zero byte 2, the last four fields 8: 30
    // in all, as kSaveRecord says. LoadElevators reads them in this same order.
    for (int32_t i = 0; i < _numelevators; i++) {
        const elevator_t& e = ELEVATOR[i];
        for (int16_t v : {e.sx, e.sy, e.dx, e.dy, e.esx, e.esy, e.edx, e.edy, e.door1, e.door2})
            w.Int16(v);
        w.Int8(e.state);
        w.Zeros(1);
        for (int16_t v : {e.doortoopen, e.doorclosing, e.ticcount, e.nextaction}) w.Int16(v);
    }
}

void LoadElevators(std::span<const uint8_t> section) {
    if (section.size() % kSaveRecord != 0 || section.size() / kSaveRecord > MAXELEVATORS)
        Error("The saved elevators take %d bytes: a level holds up to %d elevators of %d bytes",
              static_cast<int>(section.size()), MAXELEVATORS, static_cast<int>(kSaveRecord));
    _numelevators = static_cast<int32_t>(section.size() / kSaveRecord);
    ByteReader in(section, ByteFaults::Fatal, "the saved elevators");
    // Door numbers are checked against doornum, so the doors must be in place before this section
    // is read.
    const int32_t lastdoor = doornum - 1;
    for (int32_t i = 0; i < _numelevators; i++) {
        elevator_t& e = ELEVATOR[i];
        for (int16_t* tile : {&e.sx, &e.sy, &e.dx, &e.dy, &e.esx, &e.esy, &e.edx, &e.edy})
            *tile = in.Int16(0, MAPSIZE - 1);
        e.door1 = in.Int16(0, lastdoor);
        e.door2 = in.Int16(0, lastdoor);
        e.state = static_cast<estate>(in.Int8(ev_ras, ev_doorclosing));
        in.Skip(1);
        e.doortoopen = in.Int16(kNone, lastdoor);
        e.doorclosing = in.Int16(kNone, lastdoor);
        e.ticcount = in.Int16();
        e.nextaction = in.Int16(kNone, ev_doorclosing);
        // The steps that follow use the door that they wait for or open.
        if ((e.state == ev_doorclosing && e.doorclosing == kNone) ||
            ((e.state == ev_mts || e.state == ev_mtd) && e.doortoopen == kNone))
            Error("The saved elevator %d waits for no door", static_cast<int>(i + 1));
    }
}

}  // namespace zorv
