/*
 * Moves an actor one tic by its momentum. ActorMovement limits the momentum, asks ActorTryMove
 * whether the step is free, and lets MoveActor add it and update tile, occupancy and area. Riding
 * and friction come last, so friction shapes the momentum of the next tic. ActorTryMove only
 * answers whether a step is allowed; adding it is left to MoveActor or Ride. Horizontal positions
 * are 16.16 tiles, while momentumz is in 16.16 height units.
 */
#include "actors/movement.h"

#include <cstdlib>
#include <span>

#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/devices.h"
#include "actors/states.h"
#include "actors/upcalls.h"
#include "base/fixed.h"
#include "player/player_move.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

// An eighth of a tile a tic, applied to each axis by itself, so a diagonal can be faster than a
// straight move.
constexpr int32_t MAXACTORMOMENTUM = 0x2000;
constexpr int32_t STOPSPEED = 0x1FF;
// Frictions are 16.16 factors for the momentum kept each tic: 0xE000 keeps 0.875 of it, 0x7800
// about 0.47 and 0x0E00 about 0.05.
constexpr fixed PLAYERFRICTION = 0xE000;
constexpr fixed PITFRICTION = 0x0E00;
constexpr fixed ACTORFRICTION = 0x7800;
constexpr fixed DYINGFRICTION = 0xF000;
constexpr fixed RESTINGFRICTION = 0x6000;
constexpr int32_t RIDERANGE = 0x9000;
// A trial height this high under a ceiling is refused, and the actor put just below it.
constexpr int32_t CEILINGLIMIT = -30;
constexpr int32_t CEILINGHEIGHT = -28;
// Shifted right by 16 this is tile 127, the last one a trial position may reach.
constexpr uint32_t MAXPOSITION = 0x7FFFFF;

// Temp2 codes of a player in a pit.
constexpr int32_t PITFALLING = 2;
constexpr int32_t PITCLIMBING = 3;

bool KeepsFullSpeed(classtype c) {
    return c == inertobj || c == b_robobossobj || c == b_darkmonkobj || c == b_darksnakeobj ||
           c == boulderobj || c == collectorobj;
}

int32_t Clamp(int32_t v, int32_t limit) {
    return v > limit ? limit : v < -limit ? -limit : v;
}

// Scales both axes by one factor, so the heading stays: with topspeed 0x2000 and speed 0x4000 the
// factor is 0x8000 and each axis is halved.
void CapPlayerSpeed(objtype* ob) {
    int32_t top = PlayerStateOf(*ob).topspeed;
    int32_t speed = FindDistance(ob->momentumx, ob->momentumy);
    if (speed <= top) return;
    fixed scale = FixedDiv2(top, speed);
    ob->momentumx = FixedMul(ob->momentumx, scale);
    ob->momentumy = FixedMul(ob->momentumy, scale);
}

// Bounces off what refused the move: the reflected step along one axis, else a stop.
void ElastoBounce(objtype* ob, int32_t tryz) {
    // The sign flipped here must match the step just tested, because MoveActor adds the momentum
    // afterwards without another trial.
    if (ActorTryMove(ob, ob->x + ob->momentumx, ob->y - ob->momentumy, tryz)) {
        ob->momentumy = -ob->momentumy;
    } else if (ActorTryMove(ob, ob->x - ob->momentumx, ob->y + ob->momentumy, tryz)) {
        ob->momentumx = -ob->momentumx;
    } else {
        ob->momentumx = ob->momentumy = 0;
    }
}

fixed FrictionOf(const objtype* ob) {
    if (ob->obclass == playerobj) {
        int32_t code = ob->temp2;
        return code == PITFALLING || code == PITCLIMBING ? PITFRICTION : PLAYERFRICTION;
    }
    if (!(ob->flags & FL_DYING)) return ACTORFRICTION;
    // A dying actor slides on until its state points to itself, the last frame of the death, and
    // then brakes harder: 0x6000 keeps 0.375 a tic.
    return ob->state->next == ob->state ? RESTINGFRICTION : DYINGFRICTION;
}

