/*
 * Drives a boss that works through a list of aims: touchplates first, then holes to hide in, with
 * a door on the way if needed, and at last the player. T_VuriChase acts when an aim is reached and
 * calls SelectTouchDir, which picks the target through FindTouch, HoleStatus and FindDoor and then
 * takes a step. At a hole she sinks, T_VuriRise brings her up at another one, and T_VuriWait
 * chooses between firing from it and going back to the chase. The aim, the hiding flags and the
 * lists of plates and holes live in MISCVARS, so these functions depend on the order in which they
 * set them.
 */
#include <utility>

#include "actors/bosses/boss_rules.h"
#include "actors/damage.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/movement.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "actors/state_driver.h"
#include "base/fixed.h"
#include "base/random.h"
#include "base/zone.h"
#include "sound/sounds.h"
#include "state/sprites.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {

using namespace state_builders;

namespace {

// The answers of HoleStatus. down_in_a_hole tells SelectTouchDir to take no step; the other values
// let it walk on.
enum hiding_status : int32_t {
    down_in_a_hole = -1,
    no_holes_available = 0,
    holes_unreachable = 1,
    hole_targetted = 2,
};

// Values of DSTATE, which says what targettilex and targettiley stand for and so what T_VuriChase
// does on arrival.
enum : int32_t {
    AIM_HOLE = 1,
    AIM_DOOR = 2,
    AIM_TOUCH = 3,
    AIM_PLAYER = 4,
};

// A little under a third of a tile, measured on each axis separately.
constexpr int32_t USE_REACH = 0x4FFF;
// These limits bound the scans of ETOUCH and EPOP even if the stored counts are larger.
constexpr int32_t MAXTOUCH = 10;
constexpr int32_t MAXPOP = 32;

// The way through the door that FindDoor chose; T_VuriChase moves the target along it tile by
// tile.
int32_t& PassDirection(objtype& boss) {
    return boss.temp1;
}
// The entry in EPOP that HiddenExit picked last.
int32_t& HoleIndex(objtype& boss) {
    return boss.temp3;
}

int32_t PointDistance(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    return FindDistance(ax - bx, ay - by);
}

// An entry is removed by setting it to (0, 0), which keeps the other indices valid. Tile (0, 0)
// therefore cannot be a plate or a hole.
bool IsGone(const _2Dpoint& p) {
    return p.x == 0 && p.y == 0;
}

// Makes the move as well as testing it: if ActorMovement leaves no momentum, the way was blocked
// and the caller tries another.
bool TryDir(objtype* ob, int32_t d) {
    ob->dir = static_cast<dirtype>(d);
    ParseMomentum(ob, dirangle8[d]);
    ActorMovement(ob);
    return ob->momentumx != 0 || ob->momentumy != 0;
}

// Tries the two straight directions toward the target, then a few fixed ones, then turning back,
// and last the old direction. From (10, 9) to (12, 7) the first two are east and north.
void Step(objtype* ob) {
    dirtype olddir = ob->dir;
    int32_t tx = ob->targettilex, ty = ob->targettiley;
    int32_t dx = tx > ob->tilex ? east : tx < ob->tilex ? west : nodir;
    int32_t dy = ty < ob->tiley ? north : ty > ob->tiley ? south : nodir;
    // A random swap decides which axis goes first, so she does not take the same route each time.
    if (GameRNG() <= 127) std::swap(dx, dy);
    if (dx != nodir && TryDir(ob, dx)) return;
    if (dy != nodir && TryDir(ob, dy)) return;
    // nodir has no opposite to look up, so it is passed through as it is.
    int32_t reverse = olddir == nodir ? nodir : opposite[olddir];
    int32_t order[3] = {north, northwest, west};
    if (GameRNG() <= 128) {
        order[0] = west;
        order[2] = north;
    }
    for (int32_t d : order)
        if (d != reverse && TryDir(ob, d)) return;
    if (reverse != nodir && TryDir(ob, reverse)) return;
    if (olddir != nodir) TryDir(ob, olddir);
}

// Sets the target to a hole in her own area, other than the one she is in, that shares neither row
// nor column with the player. If none fits, the target is left alone, and T_VuriRise relies on
// that.
hiding_status HiddenExit(objtype* ob) {
    hiding_status result = down_in_a_hole;
    for (int32_t i = 0; i < MISCVARS->nextpop && i < MAXPOP; i++) {
        _2Dpoint& p = MISCVARS->EPOP[i];
        if (IsGone(p) || p.x == player->tilex || p.y == player->tiley) continue;
        if (p.x == ob->tilex && p.y == ob->tiley) continue;
        if (AreaAt(p.x, p.y) != ob->areanumber) continue;
        ob->targettilex = p.x;
        ob->targettiley = p.y;
        HoleIndex(*ob) = i;
        int32_t d = PointDistance(p.x, p.y, player->tilex, player->tiley);
        // A distance from 37 to 80 ends the search; otherwise a later hole replaces an earlier
        // one. Distances 20, 50 and 60 pick 50, while 20 and 90 pick 90.
        if (d >= 37 && d <= 80) break;
    }
    return result;
}

// Builds a temporary actor on the tile at her own height, because CheckLine works between actors.
bool CanShootAt(objtype* ob, int32_t tilex, int32_t tiley) {
    objtype spot{};
    spot.which = ACTOR;
    spot.x = TileCentre(tilex);
    spot.y = TileCentre(tiley);
    spot.z = ob->z;
    spot.tilex = static_cast<byte>(tilex);
    spot.tiley = static_cast<byte>(tiley);
    return CheckLine(ob, &spot, SHOOT);
}

// Frame f of a run of one-view pictures from `first` as she sinks into the floor or rises,
// 3 half tics unless given.
constexpr statetype Rising(int16_t first, int f, const statetype* next, thinkfunc think = nullptr,
                           int16_t tics = 3) {
    return Still(static_cast<int16_t>(first + f), tics, think, next);
}
// Frame f of a shot or a parry, 10 half tics unless given.
constexpr statetype Shot(int16_t first, int f, const statetype* next, thinkfunc think = nullptr,
                         int16_t tics = 10) {
    return Still(static_cast<int16_t>(first + f), tics, think, next);
}
// Frame f (0..9) of the death; one frame throws the guts.
constexpr statetype Dying(int f, const statetype* next, thinkfunc think = T_Collide) {
    return Still(static_cast<int16_t>(SPR_DIRIDA_DIE + f), 8, think, next);
}

}  // namespace

