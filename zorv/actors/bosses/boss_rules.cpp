/*
 * Ends a boss level and stages the blasts around a dying boss. An actor in s_megaexplosions runs
 * T_BossExplosions, which works off a count kept in that actor and throws out one explosion at a
 * time. T_BossDied runs from s_bossdeath and from the last frame of the s_dexplosion chain, and
 * sets playstate when that frame ends.
 */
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

// The generator's temp1 holds the count, so whoever starts s_megaexplosions must set it; at 0 the
// think does nothing more.
int32_t& ExplosionsLeft(objtype& generator) {
    return generator.temp1;
}

// Frame f of the boss's last explosion, 3 half tics; it holds its last picture.
constexpr statetype Exploding(int f, const statetype* next, thinkfunc act = nullptr,
                              int16_t tics = 3) {
    return Still(static_cast<int16_t>(SPR_EXPLOSION + f), tics, act, next);
}

}  // namespace

const statetype s_megaexplosions = Still(-1, 0, T_BossExplosions, &s_megaexplosions);
const statetype s_bossdeath = Still(-1, 140, T_BossDied, &s_bossdeath);
const statetype s_dexplosion1 = Exploding(0, &s_dexplosion2);
const statetype s_dexplosion2 = Exploding(1, &s_dexplosion3);
const statetype s_dexplosion3 = Exploding(2, &s_dexplosion4, T_Explosion);
const statetype s_dexplosion4 = Exploding(3, &s_dexplosion5);
const statetype s_dexplosion5 = Exploding(4, &s_dexplosion6);
const statetype s_dexplosion6 = Exploding(5, &s_dexplosion7);
const statetype s_dexplosion7 = Exploding(6, &s_dexplosion8);
const statetype s_dexplosion8 = Exploding(7, &s_dexplosion9);
const statetype s_dexplosion9 = Exploding(8, &s_dexplosion10);
const statetype s_dexplosion10 = Exploding(9, &s_dexplosion11);
const statetype s_dexplosion11 = Exploding(10, &s_dexplosion12);
const statetype s_dexplosion12 = Exploding(11, &s_dexplosion13);
const statetype s_dexplosion13 = Exploding(12, &s_dexplosion14);
const statetype s_dexplosion14 = Exploding(13, &s_dexplosion15);
const statetype s_dexplosion15 = Exploding(14, &s_dexplosion16);
const statetype s_dexplosion16 = Exploding(15, &s_dexplosion17);
const statetype s_dexplosion17 = Exploding(16, &s_dexplosion18);
const statetype s_dexplosion18 = Exploding(17, &s_dexplosion19);
const statetype s_dexplosion19 = Exploding(18, &s_dexplosion20);
const statetype s_dexplosion20 = Exploding(19, &s_dexplosion21);
// Frames 20 to 22 share picture 19, and the last one points at itself, so the picture stays up
// while T_BossDied runs.
const statetype s_dexplosion21 = Exploding(19, &s_dexplosion22);
const statetype s_dexplosion22 = Exploding(19, &s_dexplosion22, T_BossDied, 0);

void T_BossDied(objtype* ob) {
    // The test is a range over the class numbers, so every boss that ends a level must lie between
    // these two in the enumeration.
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
    // The blast lands at least 0x4000 away from the generator; a roll of 128 gives 128 * 128 +
    // 0x4000 = 0x8000.
    int32_t offset = GameRNG() * 128 + 0x4000;
    SpawnMissile(ob, inertobj, 0, angle, ground ? &s_grexplosion1 : &s_explosion1, offset);
    // The count is used up one per call before the next blast, so a ground explosion is followed
    // by 10 idle calls and an air explosion by 5.
    ob->dirchoosetime = ground ? 10 : 5;
    if (new_ != nullptr && new_ != ob)
        SD_PlaySoundRTP(ground ? SD_EXPLODEFLOORSND : SD_EXPLODESND, new_->x, new_->y);
}

void BurstParticles(objtype* ob, int32_t kind, int32_t count, int32_t gibspeed) {
    MISCVARS->gibspeed = gibspeed;
    SpawnParticles(ob, kind, count);
    // What is put back is the GIBSPEED constant, not the value found on entry.
    MISCVARS->gibspeed = GIBSPEED;
}

int32_t TileDistance(const objtype* a, const objtype* b) {
    // Diagonal steps cost nothing extra: offsets of 3 and 5 tiles give 5, and a diagonal neighbour
    // is at distance 1.
    int32_t dx = Abs(a->tilex - b->tilex), dy = Abs(a->tiley - b->tiley);
    return dx > dy ? dx : dy;
}

}  // namespace zorv
