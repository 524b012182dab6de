/*
 * Tests whether an actor may move to a tried position, and carries out what contact does to both
 * sides. The Check functions look at other actors, walls, statics, masked walls and doors in turn,
 * each answering with a movement_status, and they also change heights, momentum and states as they
 * go. Heights grow downward, so a smaller z is higher up and standing on something means its z
 * minus ACTORHEIGHT. Harm follows one order: DamageThing lowers the health, Collision adds
 * momentum and starts pain or death, and ReportIfPlayerKilled comes last. PushWallMove works the
 * other way round, with a moving wall looking for the actors in its path.
 */
#include <cstdlib>

#include "actors/damage.h"
#include "actors/movement.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/fixed.h"
#include "battle/battle.h"
#include "player/player_move.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/push_walls.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

// Heights between two actors, in height units.
constexpr int32_t STEPLOW = 34;   // closer than this and the other's top is within a step
// Together with STEPLOW this makes a window. An actor whose z is 34 to 82 units above that of the
// disk or column is lifted onto it, while one nearer to the same height meets it sideways.
constexpr int32_t STEPHIGH = 82;  // the highest step up onto a disk or column
// One unit less than ACTORHEIGHT, so an actor standing exactly ACTORHEIGHT above another counts as
// resting on it and not as overlapping it.
constexpr int32_t OVERLAP = ACTORHEIGHT - 1;

// These sizes are the largest distance along x and along y at which two centres still touch. They
// are 16.16 fixed-point values in which 0x10000 is one tile, so 0x9000 is a little over half a
// tile.
constexpr fixed ACTORSIZE = 0x9000;
constexpr fixed HAZARDSIZE = 0xC000;  // fire jets and blades, met by an inert body or walker
constexpr fixed STATICSIZE = 0x4500;
constexpr fixed TALLSTATICSIZE = 0x8000;
constexpr fixed BARRELEXTRA = 0x5000;
constexpr fixed SPECIALSTATICSIZE = 0x9500;
constexpr fixed PUSHWALLSIZE = 0xF000;
constexpr fixed PUSHWALLFRONT = 0xBFFF;
constexpr fixed ROLLSPACE = 0x5800;
constexpr fixed WALLSPACE = 0x5700;
constexpr int32_t CRASHSPEED = 0x2801;  // to break a pane by running through it

constexpr byte WALL_BURNING = 0x08;
constexpr byte PWALL_DAMAGES = 0x01;
constexpr uint32_t FL_DEADBODY = 0x00100000;  // a static left by a dead actor

// Masked-wall platform bits.
constexpr word MW_PLATFORM = 0x0010;
constexpr word MW_HIGHPLATFORM = 0x0100;

constexpr int32_t SPRINGDISARMED = 3;
constexpr int32_t GIBPARTICLES = 13;
constexpr int32_t CRUSHEDBODYGIBS = 8;

// The head is the one part of the snake that other actors can bump into in CheckOtherActors; the
// segments are skipped there.
bool IsSnakeSegment(const objtype* ob) {
    return ob->obclass == b_darksnakeobj && ob != SNAKEHEAD;
}

// Inert bodies, players and the enemies that walk on their own: classes up to the death-fire monk.
// The robot guard rolls; it counts with the machines here.
bool IsWalker(classtype c) {
    return c <= dfiremonkobj;
}

bool IsWalkingFoe(classtype c) {
    return c >= lowguardobj && c <= dfiremonkobj;
}

bool IsPusher(classtype c) {
    return c == roboguardobj || c == pillarobj || c == boulderobj || c == collectorobj ||
           c == diskobj;
}

bool IsTallStatic(const statobj_t* s) {
    stat_t k = s->itemnumber;
    return k == stat_bcolumn || k == stat_gcolumn || k == stat_icolumn || k == stat_disk;
}

// A refused actor that is rising or falling keeps its vertical motion, so touching a wall in
// mid-air does not leave it hanging there.
movement_status Refused(const objtype* ob) {
    return ob->momentumz != 0 ? Z_MOVEMENT_ONLY : NO_MOVEMENT;
}

bool Within(int32_t a, int32_t b, int32_t size) {
    return std::abs(a - b) <= size;
}

// A tile box around a point, kept on the map.
struct TileBox {
    int32_t x1, y1, x2, y2;
};
// The shift by 16 turns a fixed-point position into a tile number. For x = 0x52000 and size 0x5700
// the edges are 0x4C900 and 0x57700, so tiles 4 and 5 are covered. Clamping lets callers index the
// map arrays without further tests. The box only picks tiles to look at; whether something is
// really touched is usually settled by a Within test afterwards.
TileBox BoxAround(int32_t x, int32_t y, int32_t size) {
    auto clamp = [](int32_t t) { return t < 0 ? 0 : t >= MAPSIZE ? MAPSIZE - 1 : t; };
    return {clamp((x - size) >> 16), clamp((y - size) >> 16), clamp((x + size) >> 16),
            clamp((y + size) >> 16)};
}

