// Bullets: each shot is traced at once through the tile map to the first thing it meets.
#include <cstdint>
#include <cstdlib>

#include "actors/damage.h"
#include "actors/missiles.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "actors/upcalls.h"
#include "base/fixed.h"
#include "base/random.h"
#include "battle/battle.h"
#include "net/game_kind.h"
#include "player/attacks.h"
#include "player/player_state.h"
#include "player/upcalls.h"
#include "player/weapons.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/trig_tables.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

// Wraps an angle by masking, which needs FINEANGLES to be a power of two.
constexpr int32_t ANGLEMASK = FINEANGLES - 1;
constexpr int32_t MAXSPREAD = 85;
constexpr int32_t MUZZLELIGHTRANGE = 0x30000;
constexpr int32_t HITHEIGHT = 31;
// Heights grow downwards, so a bullet whose z is below this value has gone through the ceiling.
constexpr int32_t CEILINGHIT = -32;
constexpr uint32_t STAT_STOPSBULLETS = FL_SHOOTABLE | FL_BLOCKING;
// An actor that stops a bullet: blocking and not dying.
constexpr uint32_t ACTOR_STOPMASK = FL_BLOCKING | FL_DYING;
constexpr int32_t MW_STOPSBULLETS = 0x0040;
// Steps of the walk before it gives up: more than any line across the map.
constexpr int32_t MAXRAYSTEPS = 4 * MAPSIZE;

// A higher accuracy value scatters more, and 0 not at all. With accuracy 256 a draw of 228 gives
// (256 * 50) >> 8 = 50 angle units; the result is held within 85 either way.
int32_t Spread(int32_t accuracy) {
    int32_t j = (accuracy * ((GameRNG() - 128) >> 1)) >> 8;
    return j < -MAXSPREAD ? -MAXSPREAD : j > MAXSPREAD ? MAXSPREAD : j;
}

struct Ray {
    fixed x, y;      // the shooter's position
    fixed cos, sin;  // direction: x grows with cos, y shrinks with sin
    int32_t xstep, ystep;
    int32_t tan;       // of the vertical angle
    int32_t shooterz;  // the shooter's height as the impact heights count from it
};

// The ray's y where it reaches x, and its x where it reaches y.
fixed RayYAt(const Ray& r, fixed x) {
    // The 64-bit product is needed because two 16.16 values are multiplied before the division. A
    // ray with no x direction keeps the shooter's y.
    if (r.cos == 0) return r.y;
    return r.y - static_cast<fixed>((int64_t{x - r.x} * r.sin) / r.cos);
}
fixed RayXAt(const Ray& r, fixed y) {
    if (r.sin == 0) return r.x;
    return r.x - static_cast<fixed>((int64_t{y - r.y} * r.cos) / r.sin);
}

// Keeps an impact inside the struck tile, where rounding or a shallow angle could put it in a
// neighbour: tile 5 allows 0x50000 to 0x5FFFF.
fixed ClampToTile(fixed v, int32_t tile) {
    fixed lo = tile << 16, hi = (tile << 16) + 0xFFFF;
    return v < lo ? lo : v > hi ? hi : v;
}

enum class Crossed { None, XLine, YLine };

// Smoke where the ray meets the ceiling or the floor at `height`, `rise` above the shooter.
void SmokeOnPlane(const Ray& r, int32_t rise, int32_t height, int32_t angle) {
    // A level shot never meets the plane: no smoke.
    if (r.tan == 0) return;
    // t is the distance along the ray to the plane: a rise of 64 with tan 0x10000 gives half a
    // tile. Rise and tan share a sign for both the ceiling and the floor, so t comes out positive.
    fixed t = FixedDiv2(rise << 10, 2 * r.tan);
    SpawnGunSmoke(r.x + FixedMul(t, r.cos), r.y - FixedMul(t, r.sin), height, angle, 0);
}