void ApplyFriction(objtype* ob) {
    if ((ob->flags & FL_NOFRICTION) && !InCollideState(ob)) return;
    // An actor off the nominal height keeps its momentum unless its tile has a platform or a disk;
    // the player is braked at any height.
    if (ob->obclass != playerobj && ob->z != nominalheight &&
        !IsPlatform(MapSpot(ob->tilex, ob->tiley, PLANE_INFO)) &&
        DiskAt(ob->tilex, ob->tiley) == nullptr)
        return;
    // Both axes must be slow before they stop. With ACTORFRICTION, (0x180, 0x400) first shrinks to
    // (0xB4, 0x1E0) and stops on the next tic.
    if (std::abs(ob->momentumx) <= STOPSPEED && std::abs(ob->momentumy) <= STOPSPEED) {
        ob->momentumx = ob->momentumy = 0;
        return;
    }
    fixed friction = FrictionOf(ob);
    ob->momentumx = FixedMul(ob->momentumx, friction);
    ob->momentumy = FixedMul(ob->momentumy, friction);
}

// The rider's height follows the carrier without a trial, the horizontal step only when
// ActorTryMove grants it.
void Ride(objtype* ob, int32_t tryz) {
    objtype* ride = AsActor(ob->whatever);
    if (ride == nullptr) return;
    ob->z += ride->momentumz >> 16;
    if (ride->momentumx == 0 && ride->momentumy == 0) return;
    if (!ActorTryMove(ob, ob->x + ride->momentumx, ob->y + ride->momentumy, tryz)) return;
    ob->x += ride->momentumx;
    ob->y += ride->momentumy;
    ob->tilex = static_cast<byte>(ob->x >> 16);
    ob->tiley = static_cast<byte>(ob->y >> 16);
}

bool FollowsEveryMove(const objtype* ob) {
    return ob->obclass == playerobj || (ob->flags & FL_NOFRICTION) ||
           ob->obclass == b_zodavureobj || ob->obclass == h_mineobj || InCollideState(ob);
}

int32_t AreaAt(int32_t x, int32_t y) {
    return MapSpot(x, y, PLANE_WALLS) - AREATILE;
}

// The area of a tile; a door or wall tile takes the last valid one of its neighbours.
int32_t AreaOfTile(int32_t x, int32_t y) {
    int32_t area = AreaAt(x, y);
    if (ValidAreanumber(area)) return area;
    constexpr int32_t dx[] = {1, -1, 0, 0};
    constexpr int32_t dy[] = {0, 0, 1, -1};
    for (int i = 0; i < 4; i++) {
        int32_t nx = x + dx[i], ny = y + dy[i];
        if (!OnMap(nx, ny)) continue;
        int32_t a = AreaAt(nx, ny);
        if (ValidAreanumber(a)) area = a;
    }
    return area;
}

// Leaves the old area's list before areanumber changes and joins the new one after, because both
// calls get only the actor and no area number.
void ChangeArea(objtype* ob, int32_t area) {
    if (area == ob->areanumber) return;
    RemoveFromArea(ob);
    ob->areanumber = static_cast<byte>(area);
    MakeLastInArea(ob);
}

}  // namespace

bool InCollideState(const objtype* ob) {
    return ob->state != nullptr && ob->state->think == T_Collide;
}

void ActorMovement(objtype* ob) {
    if (ob->obclass == strikeguardobj && !(ob->flags & FL_DYING) && gamestate.difficulty >= 2) {
        AvoidPlayerMissile(ob);
        ob->flags &= ~FL_FULLBRIGHT;
    }
    // Only whole height units count: a momentumz of 0x18000 adds 1 to z.
    int32_t tryz = ob->z + (ob->momentumz >> 16);

    if (ob->momentumx != 0 || ob->momentumy != 0 || ob->momentumz != 0) {
        if (ob->obclass == playerobj) {
            CapPlayerSpeed(ob);
            if (!ActorTryMove(ob, ob->x + ob->momentumx, ob->y + ob->momentumy, tryz)) {
                if (ob->flags & FL_ELASTO)
                    ElastoBounce(ob, tryz);
                else
                    PlayerSlideMove(ob);
            }
            // Runs even after a refused trial, so the bounce and the slide must leave a momentum
            // that can be added as it is.
            MoveActor(ob);
        } else {
            if (!KeepsFullSpeed(ob->obclass)) {
                ob->momentumx = Clamp(ob->momentumx, MAXACTORMOMENTUM);
                ob->momentumy = Clamp(ob->momentumy, MAXACTORMOMENTUM);
            }
            // Cleared before each trial, so that afterwards the flag tells about the latest one
            // only.
            ob->flags &= ~FL_BLOCKED;
            if (!ActorTryMove(ob, ob->x + ob->momentumx, ob->y + ob->momentumy, tryz)) {
                ob->flags |= FL_BLOCKED;
                ob->momentumx = ob->momentumy = 0;
                return;
            }
            MoveActor(ob);
        }
    }

    if (ob->flags & FL_RIDING) Ride(ob, tryz);
    ApplyFriction(ob);
}

