/*
 * Carries a missile from launch to impact. SpawnMissile builds it and gives it a state whose think
 * function is T_Projectile; each think steers it, leaves smoke and calls MissileMovement, which
 * moves it only if MissileTryMove finds the way free. MissileTryMove tests height, actors, walls,
 * statics and tiles in turn and starts the reaction itself, mostly through MissileHit, so a false
 * result means the event has already been handled. Guidance shares dirchoosetime, temp1, temp3 and
 * target on the missile, with meanings that depend on its class. The globals missobj and
 * PLAYER0MISSILE may point at a missile and must be cleared or handed on when it ends.
 */
#include "actors/missiles.h"

#include <array>
#include <cstdlib>

#include "actors/damage.h"
#include "actors/explosions.h"
#include "actors/movement.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "actors/upcalls.h"
#include "base/fixed.h"
#include "base/random.h"
#include "battle/battle.h"
#include "net/commands.h"
#include "player/player_state.h"
#include "player/upcalls.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/trig_tables.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

// Masking wraps negative angles as well as large ones, which requires FINEANGLES to be a power of
// two.
constexpr int32_t ANGLEMASK = FINEANGLES - 1;
constexpr int32_t MISSILERADIUS = 0x1E00;
// A negative radius shrinks the box inwards. At x 0x50800 the lower tile is 5 and the upper is 4,
// so the loops over cells do not run there; the shot must be 0x1200 inside a tile before that
// tile's wall stops it.
constexpr int32_t WALLFIRERADIUS = -0x1200;
constexpr int32_t ACTORREACH = 0x8000;
// Twenty tiles.
constexpr int32_t SEEKRANGE = 0x140000;
constexpr int32_t SEEKCONE = 256;
constexpr int32_t SEEKTURN = 24;
constexpr int32_t SEARCHDELAY = 5;
constexpr int32_t DRUNKSTAGGERTICS = 11;
constexpr int32_t SPLITANGLE = 170;
constexpr uint32_t STAT_GIVESHEAT = 0x400;  // fires and braziers draw heat-seekers
constexpr uint32_t FL_HITBYMISSILE = FL_SHOOTABLE | FL_BLOCKING;

int32_t Cos(int32_t angle) {
    return costable[angle & ANGLEMASK];
}
int32_t Sin(int32_t angle) {
    return sintable[angle & ANGLEMASK];
}

// The drunk missile's base vertical momentum and its tics of staggering before it homes.
int32_t& BaseClimb(objtype& ob) {
    // temp1 holds the base climb for p_drunkmissileobj, the distance left for grenadeobj and a
    // guidance code for other missiles, so the class must be checked before it is read.
    return ob.temp1;
}
int32_t& StaggerTicsLeft(objtype& ob) {
    return ob.temp3;
}
// The grenade's distance to fly before it falls.
int32_t& FlightLeft(objtype& ob) {
    return ob.temp1;
}
// Guidance chosen by the launcher: 1 staggers, 2 homes.
constexpr int32_t GUIDE_STAGGER = 1;
constexpr int32_t GUIDE_HOME = 2;

bool AimsIn3D(classtype c) {
    return c == playerobj || c == wallopobj || c == b_robobossobj;
}

bool AlwaysHoms(classtype c) {
    return c == dm_heatseekobj || c == p_heatseekobj || c == p_godballobj;
}

bool LeavesSmoke(classtype c) {
    return c == missileobj || c == p_bazookaobj || c == p_firebombobj || c == p_heatseekobj ||
           c == p_drunkmissileobj || c == p_splitmissileobj;
}

bool IsPlayerInvulnerable(const objtype* ob) {
    // The second part is the global cheat, which protects every player.
    return (ob->flags & (FL_GODMODE | FL_DOGMODE)) || godmode;
}

bool IsColumnKind(stat_t kind) {
    return kind == stat_bcolumn || kind == stat_gcolumn || kind == stat_icolumn;
}

