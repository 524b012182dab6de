/*
 * Throws gibs, blood, souls and the eye on the screen, and carries them from launch to rest.
 * SpawnParticles picks kind, angles and speed, MakeParticle builds the actor, and T_Particle then
 * flies it through ActorMovement until it lands. Bursts share settings in MISCVARS: gibspeed has
 * to be reset after a change, and numgibs goes up for each body part made and down when it lands.
 * BloodDrip and T_BloodFall take over for blood on a wall, and T_Convert turns burned or vaporized
 * actors into what remains.
 */
#include <cstdlib>

#include "actors/damage.h"
#include "actors/movement.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/upcalls.h"
#include "base/fixed.h"
#include "base/random.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "player/player_state.h"
#include "player/player_think.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/sprites.h"
#include "world/map.h"

namespace zorv {

namespace {

constexpr int32_t GIBSPEED = 0x2F00;
constexpr int32_t MAXGIBS = 600;
constexpr int32_t COUNTEDGIB = -3;  // dirchoosetime of a particle counted in numgibs
constexpr int32_t SOULRISE = -4000;
constexpr int32_t SOULSPARKS = 6;
// Just under two tiles on each axis.
constexpr fixed EYEREACH = 0x1FFFF;
constexpr int32_t EYEHEIGHT = 63;
constexpr int32_t EYECHANCE = 14;
constexpr int32_t EYESTEP = 12;  // screen rows a tic
constexpr int32_t EYEBOTTOM = 300;
constexpr int32_t GENERATORSPEED = 0x3000;
constexpr word INFO_FINALLEVEL = 459;
constexpr int32_t SKYLESSCEILING = -64;
// The first two flags keep particles out of actorat in MoveActor and spare them the braking in
// ApplyFriction.
constexpr uint32_t PARTICLEFLAGS = FL_NOOCCUPY | FL_NOFRICTION | FL_ACTIVE | FL_SECRETFOUND;

// The kind times kGibKindFrames is the sprite offset, so the numbers follow the order of the
// sprite sets. Values from GIB_ORGAN to GIB_LIMB are body parts and count in numgibs;
// GIB_LITTLESOUL and GIB_SLOP have states of their own.
enum GibKind : int32_t {
    GIB_DEBRIS = 0,
    GIB_ORGAN = 1,
    GIB_LIMB = 9,
    GIB_LITTLESOUL = 11,
    GIB_SLOP = 12,
    GIB_GUTS = 13,
    GIB_MIXED = 14,
    GIB_SPRAY = 15,
};

// Shares temp2 with DripSpeed, so the kind is lost once BloodDrip has turned a particle into a
// drip.
int32_t& Kind(objtype& p) {
    return p.temp2;
}
int32_t& Gravity(objtype& p) {
    return p.temp3;
}
// A drip: its height and fall speed in 16.16.
int32_t& DripHeight(objtype& p) {
    return p.temp1;
}
int32_t& DripSpeed(objtype& p) {
    return p.temp2;
}

bool IsBodyPart(int32_t kind) {
    return kind >= GIB_ORGAN && kind <= GIB_LIMB;
}

const statetype* ParticleState(int32_t kind) {
    if (kind == GIB_LITTLESOUL) return &s_littlesoul;
    if (kind == GIB_SLOP) return &s_slop1;
    return &s_gibs1;
}

void MakeParticle(objtype* ob, int32_t kind, int32_t speed, int32_t theta, int32_t phi, int32_t s,
                  bool eye) {
    SpawnNewObj(ob->tilex, ob->tiley, ParticleState(kind), inertobj);
    // Read at once, before another spawn can put a different actor in new_.
    objtype* p = new_;
    if (kind != GIB_LITTLESOUL && kind != GIB_SLOP) {
        p->shapeoffset = static_cast<int16_t>(kGibKindFrames * kind);
        NewState(p, &s_gibs1);
    }
    if (eye) p->flags |= FL_EYEGIB;
    if (IsBodyPart(kind)) {
        // The mark tells T_Particle to lower numgibs on landing; without it the count would climb
        // to MAXGIBS and SpawnParticles would stop.
        p->dirchoosetime = COUNTEDGIB;
        MISCVARS->numgibs++;
    }
    Kind(*p) = kind;
    // A setting of -1 stands for GRAVITY. Each particle keeps its own copy, so a later change
    // leaves those in flight alone.
    Gravity(*p) = MISCVARS->gibgravity == -1 ? GRAVITY : MISCVARS->gibgravity;
    speed >>= 1;
    if (MISCVARS->randgibspeed) speed += s << 11;
    p->z = ob->z;
    Set_3D_Momenta(p, speed, theta & (FINEANGLES - 1), phi & (FINEANGLES - 1));
    // T_Particle reads momentumz as 16.16 height units: 0x400 becomes 0x10000, one unit a tic.
    p->momentumz <<= 6;
    p->flags |= PARTICLEFLAGS;
    if (MISCVARS->fulllightgibs) p->flags |= FL_FULLBRIGHT;
    p->dir = static_cast<dirtype>(4);
    p->whatever = ob;
    MakeActive(p);
}

}  // namespace

int32_t RandomGutsType() {
    return GameRNG() < 128 ? 1 : 2;
}

void SetGibSpeed(int32_t speed) {
    MISCVARS->gibspeed = speed;
}

void ResetGibSpeed() {
    MISCVARS->gibspeed = GIBSPEED;
}

void SpawnParticles(objtype* ob, int32_t which, int32_t numparticles) {
    if (ob->z < -63 && LevelSky() == 0) return;
    if ((which == GIB_GUTS || which == GIB_MIXED) && gamestate.violence < 2) which = GIB_DEBRIS;
    // Tested after the downgrade above, so low violence gives no eye. Only the first particle of a
    // burst can carry it.
    bool eye = which == GIB_GUTS && ob->obclass != playerobj;
    for (int32_t i = 0; i < numparticles; i++) {
        int32_t phi = 8 * GameRNG();
        // A signed spread: a draw of 160 gives 10, or -10 when the next draw is 127 or less.
        int32_t s = GameRNG() >> 4;
        if (GameRNG() <= 127) s = -s;
        if (ob->z >= nominalheight - 31) phi &= 1023;
        int32_t r = GameRNG();
        int32_t theta = 8 * r;
        int32_t speed = MISCVARS->gibspeed;

        int32_t kind = which;
        if (which == GIB_MIXED) {
            kind = GameRNG() <= 127 ? RandomGutsType() : GIB_DEBRIS;
        } else if (which == GIB_GUTS || which == GIB_SPRAY) {
            kind = RandomGutsType();
            if (which == GIB_SPRAY) {
                // A spray fans out from the angle in temp1 by half the draw: r = 100 gives temp1 +
                // 50.
                theta = ob->temp1 + r - (r >> 1);
                phi >>= 2;
            }
        }
        // Ends the whole burst, even for kinds that are not counted themselves.
        if (MISCVARS->numgibs >= MAXGIBS) return;
        if (lowmemory && kind >= 2 && kind <= GIB_LIMB) kind = GIB_ORGAN;
        if (kind == GIB_LITTLESOUL) phi = 0;

        if (MISCVARS->directgibs && PLAYER[0] != nullptr) {
            // Aims at the first player and replaces the angles and speed chosen so far: s = 10
            // turns theta by 160 and gives a speed of 1280 + 0x2800 = 0x2D00.
            theta = 16 * s + AngleBetween(ob, PLAYER[0]);
            phi = atan2_appx(FindDistance(PLAYER[0]->x - ob->x, PLAYER[0]->y - ob->y), (8 * s + 100)
                                                                                           << 10);
            speed = 128 * s + 0x2800;
        }
        MakeParticle(ob, kind, speed, theta, phi, s, eye && i == 0);
    }
}

void SpawnSlowParticles(int32_t which, int32_t numgibs, int32_t x, int32_t y, int32_t z) {
    SpawnInertActor(x, y, z);
    objtype* source = new_;
    NewState(source, &s_gibs1);
    SpawnParticles(source, which, numgibs);
    // Takes whatever follows the source in the list for one of the new particles, and halves its
    // momentum.
    for (objtype* p = source->next; p != nullptr; p = p->next) {
        p->z = z;
        p->momentumx >>= 1;
        p->momentumy >>= 1;
        p->momentumz >>= 1;
        // The source goes now; nothing may point at it.
        if (p->whatever == source) p->whatever = nullptr;
    }
    RemoveObj(source);
}

void T_Particle(objtype* ob) {
    ob->z += ob->momentumz >> 16;
    if (ob->z < nominalheight && ob->momentumz != 0) {
        if (ob->z < SKYLESSCEILING && LevelSky() == 0) {
            ob->z = SKYLESSCEILING;
            // Not 0, because the test above takes a momentumz of 0 for a particle that has landed.
            ob->momentumz = 1;
        }
        ob->momentumz += Gravity(*ob);
        ActorMovement(ob);
        objtype* p0 = PLAYER[0];
        if (!BATTLEMODE && (ob->flags & FL_EYEGIB) && p0 != nullptr &&
            std::abs(ob->x - p0->x) <= EYEREACH && std::abs(ob->y - p0->y) <= EYEREACH &&
            std::abs(ob->z - p0->z) <= EYEHEIGHT && GameRNG() <= EYECHANCE &&
            SCREENEYE == nullptr && locplayerstate->weapon != wp_dog)
            SpawnScreenEye(ob);
        return;
    }
    if (ob->z >= nominalheight) ob->z = nominalheight;
    if (Kind(*ob) == GIB_SLOP) {
        ob->state = nullptr;
        return;
    }
    if (ob->dirchoosetime == COUNTEDGIB) {
        // Clearing the mark keeps numgibs from being lowered twice for one gib.
        ob->dirchoosetime = 0;
        MISCVARS->numgibs--;
        SD_PlaySoundRTP(SD_GIBSPLASHSND, ob->x, ob->y);
    }
    NewState(ob, &s_gibsdone1);
}

// Sets the particle on the edge of tile (tilex, tiley): the nearer edge fixes one coordinate, the
// slope of the momentum gives the other. From (0x48000, 0x58000) with momentum (0x1000, 0x800)
// into tile (5, 5), x becomes 0x50000, the slope is 0x8000 and y is 0x58000 + 0x4000 = 0x5C000.
void BloodDrip(objtype* ob, int32_t tilex, int32_t tiley) {
    fixed x = ob->x, y = ob->y;
    if (tiley == ob->tiley) {
        x = ob->x < (tilex << 16) ? tilex << 16 : (tilex + 1) << 16;
        fixed slope = ob->momentumx == 0 ? 0 : FixedDiv2(ob->momentumy, ob->momentumx);
        y = ob->y + FixedMul(x - ob->x, slope);
    } else {
        y = ob->y < (tiley << 16) ? tiley << 16 : (tiley + 1) << 16;
        fixed slope = ob->momentumy == 0 ? 0 : FixedDiv2(ob->momentumx, ob->momentumy);
        x = ob->x + FixedMul(y - ob->y, slope);
    }
    ob->x = ob->drawx = x;
    ob->y = ob->drawy = y;
    ob->tilex = static_cast<byte>(x >> 16);
    ob->tiley = static_cast<byte>(y >> 16);
    // A draw of 0 falls 0.75 height units a tic, a draw of 128 falls 1.75; hence the height in
    // 16.16, which keeps the fractions.
    DripSpeed(*ob) = 512 * GameRNG() + 0xC000;
    DripHeight(*ob) = ob->z << 16;
    ob->shapeoffset = 0;
    NewState(ob, &s_blooddrip1);
}

void T_BloodFall(objtype* ob) {
    DripHeight(*ob) += DripSpeed(*ob);
    ob->z = DripHeight(*ob) >> 16;
    if (ob->z < maxheight) return;
    // The splash uses the sprite set of kind 1, whatever kind the particle was before.
    ob->shapeoffset = kGibKindFrames;
    MISCVARS->numgibs--;
    ob->dirchoosetime = 0;
    NewState(ob, &s_gibsdone1);
    ob->z = nominalheight;
}

void T_SpawnSoul(objtype* ob) {
    SpawnNewObj(ob->tilex, ob->tiley, &s_bigsoul, inertobj);
    objtype* soul = new_;
    soul->z = ob->z;
    soul->flags |= PARTICLEFLAGS;
    // Negative is upward, as heights shrink toward the ceiling.
    soul->momentumz = SOULRISE;
    soul->dir = static_cast<dirtype>(4);
    MakeActive(soul);
    SpawnParticles(ob, GIB_LITTLESOUL, SOULSPARKS);
}

void T_Convert(objtype* ob) {
    if (ob->ticcount != 0) return;
    bool vaporized = ob->state == &s_vaporized8;
    if (ob->obclass != playerobj) {
        if (vaporized)
            T_SpawnSoul(ob);
        else if (ob->state == &s_skeleton48)
            TurnActorIntoSprite(ob);
        return;
    }
    if (vaporized) {
        T_SpawnSoul(ob);
        NewState(ob, &s_voidwait);
    } else if (ob->state == &s_skeleton48) {
        // For a player dirchoosetime is the index into PLAYERSTATE, not a countdown or a mark.
        if (!PLAYERSTATE[ob->dirchoosetime].falling && ob->momentumz != 0)
            CheckPlayerSpecials(ob);
        else
            NewState(ob, &s_ashwait);
    }
}

void T_Xylophone(objtype* ob) {
    if (ob->ticcount == 0) SD_PlaySoundRTP(SD_ACTORSKELETONSND, ob->x, ob->y);
}

void T_Guts(objtype* ob) {
    if (ob->ticcount == 0) SpawnParticles(ob, GIB_GUTS, 50);
}

// Counts down, then restarts the drip and sets the next pause to 35 to 54 tics; a draw of 47 gives
// 42. A negative count never reaches 0, so such a pool stays still.
void T_Blood(objtype* ob) {
    if (ob->dirchoosetime > 0) ob->dirchoosetime--;
    if (ob->dirchoosetime != 0) return;
    ob->dirchoosetime = static_cast<int16_t>(GameRNG() % 20 + 35);
    NewState(ob, &s_deadblood1);
}

void T_ParticleGenerate(objtype* ob) {
    if (ob->dirchoosetime > 0) ob->dirchoosetime--;
    if (ob->dirchoosetime != 0) return;
    // All bursts share gibspeed, so it is put back right after this one.
    SetGibSpeed(GENERATORSPEED);
    SpawnParticles(ob, GIB_DEBRIS, GameRNG() % 10 + 7);
    ResetGibSpeed();
    ob->dirchoosetime = 10;
    if (GameRNG() < 128) ob->dirchoosetime = 5;
}

void SpawnScreenEye(objtype* ob) {
    SpawnNewObj(ob->tilex, ob->tiley, &s_eye1, inertobj);
    objtype* eye = new_;
    MakeActive(eye);
    // T_Particle spawns an eye only while SCREENEYE is null, which keeps it to one at a time.
    SCREENEYE = eye;
    eye->targettilex = GameRNG() + 20;
    eye->targettiley = 0;
}

void T_SlideDownScreen(objtype* ob) {
    ob->targettiley += EYESTEP;
    // The row is 300 after 25 tics, which still passes; the 26th makes it 312 and the eye goes.
    // SCREENEYE is then cleared so that another can come.
    if (ob->targettiley <= EYEBOTTOM) return;
    NewState(ob, &s_megaremove);
    SCREENEYE = nullptr;
}

void T_End(objtype* ob) {
    if (ob->ticcount != 0) return;
    // The info value of tile (0, 5) picks the ending; anything but 459 counts as a dead boss.
    playstate = MapSpot(0, 5, PLANE_INFO) == INFO_FINALLEVEL ? ex_gameover : ex_bossdied;
}

}  // namespace zorv
