/*
 * Threads each actor record through doubly linked lists whose pointers sit in the record itself.
 * The main list and the free list share next and prev, so a record is on one or the other; the
 * active list and the area lists have pairs of their own. GetNewActor moves a record from the free
 * list, or from the level allocator, to the main list, and RemoveObj unlinks it everywhere and
 * frees it for reuse. InitActorList empties all the lists and resets the level-wide variables.
 */
#include <cstring>

#include "actors/actor.h"
#include "base/errors.h"
#include "base/zone.h"
#include "player/player_state.h"

namespace zorv {

objtype *FIRSTACTOR, *LASTACTOR;
objtype *FIRSTFREE, *LASTFREE;
objtype *firstactive, *lastactive;
std::array<objtype*, NUMAREAS> firstareaactor, lastareaactor;
int32_t objcount;

std::array<std::array<thing_t*, MAPSIZE>, MAPSIZE> actorat;

objtype* new_;
std::array<objtype*, MAXPLAYERS> PLAYER;
objtype* player;
objtype* SCREENEYE;
objtype* PLAYER0MISSILE;
objtype* missobj;
objtype* EXPLOSIONS;
objtype* PARTICLE_GENERATOR;
objtype *SNAKEHEAD, *SNAKEEND;

std::array<statobj_t*, MAXDEADPLAYERS> DEADPLAYER;
int32_t NUMDEAD;
int32_t NUMSPAWNLOCATIONS;
std::array<int32_t, 10> RANDOMACTORTYPE;
boolean MissileSound;
boolean Masterdisk;

misc_stuff mstruct;
misc_stuff* const MISCVARS = &mstruct;

// Indexed by classtype, so the order must follow the enum: entry 13 is "b_roboboss" for
// b_robobossobj. A class without a name here would leave a null pointer at the end.
const std::array<const char*, NUMCLASSES> debugstr = {
    "inerttype",   "player",     "lowguard",       "highguard",   "overpatrol",
    "strikeguard", "blitzguard", "morvekenforcer", "deathmonk",   "dfiremonk",
    "roboguard",   "b_dirida",   "b_zodavure",     "b_roboboss",  "b_darkmonk",
    "b_darksnake", "patrolgun",  "wallop",         "pillar",      "firejet",
    "blade",       "crushcol",   "boulder",        "spear",       "gasgrate",
    "spring",      "shuriken",   "wallfire",       "net",         "h_mine",
    "grenade",     "fireball",   "dmfball",        "bigshuriken", "missile",
    "NMEsaucer",   "dm_weapon",  "dm_heatseek",    "dm_spit",     "p_bazooka",
    "p_firebomb",  "p_heatseek", "p_drunkmissile", "p_firewall",  "p_splitmissile",
    "p_kes",       "p_godball",  "collectorobj",   "disk",        "rain",
};

const char* ClassName(classtype c) {
    // The range test matters because the callers are reporting a bad areanumber, and the class of
    // such a record may be bad too.
    return c >= 0 && c < NUMCLASSES ? debugstr[c] : "unknown";
}

void InitActorList() {
    FIRSTACTOR = LASTACTOR = nullptr;
    FIRSTFREE = LASTFREE = nullptr;
    firstactive = lastactive = nullptr;
    firstareaactor.fill(nullptr);
    lastareaactor.fill(nullptr);
    DEADPLAYER.fill(nullptr);
    NUMDEAD = 0;
    NUMSPAWNLOCATIONS = 0;
    objcount = 0;
    new_ = nullptr;
    EXPLOSIONS = nullptr;
    PARTICLE_GENERATOR = nullptr;
    SNAKEEND = nullptr;
    SNAKEHEAD = nullptr;
    SCREENEYE = nullptr;
    PLAYER0MISSILE = nullptr;
    mstruct = misc_stuff{};
    RANDOMACTORTYPE.fill(0);
    // Set after the whole structure is zeroed, because a gravity of 0 would be taken as it stands
    // and only -1 selects GRAVITY.
    MISCVARS->gibgravity = -1;
    MISCVARS->gibspeed = 0x2F00;
    MissileSound = true;
    Masterdisk = false;
}

void AddToFreeList(objtype* ob) {
    ob->next = nullptr;
    ob->prev = LASTFREE;
    if (LASTFREE == nullptr)
        FIRSTFREE = ob;
    else
        LASTFREE->next = ob;
    LASTFREE = ob;
}

void RemoveFromFreeList(objtype* ob) {
    if (ob->prev == nullptr)
        FIRSTFREE = ob->next;
    else
        ob->prev->next = ob->next;
    if (ob->next == nullptr)
        LASTFREE = ob->prev;
    else
        ob->next->prev = ob->prev;
    ob->next = ob->prev = nullptr;
}

namespace {

void AppendToActorList(objtype* ob) {
    ob->next = nullptr;
    ob->prev = LASTACTOR;
    if (LASTACTOR == nullptr)
        FIRSTACTOR = ob;
    else
        LASTACTOR->next = ob;
    LASTACTOR = ob;
}

void RemoveFromActorList(objtype* ob) {
    if (ob->prev == nullptr)
        FIRSTACTOR = ob->next;
    else
        ob->prev->next = ob->next;
    if (ob->next == nullptr)
        LASTACTOR = ob->prev;
    else
        ob->next->prev = ob->prev;
    ob->next = ob->prev = nullptr;
}

bool OnActiveList(const objtype* ob) {
    // A sole member has two null links, so only the test against the head finds it. MakeInactive
    // must clear both links for this to stay true.
    return ob == firstactive || ob->nextactive != nullptr || ob->prevactive != nullptr;
}

bool OnAreaList(const objtype* ob) {
    // The index is not checked here, so both callers test ValidAreanumber first: the byte can hold
    // 255, but there are 48 areas.
    return ob == firstareaactor[ob->areanumber] || ob->nextinarea != nullptr ||
           ob->previnarea != nullptr;
}

}  // namespace

objtype* GetNewActor() {
    // AddToFreeList also works at the tail, so the record freed last is reused first, and a stale
    // pointer to it may soon show a different actor.
    objtype* ob = LASTFREE;
    if (ob != nullptr) {
        RemoveFromFreeList(ob);
    } else {
        ob = static_cast<objtype*>(Z_LevelMalloc(sizeof(objtype), PU_LEVELSTRUCT, nullptr));
        if (ob == nullptr) Error("Z_LevelMalloc failed in GetNewActor");
    }
    *ob = objtype{};
    // The wipe clears next and prev, so the record has to leave the free list before it and join
    // the main list after it.
    AppendToActorList(ob);
    objcount++;
    // Door 0 is a real door, so the zero left by the wipe would name one.
    ob->door_to_open = -1;
    ob->soundhandle = -1;
    new_ = ob;
    return ob;
}

void MakeActive(objtype* ob) {
    if (OnActiveList(ob)) return;
    ob->nextactive = nullptr;
    ob->prevactive = lastactive;
    if (lastactive == nullptr)
        firstactive = ob;
    else
        lastactive->nextactive = ob;
    lastactive = ob;
}

void MakeInactive(objtype* ob) {
    if (!OnActiveList(ob)) return;
    if (ob->prevactive == nullptr)
        firstactive = ob->nextactive;
    else
        ob->prevactive->nextactive = ob->nextactive;
    if (ob->nextactive == nullptr)
        lastactive = ob->prevactive;
    else
        ob->nextactive->prevactive = ob->prevactive;
    ob->nextactive = ob->prevactive = nullptr;
}

void MakeLastInArea(objtype* ob) {
    if (!ValidAreanumber(ob->areanumber))
        Error("\n ob type %s at %d,%d has illegal areanumber of %d", ClassName(ob->obclass),
              ob->tilex, ob->tiley, ob->areanumber);
    if (OnAreaList(ob)) return;
    int32_t area = ob->areanumber;
    ob->nextinarea = nullptr;
    ob->previnarea = lastareaactor[area];
    if (lastareaactor[area] == nullptr)
        firstareaactor[area] = ob;
    else
        lastareaactor[area]->nextinarea = ob;
    lastareaactor[area] = ob;
}

void RemoveFromArea(objtype* ob) {
    // The list is found through the current areanumber, so an actor changing area must be removed
    // before the number changes and added again afterwards. A bad number is ignored here, while
    // MakeLastInArea stops on it.
    if (!ValidAreanumber(ob->areanumber) || !OnAreaList(ob)) return;
    int32_t area = ob->areanumber;
    if (ob->previnarea == nullptr)
        firstareaactor[area] = ob->nextinarea;
    else
        ob->previnarea->nextinarea = ob->nextinarea;
    if (ob->nextinarea == nullptr)
        lastareaactor[area] = ob->previnarea;
    else
        ob->nextinarea->previnarea = ob->previnarea;
    ob->nextinarea = ob->previnarea = nullptr;
}

void RemoveObj(objtype* gone) {
    if (gone == PLAYER[0]) Error("RemoveObj: Tried to remove the player!");
    gone->state = nullptr;
    MakeInactive(gone);
    if (gone->obclass != inertobj) {
        if (!ValidAreanumber(gone->areanumber))
            Error("tried to remove an instance of %s with invalid areanumber %d",
                  ClassName(gone->obclass), gone->areanumber);
        RemoveFromArea(gone);
    }
    // Must come before AddToFreeList, which overwrites next and prev. For the same reason a loop
    // that removes its current actor has to read next beforehand.
    RemoveFromActorList(gone);
    if (gone == EXPLOSIONS) EXPLOSIONS = nullptr;
    // The missile camera and the dodging enemies must not follow a record that is reused.
    if (gone == missobj) missobj = nullptr;
    if (gone == PLAYER0MISSILE) PLAYER0MISSILE = nullptr;
    // The tile is cleared only if it still holds this actor, as another may have taken it.
    if (gone->tilex < MAPSIZE && gone->tiley < MAPSIZE && actorat[gone->tilex][gone->tiley] == gone)
        actorat[gone->tilex][gone->tiley] = nullptr;
    gone->flags |= FL_NOOCCUPY;
    if (gone->flags & FL_TARGETED) UnTargetActor(gone);
    AddToFreeList(gone);
    objcount--;
}

}  // namespace zorv