void StopFlightSound(objtype* ob) {
    if (ob->soundhandle != -1) SD_StopSound(ob->soundhandle);
    ob->soundhandle = -1;
}

// Heights grow downwards. A player in dog mode is low, so the test is centred 30 units further
// down and is much tighter.
bool NearEnoughInHeight(const objtype* ob, const objtype* other, int32_t tryz) {
    if (other->obclass == playerobj && (other->flags & FL_DOGMODE))
        return std::abs(tryz - (other->z + 30)) <= 10;
    if (other->obclass == diskobj) return std::abs(tryz - other->z) <= 50;
    (void)ob;
    return std::abs(tryz - other->z) <= 32;
}

enum class Scan { Continue, Blocked };

// A fire-wall flame meets an actor: it burns what stands on the floor and goes on; anything
// larger than an enemy puts it out.
Scan BurnActor(objtype* flame, objtype* victim) {
    if (victim->obclass > dfiremonkobj) {
        NewState(flame, &s_megaremove);
        if (victim->obclass == b_darkmonkobj) NewState(victim, &s_darkmonkfspark1);
        return Scan::Blocked;
    }
    // Anyone off the floor level is passed over, so a player can jump the flames.
    if (victim->z != nominalheight) return Scan::Continue;
    if (victim->obclass == playerobj) {
        if (IsPlayerInvulnerable(victim)) return Scan::Continue;
        playertype& p = PlayerStateOf(*victim);
        if (victim->flags & FL_ASBESTOS) {
            // The armour saves the wearer but is used up down to its last unit.
            p.protectiontime = 1;
            if (victim == player) GM_UpdateBonus(p.protectiontime, 0);
            return Scan::Continue;
        }
        // Fire kills outright, without going through DamageThing, so health, weapon and the battle
        // report are settled here.
        p.health = 0;
        p.weapon = wp_none;
        if (objtype* owner = AsActor(flame->whatever); owner && owner->obclass == playerobj)
            BATTLE_PlayerKilledPlayer(battle_kill_with_missile, owner->dirchoosetime,
                                      victim->dirchoosetime);
    }
    victim->flags |= FL_BURNED;
    victim->hitpoints = 0;
    // The victim's own momentum is passed in reverse, so the collision works against its movement.
    Collision(victim, flame->whatever, -victim->momentumx, -victim->momentumy);
    return Scan::Continue;
}

// The dark monk swallows a missile and grows stronger.
void AbsorbMissile(objtype* monk, objtype* missile) {
    int32_t r = GameRNG();
    int32_t heal;
    if (missile->obclass == p_kesobj) {
        NewState(missile, &s_megaremove);
        heal = 2 * (r >> 3) + 280;
    } else if (missile->obclass == p_firebombobj) {
        NewState(missile, &s_explosion1);
        heal = 2 * (r >> 3) + 140;
    } else {
        NewState(missile, &s_explosion1);
        heal = 2 * (r >> 3) + 100;
    }
    // Healing stops at twice the starting hit points for the difficulty. A roll of 200 heals 330
    // from a p_kesobj, 190 from a p_firebombobj and 150 from anything else.
    int32_t most = 2 * starthitpoints[gamestate.difficulty][b_darkmonkobj];
    int32_t hp = monk->hitpoints + heal;
    monk->hitpoints = static_cast<int16_t>(hp > most ? most : hp);
    // The monk remembers the class it swallowed.
    monk->temp3 = missile->obclass;
    monk->speed = 0x1E00;
    NewState(monk, &s_darkmonkreact);
}

