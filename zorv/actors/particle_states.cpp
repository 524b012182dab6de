/*
 * Tables of animation states for gibs, blood, burned and vaporized bodies, souls and a few effects
 * without sprites. The frames of a chain are linked through their next pointers; a chain ends in
 * null, loops, or holds on a last state that points to itself. The thinks do the rest: T_Particle
 * and T_BloodFall break out of their loops themselves, and T_Convert recognises its two states by
 * address. A state names its successor before that one is defined, so an included header has to
 * declare them.
 */
#include "actors/damage.h"
#include "actors/missiles.h"
#include "actors/state_builders.h"
#include "actors/states.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int16_t kGibTics = 2;  // 2 tics a frame

// Frames below this carry T_Particle; from frame 4 on the think is null and the gib lies where it
// landed.
constexpr int kGibFlightFrames = 4;

// Frame f (0..11) of a gib: flying under the particle think, then settling.
constexpr statetype Gib(int f, const statetype* next) {
    // These are the sprites of kind 0. Other kinds reach theirs through shapeoffset, which
    // MakeParticle sets to kGibKindFrames times the kind.
    return Still(static_cast<int16_t>(SPR_GIB_DEBRIS + f), kGibTics,
                 f < kGibFlightFrames ? T_Particle : nullptr, next);
}
// Frame f (0..11) of a body bursting; every frame blocks.
constexpr statetype Guts(int f, const statetype* next) {
    // T_Collide makes InCollideState true on these frames, so ApplyFriction brakes the body even
    // when FL_NOFRICTION is set. Twelve frames at 4 tics take 48 tics.
    return Still(static_cast<int16_t>(SPR_GUTS + f), 4, T_Collide, next, SF_BLOCK);
}
// The think defaults to null, so a frame only animates unless its table entry passes one.
constexpr statetype Burning(int f, const statetype* next, thinkfunc think = nullptr) {
    return Still(static_cast<int16_t>(SPR_SKELETON + f), kGibTics, think, next);
}
constexpr statetype Vaporizing(int f, const statetype* next, thinkfunc think = nullptr) {
    return Still(static_cast<int16_t>(SPR_VAPORIZED + f), kGibTics, think, next);
}
// Twice as long a frame as the gibs have: eight frames at 4 tics make a drip of 32 tics.
constexpr statetype Pool(int f, const statetype* next, thinkfunc think = nullptr) {
    return Still(static_cast<int16_t>(SPR_DEADBLOOD + f), 4, think, next);
}

}  // namespace

// A particle flies through four frames and settles through eight; its kind's offset picks the
// sprite set.
const statetype s_gibs1 = Gib(0, &s_gibs2);
const statetype s_gibs2 = Gib(1, &s_gibs3);
const statetype s_gibs3 = Gib(2, &s_gibs4);
// Back to the first frame, since a flight has no set length; T_Particle ends it on landing by
// switching to s_gibsdone1.
const statetype s_gibs4 = Gib(3, &s_gibs1);
// Entered from T_Particle and T_BloodFall, not from the flying frames. Eight frames at 2 tics take
// 16 tics.
const statetype s_gibsdone1 = Gib(4, &s_gibsdone2);
const statetype s_gibsdone2 = Gib(5, &s_gibsdone3);
const statetype s_gibsdone3 = Gib(6, &s_gibsdone4);
const statetype s_gibsdone4 = Gib(7, &s_gibsdone5);
const statetype s_gibsdone5 = Gib(8, &s_gibsdone6);
const statetype s_gibsdone6 = Gib(9, &s_gibsdone7);
const statetype s_gibsdone7 = Gib(10, &s_gibsdone8);
const statetype s_gibsdone8 = Gib(11, nullptr);
// The final boss's spit drops, gone when they land.
const statetype s_slop1 = Still(SPR_SLOP, kGibTics, T_Particle, &s_slop2);
const statetype s_slop2 = Still(SPR_SLOP + 1, kGibTics, T_Particle, &s_slop3);
const statetype s_slop3 = Still(SPR_SLOP + 2, kGibTics, T_Particle, &s_slop4);
// Loops like the flying gibs, but T_Particle gives a landed drop a null state instead of the
// settling frames.
const statetype s_slop4 = Still(SPR_SLOP + 3, kGibTics, T_Particle, &s_slop1);
// A drop of blood running down a wall.
const statetype s_blooddrip1 = Still(SPR_BLOODDRIP, kGibTics, T_BloodFall, &s_blooddrip2);
const statetype s_blooddrip2 = Still(SPR_BLOODDRIP + 1, kGibTics, T_BloodFall, &s_blooddrip3);
const statetype s_blooddrip3 = Still(SPR_BLOODDRIP + 2, kGibTics, T_BloodFall, &s_blooddrip4);
// The drip loops until T_BloodFall finds z at maxheight and moves it on to s_gibsdone1.
const statetype s_blooddrip4 = Still(SPR_BLOODDRIP + 3, kGibTics, T_BloodFall, &s_blooddrip1);

