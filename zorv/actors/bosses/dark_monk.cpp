/*
 * Runs the dark monk, who flies after the player, comes down to attack and returns to the chase.
 * T_DarkmonkChase picks the moment, T_DarkmonkLandAndFire picks a spell or a charge once he stands
 * on the floor, and T_DarkmonkReact picks the answer to an absorbed missile. The spell chains
 * reach A_DmonkAttack on their casting frame, which looks the shot up in kShots by the current
 * state. Attacks are paid for in hitpoints, and running out makes him flee. The thinks share
 * dirchoosetime, as a movement count in the chase and as the wait between shots in a spell.
 */
#include "actors/bosses/boss_rules.h"
#include "actors/damage.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/hazards/hazards.h"
#include "actors/missiles.h"
#include "actors/movement.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "actors/state_driver.h"
#include "base/fixed.h"
#include "base/random.h"
#include "net/game_kind.h"
#include "sound/sounds.h"
#include "state/messages.h"
#include "state/sprites.h"
#include "state/trig_tables.h"
#include "world/map.h"

namespace zorv {

using namespace state_builders;

namespace {

// Fixed point with 16 fraction bits, so each call of Descend or Climb moves him 3 height units.
constexpr int32_t MONK_STEP = 0x30000;
constexpr int32_t LAND_DISTANCE = 0x20000;
constexpr int32_t FAR_ATTACK = 0x30000;
// Both costs come off the monk's own hitpoints, so attacking wears him down: from 500, one charge
// leaves 300 and one spell after it 180.
constexpr int32_t CHARGE_COST = 200;
constexpr int32_t ATTACK_COST = 120;
// Tested on each axis separately, so the charge hurts within a square around him, not a circle.
constexpr int32_t CHARGE_REACH = 0x9FFF;
constexpr int32_t CHARGE_DAMAGE = 10;
constexpr int32_t MSG_BOSS = 7;

// Flips between 0 and 1 in T_DarkmonkLandAndFire and chooses which of the two far spells comes
// next.
int32_t& UseLightning(objtype& monk) {
    return monk.temp1;
}
// Holds a missile's class number, which T_DarkmonkReact turns into a spell; it must be set before
// s_darkmonkreact is entered.
int32_t& AbsorbedClass(objtype& monk) {
    return monk.temp3;
}

// One step down towards the floor; true when standing on it.
bool Descend(objtype* ob) {
    if (ob->z >= nominalheight) return true;
    // Heights grow downwards, so monkz is negative in the air and rises to 0 at the floor. It
    // lives in MISCVARS, not in the actor, so the code counts on one monk flying at a time.
    MISCVARS->monkz += MONK_STEP;
    ob->z = nominalheight + (MISCVARS->monkz >> 16);
    if (ob->z >= nominalheight) {
        ob->z = nominalheight;
        MISCVARS->monkz = 0;
    }
    // Also returned by the call that touches down. From 6 units up, the first call leaves him 3
    // up, the second puts him on the floor and the third returns true.
    return false;
}

// Sets no upper limit itself; T_DarkmonkChase stops calling it once he is high enough.
void Climb(objtype* ob) {
    MISCVARS->monkz -= MONK_STEP;
    ob->z = nominalheight + (MISCVARS->monkz >> 16);
}

int32_t PlayerDistance(const objtype* ob) {
    return FindDistance(ob->x - player->x, ob->y - player->y);
}

// Callers return straight after this, since the monk has left the fight and his state is no longer
// a spell or a charge.
void Flee(objtype* ob) {
    // The linked actor is read from whatever before the link is cleared on the next line; the
    // other order would lose it.
    EnableObject(reinterpret_cast<intptr_t>(AsActor(ob->whatever)));
    ob->whatever = nullptr;
    KillActor(ob);
    // Comes after KillActor so that this is the state he is left in, whatever KillActor does to
    // it.
    NewState(ob, &s_darkmonkfastspawn);
}

// Ties one casting frame to what it throws. The frame is matched by address, so each row needs a
// state of its own.
struct MonkShot {
    const statetype* frame;
    classtype missile;
    const statetype* flight;
    int32_t speed;
    // Calls of A_DmonkAttack to let pass before the next shot: 3 means a shot on every fourth
    // call.
    int16_t next;
    int32_t sound;  // added to the class's fire sound
};
// The wait and the frame's length together set the number of shots. s_darkmonksphere8 lasts 4 half
// tics against a wait of 70 and throws once, while s_darkmonklightning9 lasts 70 against a wait of
// 3 and throws a stream. A new spell needs both a row here and A_DmonkAttack on its frame.
const MonkShot kShots[] = {
    {&s_darkmonksphere8, p_kesobj, &s_kessphere1, 0x6000, 70, 0},
    {&s_darkmonkhball7, dm_heatseekobj, &s_handball1, 0x3000, 5, 0},
    {&s_darkmonkbball7, dm_weaponobj, &s_faceball1, 0x3000, 5, 0},
    {&s_darkmonklightning9, dm_weaponobj, &s_lightning, 0x6000, 3, 1},
    {&s_dmgreenthing8, dm_weaponobj, &s_energysphere1, 0x6000, 70, 2},
    {&s_darkmonkbreathe6, dm_weaponobj, &s_crossfire1, 0x6000, 3, 3},
    {&s_darkmonkfspark5, dm_weaponobj, &s_floorspark1, 0x6000, 3, 3},
};

constexpr int16_t kSpellTics = 4;
// Frame f of a run of one-view pictures from `first`, as the monk casts, gathers or hides:
// `tics` half tics, doing `act` on the frame that casts.
constexpr statetype Spell(int16_t first, int f, const statetype* next, thinkfunc act = nullptr,
                          int16_t tics = kSpellTics) {
    return Still(static_cast<int16_t>(first + f), tics, act, next);
}
// Frame f (0..6) of the death.
constexpr statetype Dying(int f, const statetype* next) {
    return Still(static_cast<int16_t>(SPR_DARKMONK_DIE + f), 8, T_Collide, next);
}

}  // namespace

const statetype s_darkmonkstand = Turning(SPR_DARKMONK_STAND, 0, T_Stand, &s_darkmonkstand);
const statetype s_darkmonkland = Turning(SPR_DARKMONK_STAND, 10, nullptr, &s_darkmonkchase1);
const statetype s_darkmonkchase1 = Turning(SPR_DARKMONK_FLY, 3, T_DarkmonkChase, &s_darkmonkchase2);
// The pictures come in sets of eight views, so the second flying picture starts 8 after the first.
const statetype s_darkmonkchase2 =
    Turning(SPR_DARKMONK_FLY + 8, 10, T_DarkmonkChase, &s_darkmonkchase1);
// Points at itself, so he stays here until the think moves him on with NewState; s_darkmonkreact
// works the same way.
const statetype s_dmlandandfire =
    Turning(SPR_DARKMONK_FLY, 0, T_DarkmonkLandAndFire, &s_dmlandandfire);
const statetype s_darkmonkreact = Turning(SPR_DARKMONK_FLY, 0, T_DarkmonkReact, &s_darkmonkreact);
// The long first frame, 70 half tics, holds him still before the ball is thrown at
// s_darkmonkbball7.
const statetype s_darkmonkbball1 = Spell(SPR_DARKMONK_BBALL, 0, &s_darkmonkbball2, nullptr, 70);
const statetype s_darkmonkbball2 = Spell(SPR_DARKMONK_BBALL, 1, &s_darkmonkbball3);
const statetype s_darkmonkbball3 = Spell(SPR_DARKMONK_BBALL, 2, &s_darkmonkbball4);
const statetype s_darkmonkbball4 = Spell(SPR_DARKMONK_BBALL, 3, &s_darkmonkbball5);
const statetype s_darkmonkbball5 = Spell(SPR_DARKMONK_BBALL, 4, &s_darkmonkbball6);
const statetype s_darkmonkbball6 = Spell(SPR_DARKMONK_BBALL, 5, &s_darkmonkbball7);
const statetype s_darkmonkbball7 = Spell(SPR_DARKMONK_BBALL, 6, &s_darkmonkbball8, A_DmonkAttack);
const statetype s_darkmonkbball8 = Spell(SPR_DARKMONK_BBALL, 7, &s_darkmonkbball9);
const statetype s_darkmonkbball9 = Spell(SPR_DARKMONK_BBALL, 8, &s_darkmonkchase1);
const statetype s_darkmonkhball1 = Spell(SPR_DARKMONK_HBALL, 0, &s_darkmonkhball2, nullptr, 70);
const statetype s_darkmonkhball2 = Spell(SPR_DARKMONK_HBALL, 1, &s_darkmonkhball3);
const statetype s_darkmonkhball3 = Spell(SPR_DARKMONK_HBALL, 2, &s_darkmonkhball4);
const statetype s_darkmonkhball4 = Spell(SPR_DARKMONK_HBALL, 3, &s_darkmonkhball5);
const statetype s_darkmonkhball5 = Spell(SPR_DARKMONK_HBALL, 4, &s_darkmonkhball6);
const statetype s_darkmonkhball6 = Spell(SPR_DARKMONK_HBALL, 5, &s_darkmonkhball7);
const statetype s_darkmonkhball7 =
    Spell(SPR_DARKMONK_HBALL, 6, &s_darkmonkhball8, A_DmonkAttack, 5);
const statetype s_darkmonkhball8 = Spell(SPR_DARKMONK_HBALL, 7, &s_darkmonkhball9);
const statetype s_darkmonkhball9 = Spell(SPR_DARKMONK_HBALL, 8, &s_darkmonkchase1);
const statetype s_darkmonksphere1 = Spell(SPR_DARKMONK_SPHERE, 0, &s_darkmonksphere2);
const statetype s_darkmonksphere2 = Spell(SPR_DARKMONK_SPHERE, 1, &s_darkmonksphere3);
const statetype s_darkmonksphere3 = Spell(SPR_DARKMONK_SPHERE, 2, &s_darkmonksphere4);
const statetype s_darkmonksphere4 = Spell(SPR_DARKMONK_SPHERE, 3, &s_darkmonksphere5);
const statetype s_darkmonksphere5 = Spell(SPR_DARKMONK_SPHERE, 4, &s_darkmonksphere6);
const statetype s_darkmonksphere6 = Spell(SPR_DARKMONK_SPHERE, 5, &s_darkmonksphere7);
const statetype s_darkmonksphere7 = Spell(SPR_DARKMONK_SPHERE, 6, &s_darkmonksphere8);
const statetype s_darkmonksphere8 =
    Spell(SPR_DARKMONK_SPHERE, 7, &s_darkmonksphere9, A_DmonkAttack);
const statetype s_darkmonksphere9 = Spell(SPR_DARKMONK_SPHERE, 8, &s_darkmonksphere10);
const statetype s_darkmonksphere10 = Spell(SPR_DARKMONK_SPHERE, 9, &s_darkmonkchase1);
const statetype s_darkmonklightning1 = Spell(SPR_DARKMONK_LIGHTNING, 0, &s_darkmonklightning2);
const statetype s_darkmonklightning2 = Spell(SPR_DARKMONK_LIGHTNING, 1, &s_darkmonklightning3);
const statetype s_darkmonklightning3 = Spell(SPR_DARKMONK_LIGHTNING, 2, &s_darkmonklightning4);
const statetype s_darkmonklightning4 = Spell(SPR_DARKMONK_LIGHTNING, 3, &s_darkmonklightning5);
const statetype s_darkmonklightning5 = Spell(SPR_DARKMONK_LIGHTNING, 4, &s_darkmonklightning6);
const statetype s_darkmonklightning6 = Spell(SPR_DARKMONK_LIGHTNING, 5, &s_darkmonklightning7);
const statetype s_darkmonklightning7 = Spell(SPR_DARKMONK_LIGHTNING, 6, &s_darkmonklightning8);
const statetype s_darkmonklightning8 = Spell(SPR_DARKMONK_LIGHTNING, 7, &s_darkmonklightning9);
const statetype s_darkmonklightning9 =
    Spell(SPR_DARKMONK_LIGHTNING, 8, &s_darkmonklightning10, A_DmonkAttack, 70);
const statetype s_darkmonklightning10 = Spell(SPR_DARKMONK_LIGHTNING, 9, &s_darkmonklightning11);
const statetype s_darkmonklightning11 = Spell(SPR_DARKMONK_LIGHTNING, 10, &s_darkmonkchase1);
const statetype s_dmgreenthing1 = Spell(SPR_DARKMONK_GREENTHING, 0, &s_dmgreenthing2);
const statetype s_dmgreenthing2 = Spell(SPR_DARKMONK_GREENTHING, 1, &s_dmgreenthing3);
const statetype s_dmgreenthing3 = Spell(SPR_DARKMONK_GREENTHING, 2, &s_dmgreenthing4);
const statetype s_dmgreenthing4 = Spell(SPR_DARKMONK_GREENTHING, 3, &s_dmgreenthing5);
const statetype s_dmgreenthing5 = Spell(SPR_DARKMONK_GREENTHING, 4, &s_dmgreenthing6);
const statetype s_dmgreenthing6 = Spell(SPR_DARKMONK_GREENTHING, 5, &s_dmgreenthing7);
const statetype s_dmgreenthing7 = Spell(SPR_DARKMONK_GREENTHING, 6, &s_dmgreenthing8);
const statetype s_dmgreenthing8 =
    Spell(SPR_DARKMONK_GREENTHING, 7, &s_dmgreenthing9, A_DmonkAttack);
const statetype s_dmgreenthing9 = Spell(SPR_DARKMONK_GREENTHING, 8, &s_dmgreenthing10);
const statetype s_dmgreenthing10 = Spell(SPR_DARKMONK_GREENTHING, 9, &s_darkmonkchase1);
const statetype s_darkmonkbreathe1 =
    Spell(SPR_DARKMONK_BREATHE, 0, &s_darkmonkbreathe2, nullptr, 70);
const statetype s_darkmonkbreathe2 = Spell(SPR_DARKMONK_BREATHE, 1, &s_darkmonkbreathe3);
const statetype s_darkmonkbreathe3 = Spell(SPR_DARKMONK_BREATHE, 2, &s_darkmonkbreathe4);
const statetype s_darkmonkbreathe4 = Spell(SPR_DARKMONK_BREATHE, 3, &s_darkmonkbreathe5);
const statetype s_darkmonkbreathe5 = Spell(SPR_DARKMONK_BREATHE, 4, &s_darkmonkbreathe6);
const statetype s_darkmonkbreathe6 =
    Spell(SPR_DARKMONK_BREATHE, 5, &s_darkmonkbreathe7, A_DmonkAttack, 70);
const statetype s_darkmonkbreathe7 = Spell(SPR_DARKMONK_BREATHE, 6, &s_darkmonkbreathe8);
const statetype s_darkmonkbreathe8 = Spell(SPR_DARKMONK_BREATHE, 7, &s_darkmonkchase1);
const statetype s_darkmonkfspark1 = Spell(SPR_DARKMONK_SUMMON, 0, &s_darkmonkfspark2);
const statetype s_darkmonkfspark2 = Spell(SPR_DARKMONK_SUMMON, 1, &s_darkmonkfspark3);
const statetype s_darkmonkfspark3 = Spell(SPR_DARKMONK_SUMMON, 2, &s_darkmonkfspark4);
// Frames 3 to 5 show the same picture, and just the last of them casts, so the pose is held before
// and during the sparks.
const statetype s_darkmonkfspark4 = Spell(SPR_DARKMONK_SUMMON, 2, &s_darkmonkfspark5);
const statetype s_darkmonkfspark5 =
    Spell(SPR_DARKMONK_SUMMON, 2, &s_darkmonkfspark6, A_DmonkAttack, 70);
const statetype s_darkmonkfspark6 = Spell(SPR_DARKMONK_SUMMON, 1, &s_darkmonkchase1);
const statetype s_darkmonkabsorb1 = Spell(SPR_DARKMONK_ABSORB, 0, &s_darkmonkabsorb2, nullptr, 3);
const statetype s_darkmonkabsorb2 = Spell(SPR_DARKMONK_ABSORB, 1, &s_darkmonkabsorb3, nullptr, 3);
const statetype s_darkmonkabsorb3 = Spell(SPR_DARKMONK_ABSORB, 2, &s_darkmonkabsorb4, nullptr, 3);
const statetype s_darkmonkabsorb4 = Spell(SPR_DARKMONK_ABSORB, 3, &s_darkmonkabsorb5, nullptr, 3);
const statetype s_darkmonkabsorb5 = Spell(SPR_DARKMONK_ABSORB, 4, &s_darkmonkabsorb6, nullptr, 3);
const statetype s_darkmonkabsorb6 = Spell(SPR_DARKMONK_ABSORB, 5, &s_darkmonkabsorb7, nullptr, 3);
const statetype s_darkmonkabsorb7 = Spell(SPR_DARKMONK_ABSORB, 6, &s_darkmonkabsorb8, nullptr, 3);
const statetype s_darkmonkabsorb8 = Spell(SPR_DARKMONK_ABSORB, 7, &s_darkmonkabsorb9, nullptr, 3);
// Leads into the sphere chain, so an absorbed p_kesobj is answered by casting one back.
const statetype s_darkmonkabsorb9 = Spell(SPR_DARKMONK_ABSORB, 8, &s_darkmonksphere1, nullptr, 3);
const statetype s_darkmonkcharge1 = Spell(SPR_DARKMONK_CHARGE, 0, &s_darkmonkcharge2, nullptr, 3);
const statetype s_darkmonkcharge2 = Spell(SPR_DARKMONK_CHARGE, 1, &s_darkmonkcharge3, nullptr, 3);
const statetype s_darkmonkcharge3 = Spell(SPR_DARKMONK_CHARGE, 2, &s_darkmonkcharge4, nullptr, 3);
const statetype s_darkmonkcharge4 = Spell(SPR_DARKMONK_CHARGE, 3, &s_darkmonkcharge5, nullptr, 3);
const statetype s_darkmonkcharge5 = Spell(SPR_DARKMONK_CHARGE, 4, &s_darkmonkcharge6, nullptr, 3);
const statetype s_darkmonkcharge6 = Spell(SPR_DARKMONK_CHARGE, 5, &s_darkmonkcharge7, nullptr, 3);
const statetype s_darkmonkcharge7 = Spell(SPR_DARKMONK_CHARGE, 6, &s_darkmonkcharge8, nullptr, 3);
const statetype s_darkmonkcharge8 = Spell(SPR_DARKMONK_CHARGE, 7, &s_darkmonkcharge9, nullptr, 3);
const statetype s_darkmonkcharge9 = Spell(SPR_DARKMONK_CHARGE, 8, &s_darkmonkcharge10, nullptr, 3);
// The nine frames before this one have no think; he moves and hurts players just during these 140
// half tics.
const statetype s_darkmonkcharge10 =
    Spell(SPR_DARKMONK_CHARGE, 9, &s_darkmonkchase1, T_DarkmonkCharge, 140);
// The cover, awaken, summon and scare chains have no think at all: they play their pictures and
// return to the chase.
const statetype s_darkmonkcover1 = Spell(SPR_DARKMONK_COVER, 0, &s_darkmonkcover2, nullptr, 5);
const statetype s_darkmonkcover2 = Spell(SPR_DARKMONK_COVER, 1, &s_darkmonkcover3, nullptr, 5);
const statetype s_darkmonkcover3 = Spell(SPR_DARKMONK_COVER, 2, &s_darkmonkchase1, nullptr, 5);
const statetype s_darkmonkawaken1 = Spell(SPR_DARKMONK_AWAKEN, 0, &s_darkmonkawaken2, nullptr, 5);
const statetype s_darkmonkawaken2 = Spell(SPR_DARKMONK_AWAKEN, 1, &s_darkmonkawaken3, nullptr, 5);
const statetype s_darkmonkawaken3 = Spell(SPR_DARKMONK_AWAKEN, 2, &s_darkmonkawaken4, nullptr, 5);
const statetype s_darkmonkawaken4 = Spell(SPR_DARKMONK_AWAKEN, 3, &s_darkmonkawaken5, nullptr, 5);
const statetype s_darkmonkawaken5 = Spell(SPR_DARKMONK_AWAKEN, 4, &s_darkmonkchase1, nullptr, 5);
const statetype s_darkmonksummon1 = Spell(SPR_DARKMONK_SUMMON, 0, &s_darkmonksummon2, nullptr, 5);
const statetype s_darkmonksummon2 = Spell(SPR_DARKMONK_SUMMON, 1, &s_darkmonksummon3, nullptr, 5);
const statetype s_darkmonksummon3 = Spell(SPR_DARKMONK_SUMMON, 2, &s_darkmonkchase1, nullptr, 5);
const statetype s_darkmonkscare1 = Spell(SPR_DARKMONK_SCARE, 0, &s_darkmonkscare2, nullptr, 5);
const statetype s_darkmonkscare2 = Spell(SPR_DARKMONK_SCARE, 1, &s_darkmonkscare3, nullptr, 5);
const statetype s_darkmonkscare3 = Spell(SPR_DARKMONK_SCARE, 2, &s_darkmonkscare4, nullptr, 5);
const statetype s_darkmonkscare4 = Spell(SPR_DARKMONK_SCARE, 3, &s_darkmonkscare5, nullptr, 5);
const statetype s_darkmonkscare5 = Spell(SPR_DARKMONK_SCARE, 4, &s_darkmonkchase1, nullptr, 5);
const statetype s_darkmonkdie1 = Dying(0, &s_darkmonkdie2);
const statetype s_darkmonkdie2 = Dying(1, &s_darkmonkdie3);
const statetype s_darkmonkdie3 = Dying(2, &s_darkmonkdie4);
const statetype s_darkmonkdie4 = Dying(3, &s_darkmonkdie5);
const statetype s_darkmonkdie5 = Dying(4, &s_darkmonkdie6);
const statetype s_darkmonkdie6 = Dying(5, &s_darkmonkdie7);
const statetype s_darkmonkdie7 = Dying(6, &s_darkmonkdead);
// Stays for good, with T_Collide still run on the body.
const statetype s_darkmonkdead = Still(SPR_DARKMONK_DEAD, 0, T_Collide, &s_darkmonkdead);

// Height comes first: near the player he sinks to the floor, farther off he climbs, and until that
// is done he neither looks, attacks nor moves along.
void T_DarkmonkChase(objtype* ob) {
    if (PlayerDistance(ob) <= LAND_DISTANCE) {
        if (!Descend(ob)) return;
    } else if (ob->z >= maxheight - 99) {
        Climb(ob);
        return;
    }
    // Refreshed only while the player is in sight, so the target stays at the last place seen.
    // Despite their names the fields get full map coordinates, not tiles.
    if (CheckLine(ob, player, SIGHT)) {
        ob->targettilex = player->x;
        ob->targettiley = player->y;
    }
    if (FrameEnds(ob) && CheckLine(ob, player, SHOOT)) {
        int32_t dist = TileDistance(ob, player);
        // The chance falls with distance: 200 at 2 tiles, 100 at 4, 40 at 10. The case below 2
        // also keeps a distance of 0 out of the division.
        int32_t chance = dist < 2 ? 300 : 400 / dist;
        if (GameRNG() < chance) {
            NewState(ob, &s_dmlandandfire);
            return;
        }
    }
    int16_t old = ob->dirchoosetime;
    if (old > 0) ob->dirchoosetime--;
    // He keeps his direction while the count runs and nothing blocks him. A count of 3 gives two
    // moves, and the call that finds 1 chooses again.
    if (old > 0 && !(ob->flags & FL_BLOCKED) && old != 1) {
        ActorMovement(ob);
        return;
    }
    SelectChaseDir(ob);
    // Long enough to cover 0x10000 map units: at speed 0x2000 he keeps a direction for 8 calls. A
    // speed of 0 would divide by zero, so it gets 1.
    ob->dirchoosetime = static_cast<int16_t>(ob->speed > 0 ? 0x10000 / ob->speed : 1);
}

// Called over and over until he stands on the floor, then makes one choice: a spell from afar, or
// close by a charge or a fireball on an even roll.
void T_DarkmonkLandAndFire(objtype* ob) {
    if (!Descend(ob)) return;
    if (PlayerDistance(ob) > FAR_ATTACK) {
        NewState(ob, UseLightning(*ob) ? &s_darkmonklightning1 : &s_dmgreenthing1);
    } else if (GameRNG() > 127) {
        int32_t bearing = BearingTo(ob, player);
        ob->angle = static_cast<int16_t>(bearing);
        ob->dir = static_cast<dirtype>(angletodir[bearing]);
        ParseMomentum(ob, bearing);
        // Doubled for the charge alone; T_DarkmonkCharge halves it again when its frame ends.
        ob->speed *= 2;
        ob->dirchoosetime = 5;
        ob->hitpoints = static_cast<int16_t>(ob->hitpoints - CHARGE_COST);
        // The charge is paid for before it starts, so with 200 hitpoints or fewer he flees instead
        // of charging.
        if (ob->hitpoints <= 0) {
            Flee(ob);
            AddMessage("Vazizo flees!", MSG_BOSS);
            return;
        }
        NewState(ob, &s_darkmonkcharge1);
    } else {
        NewState(ob, &s_darkmonkbball1);
    }
    // Flipped after near attacks too, so two far attacks in a row use different spells, but a
    // single near one between them brings the same spell back.
    UseLightning(*ob) ^= 1;
    // A count left over from the chase would delay the first shot in A_DmonkAttack; at 0 it goes
    // off on the first call. For a charge it makes the first call of T_DarkmonkCharge take aim.
    ob->dirchoosetime = 0;
}

// Lands first, like T_DarkmonkLandAndFire, then answers a firebomb with fire breath, a heatseeker
// with hand balls and p_kesobj with the absorbing chain. Any other class sends him back to the
// chase.
void T_DarkmonkReact(objtype* ob) {
    if (!Descend(ob)) return;
    switch (AbsorbedClass(*ob)) {
        case p_firebombobj:
            NewState(ob, &s_darkmonkbreathe1);
            break;
        case p_heatseekobj:
            NewState(ob, &s_darkmonkhball1);
            break;
        case p_kesobj:
            NewState(ob, &s_darkmonkabsorb1);
            break;
        default:
            NewState(ob, &s_darkmonkchase1);
            break;
    }
    ob->dirchoosetime = 0;
}

void T_DarkmonkCharge(objtype* ob) {
    // Checks every player on every call, so one who stays within reach is hurt again each time;
    // empty player slots are skipped.
    for (int32_t i = 0; i < numplayers; i++) {
        objtype* pl = PLAYER[i];
        if (pl != nullptr && Abs(pl->x - ob->x) <= CHARGE_REACH &&
            Abs(pl->y - ob->y) <= CHARGE_REACH)
            HurtBy(pl, ob, CHARGE_DAMAGE, 0, 0);
    }
    if (FrameEnds(ob)) ob->speed /= 2;
    // He runs straight for 5 calls and turns towards the player on the next. Without momentum he
    // takes aim at once instead of waiting out the count.
    if (ob->dirchoosetime > 0 && (ob->momentumx != 0 || ob->momentumy != 0)) {
        ob->dirchoosetime--;
        ActorMovement(ob);
        return;
    }
    int32_t bearing = BearingTo(ob, player);
    ob->angle = static_cast<int16_t>(bearing);
    ob->dir = static_cast<dirtype>(angletodir[bearing]);
    ParseMomentum(ob, bearing);
    ob->dirchoosetime = 5;
    ActorMovement(ob);
}

void A_DmonkAttack(objtype* ob) {
    // The cost falls at the end of the casting frame, not per shot, so a 70 half tic stream costs
    // the same 120 as a single ball. A monk who cannot pay has already thrown his shots by then.
    if (FrameEnds(ob)) {
        ob->hitpoints = static_cast<int16_t>(ob->hitpoints - ATTACK_COST);
        if (ob->hitpoints <= 0) {
            Flee(ob);
            return;
        }
    }
    if (ob->dirchoosetime > 0) {
        ob->dirchoosetime--;
        return;
    }
    // Aims at the first player slot, and at player just when that slot is empty.
    objtype* target = PLAYER[0] != nullptr ? PLAYER[0] : player;
    int32_t bearing = BearingTo(ob, target);
    for (const MonkShot& shot : kShots) {
        if (ob->state != shot.frame) continue;
        SD_PlaySoundRTP(BAS[ob->obclass].fire + shot.sound, ob->x, ob->y);
        bool sparks = shot.flight == &s_floorspark1;
        // Floor sparks fan out in three, one straight and one to each side; other spells run the
        // loop once and use just the 0.
        const int32_t spread[3] = {0, 85, -85};
        for (int32_t i = 0; i < (sparks ? 3 : 1); i++) {
            // The mask wraps the angle into range, so a bearing of 10 less 85 comes out as
            // FINEANGLES - 75. This needs FINEANGLES to be a power of two.
            SpawnMissile(ob, shot.missile, shot.speed, (bearing + spread[i]) & (FINEANGLES - 1),
                         shot.flight, 0xB000);
            // The new missile is reached through new_. When that is null or the monk himself there
            // is nothing to place, and the other sparks are still tried.
            if (new_ == nullptr || new_ == ob) continue;
            // Fire breath starts 15 units above his own height, as smaller values are higher;
            // other shots start level with him.
            new_->z = ob->z - (shot.flight == &s_crossfire1 ? 15 : 0);
        }
        ob->dirchoosetime = shot.next;
        return;
    }
}

}  // namespace zorv
