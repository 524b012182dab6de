/*
 * Runs the attacks of a player's weapon and the change from one weapon to the next. Cmd_Fire picks
 * an attack state and loads step 0 of the weapon's script; T_Attack, or T_BatBlast for the charged
 * bat, then counts the step down and acts when its tics are over. A change is a request:
 * new_weapon is set and weapondowntics started, CheckWeaponStates moves the picture, and
 * BringUpNextWeapon puts new_weapon in hand and starts weaponuptics. Cmd_Fire and
 * CheckWeaponChange do nothing while either counter runs. The shared state is the actor's
 * playertype, where ammo -1 means no count.
 */
#include "player/weapons.h"

#include "actors/missiles.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "actors/upcalls.h"
#include "base/errors.h"
#include "battle/battle.h"
#include "input/keyboard.h"
#include "net/game_kind.h"
#include "player/attacks.h"
#include "player/controls.h"
#include "player/player_move.h"
#include "player/player_think.h"
#include "player/upcalls.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/switches.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {

namespace {

constexpr attack_t Step(attack_action a, byte tics, byte frame) {
    return {a, tics, frame};
}

// The steps beyond a script's length hold reset 0/0.
constexpr weaptype Weapon(int16_t screenheight, int16_t startammo, int16_t damage, int32_t impulse,
                          std::initializer_list<attack_t> steps) {
    weaptype w{screenheight, startammo, damage, impulse, static_cast<int16_t>(steps.size()), {}};
    int i = 0;
    // The steps are copied without a bounds check, so a script may have at most MAXATTACKS of
    // them.
    for (const attack_t& s : steps) w.attackinfo[i++] = s;
    for (; i < MAXATTACKS; i++) w.attackinfo[i] = Step(reset, 0, 0);
    return w;
}

// Missile launchers share one script: fire, recoil, and a pause before the next round.
constexpr weaptype Launcher(int16_t damage, int32_t impulse, byte resetframe) {
    // While the trigger is held a round takes 2 + 2 + 2 + 6 = 12 tics. When it is up at the reset
    // step, T_Attack goes idle there and the 6 tics of reset2 are skipped.
    return Weapon(80, 5, damage, impulse,
                  {Step(at_missileweapon, 2, 1), Step(done, 2, 2), Step(reset, 2, resetframe),
                   Step(reset2, 6, 0)});
}

constexpr int32_t BATBLASTCHARGE = 105;  // tics of a held swing that release the blast
constexpr int32_t KESRAISETICS = 4;
constexpr int32_t DOGLEAP = -0x50000;
constexpr uint32_t UNLIMITEDAMMO = 2;
// Must stay equal to the 8 that screen heights are divided by below; otherwise a raised picture
// would not end at height 0.
constexpr int32_t WEAPONSTEP = 8;  // pixels a tic the picture moves
constexpr int32_t DROPZOFFSET = 9;
constexpr int32_t CHEATAMMO = 5;

playertype& Me(objtype* ob) {
    return PlayerStateOf(*ob);
}

// Weapon numbers taken from a player pass through here before they index WEAPONS, because an empty
// hand has no row there.
bool ValidWeapon(int32_t w) {
    return w >= 0 && w < NUMWEAPONTYPES;
}

// Status bar, light and VR feedback belong to this machine's player, so they are touched behind
// this test while the rest runs for every player's actor.
bool IsLocal(const objtype* ob) {
    return ob == player;
}

// PlayerHasGun is indexed by player number, which a player's actor carries in dirchoosetime.
// Outside battle mode the table is not consulted.
bool HasGuns(const objtype* ob) {
    return !BATTLEMODE || gamestate.PlayerHasGun[ob->dirchoosetime];
}

bool InGodMode(const objtype* ob) {
    return (ob->flags & FL_GODMODE) || godmode;
}

// The weapon in hand starts down; an empty hand is down at once, so the next weapon comes up
// on the next tic.
void StartWeaponDown(playertype& p) {
    // A picture 80 pixels high gives 80 / 8 = 10 tics. The result must not be 0, since 0 means
    // that no change is under way and new_weapon would not be taken up.
    int32_t tics = WeaponScreenHeight(p.weapon) / 8;
    p.weapondowntics = static_cast<int16_t>(tics > 0 ? tics : 1);
}

// The caller sets new_weapon; this starts the old picture down. p.weapon keeps its value until
// BringUpNextWeapon.
void SelectWeapon(objtype* ob, playertype& p) {
    SD_PlaySoundRTP(SD_SELECTWPNSND, ob->x, ob->y);
    StartWeaponDown(p);
}

void RedrawAmmo(const objtype* ob) {
    if (IsLocal(ob)) DrawBarAmmo(false);
}

// Goes by the current state, not by the weapon, so a player still in dog shape returns to the
// dog's own standing state.
const statetype* IdleState(const objtype* ob) {
    return (ob->state != nullptr && (ob->state->condition & SF_DOGSTATE)) ? &s_serialdog
                                                                          : &s_player;
}

// Also drops a bat or dog charge that has been built up, so the next attack starts from an empty
// one.
void GoIdle(objtype* ob, playertype& p) {
    NewState(ob, IdleState(ob));
    p.weaponframe = 0;
    p.attackframe = 0;
    p.batblast = 0;
}

// A held trigger replays the script, so a state that has moved on to the second of its pair goes
// back to the first. Other states, such as the dog's, are left alone.
void RestartAttackState(objtype* ob) {
    if (ob->state == &s_pmissattack2)
        NewState(ob, &s_pmissattack1);
    else if (ob->state == &s_pgunattack2)
        NewState(ob, &s_pgunattack1);
}

void SpendRound(objtype* ob, playertype& p) {
    if (InGodMode(ob)) return;
    if (BATTLEMODE && gamestate.BattleOptions.Ammo == UNLIMITEDAMMO) return;
    // -1 means no count: nothing to spend.
    if (p.ammo > 0) p.ammo--;
    RedrawAmmo(ob);
}

// The caller sets attackframe first and makes sure that it lies inside the script; picture and
// count are then taken from that step together.
void EnterStep(playertype& p, const weaptype& w) {
    p.weaponframe = w.attackinfo[p.attackframe].frame;
    p.attackcount = w.attackinfo[p.attackframe].mtics;
}

// An index left over from a longer script does not fit a shorter one: 5 is the last step of the
// two pistols but out of range for the two steps of the MP40. This is why BringUpNextWeapon zeroes
// attackframe when the weapon changes.
void CheckStep(const playertype& p, const weaptype& w) {
    if (p.attackframe >= w.numattacks)
        Error("\n attackframe %d for weapon %d gt numattacks %d", p.attackframe, p.weapon,
              w.numattacks);
}

// A step lasts its tics: the count runs down and the step acts on the tic it reaches zero.
bool StillCounting(playertype& p) {
    // A count of 4 returns true at 3, 2 and 1 and false on the fourth call. A count that is
    // already 0 returns false at once and does not go negative.
    return p.attackcount > 0 && --p.attackcount > 0;
}

// Steps back to the start of the script while the trigger is held; false: the attack ends.
bool RepeatOrStop(objtype* ob, playertype& p, int32_t back) {
    if (!p.buttonstate[bt_attack]) {
        GoIdle(ob, p);
        return false;
    }
    // T_Attack adds 1 after this, so back is one more than the index of the reset step: the
    // pistol's reset is step 2, 2 - 3 = -1, and the increment gives step 0. With back 0 a launcher
    // at step 2 moves on to its pause at step 3.
    p.attackframe -= back;
    RestartAttackState(ob);
    return true;
}

// False: out of ammunition, the attack stops.
bool RunMissileStep(objtype* ob, playertype& p) {
    // Exactly 0 counts as empty; a weapon with ammo -1 still fires.
    if (p.ammo == 0) {
        p.weaponframe = 0;
        p.attackframe = 0;
        p.batblast = 0;
        return false;
    }
    ob->flags |= FL_FULLBRIGHT;
    if (IsLocal(ob)) {
        SetIllumination(2);
        if (vrenabled) StartVRFeedback();
    }
    PlayerMissileAttack(ob);
    SpendRound(ob, p);
    // Starts a short dip with the script still running. T_Attack lets CheckWeaponStates lower the
    // picture and BringUpNextWeapon turn it round when the count is 1.
    if (p.weapon == wp_kes) p.weapondowntics = KESRAISETICS;
    return true;
}

}  // namespace

