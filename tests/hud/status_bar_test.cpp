// The status bar drawn from a small archive whose every picture is one colour of its own, so
// that a pixel of the frame tells which picture, digit or icon lies there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor.h"
#include "base/wad.h"
#include "battle/battle.h"
#include "gfx/bars.h"
#include "gfx/fonts.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "hud/message_drawing.h"
#include "hud/status_bar.h"
#include "player/gifts.h"
#include "player/player_state.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/switches.h"
#include "support/test_archive.h"
#include "world/statics.h"

namespace zorv {
namespace {

using test::TestLump;

// Colours of the pictures.
enum : uint8_t {
    // The bases leave room for their groups, so no two numbered groups overlap: ammunition, the
    // longest, runs from 110 to 131 and the men start at 140. A new group has to fit a gap and
    // stay below 256.
    kErase = 1,
    kEraseB = 2,
    kScore = 10,  // + digit
    kLives = 30,
    kTime = 50,
    kSmall = 70,
    kHealth = 90,  // + entry
    kKeys = 100,
    kAmmo = 110,  // + lump after INF_B
    kMen = 140,
    kPower = 150,
    kStatBar = 160,
    kBottBar = 161,
    kPaused = 162,
    kWait = 163,
    kBattP = 164,
    kTNumB = 165,
    kDemo = 166,
    kBackTile = 167,
    kKills = 200,
};

// Writes width / 4 and the height as a two-byte header, then fills the rest with the colour. With
// a single colour the order of the pixels inside the lump cannot affect a test.
std::vector<uint8_t> Picture(int32_t width, int32_t height, uint8_t colour) {
    std::vector<uint8_t> pic = {static_cast<uint8_t>(width / 4), static_cast<uint8_t>(height)};
    pic.resize(2 + width * height, colour);
    return pic;
}

void Group(std::vector<TestLump>& lumps, const std::string& stem, int32_t first, int32_t count,
           int32_t width, int32_t height, uint8_t colour) {
    for (int32_t i = 0; i < count; i++)
        lumps.push_back({stem + std::to_string(first + i),
                         Picture(width, height, static_cast<uint8_t>(colour + i))});
}

std::vector<TestLump> BarLumps() {
    std::vector<TestLump> lumps;
    lumps.push_back({"ERASE", Picture(8, 16, kErase)});
    lumps.push_back({"ERASEB", Picture(16, 16, kEraseB)});
    Group(lumps, "TMNUM", 0, 10, 8, 16, kTime);
    Group(lumps, "LFNUM", 0, 10, 8, 10, kSmall);
    Group(lumps, "LVNUM", 0, 10, 8, 16, kLives);
    Group(lumps, "SCNUM", 0, 10, 8, 16, kScore);
    Group(lumps, "KILNUM", 0, 10, 8, 16, kKills);
    // HEALTH1B does not fit the stem-and-number pattern, so it is added by hand right before
    // HEALTH2 to HEALTH6. The six then have colours 90 to 95 in archive order. INF_B before the
    // AMMO lumps and GDMODEP before the POWER lumps work the same way.
    lumps.push_back({"HEALTH1B", Picture(8, 16, kHealth)});
    Group(lumps, "HEALTH", 2, 5, 8, 16, kHealth + 1);
    Group(lumps, "KEY", 1, 4, 8, 16, kKeys);
    lumps.push_back({"INF_B", Picture(24, 16, kAmmo)});
    Group(lumps, "AMMO", 1, 21, 8, 16, kAmmo + 1);
    Group(lumps, "MAN", 1, 5, 28, 16, kMen);
    lumps.push_back({"GDMODEP", Picture(16, 16, kPower)});
    Group(lumps, "POWER", 1, 7, 16, 16, kPower + 1);
    lumps.push_back({"STAT_BAR", Picture(320, 16, kStatBar)});
    lumps.push_back({"BOTTBAR", Picture(320, 16, kBottBar)});
    lumps.push_back({"PAUSED", Picture(72, 32, kPaused)});
    lumps.push_back({"WAIT", Picture(96, 24, kWait)});
    lumps.push_back({"BATTP", Picture(32, 16, kBattP)});
    lumps.push_back({"TNUMB", Picture(8, 16, kTNumB)});
    lumps.push_back({"DEMO", Picture(24, 8, kDemo)});
    lumps.push_back({"BACKTILE", Picture(64, 64, kBackTile)});
    lumps.push_back({"IFNT", std::vector<uint8_t>(sizeof(cfont_t), 0)});
    return lumps;
}

class StatusBarTest : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        W_InitFile(dir.WriteArchive("bar.wad", BarLumps()).c_str());
        // Row r of the shading table turns any colour into r, so a pixel drawn through it tells
        // which of the 64 rows was used and not which colour it had.
        for (int32_t r = 0; r < 64; r++)
            for (int32_t i = 0; i < 256; i++) shades[r * 256 + i] = static_cast<byte>(r);
        colormap = shades.data();
        tinyfont = &blankfont;
        BATTLEMODE = false;
        levelinmemory = true;
        gamestate = gametype{};
        gamestate.episode = 1;
        PLAYERSTATE[0] = playertype{};
        locplayerstate = &PLAYERSTATE[0];
        locplayerstate->health = 100;  // character 0: 100 at most
        locplayerstate->new_weapon = wp_pistol;
        player = nullptr;
        playstate = ex_stillplaying;
        EndLevelStuff = false;
        timelimitenabled = false;
        viewwidth = viewheight = 0;
        // The page pointers and row offsets come first, so that whatever follows already has a
        // valid buffer to draw into.
        Screen(320, 200);
        SetupPlayScreen();
        InitializeMessages();
        ResetMessageTime();
    }
    void TearDown() override {
        tinyfont = nullptr;
        // A test may have pointed player at an object of its own, which no longer exists by now.
        player = nullptr;
        BATTLEMODE = false;
        levelinmemory = false;
        StatusBar = 0;
        MessagesEnabled = true;
        page1start = bufferofs = nullptr;
        ArchiveTest::TearDown();
    }
    // Switches the whole drawing state to another resolution. Assigning the frame clears it and
    // may move it, so the page pointers are taken again afterwards; a pointer kept from an earlier
    // call may dangle. The row table uses the new width as its stride.
    void Screen(int32_t width, int32_t height) {
        SetZorvScreenRes(width, height);
        linewidth = width;
        screensize = width * height;
        for (int32_t y = 0; y < MAXSCREENHEIGHT; y++) ylookup[y] = y * width;
        frame.assign(static_cast<size_t>(width) * height, 0);
        page1start = bufferofs = displayofs = frame.data();
        screenofs = 0;
    }
    // Uses the current screen width as the stride, so the same coordinates work after Screen has
    // changed the resolution.
    int32_t At(int32_t x, int32_t y) const { return frame[y * iGLOBAL_SCREENWIDTH + x]; }
    // The colours of `count` cells of `cell` pixels from x on row y.
    std::vector<int32_t> Cells(int32_t x, int32_t y, int32_t count, int32_t cell = 8) const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < count; i++) out.push_back(At(x + i * cell, y));
        return out;
    }
    void Clear() { std::fill(frame.begin(), frame.end(), 0); }

    std::vector<byte> frame;
    std::vector<byte> shades = std::vector<byte>(64 * 256);
    font_t blankfont{};
};