const statetype s_diridastand = Turning(SPR_DIRIDA_STAND, 0, T_Stand, &s_diridastand);
// The four walking frames form a ring, and T_VuriChase runs in each, so its shot test at the end
// of a frame comes round with every step.
const statetype s_diridachase1 = Turning(SPR_DIRIDA_WALK + 0, 8, T_VuriChase, &s_diridachase2);
const statetype s_diridachase2 = Turning(SPR_DIRIDA_WALK + 8, 8, T_VuriChase, &s_diridachase3);
const statetype s_diridachase3 = Turning(SPR_DIRIDA_WALK + 16, 8, T_VuriChase, &s_diridachase4);
const statetype s_diridachase4 = Turning(SPR_DIRIDA_WALK + 24, 8, T_VuriChase, &s_diridachase1);
const statetype s_diridacollide = Still(SPR_DIRIDA_PAIN, 0, T_Collide, &s_diridacollide);
const statetype s_diridacollide2 = Still(SPR_DIRIDA_PAIN + 1, 0, T_Collide, &s_diridacollide2);
const statetype s_diridause1 = Turning(SPR_DIRIDA_USE + 0, 40, nullptr, &s_diridause2);
const statetype s_diridause2 = Turning(SPR_DIRIDA_USE + 8, 30, nullptr, &s_diridause3);
// The plate works only here, after two frames of reaching, and the spear state then holds her
// before the chase resumes.
const statetype s_diridause3 = Turning(SPR_DIRIDA_USE + 8, 10, T_Use, &s_diridause4);
const statetype s_diridause4 = Turning(SPR_DIRIDA_USE + 0, 10, nullptr, &s_diridaspears);
const statetype s_diridaspears = Turning(SPR_DIRIDA_STAND, 280, nullptr, &s_diridachase1);
const statetype s_diridasink1 = Rising(SPR_DIRIDA_SINK, 0, &s_diridasink2);
const statetype s_diridasink2 = Rising(SPR_DIRIDA_SINK, 1, &s_diridasink3);
const statetype s_diridasink3 = Rising(SPR_DIRIDA_SINK, 2, &s_diridasink4);
const statetype s_diridasink4 = Rising(SPR_DIRIDA_SINK, 3, &s_diridasink5);
const statetype s_diridasink5 = Rising(SPR_DIRIDA_SINK, 4, &s_diridasink6);
const statetype s_diridasink6 = Rising(SPR_DIRIDA_SINK, 5, &s_diridasink7);
const statetype s_diridasink7 = Rising(SPR_DIRIDA_SINK, 6, &s_diridasink8);
const statetype s_diridasink8 = Rising(SPR_DIRIDA_SINK, 7, &s_diridasink9);
// She stays down for this long count, and T_VuriRise moves her at its end, just before the first
// rising frame.
const statetype s_diridasink9 = Rising(SPR_DIRIDA_SINK, 8, &s_diridarise1, T_VuriRise, 110);
const statetype s_diridarise1 = Rising(SPR_DIRIDA_RISE, 0, &s_diridarise2);
const statetype s_diridarise2 = Rising(SPR_DIRIDA_RISE, 1, &s_diridarise3);
const statetype s_diridarise3 = Rising(SPR_DIRIDA_RISE, 2, &s_diridarise4);
const statetype s_diridarise4 = Rising(SPR_DIRIDA_RISE, 3, &s_diridarise5);
const statetype s_diridarise5 = Rising(SPR_DIRIDA_RISE, 4, &s_diridarise6);
const statetype s_diridarise6 = Rising(SPR_DIRIDA_RISE, 5, &s_diridarise7);
const statetype s_diridarise7 = Rising(SPR_DIRIDA_RISE, 6, &s_diridarise8);
const statetype s_diridarise8 = Rising(SPR_DIRIDA_RISE, 7, &s_diridawait);
// Loops until T_VuriWait picks an attack. The defend states come back here, while the shoot states
// lead to the chase.
const statetype s_diridawait = Still(SPR_DIRIDA_RISE + 7, 0, T_VuriWait, &s_diridawait);
const statetype s_diridadefend1 = Shot(SPR_DIRIDA_DEFEND, 0, &s_diridadefend2);
const statetype s_diridadefend2 = Shot(SPR_DIRIDA_DEFEND, 1, &s_diridadefend3, A_MissileWeapon, 20);
const statetype s_diridadefend3 = Shot(SPR_DIRIDA_DEFEND, 2, &s_diridawait);
const statetype s_diridashoot1 = Shot(SPR_DIRIDA_SHOOT, 0, &s_diridashoot2);
const statetype s_diridashoot2 = Shot(SPR_DIRIDA_SHOOT, 1, &s_diridashoot3, A_MissileWeapon, 20);
const statetype s_diridashoot3 = Shot(SPR_DIRIDA_SHOOT, 2, &s_diridashoot4);
const statetype s_diridashoot4 = Shot(SPR_DIRIDA_SHOOT, 3, &s_diridachase1);
const statetype s_diridadie1 = Dying(0, &s_diridadie2);
const statetype s_diridadie2 = Dying(1, &s_diridadie3);
const statetype s_diridadie3 = Dying(2, &s_diridadie4);
const statetype s_diridadie4 = Dying(3, &s_diridadie5);
const statetype s_diridadie5 = Dying(4, &s_diridadie6);
// The one death frame that swaps the usual T_Collide for T_Guts.
const statetype s_diridadie6 = Dying(5, &s_diridadie7, T_Guts);
const statetype s_diridadie7 = Dying(6, &s_diridadie8);
const statetype s_diridadie8 = Dying(7, &s_diridadie9);
const statetype s_diridadie9 = Dying(8, &s_diridadie10);
const statetype s_diridadie10 = Dying(9, &s_diridadead);
const statetype s_diridadead = Shown(SPR_DIRIDA_DEAD, 20, &s_diridadead1);
const statetype s_diridadead1 = Shown(SPR_DIRIDA_DEAD + 1, 20, &s_diridadead2);
const statetype s_diridadead2 = Still(SPR_DIRIDA_DEAD + 2, 70, T_BossDied, &s_diridadead2);