// The rows are indexed by weapon number, so their order must follow the wp_ values. With the
// trigger held, the pistol fires once in 4 + 4 + 4 = 12 tics, the two pistols twice in 6 * 2 = 12,
// and the MP40 once in 2 + 1 = 3.
const std::array<weaptype, NUMWEAPONTYPES> WEAPONS = {{
    Weapon(100, -1, 10, 8192, {Step(at_pulltrigger, 4, 1), Step(done, 4, 2), Step(reset, 4, 0)}),
    Weapon(100, -1, 10, 8192,
           {Step(at_pulltrigger, 2, 1), Step(done, 2, 2), Step(done, 2, 3),
            Step(at_pulltrigger, 2, 4), Step(done, 2, 5), Step(reset, 2, 3)}),
    Weapon(70, -1, 10, 8192, {Step(at_pulltrigger, 2, 1), Step(reset, 1, 2)}),
    Launcher(10, 327680, 3),
    Launcher(10, 65536, 3),
    Launcher(10, 327680, 3),
    Launcher(10, 65536, 3),
    Launcher(7, 65536, 2),
    Weapon(125, 5, 7, 65536,
           {Step(done, 3, 1), Step(done, 3, 2), Step(done, 3, 3), Step(done, 3, 4),
            Step(at_missileweapon, 3, 5), Step(done, 3, 6), Step(reset, 3, 7)}),
    Launcher(7, 65536, 3),
    Weapon(80, 5, 7, 65536,
           {Step(done, 5, 1), Step(done, 5, 2), Step(done, 5, 3), Step(done, 5, 4),
            Step(at_missileweapon, 10, 5), Step(done, 5, 4), Step(done, 5, 3), Step(done, 5, 2),
            Step(reset, 5, 1)}),
    Weapon(200, 5, 7, 65536,
           {Step(done, 1, 1), Step(done, 1, 2), Step(at_pulltrigger, 1, 3),
            Step(at_pulltrigger, 1, 4), Step(at_pulltrigger, 1, 5), Step(reset, 1, 6)}),
    Weapon(128, 5, 7, 65536, {Step(done, 2, 1), Step(at_pulltrigger, 2, 2), Step(reset, 2, 3)}),
}};

