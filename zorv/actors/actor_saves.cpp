/*
 * Turns the level-wide variables and the actors of the main list into a flat run of bytes and
 * builds them again from it. Pointers cannot be stored, so SaveActors numbers the actors in list
 * order and LinkOf writes links as numbers. LoadActors makes the records in the same order,
 * resolves links to statics at once and links to actors in a second pass, then finds the snake.
 * Values that follow from others, such as the tile and the sprite, are not stored but worked out
 * by PlaceActor. Doors and statics must already be loaded.
 */
#include "actors/actor_saves.h"

#include "actors/state_table.h"
#include "actors/states.h"
#include "actors/upcalls.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "net/game_kind.h"
#include "state/sprites.h"
#include "world/doors.h"
#include "world/statics.h"

namespace zorv {

std::vector<objtype*> objlist;

namespace {

// Most actors head one of eight ways or none; the robot boss turns through sixteen headings.
constexpr int32_t kLastHeading = 15;

constexpr int32_t kNoLink = -1;
// This bit tells the two kinds of link apart: static 5 is stored as 0x4005, actor 5 as 5. Actor
// numbers therefore have to stay below 0x4000. The -1 of kNoLink has the bit set too, so readers
// test the sign first.
constexpr int32_t kStaticLink = 0x4000;
constexpr int32_t kTileShift = 16;
constexpr int32_t kMaxMapCoordinate = (MAPSIZE << kTileShift) - 1;

// Compares addresses rather than numbers. GetStaticForIndex is fatal for a number it cannot find,
// so a link to an unlisted static must never reach the file.
bool IsListedStatic(const thing_t* thing) {
    for (const statobj_t* s = FIRSTSTAT; s != nullptr; s = s->statnext)
        if (s == thing) return true;
    return false;
}

// An actor by its record number, a static by its number with kStaticLink. A link to anything
// else, or to an actor or static no longer in its list, is stored as no link: it could not
// be found again on loading.
int32_t LinkOf(const thing_t* thing, const std::vector<const objtype*>& actors) {
    if (thing == nullptr) return kNoLink;
    if (thing->which == ACTOR) {
        const auto* ob = static_cast<const objtype*>(thing);
        // A removed actor keeps an old whichactor that may now belong to another record, so the
        // pointer is compared as well as the range.
        if (ob->whichactor < actors.size() && actors[ob->whichactor] == ob) return ob->whichactor;
        return kNoLink;
    }
    if (thing->which == SPRITE && IsListedStatic(thing)) {
        const auto* stat = static_cast<const statobj_t*>(thing);
        return static_cast<int16_t>(kStaticLink | stat->whichstat);
    }
    return kNoLink;
}

void WritePoint(ByteWriter& out, const _2Dpoint& p) {
    out.Int32(p.x);
    out.Int32(p.y);
}

_2Dpoint ReadPoint(ByteReader& in) {
    const int32_t x = in.Int32();
    return {x, in.Int32()};
}

// Writes 84 bytes: eighteen values of four bytes, four of two and four of one. SAVEDACTORSIZE and
// the reading order in LoadActor have to change together with this.
void SaveActor(ByteWriter& out, const objtype& ob, const std::vector<const objtype*>& actors) {
    for (int32_t v : {ob.x, ob.y, ob.z}) out.Int32(v);
    out.UInt32(ob.flags);
    for (int32_t v : {int32_t{ob.hitpoints}, ob.targettilex, ob.targettiley, int32_t{ob.angle},
                      int32_t{ob.yzangle}, ob.speed, ob.momentumx, ob.momentumy, ob.momentumz,
                      ob.temp1, ob.temp2, ob.temp3})
        out.Int32(v);
    out.Int32(LinkOf(ob.whatever, actors));
    out.Int32(LinkOf(ob.target, actors));
    out.Int16(ob.ticcount);
    out.Int16(ob.shapeoffset);
    out.Int16(static_cast<int16_t>(GetIndexForState(ob.state)));
    out.Int16(ob.dirchoosetime);
    out.UInt8(ob.areanumber);
    out.UInt8(static_cast<uint8_t>(ob.obclass));
    out.Int8(ob.door_to_open);
    out.Int8(static_cast<int8_t>(ob.dir));
}

struct PendingLinks {
    int32_t whatever, target;
};

thing_t* StaticOrNone(int32_t link) {
    if (link == kNoLink || link < 0 || (link & kStaticLink) == 0) return nullptr;
    return GetStaticForIndex(link & ~kStaticLink);
}

objtype* ActorOrNone(int32_t link) {
    if (link < 0 || (link & kStaticLink) != 0 || link >= static_cast<int32_t>(objlist.size()))
        return nullptr;
    return objlist[static_cast<size_t>(link)];
}

void PlaceActor(objtype& ob) {
    ob.which = ACTOR;
    ob.drawx = ob.x;
    ob.drawy = ob.y;
    // The whole part of a coordinate is the tile: 0x00058000 gives tile 5, in its middle.
    ob.tilex = static_cast<byte>(ob.x >> kTileShift);
    ob.tiley = static_cast<byte>(ob.y >> kTileShift);
    ob.shapenum = (ob.state != nullptr ? ob.state->shapenum : 0) + ob.shapeoffset;
    if (ob.state == &s_superparticles) PARTICLE_GENERATOR = &ob;
    if (ob.state == &s_eye1 || ob.state == &s_eye2 || ob.state == &s_eye3) SCREENEYE = &ob;
    // The order of the active and area lists is not saved; both are rebuilt in record order.
    if (ob.flags & FL_ACTIVE) MakeActive(&ob);
    if (ob.obclass != inertobj) MakeLastInArea(&ob);
    // Where two records claim one tile, the later one keeps it.
    if (!(ob.flags & FL_NOOCCUPY)) actorat[ob.tilex][ob.tiley] = &ob;
    PreCacheActor(ob.obclass, -1);
}

PendingLinks LoadActor(ByteReader& in, objtype& ob, int32_t record) {
    ob.x = in.Int32(0, kMaxMapCoordinate);
    ob.y = in.Int32(0, kMaxMapCoordinate);
    ob.z = in.Int32();
    ob.flags = in.UInt32();
    ob.hitpoints = static_cast<int16_t>(in.Int32(INT16_MIN, INT16_MAX));
    ob.targettilex = in.Int32();
    ob.targettiley = in.Int32();
    ob.angle = static_cast<int16_t>(in.Int32(0, FINEANGLES - 1));
    ob.yzangle = static_cast<int16_t>(in.Int32(INT16_MIN, INT16_MAX));
    ob.speed = in.Int32();
    ob.momentumx = in.Int32();
    ob.momentumy = in.Int32();
    ob.momentumz = in.Int32();
    ob.temp1 = in.Int32();
    ob.temp2 = in.Int32();
    ob.temp3 = in.Int32();
    // Braces evaluate from left to right, so whatever is read before target, as SaveActor wrote
    // them.
    PendingLinks links{in.Int32(), in.Int32()};
    ob.ticcount = in.Int16();
    ob.shapeoffset = in.Int16(0, kSpriteLumps - 1);
    ob.state = GetStateForIndex(in.Int16(-1, NUMUSEDSTATES - 1));
    ob.dirchoosetime = in.Int16();
    ob.areanumber = in.UInt8(0, NUMAREAS - 1);
    ob.obclass = static_cast<classtype>(in.UInt8(0, NUMCLASSES - 1));
    // The upper limit comes from the doors now in the level; with none, only -1 passes.
    ob.door_to_open = in.Int8(-1, doornum - 1);
    ob.dir = static_cast<dirtype>(in.Int8(east, kLastHeading));
    if (ob.obclass == playerobj && (ob.dirchoosetime < 0 || ob.dirchoosetime >= numplayers))
        Error("The saved player actor %d names player %d of %d", record, ob.dirchoosetime,
              static_cast<int>(numplayers));
    // Each part can be in range while the sum is not, so the sum is tested by itself.
    if (ob.state != nullptr && ob.state->shapenum + ob.shapeoffset >= kSpriteLumps)
        Error("The saved actor %d shows sprite %d, past the sprites", record,
              ob.state->shapenum + ob.shapeoffset);
    return links;
}

// The final boss's snake: its head, its tail and the boss's death explosion.
void FindTheSnake() {
    objtype* last_explosion = nullptr;
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next) {
        // The first snake actor on the list is the head, and a later one that links to nothing is
        // the tail. This relies on the saved list order and on actor links being resolved: before
        // that, segments linked to other actors would also look like tails.
        if (ob->obclass == b_darksnakeobj) {
            if (SNAKEHEAD == nullptr)
                SNAKEHEAD = ob;
            else if (ob->whatever == nullptr)
                SNAKEEND = ob;
        }
        if (ob->state == &s_megaexplosions) last_explosion = ob;
    }
    if (SNAKEHEAD != nullptr) EXPLOSIONS = last_explosion;
}

// The level set-up placed actors of its own; their cells must not outlive them.
void ClearActorCells() {
    for (auto& column : actorat)
        for (thing_t*& cell : column)
            if (cell != nullptr && cell->which == ACTOR) cell = nullptr;
}

}  // namespace

