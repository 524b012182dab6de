/*
 * Decides whether a player may take an item lying in the world, and applies its effect. GetBonus
 * settles what a random power-up becomes, hands the result to ApplyItem and calls ClearItem only
 * on success, so a refused item stays where it is. ApplyItem searches the key and missile tables
 * before it switches on the remaining items. Timed effects set a flag on the actor and a countdown
 * in the player state, which CheckProtectionsAndPowerups runs down and undoes. Power-ups and
 * protections have separate flags and timers, so one of each can run side by side.
 */
#include "player/items.h"

#include <array>

#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/random.h"
#include "battle/battle.h"
#include "player/gifts.h"
#include "player/player_move.h"
#include "player/upcalls.h"
#include "player/weapons.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/switches.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/statics.h"

namespace zorv {

// Durations in tics, used outside battle mode. At 35 tics a second, 2100 is one minute, 1050 is 30
// seconds and 700 is 20 seconds.
const specials CurrentSpecialsTimes = {
    .GodModeTime = 2100,
    .DogModeTime = 2100,
    .ShroomsModeTime = 700,
    .ElastoModeTime = 700,
    .AsbestosVestTime = 2100,
    .BulletProofVestTime = 2100,
    .GasMaskTime = 1050,
    .MercuryModeTime = 2100,
    .GodModeRespawnTime = 10500,
    .DogModeRespawnTime = 2100,
    .ShroomsModeRespawnTime = 2100,
    .ElastoModeRespawnTime = 2100,
    .AsbestosVestRespawnTime = 2100,
    .BulletProofVestRespawnTime = 2100,
    .GasMaskRespawnTime = 2100,
    .MercuryModeRespawnTime = 2100,
};

namespace {

// At most one flag of this group is set at a time, because they share poweruptime. Every function
// that sets one clears the whole group first.
constexpr uint32_t kPowerupFlags = FL_SHROOMS | FL_ELASTO | FL_MERCURY | FL_GODMODE | FL_DOGMODE;
// The same rule holds here: the three protections share protectiontime, so a new one replaces the
// old.
constexpr uint32_t kProtectionFlags = FL_BULLETPROOF | FL_ASBESTOS | FL_GASMASK;
constexpr uint32_t kFixture = 0x40;       // a static that stays when its item is taken
constexpr uint32_t kPitDropFlags = 0x44;  // lost by a pit once something fell in
constexpr uint32_t kHotPorridge = 0x2;
// The pickup message spells this number out in its text, so the two have to change together.
constexpr int32_t kQuibbPoints = 2764331;
constexpr int32_t kMineBlast = 100;  // the mine explosion's temp2
constexpr int32_t kAmmoOneShot = 0;  // battle Ammo options
constexpr int32_t kAmmoInfinite = 2;
constexpr int32_t kTicsPerSecond = 35;

// Indexed by the player's character number, so the order matters and valid numbers run from 0 to
// 4.
constexpr std::array<int32_t, 5> kPlayerVoices = {
    SD_PLAYERTCSND, SD_PLAYERTBSND, SD_PLAYERDWSND, SD_PLAYERLNSND, SD_PLAYERIPFSND,
};

struct MissileItem {
    stat_t item;
    int32_t weapon;
    const char* message;
};
// Weapons listed here share one path through GivePlayerMissileWeapon. A new missile item needs a
// row in this table rather than a case in the switch.
constexpr MissileItem kMissileItems[] = {
    {stat_bat, wp_bat, "You picked up the Zevoradoz."},
    {stat_bazooka, wp_bazooka, "You bagged a bazooka!"},
    {stat_firebomb, wp_firebomb, "You found a Firebomb!"},
    {stat_heatseeker, wp_heatseeker, "You have a Heat-seeker!"},
    {stat_drunkmissile, wp_drunk, "You recovered a Drunk Missile!"},
    {stat_firewall, wp_firewall, "You filched a FlameWall!"},
    {stat_splitmissile, wp_split, "You snagged a Split Missile!"},
    {stat_kes, wp_kes, "You wield the Dark Staff!"},
};

struct KeyItem {
    stat_t item;
    const char* message;
};
// The rows supply only the item and its message; the key number comes from the item's distance
// from stat_pedgoldkey.
constexpr KeyItem kKeyItems[] = {
    {stat_pedgoldkey, "You found the \\EGold key."},
    {stat_pedsilverkey, "You got the \\FSilver key."},
    {stat_pedironkey, "You got the \\8Iron key."},
    {stat_pedcrystalkey, "You got the \\4Vazizo key."},
};

// Morveks of the four life items, and the time they add to a running time limit.
struct LifeItem {
    int32_t morveks;
    int32_t tics;
};
// Indexed by distance from stat_lifeitem1. The added times are 1, 2, 5 and 10 seconds.
constexpr std::array<LifeItem, 4> kLifeItems = {{{1, 35}, {5, 70}, {10, 175}, {25, 350}}};

// What the random power-up turns into, by GameRNG() / 64.
constexpr std::array<stat_t, 4> kRandomPowerups = {stat_godmode, stat_elastic, stat_dogmode,
                                                   stat_mushroom};

// Battle games carry their own durations in gamestate, and other games use the fixed table. Code
// that sets or reports a duration should come through here so that both agree.
const specials& SpecialsTimes() {
    return BATTLEMODE ? gamestate.SpecialsTimes : CurrentSpecialsTimes;
}

bool IsLocal(const objtype* ob) {
    return ob == player;
}

void Notice(const objtype* ob, const char* text, int32_t type = MSG_BONUS) {
    if (IsLocal(ob)) AddMessage(text, type);
}

void Sound(const objtype* ob, int32_t sound) {
    SD_PlaySoundRTP(sound, ob->x, ob->y);
}

bool Transformed(const objtype* ob) {
    return (ob->flags & (FL_GODMODE | FL_DOGMODE)) != 0;
}

// For a player's actor dirchoosetime holds the player number, which is why it can index the
// per-player arrays here and in TakeCollectItem.
bool UnarmedInBattle(const objtype* ob) {
    return BATTLEMODE && !gamestate.PlayerHasGun[ob->dirchoosetime];
}

bool InDogState(const objtype* ob) {
    return ob->state != nullptr && (ob->state->condition & SF_DOGSTATE);
}

bool FullHealth(const objtype* ob) {
    const playertype& pstate = PlayerStateOf(*ob);
    return pstate.health >= MaxHitpointsForCharacter(&pstate);
}

// Selects the characters that get the alternative sounds when god or dog mode ends.
bool HasManyVoices(const playertype& pstate) {
    return pstate.player == 1 || pstate.player == 3;
}

void SpawnFlash(const objtype* ob) {
    // Cleared first so that a failed spawn shows up as null and is not mistaken for an actor left
    // in new_ by an earlier spawn.
    new_ = nullptr;
    SpawnNewObj(ob->tilex, ob->tiley, &s_flash1, inertobj);
    if (new_ == nullptr) return;
    // Spawning takes only a tile, so the exact position is copied over afterwards to put the flash
    // on the player.
    new_->x = ob->x;
    new_->y = ob->y;
    new_->z = ob->z;
    new_->flags |= FL_ACTIVE;
    MakeActive(new_);
}

bool GivePowerup(objtype* ob, uint32_t flag, int32_t time, int32_t sound) {
    // A second item of the same kind is refused rather than extending the time, and a god or dog
    // cannot take another power-up through this path.
    if ((ob->flags & flag) || Transformed(ob)) return false;
    playertype& pstate = PlayerStateOf(*ob);
    // Any other running power-up ends here without passing through the expiry code. An effect that
    // set more than its own flag must therefore be undone by the caller, as the cases for
    // FL_NOFRICTION do.
    ob->flags &= ~kPowerupFlags;
    ob->flags |= flag;
    pstate.poweruptime = static_cast<int16_t>(time);
    pstate.soundtime = 0;
    Sound(ob, sound);
    gamestate.supercount++;
    return true;
}

bool GiveProtection(objtype* ob, uint32_t flag, int32_t time, int32_t sound, const char* text) {
    if ((ob->flags & flag) || Transformed(ob)) return false;
    // Only the protection group is cleared, so a power-up that is already running continues beside
    // the new protection.
    ob->flags &= ~kProtectionFlags;
    ob->flags |= flag;
    PlayerStateOf(*ob).protectiontime = static_cast<int16_t>(time);
    Notice(ob, text);
    Sound(ob, sound);
    gamestate.supercount++;
    return true;
}

bool GiveBulletWeapon(objtype* ob, int32_t weapon, const statobj_t* check) {
    playertype& pstate = PlayerStateOf(*ob);
    // A weapon already owned is refused, which leaves the item lying there for someone else.
    if (Transformed(ob) || UnarmedInBattle(ob) || pstate.HASBULLETWEAPON[weapon]) return false;
    statobj_t* const before = LASTSTAT;
    GiveWeapon(ob, weapon);
    // A changed LASTSTAT means that GiveWeapon left a copy behind. It takes the height of the item
    // being picked up, so that the copy appears in the same place.
    if (gamestate.BattleOptions.WeaponPersistence && LASTSTAT != before && LASTSTAT != nullptr)
        LASTSTAT->z = check->z;
    Sound(ob, SD_GETWEAPONSND);
    return true;
}

bool GivePlayerMissileWeapon(objtype* ob, playertype& pstate, const statobj_t* check,
                             int32_t weapon) {
    if (Transformed(ob) || UnarmedInBattle(ob)) return false;
    const int8_t fullload = stats[check->itemnumber].ammo;
    // Refused only when the exchange would gain nothing. With a full load of 10, a player holding
    // 10 leaves a full item alone, while a player holding 7 takes it.
    if (pstate.missileweapon == weapon && check->ammo == fullload && pstate.ammo == fullload)
        return false;
    Sound(ob, SD_GETWEAPONSND);
    statobj_t* const before = LASTSTAT;
    GiveMissileWeapon(ob, weapon);
    if (gamestate.BattleOptions.WeaponPersistence && LASTSTAT != before && LASTSTAT != nullptr)
        LASTSTAT->z = check->z;
    gamestate.missilecount++;
    // The item's load replaces the player's and is not added to it. This must follow
    // GiveMissileWeapon, which still needs the old ammo for the weapon it drops.
    pstate.ammo = check->ammo;
    if (BATTLEMODE && gamestate.BattleOptions.Ammo == kAmmoOneShot) pstate.ammo = 1;
    // A negative count stands for unlimited ammunition. It also passes the test for nonzero ammo
    // in GiveMissileWeapon.
    if (BATTLEMODE && gamestate.BattleOptions.Ammo == kAmmoInfinite) pstate.ammo = -1;
    if (IsLocal(ob)) DrawBarAmmo(false);
    return true;
}

void GiveLifePoints(objtype* ob, int32_t points) {
    Sound(ob, SD_GETBONUSSND);
    UpdateMorveks(ob, points);
    if (IsLocal(ob)) DrawMorveks(false);
}

// A god turned back before another mode; a dog in a dog state stands up.
void EndGodForDog(objtype* ob) {
    if (!(ob->flags & FL_GODMODE)) return;
    // temp2 carries the height change that the player is going through. When called from
    // GiveDogMode this value is soon overwritten by the one for becoming a dog.
    ob->temp2 = HEIGHT_GODENDING;
    ResetWeapons(ob);
}

void EndDogForGod(objtype* ob) {
    if (!(ob->flags & FL_DOGMODE)) return;
    ob->temp2 = HEIGHT_DOGENDING;
    ResetWeapons(ob);
    // Dog mode has its own actor states, so clearing the flag alone would leave the actor running
    // one of them.
    if (InDogState(ob)) NewState(ob, &s_player);
}

bool GiveGodMode(objtype* ob) {
    if ((ob->flags & FL_GODMODE) || UnarmedInBattle(ob)) return false;
    playertype& pstate = PlayerStateOf(*ob);
    // Elasto Mode sets this flag, and its expiry code clears it only while FL_ELASTO is still set.
    // Since that flag is about to be removed, the friction must be restored here or the player
    // would go on without it.
    ob->flags &= ~uint32_t{FL_NOFRICTION};
    // The order matters: the dog is ended while its flag is still set, then the weapons are saved,
    // and only later does GiveMissileWeapon overwrite the missile weapon with the god hand. Saving
    // later would store the god hand as the weapon to return to.
    EndDogForGod(ob);
    SaveWeapons(ob);
    SpawnFlash(ob);
    pstate.horizon = HORIZONGOD;
    ob->temp2 = HEIGHT_BECOMINGGOD;
    ob->flags &= ~kPowerupFlags;
    ob->flags |= FL_GODMODE;
    pstate.soundtime = 0;
    pstate.poweruptime = static_cast<int16_t>(SpecialsTimes().GodModeTime);
    GiveMissileWeapon(ob, wp_godhand);
    Sound(ob, SD_GETGODSND);
    gamestate.supercount++;
    Notice(ob, "God Mode!");
    return true;
}

bool GiveDogMode(objtype* ob) {
    if ((ob->flags & FL_DOGMODE) || UnarmedInBattle(ob)) return false;
    playertype& pstate = PlayerStateOf(*ob);
    ob->flags &= ~uint32_t{FL_NOFRICTION};
    // As in GiveGodMode, the other transformation ends before the weapons are saved and before the
    // power-up flags are cleared, since EndGodForDog tests FL_GODMODE.
    EndGodForDog(ob);
    SaveWeapons(ob);
    ob->shapeoffset = 0;
    NewState(ob, &s_serialdog);
    SpawnFlash(ob);
    pstate.horizon = HORIZONDOG;
    ob->temp2 = HEIGHT_BECOMINGDOG;
    ob->flags &= ~kPowerupFlags;
    ob->flags |= FL_DOGMODE;
    pstate.soundtime = 0;
    pstate.poweruptime = static_cast<int16_t>(SpecialsTimes().DogModeTime);
    GiveMissileWeapon(ob, wp_dog);
    Sound(ob, SD_GETDOGSND);
    gamestate.supercount++;
    Notice(ob, "Dog Mode!");
    return true;
}

bool EatFood(objtype* ob, int32_t points, const char* text, int32_t sound) {
    // Food is refused at full health, so it stays in place until it is of use.
    if (FullHealth(ob)) return false;
    HealPlayer(points, ob);
    Notice(ob, text);
    Sound(ob, sound);
    return true;
}

// One or three lives when the player is nearly whole, else health first.
bool TakeLifeItem(objtype* ob, bool three) {
    playertype& pstate = PlayerStateOf(*ob);
    const int32_t most = MaxHitpointsForCharacter(&pstate);
    // With a maximum of 100, a player at 75 or more gets the lives. At 74 the player is healed to
    // the maximum instead, and the triple item still adds two lives, so the healing costs one
    // life.
    if (most - pstate.health <= most / 4) {
        GiveLives(three ? 3 : 1);
        Notice(ob, three ? "Three Extra Lives!" : "Extra Life!");
    } else {
        HealPlayer(most, ob);
        if (three) GiveLives(2);
        Notice(ob, three ? "Full Health AND Two Extra Lives!" : "Full Health!");
    }
    Sound(ob, three ? SD_GET3UPSND : SD_GET1UPSND);
    return true;
}

bool TakeCollectItem(objtype* ob, const statobj_t* check) {
    const int32_t p = ob->dirchoosetime;
    if (gamestate.battlemode == battle_CaptureTheMorvek) {
        // In this mode the static's hitpoints field holds a team number, and players cannot pick
        // up their own team's morvek.
        if (check->hitpoints == PLAYERSTATE[p].team) return false;
        ob->flags |= FL_TAGGED;
        UpdateKills();
        Notice(ob, "You picked up a morvek!  RUN!!!");
    } else {
        // Other battle modes leave the scoring of the item to the battle rules.
        BATTLE_CheckGameStatus(battle_get_collector_item, p);
    }
    Sound(ob, SD_GETBONUSSND);
    return true;
}

void SetOffMine(statobj_t* check) {
    new_ = nullptr;
    // The blast is placed on the mine's tile, not the player's. The mine counts as taken even if
    // no explosion actor could be made.
    SpawnNewObj(check->tilex, check->tiley, &s_grexplosion1, inertobj);
    if (new_ != nullptr) {
        new_->flags |= FL_ACTIVE;
        new_->whatever = check;
        new_->temp2 = kMineBlast;
        MakeActive(new_);
    }
    SD_PlaySoundRTP(SD_EXPLODESND, check->x, check->y);
}

// Applies item `item` (the static's own, or what a random power-up became); false when the
// player may not take it.
bool ApplyItem(objtype* ob, statobj_t* check, int32_t item) {
    playertype& pstate = PlayerStateOf(*ob);
    const specials& times = SpecialsTimes();
    for (const KeyItem& key : kKeyItems) {
        if (key.item != item) continue;
        // This works only while the four key items have consecutive numbers in the order gold,
        // silver, iron, crystal, giving keys 0 to 3.
        GiveKey(item - stat_pedgoldkey);
        Notice(ob, key.message);
        Sound(ob, SD_GETKEYSND);
        return true;
    }
    for (const MissileItem& missile : kMissileItems) {
        if (missile.item != item) continue;
        if (!GivePlayerMissileWeapon(ob, pstate, check, missile.weapon)) return false;
        Notice(ob, missile.message);
        return true;
    }
    switch (item) {
        case stat_monkmeal:
            return EatFood(ob, 10, "You ate some Monk Meal.", SD_GETHEALTH1SND);
        case stat_priestporridge:
            // The hot and plain meals are the same item number; a flag on the static tells them
            // apart and decides between 50 and 20 points.
            if (check->flags & kHotPorridge)
                return EatFood(ob, 50, "You ate some Priest Porridge Hot.", SD_GETHEALTH1SND);
            return EatFood(ob, 20, "You ate some Priest Porridge.", SD_GETHEALTH1SND);
        case stat_monkcrystal1:
            return EatFood(ob, 10, "You picked up a small Monk Crystal.", SD_GETHEALTH2SND);
        case stat_monkcrystal2:
            return EatFood(ob, 50, "You picked up a large Monk Crystal.", SD_GETHEALTH2SND);
        case stat_oneup:
            return TakeLifeItem(ob, false);
        case stat_threeup:
            return TakeLifeItem(ob, true);
        case stat_healingbasin: {
            // EatFood makes the same test, but checking here first keeps a refused drink from
            // using up a number from GameRNG.
            if (FullHealth(ob)) return false;
            // For a roll from 0 to 255 this heals 25 to 88 points.
            const int32_t points = 25 + GameRNG() / 4;
            if (!EatFood(ob, points, "You drank from the healing basin.", SD_GETHEALTH2SND))
                return false;
            gamestate.healthcount++;
            gamestate.democraticcount++;
            return true;
        }
        case stat_knifestatue:
            Sound(ob, SD_GETKNIFESND);
            // The knife goes to whoever took it, so that every machine agrees who holds it.
            pstate.HASKNIFE = 1;
            if (IsLocal(ob)) SD_Play(kPlayerVoices[pstate.player]);
            Notice(ob, "You found a knife.");
            return true;
        case stat_twopistol:
            if (!GiveBulletWeapon(ob, wp_twopistol, check)) return false;
            Notice(ob, "You got an extra pistol.");
            return true;
        case stat_mp40:
            if (!GiveBulletWeapon(ob, wp_mp40, check)) return false;
            Notice(ob, "You picked up an MP40.");
            return true;
        case stat_lifeitem1:
        case stat_lifeitem2:
        case stat_lifeitem3:
        case stat_lifeitem4: {
            // The four life items must keep consecutive numbers for this index to stay within the
            // table: stat_lifeitem3 gives row 2, which is 10 Morveks and 175 tics.
            const LifeItem& life = kLifeItems[item - stat_lifeitem1];
            GiveLifePoints(ob, life.morveks);
            if (timelimitenabled) timelimit += life.tics;
            return true;
        }
        case stat_qorball1:
        case stat_qorball2:
        case stat_qorball3:
            gamestate.qorballs++;
            Notice(ob, "You discovered a Developer Ball!");
            Sound(ob, SD_GETBONUSSND);
            return true;
        case stat_quibbhead:
            GivePoints(kQuibbPoints);
            Notice(ob, "Whoa...Quibb's Mystical Head!");
            Notice(ob, "You get 2,764,331 points!", MSG_POWERUP);
            Sound(ob, SD_GETHEADSND);
            return true;
        case stat_godmode:
            return GiveGodMode(ob);
        case stat_dogmode:
            return GiveDogMode(ob);
        case stat_fleetfeet:
            if (!GivePowerup(ob, FL_MERCURY, times.MercuryModeTime, SD_GETFLEETSND)) return false;
            Notice(ob, "Mercury Mode!", MSG_POWERUP);
            Notice(ob, "Press Look Up and Down to fly.");
            // GivePowerup may just have replaced Elasto Mode, whose missing friction would
            // otherwise outlast it.
            ob->flags &= ~uint32_t{FL_NOFRICTION};
            return true;
        case stat_elastic:
            if (!GivePowerup(ob, FL_ELASTO, times.ElastoModeTime, SD_GETELASTSND)) return false;
            Notice(ob, "Elasto Mode!");
            // Set after GivePowerup has accepted the item, so a refused pickup leaves the player's
            // movement unchanged.
            ob->flags |= FL_NOFRICTION;
            return true;
        case stat_mushroom:
            if (!GivePowerup(ob, FL_SHROOMS, times.ShroomsModeTime, SD_GETSHROOMSSND)) return false;
            Notice(ob, "Shrooms Mode!");
            ob->flags &= ~uint32_t{FL_NOFRICTION};
            gamestate.democraticcount++;
            return true;
        case stat_gasmask:
            return GiveProtection(ob, FL_GASMASK, times.GasMaskTime, SD_GETMASKSND,
                                  "You put on a Gas Mask.");
        case stat_bulletproof:
            return GiveProtection(ob, FL_BULLETPROOF, times.BulletProofVestTime, SD_GETBVESTSND,
                                  "Bulletproof Armor!");
        case stat_asbesto:
            return GiveProtection(ob, FL_ASBESTOS, times.AsbestosVestTime, SD_GETAVESTSND,
                                  "Asbestos Armor! Oh so itchy!");
        case stat_collector:
            return TakeCollectItem(ob, check);
        case stat_mine:
            SetOffMine(check);
            return true;
        // An item without a case of its own still counts as taken: it plays a sound and is then
        // cleared from the world.
        default:
            Sound(ob, SD_GETHEADSND);
            return true;
    }
}

bool ShowsBonusIcon(int32_t item) {
    // A range test, so it depends on the numbering: a timed item numbered outside these two ends
    // would get no icon.
    return item >= stat_godmode && item <= stat_asbesto;
}

// The active disk static lying on a tile, if any.
statobj_t* DiskStaticAt(int32_t tilex, int32_t tiley) {
    // Walks the whole active list, which is acceptable for a lookup made only when an item is
    // removed.
    for (statobj_t* s = firstactivestat; s != nullptr; s = s->nextactive)
        if (s->itemnumber == stat_disk && s->tilex == tilex && s->tiley == tiley) return s;
    return nullptr;
}

void BecomeKind(statobj_t* check, stat_t kind) {
    check->itemnumber = kind;
    check->shapenum = stats[kind].picnum;
    // The flags are replaced and not merged, so the old kind's properties go with it. FL_ACTIVE
    // has to be added back because the static remains active through the change.
    check->flags = stats[kind].flags | FL_ACTIVE;
    check->hitpoints = 0;
}

// A fixture changes into its empty form; anything else leaves the world.
void ClearItem(statobj_t* check) {
    if (check->flags & kFixture) {
        switch (check->itemnumber) {
            case stat_pedgoldkey:
            case stat_pedsilverkey:
            case stat_pedironkey:
            case stat_pedcrystalkey:
                BecomeKind(check, stat_emptypedestal);
                break;
            case stat_healingbasin:
                BecomeKind(check, stat_emptybasin);
                break;
            case stat_knifestatue:
                BecomeKind(check, stat_emptystatue);
                break;
            case stat_pit:
                check->shapenum++;
                // The cleared bits include the fixture bit itself, so a pit passes through this
                // branch only once.
                check->flags &= ~kPitDropFlags;
                break;
            // A fixture of any other kind stays exactly as it was after being taken.
            default:
                break;
        }
        return;
    }
    const int32_t x = check->tilex, y = check->tiley;
    // The tile entry is checked before the static is removed. If a weapon left behind has already
    // taken over the entry, it must stay; otherwise the entry passes to a disk on the same tile,
    // or to null.
    const bool registered = sprites[x][y] == check;
    RemoveStatic(check);
    if (registered) sprites[x][y] = DiskStaticAt(x, y);
}

}  // namespace

void GetBonus(objtype* ob, statobj_t* check) {
    int32_t item = check->itemnumber;
    if (item == stat_random) {
        Notice(ob, "Random powerup gives you . . .", MSG_POWERUP);
        // The table has four entries, so the roll must lie between 0 and 255; a roll of 200 gives
        // index 3, the mushroom.
        item = kRandomPowerups[GameRNG() / 64];
    }
    // The item is cleared only after its effect is applied, because the handlers still read the
    // static's ammo, height and flags.
    if (!ApplyItem(ob, check, item)) return;
    if (ShowsBonusIcon(item) && IsLocal(ob)) GM_DrawBonus(item);
    // The static keeps its own number, so that a random power-up comes back as one.
    ClearItem(check);
}

// Returns the full duration of a timed item in tics, or -1 for an item that has no duration.
int32_t GetBonusTimeForItem(int32_t itemnumber) {
    const specials& t = SpecialsTimes();
    switch (itemnumber) {
        case stat_godmode:
            return t.GodModeTime;
        case stat_dogmode:
            return t.DogModeTime;
        case stat_fleetfeet:
            return t.MercuryModeTime;
        case stat_elastic:
            return t.ElastoModeTime;
        case stat_mushroom:
            return t.ShroomsModeTime;
        case stat_gasmask:
            return t.GasMaskTime;
        case stat_bulletproof:
            return t.BulletProofVestTime;
        case stat_asbesto:
            return t.AsbestosVestTime;
        default:
            return -1;
    }
}

int32_t GetRespawnTimeForItem(int32_t itemnumber) {
    // Unlike the durations, respawn times are read from gamestate in every mode.
    const specials& t = gamestate.SpecialsTimes;
    switch (itemnumber) {
        case stat_godmode:
            return t.GodModeRespawnTime;
        case stat_dogmode:
            return t.DogModeRespawnTime;
        case stat_fleetfeet:
            return t.MercuryModeRespawnTime;
        case stat_elastic:
            return t.ElastoModeRespawnTime;
        case stat_mushroom:
            return t.ShroomsModeRespawnTime;
        case stat_gasmask:
            return t.GasMaskRespawnTime;
        case stat_bulletproof:
            return t.BulletProofVestRespawnTime;
        case stat_asbesto:
            return t.AsbestosVestRespawnTime;
        default:
            // Items without their own time use the battle option, which is in seconds: a setting
            // of 30 gives 1050 tics.
            return static_cast<int32_t>(gamestate.BattleOptions.RespawnTime) * kTicsPerSecond;
    }
}

// Each call counts as one tic. The order of the two halves does not matter to the timers, since
// they share no state.
void CheckProtectionsAndPowerups(objtype* ob, playertype* pstate) {
    const bool local = IsLocal(ob);
    if (pstate->poweruptime > 0) {
        pstate->poweruptime--;
        if (local) GM_UpdateBonus(pstate->poweruptime, 1);
    }
    // Tested after the countdown, so a power-up ends in the same call that takes its time from 1
    // to 0. The flag test keeps the ending from repeating while the timer rests at 0.
    if (pstate->poweruptime == 0 && (ob->flags & kPowerupFlags)) {
        const bool voices = HasManyVoices(*pstate);
        if (ob->flags & FL_ELASTO) {
            // Friction was removed when Elasto Mode began, and clearing the power-up flags below
            // would not bring it back.
            ob->flags &= ~uint32_t{FL_NOFRICTION};
            if (local) GM_UpdateBonus(0, 1);
            Sound(ob, SD_LOSEMODESND);
        }
        if (ob->flags & FL_GODMODE) {
            ob->temp2 = HEIGHT_GODENDING;
            Sound(ob, voices ? SD_GODWOMANSND : SD_GODMANSND);
            ResetWeapons(ob);
        }
        if (ob->flags & FL_DOGMODE) {
            const word tile = tilemap[ob->tilex][ob->tiley];
            // Removing the marker bit leaves the masked wall's index, which is checked against the
            // list size before use.
            const int32_t index = tile & ~MWALLTILE;
            if (IsMaskedWallTile(tile) && index < MAXMASKED) {
                // Returning here leaves the timer at 0 and the dog flag set, so the next call
                // makes the same test again and ends the mode once the player is clear of the
                // wall.
                const maskedwallobj_t* mw = maskobjlist[index];
                // A dog inside a dog-only passage stays a dog until it comes out.
                if (mw != nullptr && (mw->flags & MW_DOGWALL)) return;
            }
            ob->temp2 = HEIGHT_DOGENDING;
            Sound(ob, voices ? SD_DOGWOMANSND : SD_DOGMANSND);
            ResetWeapons(ob);
            if (InDogState(ob)) {
                NewState(ob, &s_player);
                // These counters belong to the dog's attack. Resetting them keeps a half-finished
                // one from carrying over to the weapon the player gets back.
                pstate->weaponframe = 0;
                pstate->batblast = 0;
                pstate->attackframe = 0;
            }
        }
        if (ob->flags & FL_SHROOMS) {
            ResetFocalWidth();
            Sound(ob, SD_LOSEMODESND);
        }
        if (ob->flags & FL_MERCURY) Sound(ob, SD_LOSEMODESND);
        // Cleared last, because each branch above recognises its mode by its flag.
        ob->flags &= ~kPowerupFlags;
    }
    if (pstate->protectiontime == 0) {
        // Protection ends one call later than its timer: the call that takes it from 1 to 0 plays
        // the sound, and the next one arrives here and removes the flag. With nothing worn this
        // has no effect.
        ob->flags &= ~kProtectionFlags;
    } else {
        pstate->protectiontime--;
        if (pstate->protectiontime <= 0) {
            Sound(ob, SD_LOSEMODESND);
            pstate->protectiontime = 0;
        }
        // The last argument separates the two displays: 0 is the protection timer and 1 the
        // power-up timer.
        if (local) GM_UpdateBonus(pstate->protectiontime, 0);
    }
}

}  // namespace zorv
