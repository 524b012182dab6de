/*
 * Guards the table that ties sprite numbers to lump names. Code reaches sprites by arithmetic from
 * named starting points, so one entry added or dropped would shift the ones after it. The tests
 * check the names themselves, known names against their numbers, the direction of ranges, the
 * distance between alternate looks, and the split of a number into run, frame and view.
 * NumbersByName turns SpriteLumpName round for those that begin with a name.
 */
#include "state/sprites.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zorv {
namespace {

// emplace keeps the first number if a name occurs twice, so this map hides duplicates; the
// uniqueness test below is what finds them.
std::map<std::string, int> NumbersByName() {
    std::map<std::string, int> numbers;
    for (int s = 0; s < kSpriteLumps; ++s) numbers.emplace(SpriteLumpName(s), s);
    return numbers;
}

TEST(SpriteList, NamesAreShortUpperCaseAndUnique) {
    std::map<std::string, int> seen;
    for (int s = 0; s < kSpriteLumps; ++s) {
        const std::string name = SpriteLumpName(s);
        ASSERT_FALSE(name.empty()) << s;
        // A lump name in a WAD directory has room for eight characters.
        EXPECT_LE(name.size(), 8u) << name;
        for (char c : name) EXPECT_FALSE(c >= 'a' && c <= 'z') << name;
        // When the name is already there, emplace returns the earlier entry, which lets the
        // message give both sprite numbers.
        const auto [it, fresh] = seen.emplace(name, s);
        EXPECT_TRUE(fresh) << name << " is sprite " << it->second << " and " << s;
    }
}

// Names that game code looks up, and the sprite each must be.
TEST(SpriteList, NamedLumpsSitWhereTheGameCountsThem) {
    const auto numbers = NumbersByName();
    // The sums show the layout that callers rely on. Each player character has 86 sprites, so the
    // fifth set ends at SPR_PLAYER0_SHOOT + 5 * 86 - 1. RBODY401 is the fourth frame of 16 views,
    // hence 3 * 16 = 48. PART1 lies ten sets of 12 before GEYE1, at 667 - 120 = 547. Names counted
    // from 1 sit one below their number, so ROBGRD16 is + 15, while FJUP22 counts from 0 and is +
    // 22.
    const struct {
        const char* name;
        int sprite;
    } cases[] = {
        {"SHAPSTRT", 0},
        {"LWGSHOO1", 1},
        {"LWGSHOO2", 2},
        {"LWGDEAD", 51},
        {"GEYE1", 667},
        {"GEYE3", 669},
        {"PART1", 667 - 10 * 12},
        {"ORGAN1", 667 - 9 * 12},
        {"CASSHO11", SPR_PLAYER0_SHOOT},
        {"BARSHO11", SPR_PLAYER0_SHOOT + 86},
        {"IPFSHO11", SPR_PLAYER0_SHOOT + 4 * 86},
        {"IPFWDEAD", SPR_PLAYER0_SHOOT + 5 * 86 - 1},
        {"RBODY201", SPR_NME_BODY + 16},
        {"RBODY401", SPR_NME_BODY + 48},
        {"RHEAD101", SPR_NME_HEAD1},
        {"RSW01", SPR_NME_WHEELS},
        {"ROBGRD16", SPR_ROBOGRD + 15},
        {"BCRAFT16", SPR_WALLOP + 15},
        {"KNIFE1", GUNSTART + 1},
        {"KNIFE10", GUNSTART + 10},
        {"MPIST11", GUNSTART + 20},
        {"LFPIST3", GUNSTART + 37},
        {"MP401", GUNSTART + 38},
        {"DOGNOSE1", GUNSTART + 85},
        {"DOGPAW4", GUNSTART + 96},
        {"FJUP0", SPR_FIREJET_UP},
        {"FJUP22", SPR_FIREJET_UP + 22},
        {"SPERUP16", SPR_SPEAR_UP + 15},
        {"PSHCOL1A", SPR_PUSHCOLUMN1 + 1},
        {"ALTBHO", BULLETHOLE + 1},
        {"PIT", PREPIT + 1},
        {"MISSMO14", MISSMOKE1 + 3},
    };
    for (const auto& c : cases) {
        const auto it = numbers.find(c.name);
        // This has to stop the test, because the next line reads through the iterator.
        ASSERT_NE(it, numbers.end()) << c.name;
        EXPECT_EQ(it->second, c.sprite) << c.name;
    }
}

// Ranges the level's precache loads by lump number must run forwards.
TEST(SpriteList, PrecacheRangesRunForwards) {
    const auto numbers = NumbersByName();
    // Each pair is the first and last lump of a stretch, and the last must have the higher number.
    // PART1 to GEYE3, for instance, runs from 547 to 669, which is 123 lumps. A table reordered so
    // that an end comes first fails here.
    const std::pair<const char*, const char*> ranges[] = {
        {"LWGSHOO1", "LWGRISE4"}, {"ZUVSHOO1", "ZUVRISE4"}, {"HG2SHOO1", "HG2WDEAD"},
        {"HIGSHOO1", "HIGWDEAD"}, {"OBBOLO1", "OBBOLO4"},   {"NET1", "NET4"},
        {"OBPSHOO1", "OBPDEAD"},  {"GUXSHOO1", "GUXDEAD"},  {"OZGSHOO1", "OZLROLL6"},
        {"XYGSHOO1", "XYLROLL6"}, {"LIGSHOO1", "LIPEAD11"}, {"VOGSHOO1", "VOHUSE28"},
        {"TEGREN1", "TGRENF6"},   {"MVKSHOO1", "MVKWDEAD"}, {"MONKDR1", "MONDEAD"},
        {"MONFIRE1", "MONFIRE4"}, {"ZYLKSH1", "ZYLDEAD7"},  {"DRLKSH1", "DRLDEAD7"},
        {"ROBOGRD1", "ROBGRD16"}, {"DARSHOO1", "DARUSE28"}, {"MINE1", "MINE4"},
        {"HSIT1", "HEXP13"},      {"RHEAD101", "NMESAUC4"}, {"LIGNING1", "FSPARK4"},
        {"BEXS1", "BEXHRH8"},     {"GUNEMP1", "GUNEMPF8"},  {"GRISE1", "GDEAD2"},
        {"BSTAR1", "BSTAR4"},     {"BCRAFT1", "BCRAFT16"},  {"PUSHCOL1", "PSHCOL1A"},
        {"FJUP0", "FJUP22"},      {"FJDOWN0", "FJDOWN22"},  {"SPSTUP1", "SPSTUP16"},
        {"SPSTDN1", "SPSTDN16"},  {"UBLADE1", "UBLADE9"},   {"DBLADE1", "DBLADE9"},
        {"CRDOWN1", "CRDOWN8"},   {"CRUP1", "CRUP8"},       {"BOL11", "BSINK9"},
        {"SPEARUP1", "SPERUP16"}, {"SPEARDN1", "SPERDN16"}, {"SPRING1", "SPRING9"},
        {"BULLETHO", "ALTBHO"},   {"EXPLOS1", "GREXP25"},   {"BLOODS1", "PLATFRM5"},
        {"MISSMO11", "MISSMO14"}, {"RUBBLE1", "RUBBLE10"},  {"GUTS1", "GUTS12"},
        {"KQMISS1", "KQMISS16"},  {"PART1", "GEYE3"},       {"ORGAN1", "ORGAN12"},
        {"WFRAG1", "WFRAG14"},    {"ROBODIE1", "ROBODEAD"}, {"FPIST11", "FPIST13"},
        {"BMPIST1", "BMPIST3"},   {"MPIST11", "MPIST13"},   {"RFPIST1", "LFPIST3"},
        {"RBMPIST1", "LBMPIST3"}, {"RMPIST1", "LMPIST3"},   {"EXBAT1", "EXBAT7"},
        {"KNIFE1", "KNIFE10"},    {"MP401", "MP403"},       {"BAZOOKA1", "BAZOOKA4"},
        {"FBOMB1", "FBOMB4"},     {"HSEEK1", "HSEEK4"},     {"DRUNK1", "DRUNK4"},
        {"FIREW1", "FIREW3"},     {"SPLIT1", "SPLIT4"},     {"KES1", "KES6"},
        {"GODHAND1", "GODHAND8"}, {"VAPO1", "LITSOUL"},     {"GODFIRE1", "GODFIRE4"},
        {"DOGNOSE1", "DOGPAW4"},  {"CASSHO11", "CASWDEAD"}, {"EXP1", "EXP20"},
    };
    for (const auto& [first, last] : ranges) {
        ASSERT_TRUE(numbers.contains(first)) << first;
        ASSERT_TRUE(numbers.contains(last)) << last;
        EXPECT_LT(numbers.at(first), numbers.at(last)) << first << ".." << last;
    }
    // Pictures drawn by name elsewhere.
    for (const char* name : {"lwgshoo2", "hg2shoo2", "obpshoo1", "ankshoo1", "ligrise4", "mvktoss5",
                             "monkdr4",  "zylksh4",  "robogrd1", "darshoo1", "hblrp8",   "rbody101",
                             "rhead101", "rsw01",    "bexfly21", "deadgarn", "deadpim",  "deadrobo",
                             "deadbex",  "net1",     "p_gmask",  "PEDESTA",  "MSHARDS"}) {
        // Callers write these names mostly in lower case, while the table has none, so the copy is
        // raised before the lookup. The cast to unsigned char is needed because toupper is
        // undefined for negative values other than EOF.
        std::string upper(name);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(numbers.contains(upper)) << name;
    }
}

// An alternate look is chosen by adding the distance from the first set to the second; that
// distance must exceed the class's bloodless offset, which is how the second set is recognised.
TEST(SpriteList, AlternateLooksLieBeyondTheBloodlessOffset) {
    const auto numbers = NumbersByName();
    const struct {
        const char *alternate, *first;
        int bloodless;
    } pairs[] = {{"ZUVSHOO1", "LWGSHOO1", 7},
                 {"HIGSHOO1", "HG2SHOO1", 8},
                 {"GUXSHOO1", "OBPSHOO1", 8},
                 {"XYGSHOO1", "OZGSHOO1", 9},
                 {"DRLKSH1", "ZYLKSH1", 0}};
    for (const auto& p : pairs) {
        // The comparison is strict. LWGSHOO1 is sprite 1 and its offset is 7, so ZUVSHOO1 must be
        // sprite 9 or later; at 8 the distance would equal the bloodless offset and the two could
        // not be told apart. An offset of 0 only asks that the alternate set comes later.
        EXPECT_GT(numbers.at(p.alternate) - numbers.at(p.first), p.bloodless) << p.alternate;
    }
}

TEST(SpriteList, FrameLookupInvertsTheRuns) {
    // Frames and views count from 0 in the arithmetic but from 1 in the name: frame 2, view 5 of a
    // run with 8 views is LWGW36.
    EXPECT_EQ(SpriteLumpName(SPR_LOWGRD_WALK + 8 * 2 + 5), "LWGW36");
    // The reverse step: 16 * 3 + 15 = 63 sprites into a run with 16 views gives frame 3, view 15,
    // and the name ends in 416.
    const SpriteFrame at = FindSpriteFrame(SPR_NME_BODY + 16 * 3 + 15);
    EXPECT_EQ(at.run, sprite_runs::kRun_SPR_NME_BODY);
    EXPECT_EQ(at.frame, 3);
    EXPECT_EQ(at.view, 15);
    EXPECT_EQ(SpriteLumpName(SPR_NME_BODY + 16 * 3 + 15), "RBODY416");
    EXPECT_EQ(SpriteLumpName(kSpriteLumps - 1), "SHAPSTOP");
    // kSpriteLumps is one past the last sprite, and the answer there is an empty name, not a read
    // beyond the table.
    EXPECT_EQ(SpriteLumpName(kSpriteLumps), "");
}

}  // namespace
}  // namespace zorv
