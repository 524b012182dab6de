// The small effects of a hit: gun smoke where a bullet strikes, blood spurts and the sparks of
// metal. Each plays once and removes itself.
#include "actors/state_builders.h"
#include "actors/states.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

// Every picture stays for 2 tics, so the eight of smoke or blood take 16 tics and the four of
// sparks take 8.
constexpr statetype Puff(int16_t shape, const statetype* next) {
    return Shown(shape, 2, next);
}

}  // namespace

// State n shows SPR_GUNSMOKE + n - 1, so the eight pictures must stay consecutive in the sprite
// list. Each state points to one defined after it, which works because the states are declared
// beforehand.
const statetype s_gunsmoke1 = Puff(SPR_GUNSMOKE, &s_gunsmoke2);
const statetype s_gunsmoke2 = Puff(SPR_GUNSMOKE + 1, &s_gunsmoke3);
const statetype s_gunsmoke3 = Puff(SPR_GUNSMOKE + 2, &s_gunsmoke4);
const statetype s_gunsmoke4 = Puff(SPR_GUNSMOKE + 3, &s_gunsmoke5);
const statetype s_gunsmoke5 = Puff(SPR_GUNSMOKE + 4, &s_gunsmoke6);
const statetype s_gunsmoke6 = Puff(SPR_GUNSMOKE + 5, &s_gunsmoke7);
const statetype s_gunsmoke7 = Puff(SPR_GUNSMOKE + 6, &s_gunsmoke8);
// A null next state ends the effect; pointing back to an earlier state would keep the puff in the
// level.
const statetype s_gunsmoke8 = Puff(SPR_GUNSMOKE + 7, nullptr);

// Blood follows the same pattern, from SPR_BLOODSPURT to SPR_BLOODSPURT + 7.
const statetype s_bloodspurt1 = Puff(SPR_BLOODSPURT, &s_bloodspurt2);
const statetype s_bloodspurt2 = Puff(SPR_BLOODSPURT + 1, &s_bloodspurt3);
const statetype s_bloodspurt3 = Puff(SPR_BLOODSPURT + 2, &s_bloodspurt4);
const statetype s_bloodspurt4 = Puff(SPR_BLOODSPURT + 3, &s_bloodspurt5);
const statetype s_bloodspurt5 = Puff(SPR_BLOODSPURT + 4, &s_bloodspurt6);
const statetype s_bloodspurt6 = Puff(SPR_BLOODSPURT + 5, &s_bloodspurt7);
const statetype s_bloodspurt7 = Puff(SPR_BLOODSPURT + 6, &s_bloodspurt8);
const statetype s_bloodspurt8 = Puff(SPR_BLOODSPURT + 7, nullptr);

// Sparks on a wall have four pictures, so the chain ends at + 3.
const statetype s_hitmetalwall1 = Puff(SPR_HITMETALWALL, &s_hitmetalwall2);
const statetype s_hitmetalwall2 = Puff(SPR_HITMETALWALL + 1, &s_hitmetalwall3);
const statetype s_hitmetalwall3 = Puff(SPR_HITMETALWALL + 2, &s_hitmetalwall4);
const statetype s_hitmetalwall4 = Puff(SPR_HITMETALWALL + 3, nullptr);

// Sparks on an actor have their own pictures but the same length and timing as those on a wall.
const statetype s_hitmetalactor1 = Puff(SPR_HITMETALACTOR, &s_hitmetalactor2);
const statetype s_hitmetalactor2 = Puff(SPR_HITMETALACTOR + 1, &s_hitmetalactor3);
const statetype s_hitmetalactor3 = Puff(SPR_HITMETALACTOR + 2, &s_hitmetalactor4);
const statetype s_hitmetalactor4 = Puff(SPR_HITMETALACTOR + 3, nullptr);

}  // namespace zorv