// Lifting or lowering a player onto a surface eases its view to the new height.
void EaseView(objtype* ob, int32_t oldz) {
    if (ob->obclass != playerobj || ob->temp2 != 0) return;
    int32_t d = oldz - ob->z;
    if (d == 0) return;
    playertype& p = PlayerStateOf(*ob);
    p.heightoffset = static_cast<int16_t>(p.oldheightoffset + d);
    ob->temp2 = d < 0 ? HEIGHT_RAISING : HEIGHT_LOWERING;
}

// The old height has to be read before z is overwritten, since EaseView works from the difference
// between the two.
void StandAt(objtype* ob, int32_t z) {
    int32_t oldz = ob->z;
    ob->z = z;
    ob->momentumz = 0;
    EaseView(ob, oldz);
}

// The mover comes down on top of r, or is pushed down when below it.
void LandOnTop(objtype* ob, objtype* r, int32_t rz) {
    // A mover level with or lower than r cannot stand on it, so it gets a downward push and keeps
    // its z.
    if (ob->z >= rz) {
        ob->momentumz = 2 * GRAVITY;
        return;
    }
    ob->momentumz = 0;
    ob->z = rz - ACTORHEIGHT;
    // When at least one side is not a walker nobody is hurt. Only blades and disks form a link, in
    // which each one's whatever points at the other, and the rider is marked as riding only while
    // the carrier is enabled.
    if (!IsWalker(ob->obclass) || !IsWalker(r->obclass)) {
        if (r->obclass == bladeobj || r->obclass == diskobj) {
            ob->whatever = r;
            r->whatever = ob;
            if (r->flags & FL_ENABLED) ob->flags |= FL_RIDING;
        }
    } else if (!IsDying(r)) {
        // A walker that lands on a living walker hurts it. Damage comes before Collision because
        // Collision reads the health that is left to choose between pain and death.
        DamageThing(r, 5);
        if (ob->obclass == playerobj && r->obclass == playerobj && PlayerStateOf(*r).health <= 0)
            BATTLE_PlayerKilledPlayer(battle_kill_by_crushing, ob->dirchoosetime, r->dirchoosetime);
        // Collision adds what it is given, so passing r's own momentum doubles it: 0x1000 becomes
        // 0x2000.
        Collision(r, ob, r->momentumx, r->momentumy);
    }
}

void LaunchFromSpring(objtype* ob, objtype* spring) {
    // This is the launch speed v = sqrt(2gh) for a rise of h = z - 10, negative because up is
    // negative. The shift by 16 brings the whole-number height to the fixed-point scale of
    // GRAVITY. An actor at z 74 gets the speed for a rise of 64 units.
    ob->momentumz = -FixedSqrtHP(FixedMul(2 * GRAVITY, (ob->z - 10) << 16));
    SD_PlaySoundRTP(SD_SPRINGBOARDSND, spring->x, spring->y);
    NewState(spring, &s_spring2);
}

enum class Contact { None, Blocks, Passes };

