/*
 * Deals the damage of explosions and lays walls of flame. T_Explosion acts when ticcount is 0: a
 * fire bomb with chain left first spawns the next link through SpawnFirebomb, then the blast goes
 * to actors, statics and masked walls in turn. A fire wall begins in StartFirewall, which clears
 * two counters and lays three flames; after that T_Firethink lets a flame that has not spread yet
 * lay one more. Those counters, MISCVARS->firespawned and the firing actor's temp1, end the
 * spreading. A chain link is picked up from the global new_, so it must be read before another
 * spawn.
 */
#include "actors/explosions.h"

#include <cstdlib>

#include "actors/damage.h"
#include "actors/missiles.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/fixed.h"
#include "base/random.h"
#include "battle/battle.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/trig_tables.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/statics.h"

namespace zorv {

namespace {

// Two tiles in 16.16, where 0x10000 is one tile. Heights are shifted left by 10 before the
// comparison, so 64 height units count as a tile and the reach is 128 units up or down.
constexpr int32_t BLASTREACH = 0x20000;
constexpr int32_t STATICREACH = 0x1FFFF;
constexpr int32_t BLASTDAMAGE = 50;
constexpr int32_t BLASTPUSH = 0x2600;
// 1.125 in 16.16, which caps a blast at 56 points: 50 * 1.125 is 56.25.
constexpr fixed MAXBLASTFACTOR = 0x12000;
constexpr int32_t GIBREACH = 0x8FFF;
constexpr int32_t GLASSHEIGHT = 31;
constexpr int32_t SHAKEREACH = 0x120000;
constexpr uint16_t FIREBOMBSHAKE = 35;
constexpr int32_t FIREBOMBSTEP = 0x10000;
constexpr int32_t CHAINDAMAGE = 50;
constexpr int32_t FLAMESPACING = 0x6000;
constexpr int32_t FLAMESPEED = 0x8000;
constexpr int32_t MAXFLAMES = 13;        // flames of one fire wall before it stops spreading
constexpr int32_t MAXBLOCKEDFLAMES = 1;  // flames pushed back by walls before it stops
// SpawnFirewall assigns this set over the whole flag word after MakeActive, so FL_ACTIVE has to be
// part of it.
constexpr uint32_t FLAMEFLAGS = FL_ACTIVE | FL_NOFRICTION | FL_NOOCCUPY | FL_FLAME;
constexpr uint32_t STAT_COOKED = 0x2;

// Chain explosions of a fire bomb: tiles the line still runs.
int32_t& ChainLeft(objtype& ob) {
    return ob.temp3;
}
// A fire-wall flame: the fine angle it spreads toward.
int32_t& SpreadAngle(objtype& ob) {
    return ob.temp1;
}
// The player who fired a fire wall counts its flames blocked by walls here.
int32_t& BlockedFlames(objtype& owner) {
    return owner.temp1;
}

// 1 / d^2 in 16.16, bounded so that a blast at no distance stays finite.
fixed InverseSquare(int32_t d) {
    // Two tiles, 0x20000, square to 0x40000 and yield 0x4000, a quarter of the base damage. Very
    // short distances square to 0, and the test ahead of the division catches them.
    fixed square = FixedMul(d, d);
    if (square <= 0) return MAXBLASTFACTOR;
    fixed f = FixedDiv2(0x10000, square);
    return f > MAXBLASTFACTOR || f < 0 ? MAXBLASTFACTOR : f;
}

bool IsLifeItem(stat_t kind) {
    return kind >= stat_lifeitem1 && kind <= stat_lifeitem4;
}

// A null cell is open space. Doors are not counted here; ChainBlocked looks at those itself.
bool BlocksBlast(const thing_t* cell) {
    return cell != nullptr && (cell->which == WALL || cell->which == PWALL || cell->which == MWALL);
}

// A blast without an owning actor reports nothing. For a player's kill, a victim off nominalheight
// counts as hit in the air.
void ReportBlastKill(const thing_t* owner, objtype* victim) {
    const objtype* killer = AsActor(const_cast<thing_t*>(owner));
    if (killer == nullptr) return;
    if (killer->obclass == playerobj)
        BATTLE_PlayerKilledPlayer(
            victim->z == nominalheight ? battle_kill_with_missile : battle_kill_with_missile_in_air,
            killer->dirchoosetime, victim->dirchoosetime);
    else
        BATTLE_CheckGameStatus(battle_player_killed, victim->dirchoosetime);
}

void BlastActor(objtype* ob, objtype* victim, int32_t dx, int32_t dy, int32_t dz) {
    int32_t d = Find_3D_Distance(dx, dy, dz << 10);
    fixed f = InverseSquare(d);
    int32_t damage = FixedMul(BLASTDAMAGE, f);
    int32_t push = FixedMul(BLASTPUSH, f);
    // This class gains the blast's damage as hit points and is neither hurt nor pushed.
    if (victim->obclass == b_darkmonkobj) {
        victim->hitpoints = static_cast<int16_t>(victim->hitpoints + damage);
        return;
    }
    if (victim->obclass == playerobj) {
        victim->target = ob->whatever;
        // Only the damage is dropped; the push below still throws an asbestos player.
        if (victim->flags & FL_ASBESTOS) damage = 0;
    }
    DamageThing(victim, damage);
    if (victim->hitpoints <= 0 && gamestate.violence == 3) {
        bool close = dx <= GIBREACH && dy <= GIBREACH && (dz << 10) <= 19;
        if (ob->obclass == p_firebombobj || close) victim->flags |= FL_GIBONDEATH;
    }
    int32_t mx = 0, my = 0, mz = 0;
    GetMomenta(victim, ob, &mx, &my, &mz, push);
    Collision(victim, ob->whatever, mx, my);
    // momentumz counts height units in 16.16 while the push is in tiles; 64 units to a tile make
    // the shift 6.
    victim->momentumz += mz << 6;
    if (victim->obclass == playerobj && IsDying(victim)) ReportBlastKill(ob->whatever, victim);
}

void BlastActors(objtype* ob) {
    for (objtype* a = firstactive; a != nullptr;) {
        // Read the link first: a victim may leave the list.
        objtype* next = a->nextactive;
        int32_t dx = std::abs(a->x - ob->x), dy = std::abs(a->y - ob->y);
        int32_t dz = std::abs(a->z - ob->z);
        // CheckLine stands last, so sight is traced only for actors that pass the cheaper tests.
        // The class test relies on the order of the class enum.
        bool hit = a != ob && dx <= BLASTREACH && dy <= BLASTREACH && (dz << 10) <= BLASTREACH &&
                   !(a->flags & FL_NMEPART) && !IsDying(a) && (a->flags & FL_SHOOTABLE) &&
                   (a->obclass <= dfiremonkobj || a->obclass == b_darkmonkobj) &&
                   CheckLine(ob, a, SIGHT);
        if (hit) BlastActor(ob, a, dx, dy, dz);
        a = next;
    }
}

void BlastStatics(objtype* ob) {
    for (statobj_t* s = firstactivestat; s != nullptr;) {
        statobj_t* next = s->nextactive;
        int32_t dx = std::abs(s->x - ob->x), dy = std::abs(s->y - ob->y);
        int32_t dz = std::abs(s->z - ob->z) << 10;
        if (dx <= STATICREACH && dy <= STATICREACH && dz <= STATICREACH) {
            if ((s->flags & FL_SHOOTABLE) && !IsLifeItem(s->itemnumber)) {
                // The distance is padded by 0xC00 and held to at least one tile, so a static takes
                // 50 at most. A sum of 0x20000 gives a quarter of that, about 12.
                int32_t e = Find_3D_Distance(dx, dy, dz) + 0xC00;
                if (e < 0x10000) e = 0x10000;
                DamageThing(s, FixedMul(BLASTDAMAGE, FixedDiv2(0x10000, FixedMul(e, e))));
            } else if (s->itemnumber == stat_priestporridge && !(s->flags & STAT_COOKED)) {
                // The flag makes this happen once per item, however many blasts follow.
                s->flags |= STAT_COOKED;
                s->count = 1;
                SD_PlaySoundRTP(SD_COOKHEALTHSND, ob->x, ob->y);
            }
        }
        s = next;
    }
}

void BreakGlass(objtype* ob) {
    if (std::abs(ob->z - nominalheight) > GLASSHEIGHT) return;
    for (int32_t y = ob->tiley - 1; y <= ob->tiley + 1; y++)
        for (int32_t x = ob->tilex - 1; x <= ob->tilex + 1; x++) {
            if (!OnMap(x, y) || !IsMaskedWallTile(tilemap[x][y])) continue;
            // The masked part of the tile value is the index into maskobjlist.
            int32_t num = tilemap[x][y] & TILE_PICMASK;
            if (maskobjlist[num] != nullptr && (maskobjlist[num]->flags & MW_SHOOTABLE))
                UpdateMaskedWall(num);
        }
}

// A chain explosion cannot enter a wall, a mostly closed door or the map's edge.
bool ChainBlocked(int32_t tilex, int32_t tiley) {
    // The bounds test must stay first, since the arrays below are indexed with these tiles.
    if (tilex <= 0 || tiley <= 0 || tilex > MAPSIZE - 1 || tiley > MAPSIZE - 1) return true;
    thing_t* cell = actorat[tilex][tiley];
    if (BlocksBlast(cell)) return true;
    if (IsDoorTile(tilemap[tilex][tiley])) {
        doorobj_t* door = doorobjlist[tilemap[tilex][tiley] & TILE_PICMASK];
        if (door != nullptr && door->position < 0x8000) return true;
    }
    return false;
}

void SpawnChainLink(objtype* ob, int32_t i) {
    // MissileSound is off just for this spawn and then put back as it was; the link gets its own
    // sound below.
    boolean sound = MissileSound;
    MissileSound = false;
    SpawnMissile(ob, p_firebombobj, 0, i * (FINEANGLES / 4), &s_grexplosion1, FIREBOMBSTEP);
    MissileSound = sound;
    objtype* link = new_;
    link->z = ob->z;
    // Lets the link find its direction again: i = 3 is stored as 6, and SpawnFirebomb reads (6 >>
    // 1) & 3 = 3.
    link->dir = static_cast<dirtype>(2 * i);
    SD_PlaySoundRTP(SD_EXPLODEFLOORSND, ob->x, ob->y);
    // A blocked link stays at its parent's position and explodes there. It still uses up a step,
    // so the chain ends after the same number of links.
    if (ChainBlocked(link->x >> 16, link->y >> 16)) {
        link->x = link->drawx = ob->x;
        link->y = link->drawy = ob->y;
        link->tilex = ob->tilex;
        link->tiley = ob->tiley;
    }
    link->whatever = ob->whatever;
    // A bomb that bursts with 3 left hands out 2, then 1, then 0, which makes three links a line.
    ChainLeft(*link) = ChainLeft(*ob) - 1;
}

// A flame that would land off the map or in a wall is put back on ob's position and charged to the
// owner, which is how a confined fire wall comes to a stop.
void PlaceFlame(objtype* flame, objtype* ob, int32_t toward, int32_t distance) {
    flame->x = ob->x + FixedMul(distance, costable[toward & (FINEANGLES - 1)]);
    flame->y = ob->y - FixedMul(distance, sintable[toward & (FINEANGLES - 1)]);
    int32_t tx = flame->x >> 16, ty = flame->y >> 16;
    if (!OnMap(tx, ty) || BlocksBlast(actorat[tx][ty])) {
        flame->x = ob->x;
        flame->y = ob->y;
        if (objtype* owner = AsActor(ob->whatever)) BlockedFlames(*owner)++;
    }
    // Taken after the fallback, so that tile and position agree.
    flame->tilex = static_cast<byte>(flame->x >> 16);
    flame->tiley = static_cast<byte>(flame->y >> 16);
}

}  // namespace

void T_Explosion(objtype* ob) {
    if (ob->ticcount != 0) return;
    if (ob->obclass == p_firebombobj && ChainLeft(*ob) != 0) {
        // The link takes ob's count less one, so the count may be cleared only after this call.
        // Cleared first, the link would get -1, which is not 0 and would keep the chain running.
        SpawnFirebomb(ob, CHAINDAMAGE, 0);
        ChainLeft(*ob) = 0;
    }
    BlastActors(ob);
    BlastStatics(ob);
    BreakGlass(ob);
}

void SpawnFirebomb(objtype* ob, int32_t damage, int32_t which) {
    (void)damage;  // each link deals its own blast
    if (which > 0) {
        // The shake needs the player at nominalheight and within 18 tiles on both axes.
        if (player != nullptr && player->z == nominalheight &&
            std::abs(player->x - ob->x) <= SHAKEREACH && std::abs(player->y - ob->y) <= SHAKEREACH)
            SHAKETICS = FIREBOMBSHAKE;
        for (int32_t i = 0; i < which; i++) SpawnChainLink(ob, i);
    } else {
        SpawnChainLink(ob, (ob->dir >> 1) & 3);
    }
}

void StartFirewall(objtype* ob, int32_t newz) {
    // SpawnFirewall tests both counters, so they are cleared before it runs; counts left from an
    // earlier wall could stop this one at once.
    MISCVARS->firespawned = 0;
    if (objtype* owner = AsActor(ob->whatever)) BlockedFlames(*owner) = 0;
    objtype* before = new_;
    SpawnFirewall(ob, 2, newz);
    // If new_ changed, missobj moves on to the last flame instead of pointing at the shot, which
    // goes to s_megaremove below.
    if (missobj == ob) missobj = new_ != before ? new_ : nullptr;
    if (PLAYER0MISSILE == ob) PLAYER0MISSILE = nullptr;
    if (ob->soundhandle != -1) SD_StopSound(ob->soundhandle);
    ob->soundhandle = -1;
    NewState(ob, &s_megaremove);
}

void SpawnFirewall(objtype* ob, int32_t which, int32_t newz) {
    objtype* owner = AsActor(ob->whatever);
    // Both limits are strict and tested once per call. From a cleared count, 13 flames still let
    // one more through, so spreading stops at 14, or earlier once two were blocked.
    if ((owner != nullptr && BlockedFlames(*owner) > MAXBLOCKEDFLAMES) ||
        MISCVARS->firespawned > MAXFLAMES)
        return;
    for (int32_t i = 0; i <= which; i++) {
        objtype* flame = GetNewActor();
        MakeActive(flame);
        MISCVARS->firespawned++;
        flame->obclass = p_firewallobj;
        flame->which = ACTOR;
        flame->areanumber = ob->areanumber;
        MakeLastInArea(flame);
        flame->flags = FLAMEFLAGS;
        // The middle flame is marked as having spread, so the wall grows only at its two ends,
        // three eighths of a tile to either side.
        if (which == 2) {
            if (i == 0) {
                PlaceFlame(flame, ob, 0, 0);
                flame->flags |= FL_SPREAD;
                SpreadAngle(*flame) = 0;
            } else {
                int32_t side = (ob->angle + (i == 1 ? 512 : -512)) & (FINEANGLES - 1);
                PlaceFlame(flame, ob, side, FLAMESPACING);
                SpreadAngle(*flame) = side;
            }
        } else {
            // A later flame goes one spacing beyond its parent and inherits the angle, so that end
            // keeps growing the same way.
            PlaceFlame(flame, ob, SpreadAngle(*ob), FLAMESPACING);
            SpreadAngle(*flame) = SpreadAngle(*ob);
        }
        flame->angle = ob->angle;
        flame->speed = FLAMESPEED;
        ParseMomentum(flame, flame->angle);
        flame->whatever = ob->whatever;
        flame->dirchoosetime = 2;
        flame->z = newz;
        const statetype* frame = &s_fireunit1;
        // Takes 0 to 15 steps round a ring of 15 frames, so 15 lands on the first frame again,
        // just like 0.
        for (int32_t k = GameRNG() & 15; k > 0; k--) frame = frame->next;
        NewState(flame, frame);
    }
}

// A flame starts with dirchoosetime 2: two calls count down and the third lays the next flame.
// FL_SPREAD is set even if SpawnFirewall refuses, so a flame tries once.
void T_Firethink(objtype* ob) {
    if (ob->dirchoosetime > 0) {
        ob->dirchoosetime--;
    } else if (!(ob->flags & FL_SPREAD)) {
        SpawnFirewall(ob, 0, ob->z);
        ob->flags |= FL_SPREAD;
    }
    MissileMovement(ob);
}

}  // namespace zorv