// Aims at the nearest plate left and keeps its sprite in touchsprite, which T_VuriChase and T_Use
// read later. Returns false only when the list is used up, and the target is then unchanged.
boolean FindTouch(objtype* ob) {
    bool any = false;
    int32_t best = 0x7FFFFFFF;
    for (int32_t i = 0; i < MISCVARS->nexttouch && i < MAXTOUCH; i++) {
        const _2Dpoint& p = MISCVARS->ETOUCH[i];
        if (IsGone(p)) continue;
        any = true;
        int32_t d = PointDistance(p.x, p.y, ob->tilex, ob->tiley);
        if (d >= best) continue;
        best = d;
        ob->targettilex = p.x;
        ob->targettiley = p.y;
        touchsprite = sprites[p.x][p.y];
    }
    return any;
}

// Strikes out blocked holes, then answers by her situation: hidden, just risen, or walking and in
// need of the nearest hole. It also sets DSTATE and the target, so it is more than a query.
int32_t HoleStatus(objtype* ob) {
    for (int32_t i = 0; i < MISCVARS->nextpop && i < MAXPOP; i++) {
        _2Dpoint& p = MISCVARS->EPOP[i];
        if (IsGone(p)) continue;
        objtype* occupant = AsActor(actorat[p.x][p.y]);
        // A pillar on the hole closes it for good, and popsleft must drop with it because the test
        // below counts on it.
        if (occupant != nullptr && occupant->obclass == pillarobj) {
            p = {0, 0};
            MISCVARS->popsleft--;
        }
    }
    // One hole is not enough, since hiding needs a second one to come out of.
    if (MISCVARS->popsleft <= 1) {
        if (MISCVARS->VURI_HIDING) return down_in_a_hole;
        MISCVARS->DSTATE = AIM_PLAYER;
        return no_holes_available;
    }
    if (MISCVARS->VURI_HIDING) return HiddenExit(ob);
    // She has just come up, so the target must stay on the hole she is in.
    if (MISCVARS->VURI_SHOOTING) return hole_targetted;
    int32_t best = -1, bestd = 0x7FFFFFFF;
    for (int32_t i = 0; i < MISCVARS->nextpop && i < MAXPOP; i++) {
        const _2Dpoint& p = MISCVARS->EPOP[i];
        if (IsGone(p) || p.x == player->tilex || p.y == player->tiley) continue;
        int32_t d = PointDistance(p.x, p.y, ob->tilex, ob->tiley);
        if (d < bestd) {
            bestd = d;
            best = i;
        }
    }
    if (best < 0) {
        MISCVARS->DSTATE = AIM_PLAYER;
        return no_holes_available;
    }
    const _2Dpoint& hole = MISCVARS->EPOP[best];
    ob->targettilex = hole.x;
    ob->targettiley = hole.y;
    // Once holes are the aim, the line test is skipped, so losing sight of the hole on the way
    // does not send her back to looking for doors.
    if (MISCVARS->DSTATE == AIM_HOLE || CanShootAt(ob, hole.x, hole.y)) {
        MISCVARS->DSTATE = AIM_HOLE;
        return hole_targetted;
    }
    MISCVARS->DSTATE = AIM_DOOR;
    return holes_unreachable;
}