// Gibbed: the body bursts and its last frame lies, blocking, until the death ends it.
const statetype s_guts1 = Guts(0, &s_guts2);
const statetype s_guts2 = Guts(1, &s_guts3);
const statetype s_guts3 = Guts(2, &s_guts4);
const statetype s_guts4 = Guts(3, &s_guts5);
const statetype s_guts5 = Guts(4, &s_guts6);
const statetype s_guts6 = Guts(5, &s_guts7);
const statetype s_guts7 = Guts(6, &s_guts8);
const statetype s_guts8 = Guts(7, &s_guts9);
const statetype s_guts9 = Guts(8, &s_guts10);
const statetype s_guts10 = Guts(9, &s_guts11);
const statetype s_guts11 = Guts(10, &s_guts12);
// The link to itself keeps the body there. FrictionOf reads it as the end of a death: an actor
// with FL_DYING goes from a factor of 0xF000 to 0x6000 here and soon stops.
const statetype s_guts12 = Guts(11, &s_guts12);

// Burned to the bones; they rattle on frame 41 and the skeleton stays as a body.
const statetype s_skeleton1 = Burning(0, &s_skeleton2);
const statetype s_skeleton2 = Burning(1, &s_skeleton3);
const statetype s_skeleton3 = Burning(2, &s_skeleton4);
const statetype s_skeleton4 = Burning(3, &s_skeleton5);
const statetype s_skeleton5 = Burning(4, &s_skeleton6);
const statetype s_skeleton6 = Burning(5, &s_skeleton7);
const statetype s_skeleton7 = Burning(6, &s_skeleton8);
const statetype s_skeleton8 = Burning(7, &s_skeleton9);
const statetype s_skeleton9 = Burning(8, &s_skeleton10);
const statetype s_skeleton10 = Burning(9, &s_skeleton11);
const statetype s_skeleton11 = Burning(10, &s_skeleton12);
const statetype s_skeleton12 = Burning(11, &s_skeleton13);
const statetype s_skeleton13 = Burning(12, &s_skeleton14);
const statetype s_skeleton14 = Burning(13, &s_skeleton15);
const statetype s_skeleton15 = Burning(14, &s_skeleton16);
const statetype s_skeleton16 = Burning(15, &s_skeleton17);
const statetype s_skeleton17 = Burning(16, &s_skeleton18);
const statetype s_skeleton18 = Burning(17, &s_skeleton19);
const statetype s_skeleton19 = Burning(18, &s_skeleton20);
const statetype s_skeleton20 = Burning(19, &s_skeleton21);
const statetype s_skeleton21 = Burning(20, &s_skeleton22);
const statetype s_skeleton22 = Burning(21, &s_skeleton23);
const statetype s_skeleton23 = Burning(22, &s_skeleton24);
const statetype s_skeleton24 = Burning(23, &s_skeleton25);
const statetype s_skeleton25 = Burning(24, &s_skeleton26);
const statetype s_skeleton26 = Burning(25, &s_skeleton27);
const statetype s_skeleton27 = Burning(26, &s_skeleton28);
const statetype s_skeleton28 = Burning(27, &s_skeleton29);
const statetype s_skeleton29 = Burning(28, &s_skeleton30);
const statetype s_skeleton30 = Burning(29, &s_skeleton31);
const statetype s_skeleton31 = Burning(30, &s_skeleton32);
const statetype s_skeleton32 = Burning(31, &s_skeleton33);
const statetype s_skeleton33 = Burning(32, &s_skeleton34);
const statetype s_skeleton34 = Burning(33, &s_skeleton35);
const statetype s_skeleton35 = Burning(34, &s_skeleton36);
const statetype s_skeleton36 = Burning(35, &s_skeleton37);
const statetype s_skeleton37 = Burning(36, &s_skeleton38);
const statetype s_skeleton38 = Burning(37, &s_skeleton39);
const statetype s_skeleton39 = Burning(38, &s_skeleton40);
const statetype s_skeleton40 = Burning(39, &s_skeleton41);
// Forty frames at 2 tics come before this one, so the sound is heard about 80 tics into the
// burning.
const statetype s_skeleton41 = Burning(40, &s_skeleton42, T_Xylophone);
const statetype s_skeleton42 = Burning(41, &s_skeleton43);
const statetype s_skeleton43 = Burning(42, &s_skeleton44);
const statetype s_skeleton44 = Burning(43, &s_skeleton45);
const statetype s_skeleton45 = Burning(44, &s_skeleton46);
const statetype s_skeleton46 = Burning(45, &s_skeleton47);
const statetype s_skeleton47 = Burning(46, &s_skeleton48);
// T_Convert compares the actor's state with this address, so the think and the name belong
// together. The link to itself holds the actor here until T_Convert has dealt with it.
const statetype s_skeleton48 = Burning(47, &s_skeleton48, T_Convert);
// Vaporized: the actor fades and its soul rises.
const statetype s_vaporized1 = Vaporizing(0, &s_vaporized2);
const statetype s_vaporized2 = Vaporizing(1, &s_vaporized3);
const statetype s_vaporized3 = Vaporizing(2, &s_vaporized4);
const statetype s_vaporized4 = Vaporizing(3, &s_vaporized5);
const statetype s_vaporized5 = Vaporizing(4, &s_vaporized6);
const statetype s_vaporized6 = Vaporizing(5, &s_vaporized7);
const statetype s_vaporized7 = Vaporizing(6, &s_vaporized8);
// Also compared by address in T_Convert, which releases the soul here. A player is switched to
// s_voidwait there, so the null that ends the chain is meant for other actors.
const statetype s_vaporized8 = Vaporizing(7, nullptr, T_Convert);
// The state repeats itself, so the soul keeps one picture for as long as MissileMovement carries
// it.
const statetype s_bigsoul = Still(SPR_BIGSOUL, kGibTics, MissileMovement, &s_bigsoul);
const statetype s_littlesoul = Still(SPR_LITTLESOUL, kGibTics, MissileMovement, &s_littlesoul);

