/*
 * Runs a boss built from three actors: a body that thinks, moves and picks attacks, plus a head
 * and wheels reached through its whatever and target fields. T_OrobotChase steers toward the
 * player and, at a frame's end, may hand over to the spin, the wind-up and missile attack, or the
 * turn-and-fire attack, all of which lead back to the chase. UpdateNMELinkedActors has to follow a
 * body move, or the parts stay behind. Steering and attack progress live in the body's reused temp
 * fields and in the shared MISCVARS. Death throws the head off on its own, then blows up the body
 * and removes the wheels.
 */
#include "actors/bosses/robot_boss.h"

#include "actors/bosses/boss_rules.h"
#include "actors/damage.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/missiles.h"
#include "actors/movement.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "actors/state_driver.h"
#include "actors/upcalls.h"
#include "base/fixed.h"
#include "base/random.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/sprites.h"
#include "state/trig_tables.h"
#include "world/map.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t NME_SPEED = 0x2A00;
constexpr int32_t NME_PART_FLAGS = FL_SHOOTABLE | FL_NOOCCUPY | FL_NOFRICTION | FL_NMEPART;
constexpr int32_t SPIN_REACH = 0x10000;
constexpr int32_t SPIN_HEIGHT = 32;
constexpr int32_t SPIN_DAMAGE = 20;
constexpr int32_t NEAR_ATTACK = 0x30000;
// Six directions of four bits fill 24 bits, so a packed queue fits an int32_t, stays positive and
// cannot be mistaken for NO_QUEUE.
constexpr int32_t QUEUE_SIZE = 6;
constexpr int32_t MINIBALLS = 20;
constexpr int32_t NO_QUEUE = -1;
// Indexed by difficulty, in 16.16 units. The test is d < limit, so the extra 1 lets a distance of
// exactly 6, 9 or 12 tiles count; the last entry sets no practical limit.
constexpr int32_t kAttackRange[4] = {0x60001, 0x90001, 0xC0001, 0x7FFFFFFF};

objtype* Head(objtype* body) {
    return AsActor(body->whatever);
}
objtype* Wheels(objtype* body) {
    return AsActor(body->target);
}
int32_t& DirQueue(objtype& body) {
    return body.temp1;
}
int32_t& HeadStage(objtype& body) {
    return body.temp2;
}
int32_t& AttackStep(objtype& body) {
    return body.temp3;
}
// Shares temp3 with AttackStep. The sense is read only while the body still turns; once it faces
// FaceDir the same field counts the balls fired.
int32_t& SpinSense(objtype& body) {
    return body.temp3;
}
// Reuses the column of the remembered player tile, so storing a direction here discards that
// column until the chase next sees the player.
int32_t& FaceDir(objtype& body) {
    return body.targettilex;
}
// The same field as HeadStage, but on the head actor rather than the body, so the two do not
// collide.
int32_t& HeadBounces(objtype& head) {
    return head.temp2;
}

// Wraps a sixteenth-turn direction into 0 to 15: -1 gives 15 and 17 gives 1.
int32_t Dir16(int32_t d) {
    return (d + 16) & 15;
}

void SetHead(objtype* body, bool attacking) {
    objtype* head = Head(body);
    if (head == nullptr) return;
    const statetype* s = HeadStage(*body) ? (attacking ? &s_NMEhead2rl : &s_NMEhead2)
                                          : (attacking ? &s_NMEhead1rl : &s_NMEhead1);
    NewState(head, s);
}

// Does nothing once the wheels are gone; T_NME_Explode clears the link.
void SetWheels(objtype* body, const statetype* s) {
    if (objtype* wheels = Wheels(body)) NewState(wheels, s);
}

// Leaves the head alone, so the head can look one way while the body and wheels still point
// another.
void TurnBody(objtype* body, int32_t step) {
    body->dir = static_cast<dirtype>(Dir16(body->dir + step));
    if (objtype* wheels = Wheels(body)) wheels->dir = body->dir;
}

void TurnAll(objtype* body, int32_t step) {
    TurnBody(body, step);
    if (objtype* head = Head(body)) head->dir = body->dir;
}

