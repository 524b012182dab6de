/*
 * Steers a boss in eight directions toward the place where it last saw the player, and runs its
 * shooting, ramming, mine-laying and death states. T_ZodavureChase is the hub: SelectVozarChaseDir
 * may send it through a turning state, and a clear line may start the firing frames, both of which
 * come back to the chase. T_Zodavure_Defend obeys the shared HRAMMING and HMINING flags. The temp
 * fields change meaning between driving and dying, and the mine count is one variable for the
 * whole program, cleared by ResetBossCounters.
 */
#include <utility>

#include "actors/bosses/boss_rules.h"
#include "actors/damage.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/explosions.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/missiles.h"
#include "actors/movement.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "actors/state_driver.h"
#include "base/fixed.h"
#include "base/random.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/sprites.h"
#include "state/trig_tables.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t RUNOVER_REACH = 0x9000;
constexpr int32_t RUNOVER_HEIGHT = 10;
constexpr int32_t RUNOVER_DAMAGE = 30;
constexpr int32_t RAM_DISTANCE = 0x30000;
constexpr int32_t MINES_A_SALVO = 3;
constexpr int32_t MINE_FAN = 56;

// Mines laid in the present salvo.
int32_t nummines = 0;

int32_t& TurnGoal(objtype& boss) {
    return boss.temp1;
}
// The same field as TurnGoal: it is a direction while the boss drives and a delay once it spins
// out of control.
int32_t& SpinDelay(objtype& boss) {
    return boss.temp1;
}
int32_t& SpinTurnDir(objtype& boss) {
    return boss.temp2;
}
int32_t& FastTurnsLeft(objtype& boss) {
    return boss.temp3;
}

bool Moved(const objtype* ob) {
    return ob->momentumx != 0 || ob->momentumy != 0;
}

// Builds a throwaway actor on the stack so that CheckLine can test from a spot other than the
// boss's own. It is not entered in any actor list.
objtype PointAt(const objtype* ob, int32_t angle, int32_t distance) {
    objtype spot{};
    spot.which = ACTOR;
    spot.x = ob->x + FixedMul(distance, costable[angle & (FINEANGLES - 1)]);
    spot.y = ob->y - FixedMul(distance, sintable[angle & (FINEANGLES - 1)]);
    spot.z = ob->z;
    spot.tilex = static_cast<byte>(spot.x >> 16);
    spot.tiley = static_cast<byte>(spot.y >> 16);
    return spot;
}

int32_t Dir8(int32_t d) {
    return (d + 8) & 7;
}

// Leaves ob->dir at d even when the move fails. Momentum still present after ActorMovement means
// the way was open.
bool TryMove(objtype* ob, int32_t d) {
    ob->dir = static_cast<dirtype>(d);
    ParseMomentum(ob, dirangle8[d]);
    ActorMovement(ob);
    return Moved(ob);
}

// Here targettilex and targettiley hold full 16.16 coordinates, not tile numbers. Both zero means
// nothing is remembered, and within just under two tiles on each axis the live player position is
// used.
void ChaseGoal(objtype* ob, fixed* gx, fixed* gy) {
    fixed tx = ob->targettilex, ty = ob->targettiley;
    bool none = tx == 0 && ty == 0;
    if (none || (Abs(tx - ob->x) <= 0x1FFFF && Abs(ty - ob->y) <= 0x1FFFF)) {
        *gx = player->x;
        *gy = player->y;
    } else {
        *gx = tx;
        *gy = ty;
    }
}

int32_t& ExplosionsLeft(objtype& generator) {
    return generator.temp1;
}

// An active effect actor at the boss's tile, or null when none could be made.
objtype* SpawnEffect(objtype* ob, const statetype* state) {
    // Cleared first so that a failed spawn shows as null instead of leaving an earlier actor in
    // new_.
    new_ = nullptr;
    SpawnNewObj(ob->tilex, ob->tiley, state, inertobj);
    if (new_ == nullptr) return nullptr;
    new_->flags |= FL_ACTIVE;
    MakeActive(new_);
    return new_;
}

void ReturnToChase(objtype* ob) {
    // With the count at 0 the chase picks a direction on its first call, unless it starts to fire.
    ob->dirchoosetime = 0;
    NewState(ob, &s_zodavurechase);
}

// Frame f of the shot, 8 half tics, doing `act` on the frames that look or fire.
constexpr statetype Shot(int16_t first, int f, const statetype* next, thinkfunc act = nullptr) {
    return Still(static_cast<int16_t>(first + f), 8, act, next);
}
// Frame f of the burst, 3 half tics; the blast is dealt on the third.
constexpr statetype Exploding(int16_t first, int f, const statetype* next,
                              thinkfunc act = nullptr) {
    return Still(static_cast<int16_t>(first + f), 3, act, next);
}

}  // namespace