// What touching r sideways does; Blocks when it stops the mover.
Contact Touch(objtype* ob, objtype* r) {
    // The cases are tried in order and the first match returns, so the special movers must stay
    // ahead of the general pusher case. A mover that gets Passes carries on as if r were not in
    // its way.
    classtype oc = ob->obclass, rc = r->obclass;
    if (oc == b_zodavureobj) {
        if (rc == playerobj) {
            DamageThing(r, 5);
            r->whatever = ob;
            r->temp2 = HEIGHT_RISING;
            playertype& p = PlayerStateOf(*r);
            // Each contact raises the view by 4 up to a limit of 30, so an offset of 28 becomes 30
            // and not 32. The same value goes into oldheightoffset, which EaseView uses as its
            // base.
            p.heightoffset = static_cast<int16_t>(std::min(p.heightoffset + 4, 30));
            p.oldheightoffset = p.heightoffset;
            // DamageThing copies the player's health into hitpoints, so this sees the result of
            // the hit above. The flag must be set before Collision, which is what begins the
            // death.
            if (r->hitpoints <= 0) r->flags |= FL_GIBONDEATH;
        } else {
            r->momentumx = r->momentumy = 0;
            // Setting hitpoints directly skips DamageThing, with its damage scaling and its hit
            // and death sounds. Collision then finds no hit points left and begins the death.
            r->hitpoints = 0;
            r->flags |= FL_GIBONDEATH;
        }
        Collision(r, ob, 0, 0);
        return Contact::Passes;
    }
    if (oc == b_darksnakeobj && rc == playerobj) {
        DamageThing(r, 1);
        Collision(r, ob, 0, 0);
        ReportIfPlayerKilled(r);
        return Contact::Blocks;
    }
    if (oc == boulderobj && IsWalkingFoe(rc)) {
        r->momentumx = r->momentumy = 0;
        r->hitpoints = 0;
        r->flags |= FL_GIBONDEATH;
        Collision(r, ob, 0, 0);
        SD_PlaySoundRTP(SD_ACTORSQUISHSND, r->x, r->y);
        return Contact::Passes;
    }
    // Foes have already returned above when the mover is a boulder, so for a boulder this case is
    // left with players and inert bodies. Dying actors are not pushed and fall through to Blocks.
    if (IsPusher(oc) && rc != oc && IsWalker(rc) && !IsDying(r)) {
        // Damage is dealt only on a tic when the pusher's state count stands at 0, not on every
        // tic of contact. Collectors and disks push without hurting.
        if (ob->ticcount == 0 && oc != collectorobj && oc != diskobj) DamageThing(r, 5);
        if (rc == playerobj) r->flags |= FL_SHOVED;
        // The difference brings r to exactly the pusher's momentum. With the pusher at 0x3000 and
        // r at 0x1000, 0x2000 is added and r ends at 0x3000.
        Collision(r, ob, ob->momentumx - r->momentumx, ob->momentumy - r->momentumy);
        ReportIfPlayerKilled(r);
        return Contact::Passes;
    }
    return Contact::Blocks;
}

// Half-width of the tile box used to find neighbouring areas. It does not decide contact, which
// CheckOtherActors tests with ACTORSIZE or HAZARDSIZE.
fixed OtherActorBox(const objtype* ob) {
    classtype c = ob->obclass;
    if (c == boulderobj) return 0x6E00;
    if (c == b_darksnakeobj) return 0x4090;
    return c == inertobj ? 0x3800 : 0x5800;
}

// Half-width of the mover against solid walls. Any wall tile that this box reaches counts as hit,
// so the value is also the gap kept between the actor's centre and the wall.
fixed WallBox(const objtype* ob) {
    switch (ob->obclass) {
        case playerobj:
            return 0x5700;
        case boulderobj:
            return 0x5E00;
        case b_darksnakeobj:
            return 0x3090;
        case inertobj:
            return 0x2800;
        default:
            return 0x4800;
    }
}

maskedwallobj_t* MaskedWallAt(int32_t x, int32_t y) {
    word t = tilemap[x][y];
    if (!IsMaskedWallTile(t)) return nullptr;
    int32_t num = t & TILE_PICMASK;
    // The number comes from the map tile, so it is checked against the list size before it is used
    // as an index. An empty slot also gives null, and callers treat that as no masked wall.
    return num < MAXMASKED ? maskobjlist[num] : nullptr;
}

// Gives -1 both when the tile is no door and when its door slot is empty, so a result of 0 or more
// can be used as an index without a null test.
int32_t DoorAt(int32_t x, int32_t y) {
    word t = tilemap[x][y];
    if (!IsDoorTile(t)) return -1;
    int32_t num = t & TILE_PICMASK;
    return num < MAXDOORS && doorobjlist[num] != nullptr ? num : -1;
}

}  // namespace