// Works out where on the tile the smoke belongs. Solid walls are struck on the face the ray
// entered by, doors and masked walls near the tile's middle plane.
void WallHit(const Ray& r, int32_t tx, int32_t ty, Crossed crossed, bool midplane, objtype* shooter,
             int32_t angle) {
    if (MapSpot(tx, ty, PLANE_INFO) == INFO_SKYWINDOW) return;
    // No line has been crossed if the shooter's own tile stops the bullet; the stronger axis then
    // stands in for the crossing.
    if (crossed == Crossed::None)
        crossed = std::abs(r.cos) >= std::abs(r.sin) ? Crossed::XLine : Crossed::YLine;
    fixed ix, iy;
    int32_t side = 0;
    if (midplane) {
        if (crossed == Crossed::YLine) {
            // Both values lie about 0x2000 from the middle at 0x8000, on the side the bullet comes
            // from, so the smoke shows in front of the door.
            iy = (ty << 16) + (r.ystep > 0 ? 0x5FFF : 0x9FFF);
            ix = ClampToTile(RayXAt(r, iy), tx);
        } else {
            ix = (tx << 16) + (r.xstep > 0 ? 0x5FFF : 0x9FFF);
            iy = ClampToTile(RayYAt(r, ix), ty);
        }
    } else {
        fixed along;
        if (crossed == Crossed::XLine) {
            // The near face is the low edge when moving up in x, otherwise the high edge. The
            // smoke is then drawn back by 0x800: for tile 10 entered from the left, from 0xA0000
            // to 0x9F800.
            fixed face = r.xstep > 0 ? tx << 16 : (tx + 1) << 16;
            iy = RayYAt(r, face);
            ix = face + (r.xstep > 0 ? -0x800 : 0x800);
            side = r.xstep > 0 ? 2 : 1;
            along = iy - (ty << 16);
        } else {
            fixed face = r.ystep > 0 ? ty << 16 : (ty + 1) << 16;
            ix = RayXAt(r, face);
            iy = face + (r.ystep > 0 ? -0x800 : 0x800);
            side = r.ystep > 0 ? 4 : 3;
            along = ix - (tx << 16);
        }
        const thing_t* cell = actorat[tx][ty];
        // Close to a corner, or on a pushwall, the smoke is given no wall side.
        if (along <= 0x4FF || along > 0xFB00 || (cell != nullptr && cell->which == PWALL)) side = 0;
    }
    int32_t dist = FindDistance(std::abs(ix - r.x), std::abs(iy - r.y));
    // One tile of distance with tan 0x10000 raises the impact by 128 units, the same scale as in
    // SmokeOnPlane.
    int32_t height = r.shooterz - static_cast<int32_t>((int64_t{dist} * r.tan) >> 25);
    if (shooter->obclass == playerobj) height += PlayerStateOf(*shooter).playerheight - 32;
    if (!midplane && height < CEILINGHIT) height = CEILINGHIT;
    SpawnGunSmoke(ix, iy, height, angle, side);
}

// Ended means the tile has dealt with the bullet itself and no smoke follows; the two wall results
// go on to WallHit.
enum class TileResult { Pass, Ended, SolidWall, MidWall };

// Not a pure query: a shootable masked wall is updated as the bullet meets it, so call this once
// per tile of a shot.
TileResult TileOf(int32_t tx, int32_t ty, int32_t z) {
    word tile = tilemap[tx][ty];
    if (tile == 0) return TileResult::Pass;
    if (IsMaskedWallTile(tile)) {
        int32_t num = tile & TILE_PICMASK;
        maskedwallobj_t* mw = maskobjlist[num];
        if (mw == nullptr) return TileResult::Pass;
        if (mw->flags & MW_SHOOTABLE) {
            // A bullet more than 63 units above the floor passes over the shootable part.
            if (z < maxheight - 63) return TileResult::Pass;
            UpdateMaskedWall(num);
            return TileResult::Ended;
        }
        return (mw->flags & MW_STOPSBULLETS) ? TileResult::MidWall : TileResult::Pass;
    }
    if (IsDoorTile(tile)) {
        doorobj_t* door = doorobjlist[tile & TILE_PICMASK];
        if (door == nullptr) return TileResult::Pass;
        // A door stops the bullet while closed or open no more than half, and at any opening if
        // the bullet flies more than 64 units above the floor.
        bool hit = door->action == dr_closed || z < maxheight - 64 || door->position <= 0x8000;
        return hit ? TileResult::MidWall : TileResult::Pass;
    }
    return TileResult::SolidWall;
}

}  // namespace

// Damage falls with distance and with a higher accuracy value, and stays within 1 to 64. Damage 30
// with accuracy 255 gives 15 up to two tiles away; at ten tiles it is (53 * 15) >> 6 = 12.
int32_t BulletDamage(int32_t dx, int32_t dy, int32_t damage, int32_t accuracy) {
    int32_t d = FindDistance(std::abs(dx), std::abs(dy)) >> 16;
    if (d >= 64) return 1;
    int32_t base = ((511 - accuracy) * damage) >> 9;
    if (d > 2) base = ((63 - d) * base) >> 6;
    return base < 1 ? 1 : base > 64 ? 64 : base;
}

