/*
 * Shows the level map in a loop of its own until Tab or Escape is pressed. DoMap keeps the top
 * left corner of the view in tiles as 16.16 fixed point and redraws through DrawMap and DrawTile
 * on every pass, while the smallest scale is a single picture that ChangeMapScale has DrawFullMap
 * paint once. SetScaleValues derives the tile size and the tiles per screen from mapscale. Walls
 * show if mapseen marks them, objects if their own flag does. SetupMapper must run before any
 * drawing, as it makes the sky tile, and ShutdownMapper frees it and restores the view.
 */
#include "render/automap.h"

#include <algorithm>
#include <cstring>

#include "actors/actor.h"
#include "base/converters.h"
#include "base/errors.h"
#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/bars.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/status_bar.h"
#include "input/clock.h"
#include "input/devices.h"
#include "input/input.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "net/commands.h"
#include "render/effects.h"
#include "render/frame.h"
#include "render/planes.h"
#include "render/scalers.h"
#include "render/upcalls.h"
#include "render/view.h"
#include "render/walls.h"
#include "state/play_state.h"
#include "state/sprites.h"
#include "world/animated_walls.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/push_walls.h"
#include "world/statics.h"

namespace zorv {

// Kept between calls, so the map opens again at the scale it was left at.
int32_t mapscale = 2;
int32_t mapcolor = 8;

namespace {

// At this scale a tile is one pixel. The sizes below do not apply to it.
constexpr int32_t FULLMAPSCALE = 5;
constexpr int32_t LASTTILE = MAPSIZE - 1;
constexpr word INFO_SKYWINDOW = 13;
constexpr uint32_t SEENFLAG = 0x08000000;
constexpr uint32_t TRANSLUCENTFLAG = 0x02000000;
constexpr word TILENUMBERMASK = 0x3FF;
constexpr int32_t ARROWCOLOR = 244;
constexpr int32_t FULLMAPX = 96, FULLMAPY = 37;

// EGA colours of the full map.
enum : int32_t {
    EGA_ACTORDOT = 15,
    EGA_STATICDOT = 2,
    EGA_PLAYER = 4,
    EGA_MASKEDWALL = 13,
    EGA_DOOR = 3,
    EGA_ANIMWALL = 9,
    EGA_SKY = 11,
    EGA_WALL = 7,
    EGA_PUSHWALL = 8,
};

// These start values belong to mapscale 2: 64 >> 2 = 16 pixels a tile, 320 / 16 = 20 tiles across
// and 200 / 16 = 12 down.
int32_t tilesize = 16;
int32_t xscale = 20, yscale = 12;
// Allocated by SetupMapper on a level with sky and freed by ShutdownMapper; null otherwise.
byte* skytile = nullptr;
int32_t savedviewwidth = 0, savedviewheight = 0;

// Outlines of the player's arrow in eight directions, seven points each. The numbers are not
// pixels but columns of arrowscale: at scale 2 the first point of direction 0, {4, 2}, lies at
// (15, 8), the middle of the right edge.
constexpr byte kArrows[8][7][2] = {
    {{4, 2}, {2, 4}, {2, 3}, {0, 3}, {0, 1}, {2, 1}, {2, 0}},
    {{4, 0}, {4, 3}, {3, 2}, {1, 4}, {0, 3}, {2, 1}, {1, 0}},
    {{2, 0}, {4, 2}, {3, 2}, {3, 4}, {1, 4}, {1, 2}, {0, 2}},
    {{0, 0}, {3, 0}, {2, 1}, {4, 3}, {3, 4}, {1, 2}, {0, 3}},
    {{0, 2}, {2, 0}, {2, 1}, {4, 1}, {4, 3}, {2, 3}, {2, 4}},
    {{0, 4}, {0, 1}, {1, 2}, {3, 0}, {4, 1}, {2, 3}, {3, 4}},
    {{2, 4}, {0, 2}, {1, 2}, {1, 0}, {3, 0}, {3, 2}, {4, 2}},
    {{4, 4}, {1, 4}, {2, 3}, {0, 1}, {1, 0}, {3, 2}, {4, 1}},
};
// One row for each of the scales 0 to 3. Tiles of scale 4 are too small for an outline, and
// DrawMap_Player draws a small bar there.
constexpr int32_t arrowscale[4][5] = {
    {1, 17, 32, 47, 63}, {1, 9, 16, 23, 31}, {1, 5, 8, 11, 15}, {1, 3, 4, 5, 7}};

void SetScaleValues(int32_t s) {
    mapscale = s;
    // The full map leaves the sizes of the last tiled scale in place, so ChangeMapScale can zoom
    // back in from them.
    if (s >= FULLMAPSCALE) return;
    tilesize = 64 >> s;
    xscale = 320 / tilesize;
    yscale = 200 / tilesize;
    // Source pixels to advance for each screen pixel, in 16.16: 1 at scale 0, where a tile is 64
    // pixels, and 16 at scale 4, where it is 4.
    hp_srcstep = 0x10000 << s;
}

// OnMap comes first because FixMapSeen asks about neighbours that can lie off the edge of the map.
bool Seen(int32_t x, int32_t y) {
    return OnMap(x, y) && mapseen[x][y] != 0;
}

bool ObjectSeen(uint32_t flags) {
    return (flags & SEENFLAG) != 0;
}

void DrawMap_Wall(int32_t px, int32_t py, const byte* picture) {
    // Wall pictures are stored column by column. With a tile a quarter of the picture's size,
    // column 3 on screen comes from picture column 12; hp_srcstep shrinks the height to match.
    for (int32_t c = 0; c < tilesize; c++)
        DrawMapPost(tilesize, picture + (c * WALLPICSIZE / tilesize) * WALLPICSIZE,
                    bufferofs + ylookup[py] + px + c);
}

void DrawWallLump(int32_t px, int32_t py, int32_t lump) {
    DrawMap_Wall(px, py, WallPicture(lump));
}

void DrawSprite(int32_t px, int32_t py, int32_t lump, bool translucent) {
    // Sprites are placed by the middle of the tile, unlike walls, which start at its corner.
    DrawPositionedScaledSprite(px + (tilesize >> 1), py + (tilesize >> 1), lump, tilesize,
                               translucent ? 1 : 0);
}

void DrawMap_SkyTile(int32_t px, int32_t py) {
    if (skytile == nullptr) Error("Trying to draw a sky on a level without sky\n");
    DrawMap_Wall(px, py, skytile);
}

void DrawMap_MaskedWall(int32_t px, int32_t py, const maskedwallobj_t& mw) {
    const word info = MapSpot(mw.tilex, mw.tiley, PLANE_INFO);
    // A platform shows its top or middle part, depending on its flags. Other masked walls skip
    // both tests and show the bottom texture translucent.
    const bool platform = info == 1 || (info >= 4 && info <= 9);
    if (platform && !(mw.flags & 0x10)) {
        DrawSprite(px, py, mw.toptexture, false);
    } else if (platform && (mw.flags & MW_ABOVEPASSABLE)) {
        DrawSprite(px, py, mw.midtexture, false);
    } else {
        DrawSprite(px, py, mw.bottomtexture, true);
    }
}

void DrawMap_Door(int32_t px, int32_t py, const doorobj_t& door) {
    if (door.lock >= 1 && door.lock <= 4) {
        // The four lock pictures must follow one another in the wad, because lock 3 is found as
        // lock1 + 2.
        DrawWallLump(px, py, W_GetNumForName("lock1") + door.lock - 1);
    } else if (door.texture == door.basetexture) {
        DrawWallLump(px, py, door.texture);
    } else {
        DrawSprite(px, py, door.texture, false);
    }
}

// Must not be called at scale 4 or above, as arrowscale has no row for it. The modulo joins the
// seventh point back to the first.
void DrawMap_PlayerArrow(int32_t px, int32_t py, int32_t dir) {
    const int32_t* offsets = arrowscale[mapscale];
    const auto& arrow = kArrows[dir];
    for (int32_t i = 0; i < 7; i++) {
        const auto& a = arrow[i];
        const auto& b = arrow[(i + 1) % 7];
        VL_DrawLine(px + offsets[a[0]], py + offsets[a[1]], px + offsets[b[0]], py + offsets[b[1]],
                    ARROWCOLOR);
    }
}

void DrawMap_Player(int32_t px, int32_t py) {
    // The circle of 2048 angle units is cut into eight parts of 256, and adding 128 centres each
    // part on its direction: 100 gives 0, and 1950 gives 2078 >> 8 = 8, which the mask turns back
    // into 0. With shrooms the arrow points at random.
    const int32_t dir =
        (player->flags & FL_SHROOMS) ? RNG() >> 5 : ((player->angle + 128) >> 8) & 7;
    if (mapscale == 4)
        VL_Bar(px + 1, py + 1, 2, 2, ARROWCOLOR);
    else
        DrawMap_PlayerArrow(px, py, dir);
    DrawSprite(px, py, shapestart + player->shapenum, false);
}

// With bit 1 set, texture is an index into animwalls and not a lump, so the picture of the current
// animation step is looked up.
int32_t PushWallPicture(const pwallobj_t& pw) {
    return (pw.flags & 1) ? animwalls[pw.texture].texture : pw.texture;
}

// The first kind found on the tile decides: player, wall or door, then actorat, then sprites. The
// player's own tile is drawn without asking whether it was seen.
void DrawTile(int32_t px, int32_t py, int32_t mx, int32_t my) {
    if (mx == player->tilex && my == player->tiley) {
        DrawMap_Player(px, py);
        return;
    }
    const word t = tilemap[mx][my];
    if (t != 0) {
        // Unseen walls stay in the background colour, and nothing else on the tile is tried.
        if (!Seen(mx, my)) return;
        if (IsMaskedWallTile(t))
            DrawMap_MaskedWall(px, py, *maskobjlist[t & TILENUMBERMASK]);
        else if (IsDoorTile(t))
            DrawMap_Door(px, py, *doorobjlist[t & TILENUMBERMASK]);
        else if (t & TILE_ANIMATED)
            DrawWallLump(px, py, animwalls[t & TILE_PICMASK].texture);
        else if (MapSpot(mx, my, PLANE_INFO) == INFO_SKYWINDOW)
            DrawMap_SkyTile(px, py);
        else
            DrawWallLump(px, py, t & TILE_PICMASK);
        return;
    }
    const thing_t* thing = static_cast<const thing_t*>(actorat[mx][my]);
    if (thing != nullptr) {
        if (thing->which == ACTOR) {
            const auto& ob = *static_cast<const objtype*>(thing);
            if (ObjectSeen(ob.flags))
                DrawSprite(px, py, shapestart + ob.shapenum, ob.flags & TRANSLUCENTFLAG);
        } else if (thing->which == SPRITE) {
            const auto& st = *static_cast<const statobj_t*>(thing);
            if (ObjectSeen(st.flags) && st.shapenum >= 0)
                DrawSprite(px, py, shapestart + st.shapenum, st.flags & TRANSLUCENTFLAG);
        } else if (thing->which == PWALL && Seen(mx, my)) {
            DrawWallLump(px, py, PushWallPicture(*static_cast<const pwallobj_t*>(thing)));
        }
        // Whatever stands in actorat ends the search even if it was not drawn, so a static in
        // sprites on the same tile does not show.
        return;
    }
    const statobj_t* st = sprites[mx][my];
    if (st != nullptr && ObjectSeen(st->flags) && st->shapenum >= 0)
        DrawSprite(px, py, shapestart + st->shapenum, st->flags & TRANSLUCENTFLAG);
}

void DrawMapInfo() {
    // CurrentFont is shared by all text drawing and has to be put back at the end.
    font_t* const oldfont = CurrentFont;
    CurrentFont = tinyfont;
    const int32_t height = CurrentFont->height + 4;
    VWB_TBar(0, 0, 320, height);
    PrintX = 2;
    PrintY = 2;
    US_BufPrint(LevelName);
    int32_t w = 0, h = 0;
    const char* exittext = "TAB=EXIT";
    VW_MeasurePropString(exittext, w, h);
    PrintX = 316 - w;
    PrintY = 2;
    US_BufPrint(exittext);
    const char* colortext = "< > CHANGE BACKGROUND COLOR";
    VW_MeasurePropString(colortext, w, h);
    PrintX = (320 - w) / 2;
    PrintY = 2;
    US_BufPrint(colortext);
    CurrentFont = oldfont;
}

void SetupFullMap() {
    VWB_DrawPic(0, 0, W_CacheLumpName<pic_t>("mmbk", PU_CACHE, Cvt_pic_t, 1));
    CheckHolidays();
    // DrawFullMap writes only the tiles it has a colour for; the others keep the black laid down
    // here over the backdrop.
    for (int32_t row = 0; row < MAPSIZE - 1; row++)
        std::memset(bufferofs + ylookup[FULLMAPY + row] + FULLMAPX, 0, MAPSIZE);
}

void SetupMapper() {
    FixMapSeen();
    // Time that passed before the map opened must not count as scrolling time in the first pass.
    tics = 0;
    savedviewwidth = viewwidth;
    savedviewheight = viewheight;
    viewwidth = 320;
    viewheight = 200;
    if (SkyExists()) {
        skytile = static_cast<byte*>(Z_Malloc(WALLPICBYTES, PU_STATIC, nullptr));
        MakeSkyTile(skytile);
    }
}

void ShutdownMapper() {
    VL_ClearVideo(0);
    // The size must be back before SetupScreen runs, since the screen is rebuilt for the game's
    // view.
    viewwidth = savedviewwidth;
    viewheight = savedviewheight;
    SetupScreen(true);
    if (skytile != nullptr) {
        Z_Free(skytile);
        skytile = nullptr;
    }
    if (mouseenabled && MousePresent) {
        int32_t dx = 0, dy = 0;
        // Movement gathered while the map was open is read and dropped, so it does not turn the
        // player.
        INL_GetMouseDelta(&dx, &dy);
    }
}

// Makes one press count once. The keyboard has to be polled inside the loop or the key would stay
// down forever, and CalcTics keeps the wait from becoming one long frame.
void WaitKeyReleased(int32_t key) {
    while (Keyboard[key]) {
        IN_UpdateKeyboard();
        CalcTics();
    }
}

void ClampMapPosition(int32_t& x, int32_t& y) {
    // The corner may go half a screen past the left or top edge, 10 tiles at scale 2, so that an
    // edge tile can be centred. The upper limit is just below tile 127.
    x = std::clamp(x, -(xscale << 15), 0x7EFFFF);
    y = std::clamp(y, -(yscale << 15), 0x7EFFFF);
}

void Screenshot(boolean lbm) {
    inhmenu = true;
    SaveScreen(lbm);
    inhmenu = false;
}

}  // namespace

// Keeps the middle of the view where it is. Half the old width is added and half the new one taken
// off, 0x8000 being half a tile: from scale 2 to 1 a corner at tile 10 has its middle at 20, and
// 20 - 5 = 15 is the new corner. Scales out of range are ignored.
void ChangeMapScale(int32_t* x, int32_t* y, int32_t newscale) {
    if (newscale < 0 || newscale > FULLMAPSCALE) return;
    // DoMap does not repaint this scale, so the picture has to be drawn at the moment of the
    // change. The sizes do not change, and x and y come out as they were.
    if (newscale == FULLMAPSCALE) DrawFullMap();
    *x += xscale * 0x8000;
    *y += yscale * 0x8000;
    SetScaleValues(newscale);
    *x -= xscale * 0x8000;
    *y -= yscale * 0x8000;
}

void DrawMap(int32_t x, int32_t y) {
    VL_Bar(0, 0, 320, 200, egacolor[mapcolor]);
    // The shift rounds down for negative positions too, so tiles left of the map are skipped below
    // and leave the background showing.
    const int32_t left = x >> 16, top = y >> 16;
    for (int32_t j = 0; j < yscale; j++) {
        const int32_t my = top + j;
        if (my > LASTTILE) break;
        if (my < 0) continue;
        for (int32_t k = 0; k < xscale; k++) {
            const int32_t mx = left + k;
            if (mx > LASTTILE) break;
            if (mx < 0) continue;
            DrawTile(k * tilesize, j * tilesize, mx, my);
        }
    }
}

void DrawFullMap() {
    SetupFullMap();
    for (int32_t my = 0; my < MAPSIZE; my++) {
        for (int32_t mx = 0; mx < MAPSIZE; mx++) {
            // -1 leaves the pixel black. 0 cannot serve for this, as it is a valid index into
            // egacolor.
            int32_t color = -1;
            const word t = tilemap[mx][my];
            const thing_t* thing = static_cast<const thing_t*>(actorat[mx][my]);
            if (mx == player->tilex && my == player->tiley) {
                color = EGA_PLAYER;
            } else if (t != 0) {
                if (!Seen(mx, my)) continue;
                if (IsMaskedWallTile(t))
                    color = EGA_MASKEDWALL;
                else if (IsDoorTile(t))
                    color = EGA_DOOR;
                else if (t & TILE_ANIMATED)
                    color = EGA_ANIMWALL;
                else if (MapSpot(mx, my, PLANE_INFO) == INFO_SKYWINDOW) {
                    if (skytile == nullptr) Error("Trying to draw a sky on a level without sky\n");
                    color = EGA_SKY;
                } else
                    color = EGA_WALL;
            } else if (thing != nullptr) {
                if (thing->which == SPRITE &&
                    ObjectSeen(static_cast<const statobj_t*>(thing)->flags))
                    color = EGA_STATICDOT;
                else if (thing->which == ACTOR) {
                    const auto* ob = static_cast<const objtype*>(thing);
                    if (ObjectSeen(ob->flags))
                        color = ob->obclass == inertobj ? EGA_STATICDOT : EGA_ACTORDOT;
                } else if (thing->which == PWALL && Seen(mx, my))
                    color = EGA_PUSHWALL;
            } else if (sprites[mx][my] != nullptr && ObjectSeen(sprites[mx][my]->flags)) {
                color = EGA_STATICDOT;
            }
            if (color >= 0) bufferofs[ylookup[FULLMAPY + my] + FULLMAPX + mx] = egacolor[color];
        }
    }
    FlipPage();
}

// Marks wall tiles that the player could hardly see but whose absence would leave gaps in the
// outline of a seen room, mainly corners. A tile marked here counts as seen for the tiles that
// come later in the same pass.
void FixMapSeen() {
    auto seen = [](int32_t x, int32_t y) { return Seen(x, y); };
    for (int32_t y = 0; y < MAPSIZE; y++) {
        for (int32_t x = 0; x < MAPSIZE; x++) {
            if (mapseen[x][y]) continue;
            const bool border = x == 0 || y == 0 || x == LASTTILE || y == LASTTILE;
            if (!border) {
                if (tilemap[x][y] == 0) continue;
                for (int32_t h : {x - 1, x + 1}) {
                    for (int32_t v : {y - 1, y + 1}) {
                        // An outer corner: the wall tile (5, 5) is marked if (4, 5) and (5, 4) are
                        // seen and the tile (4, 4) between them is open. The border was excluded
                        // above, so h and v stay on the map.
                        if (seen(h, y) && seen(x, v) && tilemap[h][v] == 0) mapseen[x][y] = 1;
                    }
                }
                continue;
            }
            // The neighbour towards the inside, and the two along the border.
            bool inside = false, along = false;
            if (x == 0 || x == LASTTILE) {
                inside = inside || seen(x == 0 ? 1 : LASTTILE - 1, y);
                along = along || seen(x, y - 1) || seen(x, y + 1);
            }
            if (y == 0 || y == LASTTILE) {
                inside = inside || seen(x, y == 0 ? 1 : LASTTILE - 1);
                along = along || seen(x - 1, y) || seen(x + 1, y);
            }
            // In a corner of the map both tests look at the same two neighbours, so one seen
            // neighbour is enough there.
            if (inside && along) mapseen[x][y] = 1;
        }
    }
}

void CheatMap() {
    for (statobj_t* st = FIRSTSTAT; st != nullptr; st = st->statnext) st->flags |= SEENFLAG;
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next) ob->flags |= SEENFLAG;
    // Walls are judged by mapseen and objects by their flag, so both have to be set to reveal
    // everything. Filling with 1 makes every entry nonzero.
    std::memset(mapseen, 1, sizeof(mapseen));
}