const weaptype FREE = Weapon(
    84, 5, 0, 0,
    {Step(done, 2, 1), Step(done, 2, 2), Step(done, 2, 3), Step(done, 2, 4), Step(done, 2, 5),
     Step(done, 2, 6), Step(done, 2, 7), Step(done, 2, 8), Step(reset, 2, 9)});
const weaptype DOGSCRATCH =
    Weapon(128, 5, 0, 0,
           {Step(done, 2, 8), Step(at_pulltrigger, 2, 9), Step(done, 2, 10), Step(reset, 2, 11)});
const weaptype DOGLICK =
    Weapon(128, 5, 0, 0, {Step(done, 2, 4), Step(done, 2, 5), Step(done, 2, 6), Step(reset, 2, 7)});

// An empty hand has height 0, so BringUpNextWeapon gives it no tics to come up.
int32_t WeaponScreenHeight(int32_t weapon) {
    return ValidWeapon(weapon) ? WEAPONS[weapon].screenheight : 0;
}

int32_t GetWeaponForItem(int32_t itemnumber) {
    switch (itemnumber) {
        case stat_bat:
            return wp_bat;
        case stat_twopistol:
            return wp_twopistol;
        case stat_mp40:
            return wp_mp40;
        case stat_bazooka:
            return wp_bazooka;
        case stat_firebomb:
            return wp_firebomb;
        case stat_heatseeker:
            return wp_heatseeker;
        case stat_drunkmissile:
            return wp_drunk;
        case stat_firewall:
            return wp_firewall;
        case stat_splitmissile:
            return wp_split;
        case stat_kes:
            return wp_kes;
        case stat_godmode:
            return wp_godhand;
        case stat_dogmode:
            return wp_dog;
        default:
            return wp_pistol;
    }
}

