#include "actors/damage.h"
#include "actors/missiles.h"
#include "actors/states.h"
#include "state/sprites.h"

namespace zorv {

namespace {

constexpr statetype Frame(int16_t shape, int16_t tics, thinkfunc think, const statetype* next,
                          int8_t condition = 0) {
    return {0, shape, tics, think, condition, next};
}
constexpr int16_t kGibTics = 2;  // 2 tics a frame

}  // namespace

// A particle flies through four frames and settles through eight; its kind's offset picks the
// sprite set.
const statetype s_gibs1 = Frame(SPR_GIB_DEBRIS, kGibTics, T_Particle, &s_gibs2);
const statetype s_gibs2 = Frame(SPR_GIB_DEBRIS + 1, kGibTics, T_Particle, &s_gibs3);
const statetype s_gibs3 = Frame(SPR_GIB_DEBRIS + 2, kGibTics, T_Particle, &s_gibs4);
const statetype s_gibs4 = Frame(SPR_GIB_DEBRIS + 3, kGibTics, T_Particle, &s_gibs1);
const statetype s_gibsdone1 = Frame(SPR_GIB_DEBRIS + 4, kGibTics, nullptr, &s_gibsdone2);
const statetype s_gibsdone2 = Frame(SPR_GIB_DEBRIS + 4 + 1, kGibTics, nullptr, &s_gibsdone3);
const statetype s_gibsdone3 = Frame(SPR_GIB_DEBRIS + 4 + 2, kGibTics, nullptr, &s_gibsdone4);
const statetype s_gibsdone4 = Frame(SPR_GIB_DEBRIS + 4 + 3, kGibTics, nullptr, &s_gibsdone5);
const statetype s_gibsdone5 = Frame(SPR_GIB_DEBRIS + 4 + 4, kGibTics, nullptr, &s_gibsdone6);
const statetype s_gibsdone6 = Frame(SPR_GIB_DEBRIS + 4 + 5, kGibTics, nullptr, &s_gibsdone7);
const statetype s_gibsdone7 = Frame(SPR_GIB_DEBRIS + 4 + 6, kGibTics, nullptr, &s_gibsdone8);
const statetype s_gibsdone8 = Frame(SPR_GIB_DEBRIS + 4 + 7, kGibTics, nullptr, nullptr);
// The final boss's spit drops, gone when they land.
const statetype s_slop1 = Frame(SPR_SLOP, kGibTics, T_Particle, &s_slop2);
const statetype s_slop2 = Frame(SPR_SLOP + 1, kGibTics, T_Particle, &s_slop3);
const statetype s_slop3 = Frame(SPR_SLOP + 2, kGibTics, T_Particle, &s_slop4);
const statetype s_slop4 = Frame(SPR_SLOP + 3, kGibTics, T_Particle, &s_slop1);
// A drop of blood running down a wall.
const statetype s_blooddrip1 = Frame(SPR_BLOODDRIP, kGibTics, T_BloodFall, &s_blooddrip2);
const statetype s_blooddrip2 = Frame(SPR_BLOODDRIP + 1, kGibTics, T_BloodFall, &s_blooddrip3);
const statetype s_blooddrip3 = Frame(SPR_BLOODDRIP + 2, kGibTics, T_BloodFall, &s_blooddrip4);
const statetype s_blooddrip4 = Frame(SPR_BLOODDRIP + 3, kGibTics, T_BloodFall, &s_blooddrip1);

// Gibbed: the body bursts and its last frame lies, blocking, until the death ends it.
const statetype s_guts1 = Frame(SPR_GUTS, 4, T_Collide, &s_guts2, SF_BLOCK);
const statetype s_guts2 = Frame(SPR_GUTS + 1, 4, T_Collide, &s_guts3, SF_BLOCK);
const statetype s_guts3 = Frame(SPR_GUTS + 2, 4, T_Collide, &s_guts4, SF_BLOCK);
const statetype s_guts4 = Frame(SPR_GUTS + 3, 4, T_Collide, &s_guts5, SF_BLOCK);
const statetype s_guts5 = Frame(SPR_GUTS + 4, 4, T_Collide, &s_guts6, SF_BLOCK);
const statetype s_guts6 = Frame(SPR_GUTS + 5, 4, T_Collide, &s_guts7, SF_BLOCK);
const statetype s_guts7 = Frame(SPR_GUTS + 6, 4, T_Collide, &s_guts8, SF_BLOCK);
const statetype s_guts8 = Frame(SPR_GUTS + 7, 4, T_Collide, &s_guts9, SF_BLOCK);
const statetype s_guts9 = Frame(SPR_GUTS + 8, 4, T_Collide, &s_guts10, SF_BLOCK);
const statetype s_guts10 = Frame(SPR_GUTS + 9, 4, T_Collide, &s_guts11, SF_BLOCK);
const statetype s_guts11 = Frame(SPR_GUTS + 10, 4, T_Collide, &s_guts12, SF_BLOCK);
const statetype s_guts12 = Frame(SPR_GUTS + 11, 4, T_Collide, &s_guts12, SF_BLOCK);

// Burned to the bones; they rattle on frame 41 and the skeleton stays as a body.
const statetype s_skeleton1 = Frame(SPR_SKELETON, kGibTics, nullptr, &s_skeleton2);
const statetype s_skeleton2 = Frame(SPR_SKELETON + 1, kGibTics, nullptr, &s_skeleton3);
const statetype s_skeleton3 = Frame(SPR_SKELETON + 2, kGibTics, nullptr, &s_skeleton4);
const statetype s_skeleton4 = Frame(SPR_SKELETON + 3, kGibTics, nullptr, &s_skeleton5);
const statetype s_skeleton5 = Frame(SPR_SKELETON + 4, kGibTics, nullptr, &s_skeleton6);
const statetype s_skeleton6 = Frame(SPR_SKELETON + 5, kGibTics, nullptr, &s_skeleton7);
const statetype s_skeleton7 = Frame(SPR_SKELETON + 6, kGibTics, nullptr, &s_skeleton8);
const statetype s_skeleton8 = Frame(SPR_SKELETON + 7, kGibTics, nullptr, &s_skeleton9);
const statetype s_skeleton9 = Frame(SPR_SKELETON + 8, kGibTics, nullptr, &s_skeleton10);
const statetype s_skeleton10 = Frame(SPR_SKELETON + 9, kGibTics, nullptr, &s_skeleton11);
const statetype s_skeleton11 = Frame(SPR_SKELETON + 10, kGibTics, nullptr, &s_skeleton12);
const statetype s_skeleton12 = Frame(SPR_SKELETON + 11, kGibTics, nullptr, &s_skeleton13);
const statetype s_skeleton13 = Frame(SPR_SKELETON + 12, kGibTics, nullptr, &s_skeleton14);
const statetype s_skeleton14 = Frame(SPR_SKELETON + 13, kGibTics, nullptr, &s_skeleton15);
const statetype s_skeleton15 = Frame(SPR_SKELETON + 14, kGibTics, nullptr, &s_skeleton16);
const statetype s_skeleton16 = Frame(SPR_SKELETON + 15, kGibTics, nullptr, &s_skeleton17);
const statetype s_skeleton17 = Frame(SPR_SKELETON + 16, kGibTics, nullptr, &s_skeleton18);
const statetype s_skeleton18 = Frame(SPR_SKELETON + 17, kGibTics, nullptr, &s_skeleton19);
const statetype s_skeleton19 = Frame(SPR_SKELETON + 18, kGibTics, nullptr, &s_skeleton20);
const statetype s_skeleton20 = Frame(SPR_SKELETON + 19, kGibTics, nullptr, &s_skeleton21);
const statetype s_skeleton21 = Frame(SPR_SKELETON + 20, kGibTics, nullptr, &s_skeleton22);
const statetype s_skeleton22 = Frame(SPR_SKELETON + 21, kGibTics, nullptr, &s_skeleton23);
const statetype s_skeleton23 = Frame(SPR_SKELETON + 22, kGibTics, nullptr, &s_skeleton24);
const statetype s_skeleton24 = Frame(SPR_SKELETON + 23, kGibTics, nullptr, &s_skeleton25);
const statetype s_skeleton25 = Frame(SPR_SKELETON + 24, kGibTics, nullptr, &s_skeleton26);
const statetype s_skeleton26 = Frame(SPR_SKELETON + 25, kGibTics, nullptr, &s_skeleton27);
const statetype s_skeleton27 = Frame(SPR_SKELETON + 26, kGibTics, nullptr, &s_skeleton28);
const statetype s_skeleton28 = Frame(SPR_SKELETON + 27, kGibTics, nullptr, &s_skeleton29);
const statetype s_skeleton29 = Frame(SPR_SKELETON + 28, kGibTics, nullptr, &s_skeleton30);
const statetype s_skeleton30 = Frame(SPR_SKELETON + 29, kGibTics, nullptr, &s_skeleton31);
const statetype s_skeleton31 = Frame(SPR_SKELETON + 30, kGibTics, nullptr, &s_skeleton32);
const statetype s_skeleton32 = Frame(SPR_SKELETON + 31, kGibTics, nullptr, &s_skeleton33);
const statetype s_skeleton33 = Frame(SPR_SKELETON + 32, kGibTics, nullptr, &s_skeleton34);
const statetype s_skeleton34 = Frame(SPR_SKELETON + 33, kGibTics, nullptr, &s_skeleton35);
const statetype s_skeleton35 = Frame(SPR_SKELETON + 34, kGibTics, nullptr, &s_skeleton36);
const statetype s_skeleton36 = Frame(SPR_SKELETON + 35, kGibTics, nullptr, &s_skeleton37);
const statetype s_skeleton37 = Frame(SPR_SKELETON + 36, kGibTics, nullptr, &s_skeleton38);
const statetype s_skeleton38 = Frame(SPR_SKELETON + 37, kGibTics, nullptr, &s_skeleton39);
const statetype s_skeleton39 = Frame(SPR_SKELETON + 38, kGibTics, nullptr, &s_skeleton40);
const statetype s_skeleton40 = Frame(SPR_SKELETON + 39, kGibTics, nullptr, &s_skeleton41);
const statetype s_skeleton41 = Frame(SPR_SKELETON + 40, kGibTics, T_Xylophone, &s_skeleton42);
const statetype s_skeleton42 = Frame(SPR_SKELETON + 41, kGibTics, nullptr, &s_skeleton43);
const statetype s_skeleton43 = Frame(SPR_SKELETON + 42, kGibTics, nullptr, &s_skeleton44);
const statetype s_skeleton44 = Frame(SPR_SKELETON + 43, kGibTics, nullptr, &s_skeleton45);
const statetype s_skeleton45 = Frame(SPR_SKELETON + 44, kGibTics, nullptr, &s_skeleton46);
const statetype s_skeleton46 = Frame(SPR_SKELETON + 45, kGibTics, nullptr, &s_skeleton47);
const statetype s_skeleton47 = Frame(SPR_SKELETON + 46, kGibTics, nullptr, &s_skeleton48);
const statetype s_skeleton48 = Frame(SPR_SKELETON + 47, kGibTics, T_Convert, &s_skeleton48);
// Vaporized: the actor fades and its soul rises.
const statetype s_vaporized1 = Frame(SPR_VAPORIZED, kGibTics, nullptr, &s_vaporized2);
const statetype s_vaporized2 = Frame(SPR_VAPORIZED + 1, kGibTics, nullptr, &s_vaporized3);
const statetype s_vaporized3 = Frame(SPR_VAPORIZED + 2, kGibTics, nullptr, &s_vaporized4);
const statetype s_vaporized4 = Frame(SPR_VAPORIZED + 3, kGibTics, nullptr, &s_vaporized5);
const statetype s_vaporized5 = Frame(SPR_VAPORIZED + 4, kGibTics, nullptr, &s_vaporized6);
const statetype s_vaporized6 = Frame(SPR_VAPORIZED + 5, kGibTics, nullptr, &s_vaporized7);
const statetype s_vaporized7 = Frame(SPR_VAPORIZED + 6, kGibTics, nullptr, &s_vaporized8);
const statetype s_vaporized8 = Frame(SPR_VAPORIZED + 7, kGibTics, T_Convert, nullptr);
const statetype s_bigsoul = Frame(SPR_BIGSOUL, kGibTics, MissileMovement, &s_bigsoul);
const statetype s_littlesoul = Frame(SPR_LITTLESOUL, kGibTics, MissileMovement, &s_littlesoul);

// A pool of blood that drips again and again.
const statetype s_deadblood1 = Frame(SPR_DEADBLOOD, 4, nullptr, &s_deadblood2);
const statetype s_deadblood2 = Frame(SPR_DEADBLOOD + 1, 4, nullptr, &s_deadblood3);
const statetype s_deadblood3 = Frame(SPR_DEADBLOOD + 2, 4, nullptr, &s_deadblood4);
const statetype s_deadblood4 = Frame(SPR_DEADBLOOD + 3, 4, nullptr, &s_deadblood5);
const statetype s_deadblood5 = Frame(SPR_DEADBLOOD + 4, 4, nullptr, &s_deadblood6);
const statetype s_deadblood6 = Frame(SPR_DEADBLOOD + 5, 4, nullptr, &s_deadblood7);
const statetype s_deadblood7 = Frame(SPR_DEADBLOOD + 6, 4, nullptr, &s_deadblood8);
const statetype s_deadblood8 = Frame(SPR_DEADBLOOD + 7, 4, T_Blood, &s_deadblood8);

// Effects without a picture of their own: the eye that slides down the screen passes its frame
// in the condition, the gib fountain, and the timer that ends the level.
const statetype s_eye1 = Frame(-1, 4, T_SlideDownScreen, &s_eye2, 0);
const statetype s_eye2 = Frame(-1, 4, T_SlideDownScreen, &s_eye3, 1);
const statetype s_eye3 = Frame(-1, 4, T_SlideDownScreen, &s_eye1, 2);
const statetype s_superparticles = Frame(-1, 0, T_ParticleGenerate, &s_superparticles);
const statetype s_timekeeper = Frame(-1, 140, T_End, nullptr);

}  // namespace zorv