// A pool of blood that drips again and again.
const statetype s_deadblood1 = Pool(0, &s_deadblood2);
const statetype s_deadblood2 = Pool(1, &s_deadblood3);
const statetype s_deadblood3 = Pool(2, &s_deadblood4);
const statetype s_deadblood4 = Pool(3, &s_deadblood5);
const statetype s_deadblood5 = Pool(4, &s_deadblood6);
const statetype s_deadblood6 = Pool(5, &s_deadblood7);
const statetype s_deadblood7 = Pool(6, &s_deadblood8);
// Holds the last picture while T_Blood counts dirchoosetime down and then restarts the chain. The
// pause between drips comes from that count, not from the 4 tics of this state.
const statetype s_deadblood8 = Pool(7, &s_deadblood8, T_Blood);

// Effects without a picture of their own: the eye that slides down the screen passes its frame
// in the condition, the gib fountain, and the timer that ends the level.
const statetype s_eye1 = Still(-1, 4, T_SlideDownScreen, &s_eye2, 0);
// The three states form a loop of 12 tics; T_SlideDownScreen breaks it once the eye has passed the
// bottom.
const statetype s_eye2 = Still(-1, 4, T_SlideDownScreen, &s_eye3, 1);
const statetype s_eye3 = Still(-1, 4, T_SlideDownScreen, &s_eye1, 2);
// This state sets no pace; T_ParticleGenerate keeps its own count in dirchoosetime.
const statetype s_superparticles = Still(-1, 0, T_ParticleGenerate, &s_superparticles);
// T_End waits for ticcount 0, so play goes on for the 140 tics of this state before playstate
// changes.
const statetype s_timekeeper = Still(-1, 140, T_End, nullptr);

}  // namespace zorv