// Mirrors GetWeaponForItem, and a new weapon needs a case in both. The pistol has no item: it
// gives -1 here, while there it is the answer for any item not listed.
int32_t GetItemForWeapon(int32_t weapon) {
    switch (weapon) {
        case wp_twopistol:
            return stat_twopistol;
        case wp_mp40:
            return stat_mp40;
        case wp_bazooka:
            return stat_bazooka;
        case wp_heatseeker:
            return stat_heatseeker;
        case wp_drunk:
            return stat_drunkmissile;
        case wp_firebomb:
            return stat_firebomb;
        case wp_firewall:
            return stat_firewall;
        case wp_godhand:
            return stat_godmode;
        case wp_split:
            return stat_splitmissile;
        case wp_kes:
            return stat_kes;
        case wp_bat:
            return stat_bat;
        case wp_dog:
            return stat_dogmode;
        default:
            return -1;
    }
}

void Cmd_Fire(objtype* ob) {
    playertype& p = Me(ob);
    // A netted player can act only with a knife, to cut free.
    if (p.NETCAPTURED && !p.HASKNIFE) return;
    if (p.weapondowntics || p.weaponuptics) return;
    p.attackframe = 0;
    if (p.NETCAPTURED) {
        // The value 1 means that the freeing hands have been brought up. The negative values mark
        // a change still in progress, and BringUpNextWeapon resolves them.
        if (p.NETCAPTURED == 1 && IsLocal(ob)) {
            NewState(ob, &s_free);
            p.attackcount = FREE.attackinfo[0].mtics;
            p.weaponframe = FREE.attackinfo[0].frame;
        }
        return;
    }
    int32_t w = p.weapon;
    // A player without a weapon in hand (a tag game, a dead player) has nothing to fire.
    if (!ValidWeapon(w)) return;
    // Enters the same state as the next branch; the difference is that a local pistol shot also
    // clears the bonus flag.
    if (IsLocal(ob) && (w == wp_pistol || w == wp_twopistol)) {
        gamestate.DODEMOCRATICBONUS1 = false;
        NewState(ob, &s_pgunattack1);
    } else if (w <= wp_mp40) {
        NewState(ob, &s_pgunattack1);
    } else if (w == wp_bat) {
        if (p.batblast < BATBLASTCHARGE) {
            NewState(ob, &s_pmissattack1);
        } else {
            // The full charge is used up here, and s_pbatblast swings through the bat's script
            // from step 0 just as the plain attack does.
            p.batblast = 0;
            NewState(ob, &s_pbatblast);
        }
    } else if (w == wp_dog) {
        NewState(ob, &s_serialdogattack);
        // The leap is given only without vertical movement, so attacking again in mid-air does not
        // renew it.
        if (ob->momentumz == 0) ob->momentumz = DOGLEAP;
    } else {
        NewState(ob, &s_pmissattack1);
    }
    p.attackcount = WEAPONS[w].attackinfo[0].mtics;
    p.weaponframe = WEAPONS[w].attackinfo[0].frame;
}