// Gives the neighbour of `from` that lies nearer to `to`, one sixteenth away; a tie goes to from -
// 1. Callers must test for equality first, because with from == to it would still step away.
int32_t TurnToward(int32_t from, int32_t to) {
    int32_t l = Dir16(from + 1), r = Dir16(from - 1);
    return dirdiff16[l][to] < dirdiff16[r][to] ? l : r;
}

void EndAttack(objtype* body) {
    NewState(body, &s_NMEchase);
    SetWheels(body, &s_NMEwheels2);
    SetHead(body, false);
}

// Fires one missile along the bearing, then moves it half a tile to the side. `which` goes into
// the missile's temp1.
void SideShot(objtype* body, int32_t bearing, int32_t which) {
    SpawnMissile(body, missileobj, 0x6000, bearing, &s_missile1, 0x8000);
    // new_ is the global left by the last spawn; null or the body itself is taken to mean that no
    // missile was made.
    if (new_ == nullptr || new_ == body) return;
    new_->temp1 = which;
    int32_t side = (bearing - 512) & (FINEANGLES - 1);
    new_->x += FixedMul(0x8000, costable[side]);
    new_->y -= FixedMul(0x8000, sintable[side]);
    // Half a tile of shift can cross a tile border, so the tile has to be worked out again from
    // the new position.
    new_->tilex = static_cast<byte>(new_->x >> 16);
    new_->tiley = static_cast<byte>(new_->y >> 16);
}

// Shorter at higher difficulty and with a larger shapeoffset: difficulty 2 with shapeoffset 8
// gives 35 - 8 - 2 = 25 calls of waiting.
int16_t AttackPause(const objtype* body) {
    return static_cast<int16_t>(35 - 4 * gamestate.difficulty - body->shapeoffset / 4);
}

// Copies from the body, so the body's direction, hit points and speed must be set beforehand.
void SetupPart(objtype* part, const objtype* body) {
    part->dir = body->dir;
    part->hitpoints = body->hitpoints;
    part->speed = body->speed;
    part->door_to_open = -1;
    part->flags |= NME_PART_FLAGS;
}

}  // namespace

