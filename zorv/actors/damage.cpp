/*
 * Lowers the health of actors and statics and runs what follows for those hit: pain, recovery,
 * begging, feigned death and real death. DamageThing only takes health away, and Collision then
 * adds momentum and picks pain or death from what is left, so callers use them in that order. An
 * enemy in pain is run by T_Collide, which moves it and, once the state's count is out, passes it
 * to BeginPostPainAction or, when it has come to rest without hit points, to ActorDeath. Player
 * health lives in PLAYERSTATE with a copy in hitpoints, while other actors have hitpoints alone.
 */
#include "actors/damage.h"

#include "actors/enemies/enemy_moves.h"
#include "actors/movement.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "base/fixed.h"
#include "base/random.h"
#include "battle/battle.h"
#include "input/devices.h"
#include "player/player_state.h"
#include "player/upcalls.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "world/statics.h"

namespace zorv {

namespace {

// The bloodless pain and death frames of classes 0..7 lie this far after the bloody ones.
constexpr std::array<int16_t, 8> deathshapeoffset = {0, 7, 7, 8, 8, 9, 8, 7};
constexpr int32_t NMESTAGESPEED = 0x500;
constexpr int32_t NMESTAGEFRAMES = 16;
constexpr int32_t PLEATIME = 165;

bool HasBloodlessFrames(classtype c) {
    return c >= lowguardobj && c <= morvekenforcerobj;
}

bool Violent() {
    return gamestate.violence >= 2;
}

// Takes back the shift made by UseBloodlessFrames. The flag records that the shift is in place, so
// calling this twice does no harm, and the size test guards the table index.
void DropDeadShape(objtype* ob) {
    if (!(ob->flags & FL_DEADSHAPE)) return;
    ob->flags &= ~FL_DEADSHAPE;
    if (ob->obclass < static_cast<classtype>(deathshapeoffset.size()))
        ob->shapeoffset = static_cast<int16_t>(ob->shapeoffset - deathshapeoffset[ob->obclass]);
}

bool PlayerIsSpared(const objtype* ob) {
    return (ob->flags & (FL_GODMODE | FL_DOGMODE)) || godmode ||
           (BATTLEMODE && gamestate.battlemode == battle_Eluder);
}

int32_t StartHitPoints(classtype c) {
    return starthitpoints[gamestate.difficulty][c];
}

void DamagePlayerActor(objtype* ob, int32_t damage) {
    if (gamestate.difficulty == 0)
        damage >>= 1;
    else if (gamestate.difficulty == 1)
        damage -= damage >> 2;
    if (damage == 0) damage = 1;
    // For a player actor dirchoosetime is the index into PLAYERSTATE, not a timer as it is for
    // enemies here.
    playertype& ps = PLAYERSTATE[ob->dirchoosetime];
    ps.health -= damage;
    ob->hitpoints = static_cast<int16_t>(ps.health);
    SD_PlaySoundRTP(SD_PLAYERTCHURTSND + ps.player, ob->x, ob->y);
    if (ob == player) {
        damagecount += damage;
        if (cybermanenabled) SWIFT_TactileFeedback(10 * damage, 15, 15);
        DrawBarHealth(false);
    }
    if (ps.health < 0) {
        ps.health = 0;
        ob->hitpoints = 0;
    }
}

// The robot boss falls apart in three stages as its hit points drop.
void BreakUpNME(objtype* ob) {
    int32_t full = StartHitPoints(b_robobossobj);
    // The limits are three quarters, a half and a quarter of the full hit points. With 1000 at the
    // start, a drop from 800 to 400 passes 750 and 500, so the loop runs twice in one hit. It
    // stops for good when temp2 reaches 3.
    while (ob->temp2 <= 2 && ob->hitpoints < ((3 - ob->temp2) * full) >> 2) {
        SD_PlaySoundRTP(SD_NMEAPARTSND, ob->x, ob->y);
        ob->temp2++;
        ob->shapeoffset = static_cast<int16_t>(ob->shapeoffset + NMESTAGEFRAMES);
        ob->speed += NMESTAGESPEED;
        SpawnInertActor(ob->x, ob->y, ob->z);
        NewState(new_, &s_megaexplosions);
        new_->temp1 = 3;
    }
    if (ob->temp2 == 1) NewState(AsActor(ob->whatever), &s_NMEhead2);
}

void DamageNonPlayerActor(objtype* ob, int32_t damage) {
    // An enemy that has not been alerted takes double damage. Collision alerts it, so the damage
    // must be dealt first for this to count.
    if (!(ob->flags & FL_ALERTED)) damage *= 2;
    ob->hitpoints = static_cast<int16_t>(ob->hitpoints - damage);
    const bas& sounds = BAS[ob->obclass];
    if (ob->hitpoints > 0)
        SD_PlaySoundRTP(sounds.hit, ob->x, ob->y);
    else
        SD_PlaySoundRTP(sounds.die + (ob->obclass == lowguardobj && ob->shapeoffset != 0 ? 1 : 0),
                        ob->x, ob->y);
    if (ob->obclass == b_robobossobj) BreakUpNME(ob);
    MISCVARS->madenoise = true;
}

void EnterChase(objtype* ob) {
    // A class without a chase state is left entirely as it was.
    const statetype* chase = UpdateState(CHASE, ob->obclass);
    if (chase == nullptr) return;
    NewState(ob, chase);
    ob->targettilex = ob->targettiley = 0;
    ob->dirchoosetime = 0;
}

bool BeginsToBeg(objtype* ob) {
    // The random draw is made only after the class and violence tests pass. Moving it would change
    // how many numbers are drawn, and so every later random result.
    return ob->obclass == blitzguardobj && gamestate.violence == 3 && GameRNG() <= 127 &&
           MISCVARS->NUMBEGGINGDARSKS == 0 && (ob->flags & FL_TARGETED) &&
           ob->hitpoints < (StartHitPoints(blitzguardobj) >> 1) && ob->momentumz == 0 &&
           !(ob->flags & FL_KEYACTOR);
}

bool FacedByLocalPlayer(const objtype* ob) {
    if (player == nullptr) return false;
    int32_t toguard = AngleBetween(player, ob);
    // The mask wraps a negative difference into the circle, and the next line folds it to the
    // shorter way round. The result is true up to a quarter turn to either side, the half circle
    // in front of the player.
    int32_t diff = (player->angle - toguard) & (FINEANGLES - 1);
    if (diff > FINEANGLES / 2) diff = FINEANGLES - diff;
    return diff <= FINEANGLES / 4;
}

}  // namespace

void UseBloodlessFrames(objtype* ob) {
    // The flag keeps the offset from being added twice, since a second shift would point at
    // unrelated frames.
    if (Violent() || !HasBloodlessFrames(ob->obclass) || (ob->flags & FL_DEADSHAPE)) return;
    ob->flags |= FL_DEADSHAPE;
    ob->shapeoffset = static_cast<int16_t>(ob->shapeoffset + deathshapeoffset[ob->obclass]);
}

void DamageThing(thing_t* thing, int32_t damage) {
    if (thing == nullptr) return;
    if (thing->which == ACTOR) {
        auto* ob = static_cast<objtype*>(thing);
        if (!(ob->flags & FL_SHOOTABLE)) return;
        if (ob->obclass == playerobj) {
            if (!PlayerIsSpared(ob)) DamagePlayerActor(ob, damage);
            return;
        }
        if (ob->obclass == collectorobj && gamestate.SpawnEluder) return;
        // An enemy without hit points takes no more damage, which also keeps its death sound from
        // playing again.
        if (ob->hitpoints > 0) DamageNonPlayerActor(ob, damage);
    } else if (thing->which == SPRITE) {
        auto* s = static_cast<statobj_t*>(thing);
        MISCVARS->madenoise = true;
        if (s->flags & FL_SHOOTABLE) DamageStaticObject(s, damage);
    }
}

void Collision(objtype* ob, thing_t* attacker, int32_t hitmomentumx, int32_t hitmomentumy) {
    // Actors already dying are left alone, so a death is not begun a second time.
    if (ob == nullptr || !(ob->flags & FL_SHOOTABLE) || (ob->flags & FL_DYING)) return;
    ob->momentumx += hitmomentumx;
    ob->momentumy += hitmomentumy;
    if (ob->obclass == playerobj) {
        // Tested after the momentum is added, so a player who is spared harm can still be pushed.
        if (PlayerIsSpared(ob)) return;
        if (PLAYERSTATE[ob->dirchoosetime].health < 1)
            BeginPlayerFatality(ob, attacker);
        else
            ob->flags |= FL_HIT;
        return;
    }
    if (ob->obclass >= lowguardobj && ob->obclass <= wallopobj && !(ob->flags & FL_ALERTED))
        ActivateEnemy(ob);
    if (ob->hitpoints <= 0)
        BeginEnemyFatality(ob, attacker);
    else if (ob->obclass != roboguardobj)
        BeginEnemyHurt(ob);
}

void BeginEnemyHurt(objtype* ob) {
    const statetype* pain = UpdateState(COLLIDE1, ob->obclass);
    if (pain == nullptr) return;
    // This class may shrug off the pain. The limit is 49 at difficulty 0 and 3 * 64 + 49 = 241 at
    // difficulty 3, so it flinches less on harder settings.
    if (ob->obclass == morvekenforcerobj && GameRNG() <= gamestate.difficulty * 64 + 49) {
        ob->flags &= ~FL_FULLBRIGHT;
        return;
    }
    if (ob->obclass == blitzguardobj && ob->state != nullptr &&
        (ob->state->condition & SF_FAKING)) {
        // Hitting a faker ends the act: with the timer at 0 and temp1 set, T_PlayDead goes
        // straight to the rising state even if the player is looking.
        ob->temp1 = 1;
        ob->dirchoosetime = 0;
        T_PlayDead(ob);
    } else {
        UseBloodlessFrames(ob);
        if (GameRNG() >= 128) pain = UpdateState(COLLIDE2, ob->obclass);
        NewState(ob, pain);
    }
    ob->flags &= ~FL_FULLBRIGHT;
    ob->ticcount = ob->obclass == strikeguardobj ? 2 : 5;
}

void T_Collide(objtype* ob) {
    if (!(ob->flags & FL_SHOOTABLE)) return;
    ActorMovement(ob);
    if (ob->state == nullptr || ob->ticcount != 0) return;
    if (ob->hitpoints > 0) {
        BeginPostPainAction(ob);
        return;
    }
    // The landing sound is held back until the next state is one with tictime 0. The handle, no
    // longer -1 once the sound has started, keeps it from being started again.
    if (ob->soundhandle == -1 && ob->state->next != nullptr && ob->state->next->tictime == 0)
        ob->soundhandle = SD_PlaySoundRTP(SD_BODYLANDSND, ob->x, ob->y);
    // A body that is still sliding or falling stays in this state and is tested again on later
    // calls.
    if (ob->momentumx == 0 && ob->momentumy == 0 && ob->momentumz == 0) ActorDeath(ob);
}

void BeginPostPainAction(objtype* ob) {
    if (ob->obclass == strikeguardobj) {
        if (ob->target != PLAYER[0]) {
            DropDeadShape(ob);
            ob->flags &= ~FL_NOFRICTION;
            EnterChase(ob);
            return;
        }
        DropDeadShape(ob);
        NewState(ob, GameRNG() <= 127 ? &s_strikerollright1 : &s_strikerollleft1);
        SelectRollDir(ob);
        // A zero here means no roll direction was found, and the guard goes on to the ordinary
        // recovery below.
        if (ob->dirchoosetime != 0) {
            SD_PlaySoundRTP(SD_STRIKEROLLSND, ob->x, ob->y);
            return;
        }
    }
    DropDeadShape(ob);
    if (ob->obclass < roboguardobj) ob->flags &= ~FL_NOFRICTION;
    if (BeginsToBeg(ob)) {
        NewState(ob, &s_blitzplead1);
        MISCVARS->NUMBEGGINGDARSKS = 1;
        ob->momentumx = ob->momentumy = ob->momentumz = 0;
        ob->dirchoosetime = PLEATIME;
        ob->hitpoints = 1;
        ob->flags |= FL_PLEADING;
        ob->flags &= ~FL_TARGETED;
        return;
    }
    EnterChase(ob);
}

void T_Plead(objtype* ob) {
    ActorMovement(ob);
    if (ob->dirchoosetime != 0) {
        // Counting down from 165, a plea is heard at 160, 128, 96, 64 and 32.
        if ((ob->dirchoosetime & 31) == 0) {
            int32_t r = GameRNG();
            int32_t plea = r < 80    ? SD_BLITZPLEADSND
                           : r < 160 ? SD_BLITZPLEAD1SND
                                     : SD_BLITZPLEAD2SND;
            SD_PlaySoundRTP(plea, ob->x, ob->y);
        }
        ob->dirchoosetime--;
        return;
    }
    // Pleading ends in feigned death. The offset is added directly because begging needs violence
    // 3, where UseBloodlessFrames does nothing; setting the flag lets DropDeadShape undo it later.
    // FL_KEYACTOR also keeps the guard from begging again.
    ob->flags |= FL_DEADSHAPE | FL_KEYACTOR;
    ob->hitpoints = static_cast<int16_t>(StartHitPoints(blitzguardobj) >> 1);
    ob->shapeoffset = static_cast<int16_t>(ob->shapeoffset + deathshapeoffset[blitzguardobj]);
    NewState(ob, &s_blitzfakedie1);
    ob->flags &= ~FL_PLEADING;
    // The time on the ground is at least 70 tics; a draw of 200 gives 50 + 70 = 120.
    ob->dirchoosetime = static_cast<int16_t>((GameRNG() >> 2) + 70);
    SD_PlayPitchedSound(SD_BLITZOUCHSND, 255, -500);
    ob->temp1 = GameRNG() < 60 ? 1 : 0;
}

void T_PlayDead(objtype* ob) {
    // Collision ignores dying actors, so the flag is cleared to let the faker be hit.
    ob->flags &= ~FL_DYING;
    ActorMovement(ob);
    if (ob->dirchoosetime > 0) ob->dirchoosetime--;
    if (ob->dirchoosetime != 0) return;
    // With temp1 at 0 the guard waits until the local player looks away; otherwise it rises as
    // soon as the timer ends.
    if (ob->temp1 == 0 && FacedByLocalPlayer(ob)) return;
    DropDeadShape(ob);
    ob->temp1 = 0;
    NewState(ob, &s_blitzrise2);
}

void T_ReallyDead(objtype* ob) {
    ActorMovement(ob);
    if (ob->ticcount == 0) UseBloodlessFrames(ob);
}

int32_t EnvironmentDamage(objtype* ob) {
    // In battle mode a set option replaces the whole table, and difficulty does not change it.
    if (BATTLEMODE && gamestate.BattleOptions.DangerDamage != -1)
        return gamestate.BattleOptions.DangerDamage;
    int32_t damage;
    switch (ob->obclass) {
        case firejetobj:
        case bladeobj:
            damage = 6;
            break;
        case crushcolobj:
            damage = 10;
            break;
        case boulderobj:
            damage = 50;
            break;
        case spearobj:
            damage = 7;
            break;
        case gasgrateobj:
            damage = 20;
            break;
        case wallfireobj:
            damage = (GameRNG() >> 3) + 10;
            break;
        default:
            damage = 1;
            break;
    }
    // Halving rounds down, so a spear's 7 becomes 3 and the default 1 becomes 0. DamagePlayerActor
    // turns that 0 back into 1 for players.
    if (gamestate.difficulty < 3) damage >>= 1;
    return damage;
}

}  // namespace zorv
