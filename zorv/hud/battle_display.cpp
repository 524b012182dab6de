/*
 * Draws the battle standings on the status bar and the roster of players. DrawKills is the entry
 * for the bar: it fetches the pictures, switches CurrentFont to tinyfont, draws the top bar and
 * the kill row as the StatusBar bits ask, then puts the font back. Both parts find a team's
 * character, colour and name through its leader. Numbers travel through the shared KillStr and
 * colours through playeruniformcolor, so these are set ahead of the drawing that relies on them.
 * DrawPlayers stands apart: it centres one cell a player and leaves CurrentFont at tinyfont.
 */
#include "hud/battle_display.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actors/actor.h"
#include "base/converters.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "gfx/fonts.h"
#include "gfx/pictures.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "hud/status_bar.h"
#include "net/game_kind.h"
#include "player/gifts.h"
#include "player/player_state.h"
#include "render/view.h"

namespace zorv {

pic_t* blankfragpic = nullptr;
// Indexed here by character, not by player or team. CacheBattlePictures fills only the characters
// in play, which is why the drawing code tests entries for null.
std::array<pic_t*, 8> fragpic{}, frag100pic{}, negfragpic{}, menneg{};

namespace {

constexpr int32_t kCharacters = 5;
constexpr int32_t kCellWidth = 32;
constexpr int32_t kKillRowCells = 11;
constexpr int32_t kRosterCells = 10;

// The stored width is a quarter of the width in pixels, so a picture stored as 8x16 needs the
// header plus 4 * 8 * 16 = 512 bytes. The header length is tested first, because width and height
// can only be read from a lump that holds a header.
pic_t* Pic(int32_t lump, int32_t tag) {
    auto* pic = W_CacheLumpNum<pic_t>(lump, tag, Cvt_pic_t, 1);
    const int32_t length = W_LumpLength(lump);
    if (length < PICHEADERSIZE || length < PICHEADERSIZE + 4 * pic->width * pic->height)
        Error("Picture %.8s is %d bytes, too short for %dx%d", W_GetNameForNum(lump), length,
              4 * pic->width, pic->height);
    return pic;
}

pic_t* Pic(const char* name, int32_t tag) {
    return Pic(W_GetNumForName(name), tag);
}

// Which character's pictures a team shows: its leader's, kept within the picture sets.
int32_t CharacterOf(int32_t player) {
    return std::clamp<int32_t>(PLAYERSTATE[player].player, 0, kCharacters - 1);
}

// Runs on each DrawKills, before any drawing. Players with the same character fill the same slots,
// and in team play all characters share one picture for zero or more points and one for negative
// points.
void CacheBattlePictures() {
    blankfragpic = Pic("botpic0", PU_LEVEL);
    const int32_t bot = W_GetNumForName("botpic0");
    for (int32_t p = 0; p < numplayers && p < MAXPLAYERS; p++) {
        const int32_t c = CharacterOf(p);
        if (gamestate.teamplay) {
            fragpic[c] = frag100pic[c] = Pic("teampic", PU_LEVEL);
            negfragpic[c] = Pic("teamnpic", PU_LEVEL);
        } else {
            // The character pictures follow botpic0 directly, so character 2 is lump bot + 3. The
            // other sets start at their own first picture and need no extra 1.
            fragpic[c] = Pic(bot + 1 + c, PU_LEVEL);
            frag100pic[c] = Pic(W_GetNumForName("botopic1") + c, PU_LEVEL);
            negfragpic[c] = Pic(W_GetNumForName("botnpic1") + c, PU_LEVEL);
        }
        menneg[c] = Pic(W_GetNumForName("negman1") + c, PU_LEVEL);
        men[c] = Pic(W_GetNumForName("man1") + c, PU_LEVEL);
    }
}

// Keeps the last three digits and drops the sign: -1234 becomes 234. A negative score is told by
// the choice of picture instead. Taking the remainder first also keeps std::abs in range for the
// lowest int32_t.
void SetKillText(int32_t points) {
    SetNumberText(KillStr, std::abs(points % 1000));
}

// The name a team goes by: its colour in team play, else its leader's code name.
const char* TeamName(int32_t leader) {
    if (gamestate.teamplay) {
        const int32_t color = PLAYERSTATE[leader].uniformcolor;
        if (color >= 0 && color < NUMUNIFORMCOLORS) return colorname[color];
        return "";
    }
    return PLAYERSTATE[leader].codename;
}

// Works on a local copy, so the player's record keeps its full name. A maxwidth of 0 draws the
// name without fitting it.
void DrawName(int32_t x, int32_t y, int32_t leader, int32_t maxwidth, boolean bufferofsonly) {
    char name[sizeof PLAYERSTATE[0].codename + 16];
    std::snprintf(name, sizeof name, "%s", TeamName(leader));
    if (maxwidth > 0) GetShortCodeName(name, TeamName(leader), maxwidth);
    DrawGameString(x, y, name, bufferofsonly);
}

// Takes the place of a score while scores are hidden. The caller sets playeruniformcolor first.
void DrawMinus(int32_t x, int32_t y, boolean bufferofsonly) {
    const pic_t* minus = Pic("minus", PU_CACHE);
    StatusDrawColoredPic(x, y, minus, bufferofsonly, playeruniformcolor);
    StatusDrawColoredPic(x + 8, y, minus, bufferofsonly, playeruniformcolor);
}

void DrawPortrait(int32_t x, int32_t y, int32_t team, boolean bufferofsonly) {
    const int32_t c = CharacterOf(BATTLE_TeamLeader[team]);
    // The negative portrait needs ShowScores as well, otherwise the picture would give away a
    // score that is meant to be hidden.
    const pic_t* pic = gamestate.ShowScores && BATTLE_Points[team] < 0 ? menneg[c] : men[c];
    if (pic != nullptr) StatusDrawPic(x, y, pic, bufferofsonly);
}

bool ItModes() {
    return gamestate.battlemode == battle_Hunter || gamestate.battlemode == battle_Tag;
}

// The console player's team goes on the right and team BATTLE_It on the left. When they are the
// same team, it appears on both sides.
void DrawTopBarTeams(boolean bufferofsonly) {
    const int32_t own = BATTLE_Team[consoleplayer];
    const int32_t ownleader = BATTLE_TeamLeader[own];
    DrawPortrait(216, 0, own, bufferofsonly);
    DrawName(218, 2, ownleader, 42, bufferofsonly);
    if (ItModes() && own == BATTLE_It) DrawGameString(238, 8, "It", bufferofsonly);

    // The tag picture and the small counter share the right-hand corner, and the tag picture wins.
    // In the two item modes the counter shows BATTLE_NumCollectorItems.
    if (player != nullptr && (player->flags & FL_TAGGED)) {
        StatusDrawPic(307, 4, Pic("smallmvk", PU_CACHE), bufferofsonly);
    } else if (gamestate.ShowScores && DisplayPoints != 0) {
        const bool items = gamestate.battlemode == battle_Collector ||
                           gamestate.battlemode == battle_StandAloneGame;
        SetNumberText(KillStr, (items ? BATTLE_NumCollectorItems : DisplayPoints) % 1000);
        DrawNumber(302, 6, 3, 5, bufferofsonly);
    }

    // Sets the colour for the own team's score; the left half replaces it with its own leader's
    // colour further down.
    playeruniformcolor = locplayerstate->uniformcolor;
    if (gamestate.ShowScores) {
        SetKillText(BATTLE_Points[own]);
        DrawNumber(276, 0, 3, 4, bufferofsonly);
    } else {
        DrawMinus(276, 0, bufferofsonly);
    }

    const int32_t lead = BATTLE_It;
    const int32_t leadleader = BATTLE_TeamLeader[lead];
    playeruniformcolor = PLAYERSTATE[leadleader].uniformcolor;
    DrawPortrait(0, 0, lead, bufferofsonly);
    if (ItModes()) DrawGameString(22, 8, "It", bufferofsonly);
    if (gamestate.ShowScores) {
        SetKillText(BATTLE_Points[lead]);
        DrawNumber(61, 0, 3, 4, bufferofsonly);
    } else {
        DrawMinus(61, 0, bufferofsonly);
    }
    if (gamestate.teamplay)
        DrawName(3, 1, leadleader, 0, bufferofsonly);
    else
        DrawName(2, 2, leadleader, 42, bufferofsonly);
}

void DrawKillRow(boolean bufferofsonly) {
    const int32_t width = iGLOBAL_SCREENWIDTH;
    const int32_t y = iGLOBAL_SCREENHEIGHT - 24;
    const int32_t w = blankfragpic->width;
    // Lays the backing from right to left in steps of the stored width. With w = 8 on a 320 screen
    // it starts at 288 and ends at 16. A width of 0 would never move x, so the loop would not end.
    if (w > 0) {
        int32_t x = width - w - 24;
        StatusDrawPic(x, y, blankfragpic, bufferofsonly);
        for (x -= w; x > w; x -= w) StatusDrawPic(x, y, blankfragpic, bufferofsonly);
    }

    const bool topbar = (StatusBar & STATUS_TOPBAR) != 0;
    int32_t xpos = 0;
    int32_t cells = 0;
    for (int32_t i = 0; i < BATTLE_NumberOfTeams && xpos < width; i++) {
        const int32_t team = BATTLE_PlayerOrder[i];
        // This team is already on the left of the top bar. It is passed over without using up a
        // cell, so the next team closes the gap.
        if (team == BATTLE_It && topbar) continue;
        const int32_t leader = BATTLE_TeamLeader[team];
        const int32_t c = CharacterOf(leader);
        const int32_t points = BATTLE_Points[team];
        playeruniformcolor = PLAYERSTATE[leader].uniformcolor;
        const pic_t* pic = fragpic[c];
        if (gamestate.ShowScores && points < 0) pic = negfragpic[c];
        if (gamestate.ShowScores && points > 99) pic = frag100pic[c];
        if (pic != nullptr) StatusDrawPic(xpos, y, pic, bufferofsonly);
        // Two digits start 14 pixels into the cell and three start at 6: 99 is drawn at xpos + 14,
        // 100 at xpos + 6.
        if (gamestate.ShowScores) {
            SetKillText(points);
            if (std::abs(points % 1000) < 100)
                DrawNumber(xpos + 14, y, 2, 4, bufferofsonly);
            else
                DrawNumber(xpos + 6, y, 3, 4, bufferofsonly);
        } else {
            DrawMinus(xpos + 14, y, bufferofsonly);
        }
        DrawName(xpos + 1, y + 16, leader, 30, bufferofsonly);
        xpos += kCellWidth;
        cells++;
    }
    // With ten teams or fewer, blanks fill the row up to 11 cells or the screen edge. Four drawn
    // teams get seven blanks on a 640 screen, but six on a 320 one, where ten cells of 32 already
    // reach the edge.
    if (BATTLE_NumberOfTeams > 10) return;
    for (; cells < kKillRowCells && xpos < width; cells++, xpos += kCellWidth)
        StatusDrawPic(xpos, y, blankfragpic, bufferofsonly);
}

}  // namespace

bool ScoresOnScreen() {
    return (StatusBar & (STATUS_KILLROW | STATUS_TOPBAR)) != 0;
}

void DrawKills(boolean bufferofsonly) {
    if (!(StatusBar & (STATUS_TOPBAR | STATUS_KILLROW))) return;
    // Must come before the kill row, which reads blankfragpic->width without a null test.
    CacheBattlePictures();
    font_t* const oldfont = CurrentFont;
    CurrentFont = tinyfont;
    if (StatusBar & STATUS_TOPBAR) DrawTopBarTeams(bufferofsonly);
    if (StatusBar & STATUS_KILLROW) DrawKillRow(bufferofsonly);
    CurrentFont = oldfont;
}

void DrawPlayers() {
    scorenums[0] = Pic("kilnum0", PU_CACHE);
    const pic_t* friendpic = Pic("t_friend", PU_CACHE);
    const pic_t* enemypic = Pic("t_enemy", PU_CACHE);
    CurrentFont = tinyfont;
    if (BATTLE_NumberOfTeams < 1) return;
    const int32_t width = iGLOBAL_SCREENWIDTH;
    // Four players on a 320 screen start at (320 - 128) / 2 = 96. The count is capped at ten
    // cells, so a larger game does not push the start further left.
    int32_t xpos = (width - std::min(numplayers, kRosterCells) * kCellWidth) / 2;
    const int32_t first = W_GetNumForName("botpic1");
    const bool teams = gamestate.teamplay;
    const int32_t y = teams ? 107 : 111;
    // Going team by team puts team mates in neighbouring cells.
    for (int32_t team = 0; team < BATTLE_NumberOfTeams; team++) {
        for (int32_t p = 0; p < numplayers && p < MAXPLAYERS; p++) {
            if (BATTLE_Team[p] != team) continue;
            if (xpos >= width) return;
            const int32_t c = CharacterOf(p);
            fragpic[c] = Pic(first + c, PU_CACHE);
            // In a full game the console player gets no cell; xpos stays put, so the others remain
            // adjacent.
            if (numplayers == MAXPLAYERS && p == consoleplayer) continue;
            playeruniformcolor = PLAYERSTATE[p].uniformcolor;
            VWB_DrawPic(xpos, y, fragpic[c]);
            if (teams)
                VWB_DrawPic(xpos, 131,
                            BATTLE_Team[p] == BATTLE_Team[consoleplayer] ? friendpic : enemypic);
            std::strcpy(KillStr.str, "00");
            KillStr.length = 2;
            DrawNumber(xpos + 14, y, 2, 4, true);
            char name[sizeof PLAYERSTATE[0].codename];
            std::snprintf(name, sizeof name, "%s", PLAYERSTATE[p].codename);
            // Cuts one character at a time from the end until the name fits the 32-pixel cell. An
            // empty name ends the loop.
            for (size_t n = std::strlen(name); n > 0; name[--n] = '\0') {
                int32_t w = 0, h = 0;
                US_MeasureStr(w, h, "%s", name);
                if (w <= kCellWidth) break;
            }
            PrintX = xpos;
            PrintY = teams ? 123 : 127;
            US_Print(name);
            xpos += kCellWidth;
        }
    }
}

}  // namespace zorv