// Looks for the nearest door that borders her area and aims at the tile on her side of it. If
// there is none, the target stays as it was.
void FindDoor(objtype* ob) {
    int32_t bestd = 0x7FFFFFFF;
    for (int32_t i = 0; i < doornum; i++) {
        doorobj_t* door = doorobjlist[i];
        if (door == nullptr) continue;
        bool vertical = door->vertical;
        // A vertical door is passed east or west, any other north or south. For one at (10, 5) the
        // sides are (9, 5) and (11, 5); coming from (9, 5), the way through is east.
        int32_t x1 = door->tilex - (vertical ? 1 : 0), y1 = door->tiley - (vertical ? 0 : 1);
        int32_t x2 = door->tilex + (vertical ? 1 : 0), y2 = door->tiley + (vertical ? 0 : 1);
        int32_t a1 = AreaAt(x1, y1), a2 = AreaAt(x2, y2);
        int32_t cx, cy, pass;
        if (a1 == ob->areanumber) {
            cx = x1, cy = y1, pass = vertical ? east : south;
            // Both sides may belong to her area, and then the nearer one is the approach.
            if (a2 == ob->areanumber && PointDistance(x2, y2, ob->tilex, ob->tiley) <
                                            PointDistance(x1, y1, ob->tilex, ob->tiley))
                cx = x2, cy = y2, pass = vertical ? west : north;
        } else if (a2 == ob->areanumber) {
            cx = x2, cy = y2, pass = vertical ? west : north;
        } else {
            continue;
        }
        int32_t d = PointDistance(cx, cy, ob->tilex, ob->tiley);
        if (d >= bestd) continue;
        bestd = d;
        ob->targettilex = cx;
        ob->targettiley = cy;
        PassDirection(*ob) = pass;
    }
}