// Follows the memory layout of misc_stuff, with zeros for its padding, 476 bytes in all. The 23
// leading integers fill 92 bytes, which is the offset of NET_IN_FLIGHT. LoadMiscStuff must read
// the same order.
void SaveMiscStuff(ByteWriter& out, const misc_stuff& m) {
    for (int32_t v :
         {m.NMErotate,     m.NMEdirstried, m.NMEqueuesize, m.VURI_HIDING, m.VURI_SHOOTING,
          m.HRAMMING,      m.HMINING,      m.SOUNDTIME,    m.redindex,    m.REDTIME,
          m.monkz,         m.monkup,       m.firespawned,  m.notouch,     m.noholes,
          m.nexttouch,     m.nextpop,      m.popsleft,     m.DSTATE,      m.doorcount,
          m.KEYACTORSLEFT, m.GASON,        m.gasindex})
        out.Int32(v);
    out.UInt8(m.NET_IN_FLIGHT);
    out.UInt8(m.madenoise);
    out.Zeros(2);
    for (const _2Dpoint& p : m.ETOUCH) WritePoint(out, p);
    for (const _2Dpoint& p : m.EPOP) WritePoint(out, p);
    WritePoint(out, m.BEXLOC);
    for (int32_t v : {m.NUMWEAPONS, m.BulletHoleNum, m.NUMBEGGINGDARSKS}) out.Int32(v);
    out.UInt8(m.fulllightgibs);
    out.UInt8(m.directgibs);
    out.Zeros(2);
    out.Int32(m.gibgravity);
    out.Int32(m.gibspeed);
    out.UInt8(m.supergibflag);
    out.UInt8(m.randgibspeed);
    out.Zeros(2);
    out.Int32(m.numgibs);
    out.UInt8(m.elevatormusicon);
    out.Zeros(3);
}