// Expects the old picture to be down and sets up the rise of whatever comes next: the freeing
// hands for NETCAPTURED -1, the same weapon again for -2, and otherwise new_weapon.
void BringUpNextWeapon(objtype* ob, playertype* pstate) {
    (void)ob;
    playertype& p = *pstate;
    // The Kes only dips after a shot; it comes straight back up.
    if (p.weapon == wp_kes && p.new_weapon == wp_kes && p.NETCAPTURED == 0) {
        p.weapondowntics = 0;
        p.weaponuptics = KESRAISETICS;
        return;
    }
    p.attackframe = 0;
    // Must be cleared, because CheckWeaponStates serves the way down first and would not start
    // raising while this is above 0.
    p.weapondowntics = 0;
    p.weaponframe = 0;
    int32_t height;
    if (p.NETCAPTURED == -1) {
        p.NETCAPTURED = 1;
        height = FREE.screenheight;
    } else if (p.NETCAPTURED == -2) {
        p.NETCAPTURED = 0;
        height = WeaponScreenHeight(p.weapon);
    } else {
        p.weapon = p.new_weapon;
        height = WeaponScreenHeight(p.weapon);
    }
    // The start height is rounded down to a multiple of 8 so that the rise ends at 0: 125 pixels
    // give 15 tics and a start at 120.
    p.weaponuptics = static_cast<int16_t>(height / 8);
    p.weaponheight = static_cast<int16_t>(p.weaponuptics * 8);
}

// Moves the player first, then the weapon picture, then the script. The script acts only on the
// tic when the current step's count runs out.
void T_Attack(objtype* ob) {
    playertype& p = Me(ob);
    Thrust(ob);
    if (IsDying(ob)) return;
    const statetype* before = ob->state;
    CheckPlayerSpecials(ob);
    // The specials may have put the player into another state; going on would run the attack
    // script for a state that has been left.
    if (ob->state != before) return;
    if ((ob->flags & FL_HIT) && ob->ticcount == 0) ob->flags &= ~FL_HIT;
    // Must come before the tests for 1 below. A count that drops to 1 here is acted on in this
    // same call; on the next call it would already be 0 and the new weapon would not come up.
    CheckWeaponStates(ob);

    if (HasGuns(ob)) {
        if (p.weapondowntics == 1) BringUpNextWeapon(ob, &p);
    } else if (gamestate.battlemode == battle_Hunter && p.weapondowntics == 1) {
        // A hunter game player without guns gets the new weapon value at once, with no rise, and
        // the attack ends.
        p.weapon = p.new_weapon;
        p.weapondowntics = 0;
        GoIdle(ob, p);
        return;
    }
    if (p.buttonstate[bt_use] && p.weapon != wp_dog) Cmd_Use(ob);

    // The weapon may have become none during this call, through the tag rules in CheckWeaponStates
    // or through BringUpNextWeapon.
    if (!ValidWeapon(p.weapon)) {
        GoIdle(ob, p);
        return;
    }
    const weaptype& w = WEAPONS[p.weapon];
    CheckStep(p, w);
    if (StillCounting(p)) return;

    switch (w.attackinfo[p.attackframe].attack) {
        case reset:
            ob->flags &= ~FL_FULLBRIGHT;
            if (IsLocal(ob) && vrenabled) StopVRFeedback();
            // The last round is gone: the bullet weapon is requested, and ammo becomes -1 because
            // bullets are not counted. The empty launcher stays in p.weapon until its picture is
            // down.
            if (p.ammo == 0) {
                GoIdle(ob, p);
                p.new_weapon = p.bulletweapon;
                p.ammo = -1;
                p.missileweapon = wp_none;
                StartWeaponDown(p);
                RedrawAmmo(ob);
                return;
            }
            // In battle these two go to the pause without looking at the trigger, so letting go
            // does not shorten the 12 tics between rounds.
            if (BATTLEMODE && (p.weapon == wp_firebomb || p.weapon == wp_firewall)) break;
            // Weapons numbered above wp_firewall do not loop inside their script; another attack
            // has to start with Cmd_Fire.
            if (p.weapon > wp_firewall) {
                GoIdle(ob, p);
                return;
            }
            {
                // The guns step back to their trigger; the launchers go on to their pause.
                int32_t back = p.weapon == wp_pistol      ? 3
                               : p.weapon == wp_twopistol ? 6
                               : p.weapon == wp_mp40      ? 2
                                                          : 0;
                if (!RepeatOrStop(ob, p, back)) return;
            }
            break;
        case reset2:
            ob->flags &= ~FL_FULLBRIGHT;
            if (IsLocal(ob) && vrenabled) StopVRFeedback();
            if (p.ammo == 0) {
                GoIdle(ob, p);
                return;
            }
            // The pause is step 3, so 3 - 4 = -1, and the increment below leads back to step 0.
            if (!RepeatOrStop(ob, p, 4)) return;
            break;
        case at_pulltrigger:
            ob->flags |= FL_FULLBRIGHT;
            if (IsLocal(ob) && vrenabled) StartVRFeedback();
            // Tested before the weapon: Cmd_Fire sends a charged bat to its own state but lets a
            // charged dog come here, where the blast replaces the scratch.
            if (p.batblast >= BATBLASTCHARGE)
                DogBlast(ob);
            else if (p.weapon == wp_dog)
                DogAttack(ob);
            else if (p.weapon == wp_bat)
                BatAttack(ob);
            else
                GunAttack(ob);
            break;
        case at_missileweapon:
            if (!RunMissileStep(ob, p)) return;
            break;
        default:
            break;
    }
    p.attackframe++;
    if (p.attackframe < w.numattacks) EnterStep(p, w);
}

