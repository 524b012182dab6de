// What a missile does when it strikes something: the state it enters, the damage it carries,
// and the reactions of the struck actor.
#include <cstdlib>

#include "actors/damage.h"
#include "actors/explosions.h"
#include "actors/missiles.h"
#include "actors/sight.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "actors/states.h"
#include "actors/upcalls.h"
#include "base/random.h"
#include "battle/battle.h"
#include "player/player_state.h"
#include "player/upcalls.h"
#include "player/weapons.h"
#include "sound/songs.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "world/statics.h"

namespace zorv {

namespace {

// This is three tiles, since a tile is 0x10000 units wide.
constexpr int32_t RAMRANGE = 0x30000;
constexpr int32_t BOSSDEFEATEDSONG = 2;
// The fly-on test in ApplyClassRow covers the classes from playerobj up to this one, so it depends
// on the order of the class enumeration. MeetActor in missiles.cpp compares against wallopobj on
// its own, and the two must agree.
constexpr int32_t KESFLIESON_LASTCLASS = wallopobj;
// Message types of the notices posted here.
constexpr int32_t NOTICE_BOSSDEFEATED = 7;
constexpr int32_t NOTICE_NETTED = 69;

bool IsSurface(const thing_t* hit) {
    // Callers pass null for a ceiling, a floor or a masked wall, none of which comes with a thing
    // to name.
    if (hit == nullptr) return true;
    switch (hit->which) {
        case WALL:
        case DOOR:
        case PWALL:
        case MWALL:
            return true;
        case ACTOR:
            return static_cast<const objtype*>(hit)->obclass == inertobj;
        default:
            return false;
    }
}

// Unlike IsSurface, this rejects null and inert actors, so a wall fire's shot that meets the floor
// explodes instead of burning out.
bool IsWallEntry(const thing_t* hit) {
    return hit != nullptr &&
           (hit->which == WALL || hit->which == DOOR || hit->which == PWALL || hit->which == MWALL);
}

bool OwnerIs(const thing_t* owner, classtype c) {
    const objtype* a = AsActor(const_cast<thing_t*>(owner));
    return a != nullptr && a->obclass == c;
}

void Explode(objtype* ob) {
    NewState(ob, &s_explosion1);
}

// A thrown net caught the single player.
void CatchInNet(objtype* victim, int32_t r, int32_t* damage) {
    // The caller's damage stays at zero on this return, so a protected player is neither caught
    // nor hurt.
    if ((victim->flags & (FL_GODMODE | FL_DOGMODE)) || godmode) return;
    *damage = (r >> 4) + 5;
    playertype& p = PlayerStateOf(*victim);
    p.NETCAPTURED = -1;
    // The weapon is lowered over a time that grows with its height on screen, and the frame
    // counters below are cleared so that no attack is left half played.
    p.weapondowntics = static_cast<int16_t>(WeaponScreenHeight(p.weapon) / 8);
    NewState(victim, &s_player);
    p.weaponframe = 0;
    p.attackframe = 0;
    p.batblast = 0;
    if (!p.HASKNIFE) AddMessage("Wiggle left and right to get out of net!", NOTICE_NETTED);
}

// Sets the missile's state by its class and returns the damage it carries.
int32_t ApplyClassRow(objtype* ob, thing_t* hitwhat, int32_t r) {
    // An inert actor counts as a surface, so hitactor stays null for it and only the class rows
    // below react to the hit.
    objtype* hitactor = IsSurface(hitwhat) ? nullptr : AsActor(hitwhat);
    bool hitstatic = hitwhat != nullptr && hitwhat->which == SPRITE;
    const thing_t* owner = ob->whatever;
    // Flying on means only that no explosion state is set. MissileHit also has to leave the
    // momentum of these two classes alone, and MeetActor has to let the scan go on. Walls and null
    // give false, as both hitactor and hitstatic are unset.
    auto flies_on = [&] {
        if (hitactor != nullptr)
            return hitactor->obclass >= playerobj && hitactor->obclass <= KESFLIESON_LASTCLASS;
        return hitstatic && (static_cast<statobj_t*>(hitwhat)->flags & FL_SHOOTABLE) != 0;
    };
    switch (ob->obclass) {
        case inertobj:
            NewState(ob, nullptr);
            return 0;
        case shurikenobj:
            Explode(ob);
            // A roll of 200 gives 200 >> 3 = 25, then 55 >> 2 = 13.
            return ((r >> 3) + 30) >> 2;
        case wallfireobj:
            NewState(ob, IsWallEntry(hitwhat) ? &s_crossdone1 : &s_explosion1);
            return EnvironmentDamage(ob);
        case netobj: {
            NewState(ob, nullptr);
            // The flag is cleared on every kind of impact, whether or not the net caught somebody.
            MISCVARS->NET_IN_FLIGHT = false;
            int32_t d = 0;
            // Only the first player can be caught; anyone else struck by a net takes no damage
            // from it.
            if (hitactor != nullptr && hitactor == PLAYER[0]) CatchInNet(hitactor, r, &d);
            return d;
        }
        case h_mineobj:
        case grenadeobj:
        case dmfballobj:
            Explode(ob);
            return (r >> 3) + 20;
        case fireballobj:
            Explode(ob);
            return (r >> 3) + 10;
        case bigshurikenobj:
            NewState(ob, &s_oshurikenhit1);
            // A roll of 200 gives 6 when wallopobj threw it, otherwise (100 + 120) / 10 = 22.
            return OwnerIs(owner, wallopobj) ? r >> 5 : (4 * (r >> 3) + 120) / 10;
        case missileobj: {
            Explode(ob);
            int32_t d = OwnerIs(owner, wallopobj) ? r >> 5 : (r >> 3) + 30;
            // Statics, and actors other than b_zodavureobj, take three eighths of the damage. A
            // roll of 200 makes 55, which drops to 165 >> 3 = 20.
            if (hitstatic || (hitactor != nullptr && hitactor->obclass != b_zodavureobj))
                d = (3 * d) >> 3;
            return d;
        }
        case NMEsaucerobj:
            Explode(ob);
            return 2 * (r >> 3) + 60;
        case dm_weaponobj:
        case dm_heatseekobj:
            Explode(ob);
            return 20;
        case dm_spitobj:
            NewState(ob, &s_spithit1);
            return gamestate.difficulty == 3 ? 45 : 30;
        case p_bazookaobj:
            Explode(ob);
            // A roll of 200 gives 12 + 30 = 42 from a blitzguardobj and 50 + 160 = 210 from any
            // other owner.
            return OwnerIs(owner, blitzguardobj) ? (r >> 4) + 30 : 2 * (r >> 3) + 160;
        case p_firebombobj: {
            Explode(ob);
            int32_t d = 2 * (r >> 3) + 180;
            ob->temp3 = 4;
            SpawnFirebomb(ob, d, 4);
            return d;
        }
        case p_firewallobj:
            // The bonus is noted for a direct hit on a player, then the row shares the damage of
            // the two classes below.
            if (hitactor != nullptr && hitactor->obclass == playerobj)
                gamestate.DOGROUNDZEROBONUS = true;
            [[fallthrough]];
        case p_heatseekobj:
        case p_splitmissileobj:
            Explode(ob);
            return 2 * (r >> 3) + 100;
        case p_drunkmissileobj:
            Explode(ob);
            return (r >> 3) + 25;
        case p_kesobj:
            if (!flies_on()) Explode(ob);
            return 2 * (r >> 3) + 280;
        case p_godballobj:
            if (!flies_on()) Explode(ob);
            // Dropping the target makes HeatSeek look for a new one instead of circling back to
            // what was just struck.
            ob->target = nullptr;
            return 500;
        default:
            // A class without a row keeps its flight state and does no damage, so a new missile
            // class needs a row of its own.
            return 0;
    }
}

// Players are named to the battle code by their dirchoosetime. A death with no player behind it is
// reported as a plain player death.
void ReportPlayerKill(const thing_t* owner, objtype* victim, bool airborne) {
    const objtype* killer = AsActor(const_cast<thing_t*>(owner));
    if (killer != nullptr && killer->obclass == playerobj)
        BATTLE_PlayerKilledPlayer(
            airborne ? battle_kill_with_missile_in_air : battle_kill_with_missile,
            killer->dirchoosetime, victim->dirchoosetime);
    else
        BATTLE_CheckGameStatus(battle_player_killed, victim->dirchoosetime);
}

// This has to run before Push, which reads FL_GIBONDEATH to set the supergib flag.
void MarkKilled(objtype* missile, objtype* target) {
    if (missile->obclass == p_godballobj)
        target->flags |= FL_VAPORIZE | FL_FULLBRIGHT;
    else
        target->flags |= FL_GIBONDEATH;
}

void HitBoss(thing_t* owner, objtype* target, int32_t damage) {
    DamageThing(target, damage);
    if (!(target->flags & FL_ALERTED)) FirstSighting(target);
    // A boss that survives takes no push. The b_zodavureobj also defends itself and picks its next
    // move by distance: it rams when the first player is within three tiles on both axes,
    // otherwise, or with no first player, it lays mines.
    if (target->hitpoints > 0) {
        MISCVARS->REDTIME = damage >> 1;
        if (target->obclass == b_zodavureobj) {
            NewState(target, &s_zodavuredefend);
            objtype* p0 = PLAYER[0];
            bool near = p0 != nullptr && std::abs(p0->x - target->x) <= RAMRANGE &&
                        std::abs(p0->y - target->y) <= RAMRANGE;
            MISCVARS->HRAMMING = near ? 1 : 0;
            MISCVARS->HMINING = near ? 0 : 1;
            target->dirchoosetime = static_cast<int16_t>(near ? 0 : 5);
            target->targettilex = target->targettiley = 0;
            // MissileHitActor has just stored the attacker here; a surviving b_zodavureobj forgets
            // it again.
            target->target = nullptr;
        }
        return;
    }
    (void)owner;
    // MissileHitActor turns away targets with this flag, so later missiles cannot repeat the
    // death, its notice or the song.
    target->flags |= FL_DYING;
    target->momentumx = target->momentumy = target->momentumz = 0;
    NewState(target, UpdateState(DIE, target->obclass));
    const char* notice = target->obclass == b_diridaobj     ? "Dirida defeated!"
                         : target->obclass == b_zodavureobj ? "Vozar defeated!"
                                                            : "NME defeated!";
    AddMessage(notice, NOTICE_BOSSDEFEATED);
    MU_StartSong(BOSSDEFEATEDSONG);
}

void Push(thing_t* owner, objtype* target, int32_t hitmomx, int32_t hitmomy) {
    // Collision learns about the supergib through this shared flag, not an argument, so the flag
    // must be lowered right after the call or it would leak into the next collision.
    MISCVARS->supergibflag = OwnerIs(owner, playerobj) && (target->flags & FL_GIBONDEATH);
    Collision(target, owner, hitmomx, hitmomy);
    MISCVARS->supergibflag = false;
}

}  // namespace

// Runs one impact from start to end: it detaches and silences the missile, lets ApplyClassRow
// choose state and damage, plays the sounds, then passes the damage to the struck actor or static.
void MissileHit(objtype* ob, thing_t* hitwhat) {
    if (missobj == ob) missobj = nullptr;
    if (PLAYER0MISSILE == ob) PLAYER0MISSILE = nullptr;
    ob->momentumz = 0;
    if (ob->soundhandle != -1) SD_StopSound(ob->soundhandle);
    ob->soundhandle = -1;
    ob->flags &= ~FL_SHOOTABLE;
    // A missile already exploding has had its impact, so a second call must not deal damage again.
    if (FirstExplosionState(ob->state)) return;

    int32_t r = GameRNG();
    thing_t* owner = ob->whatever;
    // The momentum is saved before it is zeroed below, because the struck actor is pushed with the
    // speed the missile had on arrival.
    int32_t momx = ob->momentumx, momy = ob->momentumy;
    objtype* hitactor = nullptr;
    statobj_t* hitstatic = nullptr;
    if (IsSurface(hitwhat)) {
        // A missile this far above the ceiling line is over open sky, so it vanishes without
        // explosion, sound or damage. ob->z is the height before the rejected step, not the height
        // that was tried.
        if (ob->z < -30) {
            NewState(ob, &s_megaremove);
            return;
        }
        ob->momentumx = ob->momentumy = 0;
    } else if (hitwhat->which == ACTOR) {
        hitactor = static_cast<objtype*>(hitwhat);
        if (ob->obclass != p_kesobj && ob->obclass != p_godballobj)
            ob->momentumx = ob->momentumy = 0;
        if (hitactor->obclass == b_diridaobj) MISCVARS->VURI_SHOOTING = 0;
    } else if (hitwhat->which == SPRITE) {
        hitstatic = static_cast<statobj_t*>(hitwhat);
        if (ob->obclass != p_kesobj && ob->obclass != p_godballobj)
            ob->momentumx = ob->momentumy = 0;
    }

    int32_t damage = ApplyClassRow(ob, hitwhat, r);
    if (BAS[ob->obclass].hit != 0) SD_PlaySoundRTP(BAS[ob->obclass].hit, ob->x, ob->y);
    // An inert missile or a net has no state left by now, hence the null test.
    if (ob->state != nullptr && FirstExplosionState(ob->state))
        SD_PlaySoundRTP(SD_EXPLODESND, ob->x, ob->y);

    if (hitactor != nullptr) {
        MissileHitActor(owner, ob, hitactor, damage, momx, momy);
        // The sphere keeps its momentum and hands it to the enemy, which is carried along with it.
        // This comes after MissileHitActor so that it overrides the push given there.
        if (ob->obclass == p_kesobj && hitactor->obclass <= dfiremonkobj) {
            hitactor->momentumx = ob->momentumx;
            hitactor->momentumy = ob->momentumy;
        }
    } else if (hitstatic != nullptr) {
        DamageThing(hitstatic, damage);
        // An explosion that was the last actor spawned inherits the missile's owner, which keeps
        // the link from shooter to blast.
        if (new_ != nullptr && FirstExplosionState(new_->state)) new_->whatever = owner;
    }
}

void MissileHitActor(thing_t* owner, objtype* missile, objtype* target, int32_t damage,
                     int32_t hitmomx, int32_t hitmomy) {
    if ((target->flags & (FL_NMEPART | FL_DYING)) || !(target->flags & FL_SHOOTABLE)) return;
    classtype c = target->obclass;
    if (c == wallopobj || c == b_darkmonkobj) return;
    if (c == b_darksnakeobj) {
        // A struck link is open to damage only at level 3 and while its temp3 is set. The damage
        // goes to SNAKEEND rather than to the link, and clearing temp3 below shuts this link to
        // further hits until it is set again.
        if (SNAKELEVEL != 3 || target->temp3 == 0) return;
        if (SNAKEEND != nullptr) DamageThing(SNAKEEND, damage);
        bool head = target->state != nullptr && target->state->think == T_DarkSnakeChase;
        NewState(target, head ? &s_redheadhit : &s_redlinkhit);
        target->temp3 = 0;
        return;
    }
    if (c == playerobj || c == b_zodavureobj) target->target = owner;
    switch (c) {
        case NMEsaucerobj:
            NewState(target, &s_explosion1);
            target->flags &= ~FL_SHOOTABLE;
            return;
        case collectorobj:
            // Once SpawnEluder is set the collector ignores missiles.
            if (gamestate.SpawnEluder) return;
            [[fallthrough]];
        case roboguardobj:
            DamageThing(target, damage);
            Collision(target, owner, 0, 0);
            return;
        case patrolgunobj:
            DamageThing(target, damage);
            if (target->hitpoints <= 0) {
                target->flags |= FL_DYING;
                target->momentumx = target->momentumy = target->momentumz = 0;
                NewState(target, target->temp1 == -1 ? &s_robogrddie1 : &s_gundie1);
            }
            return;
        case b_diridaobj:
        case b_zodavureobj:
        case b_robobossobj:
            HitBoss(owner, target, damage);
            return;
        case playerobj: {
            playertype& p = PlayerStateOf(*target);
            // Asbestos armour pays with three units of time per point of damage and stops at 1.
            // With 100 left, 30 damage leaves 10 and 40 damage leaves 1. A p_godballobj goes
            // through it.
            if ((target->flags & FL_ASBESTOS) && missile->obclass != p_godballobj) {
                int32_t left = p.protectiontime - 3 * damage;
                p.protectiontime = static_cast<int16_t>(left < 1 ? 1 : left);
                if (target == player) GM_UpdateBonus(p.protectiontime, 0);
            } else {
                DamageThing(target, damage);
                if (target->hitpoints <= 0 || p.health <= 0) MarkKilled(missile, target);
                // Whether the victim was in the air is read before Push, since the collision may
                // change its momentum.
                if (p.health <= 0) ReportPlayerKill(owner, target, target->momentumz != 0);
            }
            Push(owner, target, hitmomx, hitmomy);
            return;
        }
        default:
            DamageThing(target, damage);
            // Only classes up to dfiremonkobj are marked for a special death; larger ones just
            // take the damage and the push.
            if (c <= dfiremonkobj && target->hitpoints <= 0) MarkKilled(missile, target);
            Push(owner, target, hitmomx, hitmomy);
            if (c == blitzguardobj && OwnerIs(owner, playerobj)) target->flags |= FL_TARGETED;
            return;
    }
}

}  // namespace zorv
