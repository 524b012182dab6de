#include "actors/damage.h"
#include "actors/state_builders.h"
#include "actors/states.h"
#include "player/player_state.h"
#include "player/player_think.h"
#include "player/weapons.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int16_t kWalkTics = 10;
constexpr int16_t kRespawnTics = 6;
constexpr int16_t kGutsTics = 4;
constexpr int16_t kDieTics[6] = {15, 8, 8, 8, 8, 8};

// Frame f (0..3) of the dog's run.
constexpr statetype DogRun(int f, const statetype* next) {
    return Turning(static_cast<int16_t>(SPR_DOG_WALK + 8 * f), kWalkTics, T_Player, next,
                   SF_DOGSTATE);
}
// Frame f (0..5) of the death; the last frame's successor is the body, on which the player's
// think waits for the body to come to rest.
constexpr statetype Dying(int f, const statetype* next) {
    return Still(static_cast<int16_t>(SPR_PLAYER0_DIE + f), kDieTics[f], T_Player, next);
}
// Frame f (0..11) of a gibbed player: the guts' frames, run by the player's think; the last
// one holds (tictime 0) so that the think sees the body at rest.
constexpr statetype Guts(int f, const statetype* next) {
    return Still(static_cast<int16_t>(SPR_GUTS + f), f == 11 ? 0 : kGutsTics, T_Player, next,
                 SF_BLOCK);
}
// Frame f (0..7) of the respawn sparkle; the shape offset is 0 until the last frame restores
// the character's.
constexpr statetype Respawning(int f, thinkfunc think, const statetype* next) {
    return Still(static_cast<int16_t>(SPR_ITEMSPAWN + f), kRespawnTics, think, next);
}

// Frame f (0..3) of another player's walk.
constexpr statetype Walking(int f, const statetype* next) {
    return Turning(static_cast<int16_t>(SPR_PLAYER0_WALK + 8 * f), kWalkTics, T_Player, next,
                   SF_WALKING);
}

}  // namespace

// Standing and walking. The sprites are character 0's; the actor's shapeoffset picks the
// character.
const statetype s_player = Turning(SPR_PLAYER0_STAND, 0, T_Player, &s_player);
const statetype s_remotemove1 = Walking(0, &s_remotemove2);
const statetype s_remotemove2 = Walking(1, &s_remotemove3);
const statetype s_remotemove3 = Walking(2, &s_remotemove4);
const statetype s_remotemove4 = Walking(3, &s_remotemove1);
// Another player riding an elevator.
const statetype s_remoteinelev = Turning(SPR_PLAYER0_STAND, 420, T_Player, &s_player);

// The tag touch, the dog's lick, scratch and wait, the elevator ride and cutting free of a net.
const statetype s_tag = Still(SPR_PLAYER0_STAND, 20, T_Tag, &s_player);
const statetype s_doglick = Turning(SPR_DOG_WALK, 0, T_DogLick, &s_doglick, SF_DOGSTATE);
const statetype s_doguse = Turning(SPR_DOG_WALK, 140, T_DogUse, &s_serialdog, SF_DOGSTATE);
const statetype s_dogwait = Turning(SPR_DOG_WALK, 50, T_Player, &s_serialdog, SF_DOGSTATE);
const statetype s_inelevator = Still(0, 420, T_Player, &s_player);
const statetype s_free = Still(0, 0, T_Free, &s_free);

// The dog runs through four frames; standing still, its think holds the current one. Its
// sprites are its own, with shape offset 0.
const statetype s_serialdog = DogRun(0, &s_serialdog2);
const statetype s_serialdog2 = DogRun(1, &s_serialdog3);
const statetype s_serialdog3 = DogRun(2, &s_serialdog4);
const statetype s_serialdog4 = DogRun(3, &s_serialdog);
// The bite: the weapon script returns the dog to its run.
const statetype s_serialdogattack =
    Turning(SPR_DOG_ATTACK, 0, T_Attack, &s_serialdogattack, SF_DOGSTATE);

// Coming back after death.
const statetype s_respawn1 = Respawning(0, T_Player, &s_respawn2);
const statetype s_respawn2 = Respawning(1, T_Player, &s_respawn3);
const statetype s_respawn3 = Respawning(2, T_Player, &s_respawn4);
const statetype s_respawn4 = Respawning(3, T_Player, &s_respawn5);
const statetype s_respawn5 = Respawning(4, T_Player, &s_respawn6);
const statetype s_respawn6 = Respawning(5, T_Player, &s_respawn7);
const statetype s_respawn7 = Respawning(6, T_Player, &s_respawn8);
const statetype s_respawn8 = Respawning(7, SetShapeoffset, &s_player);

// Death: six frames, then the body, until it lies still.
const statetype s_remotedie1 = Dying(0, &s_remotedie2);
const statetype s_remotedie2 = Dying(1, &s_remotedie3);
const statetype s_remotedie3 = Dying(2, &s_remotedie4);
const statetype s_remotedie4 = Dying(3, &s_remotedie5);
const statetype s_remotedie5 = Dying(4, &s_remotedie6);
const statetype s_remotedie6 = Dying(5, &s_remotedead);
const statetype s_remotedead = Still(SPR_PLAYER0_DEAD, 0, T_Player, &s_remotedead);

const statetype s_remoteguts1 = Guts(0, &s_remoteguts2);
const statetype s_remoteguts2 = Guts(1, &s_remoteguts3);
const statetype s_remoteguts3 = Guts(2, &s_remoteguts4);
const statetype s_remoteguts4 = Guts(3, &s_remoteguts5);
const statetype s_remoteguts5 = Guts(4, &s_remoteguts6);
const statetype s_remoteguts6 = Guts(5, &s_remoteguts7);
const statetype s_remoteguts7 = Guts(6, &s_remoteguts8);
const statetype s_remoteguts8 = Guts(7, &s_remoteguts9);
const statetype s_remoteguts9 = Guts(8, &s_remoteguts10);
const statetype s_remoteguts10 = Guts(9, &s_remoteguts11);
const statetype s_remoteguts11 = Guts(10, &s_remoteguts12);
const statetype s_remoteguts12 = Guts(11, &s_remoteguts12);

// Dead, waiting for the respawn or the end of the game: the body, the guts, nothing after
// being vaporized, and the ashes.
const statetype s_deadwait = Still(SPR_PLAYER0_DEAD, 0, T_DeadWait, &s_deadwait);
const statetype s_gutwait = Still(SPR_GUTS + 11, 0, T_DeadWait, &s_gutwait);
const statetype s_voidwait = Still(-1, 0, T_DeadWait, &s_voidwait);
const statetype s_ashwait = Still(SPR_SKELETON + 47, 0, T_DeadWait, &s_ashwait);

}  // namespace zorv
