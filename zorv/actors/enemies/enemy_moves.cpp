/*
 * Moves enemies along map arrows and in pursuit of the player, and decides when a chase turns into
 * an attack. T_Path follows arrows until SightPlayer reports the player. T_Chase first tries a
 * grab, then rolls for an attack, and otherwise keeps its course until dirchoosetime runs out or
 * something forces SelectChaseDir to choose again. Choosing a direction also moves the actor,
 * since each candidate is tested by really walking it. The position where the player was last seen
 * is kept on the actor and outranks the player's true position until it is reached.
 */
#include "actors/enemies/enemy_moves.h"

#include <cstdlib>

#include "actors/hazards/hazards.h"
#include "actors/movement.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "base/fixed.h"
#include "base/random.h"
#include "player/player_state.h"
#include "state/trig_tables.h"
#include "world/map.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

constexpr int32_t NUMDIRS = 8;
constexpr fixed ARRIVED = 0x3FFF;    // near enough to a tile centre to turn on its arrow
constexpr fixed GRABREACH = 0xB000;  // a monk or blitz guard can lay hands on the player
constexpr int32_t GRABHEIGHT = 44;
constexpr fixed CLOSEENOUGH = 0xAFFF;  // no new direction while this near the player
constexpr fixed LASTSEENREACHED = 8191;
constexpr fixed AXISDEADZONE = 0x5800;
constexpr fixed DOORSIDE = 0x1FFF;
constexpr fixed FARTHROW = 0x30000;  // nets and grenades are thrown from beyond this
constexpr fixed ZODAVUREMINRANGE = 0x40000;

constexpr std::array<std::array<int32_t, 2>, 16> Neighbours(int32_t n) {
    std::array<std::array<int32_t, 2>, 16> t{};
    // Each row holds the previous and the next direction round the circle, so row 0 of eight is
    // {7, 1}.
    for (int32_t d = 0; d < n; d++) t[d] = {(d + n - 1) % n, (d + 1) % n};
    return t;
}
constexpr auto dirorder = Neighbours(NUMDIRS);
constexpr auto dirorder16 = Neighbours(16);

template <int N>
constexpr std::array<std::array<int32_t, N>, N> StepsBetween() {
    std::array<std::array<int32_t, N>, N> t{};
    for (int a = 0; a < N; a++)
        for (int b = 0; b < N; b++) {
            int d = (a - b + N) % N;
            // The shorter way round counts: between 7 and 1 the raw difference is 6, which becomes
            // 2.
            t[a][b] = d > N / 2 ? N - d : d;
        }
    return t;
}

bool IsSixteenWay(classtype c) {
    return c == wallopobj || c == roboguardobj;
}

bool Moving(const objtype* ob) {
    return ob->momentumx != 0 || ob->momentumy != 0;
}

// Sets the direction, pushes along it and moves; true when the actor got going.
bool TryDirection(objtype* ob, int32_t dir) {
    ob->dir = static_cast<dirtype>(dir);
    // A failed attempt still leaves ob->dir changed, so a caller that runs out of options has to
    // put the old direction back.
    ParseMomentum(ob, dirangle8[dir]);
    ActorMovement(ob);
    return Moving(ob);
}

bool IsDoorAt(int32_t tx, int32_t ty) {
    // OnMap comes first, because callers ask about tiles beyond the one they stand on and tilemap
    // must not be indexed past its edge.
    return OnMap(tx, ty) && IsDoorTile(tilemap[tx][ty]);
}

// The directions SelectChaseDir has tried this call.
struct ChaseTries {
    objtype* ob;
    std::array<bool, NUMDIRS + 1> tried{};