std::vector<int32_t> Repeat(int32_t value, int32_t count) {
    return std::vector<int32_t>(count, value);
}

TEST_F(StatusBarTest, NumbersAreRightAlignedWithLeadingZeros) {
    StatusBar = STATUS_TOPBAR;
    UpdateScore(0);
    DrawScore(true);
    EXPECT_EQ(Cells(4, 0, 10), Repeat(kScore, 10));

    // Giving zero lives leaves the count at 5 but still redraws it, as the digits 0 and 5.
    locplayerstate->lives = 5;
    GiveLives(0);
    EXPECT_EQ(Cells(288, 0, 2), (std::vector<int32_t>{kLives, kLives + 5}));

    // Adding 50 would make 1000000040, which still has ten digits; the score stops at 999999999
    // instead, so the first of the ten cells stays 0 and the rest are 9.
    gamestate.score = 999999990;
    GivePoints(50);
    std::vector<int32_t> capped = Repeat(kScore + 9, 10);
    capped[0] = kScore;
    EXPECT_EQ(Cells(4, 0, 10), capped);

    // Lives of -1 (a time limit ran out) show as zeros, not as a minus sign.
    UpdateLives(-1);
    DrawLives(true);
    EXPECT_EQ(Cells(288, 0, 2), Repeat(kLives, 2));

    ClearMorveks(locplayerstate);
    UpdateMorveks(42);
    DrawMorveks(true);
    // These digits stand 6 pixels apart while their pictures are 8 wide. The pixel at 314 is
    // covered by both, so reading 2 there shows that the second digit lies over the first.
    EXPECT_EQ(Cells(308, 6, 2, 6), (std::vector<int32_t>{kSmall + 4, kSmall + 2}));

    // No top bar: nothing is drawn.
    Clear();
    StatusBar = 0;
    DrawScore(true);
    EXPECT_EQ(At(4, 0), 0);
}