const statetype s_zodavurestand = Turning(SPR_ZODA_STAND, 0, T_Stand, &s_zodavurestand);
const statetype s_zodavurechase = Turning(SPR_ZODA_CHASE, 10, T_ZodavureChase, &s_zodavurechase);
const statetype s_vozarleft = Turning(SPR_ZODA_CHASE, 10, T_VozarLeft, &s_vozarleft);
const statetype s_vozarright = Turning(SPR_ZODA_CHASE, 10, T_VozarRight, &s_vozarright);
// Eleven frames: the line to the player is checked on the 1st and 7th, and a missile leaves on the
// 4th and 9th, so a lost line can cancel either shot.
const statetype s_zodavureshoot1 = Shot(SPR_ZODA_SHOOT, 0, &s_zodavureshoot2, T_VozarCheckFire);
const statetype s_zodavureshoot2 = Shot(SPR_ZODA_SHOOT, 1, &s_zodavureshoot3);
const statetype s_zodavureshoot3 = Shot(SPR_ZODA_SHOOT, 2, &s_zodavureshoot4);
const statetype s_zodavureshoot4 = Shot(SPR_ZODA_SHOOT, 3, &s_zodavureshoot5, A_ZodavureShoot);
const statetype s_zodavureshoot5 = Shot(SPR_ZODA_SHOOT, 4, &s_zodavureshoot6);
const statetype s_zodavureshoot6 = Shot(SPR_ZODA_SHOOT, 5, &s_zodavureshoot7);
const statetype s_zodavureshoot7 = Shot(SPR_ZODA_SHOOT, 6, &s_zodavureshoot8, T_VozarCheckFire);
const statetype s_zodavureshoot8 = Shot(SPR_ZODA_SHOOT, 7, &s_zodavureshoot9);
const statetype s_zodavureshoot9 = Shot(SPR_ZODA_SHOOT, 8, &s_zodavureshoot10, A_ZodavureShoot);
const statetype s_zodavureshoot10 = Shot(SPR_ZODA_SHOOT, 9, &s_zodavureshoot11);
const statetype s_zodavureshoot11 = Shot(SPR_ZODA_SHOOT, 10, &s_zodavurechase);
const statetype s_zodavuredefend =
    Turning(SPR_ZODA_CHASE, 35, T_Zodavure_Defend, &s_zodavuredefend);
const statetype s_zodavuredie1 = Still(SPR_ZODA_DIE, 35, T_Collide, &s_zodavuredie2);
const statetype s_zodavuredie2 = Still(SPR_ZODA_DIE + 1, 35, T_Collide, &s_zodavuredead);
const statetype s_zodavuredead = Still(SPR_ZODA_DEAD, 35, T_Collide, &s_zodavureooc);
const statetype s_zodavureooc =
    Turning(SPR_ZODA_CHASE, 0, T_Zodavure_Out_of_Control, &s_zodavureooc);
const statetype s_zodaexp1 = Exploding(SPR_ZODA_EXPLODE, 0, &s_zodaexp2);
const statetype s_zodaexp2 = Exploding(SPR_ZODA_EXPLODE, 1, &s_zodaexp3);
const statetype s_zodaexp3 = Exploding(SPR_ZODA_EXPLODE, 2, &s_zodaexp4, T_Explosion);
const statetype s_zodaexp4 = Exploding(SPR_ZODA_EXPLODE, 3, &s_zodaexp5);
const statetype s_zodaexp5 = Exploding(SPR_ZODA_EXPLODE, 4, &s_zodaexp6);
const statetype s_zodaexp6 = Exploding(SPR_ZODA_EXPLODE, 5, &s_zodaexp7);
const statetype s_zodaexp7 = Exploding(SPR_ZODA_EXPLODE, 6, &s_zodaexp8);
const statetype s_zodaexp8 = Exploding(SPR_ZODA_EXPLODE, 7, &s_zodaexp9);
const statetype s_zodaexp9 = Exploding(SPR_ZODA_EXPLODE, 8, &s_zodaexp10);
const statetype s_zodaexp10 = Exploding(SPR_ZODA_EXPLODE, 9, &s_zodaexp11);
const statetype s_zodaexp11 = Exploding(SPR_ZODA_EXPLODE, 10, &s_zodaexp12);
const statetype s_zodaexp12 = Exploding(SPR_ZODA_EXPLODE, 11, &s_zodaexp13);
const statetype s_zodaexp13 = Exploding(SPR_ZODA_EXPLODE, 12, &s_zodadead1);
const statetype s_zodadead1 = Shown(SPR_ZODA_DEAD, 10, &s_zodadead2);
// Zero duration and a link to itself: the wreck stays on this frame.
const statetype s_zodadead2 = Shown(SPR_ZODA_DEAD + 1, 0, &s_zodadead2);

