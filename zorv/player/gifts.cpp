/*
 * Applies what a player gains to the game's counters and keeps the status bar's cached digit
 * strings in step with them. Score, lives and keys go to gamestate or the local player's state,
 * while health and weapons go to the state of the actor passed in. A full set of Morveks overflows
 * into GiveLives. The weapon functions do not swap the weapon at once: they record new_weapon and
 * start the old one moving down, and they may also put a static on the player's tile through
 * LeaveItem.
 */
#include "player/gifts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/battle.h"
#include "player/upcalls.h"
#include "player/weapons.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "world/map.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {

STR ScoreStr, LivesStr, MorvekStr, KillStr;

namespace {

constexpr int32_t kOnPlatformHeight = 9;  // SpawnStatic's height code: on the tile's platform
constexpr int32_t kOnFloorHeight = -1;
constexpr int32_t kLastBulletWeapon = wp_mp40;
// Frames of the weapon picture taken down a tic.
constexpr int32_t kWeaponDownStep = 8;

bool IsTransformWeapon(int32_t weapon) {
    return weapon == wp_godhand || weapon == wp_dog;
}

// The weapon in hand starts down; a player with nothing in hand has nothing to lower.
void LowerWeaponInHand(playertype& pstate) {
    // The range test keeps an invalid number out of the height lookup. The division rounds down,
    // so a picture 100 high takes 12 tics.
    if (pstate.weapon >= 0 && pstate.weapon < NUMWEAPONTYPES)
        pstate.weapondowntics =
            static_cast<int16_t>(WeaponScreenHeight(pstate.weapon) / kWeaponDownStep);
}

// An item left on ob's tile for the player to find again: flagged active, out of the battle
// respawn, and not taken while the player still stands there. Null when nothing was spawned.
statobj_t* LeaveItem(objtype* ob, int32_t item, int32_t height) {
    if (item < 0) return nullptr;
    // A changed LASTSTAT is the only sign used here that SpawnStatic created something, so it has
    // to be read before the call.
    statobj_t* const before = LASTSTAT;
    SpawnStatic(ob->tilex, ob->tiley, item, height);
    if (LASTSTAT == before || LASTSTAT == nullptr) return nullptr;
    statobj_t* stat = LASTSTAT;
    stat->flags &= ~uint32_t{FL_RESPAWN};
    stat->flags |= FL_ACTIVE;
    MakeStatActive(stat);
    playertype& pstate = PlayerStateOf(*ob);
    pstate.weaponx = ob->tilex;
    pstate.weapony = ob->tiley;
    return stat;
}

}  // namespace

void SetNumberText(STR& text, int32_t value) {
    // The upper clamp is what makes the buffer large enough: nine digits and the terminator fill
    // the ten characters exactly.
    std::snprintf(text.str, sizeof text.str, "%d", std::clamp(value, 0, MAXSCORE));
    text.length = static_cast<int32_t>(std::strlen(text.str));
}

void GivePoints(int32_t points) {
    // The sum is made in 64 bits so that it cannot overflow before the cap: 999999000 plus 5000
    // ends at 999999999.
    const int64_t total = int64_t{gamestate.score} + points;
    gamestate.score = static_cast<int32_t>(std::min<int64_t>(total, MAXSCORE));
    SetNumberText(ScoreStr, gamestate.score);
    if (!EndLevelStuff) DrawScore(false);
}

void UpdateScore(int32_t score) {
    score = std::min(score, MAXSCORE);
    gamestate.score = score;
    SetNumberText(ScoreStr, score);
}

void GiveLives(int32_t n) {
    playertype& local = *locplayerstate;
    local.lives = static_cast<int32_t>(std::min<int64_t>(int64_t{local.lives} + n, MAXLIVES));
    SetNumberText(LivesStr, local.lives);
    DrawLives(false);
}

void GiveExtraMan() {
    if (locplayerstate->lives < MAXLIVES) locplayerstate->lives++;
    SetNumberText(LivesStr, locplayerstate->lives);
    DrawLives(false);
}

void UpdateLives(int32_t lives) {
    // Only the text changes; the player's own count of lives is left alone.
    SetNumberText(LivesStr, lives);
}

void ClearMorveks(playertype* pstate) {
    pstate->morveks = 0;
    SetNumberText(MorvekStr, 0);
}