// Walks the ray tile by tile, testing the wall, the static, the actor and then the floor and
// ceiling in each, and stops at the first that takes the bullet.
void RayShoot(objtype* shooter, int32_t damage, int32_t accuracy) {
    if (player != nullptr && shooter->areanumber == player->areanumber &&
        FindDistance(std::abs(shooter->x - player->x), std::abs(shooter->y - player->y)) <=
            MUZZLELIGHTRANGE)
        SetIllumination(2);

    int32_t angle = (shooter->angle + Spread(accuracy)) & ANGLEMASK;
    int32_t yz = (shooter->yzangle + Spread(accuracy)) & ANGLEMASK;

    Ray r;
    r.x = shooter->x;
    r.y = shooter->y;
    r.cos = costable[angle];
    r.sin = sintable[angle];
    r.xstep = r.cos > 0 ? 1 : -1;
    r.ystep = r.sin < 0 ? 1 : -1;
    r.tan = tantable[yz];
    r.shooterz = shooter->z;

    bool isplayer = shooter->obclass == playerobj;
    // A player fires from the current eye height, so crouching or standing shifts the line; other
    // shooters fire from 7 units above their z.
    int32_t z = isplayer ? shooter->z + PlayerStateOf(*shooter).playerheight - 32 : shooter->z - 7;
    fixed abscos = std::abs(r.cos), abssin = std::abs(r.sin);
    int32_t siny = sintable[yz];
    // Height changes at each tile line crossed. One tile of travel crosses |cos| x lines and |sin|
    // y lines on average, and as their squares add up to 1 the bullet climbs 64 * sin of the
    // vertical angle per tile.
    int32_t zx = -static_cast<int32_t>((int64_t{abscos} * siny) >> 26);
    int32_t zy = -static_cast<int32_t>((int64_t{abssin} * siny) >> 26);

    int32_t tx = r.x >> 16, ty = r.y >> 16;
    fixed nextx = r.xstep > 0 ? ((tx + 1) << 16) - r.x : r.x - (tx << 16);
    fixed nexty = r.ystep > 0 ? ((ty + 1) << 16) - r.y : r.y - (ty << 16);
    // Negative means the next x line comes before the next y line. Comparing nextx * |sin| with
    // nexty * |cos| avoids a division, which would fail for a ray along an axis.
    int64_t decision = (int64_t{nextx} * abssin - int64_t{nexty} * abscos) >> 16;
    Crossed crossed = Crossed::None;

    // OnMap is tested before the tile is read, so the map arrays aren't indexed past the edge.
    for (int32_t step = 0; step < MAXRAYSTEPS && OnMap(tx, ty); step++) {
        TileResult t = TileOf(tx, ty, z);
        if (t == TileResult::Ended) return;
        if (t != TileResult::Pass) {
            WallHit(r, tx, ty, crossed, t == TileResult::MidWall, shooter, angle);
            return;
        }
        if (statobj_t* s = sprites[tx][ty];
            s != nullptr && (s->flags & STAT_STOPSBULLETS) && std::abs(s->z - z) <= HITHEIGHT &&
            InRange(shooter, s, FindDistance(std::abs(s->x - r.x), std::abs(s->y - r.y)))) {
            if (s->flags & FL_SHOOTABLE)
                ShootSprite(shooter, s, damage, accuracy, angle);
            else
                SpawnMetalSparks(s, angle);
            return;
        }
        if (thing_t* cell = actorat[tx][ty]; cell != nullptr) {
            // A pushwall swallows the bullet without smoke.
            if (cell->which == PWALL) return;
            objtype* a = AsActor(cell);
            // The walk begins in the shooter's own tile, so the shooter must be left out. The mask
            // test wants FL_BLOCKING set and FL_DYING clear, which lets bullets through dying
            // actors.
            if (a != nullptr && a != shooter && a->obclass != diskobj &&
                (a->flags & ACTOR_STOPMASK) == FL_BLOCKING && std::abs(a->z - z) <= HITHEIGHT &&
                InRange(shooter, a, FindDistance(std::abs(a->x - r.x), std::abs(a->y - r.y)))) {
                ShootActor(shooter, a, damage, accuracy, angle);
                return;
            }
        }
        // Comes after the targets, so an actor in this tile is hit before the ceiling. An open sky
        // leaves no smoke.
        if (z < CEILINGHIT) {
            if (MapSpot(tx, ty, PLANE_INFO) != INFO_SKYWINDOW && LevelSky() == 0)
                SmokeOnPlane(r, shooter->z + 32, CEILINGHIT, angle);
            return;
        }
        if (z > maxheight) {
            if (MapSpot(tx, ty, PLANE_INFO) != INFO_SKYWINDOW)
                SmokeOnPlane(r, shooter->z - maxheight, maxheight, angle);
            return;
        }
        if (decision < 0) {
            tx += r.xstep;
            // Crossing an x line puts the next one a full tile further, which adds |sin| to the
            // comparison; a y line takes off |cos| in the same way.
            decision += abssin;
            z += zx;
            crossed = Crossed::XLine;
        } else {
            ty += r.ystep;
            decision -= abscos;
            z += zy;
            crossed = Crossed::YLine;
        }
    }
}