const statetype s_NMEstand = Turning16(SPR_NME_BODY, 0, T_Stand, &s_NMEstand);
const statetype s_NMEchase = Turning16(SPR_NME_BODY, 20, T_OrobotChase, &s_NMEchase);
const statetype s_NMEwindup = Turning16(SPR_NME_BODY, 0, T_NME_WindUp, &s_NMEwindup);
const statetype s_NMEattack = Turning16(SPR_NME_BODY, 0, T_NME_Attack, &s_NMEattack);
const statetype s_NMEspinattack = Turning16(SPR_NME_BODY, 70, T_NME_SpinAttack, &s_NMEchase);
const statetype s_NMEspinfire = Turning16(SPR_NME_BODY, 0, T_NME_SpinFire, &s_NMEspinfire);
const statetype s_NMEdie = Turning16(SPR_NME_BODY, 0, T_Collide, &s_NMEdie);
const statetype s_NMEdeathbuildup = Turning16(SPR_NME_BODY, 210, T_NME_Explode, &s_NMEdeathbuildup);
const statetype s_NMEheadexplosion = Still(SPR_EXPLOSION, 4, T_Special, &s_grexplosion1);
// Head and wheel states have no think function: the body's code turns them, moves them and changes
// their state.
const statetype s_NMEhead1 = Turning16(SPR_NME_HEAD1, 0, nullptr, &s_NMEhead1);
const statetype s_NMEhead2 = Turning16(SPR_NME_HEAD2, 0, nullptr, &s_NMEhead2);
const statetype s_NMEhead1rl = Turning16(SPR_NME_HEAD1ATTACK, 0, nullptr, &s_NMEhead1rl);
const statetype s_NMEhead2rl = Turning16(SPR_NME_HEAD2ATTACK, 0, nullptr, &s_NMEhead2rl);
const statetype s_shootinghead = Turning16(SPR_NME_HEAD1, 0, T_NME_HeadShoot, &s_shootinghead);
const statetype s_NMEwheels1 = Turning16(SPR_NME_WHEELS, 0, nullptr, &s_NMEwheels2);
const statetype s_NMEwheels2 = Turning16(SPR_NME_WHEELS, 0, nullptr, &s_NMEwheels2);
// A run-in chain: 3, 4, 5 and 1 lead in turn to s_NMEwheels2, which repeats itself.
const statetype s_NMEwheels3 = Turning16(SPR_NME_WHEELS, 0, nullptr, &s_NMEwheels4);
const statetype s_NMEwheels4 = Turning16(SPR_NME_WHEELS, 0, nullptr, &s_NMEwheels5);
const statetype s_NMEwheels5 = Turning16(SPR_NME_WHEELS, 0, nullptr, &s_NMEwheels1);
const statetype s_NMEwheels120 = Turning16(SPR_NME_WHEELTURN, 0, nullptr, &s_NMEwheels120);
const statetype s_NMEwheelspin = Turning16(SPR_NME_WHEELTURN, 70, nullptr, &s_NMEwheels2);
const statetype s_NMEwrotleft1 = Turning16(SPR_NME_WHEELTURN, 4, nullptr, &s_NMEwrotleft2);
const statetype s_NMEwrotleft2 = Turning16(SPR_NME_WHEELTURN, 4, nullptr, &s_NMEwrotleft3);
const statetype s_NMEwrotleft3 = Turning16(SPR_NME_WHEELTURN, 4, nullptr, &s_NMEwheels2);
const statetype s_NMEwrotright1 = Turning16(SPR_NME_WHEELTURN, 4, nullptr, &s_NMEwrotright2);
const statetype s_NMEwrotright2 = Turning16(SPR_NME_WHEELTURN, 4, nullptr, &s_NMEwrotright3);
const statetype s_NMEwrotright3 = Turning16(SPR_NME_WHEELTURN, 4, nullptr, &s_NMEwheels2);
// SF_SOUND is on this frame alone, so T_Saucer can sound at most once per round of four frames.
const statetype s_NMEsaucer1 = Still(SPR_NME_SAUCER + 0, 6, T_Saucer, &s_NMEsaucer2, SF_SOUND);
const statetype s_NMEsaucer2 = Still(SPR_NME_SAUCER + 1, 6, T_Saucer, &s_NMEsaucer3);
const statetype s_NMEsaucer3 = Still(SPR_NME_SAUCER + 2, 6, T_Saucer, &s_NMEsaucer4);
const statetype s_NMEsaucer4 = Still(SPR_NME_SAUCER + 3, 6, T_Saucer, &s_NMEsaucer1);

// Copies position, tile and drawing position, but not height or direction, which the parts keep
// for themselves.
void UpdateNMELinkedActors(objtype* ob) {
    objtype* parts[2] = {Head(ob), Wheels(ob)};
    for (objtype* part : parts) {
        if (part == nullptr) continue;
        part->x = ob->x;
        part->y = ob->y;
        part->tilex = ob->tilex;
        part->tiley = ob->tiley;
        part->drawx = ob->drawx;
        part->drawy = ob->drawy;
        // The lists are touched only when the area differs. The part leaves while it still carries
        // the old number and joins after it has the new one, so this order must stay.
        if (part->areanumber != ob->areanumber) {
            RemoveFromArea(part);
            part->areanumber = ob->areanumber;
            MakeLastInArea(part);
        }
    }
}

// On true the body is already in another state, so the caller must return at once and not go on
// with its own step.
boolean NMEspincheck(objtype* ob) {
    objtype* pl = PLAYER[0];
    if (pl == nullptr || !NearerThan(pl, ob, SPIN_REACH, SPIN_HEIGHT)) return false;
    NewState(ob, &s_NMEspinattack);
    SetWheels(ob, &s_NMEwheelspin);
    SetHead(ob, false);
    // The spin state leads to the chase, where a count of 1 falls straight through to choosing a
    // new direction.
    ob->dirchoosetime = 1;
    return true;
}