void UpdateMorveks(objtype* ob, int32_t n) {
    playertype& pstate = PlayerStateOf(*ob);
    pstate.morveks += n;
    // A call converts at most one hundred and keeps the remainder: 95 plus 10 makes 105, which
    // gives a life and leaves 5.
    if (pstate.morveks >= MORVEKSPERLIFE) {
        GiveLives(1);
        if (ob == player) {
            AddMessage("100 Life Item Points!  Extra Life!", MSG_BONUS);
            SD_PlaySoundRTP(SD_GET1UPSND, ob->x, ob->y);
        }
        pstate.morveks -= MORVEKSPERLIFE;
    }
    if (ob == player) SetNumberText(MorvekStr, pstate.morveks);
}

void ClearMorveks() {
    ClearMorveks(locplayerstate);
}

void UpdateMorveks(int32_t n) {
    if (player != nullptr) {
        UpdateMorveks(player, n);
    } else {
        // Without a player object the count is simply added, with no exchange for a life.
        locplayerstate->morveks += n;
        SetNumberText(MorvekStr, locplayerstate->morveks);
    }
}

void HealPlayer(int32_t points, objtype* ob) {
    playertype& pstate = PlayerStateOf(*ob);
    pstate.health = std::min(pstate.health + points, MaxHitpointsForCharacter(&pstate));
    if (ob == player) DrawBarHealth(false);
}

void GiveWeapon(objtype* ob, int32_t weapon) {
    if (weapon < 0 || weapon > kLastBulletWeapon) return;
    playertype& pstate = PlayerStateOf(*ob);
    if (weapon == pstate.weapon) return;
    pstate.HASBULLETWEAPON[weapon] = 1;
    // This must compare against the old bulletweapon, which is raised only at the end. The hand
    // changes only if it holds the current bullet weapon and the new one ranks higher; otherwise
    // the weapon is just marked as owned.
    if (pstate.bulletweapon == pstate.weapon && weapon > pstate.weapon) {
        pstate.new_weapon = weapon;
        LowerWeaponInHand(pstate);
        if (ob == player) DrawBarAmmo(false);
    }
    if (gamestate.BattleOptions.WeaponPersistence)
        LeaveItem(ob, GetItemForWeapon(weapon), kOnPlatformHeight);
    if (weapon > pstate.bulletweapon) pstate.bulletweapon = weapon;
}

void GiveMissileWeapon(objtype* ob, int32_t which) {
    playertype& pstate = PlayerStateOf(*ob);
    // The item being taken, read before a new static takes its place on the tile.
    const statobj_t* const taken = sprites[ob->tilex][ob->tiley];
    // With persistence a copy of the weapon being taken stays behind. Without it the player's old
    // missile weapon is dropped instead, if it still has ammunition. God hand and dog weapons are
    // left out of both cases.
    if (gamestate.BattleOptions.WeaponPersistence) {
        if (!IsTransformWeapon(which)) {
            statobj_t* left = LeaveItem(ob, GetItemForWeapon(which), kOnPlatformHeight);
            if (left != nullptr && taken != nullptr) left->z = taken->z;
        }
    } else if (pstate.ammo != 0 && pstate.missileweapon != wp_none && !IsTransformWeapon(which) &&
               !IsTransformWeapon(pstate.missileweapon)) {
        const int32_t item = GetItemForWeapon(pstate.missileweapon);
        const bool platform = IsPlatform(MapSpot(ob->tilex, ob->tiley, PLANE_INFO));
        statobj_t* dropped = LeaveItem(ob, item, platform ? kOnPlatformHeight : kOnFloorHeight);
        if (dropped != nullptr) {
            if (!platform && taken != nullptr) dropped->z = taken->z;
            // The dropped weapon keeps the old load, so the caller must not set the new ammunition
            // until this function has returned.
            dropped->ammo = pstate.ammo;
        }
    }
    pstate.missileweapon = which;
    pstate.new_weapon = which;
    LowerWeaponInHand(pstate);
}

void GiveKey(int32_t key) {
    // Each key is one bit, so key 2 sets the value 4 and taking a key twice changes nothing.
    locplayerstate->keys |= 1 << key;
    DrawKeys(false);
}

}  // namespace zorv