// Decides whether one actor stops the missile. Continue means the scan goes on, either because the
// actor was out of reach or because the missile flies through it.
Scan MeetActor(objtype* ob, objtype* other, int32_t tryx, int32_t tryy, int32_t tryz) {
    // Reach is a square of half a tile each way, measured from the tried position and not the
    // present one.
    if (std::abs(tryx - other->x) > ACTORREACH || std::abs(tryy - other->y) > ACTORREACH)
        return Scan::Continue;
    if ((other->flags & FL_NMEPART) || !(other->flags & FL_BLOCKING) || IsDying(other))
        return Scan::Continue;
    if (!NearEnoughInHeight(ob, other, tryz)) return Scan::Continue;
    // Things with the same owner pass through each other, such as two shots from one gun or the
    // halves of a split missile.
    if (ob->whatever != nullptr && other->whatever == ob->whatever) return Scan::Continue;
    if (ob->flags & FL_FLAME) return BurnActor(ob, other);
    if (other->obclass == b_darkmonkobj) {
        AbsorbMissile(other, ob);
        return Scan::Blocked;
    }
    classtype mine = ob->obclass;
    MissileHit(ob, other);
    // A missile that flies on must choose its target anew.
    ob->target = nullptr;
    // A wall fire's shot can be shot down, so both missiles have their impact. Null makes it
    // explode as if on a bare surface.
    if (other->obclass == wallfireobj) {
        MissileHit(other, nullptr);
        return Scan::Blocked;
    }
    // These two may strike several actors in a single step. The bound must match the one in
    // ApplyClassRow, which decides whether they keep their flight state.
    if ((mine == p_kesobj || mine == p_godballobj) && other->obclass <= wallopobj)
        return Scan::Continue;
    return Scan::Blocked;
}

// The actors of the missile's own area first, then of every area under its box, each once.
bool CheckActorsInTheWay(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz, int32_t xl,
                         int32_t xh, int32_t yl, int32_t yh) {
    // Several tiles under the box often share an area, and without this record an actor could be
    // struck twice in one step.
    std::array<bool, NUMAREAS> searched{};
    auto scan_area = [&](int32_t area) {
        if (!ValidAreanumber(area) || searched[area]) return Scan::Continue;
        searched[area] = true;
        for (objtype* other = firstareaactor[area]; other != nullptr;) {
            // Read the link first: a struck actor may leave the list.
            objtype* next = other->nextinarea;
            if (other != ob && MeetActor(ob, other, tryx, tryy, tryz) == Scan::Blocked)
                return Scan::Blocked;
            // A hit can remove a missile that would otherwise go on, and a removed missile must
            // strike nothing more.
            if (ob->state == &s_megaremove) return Scan::Blocked;
            other = next;
        }
        return Scan::Continue;
    };
    if (scan_area(ob->areanumber) == Scan::Blocked) return false;
    for (int32_t y = yl; y <= yh; y++)
        for (int32_t x = xl; x <= xh; x++) {
            int32_t code = MapSpot(x, y, PLANE_WALLS);
            // Walls and other codes outside the area range have no actor list.
            if (code < AREATILE || code > AREATILE + NUMAREAS - 1) continue;
            if (scan_area(code - AREATILE) == Scan::Blocked) return false;
        }
    return true;
}

bool CheckWallsAndStatics(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz, int32_t xl,
                          int32_t xh, int32_t yl, int32_t yh) {
    for (int32_t y = yl; y <= yh; y++)
        for (int32_t x = xl; x <= xh; x++) {
            thing_t* cell = actorat[x][y];
            if (cell != nullptr && (cell->which == WALL || cell->which == PWALL)) {
                // Only mines bounce; anything else has its impact on the first wall cell found.
                if (ob->obclass != h_mineobj) {
                    MissileHit(ob, cell);
                    return false;
                }
                // A mine bounces off the wall on the axis that frees it.
                if (WallCheck(ob->x - ob->momentumx, tryy))
                    ob->momentumx = -ob->momentumx;
                else if (WallCheck(tryx, ob->y - ob->momentumy))
                    ob->momentumy = -ob->momentumy;
                else {
                    MissileHit(ob, cell);
                    return false;
                }
                // The bounce changes only the momentum, so the step can still succeed and
                // MissileMovement then moves the mine with the reversed value.
                continue;
            }
            statobj_t* stat = sprites[x][y];
            if (stat == nullptr || !(stat->flags & FL_HITBYMISSILE)) continue;
            // Columns get a box twice as wide as other statics.
            int32_t box = IsColumnKind(stat->itemnumber) ? 0xA000 : 0x5000;
            if (std::abs(tryx - stat->x) <= box && std::abs(tryy - stat->y) <= box &&
                std::abs(tryz - stat->z) <= 50) {
                MissileHit(ob, stat);
                // The step is refused even for a sphere that keeps flying, which then tries again
                // on its next think.
                return false;
            }
        }
    return true;
}