// BatBlast runs on every call, not on the trigger steps. The script only times the swing: six
// steps of one tic each give six calls before the reset step ends it.
void T_BatBlast(objtype* ob) {
    playertype& p = Me(ob);
    Thrust(ob);
    CheckPlayerSpecials(ob);
    BatBlast(ob);
    const weaptype& w = WEAPONS[wp_bat];
    CheckStep(p, w);
    if (StillCounting(p)) return;
    if (w.attackinfo[p.attackframe].attack != reset) {
        p.attackframe++;
        EnterStep(p, w);
        return;
    }
    // One round pays for the whole blast, and the bat is given up when that was the last.
    SpendRound(ob, p);
    if (p.ammo == 0) {
        p.ammo = -1;
        p.missileweapon = wp_none;
        p.new_weapon = p.bulletweapon;
        StartWeaponDown(p);
    }
    NewState(ob, &s_player);
    p.weaponframe = 0;
    p.attackframe = 0;
    p.batblast = 0;
}

void CheckWeaponChange(objtype* ob) {
    playertype& p = Me(ob);
    if (p.weapondowntics || p.weaponuptics) return;
    if (!HasGuns(ob)) return;
    // In god or dog mode the weapon belongs to the mode, and the real ones wait in oldweapon and
    // oldmissileweapon.
    if (ob->flags & (FL_GODMODE | FL_DOGMODE)) return;

    if (godmode && Keyboard[sc_Insert]) {
        // Steps through the weapons by number and wraps from the dog to the pistol. Numbers up to
        // wp_mp40 go into the bullet slot, higher ones into the missile slot with ammunition.
        int32_t next = p.new_weapon == wp_dog ? wp_pistol : p.new_weapon + 1;
        if (next <= wp_mp40) {
            p.bulletweapon = next;
            p.HASBULLETWEAPON[next] = 1;
        } else {
            p.missileweapon = next;
            int32_t item = GetItemForWeapon(next);
            int32_t ammo = item >= 0 ? stats[item].ammo : 0;
            p.ammo = static_cast<int8_t>(ammo < 1 ? CHEATAMMO : ammo);
        }
        p.new_weapon = next;
        SelectWeapon(ob, p);
        return;
    }

    // Toggles between the two slots. Without a missile weapon the bullet weapon simply stays.
    if (p.buttonstate[bt_swapweapon]) {
        if (p.weapon != p.bulletweapon)
            p.new_weapon = p.bulletweapon;
        else if (p.missileweapon != wp_none)
            p.new_weapon = p.missileweapon;
        else
            return;
        SelectWeapon(ob, p);
        RedrawAmmo(ob);
        return;
    }
    if (p.buttonstate[bt_dropweapon] &&
        !(BATTLEMODE && gamestate.BattleOptions.WeaponPersistence)) {
        // Needs a weapon other than the bullet weapon in hand and a tile without a static. The
        // refusal sound plays on a fresh press, not while the button is held.
        if (p.bulletweapon != p.weapon && sprites[ob->tilex][ob->tiley] == nullptr)
            DropWeapon(ob);
        else if (IsLocal(ob) && !p.buttonheld[bt_dropweapon])
            PlayNoWaySound();
        return;
    }

    if (p.buttonstate[bt_pistol] && p.weapon != wp_pistol) {
        // Both fields are set, so a later swap returns to the gun chosen last. If several buttons
        // are down, the first match in this order wins.
        p.bulletweapon = p.new_weapon = wp_pistol;
        SelectWeapon(ob, p);
    } else if (p.buttonstate[bt_dualpistol] && p.HASBULLETWEAPON[wp_twopistol] &&
               p.weapon != wp_twopistol) {
        p.bulletweapon = p.new_weapon = wp_twopistol;
        SelectWeapon(ob, p);
    } else if (p.buttonstate[bt_mp40] && p.HASBULLETWEAPON[wp_mp40] && p.weapon != wp_mp40) {
        p.bulletweapon = p.new_weapon = wp_mp40;
        SelectWeapon(ob, p);
    } else if (p.buttonstate[bt_missileweapon] && p.missileweapon != wp_none &&
               p.weapon != p.missileweapon) {
        p.new_weapon = p.missileweapon;
        SelectWeapon(ob, p);
    }
}