// Actors are kept in one list per area, so the search starts in the mover's own area and spreads
// to other areas under its tile box. Contact can lift the mover, change its momentum or hurt
// either side, so a call has effects even when it returns OK_TO_CONTINUE. A mover without a valid
// area meets nobody.
movement_status CheckOtherActors(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz) {
    std::array<bool, NUMAREAS> scanned{};
    TileBox box = BoxAround(tryx, tryy, OtherActorBox(ob));
    bool zonly = false;
    classtype oc = ob->obclass;
    int32_t area = ob->areanumber;

    while (ValidAreanumber(area)) {
        // Marking the area keeps it from being chosen again below, which is what ends the loop.
        scanned[area] = true;
        for (objtype* r = firstareaactor[area]; r != nullptr; r = r->nextinarea) {
            if (r == ob || IsSnakeSegment(r)) continue;
            if (oc == b_darksnakeobj && r->obclass == b_darksnakeobj) continue;
            classtype rc = r->obclass;
            // Inert bodies and walking foes meet fire jets and blades at the wider distance, and
            // do so even when the hazard is not blocking. A foe already in a collide state gets
            // the normal size, and so does a player.
            bool enlarged = (rc == firejetobj || rc == bladeobj) &&
                            (oc == inertobj || IsWalkingFoe(oc)) && !InCollideState(ob);
            fixed size = enlarged ? HAZARDSIZE : ACTORSIZE;
            if (!Within(tryx, r->x, size) || !Within(tryy, r->y, size)) continue;

            // The spring fires only for an actor standing at its level, within 4 units and with no
            // vertical motion. The launch sets momentumz, so the same spring does not fire again
            // on the way up.
            if (rc == springobj && r->state != nullptr && (r->state->condition & SF_UP) &&
                r->temp1 != SPRINGDISARMED && levelheight > 1 && std::abs(r->z - ob->z) <= 4 &&
                ob->momentumz == 0)
                LaunchFromSpring(ob, r);
            // An actor higher than the jet passes over it untouched.
            if (rc == firejetobj && ob->z < r->z) continue;
            if (!(r->flags & FL_BLOCKING) && !enlarged) continue;

            // For a crushing column the height that counts is held in temp2, so the tests below
            // must use rz and not r->z.
            int32_t rz = rc == crushcolobj ? r->temp2 : r->z;
            // dzt is the height gap now and dztp1 the gap at the tried height. Comparing the two
            // tells a sideways bump, where both are small, from a landing, where only the second
            // is.
            int32_t dzt = std::abs(rz - ob->z);
            int32_t dztp1 = std::abs(rz - tryz);

            // Steps the mover up onto a disk. With the disk at z 100, a mover at z 50 differs by
            // -50, which lies between -82 and -34, and is lifted; one at z 80 differs by -20 and
            // is handled as a sideways touch.
            if (rc == diskobj && dztp1 <= ACTORHEIGHT && oc != b_zodavureobj && !IsDying(ob) &&
                ob->z - rz >= -STEPHIGH && ob->z - rz <= -STEPLOW) {
                int32_t oldz = ob->z;
                ob->z = rz - ACTORHEIGHT;
                EaseView(ob, oldz);
                // tryz was worked out from the old height, so it is rebuilt. A mover on its way up
                // then ends more than ACTORHEIGHT above the disk, which skips LandOnTop and keeps
                // the jump going.
                tryz = ob->z + (ob->momentumz >> 16);
                if (std::abs(rz - tryz) <= ACTORHEIGHT) LandOnTop(ob, r, rz);
                continue;
            }
            // The distance here is taken from the present position, not the tried one, so it finds
            // pairs that already share space. Refusing the move would leave them stuck in each
            // other.
            if (IsWalker(oc) && IsWalker(rc) &&
                std::max(std::abs(ob->x - r->x), std::abs(ob->y - r->y)) < size && dzt >= STEPLOW &&
                dzt <= OVERLAP && dztp1 <= OVERLAP) {
                // Already overlapping: the higher one is put on the lower one.
                if (ob->z < rz)
                    ob->z = rz - ACTORHEIGHT;
                else
                    r->z = ob->z - ACTORHEIGHT;
                // If the mover was the higher one, it now stands on r and hurts it. If r was put
                // on top instead, the mover is below r->z and LandOnTop only pushes it down.
                if (!IsDying(ob)) LandOnTop(ob, r, r->z);
                continue;
            }
            if (dztp1 <= OVERLAP && dzt <= OVERLAP) {
                if (Touch(ob, r) == Contact::Passes) continue;
                if (oc == playerobj && (ob->flags & FL_ELASTO)) {
                    ob->momentumx = -ob->momentumx;
                    continue;
                }
                // An airborne mover does not return here. The scan goes on so that the remaining
                // actors are still tested, including any it may land on.
                if (ob->momentumz == 0) return NO_MOVEMENT;
                zonly = true;
            } else if (dztp1 <= ACTORHEIGHT && dzt > OVERLAP && !IsDying(ob)) {
                LandOnTop(ob, r, rz);
            }
        }

        area = -1;
        for (int32_t y = box.y1; y <= box.y2 && area < 0; y++)
            for (int32_t x = box.x1; x <= box.x2; x++) {
                // Tiles that hold no area number, such as walls, give an invalid area and are
                // passed over. Once an area is found, the test in the outer loop ends the search.
                int32_t a = MapSpot(x, y, PLANE_WALLS) - AREATILE;
                if (ValidAreanumber(a) && !scanned[a]) {
                    area = a;
                    break;
                }
            }
    }
    return zonly ? Z_MOVEMENT_ONLY : OK_TO_CONTINUE;
}

