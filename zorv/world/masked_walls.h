// Masked walls: panels with transparent parts in the middle of a tile (glass panes, arches,
// railings, high switches, platforms). They join the areas on their sides and may block
// movement, shots or both; breakable panes shatter in nine pictures.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/types.h"
#include "world/things.h"

namespace zorv {

enum masked_walls : int32_t {
    mw_peephole,
    mw_dogwall,
    mw_multi1,
    mw_multi2,
    mw_multi3,
    mw_singlepane,
    mw_normal1,
    mw_normal2,
    mw_normal3,
    mw_exitarch,
    mw_secretexitarch,
    mw_railing,
    mw_hiswitchon,
    mw_hiswitchoff,
    mw_platform1,
    mw_platform2,
    mw_platform3,
    mw_platform4,
    mw_platform5,
    mw_platform6,
    mw_platform7,
    mw_entrygate,
};

// Masked-wall flags; bits not named here come from the map code and are read by movement,
// shots and drawing as they stand.
enum : word {
    MW_SHOOTABLE = 0x0001,
    MW_BLOCKING = 0x0002,
    MW_MULTI = 0x0004,
    MW_BLOCKINGCHANGES = 0x0008,  // blocks until broken
    MW_DOGWALL = 0x0020,
    MW_ABOVEPASSABLE = 0x0080,  // broken, or passable from the start
    MW_ACTIVE = 0x0200,
    MW_SWITCHON = 0x0400,
    MW_BOTTOMFLIPPING = 0x0800,
    MW_TOPFLIPPING = 0x1000,
};

struct maskedwallobj_t : thing_t {
    byte tilex, tiley;
    int8_t areanumber;
    int16_t toptexture;     // -1 none
    int16_t midtexture;     // -1 none
    int16_t bottomtexture;  // -1 none; advances while shattering
    word flags;
    boolean vertical;
    int32_t sidepic;
    maskedwallobj_t *next, *prev;
};
using mwall = maskedwallobj_t;

struct animmaskedwallobj_t {
    int32_t num;
    int32_t count;     // pictures left
    int32_t ticcount;  // tics to the next picture
    animmaskedwallobj_t *next, *prev;
};
using animmwall = animmaskedwallobj_t;

constexpr int MAXMASKED = 300;
extern std::array<maskedwallobj_t*, MAXMASKED> maskobjlist;
extern int32_t maskednum;
extern maskedwallobj_t *FIRSTMASKEDWALL, *LASTMASKEDWALL;
extern animmaskedwallobj_t *FIRSTANIMMASKEDWALL, *LASTANIMMASKEDWALL;

void SetupMaskedWalls();
void SpawnMaskedWall(int32_t tilex, int32_t tiley, int32_t which, int32_t flags);
void FixMaskedWallAreaNumbers();
int32_t PlatformHeight(int32_t tilex, int32_t tiley);
boolean CheckMaskedWall(maskedwallobj_t* mw);
int32_t UpdateMaskedWall(int32_t num);
void DoAnimatedMaskedWalls();
void MakeMaskedWallActive(maskedwallobj_t* wall);
void MakeMaskedWallInactive(maskedwallobj_t* wall);

// The MWALL section of a saved game.
void SaveMaskedWalls(std::vector<uint8_t>& out);
void LoadMaskedWalls(std::span<const uint8_t> section);

}  // namespace zorv