bool CheckTileInTheWay(objtype* ob, int32_t tilex, int32_t tiley, int32_t tryz) {
    word tile = tilemap[tilex][tiley];
    if (IsMaskedWallTile(tile)) {
        int32_t num = tile & TILE_PICMASK;
        maskedwallobj_t* mw = maskobjlist[num];
        if (mw == nullptr) return true;
        word f = mw->flags;
        if (f & MW_BLOCKING) {
            // A shootable pane breaks only for a missile in the lowest 64 units, and the missile
            // continues through it in the same step.
            if ((f & MW_SHOOTABLE) && ob->z >= maxheight - 64) {
                UpdateMaskedWall(num);
                return true;
            }
            MissileHit(ob, nullptr);
            return false;
        }
        // A masked wall that does not block can still have solid parts higher up, but only on
        // levels taller than one storey.
        if (levelheight <= 1) return true;
        bool low = !(f & 0x0010) && tryz <= 32;
        bool middle = !(f & 0x0100) && tryz > 25 && tryz < nominalheight - 32;
        if (!low && !middle && ((f & MW_ABOVEPASSABLE) || tryz < maxheight - 73)) return true;
        MissileHit(ob, nullptr);
        return false;
    }
    if (IsDoorTile(tile)) {
        doorobj_t* door = doorobjlist[tile & TILE_PICMASK];
        if (door == nullptr) return true;
        // A door lets missiles through once its position passes 0x7FFF, and then only near the
        // floor; higher up the wall above the opening stops them.
        if (door->position > 0x7FFF && ob->z >= maxheight - 63) return true;
        MissileHit(ob, door);
        return false;
    }
    return true;
}

}  // namespace

ThingSpot SpotOf(const thing_t* thing) {
    if (thing->which == SPRITE) {
        auto* s = static_cast<const statobj_t*>(thing);
        return {s->x, s->y, s->z};
    }
    auto* a = static_cast<const objtype*>(thing);
    return {a->x, a->y, a->z};
}

// Membership is read from the links: an entry with neither neighbour is still active if it is the
// head of the list. An actor must also have a state.
bool StillActive(const thing_t* thing) {
    if (thing == nullptr) return false;
    if (thing->which == SPRITE) {
        auto* s = static_cast<const statobj_t*>(thing);
        return s == firstactivestat || s->nextactive != nullptr || s->prevactive != nullptr;
    }
    if (thing->which != ACTOR) return false;
    auto* a = static_cast<const objtype*>(thing);
    return a->state != nullptr &&
           (a == firstactive || a->nextactive != nullptr || a->prevactive != nullptr);
}

