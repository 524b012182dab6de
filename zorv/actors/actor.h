// The actor record: every moving or animated thing of a level (players, enemies, bosses,
// hazards, missiles, explosions, gibs and other effects), its flags and classes, the four
// lists that hold actors, and the tile occupancy map `actorat`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/types.h"
#include "world/things.h"

namespace zorv {

struct statetype;

constexpr int NUMAREAS = 48;
constexpr int MAXPLAYERS = 11;

// Flag bits. Several bits mean different things on different kinds of actor; each meaning has
// its own name with the same value.
enum : uint32_t {
    FL_SHOOTABLE = 0x00000001,
    FL_ENABLED = 0x00000002,  // hazards and moving devices: switched on
    FL_BURNED = 0x00000002,   // killable actors: killed by fire, dies as a skeleton
    FL_NOOCCUPY = 0x00000004,
    FL_VISIBLE = 0x00000008,
    FL_ALERTED = 0x00000010,      // enemies
    FL_BULLETPROOF = 0x00000010,  // players
    FL_JUSTALERTED = 0x00000020,  // enemies
    FL_SHROOMS = 0x00000020,      // players
    FL_FLAME = 0x00000020,        // missiles: a fire-wall flame
    FL_AMBUSH = 0x00000040,       // enemies
    FL_ASBESTOS = 0x00000040,     // players
    FL_NOFRICTION = 0x00000100,
    FL_ELASTO = 0x00000200,    // players
    FL_SPREAD = 0x00000200,    // missiles: one-shot step done
    FL_MERCURY = 0x00000400,   // players
    FL_PLEADING = 0x00000400,  // blitz guards: begging
    FL_EYEGIB = 0x00000400,    // gibs: may spawn the screen eye
    FL_BLOCKED = 0x00000800,
    FL_DYING = 0x00001000,
    FL_REPEATFIRE = 0x00002000,  // enemies
    FL_SHOVED = 0x00002000,      // players
    FL_HIT = 0x00004000,
    FL_KEYACTOR = 0x00008000,  // enemies; blitz guards: has begged once
    FL_GODMODE = 0x00008000,   // players
    FL_DOGMODE = 0x00010000,
    FL_DEADSHAPE = 0x00020000,
    FL_NMEPART = 0x00040000,
    FL_VAPORIZE = 0x00080000,
    FL_GASMASK = 0x00100000,
    FL_TARGETED = 0x00200000,
    FL_ACTIVE = 0x00400000,
    FL_BLOCKING = 0x00800000,
    FL_GIBONDEATH = 0x01000000,
    FL_RIDING = 0x02000000,
    FL_EVERSEEN = 0x08000000,
    FL_COLOURED = 0x10000000,
    FL_TAGGED = 0x20000000,
    FL_SECRETFOUND = 0x40000000,
    FL_FULLBRIGHT = 0x80000000,
};

enum classtype : int32_t {
    inertobj,
    playerobj,
    lowguardobj,
    highguardobj,
    overpatrolobj,
    strikeguardobj,
    blitzguardobj,
    morvekenforcerobj,
    deathmonkobj,
    dfiremonkobj,
    roboguardobj,
    b_diridaobj,
    b_zodavureobj,
    b_robobossobj,  // the NME
    b_darkmonkobj,
    b_darksnakeobj,
    patrolgunobj,
    wallopobj,
    pillarobj,
    firejetobj,
    bladeobj,
    crushcolobj,
    boulderobj,
    spearobj,
    gasgrateobj,
    springobj,
    shurikenobj,
    wallfireobj,
    netobj,
    h_mineobj,
    grenadeobj,
    fireballobj,
    dmfballobj,
    bigshurikenobj,
    missileobj,
    NMEsaucerobj,
    dm_weaponobj,
    dm_heatseekobj,
    dm_spitobj,
    p_bazookaobj,
    p_firebombobj,
    p_heatseekobj,
    p_drunkmissileobj,
    p_firewallobj,
    p_splitmissileobj,
    p_kesobj,
    p_godballobj,
    collectorobj,
    diskobj,
    rainobj,
    NUMCLASSES
};

constexpr bool IsWalkingEnemy(classtype c) {
    return c >= lowguardobj && c <= roboguardobj;
}
constexpr bool IsBoss(classtype c) {
    return c >= b_diridaobj && c <= b_darksnakeobj;
}
constexpr bool IsMissile(classtype c) {
    return c >= shurikenobj && c <= p_godballobj;
}
constexpr bool IsPlayerMissile(classtype c) {
    return c >= p_bazookaobj && c <= p_godballobj;
}

enum dirtype : int32_t {
    east,
    northeast,
    north,
    northwest,
    west,
    southwest,
    south,
    southeast,
    nodir
};

struct objtype : thing_t {
    byte tilex, tiley;
    fixed x, y;
    int32_t z;  // whole height units, 64 a tile, larger values lower
    int32_t shapenum;
    uint32_t flags;
    int16_t ticcount;
    int16_t hitpoints;
    word whichactor;
    int16_t dirchoosetime;  // players: the player number
    fixed drawx, drawy;
    classtype obclass;
    const statetype* state;
    int8_t door_to_open;
    byte areanumber;
    int16_t shapeoffset;
    int32_t targettilex, targettiley;
    dirtype dir;
    int16_t angle, yzangle;
    int32_t soundhandle;
    int32_t speed;
    int32_t momentumx, momentumy, momentumz;
    int32_t temp1, temp2, temp3;
    thing_t* whatever;
    thing_t* target;
    objtype *next, *prev;
    objtype *nextactive, *prevactive;
    objtype *nextinarea, *previnarea;
};
using objstruct = objtype;

inline bool IsDying(const objtype* ob) {
    return (ob->flags & FL_DYING) != 0;
}

// The actor a tile or link holds, or null when it holds something else.
inline objtype* AsActor(thing_t* thing) {
    return thing != nullptr && thing->which == ACTOR ? static_cast<objtype*>(thing) : nullptr;
}

// Sounds of a class: 0 none.
struct bas {
    int32_t operate, see, fire, hit, die;
};
constexpr int NUMBASROWS = 54;
using basic_actor_sounds = bas;
extern const std::array<bas, NUMBASROWS> BAS;

// The class names used in fatal messages.
extern const std::array<const char*, NUMCLASSES> debugstr;
const char* ClassName(classtype c);

struct _2Dpoint {
    int32_t x, y;
};

// Level-wide actor variables, saved with the actors.
struct misc_stuff {
    int32_t NMErotate, NMEdirstried, NMEqueuesize;
    int32_t VURI_HIDING, VURI_SHOOTING;
    int32_t HRAMMING, HMINING;
    int32_t SOUNDTIME;  // tics to the next ambient boss sound
    int32_t redindex;   // red colour-map step 0..15 of a flashing boss
    int32_t REDTIME;    // tics of red flash left
    int32_t monkz, monkup;
    int32_t firespawned;
    int32_t notouch, noholes, nexttouch, nextpop, popsleft;
    int32_t DSTATE;
    int32_t doorcount;
    int32_t KEYACTORSLEFT;
    int32_t GASON, gasindex;
    boolean NET_IN_FLIGHT;
    boolean madenoise;
    std::array<_2Dpoint, 10> ETOUCH;
    std::array<_2Dpoint, 32> EPOP;
    _2Dpoint BEXLOC;
    int32_t NUMWEAPONS;
    int32_t BulletHoleNum;
    int32_t NUMBEGGINGDARSKS;
    boolean fulllightgibs, directgibs;
    int32_t gibgravity;  // -1: use GRAVITY
    int32_t gibspeed;
    boolean supergibflag, randgibspeed;
    int32_t numgibs;
    boolean elevatormusicon;
};
using b_struct = misc_stuff;
static_assert(sizeof(misc_stuff) == 476);
static_assert(offsetof(misc_stuff, popsleft) == 68 && offsetof(misc_stuff, NET_IN_FLIGHT) == 92);
static_assert(offsetof(misc_stuff, ETOUCH) == 96 && offsetof(misc_stuff, EPOP) == 176);
static_assert(offsetof(misc_stuff, BEXLOC) == 432 && offsetof(misc_stuff, fulllightgibs) == 452);
static_assert(offsetof(misc_stuff, gibgravity) == 456 && offsetof(misc_stuff, numgibs) == 468);
static_assert(offsetof(misc_stuff, elevatormusicon) == 472);

extern misc_stuff mstruct;
extern misc_stuff* const MISCVARS;

// The lists -----------------------------------------------------------------------------------

extern objtype *FIRSTACTOR, *LASTACTOR;  // all actors, in creation order
extern objtype *FIRSTFREE, *LASTFREE;    // freed records, reused from the tail
extern objtype *firstactive, *lastactive;
extern std::array<objtype*, NUMAREAS> firstareaactor, lastareaactor;
extern int32_t objcount;

// What occupies each tile, indexed [x][y].
extern std::array<std::array<thing_t*, MAPSIZE>, MAPSIZE> actorat;

// The record last made by GetNewActor (`new` in the game's own words).
extern objtype* new_;
extern std::array<objtype*, MAXPLAYERS> PLAYER;
extern objtype* player;  // the console player's actor
extern objtype* SCREENEYE;
extern objtype* PLAYER0MISSILE;
extern objtype* missobj;
extern objtype* EXPLOSIONS;  // the final boss's death explosion
extern objtype* PARTICLE_GENERATOR;
extern objtype *SNAKEHEAD, *SNAKEEND;

struct statobj_t;
constexpr int MAXDEADPLAYERS = 32;
extern std::array<statobj_t*, MAXDEADPLAYERS> DEADPLAYER;  // bodies of respawned players
extern int32_t NUMDEAD;                                    // the next slot
extern int32_t NUMSPAWNLOCATIONS;
extern std::array<int32_t, 10> RANDOMACTORTYPE;  // enemies placed per class 2..9
extern boolean MissileSound;
extern boolean Masterdisk;

void InitActorList();
objtype* GetNewActor();
void RemoveObj(objtype* gone);
void MakeActive(objtype* ob);
void MakeInactive(objtype* ob);
void MakeLastInArea(objtype* ob);
void RemoveFromArea(objtype* ob);
void AddToFreeList(objtype* ob);
void RemoveFromFreeList(objtype* ob);
constexpr bool ValidAreanumber(int32_t a) {
    return a >= 0 && a < NUMAREAS;
}

}  // namespace zorv