// Lets go of a carrier more than 0x9000, a little over half a tile, away on either axis. The link
// runs both ways, so both pointers are cleared together with the flag.
void ResolveRide(objtype* ob) {
    if (ob->obclass == playerobj || !(ob->flags & FL_RIDING)) return;
    objtype* ride = AsActor(ob->whatever);
    if (ride == nullptr) return;
    if (std::abs(ob->x - ride->x) > RIDERANGE || std::abs(ob->y - ride->y) > RIDERANGE) {
        ride->whatever = nullptr;
        ob->whatever = nullptr;
        ob->flags &= ~FL_RIDING;
    }
}

void MoveActor(objtype* ob) {
    ResolveRide(ob);
    int32_t oldtilex = ob->tilex, oldtiley = ob->tiley;
    ob->x += ob->momentumx;
    ob->y += ob->momentumy;
    ob->tilex = static_cast<byte>(ob->x >> 16);
    ob->tiley = static_cast<byte>(ob->y >> 16);
    if (FollowsEveryMove(ob)) {
        ob->drawx = ob->x;
        ob->drawy = ob->y;
    }
    if (ob->obclass == inertobj) return;
    if (ob->obclass == b_darksnakeobj && ob != SNAKEHEAD) {
        if (SNAKEHEAD != nullptr) ChangeArea(ob, SNAKEHEAD->areanumber);
        return;
    }
    // Clears the old tile only if this actor holds it, and claims the new one only from nothing or
    // a static, so an actor already there keeps its entry.
    if (!(ob->flags & FL_NOOCCUPY) && (ob->tilex != oldtilex || ob->tiley != oldtiley)) {
        if (actorat[oldtilex][oldtiley] == ob) actorat[oldtilex][oldtiley] = nullptr;
        thing_t* cell = actorat[ob->tilex][ob->tiley];
        if (cell == nullptr || cell->which == SPRITE) actorat[ob->tilex][ob->tiley] = ob;
    }
    ChangeArea(ob, AreaOfTile(ob->tilex, ob->tiley));
}

bool ActorTryMove(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz) {
    // Refuses the step but still changes the actor: z becomes -28 and the rise ends, so a caller
    // may find a new height after a false result. Inert actors skip this; T_Particle applies a
    // ceiling of its own.
    if (tryz < CEILINGLIMIT && LevelSky() == 0 && ob->obclass != inertobj) {
        ob->z = CEILINGHEIGHT;
        ob->momentumz = 0;
        return false;
    }
    // The casts turn negative positions into huge values, so one comparison for each axis covers
    // both map edges.
    if (static_cast<uint32_t>(tryx) > MAXPOSITION || static_cast<uint32_t>(tryy) > MAXPOSITION)
        return false;
    if (ob->obclass != playerobj && MapSpot(tryx >> 16, tryy >> 16, PLANE_INFO) == INFO_SKYWINDOW)
        return false;

    using Check = movement_status (*)(objtype*, int32_t, int32_t, int32_t);
    static constexpr Check kAllChecks[] = {CheckOtherActors, CheckRegularWalls, CheckStaticObjects,
                                           CheckMaskedWalls, CheckDoors};
    static constexpr Check kWallChecks[] = {CheckRegularWalls, CheckMaskedWalls, CheckDoors};
    classtype c = ob->obclass;
    bool wallsonly = c == inertobj || c == firejetobj || c == bladeobj;
    bool allowed = true;
    for (Check check :
         wallsonly ? std::span<const Check>(kWallChecks) : std::span<const Check>(kAllChecks)) {
        movement_status result = check(ob, tryx, tryy, tryz);
        // NO_MOVEMENT ends the trial at once, and the remaining checks do not run.
        if (result == NO_MOVEMENT) return false;
        // The later checks still run: they may correct the height.
        if (result == Z_MOVEMENT_ONLY) allowed = false;
    }
    return allowed;
}

}  // namespace zorv
