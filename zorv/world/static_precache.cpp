// What each static registers for the level's precache: its pictures, the pictures it turns
// into when taken or broken, and its sounds.
#include <array>

#include "net/game_kind.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "state/sprites.h"
#include "world/statics.h"
#include "world/upcalls.h"

namespace zorv {

namespace {

constexpr int32_t STATIC_PRECACHELEVEL = 154;
constexpr int32_t ROTATING_VIEWS = 8;

// A run of sprites from `first` to `last`, both included, at the statics' cache level.
void Group(int32_t first, int32_t last) {
    // Equal ends register one sprite; a run whose last lies below its first registers none.
    for (int32_t i = first; i <= last; i++)
        PreCacheLump(shapestart + i, STATIC_PRECACHELEVEL, CACHE_SPRITE);
}

struct Run {
    int32_t first, last;
};

// The local player's pistol, and the pair of pistols, drawn for its character.
Run Pistol(int32_t character) {
    // Characters 1 and 3 share a set and 2 has its own; other numbers, including the 0 that stands
    // in when there is no local player, get the last set.
    if (character == 1 || character == 3) return {SPR_PISTOL_F, SPR_PISTOL_F + 2};
    if (character == 2) return {SPR_PISTOL_BM, SPR_PISTOL_BM + 2};
    return {SPR_PISTOL_M, SPR_PISTOL_M + 2};
}

Run TwoPistols(int32_t character) {
    // The run reaches from the first constant to two past the second, so it covers both pistols
    // only while the sprite numbers keep that order; whatever lies between them is registered too.
    if (character == 1 || character == 3) return {SPR_RPISTOL_F, SPR_LPISTOL_F + 2};
    if (character == 2) return {SPR_RPISTOL_BM, SPR_LPISTOL_BM + 2};
    return {SPR_RPISTOL_M, SPR_LPISTOL_M + 2};
}

struct KindGroup {
    stat_t kind;
    Run run;
};
// A kind may have several rows, as stat_godmode has three, so a lookup has to read the table to
// its end.
constexpr KindGroup kKindGroups[] = {
    {stat_pedgoldkey, {SPR_KEYPEDESTAL, SPR_KEYPEDESTAL}},
    {stat_pedsilverkey, {SPR_KEYPEDESTAL, SPR_KEYPEDESTAL}},
    {stat_pedironkey, {SPR_KEYPEDESTAL, SPR_KEYPEDESTAL}},
    {stat_pedcrystalkey, {SPR_KEYPEDESTAL, SPR_KEYPEDESTAL}},
    {stat_bat, {SPR_HAND_BAT, SPR_HAND_BAT + 6}},
    {stat_knifestatue, {SPR_KNIFE, SPR_KNIFE + 9}},
    {stat_mp40, {SPR_HAND_MP40, SPR_HAND_MP40 + 2}},
    {stat_bazooka, {SPR_HAND_BAZOOKA, SPR_HAND_BAZOOKA + 3}},
    {stat_firebomb, {SPR_HAND_FIREBOMB, SPR_HAND_FIREBOMB + 3}},
    {stat_heatseeker, {SPR_HAND_HEATSEEK, SPR_HAND_HEATSEEK + 3}},
    {stat_drunkmissile, {SPR_HAND_DRUNK, SPR_HAND_DRUNK + 3}},
    {stat_firewall, {SPR_HAND_FIREWALL, SPR_HAND_FIREWALL + 2}},
    {stat_splitmissile, {SPR_HAND_SPLIT, SPR_HAND_SPLIT + 3}},
    {stat_kes, {SPR_HAND_KES, SPR_HAND_KES + 5}},
    {stat_godmode, {SPR_HAND_GODHAND, SPR_HAND_GODHAND + 7}},
    {stat_godmode, {SPR_VAPORIZED, SPR_LITTLESOUL}},
    {stat_godmode, {SPR_GODFIRE, SPR_GODFIRE + 3}},
    {stat_dogmode, {SPR_HAND_DOGNOSE, SPR_HAND_DOGPAW + 3}},
};

int32_t LocalCharacter() {
    return locplayerstate ? locplayerstate->player : 0;
}

// Unfilled entries of sounds are zero, and zero is still a number that would be passed on; count
// keeps the loop to the entries that were given.
struct KindSounds {
    int32_t first, last;  // a kind range
    std::array<int32_t, 5> sounds;
    int32_t count;
};
// The first row whose range holds the kind wins, so a row for a single kind must stand before a
// wider range that includes it. The ranges also depend on the order of the stat_t values.
constexpr KindSounds kSounds[] = {
    {stat_pedgoldkey, stat_pedcrystalkey, {SD_GETKEYSND}, 1},
    {stat_gibs1, stat_gibs3, {SD_ACTORSQUISHSND}, 1},
    {stat_monkmeal, stat_monkmeal, {SD_GETHEALTH1SND}, 1},
    {stat_priestporridge, stat_priestporridge, {SD_GETHEALTH1SND, SD_COOKHEALTHSND}, 2},
    {stat_monkcrystal1, stat_monkcrystal2, {SD_GETHEALTH2SND}, 1},
    {stat_healingbasin, stat_healingbasin, {SD_GETHEALTH2SND}, 1},
    {stat_oneup, stat_oneup, {SD_GET1UPSND}, 1},
    {stat_threeup, stat_threeup, {SD_GET3UPSND}, 1},
    {stat_bat, stat_bat, {SD_GETBATSND}, 1},
    {stat_knifestatue, stat_knifestatue, {SD_GETKNIFESND}, 1},
    {stat_twopistol, stat_kes, {SD_GETWEAPONSND}, 1},
    {stat_bonusbarrel, stat_bonusbarrel, {SD_BONUSBARRELSND}, 1},
    {stat_quibbhead, stat_quibbhead, {SD_GETHEADSND}, 1},
    {stat_pit, stat_pit, {SD_PITTRAPSND}, 1},
    {stat_godmode, stat_godmode, {SD_GETGODSND, SD_GODMODE1SND}, 2},
    {stat_dogmode, stat_dogmode, {SD_GETDOGSND}, 1},
    {stat_fleetfeet, stat_fleetfeet, {SD_GETFLEETSND, SD_LOSEMODESND}, 2},
    {stat_elastic, stat_elastic, {SD_GETELASTSND, SD_LOSEMODESND}, 2},
    {stat_mushroom, stat_mushroom, {SD_GETSHROOMSSND, SD_LOSEMODESND}, 2},
    {stat_gasmask, stat_gasmask, {SD_GETMASKSND, SD_LOSEMODESND}, 2},
    {stat_bulletproof, stat_bulletproof, {SD_GETBVESTSND, SD_LOSEMODESND}, 2},
    {stat_asbesto, stat_asbesto, {SD_GETAVESTSND, SD_LOSEMODESND}, 2},
    {stat_random,
     stat_random,
     {SD_GETGODSND, SD_GETDOGSND, SD_GETELASTSND, SD_GETSHROOMSSND, SD_LOSEMODESND},
     5},
};

}  // namespace

// Expects shapenum, numanims and flags to be final: SpawnStatic calls it after SetUpAnimation,
// which may set FL_ROTATING or take the animation away.
void PreCacheStaticFrames(statobj_t* stat) {
    const int32_t kind = stat->itemnumber;
    const int32_t type = (kind >= stat_touch1 && kind <= stat_touch4) || kind == stat_bullethole
                             ? CACHE_MASKED
                             : CACHE_SPRITE;
    const int32_t pic = shapestart + stat->shapenum;
    PreCacheLump(pic, STATIC_PRECACHELEVEL, type);
    // Frames count from the kind's first picture, not from shapenum, because a loaded static may
    // have been saved in the middle of its animation. With numanims 4 this adds picnum + 1 to
    // picnum + 3. A loaded body has kind -1, but LoadStatics holds its numanims to 0, so the stats
    // row is not read.
    for (int32_t i = 1; i < stat->numanims; i++)
        PreCacheLump(shapestart + stats[kind].picnum + i, STATIC_PRECACHELEVEL, type);
    // The first view was registered above, so 7 more complete the 8.
    if (stat->flags & FL_ROTATING)
        for (int32_t i = 1; i < ROTATING_VIEWS; i++)
            PreCacheLump(pic + i, STATIC_PRECACHELEVEL, type);
    if (stat->flags & FL_WOODEN) Group(WOODFRAG1, WOODFRAG1 + 13);
    if (stat->flags & FL_METALLIC) {
        Group(SPR43_MSHARDS, SPR43_MSHARDS);
        Group(ROBOGRDDIE1, SPR_ROBOGRD_DEAD);
    }
    // The pistol run is registered whatever the kind is; the pair is added for stat_twopistol
    // alone.
    const int32_t character = LocalCharacter();
    const Run pistol = Pistol(character);
    Group(pistol.first, pistol.last);
    if (kind == stat_twopistol) {
        const Run pair = TwoPistols(character);
        Group(pair.first, pair.last);
    }
    for (const KindGroup& g : kKindGroups)
        if (g.kind == kind) Group(g.run.first, g.run.last);
}

// The number indexes stats directly, so it must be a real kind; LoadStatics skips this call for
// bodies.
void PreCacheStaticSounds(int32_t itemnumber) {
    // This sound comes on top of the pickup sounds below, so it must be registered before the
    // early return.
    if (stats[itemnumber].flags & FL_SHOOTABLE) SD_PreCacheSound(SD_ITEMBLOWSND);
    for (const KindSounds& k : kSounds)
        if (itemnumber >= k.first && itemnumber <= k.last) {
            for (int32_t i = 0; i < k.count; i++) SD_PreCacheSound(k.sounds[i]);
            return;
        }
    // Reached by kinds that have no row in kSounds.
    SD_PreCacheSound(SD_GETBONUSSND);
}

}  // namespace zorv