namespace {

// The bearing to the remembered tile, or to the player when none is remembered or it is near.
int32_t GoalDir(const objtype* ob) {
    // Aims at the middle of the tile: column 10 becomes 0xA8000. Tile 0,0 stands for no memory of
    // the player.
    fixed gx = (ob->targettilex << 16) + 0x8000, gy = (ob->targettiley << 16) + 0x8000;
    bool none = ob->targettilex == 0 && ob->targettiley == 0;
    // 73727 is just under 1.125 tiles on each axis. Inside that box the remembered spot counts as
    // reached and the live player position takes over.
    if (none || (Abs(gx - ob->x) <= 73727 && Abs(gy - ob->y) <= 73727)) {
        gx = player->x;
        gy = player->y;
    }
    // Eight-way directions are doubled to fit the sixteen-way scale, so 3 becomes 6 and the goal
    // is an even number.
    return (2 * angletodir[BearingTo(ob->x, ob->y, gx, gy)]) & 15;
}

// The head turns first, then the body; true while either is still turning.
bool TurnTowards(objtype* ob, int32_t tdir) {
    objtype* head = Head(ob);
    if (head != nullptr && head->dir != tdir) {
        head->dir = static_cast<dirtype>(TurnToward(head->dir, tdir));
        return true;
    }
    // The body follows the head, which has reached tdir by now. Without a head the body turns to
    // tdir directly.
    int32_t headdir = head != nullptr ? head->dir : tdir;
    if (ob->dir == headdir) return false;
    ob->momentumx = ob->momentumy = 0;
    SetWheels(ob, &s_NMEwheels120);
    // The difference may span the wrap, which TurnBody undoes: from 15 to 0 the step is -15, and
    // from 0 to 15 it is 15.
    TurnBody(ob, TurnToward(ob->dir, headdir) - ob->dir);
    return true;
}

// Packs six detours around the blocked direction, nearest first. The loop runs backwards so that
// the first one ends in the lowest four bits: for tdir 0 the order is 14, 2, 12, 4, 10, 6 and the
// queue is 0x6A4C2E.
void QueueFallbacks(objtype* ob, int32_t tdir) {
    static constexpr int32_t kFallbacks[QUEUE_SIZE] = {-2, 2, -4, 4, -6, 6};
    int32_t queue = 0;
    for (int32_t i = QUEUE_SIZE - 1; i >= 0; i--)
        queue = (queue << 4) | Dir16(tdir + kFallbacks[i]);
    DirQueue(*ob) = queue;
    MISCVARS->NMEqueuesize = QUEUE_SIZE;
    MISCVARS->NMEdirstried = 0;
}

}  // namespace

// Each call does one thing: a single turning step, or a move once head and body face the wanted
// direction.
void SelectOrobotChaseDir(objtype* ob) {
    bool queued = DirQueue(*ob) != NO_QUEUE;
    int32_t tdir = queued ? DirQueue(*ob) & 15 : GoalDir(ob);
    if (TurnTowards(ob, tdir)) return;
    // Counted only after TurnTowards reports that no turning is left, so calls spent turning do
    // not use up attempts.
    if (queued && ++MISCVARS->NMEdirstried >= MISCVARS->NMEqueuesize) {
        // Every fallback tried: aim afresh.
        DirQueue(*ob) = NO_QUEUE;
        MISCVARS->NMEdirstried = 0;
        queued = false;
        tdir = GoalDir(ob);
        if (TurnTowards(ob, tdir)) return;
    }
    ob->momentumx = ob->momentumy = 0;
    ParseMomentum(ob, dirangle16[tdir]);
    ActorMovement(ob);
    UpdateNMELinkedActors(ob);
    // Momentum left after ActorMovement is the sign that the way was open; the queue is then
    // dropped and the next call aims at the goal again.
    if (ob->momentumx != 0 || ob->momentumy != 0) {
        SetWheels(ob, &s_NMEwheels2);
        DirQueue(*ob) = NO_QUEUE;
    } else if (queued) {
        // Drops the direction that just failed, bringing the next one into the low four bits.
        DirQueue(*ob) >>= 4;
    } else {
        QueueFallbacks(ob, tdir);
    }
}