// Creates the missile ahead of the shooter. On return new_ is expected to be the missile, which
// SplitMissile relies on to adjust it.
void SpawnMissile(objtype* shooter, classtype nobclass, int32_t nspeed, int32_t nangle,
                  const statetype* nstate, int32_t offset) {
    nangle &= ANGLEMASK;
    objtype* m = GetNewActor();
    MakeActive(m);
    m->which = ACTOR;
    m->obclass = nobclass;
    m->angle = static_cast<int16_t>(nangle);
    m->speed = nspeed;
    // A player's own speed is added so that a running shooter does not overtake the shot as it
    // appears.
    if (shooter->obclass == playerobj)
        offset += FindDistance(shooter->momentumx, shooter->momentumy);
    m->x = shooter->x + FixedMul(offset, Cos(nangle));
    // Map y grows downwards while angles turn the other way, hence the minus here and wherever a
    // sine feeds y.
    m->y = shooter->y - FixedMul(offset, Sin(nangle));
    m->drawx = m->x;
    m->drawy = m->y;
    m->tilex = static_cast<byte>(m->x >> 16);
    m->tiley = static_cast<byte>(m->y >> 16);
    m->z = shooter->z;
    m->soundhandle = -1;
    m->areanumber = shooter->areanumber;
    if (nobclass != inertobj) {
        // The area number must be set before this call. An inertobj gets neither a place in the
        // list here nor a sound.
        MakeLastInArea(m);
        if (MissileSound && BAS[nobclass].operate != 0)
            m->soundhandle = SD_PlaySoundRTP(BAS[nobclass].operate, m->x, m->y);
    }
    if (AimsIn3D(shooter->obclass)) {
        int32_t yz = shooter->yzangle & ANGLEMASK;
        m->yzangle = static_cast<int16_t>(yz);
        Set_3D_Momenta(m, nspeed, nangle, yz);
        // Set_3D_Momenta must come first, since the climb it computes is what the staggering will
        // vary around.
        if (nobclass == p_drunkmissileobj) BaseClimb(*m) = m->momentumz;
        // Moves the start along the pitch. The shift is 16 for the fixed-point product and 10 more
        // because one height unit equals 1024 map units: an offset of 0x4000 with a sine of 0x8000
        // raises the missile by 8.
        m->z -= static_cast<int32_t>((static_cast<int64_t>(offset) * Sin(yz)) >> 26);
        if (shooter->obclass == playerobj && (shooter->flags & FL_GODMODE)) m->z -= 10;
    } else {
        ParseMomentum(m, nangle);
    }
    if (nobclass == p_drunkmissileobj) StaggerTicsLeft(*m) = DRUNKSTAGGERTICS;
    m->flags |= FL_FULLBRIGHT | FL_ACTIVE | FL_NOFRICTION | FL_NOOCCUPY;
    m->whatever = shooter;
    // The state is set last, when the fields its think function reads are filled in.
    NewState(m, nstate);
}

// Ends a missile without any impact: no explosion, damage or hit sound.
void RemoveMissile(objtype* ob) {
    StopFlightSound(ob);
    if (missobj == ob) missobj = nullptr;
    if (PLAYER0MISSILE == ob) PLAYER0MISSILE = nullptr;
    NewState(ob, &s_megaremove);
}

void T_Projectile(objtype* ob) {
    if (ob->soundhandle != -1 && (oldpolltime & 7) == 0) SD_PanRTP(ob->soundhandle, ob->x, ob->y);

    if (ob->obclass == h_mineobj) {
        // For a mine dirchoosetime is a fuse. Started at 3, it sets off the mine on the third
        // think.
        if (--ob->dirchoosetime <= 0) {
            NewState(ob, &s_grexplosion1);
            SD_PlaySoundRTP(SD_VOZARMINEHITSND, ob->x, ob->y);
            return;
        }
        if (ob->state == &s_mine1 && ob->ticcount == 0 && BAS[h_mineobj].operate != 0)
            SD_PlaySoundRTP(BAS[h_mineobj].operate, ob->x, ob->y);
    }

    if (ob->ticcount == 0) {
        // Gravity is added once per frame, not per tic, so the fall steepens in steps.
        if (ob->state == &s_p_grenade) ob->momentumz += GRAVITY >> 6;
        if (ob->state == &s_grenade_fall6) {
            NewState(ob, &s_explosion1);
            return;
        }
    }

    classtype c = ob->obclass;
    if (c == p_drunkmissileobj) {
        // The class is tested before temp1 because this missile keeps its base climb there, and
        // that could equal a guidance code.
        if (StaggerTicsLeft(*ob) > 0) {
            StaggerTicsLeft(*ob)--;
            Stagger(ob);
        } else {
            // Stagger and HeatSeek both count down dirchoosetime. After a failed search sets it to
            // 5, a drunk missile searches again on the third think, where other seekers wait until
            // the sixth.
            if (ob->target == nullptr) Stagger(ob);
            HeatSeek(ob);
        }
    } else if (c != grenadeobj && ob->temp1 == GUIDE_STAGGER) {
        Stagger(ob);
    } else if (AlwaysHoms(c) || (c != grenadeobj && ob->temp1 == GUIDE_HOME)) {
        HeatSeek(ob);
    } else if (c == p_splitmissileobj) {
        objtype* owner = AsActor(ob->whatever);
        // The missile splits when the player releases the attack button. The return is needed
        // because SplitMissile ends this missile.
        if (owner != nullptr && owner->obclass == playerobj &&
            !PlayerStateOf(*owner).buttonstate[bt_attack]) {
            SplitMissile(ob);
            return;
        }
    }

    // On the three-tic flight frames only a ticcount of 0 passes the mask, which makes one puff
    // per frame.
    if (!BATTLEMODE && (ob->ticcount & 7) == 0 && LeavesSmoke(c)) SpawnMissileSmoke(ob);

    MissileMovement(ob);

    // The move may have ended in an impact, so the state is checked again before the flight
    // distance is touched. With 0x8000 left at speed 0x2000, four thinks use it up and the fifth
    // starts the fall; FL_SPREAD marks that it has begun.
    if (c == grenadeobj && ob->state != nullptr && ob->state->think == T_Projectile) {
        if (FlightLeft(*ob) > 0) {
            FlightLeft(*ob) -= ob->speed;
        } else if (!(ob->flags & FL_SPREAD)) {
            NewState(ob, &s_grenade_fall1);
            ob->flags |= FL_SPREAD;
        }
    }
}