// The first wall found in the box decides the result, so its effects happen once per call even
// when the box touches several walls.
movement_status CheckRegularWalls(objtype* ob, int32_t tryx, int32_t tryy, int32_t) {
    TileBox box = BoxAround(tryx, tryy, WallBox(ob));
    for (int32_t y = box.y1; y <= box.y2; y++)
        for (int32_t x = box.x1; x <= box.x2; x++) {
            thing_t* t = actorat[x][y];
            if (t == nullptr) continue;
            if (t->which == PWALL) {
                auto* pw = static_cast<pwallobj_t*>(t);
                // A push wall can stand between two tiles, so its real position is tested and not
                // just the tile where it is listed. It refuses the whole move, vertical motion
                // included.
                if (Within(tryx, pw->x, PUSHWALLSIZE) && Within(tryy, pw->y, PUSHWALLSIZE))
                    return NO_MOVEMENT;
                continue;
            }
            if (t->which != WALL) continue;
            auto* wall = static_cast<wall_t*>(t);
            if (ob->obclass == boulderobj) {
                NewState(ob, &s_bouldersink1);
                SD_PlaySoundRTP(SD_BOULDERHITSND, ob->x, ob->y);
            } else if (ob->obclass == playerobj && !IsDying(ob) && !(ob->flags & FL_ASBESTOS) &&
                       (wall->flags & WALL_BURNING)) {
                DamageThing(ob, 5);
                Collision(ob, wall, 0, 0);
                ReportIfPlayerKilled(ob);
                SD_PlaySoundRTP(SD_PLAYERBURNEDSND, ob->x, ob->y);
            } else if (ob->obclass == inertobj && ob->dirchoosetime == -3 && ob->z >= -27 &&
                       ((x == ob->tilex) != (y == ob->tiley))) {
                // A gib that meets a wall face runs down it.
                BloodDrip(ob, x, y);
                return NO_MOVEMENT;
            }
            return Refused(ob);
        }
    return OK_TO_CONTINUE;
}

movement_status CheckStaticObjects(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz) {
    bool isplayer = ob->obclass == playerobj;
    TileBox box = BoxAround(tryx, tryy, isplayer ? 0x14800 : 0x4800);
    bool zonly = false;
    for (int32_t y = box.y1; y <= box.y2; y++)
        for (int32_t x = box.x1; x <= box.x2; x++) {
            statobj_t* s = sprites[x][y];
            if (s == nullptr) {
                // A static can also be registered in actorat, so that is tried when the sprites
                // entry is empty.
                thing_t* t = actorat[x][y];
                if (t != nullptr && t->which == SPRITE) s = static_cast<statobj_t*>(t);
            }
            if (s == nullptr) continue;
            bool special = s->itemnumber == stat_heatgrate || s->itemnumber == stat_pit;
            if (!(s->flags & FL_BLOCKING) && !special) continue;
            bool tall = IsTallStatic(s);
            fixed size = tall ? TALLSTATICSIZE : STATICSIZE;
            if (s->itemnumber == stat_ironbarrel || s->itemnumber == stat_bonusbarrel)
                size += BARRELEXTRA;
            if (special && !isplayer) size = InCollideState(ob) ? STATICSIZE : SPECIALSTATICSIZE;
            if (!Within(tryx, s->x, size) || !Within(tryy, s->y, size)) continue;

            int32_t dzt = std::abs(ob->z - s->z);
            int32_t dztp1 = std::abs(tryz - s->z);
            if (tall && dztp1 <= ACTORHEIGHT && ob->obclass != b_zodavureobj && !IsDying(ob) &&
                ob->z - s->z >= -STEPHIGH && ob->z - s->z <= -STEPLOW) {
                int32_t oldz = ob->z;
                ob->z = s->z - ACTORHEIGHT;
                EaseView(ob, oldz);
                // Marks the mover as clear of the column before the move, so the landing branch
                // below takes it and not the blocking one. That branch then sets its final height
                // and stops its fall, unless upward motion carries it clear.
                dzt = ACTORHEIGHT;
                tryz = ob->z + (ob->momentumz >> 16);
                dztp1 = std::abs(tryz - s->z);
            }
            if (special) {
                if (ob->obclass == b_darksnakeobj && s->itemnumber == stat_heatgrate) {
                    // Head and links have different heated frames. The think function tells them
                    // apart, so it must be read before NewState replaces the state.
                    bool head = ob->state != nullptr && ob->state->think == T_DarkSnakeChase;
                    NewState(ob, head ? &s_darkmonkredhead : &s_darkmonkredlink);
                    ob->temp3++;
                }
                continue;
            }
            if (dztp1 <= OVERLAP && dzt <= OVERLAP) {
                if (ob->obclass == boulderobj) {
                    if (tall) {
                        NewState(ob, &s_bouldersink1);
                    } else {
                        // DamageThing ignores statics that are not shootable, so the flag is set
                        // first. The damage equals the hit points left, and the boulder rolls on.
                        s->flags |= FL_SHOOTABLE;
                        DamageThing(s, s->hitpoints);
                    }
                    continue;
                }
                if (ob->momentumz == 0) return NO_MOVEMENT;
                zonly = true;
            } else if (dztp1 <= ACTORHEIGHT && dzt > OVERLAP && !IsDying(ob)) {
                // From below, the mover is pushed down; from above, it comes to rest on top.
                // Unlike landing on a walker, this hurts nobody.
                if (s->z < ob->z)
                    ob->momentumz = 2 * GRAVITY;
                else {
                    ob->z = s->z - ACTORHEIGHT;
                    ob->momentumz = 0;
                }
            }
        }
    return zonly ? Z_MOVEMENT_ONLY : OK_TO_CONTINUE;
}

