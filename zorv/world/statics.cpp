// Static objects: the four lists, creation from the level and at run time, removal, item
// respawn, the fading of solid-colour statics and the per-frame animation.
#include "world/statics.h"

#include <cstring>

#include "actors/spawning.h"
#include "actors/states.h"
#include "base/errors.h"
#include "base/random.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "player/items.h"
#include "player/upcalls.h"
#include "player/weapons.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/sprites.h"
#include "state/trig_tables.h"
#include "world/areas.h"
#include "world/lights.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/tile_codes.h"
#include "world/upcalls.h"

namespace zorv {

// The main list and the free list share statnext and statprev, so a record may be on one of them
// but not both. The active list has links of its own and holds a subset of the main list.
statobj_t *FIRSTSTAT, *LASTSTAT;
statobj_t *firstactivestat, *lastactivestat;
statobj_t *firstemptystat, *lastemptystat;
respawn_t *firstrespawn, *lastrespawn;
statobj_t* sprites[MAPSIZE][MAPSIZE];
// Goes down on removal as well as up on creation, so it is a count of existing statics and not a
// source of unique numbers: after 0, 1 and 2 are made and 0 is removed, the next static is number
// 2 again.
int32_t statcount;
int32_t BaseMarkerZ;
statobj_t* touchsprite;

namespace {

constexpr int32_t TILESHIFT = 16;
constexpr fixed TILEGLOBAL = 1 << TILESHIFT;

// The colours a solid static shows before it vanishes.
constexpr int16_t SOLID_FIRSTCOLOUR = 246;
constexpr int16_t SOLID_LASTCOLOUR = 248;
constexpr uint32_t SOLID_FLAGS = uint32_t{FL_SOLIDCOLOUR} | 0x8000000 | FL_ACTIVE;
// The last frame that rubble and metal fragments, and wood fragments, stop on.
constexpr int8_t RUBBLE_LASTFRAME = 9;
constexpr int8_t WOOD_LASTFRAME = 13;
// Plane-0 heights written under a static: 11 and 12 hang it just under a ceiling.
constexpr int32_t HEIGHT_CEILING = 11, HEIGHT_HIGHCEILING = 12;

// These kinds start their animation at frame 0 instead of a random one, and they keep it when
// memory is low.
bool IsDebris(int32_t kind) {
    return kind == stat_rubble || kind == stat_woodfrag || kind == stat_metalfrag ||
           kind == stat_missmoke;
}

// The range tests here and below hold only while the kinds between the two ends stay together in
// stat_t.
bool IsCeilingLight(int32_t kind) {
    return kind >= stat_ylight && kind <= stat_chandelier;
}

bool IsLifeItem(int32_t kind) {
    return kind >= stat_lifeitem1 && kind <= stat_lifeitem4;
}

bool IsHealthItem(int32_t kind) {
    return kind == stat_monkmeal || kind == stat_priestporridge || kind == stat_monkcrystal1 ||
           kind == stat_monkcrystal2 || kind == stat_healingbasin;
}

bool IsTouchSign(int32_t kind) {
    return kind >= stat_touch1 && kind <= stat_touch4;
}

// Adds at the tail. The member pointers choose which pair of links to use, so one template serves
// the main, active, free and respawn lists. The item's old links are overwritten, so it must not
// be on a list that uses the same pair.
template <typename T>
void Append(T* item, T*& first, T*& last, T* T::*next, T* T::*prev) {
    item->*next = nullptr;
    item->*prev = last;
    if (last)
        last->*next = item;
    else
        first = item;
    last = item;
}

// The item must be on this very list. One with two null links is taken for the sole member, so
// unlinking a stranger would set both ends to null and lose the whole list.
template <typename T>
void Unlink(T* item, T*& first, T*& last, T* T::*next, T* T::*prev) {
    if (item->*prev)
        (item->*prev)->*next = item->*next;
    else
        first = item->*next;
    if (item->*next)
        (item->*next)->*prev = item->*prev;
    else
        last = item->*prev;
    item->*next = item->*prev = nullptr;
}

statobj_t* NewStaticRecord(const char* failure) {
    statobj_t* stat = lastemptystat;
    if (stat) {
        // Must come before the record is cleared, because unlinking reads its links. The clearing
        // then matters because a recycled record still holds the data of the static it was.
        RemoveFromFreeStaticList(stat);
    } else {
        stat = static_cast<statobj_t*>(Z_LevelMalloc(sizeof(statobj_t), PU_LEVELSTRUCT, nullptr));
        if (!stat) Error("%s", failure);
    }
    *stat = statobj_t{};
    stat->which = SPRITE;
    return stat;
}

// Fills a record from its kind's row.
void FromKind(statobj_t* stat, int32_t mtype) {
    const statinfo& kind = stats[mtype];
    stat->shapenum = kind.picnum;
    stat->ticcount = static_cast<int8_t>(kind.tictime);
    stat->hitpoints = kind.hitpoints;
    stat->flags = kind.flags;
    stat->itemnumber = kind.type;
    stat->ammo = kind.ammo;
    stat->numanims = kind.numanims;
    stat->whichstat = static_cast<int16_t>(statcount++);
    // -1 means no link; 0 would be a valid serial number or touch pillar index.
    stat->linked_to = -1;
}

// Health items in a battle game: one kind for each strength, or a mine where the options say.
int32_t BattleHealthKind(int32_t mtype, int32_t tilex, int32_t tiley, int32_t zoffset) {
    // Life items and extra lives are first turned into crystals, so the health options below
    // govern them too. A result of -1 tells SpawnStatic to create nothing.
    if (mtype == stat_oneup || mtype == stat_threeup || mtype == stat_lifeitem3 ||
        mtype == stat_lifeitem4)
        mtype = stat_monkcrystal2;
    else if (mtype == stat_lifeitem1 || mtype == stat_lifeitem2)
        mtype = stat_monkcrystal1;
    if (!IsHealthItem(mtype)) return mtype;
    const battle_type& options = gamestate.BattleOptions;
    // Mines are tested before SpawnHealth, so a health item without a height code and off a
    // platform becomes a mine even when health is switched off.
    if (options.SpawnMines && !IsPlatform(MapSpot(tilex, tiley, PLANE_INFO)) && zoffset == -1)
        return stat_mine;
    return options.SpawnHealth ? mtype : -1;
}

int32_t StaticZ(int32_t mtype, int32_t tilex, int32_t tiley, int32_t zoffset) {
    // The order of the tests decides: a mine ignores its height code, a value of the form 0xB0xx
    // beats a platform, and a platform beats codes 11 and 12. Smaller z is higher up.
    if (mtype == stat_mine) return nominalheight;
    if (zoffset == -1) return IsCeilingLight(mtype) ? 0 : nominalheight;
    if ((zoffset & 0xFF00) == 0xB000) {
        int32_t z;
        Set_NewZ_to_MapValue(&z, zoffset, "static", tilex, tiley);
        return z;
    }
    if (IsPlatform(MapSpot(tilex, tiley, PLANE_INFO))) return PlatformHeight(tilex, tiley);
    if (zoffset == HEIGHT_CEILING) return -65;
    if (zoffset == HEIGHT_HIGHCEILING) return -66;
    return nominalheight;
}

void SetUpAnimation(statobj_t* stat, int32_t tilex, int32_t tiley) {
    const int32_t kind = stat->itemnumber;
    if (lowmemory && (stat->flags & FL_ANIMATES) && !IsDebris(kind)) {
        stat->flags &= ~FL_ANIMATES;
        stat->numanims = 0;
        // The draw is thrown away, but it moves GameRNG on by the one step that the animated path
        // below takes. Without it, later random results would differ between low-memory and normal
        // play.
        GameRNG();
        return;
    }
    if (!(stat->flags & FL_ANIMATES)) {
        if (kind == stat_knifestatue || kind == stat_standardpole || kind == stat_emptystatue)
            stat->flags |= FL_ROTATING;
        if (kind == stat_standardpole) {
            const int32_t info = MapSpot(tilex, tiley, PLANE_INFO);
            // Derives the starting count from the info plane: a value of 16 gives 2 * 16 - 28 = 4,
            // and an empty spot gives 0.
            stat->count = static_cast<int8_t>(info ? 2 * info - 28 : 0);
        }
        return;
    }
    if (IsDebris(kind)) {
        stat->count = 0;
        return;
    }
    const byte draw = GameRNG();
    // Gives statics of one kind different starting frames, from 1 to numanims: with 4 frames a
    // draw of 10 gives 3. An animated kind needs a numanims above zero, or the modulo divides by
    // zero.
    stat->count = static_cast<int8_t>(draw % stat->numanims + 1);
}

// Numbers a touchplate sign's tile as a plate of its own.
void NumberTouchSign(const statobj_t* stat) {
    touchindices[stat->tilex][stat->tiley] = static_cast<byte>(++lasttouch);
    SD_PreCacheSoundGroup(SD_TOUCHPLATESND, SD_BADTOUCHSND);
}

// What may still point at a static that goes: its tile, the bullet-hole and body rings and the
// plates that switch it.
void ForgetStatic(statobj_t* stat) {
    // Compares first, because another static may have taken over the tile since; its entry has to
    // stay.
    if (sprites[stat->tilex][stat->tiley] == stat) sprites[stat->tilex][stat->tiley] = nullptr;
    if (touchsprite == stat) touchsprite = nullptr;
    for (statobj_t*& hole : BulletHoles)
        if (hole == stat) hole = nullptr;
    for (statobj_t*& body : DEADPLAYER)
        if (body == stat) body = nullptr;
    // whichobj is a plain integer that is read as a static's address only for the light actions,
    // so an equal number under another action is left alone.
    for (touchplatetype* head : touchplate)
        for (touchplatetype* a = head; a; a = a->nextaction)
            if (a->whichobj == reinterpret_cast<intptr_t>(stat) &&
                (a->action == ActivateLight || a->action == DeactivateLight ||
                 a->swapaction == ActivateLight || a->swapaction == DeactivateLight)) {
                a->action = nullptr;
                a->swapaction = nullptr;
                a->whichobj = 0;
            }
}

// The debris with this serial number: the link from an exploded crate. Serial numbers count
// the statics in existence, so only debris answers.
statobj_t* DebrisNumbered(int32_t serial) {
    // Smoke counts as debris for animation but is passed over here; the result is null when
    // nothing matches.
    for (statobj_t* s = FIRSTSTAT; s; s = s->statnext)
        if (s->whichstat == serial && IsDebris(s->itemnumber) && s->itemnumber != stat_missmoke)
            return s;
    return nullptr;
}

void RemoveFromTile(statobj_t* stat) {
    sprites[stat->tilex][stat->tiley] = nullptr;
    RemoveStatic(stat);
}

// Clears the tile, and for a crate the debris it left, before making the new item. The caller
// still owns the respawn record and frees it afterwards.
void Respawn(respawn_t* r) {
    if (statobj_t* here = sprites[r->tilex][r->tiley]) RemoveFromTile(here);
    if (r->itemnumber == stat_tntcrate && r->linked_to != -1)
        if (statobj_t* debris = DebrisNumbered(r->linked_to)) RemoveFromTile(debris);
    // SpawnStatic takes a row of stats while the record holds a type, so the row is looked up; a
    // type without a row brings nothing back.
    int32_t row = 0;
    while (row < NUMSTATS && stats[row].type != r->itemnumber) row++;
    if (row == NUMSTATS) return;
    // A battle game's options may keep the kind away.
    const int32_t before = statcount;
    SpawnStatic(r->tilex, r->tiley, row, -1);
    // SpawnStatic can return without creating anything. LASTSTAT would then be some unrelated
    // static, and the lines below would change that one.
    if (statcount == before) return;
    statobj_t* stat = LASTSTAT;
    MakeStatActive(stat);
    // The -1 passed above gives a default height, so the height the item had when it was removed
    // is put back here.
    stat->z = r->spawnz;
    // Cleared first so that the test below sees the actor made by this call and not one left from
    // an earlier spawn.
    new_ = nullptr;
    SpawnNewObj(r->tilex, r->tiley, &s_itemspawn1, inertobj);
    if (new_) {
        new_->z = stat->z;
        MakeActive(new_);
    }
    SD_PlaySoundRTP(SD_RESPAWNSND, stat->x, stat->y);
}

}  // namespace

void AddStatic(statobj_t* stat) {
    Append(stat, FIRSTSTAT, LASTSTAT, &statobj_t::statnext, &statobj_t::statprev);
}

// Call it only for a static that is not active yet: a second Append would overwrite the links it
// already has. FL_ACTIVE is the record of being on this list, and RemoveStatic relies on it.
void MakeStatActive(statobj_t* stat) {
    Append(stat, firstactivestat, lastactivestat, &statobj_t::nextactive, &statobj_t::prevactive);
    stat->flags |= FL_ACTIVE;
}

void MakeStatInactive(statobj_t* stat) {
    Unlink(stat, firstactivestat, lastactivestat, &statobj_t::nextactive, &statobj_t::prevactive);
    stat->flags &= ~FL_ACTIVE;
}

void AddToFreeStaticList(statobj_t* stat) {
    Append(stat, firstemptystat, lastemptystat, &statobj_t::statnext, &statobj_t::statprev);
}

void RemoveFromFreeStaticList(statobj_t* stat) {
    Unlink(stat, firstemptystat, lastemptystat, &statobj_t::statnext, &statobj_t::statprev);
}

void AddRespawnStatic(respawn_t* r) {
    Append(r, firstrespawn, lastrespawn, &respawn_t::next, &respawn_t::prev);
}

// Frees the record, so a loop over the list must read next beforehand.
void RemoveRespawnStatic(respawn_t* r) {
    Unlink(r, firstrespawn, lastrespawn, &respawn_t::next, &respawn_t::prev);
    Z_Free(r);
}

// Resets the heads without freeing the records, which were allocated as level memory. Both the
// lists and the sprites grid must be cleared together, since either could lead back to an old
// record.
void InitStaticList() {
    FIRSTSTAT = LASTSTAT = nullptr;
    firstactivestat = lastactivestat = nullptr;
    firstemptystat = lastemptystat = nullptr;
    firstrespawn = lastrespawn = nullptr;
    std::memset(sprites, 0, sizeof sprites);
    BulletHoles.fill(nullptr);
    MISCVARS->BulletHoleNum = 0;
    touchsprite = nullptr;  // the boss's pillar went with the old list
    statcount = 0;
    // A loaded game keeps the switches it already has.
    if (!loadedgame) {
        switches.fill(wall_t{});
        lastswitch = switches.data();
    }
}

// May return without spawning in a battle game, so a caller that needs the new static must check
// statcount before using LASTSTAT. The static is not made active here.
void SpawnStatic(int32_t tilex, int32_t tiley, int32_t mtype, int32_t zoffset) {
    // These four values carry no height for a static and are treated like -1, meaning none was
    // given.
    if (zoffset >= 14 && zoffset <= 17) zoffset = -1;
    if (BATTLEMODE) {
        if ((stats[mtype].flags & FL_WEAPON) && !gamestate.BattleOptions.SpawnWeapons) return;
        if (mtype == stat_pit) return;
        mtype = BattleHealthKind(mtype, tilex, tiley, zoffset);
        if (mtype < 0) return;
    }
    statobj_t* stat = NewStaticRecord("Z_LevelMalloc failed in SpawnStatic!");
    FromKind(stat, mtype);
    stat->tilex = static_cast<byte>(tilex);
    stat->tiley = static_cast<byte>(tiley);
    // Places it at the tile's centre: tile 3 gives 3 * 65536 + 32768 = 229376.
    stat->x = (tilex << TILESHIFT) + TILEGLOBAL / 2;
    stat->y = (tiley << TILESHIFT) + TILEGLOBAL / 2;
    stat->visspot = &spotvis[tilex][tiley];
    const int32_t code = MapSpot(tilex, tiley, PLANE_WALLS);
    if (!IsFloorCode(code))
        Error("Sprite at x=%d y=%d type=%d has an illegal areanumber\n", tilex, tiley, mtype);
    stat->areanumber = static_cast<int16_t>(code - AREATILE);
    // Needs the kind as replaced by the battle options, since a mine gets its height by a rule of
    // its own.
    stat->z = StaticZ(mtype, tilex, tiley, zoffset);
    if ((stat->flags & FL_GETTABLE) && IsLifeItem(mtype)) gamestate.treasuretotal++;

    AddStatic(stat);
    SetUpAnimation(stat, tilex, tiley);
    // Smoke shares its tile with whatever already stands there, so it must not take over the
    // sprites entry.
    if (mtype == stat_missmoke)
        stat->flags |= FL_NOSPRITEMAP;
    else
        sprites[tilex][tiley] = stat;
    if (mtype == stat_diridatouch) {
        // Checked before the write, as the number of touch pillars comes from the map while ETOUCH
        // has a fixed size. The pillar keeps its index in linked_to.
        const int32_t n = MISCVARS->nexttouch;
        if (n < 0 || n >= static_cast<int32_t>(MISCVARS->ETOUCH.size()))
            Error("Too many touch pillars: the one at x=%d y=%d is number %d\n", tilex, tiley,
                  n + 1);
        MISCVARS->ETOUCH[n] = {tilex, tiley};
        stat->linked_to = n;
        MISCVARS->nexttouch = n + 1;
    } else if (IsTouchSign(mtype)) {
        NumberTouchSign(stat);
    }
    BaseMarkerZ = stat->z;
    PreCacheStaticFrames(stat);
    PreCacheStaticSounds(mtype);
    // RemoveStatic takes this back under the same flag.
    if (stat->flags & FL_WEAPON) MISCVARS->NUMWEAPONS++;
}

// Takes an exact position instead of a tile and skips the battle options, SetUpAnimation and
// precaching. The count therefore starts at 0 from the cleared record, and the static is active at
// once.
void SpawnInertStatic(int32_t x, int32_t y, int32_t z, int32_t mtype) {
    statobj_t* stat = NewStaticRecord("Z_LevelMalloc failed in SpawnStatic!");
    FromKind(stat, mtype);
    stat->x = x;
    stat->y = y;
    stat->z = z;
    // The mask wraps the tile into the grid, which works only while MAPSIZE is a power of two.
    stat->tilex = static_cast<byte>((x >> TILESHIFT) & (MAPSIZE - 1));
    stat->tiley = static_cast<byte>((y >> TILESHIFT) & (MAPSIZE - 1));
    stat->visspot = &spotvis[stat->tilex][stat->tiley];
    int32_t ax = stat->tilex, ay = stat->tiley;
    // A wall tile has no area code, so the area is borrowed from the nearest empty tile; the
    // static's own position stays as given.
    if (!IsFloorCode(MapSpot(ax, ay, PLANE_WALLS))) FindEmptyTile(&ax, &ay);
    stat->areanumber = static_cast<int16_t>(MapSpot(ax, ay, PLANE_WALLS) - AREATILE);
    stat->flags |= FL_NOSPRITEMAP;
    if (LevelFog()) {
        stat->shapenum++;
        stat->flags &= ~FL_TRANSLUCENT;
    }
    AddStatic(stat);
    MakeStatActive(stat);
}

void SpawnSolidStatic(statobj_t* stat) {
    // The flags say it is active: so it must be on the list that fades it.
    const bool active = stat->flags & FL_ACTIVE;
    // From here on hitpoints holds the colour to draw. CheckCriticalStatics raises it once a call,
    // so 246 becomes 247, then 248, and the third call removes the static.
    stat->hitpoints = SOLID_FIRSTCOLOUR;
    // Replaces all the old flags, so the respawn mark is lost too and has to be set again for a
    // crate below.
    stat->flags = SOLID_FLAGS;
    if (!active) {
        stat->flags &= ~FL_ACTIVE;
        MakeStatActive(stat);
    }
    if (gamestate.BattleOptions.RespawnItems && stat->itemnumber == stat_tntcrate)
        stat->flags |= FL_RESPAWN;
    stat->ticcount = 1;
}

void Set_NewZ_to_MapValue(int32_t* newz, int32_t zoffset, const char* errorstr, int32_t tilex,
                          int32_t tiley) {
    // The high digit of the low byte counts storeys of 64 and the low digit steps of 4, both
    // upwards: 0xB023 gives nominalheight - 128 - 12. From 0xF0 on the base lies 64 below instead,
    // so 0xF4 gives nominalheight + 64 - 16.
    const int32_t b = zoffset & 0xFF;
    int32_t base = 64;
    if (b < 0xF0) {
        const int32_t floor = b >> 4;
        if (floor > levelheight)
            Error(
                "You specified a height of %x for the %s at tilex=%d tiley=%d when\n the level "
                "is only %d high\n",
                b, errorstr, tilex, tiley, levelheight);
        base = -64 * floor;
    }
    *newz = nominalheight + base - 4 * (b & 0xF);
}

void RemoveStatic(statobj_t* stat) {
    // The flag is tested because unlinking a static that is not on the active list would damage
    // that list.
    if (stat->flags & FL_ACTIVE) MakeStatInactive(stat);
    Unlink(stat, FIRSTSTAT, LASTSTAT, &statobj_t::statnext, &statobj_t::statprev);
    if (stat->flags & FL_WEAPON) MISCVARS->NUMWEAPONS--;
    const battle_type& options = gamestate.BattleOptions;
    // With weapon persistence on, a removed weapon gets no respawn record. The record copies what
    // it needs now, since the static itself may be reused before the time is up.
    if ((stat->flags & FL_RESPAWN) && BATTLEMODE && options.RespawnItems &&
        !((stat->flags & FL_WEAPON) && options.WeaponPersistence)) {
        auto* r =
            static_cast<respawn_t*>(Z_LevelMalloc(sizeof(respawn_t), PU_LEVELSTRUCT, nullptr));
        if (!r) Error("Z_LevelMalloc failed in RemoveStatic!");
        *r = respawn_t{};
        r->ticcount = GetRespawnTimeForItem(stat->itemnumber);
        r->tilex = stat->tilex;
        r->tiley = stat->tiley;
        r->itemnumber = stat->itemnumber;
        r->spawnz = stat->z;
        r->linked_to = stat->linked_to;
        AddRespawnStatic(r);
    }
    // Has to happen before the record can be handed out again, or the tile, rings and plates would
    // point at a different static at the same address.
    ForgetStatic(stat);
    // Reuses statnext, so a walk along the main list must fetch the next static before removing
    // one.
    AddToFreeStaticList(stat);
    statcount--;
}

void CheckCriticalStatics() {
    for (respawn_t* r = firstrespawn; r;) {
        respawn_t* next = r->next;
        // The time is counted in calls: a record set to 3 passes twice and respawns on the third
        // call.
        if (r->ticcount-- <= 1) {
            Respawn(r);
            RemoveRespawnStatic(r);
        }
        r = next;
    }
    // Read the link first: a faded static leaves the list.
    for (statobj_t* stat = firstactivestat; stat;) {
        statobj_t* next = stat->nextactive;
        if ((stat->flags & FL_SOLIDCOLOUR) && --stat->ticcount <= 0) {
            if (++stat->hitpoints > SOLID_LASTCOLOUR)
                RemoveFromTile(stat);
            else
                stat->ticcount = 1;
        }
        stat = next;
    }
}

void DoSprites() {
    const int32_t elapsed = FrameTics();
    for (statobj_t* stat = firstactivestat; stat;) {
        statobj_t* next = stat->nextactive;
        if (stat->shapenum == -1 || !(stat->flags & FL_ANIMATES)) {
            stat = next;
            continue;
        }
        const statinfo& kind = stats[stat->itemnumber];
        // The remainder is carried over, so one long frame can pass several pictures: with 2 tics
        // left, 14 elapsed and a tictime of 6 it goes from -12 to -6, 0 and 6, three steps. An
        // animated kind needs a positive tictime for the loop to end.
        stat->ticcount = static_cast<int8_t>(stat->ticcount - elapsed);
        while (stat->ticcount <= 0 && (stat->flags & FL_ANIMATES)) {
            // count is the next picture to show. With numanims 4 the pictures run 1, 2, 3, and at
            // 4 the last branch shows picture 0 and starts again from 1.
            if (stat->count < stat->numanims) {
                stat->shapenum = kind.picnum + stat->count;
                if (((stat->itemnumber == stat_rubble || stat->itemnumber == stat_metalfrag) &&
                     stat->count == RUBBLE_LASTFRAME) ||
                    (stat->itemnumber == stat_woodfrag && stat->count == WOOD_LASTFRAME)) {
                    // Fragments come to rest on their last picture; without the flag later calls
                    // pass them by.
                    stat->flags &= ~FL_ANIMATES;
                    break;
                }
                if (stat->flags & FL_BACKWARDS) {
                    // The pillar has run back to its start: it shows its first picture and stops,
                    // with count at 1 ready for the next run.
                    if (--stat->count == 0 && stat->itemnumber == stat_diridatouch) {
                        stat->shapenum = kind.picnum;
                        stat->count = 1;
                        stat->flags &= ~(uint32_t{FL_BACKWARDS} | FL_ANIMATES);
                        stat->ticcount = static_cast<int8_t>(stat->ticcount + kind.tictime);
                        break;
                    }
                } else {
                    stat->count++;
                }
            } else if (stat->itemnumber == stat_missmoke) {
                // Smoke shows its frames once.
                RemoveStatic(stat);
                // The record is on the free list now, so the loop must not touch it again; next
                // was read before the removal.
                break;
            } else if (stat->flags & FL_BOUNCE) {
                // Turns the animation round at its end. This step changes no picture, and the next
                // one shows the last picture again.
                stat->flags |= FL_BACKWARDS;
                stat->count--;
            } else {
                stat->shapenum = kind.picnum;
                stat->count = 1;
            }
            stat->ticcount = static_cast<int8_t>(stat->ticcount + kind.tictime);
        }
        stat = next;
    }
}

void SpawnStaticDamage(statobj_t* stat, int32_t angle) {
    // Shifts the smoke from the static's centre by a sixteenth of the table values; y has the
    // opposite sign because map rows count the other way from the angle's sine.
    const fixed x = stat->x - (costable[angle] >> 4);
    const fixed y = stat->y + (sintable[angle] >> 4);
    if (x < 1 || y < 1) Error("SpawnStaticDamage: bad x,y itemnumber=%d\n", stat->itemnumber);
    new_ = nullptr;
    SpawnNewObj(stat->tilex, stat->tiley, &s_gunsmoke1, inertobj);
    if (!new_) return;
    // SpawnNewObj places by tile, so the exact point is written over its position afterwards.
    new_->x = x;
    new_->y = y;
    new_->z = stat->z + stats[stat->itemnumber].heightoffset;
    new_->dir = static_cast<dirtype>(0);
    new_->speed = 0;
    new_->flags = uint32_t{FL_ACTIVE} | FL_NOOCCUPY;
    MakeActive(new_);
}

}  // namespace zorv