void MissileMovement(objtype* ob) {
    // Vertical momentum is scaled by 1024 against height, so 0x1000 moves the missile 4 units per
    // step.
    int32_t tryz = ob->z + (ob->momentumz >> 10);
    if (MissileTryMove(ob, ob->x + ob->momentumx, ob->y + ob->momentumy, tryz)) {
        ob->z = tryz;
        MoveActor(ob);
    }
}

bool MissileTryMove(objtype* ob, int32_t tryx, int32_t tryy, int32_t tryz) {
    int32_t r = ob->obclass == wallfireobj ? WALLFIRERADIUS : MISSILERADIUS;
    int32_t tilex = tryx >> 16, tiley = tryy >> 16;
    // The map check must come first, as MapSpot and the tile arrays may only be read inside the
    // map. Leaving the map or entering a sky window removes the missile silently.
    if (!OnMap(tilex, tiley) || MapSpot(tilex, tiley, PLANE_INFO) == INFO_SKYWINDOW) {
        RemoveMissile(ob);
        return false;
    }
    auto clamp_tile = [](int32_t t) { return t < 0 ? 0 : t > MAPSIZE - 1 ? MAPSIZE - 1 : t; };
    int32_t xl = clamp_tile((tryx - r) >> 16), xh = clamp_tile((tryx + r) >> 16);
    int32_t yl = clamp_tile((tryy - r) >> 16), yh = clamp_tile((tryy + r) >> 16);

    // Under a sky missiles may rise past the ceiling line, except for inertobj, which is stopped
    // in either case.
    if (tryz < -30 && (LevelSky() == 0 || ob->obclass == inertobj)) {
        MissileHit(ob, nullptr);
        return false;
    }
    if (tryz >= maxheight - 9) {
        // A fire-wall shot reaching the floor becomes the wall of flames. The flames themselves
        // carry FL_FLAME and take the normal impact instead, so they do not start another.
        if (ob->obclass == p_firewallobj && !(ob->flags & FL_FLAME))
            StartFirewall(ob, nominalheight);
        else
            MissileHit(ob, nullptr);
        return false;
    }
    // Actors are tested before walls, so an enemy standing against a wall takes the hit.
    if (ob->obclass != inertobj && !CheckActorsInTheWay(ob, tryx, tryy, tryz, xl, xh, yl, yh))
        return false;
    if (!CheckWallsAndStatics(ob, tryx, tryy, tryz, xl, xh, yl, yh)) return false;
    return CheckTileInTheWay(ob, tilex, tiley, tryz);
}

