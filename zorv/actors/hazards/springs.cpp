/*
 * Provides springs that throw actors upwards. An ordinary spring rests in its first frame until
 * its state is changed from elsewhere, while an automatic one leaves that frame by its own timer
 * and launches whatever stands near it through T_Spring. SpawnSpring picks the kind from the map's
 * info plane and notes the strength in temp1.
 */
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "base/fixed.h"
#include "base/random.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "state/sprites.h"
#include "world/map.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int32_t SPRING_REACH = 0x8000;
constexpr int32_t SPRING_HEIGHT = 40;
constexpr int32_t AUTOSPRING_CODE = 3;
constexpr int32_t STRONG_SPRING_CODE = 2;

// The launch is tied to the same two frames that carry SF_UP.
constexpr thinkfunc AutoSpringThink(int frame) {
    return frame == 2 || frame == 3 ? T_Spring : nullptr;
}

// The player's movement reads the strength of a spring.
int32_t& SpringStrength(objtype& spring) {
    return spring.temp1;
}

// Frame f (1..9) of a spring, on its picture f - 1; it is up on frames 2 and 3.
constexpr statetype Bounce(int f, int16_t tics, thinkfunc think, const statetype* next) {
    return Still(static_cast<int16_t>(SPR_SPRING + f - 1), tics, think, next,
                 f == 2 || f == 3 ? SF_UP : 0);
}

}  // namespace

// With a time of 0 and itself as next state, the spring stays here; nothing in this table leads on
// to s_spring2, which starts the bounce.
const statetype s_spring1 = Bounce(1, 0, nullptr, &s_spring1);
const statetype s_spring2 = Bounce(2, 2, nullptr, &s_spring3);
const statetype s_spring3 = Bounce(3, 2, nullptr, &s_spring4);
const statetype s_spring4 = Bounce(4, 2, nullptr, &s_spring5);
const statetype s_spring5 = Bounce(5, 2, nullptr, &s_spring6);
const statetype s_spring6 = Bounce(6, 2, nullptr, &s_spring7);
const statetype s_spring7 = Bounce(7, 2, nullptr, &s_spring8);
const statetype s_spring8 = Bounce(8, 2, nullptr, &s_spring9);
const statetype s_spring9 = Bounce(9, 2, nullptr, &s_spring1);

// A full automatic cycle takes 210 + 8 * 2 = 226 tics.
const statetype s_autospring1 = Bounce(1, 210, AutoSpringThink(1), &s_autospring2);
const statetype s_autospring2 = Bounce(2, 2, AutoSpringThink(2), &s_autospring3);
const statetype s_autospring3 = Bounce(3, 2, AutoSpringThink(3), &s_autospring4);
const statetype s_autospring4 = Bounce(4, 2, AutoSpringThink(4), &s_autospring5);
const statetype s_autospring5 = Bounce(5, 2, AutoSpringThink(5), &s_autospring6);
const statetype s_autospring6 = Bounce(6, 2, AutoSpringThink(6), &s_autospring7);
const statetype s_autospring7 = Bounce(7, 2, AutoSpringThink(7), &s_autospring8);
const statetype s_autospring8 = Bounce(8, 2, AutoSpringThink(8), &s_autospring9);
const statetype s_autospring9 = Bounce(9, 2, AutoSpringThink(9), &s_autospring1);

void T_Spring(objtype* ob) {
    for (objtype* it = firstareaactor[ob->areanumber]; it != nullptr; it = it->nextinarea) {
        // An actor already moving vertically is passed over, so the thinks of frames 2 and 3 don't
        // launch it twice. The class test relies on the order of the class enum.
        if (it == ob || it->obclass > dfiremonkobj || it->momentumz != 0) continue;
        if (!WithinBox(it, ob, SPRING_REACH, SPRING_HEIGHT)) continue;
        // This is v = sqrt(2 * g * h) with h = z - 5: an actor at z 64 gets the speed to rise 59
        // units. Negative momentum is upwards.
        it->momentumz = -FixedSqrtHP(2 * FixedMul(GRAVITY, (it->z - 5) << 16));
        SD_PlaySoundRTP(SD_SPRINGBOARDSND, it->x, it->y);
    }
}

void SpawnSpring(int32_t tilex, int32_t tiley) {
    int32_t code = MapSpot(tilex, tiley, PLANE_INFO);
    bool automatic = code == AUTOSPRING_CODE;
    SpawnNewObj(tilex, tiley, automatic ? &s_autospring1 : &s_spring1, springobj);
    objtype* spring = new_;
    spring->flags &= ~(FL_SHOOTABLE | FL_BLOCKING);
    if (automatic) {
        SpringStrength(*spring) = AUTOSPRING_CODE;
        // Puts automatic springs out of step. ticcount is the divisor and must not be 0 here; from
        // 210 the first wait becomes 1 to 210 tics.
        spring->ticcount = static_cast<int16_t>(GameRNG() % spring->ticcount + 1);
        MakeActive(spring);
        spring->flags |= FL_ACTIVE;
    } else if (code == STRONG_SPRING_CODE) {
        SpringStrength(*spring) = STRONG_SPRING_CODE;
    }
}

}  // namespace zorv
