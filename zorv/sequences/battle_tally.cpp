// The battle statistics: final score, kills and deaths, paged with the arrow keys.
#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>

#include "base/converters.h"
#include "base/wad.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "gfx/fonts.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/status_bar.h"
#include "input/input.h"
#include "input/keyboard.h"
#include "menus/menu_loop.h"
#include "net/game_kind.h"
#include "platform/platform.h"
#include "player/player_state.h"
#include "sequences/tally.h"
#include "state/game_state.h"

namespace zorv {
namespace {

constexpr int32_t FIRSTROWY = 43;
constexpr int32_t RANKX = 23;
constexpr int32_t OWNCOLOR = 241, OTHERCOLOR = 21, TITLECOLOR = 20;
constexpr int32_t NUMPAGES = 3;

struct Row {
    // ShowEndScore stores a team here, ShowPlayerRows a player; both print the rows in list order.
    int32_t who;  // team or player
    int32_t value;
};

// Measures in IFont, so DrawTallyHeader must have loaded that font first.
int32_t IWidth(const char* s) {
    int32_t w = 0, h = 0;
    VWL_MeasureIntensityString(s, w, h, *IFont);
    return w;
}

void DrawCentredOn(int32_t x, int32_t y, const char* s, int32_t color) {
    DrawIntensityString(x - IWidth(s) / 2, y, s, color);
}

void DrawNumberOn(int32_t x, int32_t y, int32_t value, int32_t color) {
    // Room for any 32-bit value: the longest, -2147483648, takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    DrawCentredOn(x, y, text, color);
}

void DrawPicAt(int32_t x, int32_t y, const char* name) {
    // The picture is purgeable, so it is looked up again at each draw and no pointer to it is
    // kept.
    VWB_DrawPic(x, y, W_CacheLumpName<pic_t>(name, PU_CACHE, Cvt_pic_t, 1));
}

// Decides between the two score layouts: these three modes get the kill columns (header 0), the
// others just the score (header 1).
bool KillColumnsMode() {
    const int32_t mode = gamestate.battlemode;
    return mode == battle_Normal || mode == battle_ScoreMore || mode == battle_Hunter;
}

// Must run before a page's rows are drawn, because it sets IFont, which the row spacing and the
// text widths use. Values 0 and 1 are both the final score, with and without kill columns; 2 is
// kills and 3 is deaths.
void DrawTallyHeader(int32_t which) {
    DrawPicAt(8, 8, "t_bar");
    IFont = CacheIntensityFont("sifont", PU_CACHE);
    const char* title = which <= 1 ? "FINAL SCORE" : which == 2 ? "YOUR KILLS" : "YOUR DEATHS";
    DrawIntensityString(12, 11, title, TITLECOLOR);
    DrawPicAt(8, 24, "t_name");
    switch (which) {
        case 0:
            DrawPicAt(136, 24, "t_kcount");
            DrawPicAt(184, 24, "t_suicid");
            DrawPicAt(272, 24, "t_score");
            break;
        case 1:
            DrawPicAt(136, 24, "t_blnk");
            DrawPicAt(272, 24, "t_score");
            break;
        case 2:
            DrawPicAt(136, 24, "t_kcount");
            DrawPicAt(184, 24, "t_kilper");
            break;
        default:
            DrawPicAt(136, 24, "t_perkil");
            break;
    }
    DrawTimeXY(130, 8, gamestate.TimeCount / 35);
}

int32_t RowY(int32_t i) {
    return FIRSTROWY + i * IFont->height;
}

// The rank, or "Tie" when the value equals the row above's.
void DrawRank(std::span<const Row> rows, int32_t i, int32_t color) {
    // Compares neighbours, so equal values must stand next to each other. Values 9, 7, 7, 3 print
    // 1, 2, Tie, 4: a tied row still uses up its rank.
    if (i > 0 && rows[i].value == rows[i - 1].value)
        DrawCentredOn(RANKX, RowY(i), "Tie", color);
    else
        DrawNumberOn(RANKX, RowY(i), i + 1, color);
}

void SortHighestFirst(std::vector<Row>& rows) {
    // The stable sort keeps players with equal values in player-number order, so the rows do not
    // change places when the page is redrawn.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.value > b.value; });
}

void DrawColourName(int32_t player, int32_t y, int32_t color) {
    if (gamestate.teamplay)
        DrawIntensityString(247, y, colorname[PLAYERSTATE[player].uniformcolor], color);
}

// Lists teams in the order BATTLE_PlayerOrder already gives and does not sort them here. A row is
// named after the team leader: by uniform colour in team play, otherwise by code name.
void ShowEndScore(int32_t viewer) {
    const bool killcolumns = KillColumnsMode();
    DrawTallyHeader(killcolumns ? 0 : 1);
    const int32_t ownteam = BATTLE_Team[viewer];
    std::vector<Row> rows;
    for (int32_t i = 0; i < BATTLE_NumberOfTeams; i++)
        rows.push_back({BATTLE_PlayerOrder[i], BATTLE_Points[BATTLE_PlayerOrder[i]]});
    for (int32_t i = 0; i < int32_t(rows.size()); i++) {
        const int32_t team = rows[i].who;
        const int32_t color = team == ownteam ? OWNCOLOR : OTHERCOLOR;
        const int32_t y = RowY(i);
        const int32_t leader = BATTLE_TeamLeader[team];
        DrawRank(rows, i, color);
        const char* name = gamestate.teamplay ? colorname[PLAYERSTATE[leader].uniformcolor]
                                              : PLAYERSTATE[leader].codename;
        DrawIntensityString(30, y, name, color);
        if (killcolumns) {
            // Splits the kills of a team's members by victim: `inside` takes victims of the same
            // team, including a player's kills of himself, and `against` the rest. In a team of
            // one, `inside` is therefore the count of suicides.
            int32_t against = 0, inside = 0;
            for (int32_t k = 0; k < numplayers; k++) {
                if (BATTLE_Team[k] != team) continue;
                for (int32_t v = 0; v < numplayers; v++)
                    (BATTLE_Team[v] == team ? inside : against) += WhoKilledWho[k][v];
            }
            DrawNumberOn(169, y, against, color);
            DrawNumberOn(231, y, inside, color);
        }
        DrawNumberOn(306, y, rows[i].value, color);
    }
}

// One row a player, ranked by `value`: code name, total, the figure between him and the viewer
// (`own` on the viewer's row), and the colour name in team play.
template <typename Total, typename Between>
void ShowPlayerRows(int32_t viewer, Total total, Between between, const char* own) {
    std::vector<Row> rows;
    for (int32_t p = 0; p < numplayers; p++) rows.push_back({p, total(p)});
    SortHighestFirst(rows);
    for (int32_t i = 0; i < int32_t(rows.size()); i++) {
        const int32_t p = rows[i].who;
        const int32_t color = p == viewer ? OWNCOLOR : OTHERCOLOR;
        const int32_t y = RowY(i);
        DrawRank(rows, i, color);
        DrawIntensityString(30, y, PLAYERSTATE[p].codename, color);
        DrawNumberOn(169, y, rows[i].value, color);
        if (p == viewer && own != nullptr)
            DrawCentredOn(231, y, own, color);
        else
            DrawNumberOn(231, y, between(p), color);
        DrawColourName(p, y, color);
    }
}

void ShowKills(int32_t viewer) {
    DrawTallyHeader(2);
    // Victims on the killer's own team are left out, and with them suicides, so this total matches
    // the `against` column of the score page when a team is one player. The viewer's own row shows
    // a dash in the second column.
    auto kills = [](int32_t p) {
        int32_t n = 0;
        for (int32_t v = 0; v < numplayers; v++)
            if (BATTLE_Team[v] != BATTLE_Team[p]) n += WhoKilledWho[p][v];
        return n;
    };
    ShowPlayerRows(
        viewer, kills, [viewer](int32_t p) { return WhoKilledWho[viewer][p]; }, "-");
}

void ShowDeaths(int32_t viewer) {
    DrawTallyHeader(3);
    // Unlike the kills, deaths count whoever caused them, team-mates and the player himself
    // included. No `own` text is passed, so the viewer's row shows how often he killed himself.
    auto deaths = [](int32_t p) {
        int32_t n = 0;
        for (int32_t k = 0; k < numplayers; k++) n += WhoKilledWho[k][p];
        return n;
    };
    ShowPlayerRows(
        viewer, deaths, [viewer](int32_t p) { return WhoKilledWho[p][viewer]; }, nullptr);
}

}  // namespace

// Stops at the first and last page instead of wrapping, and returns the same page when nothing
// changes; the caller takes that as a sign to look at the other keys.
int32_t NextTallyPage(int32_t page, Direction dir) {
    if (dir == dir_West && page > 1) return page - 1;
    if (dir == dir_East && page < NUMPAGES) return page + 1;
    return page;
}

// Runs until Escape is pressed and redraws just when the page or the viewer has changed. The
// viewer starts as the local player and decides which row is highlighted and whom the second
// column is measured against.
void BattleLevelCompleted(int32_t localplayer) {
    EnableScreenStretch();
    IN_ClearKeysDown();
    int32_t page = 1, viewer = localplayer;
    // Neither value can match a real page or player, so the first pass always draws.
    int32_t shownpage = 0, shownviewer = -1;
    Direction lastdir = dir_None;
    for (;;) {
        IN_UpdateKeyboard();
        if (Keyboard[sc_Escape]) break;
        if (page != shownpage || viewer != shownviewer) {
            VL_DrawPostPic(W_GetNumForName("mvklogo"));
            if (page == 1)
                ShowEndScore(viewer);
            else if (page == 2)
                ShowKills(viewer);
            else
                ShowDeaths(viewer);
            CurrentFont = tinyfont;
            char line[80];
            std::snprintf(line, sizeof line,
                          "Page %d of 3.  Use arrows to switch stats.  Press Esc to quit.", page);
            int32_t w = 0, h = 0;
            VW_MeasurePropString(line, w, h);
            px = (320 - w) / 2;
            py = 192;
            VWB_DrawPropString(line);
            VW_UpdateScreen();
            shownpage = page;
            shownviewer = viewer;
            CursorInfo ci{};
            // Waits while the direction that caused the redraw is still held, so one press turns
            // one page. On the first drawing lastdir is dir_None and the body runs once.
            do {
                ReadAnyControl(&ci);
                if (Keyboard[sc_Escape]) break;
                platform::Sleep(POLL_MILLISECONDS);
            } while (ci.dir == lastdir && lastdir != dir_None);
        }
        CursorInfo ci{};
        ReadAnyControl(&ci);
        lastdir = ci.dir;
        const int32_t newpage = NextTallyPage(page, ci.dir);
        if (newpage != page) {
            page = newpage;
            // Right Shift with up or down steps through the players and wraps round. Adding
            // numplayers - 1 avoids a negative remainder: from player 0 of 4, up gives 3 % 4,
            // player 3.
            MN_PlayMenuSnd(MENUSND_MOVE);
        } else if (Keyboard[sc_RShift] && (ci.dir == dir_South || ci.dir == dir_North)) {
            viewer = ci.dir == dir_South ? (viewer + 1) % numplayers
                                         : (viewer + numplayers - 1) % numplayers;
            MN_PlayMenuSnd(MENUSND_SELECT);
        } else {
            platform::Sleep(POLL_MILLISECONDS);
        }
    }
    // Waits for Escape to be released, so that the same press is not taken up by whatever reads
    // the keyboard next.
    while (Keyboard[sc_Escape]) {
        IN_UpdateKeyboard();
        platform::Sleep(POLL_MILLISECONDS);
    }
    MN_PlayMenuSnd(MENUSND_ESCAPE);
    // The footer left tinyfont as the current font; the tally ends with smallfont whatever was set
    // before it.
    CurrentFont = smallfont;
}

}  // namespace zorv