// Sets the aim in a fixed order and then steps toward it. notouch and noholes are set here when a
// search comes up empty, so that search is not made again.
void SelectTouchDir(objtype* ob) {
    if (!MISCVARS->notouch) {
        if (FindTouch(ob))
            MISCVARS->DSTATE = AIM_TOUCH;
        else
            MISCVARS->notouch = 1;
    }
    // While she is going through a door the hole check is left out, because it would replace the
    // door target with a hole.
    if (MISCVARS->notouch && !MISCVARS->noholes && MISCVARS->DSTATE != AIM_DOOR) {
        int32_t status = HoleStatus(ob);
        if (status == no_holes_available) MISCVARS->noholes = 1;
        if (status == holes_unreachable) FindDoor(ob);
        // Underground she must not walk. HiddenExit may have set a target, which T_VuriRise uses.
        if (status == down_in_a_hole) return;
    }
    if (MISCVARS->DSTATE == AIM_PLAYER) {
        // With nothing left to hide in she can be shot, whatever the earlier states did to the
        // flag.
        ob->flags |= FL_SHOOTABLE;
        ob->targettilex = player->tilex;
        ob->targettiley = player->tiley;
    }
    Step(ob);
}

void T_VuriChase(objtype* ob) {
    if (ob->tilex == ob->targettilex && ob->tiley == ob->targettiley) {
        if (MISCVARS->DSTATE == AIM_HOLE) {
            MISCVARS->VURI_HIDING = 1;
            MISCVARS->VURI_SHOOTING = 0;
            SD_PlaySoundRTP(SD_DIRIDAHIDESND, ob->x, ob->y);
            // She cannot be shot while she sinks and stays below; T_VuriRise sets the flag again.
            ob->flags &= ~FL_SHOOTABLE;
            NewState(ob, &s_diridasink1);
            return;
        }
        if (MISCVARS->DSTATE == AIM_DOOR) {
            // Starting from a doorcount of 0, a door at (10, 5) passed eastward gives targets (9,
            // 5), (10, 5), (11, 5) and (12, 5). Arriving at the last finds the count at 3 and
            // makes holes the aim. The first arrival also centres her on the tile to line her up
            // with the opening.
            if (MISCVARS->doorcount == 0) {
                ob->x = ob->drawx = TileCentre(ob->tilex);
                ob->y = ob->drawy = TileCentre(ob->tiley);
                MISCVARS->doorcount = 1;
            } else if (MISCVARS->doorcount++ == 3) {
                MISCVARS->DSTATE = AIM_HOLE;
                SelectTouchDir(ob);
                return;
            }
            switch (PassDirection(*ob)) {
                case east:
                    ob->targettilex++;
                    break;
                case north:
                    ob->targettiley--;
                    break;
                case west:
                    ob->targettilex--;
                    break;
                default:
                    ob->targettiley++;
                    break;
            }
            SelectTouchDir(ob);
            return;
        }
    }
    // Tested on position and not on the aim, so she uses the remembered plate whenever she is
    // close enough.
    if (touchsprite != nullptr && touchsprite->itemnumber == stat_diridatouch &&
        Abs(touchsprite->x - ob->x) <= USE_REACH && Abs(touchsprite->y - ob->y) <= USE_REACH) {
        SD_PlaySoundRTP(SD_DIRIDAGONNAUSESND, ob->x, ob->y);
        NewState(ob, &s_diridause1);
        return;
    }
    int16_t old = ob->dirchoosetime;
    if (old > 0 && (ob->momentumx != 0 || ob->momentumy != 0)) {
        ob->dirchoosetime--;
        ActorMovement(ob);
    } else {
        SelectTouchDir(ob);
        // Roughly the calls needed to cross one tile: a speed of 0x2000 gives 0x10000 / 0x2000 =
        // 8. A speed of zero or less would spoil the division, so it gives 1.
        ob->dirchoosetime = static_cast<int16_t>(ob->speed > 0 ? 0x10000 / ob->speed : 1);
    }
    if (!FrameEnds(ob) || !CheckLine(ob, player, MISSILE)) return;
    int32_t dist = TileDistance(ob, player);
    // The nearer the player, the likelier a shot: 8 tiles give 400 / 8 = 50, and 40 tiles give 10.
    // A tile distance of 0 is taken as 1 to avoid dividing by zero.
    int32_t chance = FindDistance(ob->x - player->x, ob->y - player->y) <= 0x10000
                         ? 300
                         : 400 / (dist > 0 ? dist : 1);
    if (GameRNG() < chance) {
        ob->momentumx = ob->momentumy = 0;
        // Makes the chase choose a new direction when it resumes.
        ob->dirchoosetime = 0;
        NewState(ob, &s_diridashoot1);
    }
}