// Attacks are considered only at the end of a frame; otherwise the body moves on its present
// momentum, and a new direction is chosen when the count runs out or it is blocked.
void T_OrobotChase(objtype* ob) {
    bool sight = CheckLine(ob, player, SIGHT);
    if (sight) {
        ob->targettilex = player->tilex;
        ob->targettiley = player->tiley;
    }
    if (FrameEnds(ob)) {
        if (NMEspincheck(ob)) return;
        int32_t d = FindDistance(ob->x - player->x, ob->y - player->y);
        if (sight && d < kAttackRange[gamestate.difficulty & 3] && d > NEAR_ATTACK) {
            SD_PlaySoundRTP(SD_NMEREADYSND, ob->x, ob->y);
            // At 2000 hit points or more the wind-up is certain and no random number is drawn.
            // Below that, a draw under 120 picks the turn-and-fire attack.
            if (ob->hitpoints >= 2000 || GameRNG() >= 120) {
                AttackStep(*ob) = 0;
                NewState(ob, &s_NMEwindup);
            } else {
                FaceDir(*ob) = 2 * angletodir[BearingTo(ob, player)];
                // Picks the shorter way round, with ties going up: from 2 to 6, stepping down
                // leaves 5 and stepping up leaves 3, so the sense is 1.
                SpinSense(*ob) = dirdiff16[Dir16(ob->dir - 1)][FaceDir(*ob)] >=
                                         dirdiff16[Dir16(ob->dir + 1)][FaceDir(*ob)]
                                     ? 1
                                     : 0;
                NewState(ob, &s_NMEspinfire);
            }
            SetWheels(ob, &s_NMEwheels120);
            return;
        }
    }
    // The value before the decrement decides. After a reset to 4, the calls seeing 4, 3 and 2 just
    // move and the one seeing 1 chooses again.
    int16_t old = ob->dirchoosetime;
    if (old > 0) ob->dirchoosetime--;
    if (old > 0 && !(ob->flags & FL_BLOCKED) && old != 1) {
        ActorMovement(ob);
        UpdateNMELinkedActors(ob);
        return;
    }
    SelectOrobotChaseDir(ob);
    ob->dirchoosetime = 4;
}

// A twelve-step wiggle: the head turns three steps out and three back, then the body and wheels do
// the same, so both end where they began.
void T_NME_WindUp(objtype* ob) {
    if (ob->dirchoosetime > 0) {
        ob->dirchoosetime--;
        return;
    }
    int32_t step = MISCVARS->NMErotate;
    objtype* head = Head(ob);
    if (step < 6) {
        if (head != nullptr)
            head->dir = static_cast<dirtype>(Dir16(head->dir + (step < 3 ? 1 : -1)));
    } else if (step < 12) {
        TurnBody(ob, step < 9 ? 1 : -1);
    }
    if (++MISCVARS->NMErotate < 12) return;
    // The step counter is shared through MISCVARS and must be back at 0 before the next wind-up.
    MISCVARS->NMErotate = 0;
    ob->dirchoosetime = 0;
    NewState(ob, &s_NMEattack);
    SetHead(ob, true);
    SetWheels(ob, &s_NMEwheels2);
}