    bool Try(int32_t d) {
        // A direction that failed once is not walked again in this call, so the fallbacks below
        // may overlap freely.
        if (d == nodir || tried[d]) return false;
        tried[d] = true;
        return TryDirection(ob, d);
    }
    // The directions from `from` toward `to` in the shorter sense (increasing on a tie),
    // `to` included.
    bool Sweep(int32_t from, int32_t to) {
        if (to == nodir || from == nodir) return false;
        int32_t up = dirorder[from][1], down = dirorder[from][0];
        // Compares the first step each way. From 0 to 3, step 1 is 2 away and step 7 is 4 away, so
        // 1, 2 and 3 are tried in turn. Adding NUMDIRS - 1 is a step back without going negative.
        int32_t sense = dirdiff[up][to] <= dirdiff[down][to] ? 1 : NUMDIRS - 1;
        for (int32_t d = from; d != to;) {
            d = (d + sense) % NUMDIRS;
            if (Try(d)) return true;
        }
        return false;
    }
    bool Neighbours(int32_t d) {
        if (d == nodir) return false;
        int32_t first = GameRNG() < 128 ? dirorder[d][0] : dirorder[d][1];
        int32_t second = first == dirorder[d][0] ? dirorder[d][1] : dirorder[d][0];
        return Try(first) || Try(second);
    }
    // Round the circle from olddir in one sense.
    bool Circle(int32_t olddir) {
        if (olddir == nodir) olddir = east;
        int32_t step = GameRNG() < 128 ? 1 : NUMDIRS - 1;
        int32_t d = olddir;
        // The test comes last so that olddir itself is the eighth and final candidate.
        do {
            d = (d + step) % NUMDIRS;
            if (Try(d)) return true;
        } while (d != olddir);
        return false;
    }
};

bool AttackChance(const objtype* ob, int32_t dist) {
    // Within one tile an attack is certain, which also keeps a distance of 0 out of the division.
    // At 10 tiles the roll must be under 30, or under 40 for classes from b_diridaobj up.
    if (dist < 2) return true;
    int32_t rolls = ob->obclass < b_diridaobj ? 300 : 400;
    return GameRNG() < rolls / dist;
}

// Turns to the player and starts the class's attack; false when the class has none.
bool StartAttack(objtype* ob) {
    ob->dir = static_cast<dirtype>(angletodir[AngleBetween(ob, player)]);
    // Clearing the timer matters even when this returns false: T_Chase then picks a new direction
    // at once.
    ob->dirchoosetime = 0;
    ob->momentumx = ob->momentumy = 0;
    int32_t far = FindDistance(player->x - ob->x, player->y - ob->y);
    // Only one net may be out at a time, and none is thrown at a captured player; the class then
    // falls through to its normal aim state.
    if (ob->obclass == overpatrolobj && far > FARTHROW && PLAYERSTATE[0].NETCAPTURED == 0 &&
        !MISCVARS->NET_IN_FLIGHT) {
        NewState(ob, &s_opbolo1);
        MISCVARS->NET_IN_FLIGHT = true;
        return true;
    }
    if (ob->obclass == morvekenforcerobj && far > FARTHROW) {
        NewState(ob, &s_enforcerthrow1);
        return true;
    }
    const statetype* aim = UpdateState(AIM, ob->obclass);
    if (aim == nullptr) return false;
    // A fresh burst gets 3 to 7 shots; a count still running is left alone.
    if ((ob->flags & FL_REPEATFIRE) && ob->temp3 == 0) ob->temp3 = GameRNG() % 5 + 3;
    // Must be set before a bullet attack, because A_Shoot raises an error on a null target.
    ob->target = player;
    NewState(ob, aim);
    return true;
}

// A death monk seizes the player, a blitz guard snatches a missile weapon.
bool Grab(objtype* ob) {
    if (ob->obclass != deathmonkobj && ob->obclass != blitzguardobj) return false;
    if (std::abs(player->x - ob->x) >= GRABREACH || std::abs(player->y - ob->y) >= GRABREACH ||
        std::abs(player->z - ob->z) >= GRABHEIGHT)
        return false;
    if (ob->obclass == deathmonkobj) {
        NewState(ob, &s_dmonkshoot1);
    } else {
        int32_t missile = PLAYERSTATE[0].missileweapon;
        // A guard already holding something, even a protection, does not steal again.
        if (ob->temp3 != 0 || missile < wp_bazooka || missile > wp_firewall) return false;
        NewState(ob, &s_blitzsteal1);
    }
    ob->momentumx = ob->momentumy = 0;
    ob->dirchoosetime = 0;
    return true;
}

}  // namespace

// Eight directions of 256 units make a full turn of 2048; the ninth entry keeps an index of nodir
// in bounds.
const std::array<int32_t, 9> dirangle8 = {0, 256, 512, 768, 1024, 1280, 1536, 1792, 2048};
const std::array<int32_t, 16> dirangle16 = {0,    128,  256,  384,  512,  640,  768,  896,
                                            1024, 1152, 1280, 1408, 1536, 1664, 1792, 1920};
