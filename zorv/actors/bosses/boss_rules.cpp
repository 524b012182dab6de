#include "actors/bosses/boss_rules.h"

#include "actors/damage.h"
#include "actors/explosions.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/missiles.h"
#include "actors/state_builders.h"
#include "actors/state_driver.h"
#include "base/random.h"
#include "sound/sounds.h"
#include "state/play_state.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t GIBSPEED = 0x2F00;

int32_t& ExplosionsLeft(objtype& generator) {
    return generator.temp1;
}

}  // namespace

const statetype s_megaexplosions = Still(-1, 0, T_BossExplosions, &s_megaexplosions);
const statetype s_bossdeath = Still(-1, 140, T_BossDied, &s_bossdeath);
const statetype s_dexplosion1 = Shown(SPR_EXPLOSION + 0, 3, &s_dexplosion2);
const statetype s_dexplosion2 = Shown(SPR_EXPLOSION + 1, 3, &s_dexplosion3);
const statetype s_dexplosion3 = Still(SPR_EXPLOSION + 2, 3, T_Explosion, &s_dexplosion4);
const statetype s_dexplosion4 = Shown(SPR_EXPLOSION + 3, 3, &s_dexplosion5);
const statetype s_dexplosion5 = Shown(SPR_EXPLOSION + 4, 3, &s_dexplosion6);
const statetype s_dexplosion6 = Shown(SPR_EXPLOSION + 5, 3, &s_dexplosion7);
const statetype s_dexplosion7 = Shown(SPR_EXPLOSION + 6, 3, &s_dexplosion8);
const statetype s_dexplosion8 = Shown(SPR_EXPLOSION + 7, 3, &s_dexplosion9);
const statetype s_dexplosion9 = Shown(SPR_EXPLOSION + 8, 3, &s_dexplosion10);
const statetype s_dexplosion10 = Shown(SPR_EXPLOSION + 9, 3, &s_dexplosion11);
const statetype s_dexplosion11 = Shown(SPR_EXPLOSION + 10, 3, &s_dexplosion12);
const statetype s_dexplosion12 = Shown(SPR_EXPLOSION + 11, 3, &s_dexplosion13);
const statetype s_dexplosion13 = Shown(SPR_EXPLOSION + 12, 3, &s_dexplosion14);
const statetype s_dexplosion14 = Shown(SPR_EXPLOSION + 13, 3, &s_dexplosion15);
const statetype s_dexplosion15 = Shown(SPR_EXPLOSION + 14, 3, &s_dexplosion16);
const statetype s_dexplosion16 = Shown(SPR_EXPLOSION + 15, 3, &s_dexplosion17);
const statetype s_dexplosion17 = Shown(SPR_EXPLOSION + 16, 3, &s_dexplosion18);
const statetype s_dexplosion18 = Shown(SPR_EXPLOSION + 17, 3, &s_dexplosion19);
const statetype s_dexplosion19 = Shown(SPR_EXPLOSION + 18, 3, &s_dexplosion20);
const statetype s_dexplosion20 = Shown(SPR_EXPLOSION + 19, 3, &s_dexplosion21);
const statetype s_dexplosion21 = Shown(SPR_EXPLOSION + 19, 3, &s_dexplosion22);
const statetype s_dexplosion22 = Still(SPR_EXPLOSION + 19, 0, T_BossDied, &s_dexplosion22);

void T_BossDied(objtype* ob) {
    if (FrameEnds(ob) && ob->obclass >= b_diridaobj && ob->obclass <= b_darksnakeobj)
        playstate = ex_bossdied;
}

void T_BossExplosions(objtype* ob) {
    if (ExplosionsLeft(*ob) == 0) return;
    if (ob->dirchoosetime > 0) {
        ob->dirchoosetime--;
        return;
    }
    ExplosionsLeft(*ob)--;
    bool ground = GameRNG() >= 128;
    int32_t angle = GameRNG() << 3;
    int32_t offset = GameRNG() * 128 + 0x4000;
    SpawnMissile(ob, inertobj, 0, angle, ground ? &s_grexplosion1 : &s_explosion1, offset);
    ob->dirchoosetime = ground ? 10 : 5;
    if (new_ != nullptr && new_ != ob)
        SD_PlaySoundRTP(ground ? SD_EXPLODEFLOORSND : SD_EXPLODESND, new_->x, new_->y);
}

void BurstParticles(objtype* ob, int32_t kind, int32_t count, int32_t gibspeed) {
    MISCVARS->gibspeed = gibspeed;
    SpawnParticles(ob, kind, count);
    MISCVARS->gibspeed = GIBSPEED;
}

int32_t TileDistance(const objtype* a, const objtype* b) {
    int32_t dx = Abs(a->tilex - b->tilex), dy = Abs(a->tiley - b->tiley);
    return dx > dy ? dx : dy;
}

}  // namespace zorv
