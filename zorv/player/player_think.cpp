#include "player/player_think.h"

#include "actors/damage.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "battle/battle.h"
#include "net/game_kind.h"
#include "player/items.h"
#include "player/player_move.h"
#include "player/weapons.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/settings.h"

namespace zorv {

namespace {

constexpr int32_t TAGGEDDOWNTICS = 13;
constexpr int32_t BATCHARGESOUNDAT = 20;
constexpr int32_t FULLCHARGE = 104;
constexpr int32_t GROWLBLOCK = 16;

bool InDogState(const objtype* ob) {
    return ob->state->condition & SF_DOGSTATE;
}

bool Moving(const objtype* ob) {
    return ob->momentumx != 0 || ob->momentumy != 0;
}

void Animate(objtype* ob) {
    if (ob->flags & FL_HIT) {
        if (ob->ticcount == 0) {
            if (!InDogState(ob)) NewState(ob, &s_player);
            ob->flags &= ~FL_HIT;
        }
        return;
    }
    if (InDogState(ob)) {
        if (!Moving(ob) && ob->state != &s_dogwait) NewState(ob, ob->state);
        return;
    }
    if (Moving(ob)) {
        if (!(ob->state->condition & SF_WALKING)) NewState(ob, &s_remotemove1);
    } else if (ob->state != &s_player) {
        NewState(ob, &s_player);
    }
}

// The bat and the dog charge while the button is held and strike on release or at full charge.
void Attack(objtype* ob, playertype& p, bool eluder) {
    bool held = p.buttonheld[bt_attack];
    bool charger = p.weapon == wp_bat || (p.weapon == wp_dog && !eluder);
    if (!p.buttonstate[bt_attack]) {
        if (charger && held) {
            if (p.weapon == wp_bat) SD_StopSound(ob->soundhandle);
            p.batblast = 0;
            Cmd_Fire(ob);
        }
        return;
    }
    if (eluder) {
        Cmd_Fire(ob);
        return;
    }
    if (charger) {
        p.batblast++;
        if (p.weapon == wp_bat) {
            if (p.batblast == BATCHARGESOUNDAT)
                ob->soundhandle = SD_PlaySoundRTP(SD_EXCALIBUILDSND, ob->x, ob->y);
        } else if (p.batblast % GROWLBLOCK == 0) {
            SD_PlayPitchedSound(SD_DOGMODEPREPBLASTSND, 255, p.batblast * 8 - 840);
        }
        if (p.batblast > FULLCHARGE) {
            SD_PlaySoundRTP(p.weapon == wp_bat ? SD_EXCALIBLASTSND : SD_DOGMODEBLASTSND, ob->x,
                            ob->y);
            Cmd_Fire(ob);
        }
        return;
    }
    if (p.weapon == wp_split && held) return;
    if (p.weapon == wp_kes) SD_PlaySoundRTP(SD_GRAVBUILDSND, ob->x, ob->y);
    Cmd_Fire(ob);
}

}  // namespace

bool UseJumps() {
    return usejump && !SharedSimulation();
}

void CheckPlayerSpecials(objtype* ob) {
    playertype* p = &PlayerStateOf(*ob);
    if (networkgame) CheckRemoteRecording(ob, p);
    CheckTemp2Codes(ob, p);
    if (IsDying(ob)) return;
    CheckSpecialSounds(ob, p);
    CheckProtectionsAndPowerups(ob, p);
}

void T_Player(objtype* ob) {
    playertype& p = PlayerStateOf(*ob);
    if (IsDying(ob)) {
        CheckPlayerSpecials(ob);
        PlayerMove(ob);
        bool still = ob->momentumx == 0 && ob->momentumy == 0 && ob->momentumz == 0 &&
                     ob->state->tictime == 0;
        if (p.falling || still) {
            bool guts = ob->state == &s_remoteguts12;
            KillActor(ob);
            NewState(ob, guts ? &s_gutwait : &s_deadwait);
        }
        return;
    }

    Thrust(ob);
    if (IsDying(ob)) return;
    const statetype* before = ob->state;
    CheckPlayerSpecials(ob);
    if (ob->state != before && IsDying(ob)) return;

    Animate(ob);
    if (ob->flags & FL_SECRETFOUND) {
        ob->flags &= ~FL_SECRETFOUND;
        p.weapondowntics = TAGGEDDOWNTICS;
    }

    CheckWeaponStates(ob);
    int32_t num = ob->dirchoosetime;
    bool guns = !BATTLEMODE || gamestate.PlayerHasGun[num];
    if (guns) {
        if (p.weapondowntics == 1)
            BringUpNextWeapon(ob, &p);
        else
            CheckWeaponChange(ob);
    } else if (gamestate.battlemode == battle_Hunter && p.weapondowntics == 1) {
        p.weapon = p.new_weapon;
        p.weapondowntics = 0;
        p.batblast = 0;
        p.attackframe = 0;
        p.weaponframe = 0;
    }

    if (p.buttonstate[bt_use]) Cmd_Use(ob);
    if (p.weapondowntics != 0 || p.weaponuptics != 0) return;

    bool eluder = p.weapon == wp_dog && gamestate.SpawnEluder;
    if (guns || p.weapon == wp_dog) Attack(ob, p, eluder);
}

}  // namespace zorv