const std::array<std::array<int32_t, 8>, 8> dirdiff = StepsBetween<8>();
const std::array<std::array<int32_t, 16>, 16> dirdiff16 = StepsBetween<16>();
const std::array<dirtype, 9> opposite = {west,      southwest, south,     southeast, east,
                                         northeast, north,     northwest, nodir};

int32_t NextDir16(int32_t dir) {
    return dirorder16[dir & 15][1];
}

void T_Path(objtype* ob) {
    if (ob->obclass == firejetobj || ob->obclass == bladeobj) {
        HazardPathThink(ob);
        return;
    }
    if (ob->dir == nodir) return;
    // Looking for the player is limited to calls where ticcount is 0, and a successful sighting
    // skips the path step.
    if (ob->ticcount == 0 && ob->obclass != diskobj && SightPlayer(ob)) return;
    SelectPathDir(ob);
    if (!Moving(ob)) ParseMomentum(ob, dirangle8[ob->dir]);
}

void SelectPathDir(objtype* ob) {
    if (ob->obclass == bladeobj && !(ob->flags & FL_ENABLED)) return;
    bool sixteen = IsSixteenWay(ob->obclass);
    int32_t icon = MapSpot(ob->tilex, ob->tiley, PLANE_OBJECTS);
    if (icon >= ICON_ARROW_FIRST && icon <= ICON_ARROW_LAST) {
        int32_t arrow = icon - ICON_ARROW_FIRST;
        // Map arrows know eight directions, so sixteen-way actors double them: arrow 3 becomes
        // direction 6, and both tables give 768.
        int32_t dir = sixteen ? 2 * arrow : arrow;
        fixed cx = (ob->tilex << 16) + 0x8000, cy = (ob->tiley << 16) + 0x8000;
        // Turning waits until the actor is within about a quarter tile of the centre; in tile 5,
        // centre 0x58000, that is 0x54001 to 0x5BFFF. Snapping to the centre keeps it on the new
        // line, and the test for a different direction stops it being snapped back on every call.
        if (ob->dir != dir && std::abs(ob->x - cx) <= ARRIVED && std::abs(ob->y - cy) <= ARRIVED) {
            ob->momentumx = ob->momentumy = 0;
            ob->dir = static_cast<dirtype>(dir);
            ParseMomentum(ob, sixteen ? dirangle16[dir] : dirangle8[dir]);
            ob->x = ob->drawx = cx;
            ob->y = ob->drawy = cy;
        }
    }
    if (!Moving(ob)) ParseMomentum(ob, sixteen ? dirangle16[ob->dir & 15] : dirangle8[ob->dir]);
    ActorMovement(ob);
}

void T_Chase(objtype* ob) {
    if (player == nullptr) return;
    if (Grab(ob)) return;

    if (ob->ticcount == 0) {
        if (ob->obclass != roboguardobj && CheckLine(ob, player, SIGHT)) {
            // Despite their names, these fields take fixed-point positions, not tile numbers;
            // SelectChaseDir relies on that.
            ob->targettilex = player->x;
            ob->targettiley = player->y;
        }
        if (CheckLine(ob, player, SHOOT) && !(player->flags & FL_DYING)) {
            // Distance in tiles along the longer axis, so a diagonal neighbour counts as 1.
            int32_t dist =
                std::max(std::abs(ob->tilex - player->tilex), std::abs(ob->tiley - player->tiley));
            bool attack = AttackChance(ob, dist);
            // Within four tiles this class goes on chasing and does not start an attack here.
            if (ob->obclass == b_zodavureobj &&
                FindDistance(player->x - ob->x, player->y - ob->y) <= ZODAVUREMINRANGE)
                attack = false;
            if (attack && StartAttack(ob)) return;
        }
    }

    if (ob->dirchoosetime != 0) {
        int32_t old = ob->dirchoosetime--;
        // A blocked actor, one on its last counted step or one beside a door chooses again now;
        // the rest walk straight on.
        if (!(ob->flags & FL_BLOCKED) && old != 1 && !NextToDoor(ob)) {
            if (!Moving(ob)) ParseMomentum(ob, dirangle8[ob->dir]);
            ActorMovement(ob);
            return;
        }
    }
    SelectChaseDir(ob);
    // The number of steps that cover one tile: a speed of 0x1000 gives 16, the one made while
    // choosing plus 15 straight ones. Speed must not be zero.
    ob->dirchoosetime = static_cast<int16_t>(0x10000 / ob->speed);
}