// Without this, a salvo broken off after one or two mines would make the next one start partway
// through the fan.
void ResetBossCounters() {
    nummines = 0;
}

void CheckRunover(objtype* ob) {
    objtype* pl = PLAYER[0];
    if (pl == nullptr || !WithinBox(pl, ob, RUNOVER_REACH, RUNOVER_HEIGHT)) return;
    // Only the locally viewed player has its view height changed; the damage below applies to
    // PLAYER[0] either way.
    if (pl == player) {
        locplayerstate->heightoffset = static_cast<int16_t>(locplayerstate->playerheight + 18);
        locplayerstate->oldheightoffset = locplayerstate->heightoffset;
    }
    pl->temp2 = 1;
    HurtBy(pl, ob, RUNOVER_DAMAGE, 0, 0);
}

// Tries a list of directions, best first, and keeps the first that ActorMovement lets through:
// straight at the goal, the main axes, their neighbours, then the other seven around the old
// direction.
void SelectVozarChaseDir(objtype* ob) {
    fixed gx, gy;
    ChaseGoal(ob, &gx, &gy);
    int32_t olddir = ob->dir;
    int32_t straight = angletodir[BearingTo(ob->x, ob->y, gx, gy)];
    // dy is reversed because y grows southward, so a positive dy means the goal lies north.
    int32_t dx = gx - ob->x, dy = ob->y - gy;
    int32_t d1 = dx > 0x5800 ? east : dx < -0x5800 ? west : nodir;
    int32_t d2 = dy > 0x5800 ? north : dy < -0x5800 ? south : nodir;
    // Puts the axis with the greater distance first.
    if (Abs(dy) > Abs(dx)) std::swap(d1, d2);
    // Old momentum is kept at 0.375 on difficulty 0 and halved per level, down to about 0.047 on
    // 3, so harder settings drift less out of a turn.
    int32_t factor = 0x6000 >> gamestate.difficulty;
    ob->momentumx = FixedMul(ob->momentumx, factor);
    ob->momentumy = FixedMul(ob->momentumy, factor);

    struct Candidate {
        int32_t dir;
        bool resetboth;
    };
    // At most 1 + 2 + 2 + 7 = 12 entries are written.
    Candidate list[16];
    int32_t n = 0;
    list[n++] = {straight, true};
    if (d1 != nodir) list[n++] = {d1, false};
    if (d2 != nodir) list[n++] = {d2, true};
    if (d1 != nodir) {
        list[n++] = {Dir8(d1 + 1), true};
        list[n++] = {Dir8(d1 - 1), false};
    }
    if (olddir != nodir)
        for (int32_t k = 1; k <= 7 && n < 16; k++) list[n++] = {Dir8(olddir + k), true};
    for (int32_t i = 0; i < n; i++) {
        int32_t c = list[i].dir;
        // Already facing this way, so no turning state is needed; on success the boss simply
        // drives on.
        if (c == olddir) {
            ob->momentumx = 0;
            if (list[i].resetboth) ob->momentumy = 0;
            if (TryMove(ob, c)) return;
            continue;
        }
        ParseMomentum(ob, dirangle8[c]);
        ActorMovement(ob);
        if (!Moved(ob)) continue;
        // The move has been made, but the facing still lags: the turning state steps dir toward
        // this goal while the boss keeps moving.
        TurnGoal(*ob) = c;
        if (olddir == nodir) {
            ob->dir = static_cast<dirtype>(c);
            return;
        }
        ob->dir = static_cast<dirtype>(olddir);
        // Left is +1. From 0 to 2 the neighbours 1 and 7 lie 1 and 3 away, so it turns left; a tie
        // goes right.
        bool left = dirdiff[c][Dir8(olddir + 1)] < dirdiff[c][Dir8(olddir - 1)];
        NewState(ob, left ? &s_vozarleft : &s_vozarright);
        return;
    }
    ob->dir = static_cast<dirtype>(olddir);
}