void DoMap(int32_t tilex, int32_t tiley) {
    EnableScreenStretch();
    ShutdownClientControls();
    // The Tab that opened the map may still be down, and the loop below would take it as the
    // signal to leave.
    WaitKeyReleased(sc_Tab);

    // Puts the given tile in the middle: tile 30 at scale 2 gives a left edge of 30 - 10 = 20.
    int32_t x = (tilex - (xscale >> 1)) << 16;
    int32_t y = (tiley - (yscale >> 1)) << 16;
    SetupMapper();
    transparentlevel = 25;
    // The scale does not change here and the position stays as it is, but a remembered full map
    // gets painted. SetupMapper must come first, as that picture may need the sky tile.
    ChangeMapScale(&x, &y, mapscale);

    int32_t exitkey = sc_Tab;
    bool done = false;
    while (!done) {
        IN_UpdateKeyboard();
        if (Keyboard[sc_Tab] || Keyboard[sc_Escape]) {
            exitkey = Keyboard[sc_Tab] ? sc_Tab : sc_Escape;
            done = true;
        }
        if (Keyboard[sc_Home]) {
            x = (tilex - (xscale >> 1)) << 16;
            y = (tiley - (yscale >> 1)) << 16;
        }
        if (mapscale == FULLMAPSCALE) {
            // The full map stands still, so only the clock is kept going; at the other scales
            // sprites and walls go on animating.
            CalcTics();
        } else {
            DrawMap(x, y);
            DrawMapInfo();
            FlipPage();
            CalcTics();
            DoSprites();
            AnimateWalls();
        }
        CursorInfo control{};
        ReadAnyControl(&control);
        if (Keyboard[sc_PgUp] || Keyboard[sc_Equals] || control.button1) {
            // A higher scale means smaller tiles, so this shows more of the map. Past the last
            // scale the call does nothing.
            ChangeMapScale(&x, &y, mapscale + 1);
            WaitKeyReleased(sc_PgUp);
            WaitKeyReleased(sc_Equals);
        } else if (Keyboard[sc_PgDn] || Keyboard[sc_Minus] || control.button0) {
            ChangeMapScale(&x, &y, mapscale - 1);
            WaitKeyReleased(sc_PgDn);
            WaitKeyReleased(sc_Minus);
        }
        if (Keyboard[sc_CapsLock] && Keyboard[sc_C]) Screenshot(true);
        if (Keyboard[sc_CapsLock] && Keyboard[sc_X]) Screenshot(false);
        if (Keyboard[sc_Comma]) {
            mapcolor = std::max(mapcolor - 1, 0);
            WaitKeyReleased(sc_Comma);
        } else if (Keyboard[sc_Period]) {
            mapcolor = std::min(mapcolor + 1, 15);
            WaitKeyReleased(sc_Period);
        }
        if (mapscale < FULLMAPSCALE) {
            // Scrolling covers more tiles as they get smaller: 2/5 of a tile a tic at scale 0, 2
            // tiles at scale 4. The test above keeps the divisor from becoming 0.
            const int32_t step = tics * 0x20000 / (5 - mapscale);
            switch (control.dir) {
                case dir_East:
                    x += step;
                    break;
                case dir_West:
                    x -= step;
                    break;
                case dir_South:
                    y += step;
                    break;
                case dir_North:
                    y -= step;
                    break;
                default:
                    break;
            }
            ClampMapPosition(x, y);
        }
    }

    // The play screen is rebuilt only if the game goes on; otherwise something else will fill the
    // screen.
    if (playstate == ex_stillplaying) {
        const auto* tile = W_CacheLumpName<pic_t>("backtile", PU_CACHE, Cvt_pic_t, 1);
        DrawTiledRegion(0, 16, iGLOBAL_SCREENWIDTH, iGLOBAL_SCREENHEIGHT - 32, 0, 16, tile);
        DisableScreenStretch();
        VW_UpdateScreen();
        DrawPlayScreen(true);
    }
    // The key that closed the map is waited for and then wiped, so the game does not act on the
    // same press again.
    WaitKeyReleased(exitkey);
    LastScan = 0;
    Keyboard[sc_Escape] = 0;
    Keyboard[sc_Tab] = 0;
    ShutdownMapper();
    StartupClientControls();
}

}  // namespace zorv
