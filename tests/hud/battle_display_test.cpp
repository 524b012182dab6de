// The battle kill display drawn from a small archive whose every picture is one colour of its
// own, so that a pixel of the frame tells which picture or digit lies there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor.h"
#include "base/wad.h"
#include "battle/battle.h"
#include "gfx/fonts.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "hud/battle_display.h"
#include "hud/status_bar.h"
#include "level/map_objects.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "state/game_state.h"
#include "support/test_archive.h"

namespace zorv {
namespace {

using test::TestLump;

// Builds a private archive of flat-coloured pictures, points the drawing globals at a 320 by 200
// byte buffer, draws the kill display and reads single pixels back. Each base value plus an index
// names a picture, so a read of 22 means the 100-or-more picture of character 2. The fixture loads
// the lumps and the screen state, and Start then sets up a battle, which must happen before any
// drawing call. A test sets scores and StatusBar after Start, because those choose the pictures
// and the parts drawn.
enum : uint8_t {
    kBlank = 1,
    kFrag = 10,     // + character
    kFrag100 = 20,  // + character
    kNegFrag = 30,  // + character
    kMen = 40,
    kNegMen = 50,
    kMinus = 60,
    kMorvek = 61,
    kKills = 70,  // + digit
    kSmall = 90,  // + digit
};

// Builds a lump as a two-byte header, width divided by 4 and then height, followed by width *
// height bytes of one colour. Resize keeps the header and fills only the new bytes. A 32 by 16
// picture starts with 8, 16 and is 514 bytes long. The width must be a multiple of 4, and both
// header values must fit a byte.
std::vector<uint8_t> Picture(int32_t width, int32_t height, uint8_t colour) {
    std::vector<uint8_t> pic = {static_cast<uint8_t>(width / 4), static_cast<uint8_t>(height)};
    pic.resize(2 + width * height, colour);
    return pic;
}

// Numbers the lump names and the colours in step: MAN from 1 with kMen gives MAN1 colour 40 up to
// MAN5 colour 44. Character c therefore has lump c + 1 but colour base + c.
void Group(std::vector<TestLump>& lumps, const std::string& stem, int32_t first, int32_t count,
           int32_t width, int32_t height, uint8_t colour) {
    for (int32_t i = 0; i < count; i++)
        lumps.push_back({stem + std::to_string(first + i),
                         Picture(width, height, static_cast<uint8_t>(colour + i))});
}

std::vector<TestLump> Lumps() {
    std::vector<TestLump> lumps;
    Group(lumps, "BOTPIC", 0, 1, 32, 24, kBlank);
    Group(lumps, "BOTPIC", 1, 5, 32, 16, kFrag);
    Group(lumps, "BOTOPIC", 1, 5, 32, 16, kFrag100);
    Group(lumps, "BOTNPIC", 1, 5, 32, 16, kNegFrag);
    Group(lumps, "MAN", 1, 5, 24, 16, kMen);
    Group(lumps, "NEGMAN", 1, 5, 24, 16, kNegMen);
    lumps.push_back({"TEAMPIC", Picture(32, 16, kFrag)});
    lumps.push_back({"TEAMNPIC", Picture(32, 16, kNegFrag)});
    lumps.push_back({"MINUS", Picture(8, 16, kMinus)});
    // T_FRIEND shares its colour with MINUS, and T_ENEMY shares one with SMALLMVK, so a pixel of
    // 60 or 61 has to be told apart by its position.
    lumps.push_back({"T_FRIEND", Picture(32, 8, kMinus)});
    lumps.push_back({"T_ENEMY", Picture(32, 8, kMorvek)});
    lumps.push_back({"SMALLMVK", Picture(8, 8, kMorvek)});
    Group(lumps, "KILNUM", 0, 10, 8, 16, kKills);
    Group(lumps, "LFNUM", 0, 10, 8, 10, kSmall);
    return lumps;
}

class BattleDisplay : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        W_InitFile(dir.WriteArchive("kills.wad", Lumps()).c_str());
        // An identity table for the player colour maps: 32 rows of 256 entries that return their
        // own index. Pictures drawn through a player's map thus keep the colours the tests
        // compare.
        for (size_t i = 0; i < identity.size(); i++) identity[i] = static_cast<byte>(i & 0xff);
        for (byte*& map : playermaps) map = identity.data();
        tinyfont = &blankfont;
        CacheLumpGroup("kilnum0", scorenums);
        CacheLumpGroup("lfnum0", lifeptnums);
        gamestate = gametype{};
        player = nullptr;
        consoleplayer = 0;
        SetZorvScreenRes(320, 200);
        linewidth = 320;
        screensize = 320 * 200;
        for (int32_t y = 0; y < MAXSCREENHEIGHT; y++) ylookup[y] = y * 320;
        frame.assign(320 * 200, 0);
        page1start = bufferofs = displayofs = frame.data();
        screenofs = 0;
    }
    void TearDown() override {
        BATTLE_Shutdown();
        tinyfont = nullptr;
        StatusBar = 0;
        // The maps and page pointers aim into vectors owned by the fixture, so they are cleared
        // before those vectors are destroyed.
        for (byte*& map : playermaps) map = nullptr;
        page1start = bufferofs = nullptr;
        ArchiveTest::TearDown();
    }
    // A battle of `players`, each its own team, player i playing character i % 5.
    void Start(int32_t mode, int32_t players) {
        numplayers = players;
        for (int32_t i = 0; i < players; i++) {
            PLAYERSTATE[i] = playertype{};
            PLAYERSTATE[i].player = static_cast<byte>(i % 5);
            PLAYERSTATE[i].uniformcolor = i;
        }
        locplayerstate = &PLAYERSTATE[0];
        // Works on a copy, so setting the kill goal to 21 leaves the shared table of mode defaults
        // as it was.
        battle_type options = BATTLE_Options[mode];
        options.Kills = 21;
        BATTLE_SetOptions(&options);
        gamestate.battlemode = mode;
        BATTLE_Init(mode, players);
    }
    int32_t At(int32_t x, int32_t y) const { return frame[y * 320 + x]; }
    // The colour at the start of each of `count` kill-row cells, and of its first digit cell.
    std::vector<int32_t> Row(int32_t count, int32_t dx = 0) const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < count; i++) out.push_back(At(i * 32 + dx, 176 + 2));
        return out;
    }

    std::vector<byte> frame;
    std::vector<byte> identity = std::vector<byte>(32 * 256);
    font_t blankfont{};
};

