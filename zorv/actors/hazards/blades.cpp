/*
 * Defines four looping chains of blade states and places the blades that use them. Up and down
 * blades each have a sliding and a spinning form; a chain has 16 frames built by Sliding or
 * Spinning, and BladeCondition decides what a frame does. SpawnBlade picks the chain from two of
 * its arguments, spawns a bladeobj on it and gives it a speed if it has a direction. The frames
 * share T_Path as their think function, so a blade is driven the same way wherever it is in its
 * loop.
 */
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "base/random.h"
#include "battle/battle.h"
#include "state/game_state.h"
#include "state/sprites.h"
#include "world/map.h"

namespace zorv {

using namespace state_builders;

namespace {

// Serves both as the number of the last frame and as the range of the random start in SpawnBlade,
// so it must equal the length of the four chains.
constexpr int32_t BLADE_FRAMES = 16;
constexpr int32_t BLADE_SPEED = 3072;

// The blade comes out on its first frame and goes in on its last; between, it cuts.
constexpr int8_t BladeCondition(int frame) {
    // Frames 1 and 16 lack SF_DAMAGE, so 14 of the 16 frames cut. In the spinning chains frame 1
    // is the long rest, which therefore does not cut.
    if (frame == 1) return SF_UP | SF_SOUND;
    if (frame == BLADE_FRAMES) return SF_DOWN;
    return SF_DAMAGE;
}

// Frame f (1..16) of a blade that slides out over its pictures 0..8 and back over 7..1,
// alternately 2 half tics and 1.
constexpr statetype Sliding(int16_t first, int f, const statetype* next) {
    // Frame 9 shows picture 8, frame 10 picture 7 and frame 16 picture 1, after which frame 1
    // shows 0, so neither end picture comes twice in a row. Eight frames of 2 and eight of 1 make
    // a round of 24.
    return Still(static_cast<int16_t>(first + (f <= 9 ? f - 1 : 17 - f)), f % 2 ? 2 : 1, T_Path,
                 next, BladeCondition(f));
}
// Frame f (1..16) of a spinning blade: it rests on its first picture, then turns through all.
constexpr statetype Spinning(int16_t first, int f, const statetype* next) {
    // The pictures run from 0 to 15 without turning back. A round lasts 35 + 15 * 2 = 65, more
    // than half of it at rest.
    return Still(static_cast<int16_t>(first + f - 1), f == 1 ? 35 : 2, T_Path, next,
                 BladeCondition(f));
}

}  // namespace

// The states only take each other's addresses, so one may point at another defined further down.
const statetype s_upblade1 = Sliding(SPR_BLADE_UP, 1, &s_upblade2);
const statetype s_upblade2 = Sliding(SPR_BLADE_UP, 2, &s_upblade3);
const statetype s_upblade3 = Sliding(SPR_BLADE_UP, 3, &s_upblade4);
const statetype s_upblade4 = Sliding(SPR_BLADE_UP, 4, &s_upblade5);
const statetype s_upblade5 = Sliding(SPR_BLADE_UP, 5, &s_upblade6);
const statetype s_upblade6 = Sliding(SPR_BLADE_UP, 6, &s_upblade7);
const statetype s_upblade7 = Sliding(SPR_BLADE_UP, 7, &s_upblade8);
const statetype s_upblade8 = Sliding(SPR_BLADE_UP, 8, &s_upblade9);
const statetype s_upblade9 = Sliding(SPR_BLADE_UP, 9, &s_upblade10);
const statetype s_upblade10 = Sliding(SPR_BLADE_UP, 10, &s_upblade11);
const statetype s_upblade11 = Sliding(SPR_BLADE_UP, 11, &s_upblade12);
const statetype s_upblade12 = Sliding(SPR_BLADE_UP, 12, &s_upblade13);
const statetype s_upblade13 = Sliding(SPR_BLADE_UP, 13, &s_upblade14);
const statetype s_upblade14 = Sliding(SPR_BLADE_UP, 14, &s_upblade15);
const statetype s_upblade15 = Sliding(SPR_BLADE_UP, 15, &s_upblade16);
// Closes the loop: SF_DOWN on this frame is followed directly by SF_UP and the sound of frame 1.
const statetype s_upblade16 = Sliding(SPR_BLADE_UP, 16, &s_upblade1);

// The frame flags are those of the up chain, so SF_UP here marks the blade coming out and not the
// direction it moves in.
const statetype s_downblade1 = Sliding(SPR_BLADE_DOWN, 1, &s_downblade2);
const statetype s_downblade2 = Sliding(SPR_BLADE_DOWN, 2, &s_downblade3);
const statetype s_downblade3 = Sliding(SPR_BLADE_DOWN, 3, &s_downblade4);
const statetype s_downblade4 = Sliding(SPR_BLADE_DOWN, 4, &s_downblade5);
const statetype s_downblade5 = Sliding(SPR_BLADE_DOWN, 5, &s_downblade6);
const statetype s_downblade6 = Sliding(SPR_BLADE_DOWN, 6, &s_downblade7);
const statetype s_downblade7 = Sliding(SPR_BLADE_DOWN, 7, &s_downblade8);
const statetype s_downblade8 = Sliding(SPR_BLADE_DOWN, 8, &s_downblade9);
const statetype s_downblade9 = Sliding(SPR_BLADE_DOWN, 9, &s_downblade10);
const statetype s_downblade10 = Sliding(SPR_BLADE_DOWN, 10, &s_downblade11);
const statetype s_downblade11 = Sliding(SPR_BLADE_DOWN, 11, &s_downblade12);
const statetype s_downblade12 = Sliding(SPR_BLADE_DOWN, 12, &s_downblade13);
const statetype s_downblade13 = Sliding(SPR_BLADE_DOWN, 13, &s_downblade14);
const statetype s_downblade14 = Sliding(SPR_BLADE_DOWN, 14, &s_downblade15);
const statetype s_downblade15 = Sliding(SPR_BLADE_DOWN, 15, &s_downblade16);
const statetype s_downblade16 = Sliding(SPR_BLADE_DOWN, 16, &s_downblade1);

// Has as many frames as a sliding chain, which lets SpawnBlade use one random range for both
// forms.
const statetype s_spinupblade1 = Spinning(SPR_SPINBLADE_UP, 1, &s_spinupblade2);
const statetype s_spinupblade2 = Spinning(SPR_SPINBLADE_UP, 2, &s_spinupblade3);
const statetype s_spinupblade3 = Spinning(SPR_SPINBLADE_UP, 3, &s_spinupblade4);
const statetype s_spinupblade4 = Spinning(SPR_SPINBLADE_UP, 4, &s_spinupblade5);
const statetype s_spinupblade5 = Spinning(SPR_SPINBLADE_UP, 5, &s_spinupblade6);
const statetype s_spinupblade6 = Spinning(SPR_SPINBLADE_UP, 6, &s_spinupblade7);
const statetype s_spinupblade7 = Spinning(SPR_SPINBLADE_UP, 7, &s_spinupblade8);
const statetype s_spinupblade8 = Spinning(SPR_SPINBLADE_UP, 8, &s_spinupblade9);
const statetype s_spinupblade9 = Spinning(SPR_SPINBLADE_UP, 9, &s_spinupblade10);
const statetype s_spinupblade10 = Spinning(SPR_SPINBLADE_UP, 10, &s_spinupblade11);
const statetype s_spinupblade11 = Spinning(SPR_SPINBLADE_UP, 11, &s_spinupblade12);
const statetype s_spinupblade12 = Spinning(SPR_SPINBLADE_UP, 12, &s_spinupblade13);
const statetype s_spinupblade13 = Spinning(SPR_SPINBLADE_UP, 13, &s_spinupblade14);
const statetype s_spinupblade14 = Spinning(SPR_SPINBLADE_UP, 14, &s_spinupblade15);
const statetype s_spinupblade15 = Spinning(SPR_SPINBLADE_UP, 15, &s_spinupblade16);
const statetype s_spinupblade16 = Spinning(SPR_SPINBLADE_UP, 16, &s_spinupblade1);

const statetype s_spindownblade1 = Spinning(SPR_SPINBLADE_DOWN, 1, &s_spindownblade2);
const statetype s_spindownblade2 = Spinning(SPR_SPINBLADE_DOWN, 2, &s_spindownblade3);
const statetype s_spindownblade3 = Spinning(SPR_SPINBLADE_DOWN, 3, &s_spindownblade4);
const statetype s_spindownblade4 = Spinning(SPR_SPINBLADE_DOWN, 4, &s_spindownblade5);
const statetype s_spindownblade5 = Spinning(SPR_SPINBLADE_DOWN, 5, &s_spindownblade6);
const statetype s_spindownblade6 = Spinning(SPR_SPINBLADE_DOWN, 6, &s_spindownblade7);
const statetype s_spindownblade7 = Spinning(SPR_SPINBLADE_DOWN, 7, &s_spindownblade8);
const statetype s_spindownblade8 = Spinning(SPR_SPINBLADE_DOWN, 8, &s_spindownblade9);
const statetype s_spindownblade9 = Spinning(SPR_SPINBLADE_DOWN, 9, &s_spindownblade10);
const statetype s_spindownblade10 = Spinning(SPR_SPINBLADE_DOWN, 10, &s_spindownblade11);
const statetype s_spindownblade11 = Spinning(SPR_SPINBLADE_DOWN, 11, &s_spindownblade12);
const statetype s_spindownblade12 = Spinning(SPR_SPINBLADE_DOWN, 12, &s_spindownblade13);
const statetype s_spindownblade13 = Spinning(SPR_SPINBLADE_DOWN, 13, &s_spindownblade14);
const statetype s_spindownblade14 = Spinning(SPR_SPINBLADE_DOWN, 14, &s_spindownblade15);
const statetype s_spindownblade15 = Spinning(SPR_SPINBLADE_DOWN, 15, &s_spindownblade16);
const statetype s_spindownblade16 = Spinning(SPR_SPINBLADE_DOWN, 16, &s_spindownblade1);

// The argument moving picks the spinning form, not travel; whether the blade travels depends on
// dir.
void SpawnBlade(int32_t tilex, int32_t tiley, int32_t dir, int32_t upordown, int32_t moving) {
    const statetype* first = moving ? (upordown ? &s_spinupblade1 : &s_spindownblade1)
                                    : (upordown ? &s_upblade1 : &s_downblade1);
    // Battle games can switch dangers off. Leaving before the spawn means that no object is made
    // and no random number is drawn.
    if (BATTLEMODE && !gamestate.BattleOptions.SpawnDangers) return;
    SpawnNewObj(tilex, tiley, first, bladeobj);
    objtype* blade = new_;
    // z grows downward, so 0 puts a down blade at the top; an up blade keeps the height it was
    // spawned with.
    if (!upordown) blade->z = 0;
    // BlastActors asks for this flag, so explosions pass blades over.
    blade->flags &= ~FL_SHOOTABLE;
    blade->dir = static_cast<dirtype>(dir);
    // With nodir the blade gets no speed, and dirangle8 is not looked up.
    if (dir != nodir) {
        blade->speed = BLADE_SPEED;
        blade->flags |= FL_NOFRICTION;
        // A blade with no plate waiting for it sets off at once.
        if (MapSpot(tilex, tiley, PLANE_INFO) == 0) {
            blade->flags |= FL_ENABLED;
            ParseMomentum(blade, dirangle8[blade->dir]);
        }
    }
    // The remainder is 0 to 15, so a blade may start on whichever frame of its chain, and blades
    // placed together need not move in step.
    SkipStates(blade, GameRNG() % BLADE_FRAMES);
}

}  // namespace zorv