// One round is two single shots, a saucer, then two volleys, with AttackStep as the position in
// it. The spin check comes before the wait, so contact can break in during a pause.
void T_NME_Attack(objtype* ob) {
    if (NMEspincheck(ob)) return;
    if (ob->dirchoosetime > 0) {
        ob->dirchoosetime--;
        return;
    }
    // The step count may stop midway here; the chase sets it to 0 before the next wind-up.
    if (!CheckLine(ob, player, SIGHT)) {
        EndAttack(ob);
        return;
    }
    objtype* pl = PLAYER[0] != nullptr ? PLAYER[0] : player;
    int32_t bearing = BearingTo(ob, pl);
    switch (AttackStep(*ob)) {
        case 0:
        case 1:
            SD_PlaySoundRTP(BAS[ob->obclass].fire + 2, ob->x, ob->y);
            SideShot(ob, bearing, 2);
            if (AttackStep(*ob) == 0) {
                ob->dirchoosetime = 20;
            } else {
                ob->dirchoosetime = AttackPause(ob);
                SetHead(ob, false);
            }
            break;
        case 2:
            SpawnMissile(ob, NMEsaucerobj, 4096, bearing, &s_NMEsaucer1, 0xC000);
            if (new_ != nullptr && new_ != ob) new_->flags |= FL_SHOOTABLE;
            ob->dirchoosetime = AttackPause(ob);
            SetHead(ob, true);
            break;
        default:
            SD_PlaySoundRTP(BAS[ob->obclass].fire + 2, ob->x, ob->y);
            // At difficulty 2 this makes four missiles for each of the two volleys.
            for (int32_t i = 0; i < gamestate.difficulty + 2; i++) SideShot(ob, bearing, 1);
            if (AttackStep(*ob) == 3) {
                ob->dirchoosetime = 20;
            } else {
                AttackStep(*ob) = 0;
                EndAttack(ob);
                // Returning here skips the increment below, which would turn the cleared step into
                // 1.
                return;
            }
            break;
    }
    AttackStep(*ob)++;
}

void T_NME_SpinAttack(objtype* ob) {
    // One exact count within the 70 of the spin state, so the hit lands once per spin.
    if (ob->ticcount == 30) {
        if (objtype* pl = PLAYER[0]) {
            int32_t mx = 0, my = 0, mz = 0;
            GetMomenta(pl, ob, &mx, &my, &mz, 0x4000);
            HurtBy(pl, ob, SPIN_DAMAGE, mx, my);
        }
    }
    if (ob->ticcount & 1) TurnAll(ob, 2);
}

// First turns the whole robot to FaceDir, one sixteenth per call, then fires small balls on every
// second call.
void T_NME_SpinFire(objtype* ob) {
    if (ob->dir != FaceDir(*ob)) {
        TurnAll(ob, SpinSense(*ob) == 1 ? 1 : -1);
        return;
    }
    if (ob->dirchoosetime > 0) {
        ob->dirchoosetime--;
        return;
    }
    if (AttackStep(*ob) < MINIBALLS) {
        bool left = GameRNG() >= 128;
        int32_t r = GameRNG() >> 4;
        if (left) r = -r;
        int32_t sign = GameRNG() < 128 ? -1 : 1;
        int32_t bearing = BearingTo(ob, player);
        int16_t pitch = ob->yzangle;
        int32_t d = FindDistance(ob->x - player->x, ob->y - player->y);
        // SpawnMissile receives no pitch, so the body's yzangle is changed around the call, tilted
        // up or down at random, and put back afterwards.
        ob->yzangle = static_cast<int16_t>(atan2_appx(d, sign * 5120));
        SpawnMissile(ob, fireballobj, 0x6000, (bearing + r) & (FINEANGLES - 1), &s_NMEminiball1,
                     0x10000);
        ob->yzangle = pitch;
        SD_PlaySoundRTP(BAS[ob->obclass].fire + 1, ob->x, ob->y);
        AttackStep(*ob)++;
        ob->dirchoosetime = 1;
        return;
    }
    AttackStep(*ob) = 0;
    EndAttack(ob);
}

// Acts at two moments of the build-up: the head flies off when the count reads 35, and the body
// explodes at 0.
void T_NME_Explode(objtype* ob) {
    if (ob->ticcount == 35) {
        if (objtype* head = Head(ob)) {
            // The launch speed is the square root of 2gh with h = z - 25, enough to rise to about
            // height 25 under the GRAVITY that T_NME_HeadShoot adds. Negative is upward, as z
            // grows toward the floor.
            head->momentumz = -FixedSqrtHP(2 * FixedMul(GRAVITY, (head->z - 25) << 16));
            head->momentumx = GameRNG() * 4;
            head->momentumy = GameRNG() * 4;
            head->flags |= FL_DYING;
            head->hitpoints = 0;
            NewState(head, &s_shootinghead);
        }
    }
    if (ob->ticcount != 0) return;
    ob->shapeoffset = 0;
    NewState(ob, &s_explosion1);
    BurstParticles(ob, 0, 200, 0x4000);
    // The wheels go at the end of their next tic: the frame loop may be about to run them.
    if (objtype* wheels = Wheels(ob)) {
        // Unlinked before its state changes, so later calls to SetWheels or TurnBody cannot reach
        // the departing actor.
        ob->target = nullptr;
        NewState(wheels, &s_megaremove);
    }
}