void LoadMiscStuff(ByteReader& in, misc_stuff& m) {
    const auto touches = static_cast<int32_t>(m.ETOUCH.size());
    const auto pops = static_cast<int32_t>(m.EPOP.size());
    for (int32_t* v : {&m.NMErotate, &m.NMEdirstried, &m.NMEqueuesize, &m.VURI_HIDING,
                       &m.VURI_SHOOTING, &m.HRAMMING, &m.HMINING, &m.SOUNDTIME})
        *v = in.Int32();
    m.redindex = in.Int32(0, 15);
    for (int32_t* v : {&m.REDTIME, &m.monkz, &m.monkup, &m.firespawned, &m.notouch, &m.noholes})
        *v = in.Int32();
    // The array size itself passes as a value: up to 10 for nexttouch, up to 32 for nextpop and
    // popsleft.
    m.nexttouch = in.Int32(0, touches);
    m.nextpop = in.Int32(0, pops);
    m.popsleft = in.Int32(0, pops);
    for (int32_t* v : {&m.DSTATE, &m.doorcount, &m.KEYACTORSLEFT, &m.GASON, &m.gasindex})
        *v = in.Int32();
    m.NET_IN_FLIGHT = in.UInt8(0, 1);
    m.madenoise = in.UInt8(0, 1);
    in.Skip(2);
    for (_2Dpoint& p : m.ETOUCH) p = ReadPoint(in);
    for (_2Dpoint& p : m.EPOP) p = ReadPoint(in);
    m.BEXLOC = ReadPoint(in);
    for (int32_t* v : {&m.NUMWEAPONS, &m.BulletHoleNum, &m.NUMBEGGINGDARSKS}) *v = in.Int32();
    m.fulllightgibs = in.UInt8(0, 1);
    m.directgibs = in.UInt8(0, 1);
    in.Skip(2);
    m.gibgravity = in.Int32();
    m.gibspeed = in.Int32();
    m.supergibflag = in.UInt8(0, 1);
    m.randgibspeed = in.UInt8(0, 1);
    in.Skip(2);
    m.numgibs = in.Int32();
    m.elevatormusicon = in.UInt8(0, 1);
    in.Skip(3);
}

