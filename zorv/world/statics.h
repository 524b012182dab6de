// Static objects: items to pick up, decorations, light fixtures, touchplate signs, bullet holes
// and debris. The table of kinds, the four lists that hold statics, item respawn in battle
// games, the fading of solid-colour statics and their sprite animation.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "actors/actor.h"
#include "base/types.h"
#include "world/things.h"

namespace zorv {

enum stat_t : int32_t {
    stat_ylight,
    stat_rlight,
    stat_glight,
    stat_blight,
    stat_chandelier,
    stat_lamp,
    stat_pedgoldkey,
    stat_pedsilverkey,
    stat_pedironkey,
    stat_pedcrystalkey,
    stat_gibs1,
    stat_gibs2,
    stat_gibs3,
    stat_monkmeal,
    stat_priestporridge,
    stat_monkcrystal1,
    stat_monkcrystal2,
    stat_oneup,
    stat_threeup,
    stat_altbrazier1,
    stat_altbrazier2,
    stat_healingbasin,
    stat_emptybasin,
    stat_bat,
    stat_knifestatue,
    stat_twopistol,
    stat_mp40,
    stat_bazooka,
    stat_firebomb,
    stat_heatseeker,
    stat_drunkmissile,
    stat_firewall,
    stat_splitmissile,
    stat_kes,
    stat_lifeitem1,
    stat_lifeitem2,
    stat_lifeitem3,
    stat_lifeitem4,
    stat_tntcrate,
    stat_bonusbarrel,
    stat_torch,
    stat_floorfire,
    stat_qorball1,
    stat_qorball2,
    stat_qorball3,
    stat_touch1,
    stat_touch2,
    stat_touch3,
    stat_touch4,
    stat_diridatouch,
    stat_quibbhead,
    stat_garb1,
    stat_garb2,
    stat_garb3,
    stat_shit,
    stat_grate,
    stat_metalshards,
    stat_emptypedestal,
    stat_emptytable,
    stat_stool,
    stat_bcolumn,
    stat_gcolumn,
    stat_icolumn,
    stat_tree,
    stat_plant,
    stat_urn,
    stat_haystack,
    stat_ironbarrel,
    stat_heatgrate,
    stat_standardpole,
    stat_pit,
    stat_godmode,
    stat_dogmode,
    stat_fleetfeet,
    stat_elastic,
    stat_mushroom,
    stat_gasmask,
    stat_bulletproof,
    stat_asbesto,
    stat_random,
    stat_rubble,
    stat_woodfrag,
    stat_metalfrag,
    stat_emptystatue,
    stat_bexlarva,
    stat_bullethole,
    stat_collector,
    stat_mine,
    stat_missmoke,
    stat_disk,
    NUMSTATS  // the table's closing row, never spawned
};

// Static flags besides those that statics share with actors (FL_SHOOTABLE, FL_ACTIVE,
// FL_BLOCKING, FL_EVERSEEN, FL_FULLBRIGHT). The bits not named are read as they stand by pick-up,
// damage, movement and drawing.
enum : uint32_t {
    FL_ANIMATES = 0x2,
    FL_GETTABLE = 0x4,
    FL_LIGHTSOURCE = 0x20,
    FL_NOSPRITEMAP = 0x80,  // kept out of sprites
    FL_BACKWARDS = 0x100,
    FL_BOUNCE = 0x200,
    FL_ROTATING = 0x2000,
    FL_RESPAWN = 0x4000,
    FL_WOODEN = 0x8000,     // breaks into wood fragments
    FL_METALLIC = 0x10000,  // breaks into metal shards
    FL_LIGHTON = 0x40000,
    FL_TRANSLUCENTFIXED = 0x80000,
    FL_INACTORAT = 0x100000,  // stands in actorat instead of sprites
    FL_WEAPON = 0x200000,
    FL_TRANSLUCENT = 0x2000000,
    FL_SOLIDCOLOUR = 0x4000000,
    FL_COLLECTITEM = 0x10000000,  // collector items and emblems
};

struct statinfo {
    int16_t heightoffset;
    int32_t picnum;
    stat_t type;
    uint32_t flags;
    byte tictime;
    byte numanims;
    byte hitpoints;
    byte damage;
    int8_t ammo;
};
extern const std::array<statinfo, NUMSTATS + 1> stats;

struct statobj_t : thing_t {
    byte tilex, tiley;
    fixed x, y;
    int32_t z;
    int32_t shapenum;  // from shapestart; -1 invisible
    uint32_t flags;
    int8_t ticcount;
    int8_t ammo;
    byte* visspot;  // this tile's cell of spotvis
    int8_t count;
    byte numanims;
    stat_t itemnumber;
    int16_t hitpoints;
    int16_t whichstat;
    int16_t areanumber;
    int32_t linked_to;  // -1 none
    statobj_t *statnext, *statprev;
    statobj_t *nextactive, *prevactive;
};
using statstruct = statobj_t;

struct respawn_t {
    byte tilex, tiley;
    int32_t ticcount;
    stat_t itemnumber;
    int32_t spawnz;
    respawn_t *next, *prev;
    int32_t linked_to;
};
using respstruct = respawn_t;

extern statobj_t *FIRSTSTAT, *LASTSTAT;
extern statobj_t *firstactivestat, *lastactivestat;
extern statobj_t *firstemptystat, *lastemptystat;
extern respawn_t *firstrespawn, *lastrespawn;
extern statobj_t* sprites[MAPSIZE][MAPSIZE];
extern int32_t statcount;
extern int32_t BaseMarkerZ;
// The touch pillar that the boss Dirida is heading for.
extern statobj_t* touchsprite;

void AddStatic(statobj_t* stat);
void RemoveStatic(statobj_t* stat);
void MakeStatActive(statobj_t* stat);
void MakeStatInactive(statobj_t* stat);
void AddToFreeStaticList(statobj_t* stat);
void RemoveFromFreeStaticList(statobj_t* stat);
void AddRespawnStatic(respawn_t* r);
void RemoveRespawnStatic(respawn_t* r);
void InitStaticList();
void SpawnStatic(int32_t tilex, int32_t tiley, int32_t mtype, int32_t zoffset);
void SpawnInertStatic(int32_t x, int32_t y, int32_t z, int32_t mtype);
void SpawnSolidStatic(statobj_t* stat);
void Set_NewZ_to_MapValue(int32_t* newz, int32_t zoffset, const char* errorstr, int32_t tilex,
                          int32_t tiley);
void PreCacheStaticFrames(statobj_t* stat);
void PreCacheStaticSounds(int32_t itemnumber);
void CheckCriticalStatics();
void DoSprites();
void SpawnStaticDamage(statobj_t* stat, int32_t angle);

// The STATIC section of a saved game.
void SaveStatics(std::vector<uint8_t>& out);
void LoadStatics(std::span<const uint8_t> section);

}  // namespace zorv