// Meant for one call a tic: each call moves the picture one step and takes one tic off the
// counter.
void CheckWeaponStates(objtype* ob) {
    playertype& p = Me(ob);
    if (gamestate.battlemode == battle_Tag) {
        if (p.weapondowntics) {
            p.weaponheight = static_cast<int16_t>(p.weaponheight + WEAPONSTEP);
            if (--p.weapondowntics == 0)
                p.weapon = p.new_weapon = p.missileweapon = p.bulletweapon = p.oldweapon =
                    p.oldmissileweapon = wp_none;
        }
        if (p.weaponuptics) {
            p.weaponheight = static_cast<int16_t>(p.weaponheight - WEAPONSTEP);
            p.weaponuptics--;
        }
        return;
    }
    // During its attack the Kes moves 16 pixels a tic instead of 8, which makes the dip after a
    // shot quick.
    bool fastkes = p.weapon == wp_kes && ob->state != nullptr && ob->state->think == T_Attack;
    int32_t step = fastkes ? 2 * WEAPONSTEP : WEAPONSTEP;
    if (p.weapondowntics) {
        p.weaponheight = static_cast<int16_t>(p.weaponheight + step);
        p.weapondowntics--;
    } else if (p.weaponuptics) {
        p.weaponheight = static_cast<int16_t>(p.weaponheight - step);
        p.weaponuptics--;
    } else if (p.new_weapon == p.weapon && !p.NETCAPTURED) {
        // At rest the picture is pinned to 0, so an offset left over from the moves does not stay.
        p.weaponheight = 0;
    }
}

void DropWeapon(objtype* ob) {
    playertype& p = Me(ob);
    int32_t w = p.missileweapon;
    if (w == wp_none || w == wp_godhand || w == wp_dog || !ValidWeapon(w)) return;
    int32_t tx = ob->tilex, ty = ob->tiley;
    FindEmptyTile(&tx, &ty);
    // No free floor near: the weapon stays in hand.
    if (!IsFloorCode(MapSpot(tx, ty, PLANE_WALLS))) return;
    // The end of the static list tells whether an item was really spawned. If it has not changed,
    // the ammunition must not be written into some other item.
    statobj_t* before = LASTSTAT;
    SpawnStatic(tx, ty, GetItemForWeapon(w), DROPZOFFSET);
    statobj_t* dropped = LASTSTAT;
    // Longer than StartWeaponDown: 80 pixels give 80 / 3 = 26 tics instead of 10, and firing and
    // changing weapons wait for that count.
    p.weapondowntics = static_cast<int16_t>(WeaponScreenHeight(p.weapon) / 3);
    p.new_weapon = p.bulletweapon;
    if (dropped != nullptr && dropped != before) {
        gamestate.missiletotal++;
        // The rounds travel with the item, so this must happen before the player's own count is
        // set to -1 below.
        dropped->ammo = p.ammo;
        dropped->flags &= ~FL_RESPAWN;
        if (!StillActive(dropped)) MakeStatActive(dropped);
    }
    // Remembers the player's tile, which differs from the item's when FindEmptyTile had to move
    // it.
    p.weaponx = ob->tilex;
    p.weapony = ob->tiley;
    p.ammo = -1;
    p.missileweapon = wp_none;
    RedrawAmmo(ob);
}

