/*
 * Turns marked wall tiles into walls that slide across the map, moves them tic by tic and saves
 * their progress. SetupPushWalls spawns the walls from the object plane, and SetupPushWallLinks
 * then ties those with an info code to touchplates, which must already exist. A push or a plate
 * starts a waiting wall, and each MovePWalls call carries every active wall one step. A pushing
 * wall runs a leg of up to two tiles and may end as an ordinary wall, while a moving wall repeats
 * one-tile legs without end. Plate links and saved records know a wall by its pwallobjlist index,
 * so spawn order must stay the same.
 */
#include "world/push_walls.h"

#include <cstdlib>

#include "actors/actor.h"
#include "actors/movement.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/zone.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/plates.h"
#include "world/tile_codes.h"
#include "world/upcalls.h"

namespace zorv {

std::array<pwallobj_t*, MAXPWALLS> pwallobjlist;
int32_t pwallnum;

namespace {

// Plane-1 codes.
constexpr int32_t ICON_PUSHWALL_ANYWAY = 80;
constexpr int32_t ICON_TURBOWALL_FIRST = 256;  // .. 259: east, north, west, south
constexpr int32_t ICON_TURBOWALL_LAST = 259;
constexpr int32_t ICON_MOVEWALL_FIRST = 300;  // 300, 318, 336, 354: east, north, west, south
constexpr int32_t kMoveWallStep = 18;

constexpr int32_t kSpeedUnit = 1024;  // movement a tic per unit of speed
// The footprint decides which actorat tiles a wall claims. With FRACUNIT at 65536, a centred wall
// spans 0x1001 to 0xEFFF and claims one tile. At speed 2 it claims the next tile as well from its
// third tic.
constexpr fixed kFootprint = 0x6FFF;  // half the wall's width, a little less than a tile
constexpr int32_t MSG_DOOR = 6;
// Three 32-bit values, two bytes and a 32-bit action: 12 + 2 + 4. It must change together with the
// fields that SavePushWalls writes and LoadPushWalls reads.
constexpr size_t kSaveRecord = 18;
// The axes each direction moves along, east to south-east; y grows southward.
constexpr int32_t kDirX[] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int32_t kDirY[] = {0, -1, -1, -1, 0, 1, 1, 1};

enum WallKind { kNotAWall, kPushWall, kTurboWall, kMoveWall };

WallKind KindOfIcon(int32_t code) {
    if ((code >= ICON_ARROW_FIRST && code <= ICON_ARROW_LAST) || code == ICON_PUSHWALL_ANYWAY)
        return kPushWall;
    if (code >= ICON_TURBOWALL_FIRST && code <= ICON_TURBOWALL_LAST) return kTurboWall;
    // Only the exact multiples count: 336 is 36 past the first code and passes, while 319 leaves a
    // remainder of 1 and is no wall.
    if (code >= ICON_MOVEWALL_FIRST && code <= ICON_MOVEWALL_FIRST + 3 * kMoveWallStep &&
        (code - ICON_MOVEWALL_FIRST) % kMoveWallStep == 0)
        return kMoveWall;
    return kNotAWall;
}

// Both maps must agree that an ordinary wall stands here, so a tile whose actorat entry is
// anything but a WALL does not qualify.
bool WallAt(int32_t x, int32_t y) {
    return tilemap[x][y] != 0 && actorat[x][y] != nullptr && actorat[x][y]->which == WALL;
}

fixed Centre(int32_t tile) {
    return (tile << FRACBITS) + FRACUNIT / 2;
}

int32_t Sign(int32_t v) {
    return (v > 0) - (v < 0);
}

// True while the player's areas include this one. The range test comes first because the area is
// used as an index.
bool Reachable(int32_t area) {
    return area >= 0 && area < MAXAREAS && areabyplayer[area];
}

// Plane-0 codes of the area tiles that a moved wall joins across.
bool JoinsAcross(word code) {
    return code > AREATILE && code < AREATILE + NUMAREAS - 1;
}

int32_t AreaOf(int32_t x, int32_t y) {
    const word code = MapSpot(x, y, PLANE_WALLS);
    return IsFloorCode(code) ? code - AREATILE : -1;
}

// Takes the area from the nearest floor neighbour, trying the tile ahead, then the one behind,
// then the two sides. Diagonal and directionless walls use up, down, left, right. Walls spawned
// earlier have already had their own tile given an area code, so a wall with no open floor beside
// it can still inherit from such a neighbour.
int32_t GetAreaNumber(int32_t tilex, int32_t tiley, int32_t dir) {
    const int32_t right = AreaOf(tilex + 1, tiley);
    const int32_t left = AreaOf(tilex - 1, tiley);
    const int32_t up = AreaOf(tilex, tiley - 1);
    const int32_t down = AreaOf(tilex, tiley + 1);
    std::array<int32_t, 4> order{up, down, left, right};
    switch (dir) {
        case east:
            order = {right, left, up, down};
            break;
        case west:
            order = {left, right, up, down};
            break;
        case north:
            order = {up, down, left, right};
            break;
        case south:
            order = {down, up, left, right};
            break;
        default:
            break;
    }
    for (int32_t area : order)
        if (area >= 0) return area;
    Error("Cannot find an area number for tile at x=%d y=%d\n", tilex, tiley);
}

// Starts a leg from the wall's direction, speed and action. The speed must not be zero, since the
// leg's length in tics is a division by the step. With FRACUNIT at 65536, speed 2 steps 2048 a
// tic, so a push of two tiles takes 64 tics and a moving leg of one tile takes 32; speed 4 halves
// both.
void SetupPushWall(pwallobj_t& pw) {
    const int32_t step = pw.speed * kSpeedUnit;
    // PWALL_NODIR lies outside the direction tables, so a wall without a direction keeps the
    // momentum it had, which is zero after spawning.
    if (pw.dir <= southeast) {
        pw.momentumx = kDirX[pw.dir] * step;
        pw.momentumy = kDirY[pw.dir] * step;
    }
    if (pw.action == pw_pushing) {
        if (!loadedgame) pw.soundhandle = SD_PlaySoundRTP(SD_PUSHWALLSND, pw.x, pw.y);
        pw.state = 2 * FRACUNIT / step;
    } else if (pw.action == pw_moving) {
        pw.state = FRACUNIT / step;
    }
}

// Raises the link count in both directions so that the table stays symmetric. During setup and
// loading only the counts change, and ConnectAreas is not run for each wall.
void ConnectAcross(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const word code1 = MapSpot(x1, y1, PLANE_WALLS);
    const word code2 = MapSpot(x2, y2, PLANE_WALLS);
    if (!JoinsAcross(code1) || !JoinsAcross(code2)) return;
    areaconnect[code1 - AREATILE][code2 - AREATILE]++;
    areaconnect[code2 - AREATILE][code1 - AREATILE]++;
    if (!insetupgame && !loadedgame) ConnectAreas();
}

// Opens the tile the wall is about to leave and joins the areas on its opposite sides, above with
// below and left with right. It works on tilex and tiley, so it must run while they still name the
// tile being opened.
void ConnectPushWall(pwallobj_t& pw) {
    const int32_t x = pw.tilex;
    const int32_t y = pw.tiley;
    tilemap[x][y] = 0;
    ConnectAcross(x, y - 1, x, y + 1);
    ConnectAcross(x - 1, y, x + 1, y);
}

// Visits every tile the wall overlaps at its present x and y: one when centred, two when crossing
// an edge and up to four on a diagonal.
template <typename Visit>
void ForEachFootprintTile(const pwallobj_t& pw, Visit visit) {
    for (int32_t tx = (pw.x - kFootprint) >> FRACBITS; tx <= (pw.x + kFootprint) >> FRACBITS; tx++)
        for (int32_t ty = (pw.y - kFootprint) >> FRACBITS; ty <= (pw.y + kFootprint) >> FRACBITS;
             ty++)
            visit(tx, ty);
}

void SetActorat(pwallobj_t& pw) {
    ForEachFootprintTile(pw, [&](int32_t x, int32_t y) { actorat[x][y] = &pw; });
}

void ClearActorat(pwallobj_t& pw) {
    ForEachFootprintTile(pw, [&](int32_t x, int32_t y) {
        // Another object may have taken the tile since this wall claimed it, and that entry must
        // survive.
        if (actorat[x][y] == &pw) actorat[x][y] = nullptr;
    });
}

// The tile becomes an ordinary wall again, but the object stays in pwallobjlist as pw_pushed, so
// the indices of the other walls hold and this one can't be started again.
void FinishPushWall(pwallobj_t& pw) {
    pw.action = pw_pushed;
    actorat[pw.tilex][pw.tiley] = &walls[GetWallIndex(pw.texture)];
    tilemap[pw.tilex][pw.tiley] = pw.texture;
}

void ResetPushWall(pwallobj_t& pw) {
    pw.x = Centre(pw.tilex);
    pw.y = Centre(pw.tiley);
}

// One tic of motion: the actors in the way are pushed, the wall moves, and the tile it is in
// now is the result.
bool Advance(pwallobj_t& pw) {
    // The old footprint is worked out from x and y, so it has to be cleared before they change.
    // The callers claim the new one afterwards.
    ClearActorat(pw);
    PushWallMove(pw.num);
    pw.state--;
    pw.x += pw.momentumx;
    pw.y += pw.momentumy;
    const int32_t tx = pw.x >> FRACBITS;
    const int32_t ty = pw.y >> FRACBITS;
    // The result is true only on the tic when the wall's centre enters a different tile, which is
    // when the callers look for obstacles.
    if (tx == pw.tilex && ty == pw.tiley) return false;
    // Nothing that moves may reach the map's edge, and so none ever leaves the map.
    if (tx <= 0 || tx >= MAPSIZE - 1 || ty <= 0 || ty >= MAPSIZE - 1) {
        ShowPushWallEscape();
        Error(
            "PushWall Attempting to escape off the edge of the map\nIt is located at x=%d "
            "y=%d\nI'm Free!!!!\n",
            tx, ty);
    }
    mapseen[pw.tilex][pw.tiley] = 0;
    pw.tilex = static_cast<byte>(tx);
    pw.tiley = static_cast<byte>(ty);
    // The wall carries its area into a tile without one and takes the area of one that has.
    word& code = MapSpot(tx, ty, PLANE_WALLS);
    if (!IsFloorCode(code)) {
        code = static_cast<word>(pw.areanumber + AREATILE);
    } else {
        pw.areanumber = static_cast<byte>(code - AREATILE);
    }
    return true;
}

int32_t ArrowAt(const pwallobj_t& pw) {
    const int32_t code = MapSpot(pw.tilex, pw.tiley, PLANE_OBJECTS);
    return code >= ICON_ARROW_FIRST && code <= ICON_ARROW_LAST ? code - ICON_ARROW_FIRST : -1;
}

// A push ends when state runs out. An arrow under the resting wall arms it for another push in
// that direction; without one it becomes an ordinary wall.
void WallPushing(pwallobj_t& pw) {
    if (Advance(pw)) {
        // Looks one tile further along the path. At speed 2 the shortened leg is 32768 / 2048 = 16
        // tics, enough to go from the tile's edge to its centre.
        const int32_t bx = pw.tilex + Sign(pw.momentumx);
        const int32_t by = pw.tiley + Sign(pw.momentumy);
        // Against a wall it stops at the centre of the tile it has just entered.
        if (tilemap[bx][by] != 0) pw.state = (FRACUNIT / 2) / (pw.speed * kSpeedUnit);
        if (actorat[bx][by] != nullptr) ResolveDoorSpace(bx, by);
    }
    if (pw.state != 0) {
        SetActorat(pw);
        return;
    }
    // Snaps the wall to the exact centre. Going west or north, the tile changes one step past the
    // edge, so a shortened leg of 16 tics overshoots the centre by one step, which this removes.
    ResetPushWall(pw);
    const int32_t arrow = ArrowAt(pw);
    if (arrow < 0) {
        FinishPushWall(pw);
        return;
    }
    pw.dir = static_cast<byte>(arrow);
    pw.action = pw_npushed;
    SetActorat(pw);
    tilemap[pw.tilex][pw.tiley] = static_cast<word>(pw.texture | TILE_PUSHWALL);
    // A wall linked to a plate runs on by itself along the arrows. An unlocked one waits for a new
    // push, which will raise secretcount again, so the total goes up to match.
    if (pw.lock) {
        pw.action = pw_pushing;
        ConnectPushWall(pw);
        SetupPushWall(pw);
    } else {
        gamestate.secrettotal++;
    }
}

// Moving walls run in legs of one tile and choose their direction again at each tile centre. With
// no arrow there they keep going the same way.
void WallMoving(pwallobj_t& pw) {
    if (Advance(pw)) {
        if (Reachable(pw.areanumber))
            pw.soundhandle =
                SD_PlaySoundRTP(pw.speed == 2 ? SD_GOWALLSND : SD_TURBOWALLSND, pw.x, pw.y);
        // Advance has already cleared this wall's own entries, so whatever is found here is
        // something else.
        if (actorat[pw.tilex][pw.tiley] != nullptr) ResolveDoorSpace(pw.tilex, pw.tiley);
    }
    if (pw.state != 0) {
        SetActorat(pw);
        return;
    }
    ResetPushWall(pw);
    const int32_t arrow = ArrowAt(pw);
    if (arrow >= 0) {
        // Directions count in eighths of a turn, so a difference of 4 is a full reversal, such as
        // west (4) to east (0). Only that plays the hit sound.
        if (Reachable(pw.areanumber) && std::abs(arrow - pw.dir) == 4)
            SD_PlaySoundRTP(SD_PUSHWALLHITSND, pw.x, pw.y);
        pw.dir = static_cast<byte>(arrow);
    }
    SetupPushWall(pw);
}

int32_t TypeOf(WallKind kind, int32_t info) {
    switch (kind) {
        case kTurboWall:
            return info != 0 ? PW_TURBOWALL_WAITING : PW_TURBOWALL;
        case kMoveWall:
            return info != 0 ? PW_MOVEWALL_WAITING : PW_MOVEWALL;
        default:
            return PW_PUSHWALL;
    }
}

}  // namespace

void SetupPushWalls() {
    for (int32_t y = 0; y < MAPSIZE; y++) {
        for (int32_t x = 0; x < MAPSIZE; x++) {
            const int32_t code = MapSpot(x, y, PLANE_OBJECTS);
            const WallKind kind = KindOfIcon(code);
            if (kind == kNotAWall) continue;
            const int32_t info = MapSpot(x, y, PLANE_INFO);
            const bool wall = WallAt(x, y);
            int32_t dir = PWALL_NODIR;
            if (kind == kPushWall) {
                // An arrow on open floor is only an arrow.
                if (!wall) continue;
                if (code == ICON_PUSHWALL_ANYWAY && info != 0)
                    Error(
                        "You cannot link a pushwall which has no direction associated\n with "
                        "it at x=%d y=%d\n",
                        x, y);
                if (code != ICON_PUSHWALL_ANYWAY) dir = code - ICON_ARROW_FIRST;
            } else if (kind == kTurboWall) {
                if (!wall)
                    Error("You have to place a turbomovewall icon on a wall at x=%d y=%d", x, y);
                // The four codes step through the even directions: 257 gives 2, north, and 259
                // gives 6, south.
                dir = 2 * (code - ICON_TURBOWALL_FIRST);
            } else {
                if (!wall) Error("You have to place a movewall icon on a wall at x=%d y=%d", x, y);
                // Codes 18 apart divided by 9 also give even directions: 336 is 36 past the first,
                // giving 4, west.
                dir = (code - ICON_MOVEWALL_FIRST) / 9;
            }
            // Keeps the low 13 bits as the texture, without the flag bits above them.
            const int32_t texture = tilemap[x][y] & 0x1FFF;
            tilemap[x][y] = static_cast<word>(pwallnum);
            // Only push walls are locked by a link. Turbo and move walls with an info code wait
            // through their type instead.
            const int32_t lock = kind == kPushWall && info != 0 ? 1 : 0;
            SpawnPushWall(x, y, lock, texture, dir, TypeOf(kind, info));
        }
    }
}

void SpawnPushWall(int32_t tilex, int32_t tiley, int32_t lock, int32_t texture, int32_t dir,
                   int32_t type) {
    if (pwallnum == MAXPWALLS) Error("MAXPWALLS on level!");
    auto* pw = static_cast<pwallobj_t*>(Z_LevelMalloc(sizeof(pwallobj_t), PU_LEVELSTRUCT, nullptr));
    *pw = {};
    pw->which = PWALL;
    pw->lock = static_cast<byte>(lock);
    pw->tilex = static_cast<byte>(tilex);
    pw->tiley = static_cast<byte>(tiley);
    ResetPushWall(*pw);
    pw->num = static_cast<byte>(pwallnum);
    pw->dir = static_cast<byte>(dir);
    pw->action = pw_npushed;
    actorat[tilex][tiley] = pw;
    // The original plane-0 code must be read before the wall's area code replaces it below.
    const word floor = MapSpot(tilex, tiley, PLANE_WALLS);
    pw->flags = floor == 44 || floor == 233 ? 1 : 0;
    pw->texture = static_cast<word>(texture);
    pw->areanumber = static_cast<byte>(GetAreaNumber(tilex, tiley, dir));
    MapSpot(tilex, tiley, PLANE_WALLS) = static_cast<word>(pw->areanumber + AREATILE);
    switch (type) {
        case PW_PUSHWALL:
        case PW_MOVEWALL_WAITING:
        case PW_MOVEWALL:
            pw->speed = 2;
            break;
        case PW_TURBOWALL_WAITING:
        case PW_TURBOWALL:
            pw->speed = 4;
            break;
        default:
            Error("Illegal PushWall type passed into SpawnPushWall\n");
    }
    pwallobjlist[pwallnum] = pw;
    pwallnum++;
    // These types start at once, so their tile is opened here. The others stay solid under the
    // TILE_PUSHWALL flag until something starts them.
    if (type == PW_MOVEWALL || type == PW_TURBOWALL) {
        tilemap[tilex][tiley] = 0;
        pw->action = pw_moving;
        SetupPushWall(*pw);
    } else {
        tilemap[tilex][tiley] = static_cast<word>(texture | TILE_PUSHWALL);
        // Loading spawns the walls again, and with loadedgame set they are not added to the total
        // a second time.
        if (type == PW_PUSHWALL && !loadedgame) gamestate.secrettotal++;
    }
    SD_PreCacheSoundGroup(SD_PUSHWALLSND, SD_TURBOWALLSND);
}

void SetupPushWallLinks() {
    for (int32_t i = 0; i < pwallnum; i++) {
        const pwallobj_t& pw = *pwallobjlist[i];
        const int32_t info = MapSpot(pw.tilex, pw.tiley, PLANE_INFO);
        if (info == 0) continue;
        const int32_t code = MapSpot(pw.tilex, pw.tiley, PLANE_OBJECTS);
        // The info code packs the plate's position, x in the high byte and y in the low: 0x0A14
        // means x=10, y=20.
        const int32_t tx = info >> 8;
        const int32_t ty = info & 0xFF;
        const WallKind kind = KindOfIcon(code);
        if (code == ICON_PUSHWALL_ANYWAY)
            Error("You shouldn't be linking a nondirectional-push wall at x=%d y=%d\n", pw.tilex,
                  pw.tiley);
        const char* what = kind == kPushWall    ? "pushwall"
                           : kind == kTurboWall ? "turbomovewall"
                                                : "movewall";
        if (!OnMap(tx, ty))
            Error("The %s at x=%d y=%d is linked to x=%d y=%d, outside the map", what, pw.tilex,
                  pw.tiley, tx, ty);
        if (touchindices[tx][ty] == 0) {
            if (kind == kPushWall)
                Error("tried to link a pushwall at x=%d y=%d to a non-existent touchplate\n",
                      pw.tilex, pw.tiley);
            if (kind == kTurboWall)
                Error("tried to link a turbomovewall at x=%d y=%d to a non-existent touchplate\n",
                      pw.tilex, pw.tiley);
            Error("tried to link a movewall at x=%d y=%d to a non-existent touchplate\n", pw.tilex,
                  pw.tiley);
        }
        const touchaction_t action =
            touchactions[kind == kPushWall ? TA_ACTIVATEPUSHWALL : TA_ACTIVATEMOVEWALL];
        // The null swap action makes this one-shot, so a later firing of the plate does not undo
        // it. The wall's list index is what the action will receive.
        Link_To_Touchplate(static_cast<word>(tx), static_cast<word>(ty), action, nullptr, i, 0);
    }
}

int32_t GetPushWallNumber(int32_t tx, int32_t ty) {
    for (int32_t i = 0; i < pwallnum; i++)
        if (pwallobjlist[i]->tilex == tx && pwallobjlist[i]->tiley == ty) return i;
    Error("Could not find a push wall at x=%d y=%d\n", tx, ty);
}

// Handles a direct push. A wall with a set direction accepts only that one, while a directionless
// wall takes the direction of the push, which must be one of the eight because it indexes the
// movement tables.
void OperatePushWall(int32_t pwall, int32_t dir, boolean localplayer) {
    pwallobj_t& pw = *pwallobjlist[pwall];
    if (pw.lock) {
        if (localplayer) {
            AddMessage("This push wall appears to be locked...", MSG_DOOR);
            PlayNoWaySound();
        }
        return;
    }
    if (pw.action != pw_npushed || (pw.dir != dir && pw.dir != PWALL_NODIR)) {
        if (localplayer) PlayNoWaySound();
        return;
    }
    if (localplayer && gamestate.difficulty == 0) AddMessage("Push Wall Activated.", MSG_GAME);
    pw.dir = static_cast<byte>(dir);
    pw.action = pw_pushing;
    SD_PlaySoundRTP(SD_TOUCHPLATESND, pw.x, pw.y);
    ConnectPushWall(pw);
    SetupPushWall(pw);
    gamestate.secretcount++;
}

// Ignores the lock, so this is how a linked wall gets started. The wall must already have a
// direction; one without would spend its whole leg standing still.
void ActivatePushWall(int32_t pwall) {
    pwallobj_t& pw = *pwallobjlist[pwall];
    if (pw.action != pw_npushed) {
        SD_Play(SD_BADTOUCHSND);
        return;
    }
    pw.action = pw_pushing;
    ConnectPushWall(pw);
    SetupPushWall(pw);
    gamestate.secretcount++;
}

void ActivateMoveWall(int32_t pwall) {
    pwallobj_t& pw = *pwallobjlist[pwall];
    if (pw.action != pw_npushed) {
        SD_Play(SD_BADTOUCHSND);
        return;
    }
    pw.action = pw_moving;
    SetupPushWall(pw);
}

void ActivateAllPushWalls() {
    for (int32_t i = 0; i < pwallnum; i++)
        if (pwallobjlist[i]->dir != PWALL_NODIR) ActivatePushWall(i);
}

// Each call is one tic of motion, because state counts calls. Waiting and finished walls are
// skipped.
void MovePWalls() {
    for (int32_t i = 0; i < pwallnum; i++) {
        pwallobj_t& pw = *pwallobjlist[i];
        if (pw.action == pw_pushing) {
            WallPushing(pw);
        } else if (pw.action == pw_moving) {
            WallMoving(pw);
        } else {
            continue;
        }
        SD_PanRTP(pw.soundhandle, pw.x, pw.y);
    }
}

// Only what changes in play is stored. Texture, lock and number come back from spawning the walls
// again, so records carry no index and rely on list order.
void SavePushWalls(std::vector<uint8_t>& out) {
    ByteWriter w(out);
    for (int32_t i = 0; i < pwallnum; i++) {
        const pwallobj_t& pw = *pwallobjlist[i];
        w.Int32(pw.state);
        w.Int32(pw.x);
        w.Int32(pw.y);
        w.UInt8(pw.dir);
        w.UInt8(pw.speed);
        w.Int32(pw.action);
    }
}

// Rebuilds the walls from the map, then lays each saved record over the wall at the same index.
// The map planes must therefore still hold the original markers when this starts. An empty section
// returns before any wall is spawned.
void LoadPushWalls(std::span<const uint8_t> section) {
    if (section.empty()) return;
    SetupPushWalls();
    const int32_t num = static_cast<int32_t>(section.size() / kSaveRecord);
    if (pwallnum != num || section.size() % kSaveRecord != 0)
        Error("Different number of Push Walls when trying to load a game\npwallnum=%d num=%d",
              static_cast<int>(pwallnum), static_cast<int>(num));
    ByteReader in(section, ByteFaults::Fatal, "the saved push walls");
    // A wall stays inside the map's edge, where it can never be.
    constexpr int32_t kLow = FRACUNIT;
    constexpr int32_t kHigh = (MAPSIZE - 1) * FRACUNIT - 1;
    for (int32_t i = 0; i < pwallnum; i++) {
        pwallobj_t& pw = *pwallobjlist[i];
        // The upper limit is the longest leg possible, two tiles at the lowest speed, 2.
        const int32_t state = in.Int32(0, 2 * FRACUNIT / (2 * kSpeedUnit));
        const fixed x = in.Int32(kLow, kHigh);
        const fixed y = in.Int32(kLow, kHigh);
        const byte dir = in.UInt8(east, PWALL_NODIR);
        // The lower limit also keeps the step from being zero when SetupPushWall divides by it.
        const byte speed = in.UInt8(2, 4);
        const auto action = static_cast<pwallaction_t>(in.Int32(pw_npushed, pw_moving));
        // A moving wall with no tics left in its leg would never stop at a tile.
        if ((action == pw_pushing || action == pw_moving) && state == 0)
            Error("The saved push wall %d moves with no tics left in its leg", static_cast<int>(i));

        const int32_t mapx = pw.tilex;
        const int32_t mapy = pw.tiley;
        mapseen[mapx][mapy] = 0;
        actorat[mapx][mapy] = nullptr;
        const int32_t tx = x >> FRACBITS;
        const int32_t ty = y >> FRACBITS;
        // The wall had left its starting tile by the time of the save, so that tile is opened and
        // its areas joined before tilex and tiley move on.
        if (tx != mapx || ty != mapy) {
            ClearActorat(pw);
            tilemap[mapx][mapy] = 0;
            ConnectPushWall(pw);
        }
        word& code = MapSpot(tx, ty, PLANE_WALLS);
        if (!IsFloorCode(code)) code = static_cast<word>(pw.areanumber + AREATILE);
        pw.tilex = static_cast<byte>(tx);
        pw.tiley = static_cast<byte>(ty);
        pw.action = action;
        pw.x = x;
        pw.y = y;
        pw.dir = dir;
        pw.speed = speed;
        SetupPushWall(pw);
        // SetupPushWall has just set state to a full leg, so the saved count must be restored
        // after it, or a wall saved in mid-leg would travel too far.
        pw.state = state;
        pw.areanumber = static_cast<byte>(code - AREATILE);
        if (action == pw_pushed) {
            actorat[tx][ty] = &walls[GetWallIndex(pw.texture)];
            tilemap[tx][ty] = pw.texture;
        } else {
            SetActorat(pw);
            if (action == pw_npushed)
                tilemap[tx][ty] = static_cast<word>(pw.texture | TILE_PUSHWALL);
        }
    }
}

}  // namespace zorv