// Runs each tic of its state but acts only at the end, so one use raises at most one spear.
void T_Use(objtype* ob) {
    if (!FrameEnds(ob) || ob->obclass != b_diridaobj) return;
    if (touchsprite != nullptr && !lowmemory) touchsprite->flags |= FL_ANIMATES;
    // The spear needs a tile without a sprite, and the player must be in her area; otherwise the
    // plate is used with no spear.
    if (sprites[player->tilex][player->tiley] == nullptr && player->areanumber == ob->areanumber) {
        SpawnNewObj(player->tilex, player->tiley, &s_dspear1, spearobj);
        new_->z = 0;
        new_->flags &= ~FL_SHOOTABLE;
        new_->flags |= FL_ACTIVE;
        MakeActive(new_);
    }
    ob->flags |= FL_BLOCKED;
    ob->momentumx = ob->momentumy = 0;
    SD_PlaySoundRTP(SD_DIRIDAUSESND, ob->x, ob->y);
}

void T_VuriRise(objtype* ob) {
    if (!FrameEnds(ob)) return;
    // (0, 0) serves as the sign for no exit: SelectTouchDir leaves it there if no hole fits.
    ob->targettilex = ob->targettiley = 0;
    SelectTouchDir(ob);
    if (ob->targettilex != 0 || ob->targettiley != 0) {
        // The hole it left holds nothing now.
        if (actorat[ob->tilex][ob->tiley] == ob) actorat[ob->tilex][ob->tiley] = nullptr;
        ob->tilex = static_cast<byte>(ob->targettilex);
        ob->tiley = static_cast<byte>(ob->targettiley);
        ob->x = ob->drawx = TileCentre(ob->tilex);
        ob->y = ob->drawy = TileCentre(ob->tiley);
        int32_t area = AreaAt(ob->tilex, ob->tiley);
        if (area >= 0 && area != ob->areanumber) {
            // She leaves the old area's list before areanumber changes and joins the new one after
            // it.
            RemoveFromArea(ob);
            ob->areanumber = static_cast<byte>(area);
            MakeLastInArea(ob);
        }
    } else if (HoleIndex(*ob) >= 0 && HoleIndex(*ob) < MAXPOP) {
        MISCVARS->EPOP[HoleIndex(*ob)] = {0, 0};
    }
    // Sets a wait of 17 to 51 calls for T_VuriWait; a roll of 100 leaves 30, so 47.
    ob->dirchoosetime = static_cast<int16_t>(GameRNG() % 35 + 17);
    MISCVARS->VURI_HIDING = 0;
    MISCVARS->VURI_SHOOTING = 1;
    ob->flags |= FL_SHOOTABLE;
}

void T_VuriWait(objtype* ob) {
    // The rise is over, so HoleStatus may choose holes again from here on.
    MISCVARS->VURI_SHOOTING = 0;
    int32_t d = PointDistance(ob->tilex, ob->tiley, player->tilex, player->tiley);
    // Both ends belong to the range: 36 and 81 keep her at the hole, 35 and 82 do not.
    bool inrange = d >= 36 && d <= 81;
    if (inrange) {
        if (ob->dirchoosetime > 0) {
            ob->dirchoosetime--;
            return;
        }
        // With the wait over but no clear line, she stays ready and tests again on the next call.
        if (CheckLine(ob, player, SHOOT)) {
            NewState(ob, &s_diridadefend1);
            ob->dirchoosetime = static_cast<int16_t>(GameRNG() % 35 + 17);
        }
        return;
    }
    // Out of range she fires once and the shoot states return her to the chase. If her target is
    // still this hole and the aim is still AIM_HOLE, the chase sinks her again at once.
    if (CheckLine(ob, player, MISSILE)) {
        ob->momentumx = ob->momentumy = 0;
        NewState(ob, &s_diridashoot1);
    }
}

}  // namespace zorv