statobj_t* GetStaticForIndex(int32_t index) {
    for (statobj_t* s = FIRSTSTAT; s != nullptr; s = s->statnext)
        if (s->whichstat == index) return s;
    Error("Cannot find the static in 'GetStaticForIndex', statindex %d\n", index);
}

void SaveActors(std::vector<uint8_t>& data) {
    std::vector<const objtype*> actors;
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next) {
        // All actors are numbered before any is written, since a link may point to a later record.
        ob->whichactor = static_cast<word>(actors.size());
        actors.push_back(ob);
    }
    ByteWriter out(data);
    SaveMiscStuff(out, mstruct);
    out.Int32(numplayers);
    out.Int32(consoleplayer);
    for (const objtype* ob : actors) SaveActor(out, *ob, actors);
}

void LoadActors(std::span<const uint8_t> section) {
    // The size is compared first because the unsigned subtraction would wrap on a short section.
    // The header written is 476 + 4 + 4 = 484 bytes, so 736 bytes leave 252, which is three
    // records of 84.
    if (section.size() < SAVEDACTORHEADERSIZE ||
        (section.size() - SAVEDACTORHEADERSIZE) % SAVEDACTORSIZE != 0)
        Error("The saved actors' %zu bytes are not a header and whole records", section.size());
    ByteReader in(section, ByteFaults::Fatal, "the saved actors");
    // Must come before LoadMiscStuff, as it resets mstruct and would wipe the loaded values.
    InitActorList();
    ClearActorCells();
    LoadMiscStuff(in, mstruct);
    // Read before the records, because LoadActor checks player numbers against it.
    numplayers = in.Int32(1, MAXPLAYERS);
    const int32_t console = in.Int32(0, numplayers - 1);
    const size_t count = (section.size() - SAVEDACTORHEADERSIZE) / SAVEDACTORSIZE;
    if (count < static_cast<size_t>(numplayers))
        Error("The saved game holds %zu actors for %d players", count,
              static_cast<int>(numplayers));

    objlist.assign(count, nullptr);
    std::vector<PendingLinks> links(count);
    for (size_t i = 0; i < count; i++) {
        objtype* ob = GetNewActor();
        objlist[i] = ob;
        const auto record = static_cast<int32_t>(i);
        links[i] = LoadActor(in, *ob, record);
        // The first numplayers records must be the players, in order of player number, so the
        // players have to lead the main list when the game is saved.
        if (record < numplayers) {
            if (ob->obclass != playerobj)
                Error("The saved actor %d of player %d is no player", record, record);
            PLAYER[i] = ob;
            if (record == console) player = ob;
        }
        // A link to an actor gives null here and is filled in by the second pass.
        ob->whatever = StaticOrNone(links[i].whatever);
        ob->target = StaticOrNone(links[i].target);
        PlaceActor(*ob);
    }
    // Record 2 may target record 7, which does not exist while record 2 is being read, so actor
    // links wait until objlist is full. ActorOrNone gives null for a static link, and the static
    // set above then stays.
    for (size_t i = 0; i < count; i++) {
        if (objtype* a = ActorOrNone(links[i].whatever)) objlist[i]->whatever = a;
        if (objtype* a = ActorOrNone(links[i].target)) objlist[i]->target = a;
    }
    FindTheSnake();
}

}  // namespace zorv