boolean NextToDoor(objtype* ob) {
    int32_t tx = ob->tilex, ty = ob->tiley;
    fixed cx = (tx << 16) + 0x8000, cy = (ty << 16) + 0x8000;
    // A door counts only if the actor is within about an eighth of a tile of the line leading
    // through it.
    if ((IsDoorAt(tx + 1, ty) || IsDoorAt(tx - 1, ty)) && std::abs(ob->y - cy) <= DOORSIDE)
        return true;
    return (IsDoorAt(tx, ty - 1) || IsDoorAt(tx, ty + 1)) && std::abs(ob->x - cx) <= DOORSIDE;
}

void SelectChaseDir(objtype* ob) {
    int32_t olddir = ob->dir;
    ChaseTries tries{ob};
    bool visible = CheckLine(ob, PLAYER[0], SIGHT);

    fixed goalx = player->x, goaly = player->y;
    // Zero in both fields means nothing is remembered. Once the actor is near the spot on both
    // axes, the goal becomes the player's real position, seen or not.
    bool lastseen = (ob->targettilex != 0 || ob->targettiley != 0) &&
                    (std::abs(ob->targettilex - ob->x) > LASTSEENREACHED ||
                     std::abs(ob->targettiley - ob->y) > LASTSEENREACHED);
    if (lastseen) {
        goalx = ob->targettilex;
        goaly = ob->targettiley;
    }
    // Map y grows southward, so dy is flipped to make north positive, as the angle tables expect.
    fixed dx = goalx - ob->x, dy = ob->y - goaly;
    // Applies only when heading for the player; a remembered spot is walked up to more closely.
    if (!lastseen && std::abs(dx) <= CLOSEENOUGH && std::abs(dy) <= CLOSEENOUGH) return;

    int32_t straight = angletodir[atan2_appx(dx, dy)];
    ob->momentumx = ob->momentumy = 0;
    // An actor without a direction gets the largest turn, which sends it to the second branch
    // below, where Sweep and its need for a starting direction do not arise.
    int32_t turn = olddir == nodir ? 4 : dirdiff[straight][olddir];
    // An axis offset under about a third of a tile is ignored, which prevents jitter between two
    // opposite directions.
    int32_t xdir = dx > AXISDEADZONE ? east : dx < -AXISDEADZONE ? west : nodir;
    int32_t ydir = dy > AXISDEADZONE ? north : dy < -AXISDEADZONE ? south : nodir;
    int32_t d1 = std::abs(dx) >= std::abs(dy) ? xdir : ydir;
    int32_t d2 = d1 == xdir ? ydir : xdir;
    // The occasional swap lets the shorter axis go first, so pursuers do not all take the same
    // route.
    if (GameRNG() < 80) std::swap(d1, d2);

    auto near = [&](int32_t d, int32_t most) {
        return d == olddir || (olddir != nodir && dirdiff[d][olddir] <= most);
    };
    // With the player in sight and a turn of at most 90 degrees, the actor turns gradually: facing
    // east with the goal due north, it tries northeast before north. Otherwise it may swing
    // straight round.
    if (visible && turn <= 2) {
        if (turn < 2 && tries.Try(straight)) return;
        if (d1 != nodir) {
            if (near(d1, 1) && tries.Try(d1)) return;
            if (tries.Sweep(olddir, d1)) return;
        }
        if (d1 == nodir && d2 == nodir) {
            ob->dir = static_cast<dirtype>(olddir);
            return;
        }
        if (d2 != nodir) {
            if (near(d2, 1) && tries.Try(d2)) return;
            if (tries.Sweep(olddir, d2)) return;
        }
    } else {
        if (tries.Try(straight)) return;
        if (d1 != straight && tries.Try(d1)) return;
        if (tries.Try(d2)) return;
        // Both axes are inside the dead zone, so there is no sideways choice to make; the actor
        // stands and gets back the direction Try overwrote.
        if (d1 == nodir && d2 == nodir) {
            ob->dir = static_cast<dirtype>(olddir);
            return;
        }
        if (tries.Neighbours(d1)) return;
        if (d2 != nodir && tries.Neighbours(d2)) return;
    }
    // Last resort: whatever is still untried, including turning back.
    if (tries.Circle(olddir)) return;
    // Every way is shut, so the actor stops, facing as before.
    ob->dir = static_cast<dirtype>(olddir);
    ob->momentumx = ob->momentumy = 0;
}

}  // namespace zorv
