// The state records of the actors' state machines: what each state draws, how long it lasts,
// the think called every tic of it and its successor, and the names of the states that code
// enters directly.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

struct objtype;

using thinkfunc = void (*)(objtype*);

struct statetype {
    byte rotate;            // views: 0 one, 1 eight, 16 sixteen
    int16_t shapenum;       // relative to the sprite block; -1 draws nothing
    int16_t tictime;        // half tics: the state lasts (tictime >> 1) + 1 tics
    thinkfunc think;        // null: none
    int8_t condition;       // SF_ bits
    const statetype* next;  // may be the state itself; null removes the actor at the end
};
using statestruct = statetype;

// Condition bits. One bit may mean different things on different families.
enum : int8_t {
    SF_DAMAGE = 0x02,   // damage frame of a hazard
    SF_UP = 0x04,       // raised: spring armed, spears up, column up
    SF_DOWN = 0x08,     // lowered
    SF_BEGGING = 0x08,  // blitz guards: a begging frame
    SF_WALKING = 0x08,  // players: a walking frame
    SF_SOUND = 0x10,    // play the operate sound here when a player can reach the area
    SF_BLOCK = 0x20,    // the hazard blocks while in this frame
    SF_DOGSTATE = 0x40,
    SF_FAKING = static_cast<int8_t>(0x80),  // the blitz guard may play dead from here
};

// The players.
extern const statetype s_player;
extern const statetype s_remotemove1, s_remotemove2, s_remotemove3, s_remotemove4;
extern const statetype s_serialdog, s_serialdog2, s_serialdog3, s_serialdog4;
extern const statetype s_dogwait;
extern const statetype s_respawn1, s_respawn8;
extern const statetype s_remotedie1;
extern const statetype s_remoteguts12;
extern const statetype s_deadwait, s_gutwait;

// Effects.
extern const statetype s_explosion1, s_grexplosion1, s_staticexplosion1;
extern const statetype s_gunsmoke1, s_itemspawn1;
extern const statetype s_altexplosion1;  // the low-memory explosion
extern const statetype s_megaremove;     // disappears at the end of its next tic
extern const statetype s_basemarker1;    // marks a team's base in Capture the Morvek

// Hazards and bosses met by the collision checks.
extern const statetype s_spring2;
extern const statetype s_bouldersink1;
extern const statetype s_darkmonkredhead, s_darkmonkredlink;

// Think functions that the movement and collision code recognises.
void T_Stand(objtype* ob);
void T_Collide(objtype* ob);
void T_DarkSnakeChase(objtype* ob);
void T_Player(objtype* ob);

}  // namespace zorv
