// Runs of lumps that the game names by their first and last lump: the precache lists, the
// loading screen, the weapon overlay and the masked walls look both ends up by name and take
// everything between. Each run must be whole and in order, and a sprite run must lie inside
// the sprite group.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "base/wad.h"
#include "generators.h"
#include "support/test_archive.h"

namespace zorv::mkdata {
namespace {

struct NamedRun {
    const char* first;
    const char* last;
    bool sprite;  // inside SHAPSTRT .. SHAPSTOP
};

constexpr NamedRun kRuns[] = {
    // Enemies and their alternate looks.
    {"LWGSHOO1", "LWGDEAD", true},
    {"ZUVSHOO1", "ZUVDEAD", true},
    {"HG2SHOO1", "HG2WDEAD", true},
    {"HIGSHOO1", "HIGWDEAD", true},
    {"OBBOLO1", "OBBOLO4", true},
    {"NET1", "NET4", true},
    {"OBPSHOO1", "OBPDEAD", true},
    {"GUXSHOO1", "GUXDEAD", true},
    {"OZGSHOO1", "OZLROLL6", true},
    {"XYGSHOO1", "XYLROLL6", true},
    {"LIGSHOO1", "LIPEAD11", true},
    {"VOGSHOO1", "VOHUSE28", true},
    {"TEGREN1", "TGRENF6", true},
    {"MVKSHOO1", "MVKWDEAD", true},
    {"MONKDR1", "MONDEAD", true},
    {"MONFIRE1", "MONFIRE4", true},
    {"ZYLKSH1", "ZYLDEAD7", true},
    {"DRLKSH1", "DRLDEAD7", true},
    {"ROBOGRD1", "ROBGRD16", true},
    // Bosses.
    {"DARSHOO1", "DARUSE28", true},
    {"MINE1", "MINE4", true},
    {"RHEAD101", "NMESAUC4", true},
    {"LIGNING1", "FSPARK4", true},
    {"BEXS1", "BEXHRH8", true},
    {"ROBODIE1", "ROBODEAD", true},
    {"GUNEMP1", "GUNEMPF8", true},
    // Hazards and machines.
    {"BSTAR1", "BSTAR4", true},
    {"BCRAFT1", "BCRAFT16", true},
    {"PUSHCOL1", "PSHCOL1A", true},
    {"FJUP0", "FJUP22", true},
    {"FJDOWN0", "FJDOWN22", true},
    {"SPSTUP1", "SPSTUP16", true},
    {"SPSTDN1", "SPSTDN16", true},
    {"UBLADE1", "UBLADE9", true},
    {"DBLADE1", "DBLADE9", true},
    {"CRDOWN1", "CRDOWN8", true},
    {"CRUP1", "CRUP8", true},
    {"BOL11", "BSINK9", true},
    {"SPEARUP1", "SPERUP16", true},
    {"SPEARDN1", "SPERDN16", true},
    {"SPRING1", "SPRING9", true},
    // Missiles, blasts, gibs and the level's loose pieces.
    {"KQMISS1", "KQMISS16", true},
    {"MISSMO11", "MISSMO14", true},
    {"EXPLOS1", "GREXP25", true},
    {"PART1", "GEYE3", true},
    {"GUTS1", "GUTS12", true},
    {"ORGAN1", "ORGAN12", true},
    {"RUBBLE1", "RUBBLE10", true},
    {"WFRAG1", "WFRAG14", true},
    {"BLOODS1", "PLATFRM5", true},
    {"BULLETHO", "ALTBHO", true},
    {"VAPO1", "LITSOUL", true},
    {"HSEEK1", "HSEEK4", true},
    {"DRUNK1", "DRUNK4", true},
    {"FBOMB1", "FBOMB4", true},
    {"SPLIT1", "SPLIT4", true},
    {"GODFIRE1", "GODFIRE4", true},
    {"FIREW1", "FIREW3", true},
    {"EXBAT1", "EXBAT7", true},
    // Weapons in hand, from the knife to the dog's paw.
    {"KNIFE1", "KNIFE10", true},
    {"MPIST11", "MPIST13", true},
    {"RMPIST1", "LMPIST3", true},
    {"FPIST11", "FPIST13", true},
    {"RFPIST1", "LFPIST3", true},
    {"BMPIST1", "BMPIST3", true},
    {"RBMPIST1", "LBMPIST3", true},
    {"MP401", "MP403", true},
    {"BAZOOKA1", "BAZOOKA4", true},
    {"GODHAND1", "GODHAND8", true},
    {"KES1", "KES6", true},
    {"DOGNOSE1", "DOGPAW4", true},
    {"KNIFE1", "DOGPAW4", true},
    // Outside the sprite group.
    {"FLRCL1", "FLRCL16", false},
    {"MASKED1", "MASKED3", false},
    {"MULTI1", "MULTI3", false},
    {"ABOVEM5A", "ABOVEM5C", false},
    {"name1", "name5", false},
    {"new11", "new14", false},
    {"new21", "new24", false},
    {"new31", "new34", false},
    {"stk_1", "stk_4", false},
};

// "FJUP0" -> {"FJUP", 0}; no trailing number -> number -1.
std::pair<std::string, int> Split(const std::string& name) {
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    if (digits == name.size() || digits == 0) return {name, -1};
    return {name.substr(0, digits), std::stoi(name.substr(digits))};
}

class NamedRunsTest : public zorv::test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        const auto repo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        MakeArchive({(repo / "data").string(), ""}).Write(dir.Path("VESPRIN.WAD"));
        W_InitFile(dir.Path("VESPRIN.WAD").c_str());
    }
};

TEST_F(NamedRunsTest, EachRunIsWholeAndInOrder) {
    const int start = W_CheckNumForName("SHAPSTRT"), stop = W_CheckNumForName("SHAPSTOP");
    ASSERT_GE(start, 0);
    ASSERT_GT(stop, start);
    for (const NamedRun& run : kRuns) {
        const int first = W_CheckNumForName(run.first), last = W_CheckNumForName(run.last);
        ASSERT_GE(first, 0) << run.first;
        ASSERT_GE(last, 0) << run.last;
        EXPECT_LE(first, last) << run.first << " .. " << run.last;
        if (run.sprite) {
            EXPECT_GT(first, start) << run.first;
            EXPECT_LT(last, stop) << run.last;
        } else {
            EXPECT_TRUE(last < start || first > stop) << run.first << " .. " << run.last;
        }
        // A numbered run ("FJUP0" .. "FJUP22") holds every number between, in order.
        const auto [prefix, from] = Split(run.first);
        const auto [prefix_last, to] = Split(run.last);
        if (from < 0 || prefix != prefix_last) continue;
        int previous = first;
        for (int n = from + 1; n <= to; ++n) {
            const std::string name = prefix + std::to_string(n);
            const int lump = W_CheckNumForName(name.c_str());
            EXPECT_GT(lump, previous) << name;
            previous = lump;
        }
    }
}

}  // namespace
}  // namespace zorv::mkdata
