/*
 * Carries out enemy attacks once a state has been entered: bullets, missiles, theft, life drain
 * and the sideways dodge of the strike guard. The A_ routines run as state actions and do their
 * work only when ticcount is 0, most of them moving the actor on every call before that. Bullet
 * attacks need ob->target, while missile attacks aim straight at player. What a guard stole, or
 * how many shots a burst has left, lives in the actor's temp2 and temp3, which the chase code also
 * reads and sets.
 */
#include <cstdlib>

#include "actors/damage.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/missiles.h"
#include "actors/movement.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/random.h"
#include "battle/battle.h"
#include "player/player_state.h"
#include "player/upcalls.h"
#include "player/weapons.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/trig_tables.h"
#include "world/areas.h"
#include "world/statics.h"

namespace zorv {

namespace {

constexpr int32_t ENEMYBULLETDAMAGE = 10;
constexpr int32_t MAXAIMPITCH = 170;
constexpr fixed STOLENWEAPONRANGE = 0xC000;  // a blitz guard fires what it stole from beyond
constexpr int32_t DRUNKVOLLEY = 5;
// Equal to GRABREACH in the chase code, which starts a grab only strictly inside this distance.
// InReach also accepts the exact limit, so a grab just begun is not dropped unless someone moves.
constexpr fixed REACH = 0xB000;  // the hands of a death monk or blitz guard
constexpr int32_t REACHHEIGHT = 44;
constexpr int32_t GRENADEFLIGHT = 0x50000;
constexpr int32_t DIRIDAMISSILERISE = 20;
constexpr int32_t WALLGUNPITCH = 10240;
constexpr fixed ROLLREACH = 2 * 0x10000;
constexpr int32_t ROLLSPEED = 2336;
constexpr int32_t DODGESPEED = 2848;
constexpr int32_t DODGEANGLE = 42;
constexpr fixed DODGEREACH = 0x50000;
constexpr int32_t DODGEHEIGHT = 32;
constexpr int32_t QUARTERTURN = FINEANGLES / 4;

// Blitz guard: what it stole (item number, 0 none) and its ammunition.
int32_t& StolenItem(objtype& ob) {
    return ob.temp3;
}
int32_t& StolenAmmo(objtype& ob) {
    return ob.temp2;
}
// Burst enemies and the wall gun: shots left.
int32_t& ShotsLeft(objtype& ob) {
    // This is the same field as StolenItem, so for a blitz guard temp3 is an item number and not a
    // count.
    return ob.temp3;
}

bool IsProtection(int32_t item) {
    return item == stat_gasmask || item == stat_bulletproof || item == stat_asbesto;
}

bool InReach(const objtype* ob, const objtype* p) {
    return std::abs(p->x - ob->x) <= REACH && std::abs(p->y - ob->y) <= REACH &&
           std::abs(p->z - ob->z) <= REACHHEIGHT;
}

void FireAtPlayer(objtype* ob, classtype cls, int32_t speed, const statetype* state,
                  int32_t offset) {
    SpawnMissile(ob, cls, speed, AngleBetween(ob, player), state, offset);
}

void FireStolenWeapon(objtype* ob) {
    int32_t weapon = GetWeaponForItem(StolenItem(*ob));
    // An item with no matching weapon fires nothing, yet the turn still costs a round below.
    if (weapon >= 0 && weapon < NUMWEAPONTYPES) {
        const missile_stats& m = PlayerMissileData[weapon];
        int32_t volley = m.obclass == p_drunkmissileobj ? DRUNKVOLLEY : 1;
        for (int32_t i = 0; i < volley; i++)
            FireAtPlayer(ob, m.obclass, m.speed, m.state, m.offset);
    }
    ob->target = nullptr;
    // One round goes per volley, however many missiles it holds. At zero the item is forgotten,
    // and since Grab refuses while temp3 is set, only then can the guard steal again.
    if (--StolenAmmo(*ob) <= 0) StolenItem(*ob) = 0;
}

void FireBullet(objtype* ob, objtype* target) {
    int32_t savedangle = ob->angle;
    ob->angle = static_cast<int16_t>(AngleBetween(ob, target));
    int32_t d =
        atan2_appx(FindDistance(target->x - ob->x, target->y - ob->y), (target->z - ob->z) << 10);
    ob->yzangle = static_cast<int16_t>(
        d <= MAXAIMPITCH || d >= FINEANGLES - MAXAIMPITCH ? FINEANGLES - d : MAXAIMPITCH);
    // Later classes and higher difficulty shoot better. At difficulty 2, one class above
    // lowguardobj, skill is 2 * 64 + 16 = 144; a roll of 200 gives aim 200 * 144 >> 8 = 112, so
    // RayShoot gets 255 - 112 = 143. Rolls under 128 count as 128.
    int32_t skill = gamestate.difficulty * 64 + (ob->obclass - lowguardobj) * 16;
    int32_t aim = (std::max<int32_t>(GameRNG(), 128) * skill) >> 8;
    RayShoot(ob, ENEMYBULLETDAMAGE, 255 - std::min<int32_t>(255, aim));
    ob->angle = static_cast<int16_t>(savedangle);
    SD_PlaySoundRTP(BAS[ob->obclass].fire, ob->x, ob->y);
    MISCVARS->madenoise = true;
}

void WallGunVolley(objtype* ob) {
    if (ShotsLeft(*ob) == 0) {
        NewState(ob, &s_wallrestore);
        return;
    }
    // Flipping temp2 between 0 and 1 makes the gun alternate missiles and shurikens.
    ob->temp2 ^= 1;
    ShotsLeft(*ob)--;
    // The pitch is changed only for the shot and put back after it is spawned.
    int32_t savedpitch = ob->yzangle;
    int32_t rise = GameRNG() < 128 ? WALLGUNPITCH : -WALLGUNPITCH;
    ob->yzangle =
        static_cast<int16_t>(atan2_appx(FindDistance(player->x - ob->x, player->y - ob->y), rise));
    if (ob->temp2 == 1)
        FireAtPlayer(ob, missileobj, 0x4000, &s_missile1, 0x8000);
    else
        FireAtPlayer(ob, bigshurikenobj, 0x4000, &s_bstar1, 0x8000);
    ob->yzangle = static_cast<int16_t>(savedpitch);
    SD_PlaySoundRTP(BAS[ob->obclass].fire, ob->x, ob->y);
}

// Takes a protection, else the missile weapon, from the player.
void Steal(objtype* ob, objtype* p) {
    // A player's dirchoosetime holds its index into PLAYERSTATE, not a direction timer as it does
    // for enemies.
    playertype& ps = PLAYERSTATE[p->dirchoosetime];
    constexpr struct {
        uint32_t flag;
        int32_t item;
    } kProtections[] = {{FL_GASMASK, stat_gasmask},
                        {FL_BULLETPROOF, stat_bulletproof},
                        {FL_ASBESTOS, stat_asbesto}};
    // One call takes one thing, in table order. Grab starts the theft only when a missile weapon
    // is carried, yet a player who also wears a gas mask loses just the mask and keeps the weapon.
    for (const auto& prot : kProtections) {
        if (!(p->flags & prot.flag)) continue;
        p->flags &= ~prot.flag;
        StolenItem(*ob) = prot.item;
        ps.protectiontime = 1;
        GM_UpdateBonus(ps.poweruptime, 1);
        return;
    }
    if (ps.missileweapon == wp_none) return;
    NewState(p, &s_player);
    ps.new_weapon = ps.bulletweapon;
    ps.weaponframe = ps.attackframe = 0;
    // Item and ammunition must be copied before the lines below set ammo to -1 and missileweapon
    // to wp_none.
    StolenItem(*ob) = GetItemForWeapon(ps.missileweapon);
    StolenAmmo(*ob) = ps.ammo;
    ps.ammo = -1;
    // Only a weapon in hand has to be lowered; if the bullet weapon is already up, there is
    // nothing to drop.
    if (ps.weapon == ps.missileweapon)
        ps.weapondowntics = static_cast<int16_t>(WeaponScreenHeight(ps.weapon) / 8);
    ps.missileweapon = wp_none;
    DrawBarAmmo(false);
}

}  // namespace

void A_Shoot(objtype* ob) {
    ActorMovement(ob);
    ob->flags |= FL_FULLBRIGHT;
    if (ob->obclass == strikeguardobj) ob->flags &= ~FL_NOFRICTION;
    if (ob->ticcount != 0) return;
    // Whoever enters a shooting state must set target first, as StartAttack does; a null one is a
    // fatal setup error, whereas a target that is no actor just cancels the shot.
    if (ob->target == nullptr)
        Error("an instance of %s called shoot without a target\n", ClassName(ob->obclass));
    ob->flags &= ~FL_FULLBRIGHT;
    objtype* target = AsActor(ob->target);
    if (target == nullptr) {
        ob->target = nullptr;
        return;
    }
    // A stolen weapon is fired only from a distance on at least one axis and from difficulty 2 up.
    // Closer in, the guard uses plain bullets and saves the ammunition.
    if (ob->obclass == blitzguardobj && StolenItem(*ob) != 0 && !IsProtection(StolenItem(*ob)) &&
        gamestate.difficulty >= 2 &&
        (std::abs(target->x - ob->x) > STOLENWEAPONRANGE ||
         std::abs(target->y - ob->y) > STOLENWEAPONRANGE)) {
        FireStolenWeapon(ob);
        return;
    }
    bool connected = ValidAreanumber(ob->areanumber) && areabyplayer[ob->areanumber];
    if (connected || target->obclass != playerobj) FireBullet(ob, target);
    // A burst keeps its target, because the next shot comes back through here and would hit the
    // error above.
    if (!((ob->flags & FL_REPEATFIRE) && ShotsLeft(*ob) != 0)) ob->target = nullptr;
}

void A_Repeat(objtype* ob) {
    ActorMovement(ob);
    if (ob->ticcount != 0) return;
    int32_t old = ShotsLeft(*ob);
    // With 3 shots left, three calls take the count to 2, to 1 and then to 0, and the last one
    // sends the actor back to the chase.
    if (old <= 1) {
        ShotsLeft(*ob) = 0;
        NewState(ob, UpdateState(CHASE, ob->obclass));
    } else {
        ShotsLeft(*ob) = old - 1;
    }
}

void A_MissileWeapon(objtype* ob) {
    if (ob->obclass != wallopobj && ob->obclass != roboguardobj) ActorMovement(ob);
    if (ob->ticcount != 0 || player == nullptr) return;
    const int32_t fire = BAS[ob->obclass].fire;
    switch (ob->obclass) {
        case overpatrolobj:
            FireAtPlayer(ob, netobj, 0x4000, &s_bolocast1, 0x8000);
            SD_PlaySoundRTP(fire + 1, ob->x, ob->y);
            break;
        case morvekenforcerobj:
            FireAtPlayer(ob, grenadeobj, 0x4000, &s_grenade1, 0x8000);
            // new_ is taken to be the grenade just spawned, so nothing else may be spawned between
            // the two lines.
            new_->temp1 = GRENADEFLIGHT;
            SD_PlaySoundRTP(fire + 1, ob->x, ob->y);
            break;
        case dfiremonkobj:
            FireAtPlayer(ob, fireballobj, 0x4000, &s_monkfire1, 0x8000);
            SD_PlaySoundRTP(fire, ob->x, ob->y);
            break;
        case roboguardobj:
            FireAtPlayer(ob, shurikenobj, 8192, &s_robogrdshuriken1, 0x10000);
            SD_PlaySoundRTP(fire, ob->x, ob->y);
            break;
        case b_diridaobj:
            // The player may have slipped behind cover since the attack began, so the line of fire
            // is checked again; without it no missile or noise is made.
            if (!CheckLine(ob, player, SHOOT)) {
                NewState(ob, UpdateState(CHASE, ob->obclass));
                return;
            }
            FireAtPlayer(ob, missileobj, 0x4000, &s_missile1, 0x8000);
            new_->z -= DIRIDAMISSILERISE;
            SD_PlaySoundRTP(fire, ob->x, ob->y);
            break;
        case wallopobj:
            WallGunVolley(ob);
            break;
        default:
            return;
    }
    MISCVARS->madenoise = true;
}

void A_Steal(objtype* ob) {
    ActorMovement(ob);
    if (player == nullptr) return;
    // Reach is tested on every call, not just the last, so a player who backs off in time loses
    // nothing.
    if (!InReach(ob, player)) {
        NewState(ob, &s_blitzchase1);
        return;
    }
    if (ob->ticcount != 0) return;
    SD_PlaySoundRTP(SD_BLITZSTEALSND, ob->x, ob->y);
    Steal(ob, player);
}

void A_Drain(objtype* ob) {
    if (player == nullptr) return;
    if (!InReach(ob, player)) {
        NewState(ob, &s_dmonkshoot5);
        return;
    }
    if (ob->ticcount != 0) return;
    // A roll of 200 drains 200 >> 3 = 25 points.
    int32_t r = GameRNG() >> 3;
    DamageThing(player, r);
    int32_t full = starthitpoints[gamestate.difficulty][ob->obclass];
    // The monk heals by the rolled amount but never above its starting hitpoints for this
    // difficulty: 10 points short, a drain of 25 restores only 10.
    ob->hitpoints = static_cast<int16_t>(std::min(ob->hitpoints + r, full));
    Collision(player, ob, 0, 0);
    if (player->flags & FL_DYING) {
        player->target = ob;
        BATTLE_CheckGameStatus(battle_player_killed, player->dirchoosetime);
    }
    SD_PlaySoundRTP(SD_MONKGRABSND, ob->x, ob->y);
}

void AvoidPlayerMissile(objtype* ob) {
    objtype* m = PLAYER0MISSILE;
    if (m == nullptr || GameRNG() > 160 || ob->momentumz != 0) return;
    // A guard already rolling or recovering finishes that first.
    if (ob->state->think == T_Roll || ob->state->think == T_Reset) return;
    int32_t g = AngleBetween(m, ob);
    int32_t off = std::abs(((m->angle - g) & (FINEANGLES - 1)));
    // The masked difference runs the long way round for headings just below g, so it is folded:
    // 2040 of 2048 becomes 8, well within DODGEANGLE.
    if (off > FINEANGLES / 2) off = FINEANGLES - off;
    if (off > DODGEANGLE) return;
    if (std::abs(m->x - ob->x) > DODGEREACH || std::abs(m->y - ob->y) > DODGEREACH ||
        std::abs(m->z - ob->z) > DODGEHEIGHT)
        return;
    auto gap = [&](int32_t a) {
        int32_t d = std::abs((m->angle - a) & (FINEANGLES - 1));
        return d > FINEANGLES / 2 ? FINEANGLES - d : d;
    };
    ob->momentumx = ob->momentumy = 0;
    int32_t saved = ob->speed;
    ob->speed = DODGESPEED;
    // The roll goes away from the side the missile leans to. With g = 512 and a missile heading of
    // 500, the gaps are 500 to angle 0 and 524 to angle 1024, so the guard rolls left along 1024.
    if (gap(g - QUARTERTURN) < gap(g + QUARTERTURN)) {
        NewState(ob, &s_strikerollleft1);
        ParseMomentum(ob, (g + QUARTERTURN) & (FINEANGLES - 1));
    } else {
        NewState(ob, &s_strikerollright1);
        ParseMomentum(ob, (g - QUARTERTURN) & (FINEANGLES - 1));
    }
    ob->speed = saved;
    ob->flags |= FL_NOFRICTION;
    ob->target = player;
}

void SelectRollDir(objtype* ob) {
    bool right = ob->state == &s_strikerollright1;
    // The angle runs from guard to player here, but from missile to guard in AvoidPlayerMissile,
    // which is why a right roll adds the quarter turn here and subtracts it there.
    int32_t angle = AngleBetween(ob, player) + (right ? QUARTERTURN : -QUARTERTURN);
    angle &= FINEANGLES - 1;
    fixed tryx = ob->x + FixedMul(ROLLREACH, costable[angle]);
    fixed tryy = ob->y - FixedMul(ROLLREACH, sintable[angle]);
    // Without room two tiles to the side, the roll gets no new momentum and dirchoosetime is 0.
    if (!QuickSpaceCheck(ob, tryx, tryy)) {
        ob->dirchoosetime = 0;
        return;
    }
    int32_t saved = ob->speed;
    // ParseMomentum works from ob->speed, so the roll speed is lent for the call and the normal
    // speed restored.
    ob->speed = ROLLSPEED;
    ParseMomentum(ob, angle);
    ob->speed = saved;
    ob->flags |= FL_NOFRICTION;
    ob->dirchoosetime = 5;
}

void T_Roll(objtype* ob) {
    ActorMovement(ob);
}

void T_Reset(objtype* ob) {
    ActorMovement(ob);
    if (ob->ticcount != 0) return;
    // Friction returns and the leftover slide is stopped only at the end of the state.
    ob->flags &= ~FL_NOFRICTION;
    ob->dirchoosetime = 0;
    ob->momentumx = ob->momentumy = 0;
}

}  // namespace zorv