void T_NME_HeadShoot(objtype* ob) {
    ob->momentumz += GRAVITY;
    ob->z += ob->momentumz >> 16;
    if (ob->z > nominalheight + 44) {
        ob->z = nominalheight + 45;
        if (HeadBounces(*ob) == 0) {
            ob->momentumx = ob->momentumy = ob->momentumz = 0;
            ob->shapeoffset = 0;
            NewState(ob, &s_NMEheadexplosion);
            return;
        }
        // Every bounce is weaker than the one before: with two left the head leaves at -60000,
        // then at -30000, and the next landing sets off its explosion.
        ob->momentumz = -30000 * HeadBounces(*ob);
        HeadBounces(*ob)--;
    }
    ActorMovement(ob);
}

void T_Special(objtype* ob) {
    if (!FrameEnds(ob)) return;
    if (ob->state == &s_NMEheadexplosion) {
        ob->z -= 42;
        BurstParticles(ob, 0, 100, 0x4000);
        SD_PlaySoundRTP(SD_EXPLODESND, ob->x, ob->y);
        return;
    }
    // The head was spawned with the body's class, so this class test lets its explosion end in the
    // boss death state.
    if (ob->state == &s_grexplosion20 && ob->obclass == b_robobossobj) NewState(ob, &s_bossdeath);
}

void T_Saucer(objtype* ob) {
    if (FrameEnds(ob)) {
        if (FrameHas(ob, SF_SOUND) && AreaHasPlayer(ob))
            SD_PlaySoundRTP(SD_NMEREADYSND, ob->x, ob->y);
        int32_t bearing = BearingTo(ob, player);
        // Homing costs speed: more than 27 angle units off, it turns at once and drops back to
        // 4096. On course it gains 512 per frame, taking 120 frames to reach 0x10000.
        if (Abs(ob->angle - bearing) > 27) {
            ob->angle = static_cast<int16_t>(bearing);
            ob->speed = 4096;
            ob->momentumx = ob->momentumy = 0;
        } else if (ob->speed <= 0xFFFF) {
            ob->speed += 512;
            ob->momentumx = ob->momentumy = 0;
        }
        ParseMomentum(ob, ob->angle);
    }
    MissileMovement(ob);
}

// Adds one to the kill total for the three actors together.
void SpawnMultiSpriteActor(classtype actorclass, int32_t tilex, int32_t tiley, int32_t dir) {
    gamestate.killtotal++;
    SpawnNewObj(tilex, tiley, &s_NMEstand, actorclass);
    // Saved at once, because the next SpawnNewObj puts another actor in new_.
    objtype* body = new_;
    body->flags |= FL_SHOOTABLE | FL_NOFRICTION | FL_BLOCKING;
    // Takes a quarter-turn direction: 0, 1, 2 and 3 become 0, 4, 8 and 12.
    body->dir = static_cast<dirtype>(4 * dir);
    body->hitpoints = starthitpoints[gamestate.difficulty][actorclass];
    body->speed = NME_SPEED;
    body->door_to_open = -1;
    // A queue of 0 would be read as a waiting direction 0, so empty has to be set explicitly.
    DirQueue(*body) = NO_QUEUE;

    SpawnNewObj(tilex, tiley, &s_NMEhead1, actorclass);
    objtype* head = new_;
    SetupPart(head, body);
    body->whatever = head;

    SpawnNewObj(tilex, tiley, &s_NMEwheels2, actorclass);
    objtype* wheels = new_;
    SetupPart(wheels, body);
    body->target = wheels;

    // Done after the third spawn, so the starting tile's entry holds none of the three actors.
    actorat[tilex][tiley] = nullptr;
    PreCacheActor(actorclass, 0);
}

}  // namespace zorv