TEST_F(StatusBarTest, TheClockShowsHoursMinutesAndSeconds) {
    StatusBar = STATUS_TOPBAR;
    struct Case {
        int32_t seconds;
        std::vector<int32_t> digits;  // hours (at x 103), minutes, seconds
    };
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds. The clock has one hour digit, so ten hours
    // cannot be shown: 36000 seconds are expected as 0:00:01, which is 36000 less 35999, the
    // 9:59:59 that is the highest reading.
    for (const Case& c :
         {Case{3600, {1, 0, 0, 0, 0}}, Case{36000, {0, 0, 0, 0, 1}}, Case{3723, {1, 0, 2, 0, 3}}}) {
        Clear();
        // The game counts 35 tics to a second.
        gamestate.TimeCount = c.seconds * 35;
        // No real second equals -1, so the clock cannot take the time as already drawn.
        oldsec = -1;
        DrawTime(true);
        const std::vector<int32_t> shown = {At(103, 0), At(114, 0), At(122, 0), At(133, 0),
                                            At(141, 0)};
        std::vector<int32_t> expected;
        for (int32_t d : c.digits) expected.push_back(kTime + d);
        EXPECT_EQ(shown, expected) << c.seconds;
    }
    // Past a time limit the clock stops at zero.
    timelimitenabled = true;
    // The limit is in tics, like TimeCount. Were it 100 seconds, 900 tics would be only about 25
    // seconds and the clock would still be running.
    timelimit = 100;
    gamestate.TimeCount = 900;
    oldsec = -1;
    DrawTime(true);
    EXPECT_EQ(At(141, 0), kTime);
}

TEST_F(StatusBarTest, TheHealthBarCountsTenthsOfTheMaximum) {
    StatusBar = STATUS_BOTTOMBAR;
    const int32_t low = kHealth, mid = kHealth + 1, high = kHealth + 2;
    struct Case {
        int32_t health, segment, count;
    };
    // Each cell stands for a tenth of the maximum of 100 and a part counts as a whole: 35 fills
    // four cells and 9 still fills one. The fill also picks the colour of the lit cells. Zero and
    // negative health both leave ten erased cells.
    for (const Case& c :
         {Case{100, high, 10}, Case{35, mid, 4}, Case{9, low, 1}, Case{0, 0, 0}, Case{-20, 0, 0}}) {
        Clear();
        locplayerstate->health = c.health;
        DrawBarHealth(true);
        std::vector<int32_t> expected = Repeat(kErase, 10);
        for (int32_t i = 0; i < c.count; i++) expected[i] = c.segment;
        EXPECT_EQ(Cells(iGLOBAL_HEALTH_X, iGLOBAL_HEALTH_Y, 10), expected) << c.health;
    }
}

// The bar is right-aligned: its last cell starts at x and its first at x - 72. Ammunition of 127
// must stop at ten cells, which the untouched pixel at x - 80 shows, and -1 must erase them all
// instead of counting backwards.
TEST_F(StatusBarTest, TheAmmunitionBarNeverDrawsPastItsTenCells) {
    StatusBar = STATUS_BOTTOMBAR;
    const int32_t x = iGLOBAL_AMMO_X, y = iGLOBAL_AMMO_Y + 1;
    locplayerstate->new_weapon = wp_bazooka;
    locplayerstate->ammo = 127;
    DrawBarAmmo(true);
    EXPECT_EQ(Cells(x - 72, y, 10), Repeat(kAmmo + 1, 10));
    EXPECT_EQ(At(x - 80, y), 0);

    locplayerstate->ammo = -1;
    DrawBarAmmo(true);
    EXPECT_EQ(Cells(x - 72, y, 10), Repeat(kErase, 10));

    // Bullet weapons and a player without a weapon show the infinite sign.
    Clear();
    locplayerstate->new_weapon = wp_none;
    DrawBarAmmo(true);
    EXPECT_EQ(At(x - 16, y - 1), kAmmo);

    // In a battle a player without a gun sees an empty bar.
    Clear();
    BATTLEMODE = true;
    // The weapon is still wp_none, which drew the infinite sign a moment ago, so here the missing
    // gun has to take priority over that sign.
    gamestate.PlayerHasGun[0] = false;
    DrawBarAmmo(true);
    EXPECT_EQ(Cells(x - 72, y, 10), Repeat(kErase, 10));
    EXPECT_EQ(At(x - 16, y - 1), 0);
}

