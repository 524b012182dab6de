/*
 * Checks the end-of-mission logic and its texts: whether a surviving larva fails the mission,
 * where explosions are placed and when they restart, and the shape of the team answers and
 * credits. The code under test works on globals, so the tests build the static list by hand and
 * set sndindex and tics themselves. Expected explosion places come from peeking at the random
 * stream, rewinding it, and then letting the real call consume the same draws. The text tests
 * split each string into lines and check counts, widths and headings.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "base/random.h"
#include "render/frame.h"
#include "sequences/end_game.h"
#include "sequences/end_game_texts.h"
#include "sound/sound_numbers.h"
#include "world/statics.h"

namespace zorv::test {
namespace {

// Links the records into the static list in order.
void LinkStatics(std::vector<statobj_t>& records) {
    // Clearing both ends first means an empty vector gives an empty list instead of leaving the
    // previous case's records linked.
    FIRSTSTAT = LASTSTAT = nullptr;
    statobj_t* prev = nullptr;
    for (statobj_t& s : records) {
        s.statprev = prev;
        s.statnext = nullptr;
        (prev != nullptr ? prev->statnext : FIRSTSTAT) = &s;
        // LASTSTAT moves along with prev, so it ends on the final record, whose statnext stays
        // null and terminates the list. The list points into the caller's vector, which must
        // outlive its use and must not be resized.
        prev = LASTSTAT = &s;
    }
}

TEST(EndGame, AnyLarvaLeftFailsTheMission) {
    struct Case {
        std::vector<stat_t> items;
        bool destroyed;
    };
    const Case cases[] = {
        {{}, true},
        {{stat_bexlarva}, false},
        {{stat_pit, stat_missmoke, stat_diridatouch}, true},
        {{stat_pit, stat_missmoke, stat_bexlarva}, false},  // the last one counts too
    };
    for (const Case& c : cases) {
        std::vector<statobj_t> records(c.items.size());
        for (size_t i = 0; i < records.size(); i++) records[i].itemnumber = c.items[i];
        LinkStatics(records);
        EXPECT_EQ(DestroyedAllEggs() != 0, c.destroyed) << c.items.size() << " statics";
    }
    // The last case's records were destroyed with the loop body, so the globals are cleared before
    // another test can follow them.
    FIRSTSTAT = LASTSTAT = nullptr;
}

// The next three bytes of the cosmetic stream, without moving it.
std::array<int32_t, 3> NextDraws() {
    // RNG moves sndindex on, so the index is put back after peeking and the next real call sees
    // the same three values. Braced initialisers are evaluated left to right, which keeps r[0] to
    // r[2] in stream order.
    const int32_t saved = sndindex;
    std::array<int32_t, 3> r{RNG(), RNG(), RNG()};
    sndindex = saved;
    return r;
}

TEST(EndGame, ExplosionsArePlacedFromThreeDraws) {
    for (int32_t start : {0, 100, 2045}) {
        sndindex = start;
        const auto r = NextDraws();
        // Kind 9 and frame 33 are values a reset must not leave behind, so a field that was not
        // rewritten shows up below.
        ExplosionType e{9, 33, 0, 0};
        ResetTransmitterExplosion(e);
        EXPECT_EQ(e.frame, 0);
        EXPECT_EQ(e.which, r[0] % 4);
        // A draw is a byte, so halving gives 0 to 127 and adding 96 gives 96 to 223, the range
        // tested over the whole table further down.
        EXPECT_EQ(e.x, (r[1] >> 1) + 96);
        EXPECT_EQ(e.y, r[2] >> 1);
        EXPECT_EQ(sndindex, (start + 3) % RANDOMTABLESIZE);

        const auto w = NextDraws();
        e.frame = 7;
        ResetWorldExplosion(e);
        EXPECT_EQ(e.frame, 0);
        EXPECT_EQ(e.which, w[0] % 4);
        // The sum wraps at 256: a draw of 200 gives 264, which becomes x = 8.
        EXPECT_EQ(e.x, (w[1] + 64) % 256);
        EXPECT_EQ(e.y, w[2] % 180);
    }
    // Over a whole table every place stays on the picture.
    sndindex = 0;
    for (int32_t i = 0; i < RANDOMTABLESIZE; i++) {
        ExplosionType t{}, w{};
        ResetTransmitterExplosion(t);
        ResetWorldExplosion(w);
        ASSERT_LT(t.which, NUMEXPLOSIONKINDS);
        ASSERT_GE(t.x, 96);
        ASSERT_LE(t.x, 223);
        ASSERT_LE(t.y, 127);
        ASSERT_LT(w.y, 180);
    }
}

TEST(EndGame, AnExplosionRestartsAfterTwoTicsAFrame) {
    sndindex = 0;
    SetupTransmitterExplosions();
    // The fields run kind, frame, x, y. Overwriting what the setup drew makes the frame counts
    // below independent of the random table.
    for (ExplosionType& e : Explosions) e = {0, 0, 100, 50};  // kind 0: 20 frames
    Explosions[1].which = 2;                                  // 25 frames
    tics = 1;
    // This makes 39 updates of one tic each, one short of the 20 * 2 = 40 tics that kind 0 lasts.
    for (int32_t t = 1; t < 40; t++) UpdateTransmitterExplosions();
    EXPECT_EQ(Explosions[0].frame, 39);
    // Taken after the 39 quiet updates, so the difference measured below covers just the update
    // that restarts.
    const int32_t before = sndindex;
    UpdateTransmitterExplosions();
    // Kind 0 restarts at 40 tics with a new place and a sound; kind 2 runs on to 50.
    EXPECT_EQ(Explosions[0].frame, 0);
    EXPECT_GE(Explosions[0].x, 96);
    EXPECT_EQ(Explosions[1].frame, 40);
    // All explosions but number 1 restart, each using four draws: three for the place and one more
    // on top. Adding RANDOMTABLESIZE before the modulo keeps the difference from going negative
    // when the index has wrapped.
    EXPECT_EQ((sndindex - before + RANDOMTABLESIZE) % RANDOMTABLESIZE, (MAXEXPLOSIONS - 1) * 4);

    // A long tic steps past the end and still restarts.
    for (ExplosionType& e : Explosions) e = {3, 20, 100, 50};  // 12 frames
    // Kind 3 ends at 12 * 2 = 24 tics and 20 + 5 = 25 jumps over that, so a test for exactly 24
    // would miss the end.
    tics = 5;
    UpdateWorldExplosions();
    for (const ExplosionType& e : Explosions) EXPECT_EQ(e.frame, 0);
}

// Splits at newlines and keeps blank lines, so "A\n\nB" gives "A", "" and "B".
std::vector<std::string> Lines(const char* text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char* p = text; *p != '\0'; p++) {
        if (*p == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += *p;
        }
    }
    // Text after the last newline still counts as a line, while a closing newline adds no empty
    // one.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(EndGame, TheTeamAnswersInOrderAndInShape) {
    struct Expected {
        const char* face;
        int32_t sound;
        const char* surname;
        size_t lines;
    };
    const Expected expected[NUMTEAMANSWERS] = {
        {"player2", SD_PLAYERTBSND, "Dunmore:", 7}, {"player1", SD_PLAYERTCSND, "Quenby:", 8},
        {"player4", SD_PLAYERLNSND, "Oro:", 7},     {"player3", SD_PLAYERDWSND, "Tolland:", 8},
        {"player5", SD_PLAYERIPFSND, "Strand:", 8},
    };
    for (int32_t i = 0; i < NUMTEAMANSWERS; i++) {
        const TeamAnswer& a = TeamAnswers[i];
        SCOPED_TRACE(a.face);
        EXPECT_STREQ(a.face, expected[i].face);
        EXPECT_EQ(a.sound, expected[i].sound);
        // Compares only as many characters as the expected surname has, so the rest of the answer
        // is free to differ.
        EXPECT_EQ(std::strncmp(a.text, expected[i].surname, std::strlen(expected[i].surname)), 0);
        const auto lines = Lines(a.text);
        EXPECT_EQ(lines.size(), expected[i].lines);
        for (const std::string& l : lines) EXPECT_LE(l.size(), 23u) << l;
        EXPECT_LE(std::strlen(a.text), 164u);
    }
}

TEST(EndGame, CreditTextsHaveAHeadingAndABlankLine) {
    std::vector<const char*> texts(CreditTexts, CreditTexts + NUMCREDITTEXTS);
    for (const ActorCredit& a : ActorCredits) texts.push_back(a.text);
    for (const ActorCredit& a : CutActorCredits) texts.push_back(a.text);
    for (const char* text : texts) {
        const auto lines = Lines(text);
        // This must be an ASSERT: it leaves the test before lines[0] to lines[2] are read from a
        // shorter vector.
        ASSERT_GE(lines.size(), 3u) << text;
        EXPECT_FALSE(lines[0].empty()) << text;
        EXPECT_TRUE(lines[1].empty()) << text;
        EXPECT_FALSE(lines[2].empty()) << text;
    }
    const char* enemies[NUMACTORCREDITS] = {
        "Low Guard",       "High Guard", "Over Patrol",    "Strike Team", "Lightning Guard",
        "Morvek Enforcer", "Death Monk", "Deathfire Monk", "Robot Guard", "General Dirida",
        "Vovevuvir Vozar", "The NME",    "El Vazizo"};
    // Order matters here, as each heading is matched by index. The cut credits are checked for
    // shape above but not for their names.
    for (int32_t i = 0; i < NUMACTORCREDITS; i++)
        EXPECT_EQ(Lines(ActorCredits[i].text)[0], enemies[i]);
}

}  // namespace
}  // namespace zorv::test
