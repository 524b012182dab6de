/*
 * Cycles the pictures of animated walls and keeps the records of wall switches, including their
 * part of a saved game. InitAnimatedWallList turns all kinds off, SetupAnimatedWall starts one
 * kind, and AnimateWalls moves the started ones on by the tics of the frame. Switch records fill a
 * fixed array from the front, and actorat points straight into it. Spawned and loaded switches
 * both draw a number from lasttouch, so that counter must be reset before a level's switches are
 * made, and the tile map and masked walls must stand before LoadSwitches runs.
 */
#include "world/animated_walls.h"

#include <algorithm>

#include "actors/actor.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "net/game_kind.h"
#include "player/upcalls.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/tile_codes.h"
#include "world/upcalls.h"

namespace zorv {

// A tictime must lie between 1 and 127: AnimateWalls adds it until the count is above zero, so 0
// would loop for ever, and the count is a signed byte.
const std::array<awallinfo_t, MAXANIMWALLS> animwallsinfo = {{
    {3, 4, "FPLACE1"},
    {3, 6, "ANIMY1"},
    {3, 6, "ANIMR1"},
    {40, 4, "ANIMFAC1"},
    {3, 4, "ANIMONE1"},
    {3, 4, "ANIMTWO1"},
    {3, 4, "ANIMTHR1"},
    {3, 4, "ANIMFOR1"},
    {3, 6, "ANIMGW1"},
    {3, 6, "ANIMYOU1"},
    {3, 6, "ANIMBW1"},
    {3, 6, "ANIMBP1"},
    {3, 6, "ANIMCHN1"},
    {3, 6, "ANIMFW1"},
    {3, 6, "ANIMLAT1"},
    {3, 6, "ANIMST1"},
    {3, 6, "ANIMRP1"},
}};

std::array<animwall_t, MAXANIMWALLS> animwalls;
std::array<wall_t, MAXSWITCHES> switches;
wall_t* lastswitch = switches.data();

namespace {

// 4 + 1 + 1 + 2 + 1 + 1 bytes of fields and 2 of padding, as SaveSwitches writes them.
constexpr int32_t kSaveRecord = 12;

// In the low-memory mapping the animated walls stand still on their first picture.
bool PanicMapping() {
    // Set-up and animation share this test, because set-up then precaches the first picture alone.
    return lowmemory && !SharedSimulation();
}

void NumberSwitch(const wall_t& sw) {
    if (lasttouch >= MAXTOUCHPLATES)
        Error(
            "Too many touchplates, switches and clocks on the level: the switch at x=%d y=%d "
            "is past %d.",
            sw.tilex, sw.tiley, MAXTOUCHPLATES);
    // Counting up before storing makes the numbers start at 1; 0 is the cleared state of
    // touchindices.
    touchindices[sw.tilex][sw.tiley] = static_cast<byte>(++lasttouch);
}

// A saved switch is put back on its map tile, which must hold what it was made from.
void CheckSavedSwitch(const wall_t& sw) {
    if (sw.which != WALL || !OnMap(sw.tilex, sw.tiley))
        Error("A saved switch at x=%d y=%d is not a wall of the map", sw.tilex, sw.tiley);
    const word t = tilemap[sw.tilex][sw.tiley];
    const bool masked = IsMaskedWallTile(t) && (t & TILE_PICMASK) < maskednum;
    // A masked switch needs a valid index into maskobjlist, an unmasked one a plain wall, since
    // LoadSwitches goes on to change one or the other.
    if ((sw.flags & SW_MASKED) ? !masked : (t == 0 || IsDoorTile(t) || IsMaskedWallTile(t)))
        Error("A saved switch at x=%d y=%d does not stand on a switch of the level", sw.tilex,
              sw.tiley);
}

}  // namespace

void InitAnimatedWallList() {
    for (animwall_t& a : animwalls) a.active = 0;
}

void SetupAnimatedWall(int32_t which) {
    const awallinfo_t& info = animwallsinfo[which];
    animwall_t& a = animwalls[which];
    a.active = 1;
    a.count = 1;
    a.ticcount = static_cast<int8_t>(info.tictime);
    a.basetexture = W_GetNumForName(info.firstlump);
    a.texture = a.basetexture;
    const int32_t pictures = PanicMapping() ? 1 : info.numanims;
    for (int32_t i = 0; i < pictures; i++)
        PreCacheLump(a.basetexture + i, PRECACHE_WALLLEVEL, CACHE_WALL);
}

void AnimateWalls() {
    if (PanicMapping()) return;
    const int32_t elapsed = FrameTics();
    for (int32_t k = 0; k < MAXANIMWALLS; k++) {
        animwall_t& a = animwalls[k];
        if (!a.active) continue;
        const awallinfo_t& info = animwallsinfo[k];
        if (a.ticcount > 0) {
            // The picture changes on the next call, not in this one. The floor of -128 keeps a
            // long frame inside the signed byte.
            a.ticcount = static_cast<int8_t>(std::max(a.ticcount - elapsed, -128));
            continue;
        }
        // As count is 1-based, basetexture + count is the picture after the one shown: with 4
        // pictures the offsets run 0, 1, 2, 3 and then 0 again.
        if (a.count < info.numanims) {
            a.texture = a.basetexture + a.count;
            a.count++;
        } else {
            a.texture = a.basetexture;
            a.count = 1;
        }
        // The overshoot is carried over: with tictime 3, a count left at -1 becomes 2. A count of
        // -7 also becomes 2, and the wall still moves by one picture.
        int32_t left = a.ticcount;
        while (left <= 0) left += info.tictime;
        a.ticcount = static_cast<int8_t>(left);
    }
}

void SpawnSwitchThingy(int32_t x, int32_t y) {
    if (lastswitch >= switches.data() + MAXSWITCHES)
        Error("Too many wall switches on the level (at most %d).", MAXSWITCHES);
    wall_t& sw = *lastswitch;
    sw.which = WALL;
    sw.flags |= SW_SPAWNED;
    sw.tilex = static_cast<byte>(x);
    sw.tiley = static_cast<byte>(y);
    NumberSwitch(sw);
    actorat[x][y] = &sw;
    lastswitch++;
}

void SaveSwitches(std::vector<uint8_t>& out) {
    ByteWriter w(out);
    for (const wall_t* sw = switches.data(); sw < lastswitch; sw++) {
        w.Int32(sw->which);
        w.UInt8(sw->flags);
        w.UInt8(sw->hitpoints);
        w.UInt16(sw->tile);
        w.UInt8(sw->tilex);
        w.UInt8(sw->tiley);
        w.Zeros(2);
    }
}

void LoadSwitches(std::span<const uint8_t> section) {
    const size_t n = section.size() / kSaveRecord;
    if (section.size() % kSaveRecord != 0 || n > static_cast<size_t>(MAXSWITCHES))
        Error("The saved switches have a size of %d bytes, which no level gives",
              static_cast<int>(section.size()));
    ByteReader in(section, ByteFaults::Fatal, "the saved switches");
    for (size_t i = 0; i < n; i++) {
        wall_t& sw = switches[i];
        sw.which = static_cast<thingtype>(in.Int32());
        sw.flags = in.UInt8();
        sw.hitpoints = in.UInt8();
        sw.tile = in.UInt16();
        sw.tilex = in.UInt8();
        sw.tiley = in.UInt8();
        in.Skip(2);
        CheckSavedSwitch(sw);
        actorat[sw.tilex][sw.tiley] = &sw;
        word& t = tilemap[sw.tilex][sw.tiley];
        // The tile still shows the state that the map gives it, so it is stepped only where the
        // saved state differs: back by one from a switch that the map has on, forward by one from
        // a switch that it has off.
        if (MapSpot(sw.tilex, sw.tiley, PLANE_WALLS) == TILE_SWITCHON) {
            if (!(sw.flags & SW_ON)) t--;
        } else if (sw.flags & SW_ON) {
            if (sw.flags & SW_MASKED) {
                maskobjlist[t & TILE_PICMASK]->toptexture++;
            } else {
                t++;
            }
        }
        NumberSwitch(sw);
    }
    lastswitch = switches.data() + n;
}

}  // namespace zorv