// Only the tile under the tried centre is looked at, with no box around it. The wall's flags
// decide at which heights an actor may pass under, through or over it.
movement_status CheckMaskedWalls(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz) {
    int32_t tx = tryx >> 16, ty = tryy >> 16;
    maskedwallobj_t* mw = MaskedWallAt(tx, ty);
    if (mw == nullptr) return OK_TO_CONTINUE;
    word f = mw->flags;

    if (ob->obclass == inertobj) {
        // The pane runs through the tile's centre; a body leaving it on its own side passes.
        fixed centre = mw->vertical ? (tx << 16) + 0x8000 : (ty << 16) + 0x8000;
        int32_t d0 = (mw->vertical ? ob->x : ob->y) - centre;
        int32_t d1 = (mw->vertical ? tryx : tryy) - centre;
        // Same sign and a growing distance mean the body is moving away without crossing the pane.
        // In tile 5 the centre is 0x58000, so going from 0x59000 to 0x5A000 passes, while the way
        // back goes on to the tests below.
        if (((d0 < 0 && d1 < 0) || (d0 > 0 && d1 > 0)) && std::abs(d1) > std::abs(d0))
            return OK_TO_CONTINUE;
    }
    if (f & MW_BLOCKING) {
        bool breakable = (f & MW_SHOOTABLE) && (f & MW_BLOCKINGCHANGES);
        // Any living actor on the floor that is fast enough breaks the pane, but only a player is
        // hurt by it, for 10 points before difficulty scaling.
        if (breakable && ob->z >= nominalheight && !IsDying(ob) &&
            FindDistance(ob->momentumx, ob->momentumy) >= CRASHSPEED) {
            if (ob->obclass == playerobj) {
                DamageThing(ob, 10);
                Collision(ob, mw, 0, 0);
            }
            UpdateMaskedWall(tilemap[tx][ty] & TILE_PICMASK);
            if (tryz < nominalheight) ob->momentumz = 0;
            return OK_TO_CONTINUE;
        }
        return Refused(ob);
    }
    if (f & MW_DOGWALL) {
        if (ob->obclass == playerobj && (ob->flags & FL_DOGMODE) && ob->z >= nominalheight)
            return OK_TO_CONTINUE;
        return Refused(ob);
    }

    int32_t z = ob->z;
    bool low = f & MW_PLATFORM, high = f & MW_HIGHPLATFORM, above = f & MW_ABOVEPASSABLE;
    // Passage over a platform near the ceiling. With maxheight 200, an actor at z 129 or lower is
    // refused; one above that whose tried height is 104 or lower is set standing at 104.
    auto top = [&]() -> movement_status {
        if (z >= maxheight - 71) return Z_MOVEMENT_ONLY;
        if (tryz >= maxheight - 96) {
            StandAt(ob, maxheight - 96);
            return OK_TO_CONTINUE;
        }
        return OK_TO_CONTINUE;
    };
    if (low && high) return top();
    if (low && above && z >= 20) {
        if (z < nominalheight) return Z_MOVEMENT_ONLY;
        if (tryz >= nominalheight) ob->momentumz = 0;
        return OK_TO_CONTINUE;
    }
    if (low) {
        // The low platform can be entered from any z under 20, which allows a step up of at most
        // 24 units, from 19 to -5. An actor whose tried height stays above -5 flies over it
        // without being set down.
        if (z >= 20) return Z_MOVEMENT_ONLY;
        if (tryz < -5) return OK_TO_CONTINUE;
        StandAt(ob, -5);
        return OK_TO_CONTINUE;
    }
    if (high) {
        if (!above) {
            if (z >= maxheight - 71) return Z_MOVEMENT_ONLY;
            if (tryz >= maxheight - 96) {
                StandAt(ob, maxheight - 96);
                return OK_TO_CONTINUE;
            }
        }
        // Height 64 is the limit for going underneath. An actor at z 80 trying for 60 still gets
        // through, but loses its vertical momentum so that it does not rise into the platform.
        if (z < 64) return tryz > 64 ? OK_TO_CONTINUE : Z_MOVEMENT_ONLY;
        if (tryz <= 64) ob->momentumz = 0;
        return OK_TO_CONTINUE;
    }
    // With neither platform flag set, the way through is at floor level. An actor in the air is
    // refused, and one that tries to rise inside the opening is held down.
    if (z < nominalheight) return Z_MOVEMENT_ONLY;
    if (tryz < nominalheight) ob->momentumz = 0;
    return OK_TO_CONTINUE;
}