// Turns one unit per pass, so it cannot overshoot. With a limit of 24, going from 10 to 20 arrives
// exactly, while 10 to 100 stops at 34.
int32_t AdjustAngle(int32_t maxadjust, int32_t angle, int32_t targetangle) {
    angle &= ANGLEMASK;
    targetangle &= ANGLEMASK;
    for (int32_t i = 0; i < maxadjust && angle != targetangle; i++) {
        int32_t d = angle - targetangle;
        // Takes the shorter way round: from 10 to FINEANGLES - 10 the difference is beyond half a
        // circle, so the angle falls through zero instead of climbing.
        bool decrease = std::abs(d) <= FINEANGLES / 2 ? d > 0 : d <= 0;
        angle = (angle + (decrease ? -1 : 1)) & ANGLEMASK;
    }
    return angle;
}

// Besides lowering mindist it stores the candidate as the seeker's target, so after a loop over
// candidates the nearest is left there. On equal distance the earlier one stays.
void ResolveMinimumDistance(objtype* seeker, thing_t* candidate, int32_t* mindist) {
    ThingSpot c = SpotOf(candidate);
    int32_t dx = c.x - seeker->x, dy = seeker->y - c.y;
    int32_t d = FindDistance(std::abs(dx), std::abs(dy));
    if (seeker->obclass != p_godballobj) {
        // The bearing is taken relative to the missile's heading and wrapped, so anything over 256
        // to either side is rejected. The p_godballobj sees all round.
        int32_t off = (atan2_appx(dx, dy) - seeker->angle) & ANGLEMASK;
        if (off > SEEKCONE && off < FINEANGLES - SEEKCONE) return;
    }
    if (d <= SEEKRANGE && d < *mindist) {
        *mindist = d;
        seeker->target = candidate;
    }
}

void HeatSeek(objtype* ob) {
    if (ob->dirchoosetime != 0) {
        ob->dirchoosetime--;
        return;
    }
    // The target may have died or been removed since it was chosen, so this must precede SpotOf.
    if (ob->target != nullptr && !StillActive(ob->target)) ob->target = nullptr;
    if (ob->target != nullptr) {
        ThingSpot t = SpotOf(ob->target);
        int32_t dx = t.x - ob->x, dy = ob->y - t.y;
        // Half a circle is enough to reach any angle, so the p_godballobj turns at once, while
        // others turn by at most 24 per think.
        int32_t step = ob->obclass == p_godballobj ? FINEANGLES / 2 : SEEKTURN;
        ob->angle = static_cast<int16_t>(AdjustAngle(step, ob->angle, atan2_appx(dx, dy)));
        ob->dir = static_cast<dirtype>(angletodir[ob->angle]);
        ob->momentumx = FixedMul(ob->speed, Cos(ob->angle));
        ob->momentumy = -FixedMul(ob->speed, Sin(ob->angle));
        int32_t dist = FindDistance(std::abs(dx), std::abs(dy));
        // The height difference is scaled up to map units before the pitch is taken; a target
        // above gives an upward pitch.
        int32_t wanted = atan2_appx(dist, (ob->z - t.z) << 10);
        ob->yzangle = static_cast<int16_t>(AdjustAngle(step, ob->yzangle, wanted));
        ob->momentumz = -FixedMul(ob->speed, Sin(ob->yzangle));
        return;
    }
    int32_t mindist = 0x7FFFFFFF;
    for (objtype* a = firstactive; a != nullptr; a = a->nextactive) {
        // The shooter is skipped, so a seeker cannot turn on its owner.
        if (a == ob || a == ob->whatever || (a->flags & FL_NMEPART)) continue;
        if (!(a->flags & FL_SHOOTABLE) || IsDying(a)) continue;
        if (a->obclass == bladeobj || a->obclass == NMEsaucerobj) continue;
        if (!CheckLine(ob, a, SIGHT)) continue;
        ResolveMinimumDistance(ob, a, &mindist);
    }
    if (ob->obclass != p_godballobj)
        for (statobj_t* s = firstactivestat; s != nullptr; s = s->nextactive)
            if ((s->flags & STAT_GIVESHEAT) && CheckLine(ob, s, SHOOT))
                ResolveMinimumDistance(ob, s, &mindist);
    // A found target is followed from the next think on. Without one the wait spares a search of
    // the whole active list on each think.
    if (ob->target == nullptr) ob->dirchoosetime = SEARCHDELAY;
}