TEST_F(BattleDisplay, KillRowListsTeamsInRankWithTheirPicturesAndBlanks) {
    Start(battle_Normal, 4);
    // One score for each way of drawing a cell: 1234 takes the 100-or-more picture, 5 and 0 the
    // plain one, -5 the negative one. Sorted by points the teams run 2, 0, 3, 1, and the fifth
    // cell is blank.
    BATTLE_Points = {5, -5, 1234, 0};
    BATTLE_CheckGameStatus(battle_refresh, 0);  // ranks: 2, 0, 3, 1
    StatusBar = STATUS_KILLROW;
    DrawKills(true);
    EXPECT_EQ(Row(5),
              (std::vector<int32_t>{kFrag100 + 2, kFrag + 0, kFrag + 3, kNegFrag + 1, kBlank}));
    EXPECT_EQ(At(9 * 32 + 1, 178), kBlank);  // to the edge of the screen
    // 1234 shows 234 from x + 6; -5 shows 05 from x + 14.
    EXPECT_EQ(At(6 + 1, 178), kKills + 2);
    EXPECT_EQ(At(6 + 8 + 1, 178), kKills + 3);
    EXPECT_EQ(At(6 + 16 + 1, 178), kKills + 4);
    EXPECT_EQ(At(3 * 32 + 14 + 1, 178), kKills + 0);
    EXPECT_EQ(At(3 * 32 + 22 + 1, 178), kKills + 5);
}

TEST_F(BattleDisplay, HiddenScoresShowMinusSigns) {
    Start(battle_Normal, 2);
    gamestate.ShowScores = false;
    // With scores shown, 150 would pick colour 21 and -3 would pick 50. The plain 11 and 40
    // expected below mean that the picture must not give the score away either. Team 0 still leads
    // despite its -3; no refresh is requested after these points are set.
    BATTLE_Points = {-3, 150};
    StatusBar = STATUS_KILLROW | STATUS_TOPBAR;
    DrawKills(true);
    // The leading team is in the top bar, so the row starts with the other.
    EXPECT_EQ(At(1, 178), kFrag + 1);
    EXPECT_EQ(At(15, 178), kMinus);
    EXPECT_EQ(At(23, 178), kMinus);
    EXPECT_EQ(At(277, 1), kMinus);
    EXPECT_EQ(At(62, 1), kMinus);
    EXPECT_EQ(At(1, 1), kMen + 0);
}

TEST_F(BattleDisplay, TopBarShowsOwnAndLeadingTeamsAndTheGoal) {
    Start(battle_Collector, 2);
    BATTLE_NumCollectorItems = 7;
    BATTLE_Points = {-2, 4};
    // Team 1 is both BATTLE_It and ahead on points, so this test does not tell which of the two
    // makes it the leader.
    BATTLE_It = 1;
    StatusBar = STATUS_TOPBAR;
    DrawKills(true);
    EXPECT_EQ(At(217, 1), kNegMen + 0);  // own team below zero
    EXPECT_EQ(At(1, 1), kMen + 1);       // the leader
    EXPECT_EQ(At(276 + 16 + 1, 1), kKills + 2);
    EXPECT_EQ(At(61 + 16 + 1, 1), kKills + 4);
    // Collector counts the items left in small digits.
    EXPECT_EQ(At(302 + 2 * 6 + 1, 7), kSmall + 7);
    EXPECT_EQ(At(178, 178), 0);  // no kill row

    objtype me{};
    // The object is local to the test, so player has to be set back to null before it goes out of
    // scope.
    me.flags = FL_TAGGED;
    player = &me;
    DrawKills(true);
    EXPECT_EQ(At(308, 5), kMorvek);
    player = nullptr;
}

TEST_F(BattleDisplay, RosterCentresPlayersAndLeavesTheLocalOneOutOfEleven) {
    for (int32_t players : {4, 11}) {
        SCOPED_TRACE(players);
        Start(battle_Normal, players);
        std::fill(frame.begin(), frame.end(), 0);
        DrawPlayers();
        // Four players fill 128 pixels and leave margins of 96; eleven are cut to ten cells, which
        // fill all 320 and leave none. The outer checks are skipped then, since x = -1 or 321
        // would read a pixel of a neighbouring row.
        const int32_t margin = (320 - std::min(players, 10) * 32) / 2;
        if (margin > 0) {
            EXPECT_EQ(At(margin - 1, 112), 0);
        }
        // The first cell shows player 0, or player 1 when player 0 is left out.
        EXPECT_EQ(At(margin + 1, 112), kFrag + (players == 11 ? 1 : 0));
        EXPECT_EQ(At(margin + std::min(players, 10) * 32 - 2, 112), kFrag + (players - 1) % 5);
        if (margin > 0) {
            EXPECT_EQ(At(margin + std::min(players, 10) * 32 + 1, 112), 0);
        }
    }
}

}  // namespace
}  // namespace zorv
