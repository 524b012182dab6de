/*
 * Places the level's masked walls from the map planes, breaks and animates panes, and restores
 * them from a saved game. SetupMaskedWalls scans the planes and has SpawnMaskedWall build a record
 * for each match; FixMaskedWallAreaNumbers then overwrites the special plane-0 codes, so it has to
 * run second. A wall's index in maskobjlist is also its number in the tilemap word, in the
 * animation records and in the save order, and so must stay the same through a level.
 * UpdateMaskedWall breaks a pane and queues an animation, which DoAnimatedMaskedWalls advances by
 * the elapsed tics.
 */
#include "world/masked_walls.h"

#include "actors/actor.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "player/upcalls.h"
#include "sound/sounds.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/tile_codes.h"
#include "world/upcalls.h"

namespace zorv {

std::array<maskedwallobj_t*, MAXMASKED> maskobjlist;
int32_t maskednum;
maskedwallobj_t *FIRSTMASKEDWALL, *LASTMASKEDWALL;
animmaskedwallobj_t *FIRSTANIMMASKEDWALL, *LASTANIMMASKEDWALL;

namespace {

constexpr int32_t kShatterPictures = 9;
constexpr int32_t kShatterTics = 3;
constexpr int32_t kUnbrokenOffset = 9;  // a pane that cannot break shows the picture 9 on
constexpr int32_t kMetalFloor = 21;     // plane-0 code under a metal platform
constexpr int32_t kLastAreaCode = 154;
constexpr int32_t kMaxMaskedArea = 47;
constexpr int32_t kSaveRecord = 2;

// A picture: a lump name, an offset from HMSKSTRT, or none.
struct Picture {
    // A name takes precedence over the offset in Lump. With neither set the picture is none, and
    // its lump number is -1.
    const char* name = nullptr;
    int32_t high = -1;
};
constexpr Picture kNone{};
constexpr Picture H(int32_t n) {
    return {nullptr, n};
}

// The metal set is read just for platform kinds on plane-0 code 21. It replaces all three pictures
// at once, so a kNone there hides a part that the plain set shows.
struct MaskedLook {
    Picture bottom, middle, top;
    bool panel;  // has the door-frame sides
    word bottomflags = 0;
    // The metal variant of a platform.
    Picture metalbottom = kNone, metalmiddle = kNone, metaltop = kNone;
};

// Indexed by the masked_walls value, so the rows must keep that enum's order. The assertion below
// checks the number of rows, not their order: two rows swapped would still compile and show each
// other's pictures.
constexpr MaskedLook kLooks[] = {
    {{"PEEPMASK"}, {"ABOVEM4A"}, {"ABOVEM4"}, true},
    {{"DOGMASK"}, {"ABOVEM9"}, {"ABOVEM4"}, true},
    {{"MULTI1"}, {"ABOVEM5A"}, {"ABOVEM5"}, true},
    {{"MULTI2"}, {"ABOVEM5B"}, {"ABOVEM5"}, true},
    {{"MULTI3"}, {"ABOVEM5C"}, {"ABOVEM5"}, true},
    {{"MASKED4"}, {"ABOVEM4A"}, {"ABOVEM4"}, true},
    {{"MASKED1"}, {"ABOVEM4A"}, {"ABOVEM4"}, true},
    {{"MASKED2"}, {"ABOVEM4A"}, {"ABOVEM4"}, true},
    {{"MASKED3"}, {"ABOVEM4A"}, {"ABOVEM4"}, true},
    {{"EXITARCH"}, {"ABOVEM4A"}, {"ABOVEM4"}, true},
    {{"EXITARCA"}, {"ABOVEM4A"}, {"ABOVEM4"}, true},
    {{"RAILING"}, kNone, kNone, false},
    {H(1), H(2), H(4), false},
    {H(1), H(2), H(3), false},
    {kNone, kNone, H(11), false, 0, kNone, kNone, H(16)},
    {H(9), kNone, kNone, false, MW_BOTTOMFLIPPING, H(15), kNone, kNone},
    {H(9), kNone, H(11), false, MW_BOTTOMFLIPPING, H(15), kNone, H(16)},
    {H(13), H(8), H(8), false, 0, kNone, H(16), H(16)},
    {H(13), H(8), H(6), false, MW_TOPFLIPPING, kNone, H(16), kNone},
    {H(5), H(8), H(6), false, MW_TOPFLIPPING, H(15), H(16), kNone},
    {H(5), H(8), H(6), false, MW_TOPFLIPPING, H(15), H(16), kNone},
    {{"ENTRARCH"}, {"ABOVEM4A"}, {"ABOVEM4"}, true},
};
static_assert(std::size(kLooks) == mw_entrygate + 1);

// Kinds whose pane shows a different picture when it cannot break.
bool HasUnbrokenPicture(int32_t which) {
    // Nine shatter steps end on that same picture: a breakable MULTI1 pane stops at MULTI1 + 9,
    // the lump an unbreakable one starts with.
    return (which >= mw_multi1 && which <= mw_multi3) || which == mw_singlepane ||
           (which >= mw_normal1 && which <= mw_normal3);
}

bool IsPlatformKind(int32_t which) {
    return which >= mw_platform1 && which <= mw_platform7;
}

int16_t Lump(const Picture& p) {
    if (p.name != nullptr) return static_cast<int16_t>(W_GetNumForName(p.name));
    if (p.high >= 0) return static_cast<int16_t>(W_GetNumForName("HMSKSTRT") + p.high);
    return -1;
}

// Plane-0 codes of the map's masked walls, with their kinds and flags.
struct MaskedCode {
    int32_t code;
    int32_t which;
    word flags;
};
// The flags are the starting state. Code 162 has 0x03, shootable and blocking; 163 is the same
// kind with 0x02. A 162 pane that breaks ends with the flags and the picture of 163.
constexpr MaskedCode kCodes[] = {
    {157, mw_hiswitchoff, 0x02},    {158, mw_multi1, 0x0F},     {159, mw_multi2, 0x0F},
    {160, mw_multi3, 0x0F},         {162, mw_normal1, 0x03},    {163, mw_normal1, 0x02},
    {164, mw_normal2, 0x03},        {165, mw_normal2, 0x02},    {166, mw_normal3, 0x03},
    {167, mw_normal3, 0x02},        {168, mw_singlepane, 0x0B}, {169, mw_singlepane, 0x80},
    {170, mw_dogwall, 0x60},        {171, mw_peephole, 0x42},   {172, mw_exitarch, 0x80},
    {173, mw_secretexitarch, 0x80}, {174, mw_entrygate, 0x02},  {175, mw_hiswitchon, 0x402},
    {176, mw_multi1, 0x80},         {177, mw_multi2, 0x80},     {178, mw_multi3, 0x80},
    {179, mw_railing, 0x110},
};

struct PlatformCode {
    int32_t info;
    int32_t which;
    word flags;
};
constexpr PlatformCode kPlatforms[] = {
    {1, mw_platform7, 0x10},  {4, mw_platform1, 0x180}, {5, mw_platform2, 0x110},
    {6, mw_platform3, 0x100}, {7, mw_platform4, 0x80},  {8, mw_platform5, 0x90},
    {9, mw_platform6, 0x10},
};

enum class Neighbour { Open, Wall, Masked };

// The map's edge counts as a wall, so a panel on the border finds support there. The masked test
// comes first, so a tile that passes both tests is Masked, which weighs less than Wall in
// ChooseVertical.
Neighbour Classify(int32_t x, int32_t y) {
    if (!OnMap(x, y)) return Neighbour::Wall;
    if (IsMaskedWall(x, y)) return Neighbour::Masked;
    if (IsWall(x, y)) return Neighbour::Wall;
    return Neighbour::Open;
}

// True when the wall's ends are above and below it, so that its faces look along x. A pair of
// walls decides first, then a pair of anything not open, then a single neighbour above or below;
// otherwise the answer is false. A wall above and a pane below give true by the second rule.
bool ChooseVertical(int32_t x, int32_t y, int32_t which) {
    const Neighbour up = Classify(x, y - 1);
    const Neighbour down = Classify(x, y + 1);
    const Neighbour left = Classify(x - 1, y);
    const Neighbour right = Classify(x + 1, y);
    // This kind needs just one wall beside it. Above and below are tried before left and right.
    if (which == mw_platform7) {
        if (up == Neighbour::Wall || down == Neighbour::Wall) return true;
        if (left == Neighbour::Wall || right == Neighbour::Wall) return false;
        Error("Perpendicular platform used with no wall near it\n");
    }
    if (up == Neighbour::Wall && down == Neighbour::Wall) return true;
    if (left == Neighbour::Wall && right == Neighbour::Wall) return false;
    if (up != Neighbour::Open && down != Neighbour::Open) return true;
    if (left != Neighbour::Open && right != Neighbour::Open) return false;
    return up != Neighbour::Open || down != Neighbour::Open;
}

int32_t FloorArea(int32_t x, int32_t y) {
    if (!OnMap(x, y) || IsWall(x, y) || IsMaskedWall(x, y)) return -1;
    const int32_t code = MapSpot(x, y, PLANE_WALLS);
    return IsFloorCode(code) ? code - AREATILE : -1;
}

// Counts one more opening between the areas on the two faces, in both directions. The entries are
// counts, so several masked walls between the same areas add up. Nothing is counted when either
// face is not plain floor, as where two masked walls stand face to face.
void JoinSides(const maskedwallobj_t& mw) {
    const int32_t x = mw.tilex;
    const int32_t y = mw.tiley;
    const int32_t a = mw.vertical ? FloorArea(x - 1, y) : FloorArea(x, y - 1);
    const int32_t b = mw.vertical ? FloorArea(x + 1, y) : FloorArea(x, y + 1);
    if (a < 0 || b < 0) return;
    areaconnect[a][b]++;
    areaconnect[b][a]++;
}

// Marks the walls at the two ends, which lie along the panel and not on its faces. The flag sets
// bit 14 alone, so a tile with bit 15 clear still fails IsDoorTile and IsMaskedWallTile.
void MarkSides(const maskedwallobj_t& mw) {
    const int32_t dx = mw.vertical ? 0 : 1;
    const int32_t dy = mw.vertical ? 1 : 0;
    for (int32_t sign : {1, -1}) {
        const int32_t x = mw.tilex + sign * dx;
        const int32_t y = mw.tiley + sign * dy;
        if (OnMap(x, y) && IsWall(x, y)) tilemap[x][y] |= TILE_DOORSIDE;
    }
}

void PreCacheLooks(const maskedwallobj_t& mw, bool panel) {
    if (mw.flags & MW_SHOOTABLE) {
        // The shatter pictures are the lumps that follow bottomtexture, so this has to run after
        // that number is final.
        for (int32_t i = 1; i <= kShatterPictures - 1; i++)
            PreCacheLump(mw.bottomtexture + i, PRECACHE_WALLLEVEL, CACHE_MASKED);
        SD_PreCacheSound(SD_GLASSBREAKSND);
    }
    if (panel) PreCacheLump(mw.sidepic, PRECACHE_WALLLEVEL, CACHE_WALL);
    if (mw.bottomtexture >= 0) PreCacheLump(mw.bottomtexture, PRECACHE_WALLLEVEL, CACHE_MASKED);
    if (mw.toptexture >= 0) PreCacheLump(mw.toptexture, PRECACHE_WALLLEVEL, CACHE_SPRITE);
    if (mw.midtexture >= 0) PreCacheLump(mw.midtexture, PRECACHE_WALLLEVEL, CACHE_SPRITE);
}

void ActivateAnimMaskedWall(animmaskedwallobj_t* a) {
    a->next = nullptr;
    a->prev = LASTANIMMASKEDWALL;
    if (LASTANIMMASKEDWALL != nullptr) {
        LASTANIMMASKEDWALL->next = a;
    } else {
        FIRSTANIMMASKEDWALL = a;
    }
    LASTANIMMASKEDWALL = a;
}

void DeactivateAnimMaskedWall(animmaskedwallobj_t* a) {
    if (a->prev != nullptr) {
        a->prev->next = a->next;
    } else {
        FIRSTANIMMASKEDWALL = a->next;
    }
    if (a->next != nullptr) {
        a->next->prev = a->prev;
    } else {
        LASTANIMMASKEDWALL = a->prev;
    }
}

void SpawnAnimatedMaskedWall(int32_t num) {
    auto* a = static_cast<animmaskedwallobj_t*>(
        Z_LevelMalloc(sizeof(animmaskedwallobj_t), PU_LEVELSTRUCT, nullptr));
    *a = {};
    a->num = num;
    a->count = kShatterPictures;
    a->ticcount = kShatterTics;
    ActivateAnimMaskedWall(a);
}

void KillAnimatedMaskedWall(animmaskedwallobj_t* a) {
    // Unlinking reads the record's own links, so it has to come before the free.
    DeactivateAnimMaskedWall(a);
    Z_Free(a);
}

// Breaks one shootable pane: flags, animation and sound.
void Shatter(int32_t num) {
    maskedwallobj_t& mw = *maskobjlist[num];
    // Clearing MW_SHOOTABLE here keeps a second hit from starting a second animation on the same
    // pane. The result is ignored because both calls in UpdateMaskedWall have tested the flag
    // already.
    CheckMaskedWall(&mw);
    SpawnAnimatedMaskedWall(num);
    // Silent when loadedgame is set, since LoadMaskedWalls breaks panes again through this path.
    // The sound is placed at the centre of the tile.
    if (!loadedgame)
        SD_PlaySoundRTP(SD_GLASSBREAKSND, (mw.tilex << FRACBITS) + FRACUNIT / 2,
                        (mw.tiley << FRACBITS) + FRACUNIT / 2);
}

// The masked wall on a tile, or null.
maskedwallobj_t* MaskedWallAt(int32_t x, int32_t y) {
    // Null off the map too, which ends the walk in UpdateMaskedWall at the edge.
    if (!OnMap(x, y) || !IsMaskedWallTile(tilemap[x][y])) return nullptr;
    const int32_t num = tilemap[x][y] & 0x3FF;
    return num < maskednum ? maskobjlist[num] : nullptr;
}

int32_t NumberOf(const maskedwallobj_t* mw) {
    for (int32_t i = 0; i < maskednum; i++)
        if (maskobjlist[i] == mw) return i;
    return -1;
}

}  // namespace

// Scans row by row, so the numbering follows from the map alone; saved games store no positions
// and rely on it. Platforms go second, when the panels of the first pass are already placed. Plane
// 0 must still hold the level file's codes: FixMaskedWallAreaNumbers replaces the panel codes, and
// a later scan would not find them.
void SetupMaskedWalls() {
    for (int32_t y = 0; y < MAPSIZE; y++) {
        for (int32_t x = 0; x < MAPSIZE; x++) {
            const int32_t code = MapSpot(x, y, PLANE_WALLS);
            for (const MaskedCode& c : kCodes)
                if (c.code == code) SpawnMaskedWall(x, y, c.which, c.flags);
        }
    }
    for (int32_t y = 0; y < MAPSIZE; y++) {
        for (int32_t x = 0; x < MAPSIZE; x++) {
            const int32_t info = MapSpot(x, y, PLANE_INFO);
            if (!IsPlatform(info)) continue;
            const int32_t code = MapSpot(x, y, PLANE_WALLS);
            // Plane-0 codes up to 106 are refused under a platform, except 21, which selects its
            // metal pictures.
            if (code <= 106 && code != kMetalFloor)
                Error("You have what appears to be a platform ontop\n a wall at x=%d y=%d\n", x, y);
            for (const PlatformCode& p : kPlatforms)
                if (p.info == info) SpawnMaskedWall(x, y, p.which, p.flags);
        }
    }
}

void SpawnMaskedWall(int32_t tilex, int32_t tiley, int32_t which, int32_t flags) {
    if (maskednum >= MAXMASKED - 1) Error("Too many masked walls\n");
    auto* mw = static_cast<maskedwallobj_t*>(
        Z_LevelMalloc(sizeof(maskedwallobj_t), PU_LEVELSTRUCT, nullptr));
    *mw = {};
    mw->which = MWALL;
    mw->tilex = static_cast<byte>(tilex);
    mw->tiley = static_cast<byte>(tiley);
    mw->vertical = ChooseVertical(tilex, tiley, which);
    // The number put in the tile is the index at which the record is stored at the end, so
    // maskednum must not change in between.
    tilemap[tilex][tiley] = static_cast<word>(MWALLTILE | maskednum);
    JoinSides(*mw);

    const MaskedLook& look = kLooks[which];
    const bool metal = IsPlatformKind(which) && MapSpot(tilex, tiley, PLANE_WALLS) == kMetalFloor;
    mw->flags = static_cast<word>(flags);
    if (metal) {
        mw->bottomtexture = Lump(look.metalbottom);
        mw->midtexture = Lump(look.metalmiddle);
        mw->toptexture = Lump(look.metaltop);
        // A wall tile's actorat points at its wall record, so the slot is emptied where a platform
        // takes over the tile.
        actorat[tilex][tiley] = nullptr;
    } else {
        mw->bottomtexture = Lump(look.bottom);
        mw->midtexture = Lump(look.middle);
        mw->toptexture = Lump(look.top);
    }
    // A metal platform without a metal bottom picture drops the flipping flags: on code 21,
    // mw_platform5 loses MW_TOPFLIPPING and mw_platform6 keeps it.
    if (!metal || look.metalbottom.high >= 0) mw->flags |= look.bottomflags;
    if (HasUnbrokenPicture(which) && !(flags & MW_SHOOTABLE)) mw->bottomtexture += kUnbrokenOffset;
    mw->sidepic = look.panel ? W_GetNumForName("SIDE21") : 0;
    MarkSides(*mw);
    PreCacheLooks(*mw, look.panel);

    maskobjlist[maskednum] = mw;
    maskednum++;
}

// Gives each wall an area and writes a floor code into its plane-0 tile where a panel code or code
// 21 stood. The new code stays in the plane, so a wall fixed early can supply the area for a
// neighbour later in the list. A wall with no area code on any of its four sides is an error.
void FixMaskedWallAreaNumbers() {
    for (int32_t i = 0; i < maskednum; i++) {
        maskedwallobj_t& mw = *maskobjlist[i];
        const int32_t x = mw.tilex;
        const int32_t y = mw.tiley;
        word& code = MapSpot(x, y, PLANE_WALLS);
        if (code < AREATILE + 1 || code > kLastAreaCode) {
            // The tiles on the wall's two faces are tried first; those at its ends serve just when
            // neither face has an area.
            const int32_t vertical[4][2] = {{x + 1, y}, {x - 1, y}, {x, y - 1}, {x, y + 1}};
            const int32_t horizontal[4][2] = {{x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}};
            const auto& order = mw.vertical ? vertical : horizontal;
            bool fixed_up = false;
            for (const auto& n : order) {
                if (!OnMap(n[0], n[1])) continue;
                const word c = MapSpot(n[0], n[1], PLANE_WALLS);
                if (c >= AREATILE + 1 && c <= kLastAreaCode) {
                    code = c;
                    fixed_up = true;
                    break;
                }
            }
            if (!fixed_up) Error("FixMaskedWalls: Couldn't fix up area at x=%d y=%d\n", x, y);
        }
        const int32_t area = code - AREATILE;
        // The limit also keeps the number within the int8_t that stores it.
        if (area > kMaxMaskedArea) Error("Bad masked wall areanumber of %d", area);
        mw.areanumber = static_cast<int8_t>(area);
    }
}

// Heights grow downwards. On a level three floors high nominalheight is 128, so information values
// 5 and 6 give 64, one floor up, while 4 and 7 give 128.
int32_t PlatformHeight(int32_t tilex, int32_t tiley) {
    switch (MapSpot(tilex, tiley, PLANE_INFO)) {
        case 1:
        case 8:
        case 9:
            return -10;
        case 5:
        case 6:
            return nominalheight - 64;
        default:
            return nominalheight;
    }
}

// Changes the flags of a pane that breaks, and returns false if it cannot. With MW_BLOCKINGCHANGES
// the way opens: 0x0B becomes 0x80. Without it the pane goes on blocking: 0x03 becomes 0x02.
boolean CheckMaskedWall(maskedwallobj_t* mw) {
    if (!(mw->flags & MW_SHOOTABLE)) return false;
    if (mw->flags & MW_BLOCKINGCHANGES) {
        mw->flags &= ~(MW_BLOCKING | MW_BLOCKINGCHANGES);
        mw->flags |= MW_ABOVEPASSABLE;
    }
    mw->flags &= ~MW_SHOOTABLE;
    return true;
}

int32_t UpdateMaskedWall(int32_t num) {
    maskedwallobj_t& mw = *maskobjlist[num];
    if (!(mw.flags & MW_SHOOTABLE)) return 0;
    const bool multi = mw.flags & MW_MULTI;
    Shatter(num);
    if (multi) {
        const int32_t dx = mw.vertical ? 0 : 1;
        const int32_t dy = mw.vertical ? 1 : 0;
        // Walks both ways along the row of panes. A pane already broken keeps MW_MULTI, so the
        // walk passes over it and goes on; the first tile without such a pane ends it.
        for (int32_t sign : {1, -1}) {
            int32_t x = mw.tilex + sign * dx;
            int32_t y = mw.tiley + sign * dy;
            for (maskedwallobj_t* n = MaskedWallAt(x, y); n != nullptr && (n->flags & MW_MULTI);
                 n = MaskedWallAt(x, y)) {
                if (n->flags & MW_SHOOTABLE) Shatter(NumberOf(n));
                x += sign * dx;
                y += sign * dy;
            }
        }
    }
    return 1;
}

void DoAnimatedMaskedWalls() {
    const int32_t elapsed = FrameTics();
    for (animmaskedwallobj_t* a = FIRSTANIMMASKEDWALL; a != nullptr;) {
        // Read the link first: a finished animation frees itself.
        animmaskedwallobj_t* next = a->next;
        a->ticcount -= elapsed;
        // A picture changes when the count drops below zero, so at one tic a frame the changes
        // come at tics 4, 7, 10 and so on up to 28. A slow frame catches up: 10 tics take 3 to -7,
        // and three steps bring it back to 2. The test on count stops bottomtexture after the
        // ninth step.
        while (a->ticcount < 0 && a->count > 0) {
            a->ticcount += kShatterTics;
            maskobjlist[a->num]->bottomtexture++;
            a->count--;
        }
        if (a->count == 0) KillAnimatedMaskedWall(a);
        a = next;
    }
}

// Appends to the list of active walls. MW_ACTIVE is neither tested nor set here, and a wall
// already on the list must not be added again, since its links would be overwritten.
void MakeMaskedWallActive(maskedwallobj_t* wall) {
    wall->next = nullptr;
    wall->prev = LASTMASKEDWALL;
    if (LASTMASKEDWALL != nullptr) {
        LASTMASKEDWALL->next = wall;
    } else {
        FIRSTMASKEDWALL = wall;
    }
    LASTMASKEDWALL = wall;
}

// The wall must be on the list. One with both links null is taken for the sole entry, and both
// list ends become null.
void MakeMaskedWallInactive(maskedwallobj_t* wall) {
    if (wall->prev != nullptr) {
        wall->prev->next = wall->next;
    } else {
        FIRSTMASKEDWALL = wall->next;
    }
    if (wall->next != nullptr) {
        wall->next->prev = wall->prev;
    } else {
        LASTMASKEDWALL = wall->prev;
    }
    wall->next = wall->prev = nullptr;
}

void SaveMaskedWalls(std::vector<uint8_t>& out) {
    ByteWriter w(out);
    for (int32_t i = 0; i < maskednum; i++) w.UInt16(maskobjlist[i]->flags);
}

// Builds the walls afresh from the map and replays the breakage instead of copying flags.
// maskednum is not reset here, so it must be 0 on entry or the counts differ. An empty section
// returns before any wall is set up.
void LoadMaskedWalls(std::span<const uint8_t> section) {
    if (section.empty()) return;
    SetupMaskedWalls();
    FixMaskedWallAreaNumbers();
    const int32_t num = static_cast<int32_t>(section.size() / kSaveRecord);
    if (maskednum != num || section.size() % kSaveRecord != 0)
        Error("Different number of Masked Walls when trying to load a game\nmaskednum=%d num=%d",
              static_cast<int>(maskednum), static_cast<int>(num));
    ByteReader in(section, ByteFaults::Fatal, "the saved masked walls");
    for (int32_t i = 0; i < maskednum; i++) {
        maskedwallobj_t& mw = *maskobjlist[i];
        const word saved = in.UInt16();
        if (mw.flags == (saved & 0xFF)) continue;
        // An unbroken multi pane has 0x0F and matches its saved value; a broken one was saved as
        // 0x84, so it is broken again here. That also breaks its row, whose later panes then match
        // their own saved flags and are skipped.
        if (mw.flags & MW_SHOOTABLE) UpdateMaskedWall(i);
        if (mw.flags & MW_SWITCHON) mw.toptexture--;
    }
}

}  // namespace zorv