// An open door lets floor-level actors through. For an enemy that is able to open doors, a closed
// one starts opening, yet this call still refuses the move; it gets through on a later try, once
// the action is dr_open.
movement_status CheckDoors(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz) {
    int32_t tx = tryx >> 16, ty = tryy >> 16;
    int32_t num = DoorAt(tx, ty);
    if (num < 0) return OK_TO_CONTINUE;
    doorobj_t* door = doorobjlist[num];
    if (door->action == dr_open && ob->z >= nominalheight) {
        if (tryz < nominalheight) ob->momentumz = 0;
        return OK_TO_CONTINUE;
    }
    classtype c = ob->obclass;
    if (c == inertobj) return OK_TO_CONTINUE;
    if (c == playerobj || c > b_darksnakeobj || InCollideState(ob)) return NO_MOVEMENT;
    // Locks and elevator holds stop every enemy that gets this far except b_diridaobj.
    if (((door->flags & DF_ELEVATORHELD) || door->lock != LOCK_NONE) && c != b_diridaobj)
        return NO_MOVEMENT;
    if (MISCVARS->GASON && MapSpot(tx, ty, PLANE_OBJECTS) == ICON_GASGRATE) return NO_MOVEMENT;
    // The enemy waits until the door is open.
    ob->door_to_open = static_cast<int8_t>(num);
    LinkedOpenDoor(num);
    if (door->eindex != -1) OperateElevatorDoor(num);
    return NO_MOVEMENT;
}

// Looks at the tile map alone, so statics and actors do not count. True means that no tile in the
// box is occupied.
bool WallCheck(int32_t tryx, int32_t tryy) {
    TileBox box = BoxAround(tryx, tryy, WALLSPACE);
    for (int32_t y = box.y1; y <= box.y2; y++)
        for (int32_t x = box.x1; x <= box.x2; x++)
            if (tilemap[x][y] != 0) return false;
    return true;
}

// A yes or no test without side effects, unlike the Check functions. Tiles are tested first and
// then the actors of the mover's own area only, so an actor just across an area border is not
// noticed.
bool QuickSpaceCheck(objtype* ob, int32_t tryx, int32_t tryy) {
    TileBox box = BoxAround(tryx, tryy, ROLLSPACE);
    for (int32_t y = box.y1; y <= box.y2; y++)
        for (int32_t x = box.x1; x <= box.x2; x++) {
            thing_t* t = actorat[x][y];
            if (t != nullptr && t->which != ACTOR) return false;
            if (sprites[x][y] != nullptr && (sprites[x][y]->flags & FL_BLOCKING)) return false;
            if (tilemap[x][y] != 0) return false;
        }
    if (!ValidAreanumber(ob->areanumber)) return true;
    for (objtype* r = firstareaactor[ob->areanumber]; r != nullptr; r = r->nextinarea) {
        if (r == ob || (r->flags & FL_NOOCCUPY)) continue;
        if (!Within(r->x, tryx, ACTORSIZE) || !Within(r->y, tryy, ACTORSIZE)) continue;
        if (r == ob->whatever || r->whatever == ob->whatever) continue;
        return false;
    }
    return true;
}

// Clears bodies out of a door tile and leaves particles in their place.
void ResolveDoorSpace(int32_t tilex, int32_t tiley) {
    for (statobj_t* s = FIRSTSTAT; s != nullptr;) {
        // Read the link first: the body is removed.
        statobj_t* next = s->statnext;
        if (s->tilex == tilex && s->tiley == tiley && (s->flags & FL_DEADBODY)) {
            // The body may still be registered as a player's corpse. The entry is cleared so that
            // DEADPLAYER does not keep pointing at a removed static.
            if (s->linked_to >= 0 && s->linked_to < MAXDEADPLAYERS && DEADPLAYER[s->linked_to] == s)
                DEADPLAYER[s->linked_to] = nullptr;
            // The position is copied because s must not be read after RemoveStatic, and the
            // particles and the sound still need it.
            int32_t x = s->x, y = s->y, z = s->z;
            RemoveStatic(s);
            SpawnSlowParticles(GIBPARTICLES, CRUSHEDBODYGIBS, x, y, z);
            SD_PlaySoundRTP(SD_ACTORSQUISHSND, x, y);
        }
        s = next;
    }
}