TEST_F(StatusBarTest, TheBarsDrawnIntoTheViewUseScreenPositions) {
    StatusBar = STATUS_STATSINVIEW;
    // Places the view 16 rows down and 8 pixels in. Bars positioned from bufferofs without
    // allowing for that would land 8 pixels right and 16 rows low, and the reads at screen
    // positions would miss them.
    screenofs = 16 * 320 + 8;
    bufferofs = frame.data() + screenofs;
    locplayerstate->health = 50;
    DrawStats();
    // The last cell is 0 and not kErase: in the view the unused part of the bar is left alone, so
    // the scene shows through.
    EXPECT_EQ(Cells(iGLOBAL_HEALTH_X - 16, iGLOBAL_HEALTH_Y, 7),
              (std::vector<int32_t>{kHealth + 5, kHealth + 5, kHealth + 5, kHealth + 5, kHealth + 5,
                                    kHealth + 5, 0}));
    EXPECT_EQ(At(iGLOBAL_AMMO_X - 16, iGLOBAL_AMMO_Y), kAmmo + 11);
}

TEST_F(StatusBarTest, APowerUpIconSinksARowEachSixteenthOfItsTime) {
    StatusBar = STATUS_TOPBAR;
    BATTLEMODE = true;  // the battle's own durations
    // A sixteenth of 1600 is the 100 expected in poweradjust, the time between two steps down.
    gamestate.SpecialsTimes.GodModeTime = 1600;
    objtype god{};
    god.flags = FL_GODMODE;
    player = &god;
    GM_DrawBonus(stat_godmode);
    EXPECT_EQ(poweradjust, 100);
    EXPECT_EQ(powerupheight, 1);
    EXPECT_EQ(At(184, 0), kEraseB);
    EXPECT_EQ(At(184, 1), kPower);
    int32_t last = 1499;
    // One call per tic. The counter takes 101 calls to run out, so the icon drops at 1398, 1297
    // and so on; the fourteenth drop, at 85, brings it from height 1 to 15, and no further one
    // fits before time ends.
    for (int32_t time = 1498; time > 0; time--) {
        const int32_t height = powerupheight;
        GM_UpdateBonus(time, 1);
        if (powerupheight == height) continue;
        EXPECT_EQ(last - time, 101) << time;
        EXPECT_EQ(At(184, powerupheight), kPower) << time;
        last = time;
    }
    EXPECT_EQ(powerupheight, 15);
    // At time zero the icon is erased, including the last row it still covered.
    GM_UpdateBonus(0, 1);
    EXPECT_EQ(At(184, 15), kEraseB);
}

// One call takes 56 off the count, from 150 to 94. A count smaller than the step ends at 0 and not
// below it, and a further call at 0 must leave borderset false.
TEST_F(StatusBarTest, TheBorderFlashFadesRowByRow) {
    damagecount = 150;
    DoBorderShifts();
    EXPECT_EQ(damagecount, 94);
    EXPECT_TRUE(borderset);
    damagecount = 4;
    DoBorderShifts();
    EXPECT_EQ(damagecount, 0);
    DoBorderShifts();
    EXPECT_FALSE(borderset);
}

TEST_F(StatusBarTest, ThePauseSignShowsTheAreaOrTheBoss) {
    GamePaused = true;
    struct Case {
        int32_t mapon, episode;
        std::vector<int32_t> shown;  // at x + 29, x + 40, x + 49, x + 57 (row y + 16)
    };
    // Where kPaused is expected no digit was drawn and the sign itself shows. Map 9 of episode 1
    // reads as area 10, since maps count from zero, and needs the extra cell at x + 57. Map 33 is
    // a boss, marked by TNUMB between the episode and the number.
    for (const Case& c : {Case{33, 4, {kTime + 4, kTNumB, kTime + 5, kPaused}},
                          Case{15, 2, {kTime + 2, kPaused, kTime + 8, kPaused}},
                          Case{9, 1, {kTime + 1, kPaused, kTime + 1, kTime + 0}}}) {
        Clear();
        gamestate.mapon = c.mapon;
        gamestate.episode = c.episode;
        DrawPauseXY(0, 0);
        EXPECT_EQ((std::vector<int32_t>{At(29, 16), At(40, 16), At(49, 16), At(57, 16)}), c.shown)
            << c.mapon;
    }
    GamePaused = false;
}