void Stagger(objtype* ob) {
    int32_t j = GameRNG() >> 3;
    if (ob->dirchoosetime != 0) {
        ob->dirchoosetime--;
    } else {
        ob->dirchoosetime = 6;
        bool down = GameRNG() <= 127;
        // A missile launched with GUIDE_STAGGER has 1 in temp1, so its climb varies almost evenly
        // around level flight.
        ob->momentumz = ob->temp1 + (down ? -0x1000 : 0x1000);
    }
    // Near the floor the climb is reversed before the step is taken; under a solid ceiling the
    // height is held at 5. Either way the swerving does not end in a surface.
    if (ob->z + (ob->momentumz >> 10) >= maxheight - 11)
        ob->momentumz = -ob->momentumz;
    else if (ob->z <= 4 && LevelSky() == 0)
        ob->z = 5;
    bool left = GameRNG() <= 127;
    ob->angle = static_cast<int16_t>((ob->angle + (left ? -j : j)) & ANGLEMASK);
    ob->momentumx = FixedMul(ob->speed, Cos(ob->angle));
    ob->momentumy = -FixedMul(ob->speed, Sin(ob->angle));
    ob->dir = static_cast<dirtype>(angletodir[ob->angle]);
}

void SpawnMissileSmoke(objtype* ob) {
    if (!IsFloorCode(MapSpot(ob->tilex, ob->tiley, PLANE_WALLS))) return;
    statobj_t* before = LASTSTAT;
    SpawnStatic(ob->tilex, ob->tiley, stat_missmoke, -1);
    statobj_t* puff = LASTSTAT;
    // SpawnStatic reports through LASTSTAT. If that has not changed, no puff was made, and moving
    // it would shift some other static.
    if (puff == nullptr || puff == before) return;
    MakeStatActive(puff);
    puff->x = ob->x;
    puff->y = ob->y;
    puff->tilex = static_cast<byte>(ob->x >> 16);
    puff->tiley = static_cast<byte>(ob->y >> 16);
    // The puff has been moved off its spawn tile's centre, so the visibility pointer must match
    // the tile just computed.
    puff->visspot = &spotvis[puff->tilex][puff->tiley];
    puff->z = ob->z + 3;
}

// Replaces the missile with two seekers that leave at 170 either side of its heading and keep its
// speed and climb.
void SplitMissile(objtype* ob) {
    SD_PlaySoundRTP(SD_SPLITSND, ob->x, ob->y);
    StopFlightSound(ob);
    bool followed = missobj == ob;
    std::array<objtype*, 2> halves{};
    for (int i = 0; i < 2; i++) {
        int32_t angle = ob->angle + (i == 0 ? SPLITANGLE : -SPLITANGLE);
        SpawnMissile(ob, p_heatseekobj, ob->speed, angle, &s_p_bazooka1, 0x4000);
        halves[i] = new_;
        new_->momentumz = ob->momentumz;
        // SpawnMissile made the splitting missile the owner. The real shooter is put back so that
        // kills are credited and the seekers do not hunt him.
        new_->whatever = ob->whatever;
    }
    // If this was the missile missobj pointed to, one half chosen at random takes its place.
    if (followed) missobj = GameRNG() < 128 ? halves[1] : halves[0];
    if (PLAYER0MISSILE == ob) PLAYER0MISSILE = nullptr;
    NewState(ob, nullptr);
}

}  // namespace zorv