void T_ZodavureChase(objtype* ob) {
    CheckRunover(ob);
    if (CheckLine(ob, player, SIGHT)) {
        // Stores exact coordinates, as ChaseGoal expects.
        ob->targettilex = player->x;
        ob->targettiley = player->y;
    }
    if (FrameEnds(ob) && CheckLine(ob, player, SHOOT)) {
        int32_t dist = TileDistance(ob, player);
        // Falls with distance: 12 tiles give 200 and 20 give 120. The separate case under 2 tiles
        // also keeps the division away from zero.
        int32_t chance = dist < 2 ? 300 : 2400 / dist;
        if (GameRNG() < chance && FindDistance(ob->x - player->x, ob->y - player->y) > 0x20000) {
            // Looks from a full tile to the side, wider than the quarter tile by which
            // A_ZodavureShoot shifts its missiles, so a corner beside the boss can stop the
            // attack.
            objtype side = PointAt(ob, BearingTo(ob, player) + 512, 0x10000);
            if (CheckLine(&side, player, SHOOT)) {
                ob->target = player;
                ob->dirchoosetime = 0;
                NewState(ob, &s_zodavureshoot1);
                return;
            }
        }
    }
    int16_t old = ob->dirchoosetime;
    if (old > 0) ob->dirchoosetime--;
    if (old > 0 && !(ob->flags & FL_BLOCKED) && !NextToDoor(ob) && old != 1) {
        if (!Moved(ob)) ParseMomentum(ob, dirangle8[ob->dir & 7]);
        ActorMovement(ob);
        return;
    }
    SD_PlaySoundRTP(SD_VOZARMOTORSND, ob->x, ob->y);
    SelectVozarChaseDir(ob);
    // Slower speeds wait longer before choosing again: 0x2000 gives 8 * 4 = 32 calls. The test for
    // a positive speed avoids dividing by zero.
    ob->dirchoosetime = static_cast<int16_t>((ob->speed > 0 ? 0x10000 / ob->speed : 1) * 4);
}

namespace {

// Compares before stepping, so arriving takes one more call: from 6 to 1 going left it passes 7, 0
// and 1, and the fourth call resumes the chase. dirchoosetime is left as it was.
void Turn(objtype* ob, int32_t step) {
    CheckRunover(ob);
    ActorMovement(ob);
    if (FrameEnds(ob)) SD_PlaySoundRTP(SD_VOZARTURNSND, ob->x, ob->y);
    if (ob->dir == TurnGoal(*ob)) {
        TurnGoal(*ob) = 0;
        NewState(ob, &s_zodavurechase);
        return;
    }
    ob->dir = static_cast<dirtype>(Dir8(ob->dir + step));
}

}  // namespace

void T_VozarLeft(objtype* ob) {
    Turn(ob, 1);
}

void T_VozarRight(objtype* ob) {
    Turn(ob, -1);
}

void T_VozarCheckFire(objtype* ob) {
    if (!FrameEnds(ob)) return;
    // Tests from a quarter tile ahead of the boss rather than from its centre.
    objtype launcher = PointAt(ob, BearingTo(ob, player), 0x4000);
    if (!CheckLine(&launcher, player, SHOOT)) ReturnToChase(ob);
}

void A_ZodavureShoot(objtype* ob) {
    if (!FrameEnds(ob)) return;
    int32_t bearing = BearingTo(ob, player);
    SpawnMissile(ob, missileobj, 0x4000, bearing, &s_missile1, 0x8000);
    SD_PlaySoundRTP(BAS[ob->obclass].fire, ob->x, ob->y);
    if (new_ == nullptr || new_ == ob) return;
    // Tells the two firing frames apart by state, so the missiles leave from opposite sides.
    int32_t side = (bearing + (ob->state == &s_zodavureshoot4 ? 512 : -512)) & (FINEANGLES - 1);
    new_->x += FixedMul(0x4000, costable[side]);
    new_->y -= FixedMul(0x4000, sintable[side]);
    // The drawing position must be shifted along with the real one, or the missile would be drawn
    // at its old spot.
    new_->drawx = new_->x;
    new_->drawy = new_->y;
    new_->tilex = static_cast<byte>(new_->x >> 16);
    new_->tiley = static_cast<byte>(new_->y >> 16);
}