TEST_F(StatusBarTest, ThePlayScreenFillsBothBarsAtEveryWidth) {
    struct Case {
        int32_t width, height;
        std::vector<std::pair<int32_t, int32_t>> topframe, bottomframe, erased;
    };
    // The bar pictures are 320 wide, so wider screens need more than one to reach the right edge.
    // The points at 639 and 799 check the last column, and the erased ones check cells laid over
    // the frame.
    const Case cases[] = {
        {320, 200, {{150, 15}}, {{200, 190}}, {}},
        {640,
         480,
         {{150, 15}, {400, 8}, {639, 15}},
         {{200, 470}, {639, 470}},
         {{325, 1}, {622, 1}, {312, 470}, {326, 470}}},
        {800,
         600,
         {{150, 15}, {400, 8}, {799, 15}},
         {{200, 590}, {400, 590}, {799, 590}},
         {{485, 1}, {782, 1}, {307, 590}, {612, 590}}},
    };
    for (const Case& c : cases) {
        Screen(c.width, c.height);
        StatusBar = STATUS_TOPBAR | STATUS_BOTTOMBAR;
        DrawPlayScreen(true);
        // The comparison adds 1 from x = 320 on, which turns kStatBar into kBottBar: the top bar
        // continues there with the picture of the bottom bar.
        for (auto [x, y] : c.topframe) EXPECT_EQ(At(x, y), kStatBar + (x >= 320)) << x << "," << y;
        for (auto [x, y] : c.bottomframe) EXPECT_EQ(At(x, y), kBottBar) << x << "," << y;
        for (auto [x, y] : c.erased) EXPECT_EQ(At(x, y), kErase) << x << "," << y;
        EXPECT_EQ(At(216, 0), kMen);
        EXPECT_EQ(At(c.width / 2, c.height / 2), 0);  // the view is left alone
    }
}

TEST_F(StatusBarTest, MessagesSitInRowsBelowTheTopBar) {
    Screen(640, 480);
    StatusBar = 0;
    EXPECT_EQ(MessageRowY(3), 56);
    StatusBar = STATUS_TOPBAR;
    EXPECT_EQ(MessageRowY(3), 72);  // 16 rows lower, below the bar
    Screen(320, 200);
    EXPECT_EQ(MessageRowY(1), 27);
}

// Adding a message while messages are off still takes a slot; the next DrawMessages removes it. A
// message with the MSG_MSGSTATUS flag is exempt, as otherwise the player would not see that
// messages were turned off. Turning them on again does not bring the removed one back.
TEST_F(StatusBarTest, DisabledMessagesGoAtTheNextDrawButTheirOwnNoticeStays) {
    MessagesEnabled = false;
    const int32_t pickup = AddMessage("You ate some Monk Meal.", MSG_BONUS);
    const int32_t notice = AddMessage("Messages disabled.", MSG_MSGSTATUS);
    DrawMessages();
    EXPECT_FALSE(Messages[pickup].active);
    EXPECT_TRUE(Messages[notice].active);
    MessagesEnabled = true;
    DrawMessages();
    EXPECT_EQ(TotalMessages, 1);
}

// Adding a message starts a countdown of three repairs. Each restores the tiled border across the
// full width, here checked at rows 18 and 41, and leaves row 17 above it alone. The frame is
// cleared before each call, so the fourth one, with the count at 0, can be seen to draw nothing.
TEST_F(StatusBarTest, TheBorderBehindAChangedRowIsRepairedForThreeFrames) {
    AddMessage("hello", MSG_BONUS);
    for (int32_t frameno = 0; frameno < 3; frameno++) {
        Clear();
        RestoreMessageBackground();
        EXPECT_EQ(At(0, 18), kBackTile) << frameno;
        EXPECT_EQ(At(319, 41), kBackTile) << frameno;
        EXPECT_EQ(At(0, 17), 0) << frameno;
    }
    Clear();
    RestoreMessageBackground();
    EXPECT_EQ(At(0, 18), 0);
    EXPECT_EQ(UpdateMessageBackground, 0);
}

}  // namespace
}  // namespace zorv
