/*
 * Connects the strike guard's states, adding a sideways roll in either direction and a short pause
 * to the usual patrol, chase, shot and death. Shot, rolls and pause each run through once and come
 * back to the chase at its first frame, so that ring is where his actions meet. Death passes
 * through three body frames, the last of which repeats itself, and a crush jumps directly to that
 * last one.
 */
#include "actors/enemies/enemy_states.h"
#include "state/sprites.h"

namespace zorv {

using namespace enemy_states;

const statetype s_strikestand = Standing(SPR_STRIKE_STAND, &s_strikestand);

const statetype s_strikepath1 = Walking(SPR_STRIKE_WALK, 0, T_Path, &s_strikepath2);
const statetype s_strikepath2 = Walking(SPR_STRIKE_WALK, 1, T_Path, &s_strikepath3);
const statetype s_strikepath3 = Walking(SPR_STRIKE_WALK, 2, T_Path, &s_strikepath4);
const statetype s_strikepath4 = Walking(SPR_STRIKE_WALK, 3, T_Path, &s_strikepath1);

// Either pain frame holds on itself; the pair gives two pictures to choose from, not an animation.
const statetype s_strikecollide = Pain(SPR_STRIKE_PAIN, 0, &s_strikecollide);
const statetype s_strikecollide2 = Pain(SPR_STRIKE_PAIN, 1, &s_strikecollide2);

const statetype s_strikeshoot1 = Shooting(SPR_STRIKE_SHOOT, 0, ActorMovement, &s_strikeshoot2);
const statetype s_strikeshoot2 = Shooting(SPR_STRIKE_SHOOT, 1, ActorMovement, &s_strikeshoot3);
const statetype s_strikeshoot3 = Shooting(SPR_STRIKE_SHOOT, 2, A_Shoot, &s_strikeshoot4);
// Ends the shot in the chase, so firing again means going through s_strikeshoot1 and its aim once
// more.
const statetype s_strikeshoot4 = Shooting(SPR_STRIKE_SHOOT, 3, ActorMovement, &s_strikechase1);

const statetype s_strikechase1 = Walking(SPR_STRIKE_WALK, 0, T_Chase, &s_strikechase2);
const statetype s_strikechase2 = Walking(SPR_STRIKE_WALK, 1, T_Chase, &s_strikechase3);
const statetype s_strikechase3 = Walking(SPR_STRIKE_WALK, 2, T_Chase, &s_strikechase4);
const statetype s_strikechase4 = Walking(SPR_STRIKE_WALK, 3, T_Chase, &s_strikechase1);

const statetype s_strikedie1 = Dying(SPR_STRIKE_DIE, 0, &s_strikedie2);
const statetype s_strikedie2 = Dying(SPR_STRIKE_DIE, 1, &s_strikedie3);
const statetype s_strikedie3 = Dying(SPR_STRIKE_DIE, 2, &s_strikedie4);
const statetype s_strikedie4 = Dying(SPR_STRIKE_DIE, 3, &s_strikedead);
// Keeps the dying offsets and the body offsets apart: the body has its own sprite base and
// advances to offset 2 before it settles.
const statetype s_strikedead = Dead(SPR_STRIKE_DEAD, &s_strikedead2);
const statetype s_strikedead2 = Dead(SPR_STRIKE_DEAD + 1, &s_strikedead3);
const statetype s_strikedead3 = Dead(SPR_STRIKE_DEAD + 2, &s_strikedead3);

const statetype s_strikecrushed1 = Crushed(SPR_STRIKE_DIE, 0, &s_strikecrushed2);
// Goes to s_strikedead3 and not to s_strikedead, leaving out the two body frames that lead up to
// it.
const statetype s_strikecrushed2 = Crushed(SPR_STRIKE_DIE, 1, &s_strikedead3);

// Rolling aside: five frames of moving, then the roll ends and the guard chases again.
const statetype s_strikerollright1 = Still(SPR_STRIKE_ROLLRIGHT, 4, T_Roll, &s_strikerollright2);
const statetype s_strikerollright2 =
    Still(SPR_STRIKE_ROLLRIGHT + 1, 4, T_Roll, &s_strikerollright3);
const statetype s_strikerollright3 =
    Still(SPR_STRIKE_ROLLRIGHT + 2, 4, T_Roll, &s_strikerollright4);
const statetype s_strikerollright4 =
    Still(SPR_STRIKE_ROLLRIGHT + 3, 4, T_Roll, &s_strikerollright5);
const statetype s_strikerollright5 =
    Still(SPR_STRIKE_ROLLRIGHT + 4, 4, T_Roll, &s_strikerollright6);
// T_Reset takes the place of T_Roll on the sixth frame, after 5 * 4 = 20 tics of rolling. It must
// stay between the roll and the chase, since no other frame of the roll runs it.
const statetype s_strikerollright6 = Still(SPR_STRIKE_ROLLRIGHT + 5, 4, T_Reset, &s_strikechase1);
const statetype s_strikerollleft1 = Still(SPR_STRIKE_ROLLLEFT, 4, T_Roll, &s_strikerollleft2);
const statetype s_strikerollleft2 = Still(SPR_STRIKE_ROLLLEFT + 1, 4, T_Roll, &s_strikerollleft3);
const statetype s_strikerollleft3 = Still(SPR_STRIKE_ROLLLEFT + 2, 4, T_Roll, &s_strikerollleft4);
const statetype s_strikerollleft4 = Still(SPR_STRIKE_ROLLLEFT + 3, 4, T_Roll, &s_strikerollleft5);
const statetype s_strikerollleft5 = Still(SPR_STRIKE_ROLLLEFT + 4, 4, T_Roll, &s_strikerollleft6);
// Mirrors the right-hand roll with its own sprites; keep frame counts and durations equal, or the
// two sides will roll for different times.
const statetype s_strikerollleft6 = Still(SPR_STRIKE_ROLLLEFT + 5, 4, T_Reset, &s_strikechase1);
// A pause on guard before chasing on.
const statetype s_strikewait = Turning(SPR_STRIKE_STAND, 10, ActorMovement, &s_strikechase1);

}  // namespace zorv