// Each call does one step: give up if the player is out of sight, turn an eighth toward facing
// away, or lay a mine. The mines go toward the player, behind the boss's back.
void SelectMineDir(objtype* ob) {
    if (!CheckLine(ob, player, SIGHT)) {
        MISCVARS->HMINING = 0;
        ReturnToChase(ob);
        return;
    }
    int32_t bearing = BearingTo(ob, player);
    int32_t destdir = opposite[angletodir[bearing]];
    if (ob->dir != destdir) {
        int32_t l = Dir8(ob->dir + 1), r = Dir8(ob->dir - 1);
        ob->dir = static_cast<dirtype>(dirdiff[l][destdir] < dirdiff[r][destdir] ? l : r);
        return;
    }
    static constexpr int32_t kFan[MINES_A_SALVO] = {0, -MINE_FAN, MINE_FAN};
    // The three mines of a salvo go straight, 56 units to one side and 56 to the other.
    int32_t angle = (bearing + kFan[nummines % MINES_A_SALVO]) & (FINEANGLES - 1);
    SpawnMissile(ob, h_mineobj, 8192, angle, &s_mine1, 0xA000);
    if (new_ != nullptr && new_ != ob) new_->dirchoosetime = 140;
    SD_PlaySoundRTP(SD_VOZARDROPSND, ob->x, ob->y);
    // Counts the attempt even when no mine could be made, so the salvo still ends.
    if (++nummines >= MINES_A_SALVO) {
        nummines = 0;
        MISCVARS->HMINING = 0;
    }
}

// Ramming takes priority over mining; with neither flag set, the boss drives on until blocked or
// the count runs out, then returns to the chase.
void T_Zodavure_Defend(objtype* ob) {
    CheckRunover(ob);
    if (ob->dirchoosetime > 0) ob->dirchoosetime--;
    if (MISCVARS->HRAMMING) {
        ParseMomentum(ob, dirangle8[ob->dir & 7]);
        if (!(ob->flags & FL_BLOCKED) && ob->dirchoosetime > 0) {
            ActorMovement(ob);
            return;
        }
        if (FindDistance(ob->x - player->x, ob->y - player->y) > RAM_DISTANCE)
            NewState(ob, &s_zodavurechase);
        else
            SelectVozarChaseDir(ob);
        ob->dirchoosetime = 0;
        return;
    }
    if (!(ob->flags & FL_BLOCKED) && ob->dirchoosetime > 0) {
        ActorMovement(ob);
        return;
    }
    if (MISCVARS->HMINING) {
        SelectMineDir(ob);
        // SelectMineDir may have cleared the flag. While it is still set, five calls pass between
        // turning steps or mines.
        if (MISCVARS->HMINING) ob->dirchoosetime = 5;
        return;
    }
    ReturnToChase(ob);
}

// Turns on the spot ever faster, then waits and explodes. SpinDelay is the wait between eighth
// turns: at 3 a step comes every fourth call, making a full turn 32 calls.
void T_Zodavure_Out_of_Control(objtype* ob) {
    if (ob->dirchoosetime > 0) {
        ob->dirchoosetime--;
        return;
    }
    if (SpinDelay(*ob) != 0) {
        ob->dir = static_cast<dirtype>(Dir8(ob->dir - 1));
        ob->angle = static_cast<int16_t>(dirangle8[ob->dir]);
        // True once per full turn, so the delay drops by one per turn until it reaches 1; after
        // that, FastTurnsLeft counts the turns at top speed.
        if (ob->dir == SpinTurnDir(*ob)) {
            if (SpinDelay(*ob) >= 2) {
                SpinDelay(*ob)--;
            } else {
                // The blasts and particles begin with seven fast turns still to go; a lower
                // starting count would skip them.
                if (FastTurnsLeft(*ob) == 7) {
                    if (objtype* blasts = SpawnEffect(ob, &s_megaexplosions))
                        ExplosionsLeft(*blasts) = 25;
                    PARTICLE_GENERATOR = SpawnEffect(ob, &s_superparticles);
                }
                if (FastTurnsLeft(*ob) != 0)
                    FastTurnsLeft(*ob)--;
                else
                    SpinDelay(*ob) = 0;
            }
        }
        if (SpinDelay(*ob) == 0) {
            // A last pause of 70 calls with the particles stopped. With SpinDelay at 0, the call
            // after it goes to the final explosion.
            ob->dirchoosetime = 70;
            if (PARTICLE_GENERATOR != nullptr) {
                NewState(PARTICLE_GENERATOR, &s_megaremove);
                // Forgotten as soon as it is sent for removal, so the pointer cannot be used on an
                // actor that is gone.
                PARTICLE_GENERATOR = nullptr;
            }
        } else {
            ob->dirchoosetime = static_cast<int16_t>(SpinDelay(*ob));
        }
        return;
    }
    BurstParticles(ob, 14, 120, 0x4000);
    NewState(ob, &s_dexplosion1);
    SD_PlaySoundRTP(SD_EXPLODESND, ob->x, ob->y);
}

}  // namespace zorv