namespace {

// Whether a lies in front of a wall moving in its direction; (nx, ny) is its next position.
bool AheadOfWall(const objtype* a, const pwallobj_t* pw, int32_t nx, int32_t ny) {
    bool closex = Within(a->x, nx, PUSHWALLFRONT), closey = Within(a->y, ny, PUSHWALLFRONT);
    // Being in front is judged from the wall's present position, while the sideways distance uses
    // the next one. A wall at x 0x58000 heading east has an actor at x 0x60000 ahead of it if
    // their y values differ by no more than 0xBFFF. For diagonal walls either of the two sides is
    // enough.
    bool eastrule = a->x > pw->x && closey, westrule = a->x < pw->x && closey;
    bool northrule = a->y < pw->y && closex, southrule = a->y > pw->y && closex;
    switch (pw->dir) {
        case east:
            return eastrule;
        case west:
            return westrule;
        case north:
            return northrule;
        case south:
            return southrule;
        case northeast:
            return northrule || eastrule;
        case southeast:
            return southrule || eastrule;
        case northwest:
            return northrule || westrule;
        case southwest:
            return southrule || westrule;
        default:
            return false;
    }
}

}  // namespace

// Handles the actors a wall is about to reach. Those beside it are stopped, walking foes in front
// are crushed, and others in front are shoved along and hurt if they have no room. Only the area
// at the wall's next position is searched.
void PushWallMove(int32_t num) {
    pwallobj_t* pw = pwallobjlist[num];
    int32_t nx = pw->x + pw->momentumx, ny = pw->y + pw->momentumy;
    if (!OnMap(nx >> 16, ny >> 16)) return;
    int32_t area = MapSpot(nx >> 16, ny >> 16, PLANE_WALLS) - AREATILE;
    if (!ValidAreanumber(area)) return;
    for (objtype* a = firstareaactor[area]; a != nullptr; a = a->nextinarea) {
        if ((a->flags & FL_NMEPART) || !(a->flags & FL_SHOOTABLE) || IsDying(a) ||
            a->obclass > b_diridaobj)
            continue;
        if (!Within(a->x, nx, PUSHWALLSIZE) || !Within(a->y, ny, PUSHWALLSIZE)) continue;
        bool isplayer = a->obclass == playerobj;

        if (pw->flags & PWALL_DAMAGES) {
            if (!(isplayer && (a->flags & FL_ASBESTOS))) {
                DamageThing(a, 5);
                Collision(a, pw, 0, 0);
            }
            ReportIfPlayerKilled(a);
            if (IsDying(a)) return;
        }
        if (pw->dir == nodir || !AheadOfWall(a, pw, nx, ny)) {
            if (isplayer) a->flags |= FL_SHOVED;
            // Adding the negated momentum leaves the actor at zero, so it stops against the side
            // of the wall.
            Collision(a, pw, -a->momentumx, -a->momentumy);
            continue;
        }
        if (IsWalkingFoe(a->obclass)) {
            a->momentumx = a->momentumy = 0;
            a->hitpoints = 0;
            // The gib flag is set before Collision starts the death, and only at the higher
            // violence settings.
            if (gamestate.violence > 1) a->flags |= FL_GIBONDEATH;
            Collision(a, pw, 0, 0);
            SD_PlaySoundRTP(SD_ACTORSQUISHSND, a->x, a->y);
            continue;
        }
        if (isplayer) a->flags |= FL_SHOVED;
        // The actor first tries to move with its own momentum. If that fails it has no room and
        // takes 30 damage; a player killed this way gets the wall as target before Collision
        // begins the fatality.
        if (!ActorTryMove(a, a->x + a->momentumx, a->y + a->momentumy,
                          a->z + (a->momentumz >> 16))) {
            DamageThing(a, 30);
            if (isplayer && PlayerStateOf(*a).health <= 0) a->target = pw;
        }
        // Replaces the actor's momentum with the wall's, so that it is carried along at the same
        // speed.
        Collision(a, pw, pw->momentumx - a->momentumx, pw->momentumy - a->momentumy);
        ReportIfPlayerKilled(a);
    }
}

}  // namespace zorv
