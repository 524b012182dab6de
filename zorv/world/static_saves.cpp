// The STATIC section of a saved game: one 40-byte little-endian record a static, in list order.
#include <algorithm>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/zone.h"
#include "player/weapons.h"
#include "state/sprites.h"
#include "world/map.h"
#include "world/plates.h"
#include "world/statics.h"

namespace zorv {

namespace {

constexpr size_t SAVEDSTATSIZE = 40;
constexpr int32_t TILESHIFT = 16;
constexpr fixed MAPEDGE = MAPSIZE << TILESHIFT;
constexpr int32_t kNoKind = -1;
static_assert(NUMSTATS <= INT8_MAX + 1, "a saved kind is one signed byte");

// A crate that exploded keeps the serial number of its debris; serial numbers are renumbered
// to list positions on saving, so the link follows.
int32_t Renumbered(const statobj_t* crate) {
    if (crate->itemnumber != stat_tntcrate || crate->linked_to < 0) return crate->linked_to;
    int32_t position = 0;
    for (const statobj_t* s = FIRSTSTAT; s; s = s->statnext, position++)
        if (s != crate && s->whichstat == crate->linked_to) return position;
    return -1;
}

}  // namespace

void SaveStatics(std::vector<uint8_t>& out) {
    std::vector<int32_t> links;
    for (const statobj_t* s = FIRSTSTAT; s; s = s->statnext) links.push_back(Renumbered(s));
    ByteWriter w(out);
    int32_t position = 0;
    for (statobj_t* s = FIRSTSTAT; s; s = s->statnext, position++) {
        s->whichstat = static_cast<int16_t>(position);
        s->linked_to = links[position];
        w.Int32(s->x);
        w.Int32(s->y);
        w.Int32(s->z);
        w.UInt32(s->flags);
        w.Int8(s->ticcount);
        w.Zeros(3);
        w.Int32(s->hitpoints);
        w.Int16(static_cast<int16_t>(s->shapenum));
        w.Int8(s->ammo);
        w.Int8(s->count);
        w.UInt8(static_cast<uint8_t>(s->itemnumber));
        w.Zeros(1);
        w.Int16(s->areanumber);
        w.Int16(s->whichstat);
        w.UInt8(s->numanims);
        w.Zeros(1);
        w.Int32(s->linked_to);
    }
}

void LoadStatics(std::span<const uint8_t> section) {
    InitStaticList();
    if (section.size() % SAVEDSTATSIZE != 0)
        Error("LoadStatics: the section's %zu bytes are not whole records", section.size());
    const int32_t total = static_cast<int32_t>(section.size() / SAVEDSTATSIZE);
    ByteReader in(section, ByteFaults::Fatal, "the saved statics");
    for (int32_t i = 0; i < total; i++) {
        auto* stat =
            static_cast<statobj_t*>(Z_LevelMalloc(sizeof(statobj_t), PU_LEVELSTRUCT, nullptr));
        if (!stat) Error("LoadStatics: Failed on allocation of static %d of %d", i, total);
        *stat = statobj_t{};
        stat->which = SPRITE;
        stat->x = in.Int32(0, MAPEDGE - 1);
        stat->y = in.Int32(0, MAPEDGE - 1);
        stat->z = in.Int32();
        stat->flags = in.UInt32() & ~FL_ACTIVE;
        stat->ticcount = in.Int8();
        in.Skip(3);
        stat->hitpoints = static_cast<int16_t>(in.Int32(INT16_MIN, INT16_MAX));
        stat->shapenum = in.Int16(-1, kSpriteLumps - 1);
        stat->ammo = in.Int8();
        stat->count = in.Int8();
        // A body left by a killed actor is of no kind: -1, saved as its low byte.
        stat->itemnumber = static_cast<stat_t>(in.Int8(kNoKind, NUMSTATS - 1));
        const bool body = stat->itemnumber == kNoKind;
        in.Skip(1);
        stat->areanumber = in.Int16(0, NUMAREAS - 1);
        in.Int16();  // the saved position; the record's place decides
        // Animation frames count on from the kind's first picture, and stay among the sprites.
        // A fixture that changed into its empty form keeps the frames of what it was.
        stat->numanims =
            in.UInt8(0, body ? 0 : std::min(kSpriteLumps - stats[stat->itemnumber].picnum, 255));
        in.Skip(1);
        stat->linked_to = in.Int32();
        stat->whichstat = static_cast<int16_t>(statcount++);
        stat->tilex = static_cast<byte>(stat->x >> TILESHIFT);
        stat->tiley = static_cast<byte>(stat->y >> TILESHIFT);
        stat->visspot = &spotvis[stat->tilex][stat->tiley];
        const int32_t kind = stat->itemnumber;
        if (kind >= stat_touch1 && kind <= stat_touch4)
            touchindices[stat->tilex][stat->tiley] = static_cast<byte>(++lasttouch);
        AddStatic(stat);
        if (stat->shapenum != -1) {
            if (kind == stat_bullethole) {
                if (stat->linked_to < 0 || stat->linked_to >= MAXBULLETS)
                    Error("LoadStatics: bullet hole %d has slot %d", i, stat->linked_to);
                SetupBulletHoleLink(stat->linked_to, stat);
            } else if (stat->flags & FL_INACTORAT) {
                if (!actorat[stat->tilex][stat->tiley]) actorat[stat->tilex][stat->tiley] = stat;
            } else if (!(stat->flags & FL_NOSPRITEMAP)) {
                sprites[stat->tilex][stat->tiley] = stat;
            }
            PreCacheStaticFrames(stat);
        }
        if (!body) PreCacheStaticSounds(kind);
    }
    // A crate's debris link is a list position in the file; make it the debris' serial number,
    // which after loading is the same.
    for (statobj_t* s = FIRSTSTAT; s; s = s->statnext)
        if (s->itemnumber == stat_tntcrate && s->linked_to >= total) s->linked_to = -1;
}

}  // namespace zorv
