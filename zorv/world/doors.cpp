/*
 * Builds the doors of a level from the map, moves them tic by tic and carries out requests to
 * open, close, lock, save and load them. A request such as UseDoor only changes a door's action,
 * and MoveDoors does the movement on later tics. The leaves of a wide door are separate records,
 * and UtilizeDoor applies one action to them all. A door joins the areas on its two sides when it
 * starts to open and parts them when it is fully closed, which drives ConnectAreas. The order is
 * InitDoorList, SetupDoors, then FixDoorAreaNumbers, because the last replaces the map codes that
 * SetupDoors reads.
 */
#include "world/doors.h"

#include "actors/actor.h"
#include "actors/movement.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "sound/sounds.h"
#include "state/messages.h"
#include "world/areas.h"
#include "world/elevators.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/push_walls.h"
#include "world/tile_codes.h"
#include "world/upcalls.h"

namespace zorv {

std::array<doorobj_t*, MAXDOORS> doorobjlist;
int32_t doornum;

namespace {

// Door pictures: the panel's first of nine, the frame on the side walls and the lintel.
struct DoorLook {
    const char* panel;
    const char* side;
    const char* above;
};

constexpr DoorLook kRamDoor{"RAMDOOR1", "SIDE8", "ABOVEW3"};
constexpr DoorLook kDoor2{"DOOR2", "SIDE8", "ABOVEW3"};
constexpr DoorLook kMorvekDoor{"MVKDOOR1", "SIDE8", "ABOVEW3"};
constexpr DoorLook kSteelDoor{"SDOOR4", "SIDE8", "ABOVEW3"};
constexpr DoorLook kElevatorDoor{"EDOOR", "SIDE8", "ABOVEW3"};
// Fills the unused kinds 4 to 7, so that the table can be indexed directly; SpawnDoor refuses a
// look without a panel.
constexpr DoorLook kIllegal{nullptr, nullptr, nullptr};

// By door kind, 0 to 20.
constexpr DoorLook kDoorLooks[] = {
    kRamDoor,
    kDoor2,
    kMorvekDoor,
    kMorvekDoor,
    kIllegal,
    kIllegal,
    kIllegal,
    kIllegal,
    kRamDoor,
    kDoor2,
    kSteelDoor,
    kSteelDoor,
    kElevatorDoor,
    kMorvekDoor,
    kSteelDoor,
    {"SNDOOR", "SIDE16", "ABOVEW16"},
    {"SNADOOR", "SIDE16", "ABOVEW16"},
    {"SNKDOOR", "SIDE16", "ABOVEW16"},
    {"TNDOOR", "SIDE17", "ABOVEW17"},
    {"TNADOOR", "SIDE17", "ABOVEW17"},
    {"TNKDOOR", "SIDE17", "ABOVEW17"},
};
constexpr int32_t kNumDoorKinds = 21;
static_assert(std::size(kDoorLooks) == kNumDoorKinds);

constexpr int32_t kDoorFrames = 8;   // pictures after the closed one
constexpr int32_t kDoorStep = 4096;  // position gained or lost a tic
// One less than 16 steps of 4096, so a door closing from fully open passes 61439, 57343 and so on
// down to 4095, while an opening one passes multiples of 4096.
constexpr int32_t kDoorOpen = 0xFFFF;
constexpr int32_t kOpenTics = 164;       // closes after this many tics open
constexpr fixed kDoorwayReach = 0x5800;  // how far an actor beside a door reaches into it
constexpr word kDoorNumberMask = 0x3FFF;
constexpr int32_t MSG_DOOR = 6;
// 4 + 1 + 1 + 2 + 1 bytes, as SaveDoors writes them.
constexpr int32_t kSaveRecord = 9;

enum class Neighbour { Open, Wall, Door };

Neighbour Classify(int32_t x, int32_t y) {
    if (IsDoor(x, y)) return Neighbour::Door;
    if (IsWall(x, y)) return Neighbour::Wall;
    return Neighbour::Open;
}

// True when the door's line runs along y. Walls on two opposite sides decide first, then any mix
// of walls and doors on two opposite sides, and last a single closed neighbour above or below.
// With nothing around it the door is horizontal.
bool ChooseVertical(int32_t x, int32_t y) {
    const Neighbour up = Classify(x, y - 1);
    const Neighbour down = Classify(x, y + 1);
    const Neighbour left = Classify(x - 1, y);
    const Neighbour right = Classify(x + 1, y);
    if (up == Neighbour::Wall && down == Neighbour::Wall) return true;
    if (left == Neighbour::Wall && right == Neighbour::Wall) return false;
    if (up != Neighbour::Open && down != Neighbour::Open) return true;
    if (left != Neighbour::Open && right != Neighbour::Open) return false;
    return up != Neighbour::Open || down != Neighbour::Open;
}

fixed Centre(int32_t tile) {
    return (tile << FRACBITS) + FRACUNIT / 2;
}

// The step along a door's line: y for a vertical door, x for a horizontal one.
void LineStep(const doorobj_t& door, int32_t& dx, int32_t& dy) {
    dx = door.vertical ? 0 : 1;
    dy = door.vertical ? 1 : 0;
}

// The wide-door neighbours of a door, first in the + direction, then in the - direction.
template <typename Visit>
void ForEachWideNeighbour(int32_t door, Visit visit) {
    const doorobj_t& d = *doorobjlist[door];
    int32_t dx = 0;
    int32_t dy = 0;
    LineStep(d, dx, dy);
    for (int32_t sign : {1, -1}) {
        int32_t x = d.tilex + sign * dx;
        int32_t y = d.tiley + sign * dy;
        while (OnMap(x, y) && IsDoorTile(tilemap[x][y])) {
            const int32_t n = tilemap[x][y] & kDoorNumberMask;
            // Tiles hold DOORTILE and the door's number, and the mask leaves the number. The walk
            // in each direction ends at the first tile that is not a wide leaf, and the starting
            // door itself is not visited.
            if (n >= doornum || !(doorobjlist[n]->flags & DF_WIDE)) break;
            visit(n);
            x += sign * dx;
            y += sign * dy;
        }
    }
}

// The areas on the two sides of a door; -1 where a side is not floor.
void SideAreas(const doorobj_t& door, int32_t& area1, int32_t& area2) {
    const int32_t x = door.tilex;
    const int32_t y = door.tiley;
    const int32_t code1 =
        door.vertical ? MapSpot(x - 1, y, PLANE_WALLS) : MapSpot(x, y - 1, PLANE_WALLS);
    const int32_t code2 =
        door.vertical ? MapSpot(x + 1, y, PLANE_WALLS) : MapSpot(x, y + 1, PLANE_WALLS);
    area1 = IsFloorCode(code1) ? code1 - AREATILE : -1;
    area2 = IsFloorCode(code2) ? code2 - AREATILE : -1;
}

bool AreaReachable(int32_t area) {
    return area >= 0 && area < MAXAREAS && areabyplayer[area];
}

bool DoorAreaReachable(const doorobj_t& door) {
    // Reads the area from the door's own tile, which holds a floor code only after FixDoorArea has
    // run.
    return AreaReachable(MapSpot(door.tilex, door.tiley, PLANE_WALLS) - AREATILE);
}

void SetPicture(doorobj_t& door, int32_t offset) {
    door.texture = static_cast<word>(door.basetexture + offset);
}

void PlayAtDoor(doorobj_t& door, int32_t sound) {
    door.soundhandle = SD_PlaySoundRTP(sound, Centre(door.tilex), Centre(door.tiley));
}

// The first step of opening: the areas on both sides are joined once more.
void StartOpening(doorobj_t& door, bool connect) {
    int32_t area1 = 0;
    int32_t area2 = 0;
    SideAreas(door, area1, area2);
    if (area1 >= 0 && area2 >= 0) {
        // These are counts and not flags, so two areas stay joined while another opening between
        // them remains. Both directions change together to keep the table symmetric.
        areaconnect[area1][area2]++;
        areaconnect[area2][area1]++;
    }
    if (connect) {
        if (!insetupgame && !loadedgame) ConnectAreas();
        // Testing one side is enough after ConnectAreas, since the two floor areas are now joined
        // and are reachable together. The test comes after that call so that a door opened from
        // either side is heard.
        if (AreaReachable(area1)) PlayAtDoor(door, SD_OPENDOORSND);
    }
    door.position = kDoorStep;
    SetPicture(door, 0);
}

void DoorOpening(doorobj_t& door) {
    // Position 0 means that the areas are not joined yet. A door turned round while closing has a
    // position above 0, so it carries on without joining them again or repeating the sound.
    if (door.position == 0) {
        StartOpening(door, true);
        return;
    }
    const int32_t next = door.position + kDoorStep;
    // Opening takes 16 tics: the first sets 4096, the next 14 reach 61440, and the last would give
    // 65536 and ends at 0xFFFF.
    if (next > 0xFFFE) {
        door.action = dr_open;
        door.ticcount = 0;
        door.position = kDoorOpen;
        SetPicture(door, kDoorFrames);
        // The doorway is freed only if it still holds this door, so another thing's entry is not
        // wiped.
        if (actorat[door.tilex][door.tiley] == &door) actorat[door.tilex][door.tiley] = nullptr;
        return;
    }
    door.position = next;
    // Two steps make one picture: 8192 gives 1, 12288 still gives 1, and 61440 gives 7.
    SetPicture(door, (next + 1) >> 13);
}

void DoorClosing(doorobj_t& door) {
    const int32_t old = door.position;
    door.position -= kDoorStep;
    // While the door is more than half open only the picture changes. Coming from 65535 the
    // position is 61439 and the picture (524280 - 32760) >> 16 = 7.
    if (door.position > 32766) {
        SetPicture(door, (8 * old - 32760) >> 16);
        return;
    }
    // From the lower half on, this is called on each tic, before the door can be declared closed.
    ResolveDoorSpace(door.tilex, door.tiley);
    // Two tests are needed because the positions differ. A door that closes from fully open goes
    // from 4095 to -1, while one turned round during opening goes from 4096 to exactly 0.
    if (old == kDoorStep || door.position < 0) {
        door.action = dr_closed;
        // The sound is decided before the areas are parted, while both sides still count as
        // joined.
        if (DoorAreaReachable(door)) PlayAtDoor(door, SD_DOORHITSND);
        int32_t area1 = 0;
        int32_t area2 = 0;
        SideAreas(door, area1, area2);
        if (area1 >= 0 && area2 >= 0) {
            areaconnect[area1][area2]--;
            areaconnect[area2][area1]--;
        }
        ConnectAreas();
        door.position = 0;
        SetPicture(door, 0);
    } else {
        SetPicture(door, (old - 4095) >> 13);
    }
}

void DoorOpen(int32_t num) {
    doorobj_t& door = *doorobjlist[num];
    door.ticcount++;
    // The count goes on while something blocks the door, so a blocked door tries again on each tic
    // until it can close.
    if (door.ticcount > kOpenTics && !(door.flags & DF_NOAUTOCLOSE) && DoorReadyToClose(num))
        UtilizeDoor(num, CloseDoor);
}

bool ActorInDoorway(int32_t x, int32_t y, int32_t door_line, fixed reach, bool vertical) {
    if (!OnMap(x, y)) return false;
    const objtype* ob = AsActor(actorat[x][y]);
    if (ob == nullptr) return false;
    // The reach is 0x5800 / 0x10000 = 0.34375 of a tile. For a door at tile 10, an actor at 9.70
    // reaches 10.04 and blocks it, while one at 9.60 reaches 9.94 and does not.
    const fixed at = (vertical ? ob->x : ob->y) + reach;
    return (at >> FRACBITS) == door_line;
}

// Maps a wall code to an index into kDoorLooks, for example 33 to 15, 90 to 0 and 98 to 8. Codes
// that are not doors give -1.
int32_t DoorKind(int32_t code) {
    if (code >= 33 && code <= 35) return code - 18;
    if ((code >= 90 && code <= 93) || (code >= 98 && code <= 104)) return code - 90;
    if (code >= 154 && code <= 156) return code - 136;
    return -1;
}

void FixDoorArea(int32_t num) {
    doorobj_t& door = *doorobjlist[num];
    const int32_t x = door.tilex;
    const int32_t y = door.tiley;
    const word first =
        door.vertical ? MapSpot(x + 1, y, PLANE_WALLS) : MapSpot(x, y + 1, PLANE_WALLS);
    const word second =
        door.vertical ? MapSpot(x - 1, y, PLANE_WALLS) : MapSpot(x, y - 1, PLANE_WALLS);
    // The door takes over the floor code of one neighbouring side, the right or lower one first.
    // That overwrites its door code, so the kind cannot be read from the map afterwards. A door
    // with floor on neither side is fatal.
    if (IsFloorCode(first)) {
        MapSpot(x, y, PLANE_WALLS) = first;
    } else if (IsFloorCode(second)) {
        MapSpot(x, y, PLANE_WALLS) = second;
    } else {
        Error("FixDoors: Couldn't fix up area at x=%d y=%d\n", x, y);
    }
}

}  // namespace

const char* LockMessage(int32_t lock) {
    switch (lock) {
        case LOCK_GOLD:
            return "You need the \\EGOLD key";
        case LOCK_SILVER:
            return "You need the \\FSILVER key";
        case LOCK_IRON:
            return "You need the \\8IRON key";
        case LOCK_VAZIZO:
            return "You need the \\AVAZIZO key";
        default:
            return "This door appears to be locked";
    }
}

// Also clears the push walls, masked walls, touch plates, triggers and clocks, so it has to run
// before any of them is set up. The lists only forget their pointers; nothing is freed here.
void InitDoorList() {
    doornum = 0;
    doorobjlist.fill(nullptr);
    pwallnum = 0;
    pwallobjlist.fill(nullptr);
    maskednum = 0;
    maskobjlist.fill(nullptr);
    FIRSTMASKEDWALL = LASTMASKEDWALL = nullptr;
    FIRSTANIMMASKEDWALL = LASTANIMMASKEDWALL = nullptr;
    lasttouch = 0;
    totalactions = 0;
    for (auto& column : touchindices)
        for (byte& index : column) index = 0;
    touchplate.fill(nullptr);
    lastaction.fill(nullptr);
    numactions.fill(0);
    TRIGGER.fill(0);
    numclocks = 0;
    Clocks.fill({});
}

void SetupDoors() {
    for (int32_t y = 0; y < MAPSIZE; y++) {
        for (int32_t x = 0; x < MAPSIZE; x++) {
            const int32_t code = MapSpot(x, y, PLANE_WALLS);
            if (code >= TILE_KEYDOOR_FIRST && code <= TILE_KEYDOOR_LAST)
                Error("locked door %d being used at %d,%d", code, x, y);
            const int32_t kind = DoorKind(code);
            if (kind < 0) continue;
            // Any entry in the info plane makes the door a linked one, which OperateDoor refuses
            // and LinkedOpenDoor still opens.
            const int32_t lock = MapSpot(x, y, PLANE_INFO) != 0 ? LOCK_LINKED : LOCK_NONE;
            tilemap[x][y] = static_cast<word>(doornum);
            SpawnDoor(x, y, lock, kind);
        }
    }
}

void SpawnDoor(int32_t tilex, int32_t tiley, int32_t lock, int32_t texture) {
    if (texture < 0 || texture >= kNumDoorKinds || kDoorLooks[texture].panel == nullptr)
        Error("Illegal door value encountered\n");
    const DoorLook& look = kDoorLooks[texture];
    auto* door = static_cast<doorobj_t*>(Z_LevelMalloc(sizeof(doorobj_t), PU_LEVELSTRUCT, nullptr));
    if (door == nullptr) Error("SpawnDoor: Failed on allocation of door %d ", doornum);
    *door = {};
    door->which = DOOR;
    door->tilex = static_cast<byte>(tilex);
    door->tiley = static_cast<byte>(tiley);
    door->flags = 0;
    door->eindex = -1;
    door->position = 0;
    door->action = dr_closed;
    door->lock = static_cast<byte>(lock);
    // A key icon on the tile overrides the lock that was passed in; the icons and the locks run in
    // the same order.
    const int32_t icon = MapSpot(tilex, tiley, PLANE_OBJECTS);
    if (icon >= ICON_KEY_FIRST && icon <= ICON_KEY_LAST)
        door->lock = static_cast<byte>(icon - ICON_KEY_FIRST + LOCK_GOLD);
    // In a loaded game LoadDoors makes this entry itself, because a door saved open must leave its
    // doorway empty.
    if (!loadedgame) actorat[tilex][tiley] = door;

    door->vertical = ChooseVertical(tilex, tiley);

    door->basetexture = static_cast<word>(W_GetNumForName(look.panel));
    door->texture = door->basetexture;
    SD_PreCacheSound(SD_OPENDOORSND);
    SD_PreCacheSound(SD_CLOSEDOORSND);
    tilemap[tilex][tiley] = static_cast<word>(DOORTILE | doornum);
    door->sidepic = static_cast<word>(W_GetNumForName(look.side));
    door->alttexture = static_cast<word>(W_GetNumForName(look.above));
    // The lock pictures are consecutive lumps from "lock1" on, in the order of the locks.
    if (door->lock >= LOCK_GOLD && door->lock <= LOCK_VAZIZO)
        door->sidepic = static_cast<word>(W_GetNumForName("lock1") + door->lock - LOCK_GOLD);

    PreCacheLump(door->sidepic, PRECACHE_WALLLEVEL, CACHE_WALL);
    PreCacheLump(door->alttexture, PRECACHE_WALLLEVEL, CACHE_WALL);
    PreCacheLump(door->basetexture, PRECACHE_WALLLEVEL, CACHE_WALL);
    // The nine panel pictures must be consecutive lumps, because SetPicture adds an offset from 0
    // to 8 to the first.
    for (int32_t i = 1; i <= kDoorFrames; i++)
        PreCacheLump(door->basetexture + i, PRECACHE_WALLLEVEL, CACHE_SPRITE);

    // The ends of the door line: a wall there is drawn as the door's frame.
    int32_t dx = 0;
    int32_t dy = 0;
    LineStep(*door, dx, dy);
    for (int32_t sign : {1, -1}) {
        const int32_t x = tilex + sign * dx;
        const int32_t y = tiley + sign * dy;
        if (!OnMap(x, y)) continue;
        if (IsDoor(x, y)) {
            door->flags |= DF_WIDE;
        } else if (IsWall(x, y)) {
            tilemap[x][y] |= TILE_DOORSIDE;
        }
    }

    doorobjlist[doornum] = door;
    doornum++;
    // Filling the last slot is already fatal, so a level has at most MAXDOORS - 1 doors and the
    // write above stays inside the list.
    if (doornum >= MAXDOORS) Error("Too many doors on level!");
}

int32_t GetDoorNumber(int32_t tx, int32_t ty) {
    for (int32_t i = 0; i < doornum; i++)
        if (doorobjlist[i]->tilex == tx && doorobjlist[i]->tiley == ty) return i;
    Error("Could not find a door at x=%d y=%d\n", tx, ty);
}

void OperateDoor(int32_t keys, int32_t door, boolean localplayer) {
    const doorobj_t& d = *doorobjlist[door];
    const bool gassed =
        MapSpot(d.tilex, d.tiley, PLANE_OBJECTS) == ICON_GASGRATE && MISCVARS->GASON;
    // A door held by an elevator or shut by running gas refuses even the right key, with a sound
    // but no message.
    if ((d.flags & DF_ELEVATORHELD) || gassed) {
        if (localplayer) SD_Play(SD_NOITEMSND);
        return;
    }
    // Lock n is opened by bit n - 1 of keys. The lock is not cleared, so a later use needs the key
    // again.
    const bool keyed = d.lock >= LOCK_GOLD && d.lock <= LOCK_VAZIZO && (keys & (1 << (d.lock - 1)));
    if (d.lock == LOCK_NONE || keyed) {
        UseDoor(door);
        return;
    }
    if (localplayer) {
        AddMessage(LockMessage(d.lock), MSG_DOOR);
        SD_Play(SD_NOITEMSND);
    }
}

void UseDoor(int32_t door) {
    doorobj_t& d = *doorobjlist[door];
    switch (d.action) {
        case dr_opening:
            SD_StopSound(d.soundhandle);
            if (DoorReadyToClose(door)) UtilizeDoor(door, CloseDoor);
            break;
        case dr_closing:
            SD_StopSound(d.soundhandle);
            UtilizeDoor(door, OpenDoor);
            break;
        case dr_closed:
            UtilizeDoor(door, OpenDoor);
            break;
        case dr_open:
            if (DoorReadyToClose(door)) UtilizeDoor(door, CloseDoor);
            break;
    }
}

// Passes over the lock, since links and not keys work the door here.
void LinkedOpenDoor(int32_t door) {
    UtilizeDoor(door, OpenDoor);
}

void LinkedCloseDoor(int32_t door) {
    // A blocked door ignores the request, and nothing here repeats it.
    if (DoorReadyToClose(door)) UtilizeDoor(door, CloseDoor);
}

void OpenDoor(int32_t door) {
    doorobj_t& d = *doorobjlist[door];
    if (d.action == dr_open) {
        // Asking an open door to open restarts its waiting time.
        d.ticcount = 0;
    } else {
        d.action = dr_opening;
    }
}

void CloseDoor(int32_t door) {
    doorobj_t& d = *doorobjlist[door];
    if (d.action == dr_closed) return;
    if (DoorAreaReachable(d)) PlayAtDoor(d, SD_CLOSEDOORSND);
    d.action = dr_closing;
    // The doorway is taken from the moment closing starts. This overwrites whatever stands in
    // actorat, so callers check DoorReadyToClose first.
    actorat[d.tilex][d.tiley] = &d;
}

void LockLinkedDoor(int32_t door) {
    // A door with a key lock keeps it; only an unlocked one becomes linked.
    if (doorobjlist[door]->lock == LOCK_NONE) doorobjlist[door]->lock = LOCK_LINKED;
}

void UtilizeDoor(int32_t door, void (*action)(int32_t)) {
    action(door);
    ForEachWideNeighbour(door, action);
}

boolean DoorUnBlocked(int32_t door) {
    const doorobj_t& d = *doorobjlist[door];
    const int32_t x = d.tilex;
    const int32_t y = d.tiley;
    // An actor in the doorway blocks the door, and so does one on either side that reaches into
    // it. The reach is added on the lower side and subtracted on the upper one, so that both point
    // towards the door.
    if (AsActor(actorat[x][y]) != nullptr) return false;
    if (d.vertical) {
        return !ActorInDoorway(x - 1, y, x, kDoorwayReach, true) &&
               !ActorInDoorway(x + 1, y, x, -kDoorwayReach, true);
    }
    return !ActorInDoorway(x, y - 1, y, kDoorwayReach, false) &&
           !ActorInDoorway(x, y + 1, y, -kDoorwayReach, false);
}

boolean DoorReadyToClose(int32_t door) {
    if (doorobjlist[door]->action == dr_closed) return true;
    if (!DoorUnBlocked(door)) return false;
    bool ready = true;
    // One blocked leaf holds back the whole wide door, so that its leaves do not part.
    ForEachWideNeighbour(door, [&](int32_t n) {
        if (!DoorUnBlocked(n)) ready = false;
    });
    return ready;
}

boolean IsDoorLinked(int32_t door) {
    return doorobjlist[door]->lock == LOCK_LINKED;
}

void MoveDoors() {
    for (int32_t i = 0; i < doornum; i++) {
        doorobj_t& door = *doorobjlist[i];
        switch (door.action) {
            case dr_opening:
                DoorOpening(door);
                SD_PanRTP(door.soundhandle, Centre(door.tilex), Centre(door.tiley));
                break;
            case dr_closing:
                DoorClosing(door);
                SD_PanRTP(door.soundhandle, Centre(door.tilex), Centre(door.tiley));
                break;
            case dr_open:
                DoorOpen(i);
                break;
            case dr_closed:
                break;
        }
    }
}

void FixDoorAreaNumbers() {
    for (int32_t i = 0; i < doornum; i++) {
        FixDoorArea(i);
        // Spreads a link from one leaf to the others, so that a wide door cannot be used through
        // an unlinked leaf.
        if (doorobjlist[i]->lock == LOCK_LINKED) ForEachWideNeighbour(i, LockLinkedDoor);
    }
}

void MakeWideDoorVisible(int32_t num) {
    const doorobj_t& d = *doorobjlist[num];
    mapseen[d.tilex][d.tiley] = 1;
    ForEachWideNeighbour(
        num, [](int32_t n) { mapseen[doorobjlist[n]->tilex][doorobjlist[n]->tiley] = 1; });
}

void SaveDoors(std::vector<uint8_t>& out) {
    ByteWriter w(out);
    for (int32_t i = 0; i < doornum; i++) {
        const doorobj_t& d = *doorobjlist[i];
        // The action takes the two lowest bits of the position. At most 3 of 65536 parts are lost,
        // far less than a step: 61439 is kept as 61436 plus the action.
        w.Int32((d.position & ~3) | d.action);
        w.UInt8(d.flags);
        w.UInt8(d.lock);
        w.Int16(d.ticcount);
        w.Int8(d.eindex);
    }
}

void LoadDoors(std::span<const uint8_t> section) {
    // The records hold no tile, so the doors are built again from the map and matched by their
    // order in the list. A different count means that the records cannot belong to this level.
    SetupDoors();
    FixDoorAreaNumbers();
    const int32_t num = static_cast<int32_t>(section.size() / kSaveRecord);
    if (doornum != num || section.size() % kSaveRecord != 0)
        Error("Different number of Doors when trying to load a game\ndoornum=%d num=%d",
              static_cast<int>(doornum), static_cast<int>(num));
    ByteReader in(section, ByteFaults::Fatal, "the saved doors");
    for (int32_t i = 0; i < doornum; i++) {
        doorobj_t& d = *doorobjlist[i];
        const int32_t stored = in.Int32(0, kDoorOpen);
        const auto action = static_cast<dooraction_t>(stored & 3);
        const byte flags = in.UInt8();
        const byte lock = in.UInt8(LOCK_NONE, LOCK_LINKED);
        const int16_t ticcount = in.Int16();
        const int8_t eindex = in.Int8(-1, MAXELEVATORS - 1);
        // Joins the areas that a door not fully closed connects, without a sound or a new flood
        // fill. The position and picture that it sets are replaced in the switch below.
        if (action != dr_closed) StartOpening(d, false);
        d.action = action;
        d.flags = flags;
        d.lock = lock;
        d.ticcount = ticcount;
        d.eindex = eindex;
        switch (action) {
            case dr_closed:
                d.position = 0;
                actorat[d.tilex][d.tiley] = &d;
                SetPicture(d, 0);
                break;
            case dr_open:
                d.position = kDoorOpen;
                SetPicture(d, kDoorFrames);
                break;
            case dr_opening:
            case dr_closing:
                // A moving door fills its doorway, as it did when the game was saved.
                d.position = stored;
                // The same as (stored + 1) >> 13, the picture rule used for opening: 12288 gives
                // 1.
                SetPicture(d, (8 * stored + 8) >> 16);
                actorat[d.tilex][d.tiley] = &d;
                break;
        }
    }
}

}  // namespace zorv