// Settles the special classes first, then applies damage, push and blood in that order to whatever
// remains.
void ShootActor(objtype* shooter, objtype* target, int32_t damage, int32_t accuracy,
                int32_t angle) {
    if (IsDying(target)) return;
    switch (target->obclass) {
        case playerobj: {
            target->target = shooter;
            playertype& p = PlayerStateOf(*target);
            if (target->flags & FL_BULLETPROOF) {
                // The shot costs armour time instead of health but leaves at least 1: with 50
                // left, damage 30 gives -10, stored as 1.
                int32_t left = p.protectiontime - 2 * damage;
                p.protectiontime = static_cast<int16_t>(left < 1 ? 1 : left);
                if (target == player) GM_UpdateBonus(p.protectiontime, 0);
                return;
            }
            if ((target->flags & (FL_GODMODE | FL_DOGMODE)) || godmode) return;
            break;
        }
        case NMEsaucerobj:
            // Any hit blows up the saucer, without counting damage. Clearing FL_SHOOTABLE marks it
            // as no longer a target for damage.
            target->momentumx = target->momentumy = 0;
            NewState(target, &s_explosion1);
            target->flags &= ~FL_SHOOTABLE;
            return;
        case b_diridaobj:
            MISCVARS->VURI_SHOOTING = 0;
            if (!(target->flags & FL_SHOOTABLE)) SpawnMetalSparks(target, angle);
            return;
        case strikeguardobj:
        case b_zodavureobj:
            // These two remember who shot them, even when the shot ends in sparks below.
            target->target = shooter;
            [[fallthrough]];
        default:
            if (!(target->flags & FL_SHOOTABLE) || target->obclass == patrolgunobj ||
                target->obclass == wallopobj || target->obclass == roboguardobj) {
                SpawnMetalSparks(target, angle);
                return;
            }
            // Bosses take neither damage nor sparks from bullets here.
            if (IsBoss(target->obclass)) return;
            break;
    }

    int32_t hit = BulletDamage(target->x - shooter->x, target->y - shooter->y, damage, accuracy);
    DamageThing(target, hit);
    if (target->obclass == collectorobj && gamestate.SpawnDeluder) {
        Collision(target, shooter, 0, 0);
        if (target->hitpoints <= 0)
            BATTLE_CheckGameStatus(battle_shot_deluder, shooter->dirchoosetime);
        return;
    }
    // The push is 128 per point of damage along the shot. The target's momentum is subtracted so
    // that Collision gets the difference: 10 points along x ask for 1280, and a target already
    // moving at 500 gets 780.
    int32_t px = FixedMul(hit * 128, costable[angle & ANGLEMASK]);
    int32_t py = -FixedMul(hit * 128, sintable[angle & ANGLEMASK]);
    Collision(target, shooter, px - target->momentumx, py - target->momentumy);
    if (target->obclass == playerobj && shooter->obclass == playerobj &&
        PlayerStateOf(*target).health <= 0)
        BATTLE_PlayerKilledPlayer(
            target->momentumz != 0 ? battle_kill_with_bullet_in_air : battle_kill_with_bullet,
            shooter->dirchoosetime, target->dirchoosetime);
    int32_t r = GameRNG();
    if (r <= 63 && gamestate.violence == 3) {
        // SpawnParticles is handed the angle through temp1, a field other code uses for its own
        // values, so the old value must be put back.
        int32_t saved = target->temp1;
        target->temp1 = angle;
        SpawnParticles(target, GIBS_BLOODSPRAY, hit >> 3);
        target->temp1 = saved;
    } else if (gamestate.violence > 0) {
        SpawnBlood(target, angle);
    }
}

void ShootSprite(objtype* shooter, statobj_t* target, int32_t damage, int32_t accuracy,
                 int32_t angle) {
    int32_t hit = BulletDamage(target->x - shooter->x, target->y - shooter->y, damage, accuracy);
    DamageThing(target, hit);
    // If the damage set off an explosion, the shooter is recorded on it through whatever.
    if (new_ != nullptr && FirstExplosionState(new_->state)) new_->whatever = shooter;
    SpawnStaticDamage(target, angle);
}

}  // namespace zorv