void SaveWeapons(objtype* ob) {
    // A player already in a mode is skipped, or the mode's weapon would overwrite the saved ones.
    // For the same reason the call must come before the mode's flag is set.
    if (ob->flags & (FL_GODMODE | FL_DOGMODE)) return;
    playertype& p = Me(ob);
    StartWeaponDown(p);
    // Saves new_weapon, not weapon, so a change that was under way is finished when the mode ends.
    p.oldweapon = p.new_weapon;
    p.oldmissileweapon = p.missileweapon;
    p.oldshapeoffset = ob->shapeoffset;
}

// Relies on an earlier SaveWeapons. The old weapon returns by the usual way down and up; ammo is
// not part of what was saved.
void ResetWeapons(objtype* ob) {
    playertype& p = Me(ob);
    StartWeaponDown(p);
    p.new_weapon = p.oldweapon;
    p.missileweapon = p.oldmissileweapon;
    ob->shapeoffset = static_cast<int16_t>(p.oldshapeoffset);
    p.weaponframe = 0;
    p.attackframe = 0;
    RedrawAmmo(ob);
}

void SetWhoHaveWeapons() {
    constexpr int32_t TEMP2_GOD = 6, TEMP2_DOG = 8;
    for (int32_t i = 0; i < numplayers && i < MAXPLAYERS; i++) {
        objtype* ob = PLAYER[i];
        if (ob == nullptr) continue;
        playertype& p = PLAYERSTATE[i];
        if (!gamestate.PlayerHasGun[i]) {
            if (ob->temp2 == TEMP2_DOG || ob->temp2 == TEMP2_GOD) {
                bool dog = ob->temp2 == TEMP2_DOG;
                // Ends the mode with an empty hand, since ResetWeapons takes new_weapon from here.
                p.oldweapon = wp_none;
                ResetWeapons(ob);
                if (dog && ob->state != nullptr && (ob->state->condition & SF_DOGSTATE))
                    NewState(ob, &s_player);
            } else {
                p.new_weapon = wp_none;
                SelectWeapon(ob, p);
            }
            p.batblast = 0;
            p.weaponframe = 0;
            p.attackframe = 0;
            continue;
        }
        // A player who may carry guns and holds a weapon keeps it unchanged.
        if (p.weapon != wp_none) continue;
        int32_t w;
        // The missile weapon comes back only with rounds left. Otherwise the bullet weapon is
        // used, and a player without one is given the pistol.
        if (p.missileweapon != wp_none && p.ammo > 0) {
            w = p.missileweapon;
        } else {
            if (p.bulletweapon == wp_none) {
                p.bulletweapon = wp_pistol;
                p.HASBULLETWEAPON[wp_pistol] = 1;
            }
            w = p.bulletweapon;
            p.ammo = -1;
        }
        p.weapon = p.new_weapon = w;
        p.weapondowntics = 0;
        p.attackframe = 0;
        p.weaponframe = 0;
        // Raises the weapon directly, without BringUpNextWeapon, as there is nothing to lower. The
        // pistol's 100 pixels give 12 tics from height 96.
        p.weaponuptics = static_cast<int16_t>(WeaponScreenHeight(w) / 8);
        p.weaponheight = static_cast<int16_t>(p.weaponuptics * 8);
        if (ob == player) DrawBarAmmo(false);
    }
}

}  // namespace zorv
