#include "player/attacks.h"

#include <array>
#include <cstdlib>

#include "actors/damage.h"
#include "actors/missiles.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "actors/upcalls.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/random.h"
#include "battle/battle.h"
#include "net/commands.h"
#include "player/player_state.h"
#include "player/weapons.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/trig_tables.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/statics.h"

namespace zorv {

std::array<statobj_t*, MAXBULLETS> BulletHoles;
boolean missilecam;

namespace {

constexpr int32_t ANGLEMASK = FINEANGLES - 1;
constexpr int32_t GUNTARGETCONE = 64;
constexpr int32_t MISSILETARGETCONE = 256;
constexpr int32_t GUNTARGETTICS = 35;
constexpr int32_t GODBALLLIFT = 51;
constexpr int32_t LAUNCHDELAY = 5;
constexpr int32_t RECOIL = 0x5000;
constexpr int32_t DRUNKVOLLEY = 4;  // missiles after the first
constexpr int32_t BATREACH = 0x10000;
constexpr int32_t BATSTATICREACH = 49152;
constexpr int32_t BATHEIGHT = 20;
constexpr int32_t BATCONE = 256;
constexpr int32_t BATKNOCK = 0x3000;
constexpr int32_t BATBLASTSPEED = 0x6000;
constexpr int32_t BATBLASTOFFSET = 40960;
constexpr int32_t DOGREACH = 0xC000;
constexpr int32_t DOGHEIGHT = 48;
constexpr int32_t DOGBITE = 30;
constexpr int32_t DOGBLASTRANGE = 7;
constexpr int32_t DOGBLASTDAMAGE = 100;
constexpr int32_t STATICBLOWDAMAGE = 50;
constexpr int32_t BULLETHOLESHIFT = 1792;
// The blitz guard's bloodless frames follow its normal ones by this many sprites.
constexpr int32_t BLITZDEATHSHAPEOFFSET = 8;

int32_t Cos(int32_t a) {
    return costable[a & ANGLEMASK];
}
int32_t Sin(int32_t a) {
    return sintable[a & ANGLEMASK];
}

// How far `a` lies off p's facing, either way, in fine angles 0..1024.
int32_t OffFacing(const objtype* p, int32_t x, int32_t y) {
    int32_t off = (atan2_appx(x - p->x, p->y - y) - p->angle) & ANGLEMASK;
    return off > FINEANGLES / 2 ? FINEANGLES - off : off;
}

bool ShootableAndAlive(const objtype* a) {
    return (a->flags & (FL_SHOOTABLE | FL_DYING)) == FL_SHOOTABLE;
}

void PlayRicochet(int32_t x, int32_t y) {
    int32_t r = RNG();
    SD_PlaySoundRTP(r < 80 ? SD_RICOCHET1SND : r < 160 ? SD_RICOCHET2SND : SD_RICOCHET3SND, x, y);
}

void SpawnEffect(int32_t x, int32_t y, int32_t z, const statetype* state) {
    SpawnInertActor(x, y, z);
    NewState(new_, state);
}

// The nearest shootable, living, visible actor within `cone` of the facing, other than ob.
objtype* NearestInCone(objtype* ob, int32_t cone, bool levelonly) {
    objtype* best = nullptr;
    int32_t bestd = 0x7FFFFFFF;
    for (objtype* a = firstactive; a != nullptr; a = a->nextactive) {
        if (a == ob || !ShootableAndAlive(a)) continue;
        if (!CheckLine(ob, a, SHOOT)) continue;
        int32_t d = FindDistance(std::abs(a->x - ob->x), std::abs(a->y - ob->y));
        if (levelonly && d < std::abs(a->z - ob->z) * 1024) continue;
        if (OffFacing(ob, a->x, a->y) >= cone) continue;
        if (d < bestd) {
            bestd = d;
            best = a;
        }
    }
    return best;
}

// A missile that cannot leave the muzzle is set back at the shooter, who is thrown back.
void CheckLaunch(objtype* ob, objtype* m) {
    if (MissileTryMove(m, m->x + m->momentumx, m->y + m->momentumy, m->z)) return;
    m->x = m->drawx = ob->x + (Cos(m->angle) >> 3);
    m->y = m->drawy = ob->y - (Sin(m->angle) >> 3);
    m->tilex = static_cast<byte>(m->x >> 16);
    m->tiley = static_cast<byte>(m->y >> 16);
    ob->momentumx = -FixedMul(RECOIL, Cos(ob->angle));
    ob->momentumy = FixedMul(RECOIL, Sin(ob->angle));
}

void ReportDogKill(objtype* dog, objtype* victim) {
    if (victim->obclass == playerobj && PlayerStateOf(*victim).health <= 0)
        BATTLE_PlayerKilledPlayer(battle_kill_with_missile, dog->dirchoosetime,
                                  victim->dirchoosetime);
}

void BreakGlassAround(int32_t tilex, int32_t tiley, int32_t radius, word flags) {
    for (int32_t y = tiley - radius; y <= tiley + radius; y++)
        for (int32_t x = tilex - radius; x <= tilex + radius; x++) {
            if (!OnMap(x, y) || !IsMaskedWallTile(tilemap[x][y])) continue;
            int32_t num = tilemap[x][y] & TILE_PICMASK;
            if (maskobjlist[num] != nullptr && (maskobjlist[num]->flags & flags) == flags)
                UpdateMaskedWall(num);
        }
}

}  // namespace

const std::array<missile_stats, NUMWEAPONTYPES> PlayerMissileData = {{
    {nullptr, 0, inertobj, 0, 0},
    {nullptr, 0, inertobj, 0, 0},
    {nullptr, 0, inertobj, 0, 0},
    {&s_p_bazooka1, 24576, p_bazookaobj, 28672, MS_WATCHED},
    {&s_p_bazooka1, 32768, p_heatseekobj, 28672, MS_WATCHED},
    {&s_p_bazooka1, 24576, p_drunkmissileobj, 28672, 0},
    {&s_p_bazooka1, 32768, p_firebombobj, 28672, MS_WATCHED},
    {&s_p_grenade, 16384, p_firewallobj, 32768, 0},
    {&s_godfire1, 14336, p_godballobj, 32768, 0},
    {&s_p_bazooka1, 32768, p_splitmissileobj, 28672, MS_WATCHED},
    {&s_kessphere1, 49152, p_kesobj, 20480, MS_WATCHED},
    {nullptr, 0, inertobj, 0, 0},
    {nullptr, 0, inertobj, 0, 0},
}};

void GunAttack(objtype* ob) {
    MISCVARS->madenoise = true;
    playertype& p = PlayerStateOf(*ob);
    int32_t damage = 0;
    switch (p.weapon) {
        case wp_pistol:
            SD_PlaySoundRTP(SD_ATKPISTOLSND, ob->x, ob->y);
            damage = 13;
            break;
        case wp_twopistol:
            SD_PlaySoundRTP(SD_ATKTWOPISTOLSND, ob->x, ob->y);
            damage = 13;
            break;
        case wp_mp40:
            SD_PlaySoundRTP(SD_ATKMP40SND, ob->x, ob->y);
            damage = 10;
            break;
        default:
            break;
    }
    AutoTargetHorizon(ob);
    RayShoot(ob, damage,
             (gamestate.difficulty + characters[p.player % NUMCHARACTERS].accuracy) * 8);
}

void AutoTargetHorizon(objtype* ob) {
    objtype* best = NearestInCone(ob, GUNTARGETCONE, true);
    if (best == nullptr) return;
    playertype& p = PlayerStateOf(*ob);
    p.guntarget = best;
    best->flags |= FL_TARGETED;
    p.targettime = oldpolltime + GUNTARGETTICS;
}

void MissileAutoTarget(objtype* ob, const missile_stats& m) {
    objtype* target = NearestInCone(ob, MISSILETARGETCONE + 1, false);
    int16_t pitch = ob->yzangle;
    int32_t angle = ob->angle;
    if (target != nullptr) {
        int32_t dx = target->x - ob->x, dy = ob->y - target->y;
        angle = atan2_appx(dx, dy);
        ob->yzangle = static_cast<int16_t>(
            atan2_appx(FindDistance(std::abs(dx), std::abs(dy)), (ob->z - target->z) << 10));
    } else if (ob->flags & FL_GODMODE) {
        ob->yzangle = static_cast<int16_t>((ob->yzangle + GODBALLLIFT) & ANGLEMASK);
    }
    SpawnMissile(ob, m.obclass, m.speed, angle, m.state, m.offset);
    ob->yzangle = pitch;
}

void PlayerMissileAttack(objtype* ob) {
    MISCVARS->madenoise = true;
    playertype& p = PlayerStateOf(*ob);
    // Only a carried missile weapon has a missile; an empty hand (-1) launches nothing.
    if (p.missileweapon < 0 || p.missileweapon >= NUMWEAPONTYPES) return;
    const missile_stats& m = PlayerMissileData[p.missileweapon];
    if (m.obclass == inertobj) return;
    if (m.obclass == p_kesobj || m.obclass == p_godballobj) {
        MissileAutoTarget(ob, m);
    } else {
        SpawnMissile(ob, m.obclass, m.speed, ob->angle, m.state, m.offset);
        if (m.obclass == p_drunkmissileobj)
            for (int32_t i = 0; i < DRUNKVOLLEY; i++) {
                CheckLaunch(ob, new_);
                SpawnMissile(ob, m.obclass, m.speed, ob->angle, m.state, m.offset);
            }
    }
    objtype* last = new_;
    if (m.flags & MS_WATCHED) PLAYER0MISSILE = last;
    if (BAS[m.obclass].fire != 0) SD_PlaySoundRTP(BAS[m.obclass].fire, ob->x, ob->y);
    last->dirchoosetime = LAUNCHDELAY;
    if (missilecam) missobj = last;
    CheckLaunch(ob, last);
}

void BatAttack(objtype* ob) {
    SD_PlaySoundRTP(SD_EXCALISWINGSND, ob->x, ob->y);
    auto in_reach = [&](int32_t x, int32_t y, int32_t z, int32_t reach) {
        return std::abs(x - ob->x) <= reach && std::abs(y - ob->y) <= reach &&
               std::abs(z - ob->z) <= BATHEIGHT && OffFacing(ob, x, y) <= BATCONE;
    };
    for (objtype* a = ValidAreanumber(ob->areanumber) ? firstareaactor[ob->areanumber] : nullptr;
         a != nullptr;) {
        objtype* next = a->nextinarea;
        bool missile = a->obclass >= grenadeobj && a->obclass <= p_godballobj;
        bool victim = (a->flags & FL_SHOOTABLE) && a->obclass <= dfiremonkobj;
        if (a == ob || IsDying(a) || !(missile || victim) ||
            !in_reach(a->x, a->y, a->z, BATREACH)) {
            a = next;
            continue;
        }
        if (missile) {
            a->momentumx = a->momentumy = 0;
            a->angle = static_cast<int16_t>((a->angle + FINEANGLES / 2) & ANGLEMASK);
            ParseMomentum(a, a->angle);
            a->whatever = ob;
            a->target = nullptr;
            a = next;
            continue;
        }
        int32_t kx = FixedMul(BATKNOCK, Cos(ob->angle + 128));
        int32_t ky = -FixedMul(BATKNOCK, Sin(ob->angle + 128));
        if (levelheight > 2)
            a->momentumz = -FixedSqrtHP(2 * FixedMul(GRAVITY, (maxheight - 100) << 16));
        a->flags |= FL_NOFRICTION;
        SD_PlaySoundRTP(SD_EXCALIHITSND, ob->x, ob->y);
        bool gib = gamestate.violence == 3 && GameRNG() <= 149;
        if (gib) a->flags |= FL_GIBONDEATH;
        DamageThing(a, gib ? 50 : 10);
        if (gib && a->hitpoints > 0) a->flags &= ~FL_GIBONDEATH;
        bool pleading = a->obclass == blitzguardobj && a->state == &s_blitzplead7;
        Collision(a, ob, kx, ky);
        if (pleading) {
            a->flags |= FL_DEADSHAPE;
            a->shapeoffset = static_cast<int16_t>(a->shapeoffset + BLITZDEATHSHAPEOFFSET);
            NewState(a, &s_blitzdie3);
            a->momentumx = a->momentumy = a->momentumz = 0;
        }
        break;
    }
    for (statobj_t* s = firstactivestat; s != nullptr;) {
        statobj_t* next = s->nextactive;
        if ((s->flags & FL_SHOOTABLE) && in_reach(s->x, s->y, s->z, BATSTATICREACH))
            DamageThing(s, STATICBLOWDAMAGE);
        s = next;
    }
    BreakGlassAround(ob->tilex, ob->tiley, 1, MW_SHOOTABLE);
}

void BatBlast(objtype* ob) {
    playertype& p = PlayerStateOf(*ob);
    p.batblast++;
    int32_t turn = ((p.batblast << 11) & 0x7FFF800) / 48;
    int32_t angle = (ob->angle + turn - 256) & ANGLEMASK;
    SpawnMissile(ob, p_bazookaobj, BATBLASTSPEED, angle, &s_batblast1, BATBLASTOFFSET);
}

void DogAttack(objtype* ob) {
    SD_PlaySoundRTP(SD_DOGMODEBITE1SND + (RNG() >> 7), ob->x, ob->y);
    if (!ValidAreanumber(ob->areanumber)) return;
    for (objtype* a = firstareaactor[ob->areanumber]; a != nullptr; a = a->nextinarea) {
        if (a == ob || a->obclass >= b_robobossobj || a->obclass == roboguardobj) continue;
        if (!ShootableAndAlive(a)) continue;
        if (std::abs(a->x - ob->x) > DOGREACH || std::abs(a->y - ob->y) > DOGREACH ||
            std::abs(a->z - ob->z) > DOGHEIGHT)
            continue;
        DamageThing(a, DOGBITE);
        if (gamestate.violence == 3) SpawnParticles(a, GIBS_RANDOMGUTS, 15);
        Collision(a, ob, -a->momentumx, -a->momentumy);
        ReportDogKill(ob, a);
        return;
    }
}

void DogBlast(objtype* ob) {
    auto clamp = [](int32_t t) { return t < 1 ? 1 : t > MAPSIZE - 1 ? MAPSIZE - 1 : t; };
    int32_t xl = clamp(ob->tilex - DOGBLASTRANGE), xh = clamp(ob->tilex + DOGBLASTRANGE);
    int32_t yl = clamp(ob->tiley - DOGBLASTRANGE), yh = clamp(ob->tiley + DOGBLASTRANGE);
    for (int32_t y = yl; y <= yh; y++)
        for (int32_t x = xl; x <= xh; x++) {
            objtype* a = AsActor(actorat[x][y]);
            if (a != nullptr && a != ob &&
                (a->flags & (FL_SHOOTABLE | FL_ACTIVE)) == (FL_SHOOTABLE | FL_ACTIVE) &&
                a->obclass <= dfiremonkobj) {
                DamageThing(a, DOGBLASTDAMAGE);
                bool killed = a->hitpoints <= 0;
                if (killed) {
                    a->flags |= FL_GIBONDEATH;
                    MISCVARS->supergibflag = true;
                }
                Collision(a, ob, 0, 0);
                MISCVARS->supergibflag = false;
                if (killed) ReportDogKill(ob, a);
            }
            if (IsMaskedWallTile(tilemap[x][y])) {
                int32_t num = tilemap[x][y] & TILE_PICMASK;
                if (maskobjlist[num] != nullptr &&
                    (maskobjlist[num]->flags & (MW_SHOOTABLE | MW_ACTIVE)) ==
                        (MW_SHOOTABLE | MW_ACTIVE))
                    UpdateMaskedWall(num);
            }
            statobj_t* s = sprites[x][y];
            if (s != nullptr &&
                (s->flags & (FL_SHOOTABLE | FL_ACTIVE)) == (FL_SHOOTABLE | FL_ACTIVE))
                DamageThing(s, STATICBLOWDAMAGE);
        }
}

boolean InRange(objtype* p, thing_t* victim, int32_t distance) {
    ThingSpot v = SpotOf(victim);
    return OffFacing(p, v.x, v.y) < 75 - (distance >> 16);
}

void SpawnGunSmoke(int32_t x, int32_t y, int32_t z, int32_t angle, int32_t bullethole) {
    if (x <= 0 || y <= 0) return;
    if (bullethole != 0) {
        if (bullethole < 1 || bullethole > 5) Error("Invalid bullethole value\n");
        if (z >= -32 && z <= maxheight) {
            static constexpr std::array<std::array<int32_t, 2>, 5> kShift = {{{-BULLETHOLESHIFT, 0},
                                                                              {BULLETHOLESHIFT, 0},
                                                                              {0, -BULLETHOLESHIFT},
                                                                              {0, BULLETHOLESHIFT},
                                                                              {0, 0}}};
            const auto& s = kShift[bullethole - 1];
            SpawnBulletHole(x + s[0], y + s[1], z);
        }
    }
    SpawnEffect(x, y, z, &s_gunsmoke1);
    int32_t a = angle & ANGLEMASK;
    int32_t inquarter = a & 511;
    int32_t chance = inquarter > 128 && inquarter < 384 ? 128 : 20;
    if (RNG() < chance) PlayRicochet(x, y);
}

void SpawnBulletHole(int32_t x, int32_t y, int32_t z) {
    int32_t tx = x >> 16, ty = y >> 16;
    if (!OnMap(tx, ty) || IsDoorTile(tilemap[tx][ty])) return;
    int32_t slot = MISCVARS->BulletHoleNum & (MAXBULLETS - 1);
    if (BulletHoles[slot] != nullptr) {
        statobj_t* old = BulletHoles[slot];
        BulletHoles[slot] = nullptr;
        RemoveStatic(old);
    }
    SpawnInertStatic(x, y, z, stat_bullethole);
    statobj_t* hole = LASTSTAT;
    hole->linked_to = slot;
    BulletHoles[slot] = hole;
    MISCVARS->BulletHoleNum = (slot + 1) % MAXBULLETS;
}

void SetupBulletHoleLink(int32_t num, statobj_t* item) {
    if (num >= 0 && num < MAXBULLETS) BulletHoles[num] = item;
}

void SpawnBlood(objtype* ob, int32_t angle) {
    int32_t x = ob->x - (Cos(angle) >> 5), y = ob->y + (Sin(angle) >> 5);
    if (x <= 0 || y <= 0) Error("SpawnBlood: bad x,y obj->obclass=%d\n", ob->obclass);
    SpawnEffect(x, y, ob->z, &s_bloodspurt1);
}

void SpawnMetalSparks(thing_t* ob, int32_t angle) {
    ThingSpot at = SpotOf(ob);
    objtype* a = AsActor(ob);
    int32_t x = at.x - (Cos(angle) >> 3) + (a ? a->momentumx : 0);
    int32_t y = at.y + (Sin(angle) >> 3) + (a ? a->momentumy : 0);
    if (x <= 0 || y <= 0)
        Error("SpawnMetalSparks: bad x,y obj->obclass=%d\n",
              a ? static_cast<int32_t>(a->obclass) : -1);
    SpawnEffect(x, y, at.z, GameRNG() >= 128 ? &s_hitmetalwall1 : &s_hitmetalactor1);
    PlayRicochet(x, y);
}

}  // namespace zorv
