/*
 * Pins the two credit pages by reducing each table to (font, endy) pairs and comparing them with
 * literal lists, then checks how a row's flight time depends on where it lands and on the page
 * time.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "sequences/titles.h"

namespace zorv::test {
namespace {

std::vector<std::pair<int, int>> Layout(const CreditType* table, int rows) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < rows; i++) out.push_back({table[i].font, table[i].endy});
    return out;
}

TEST(Credits, PagesKeepTheirLayout) {
    const std::vector<std::pair<int, int>> first = {
        {0, 0},   {1, 10},  {1, 20},  {0, 30},  {1, 40},  {0, 50},  {1, 60},  {1, 66},
        {0, 76},  {1, 86},  {1, 92},  {1, 98},  {0, 108}, {1, 118}, {1, 124}, {0, 134},
        {1, 144}, {0, 154}, {1, 164}, {0, 174}, {1, 184}, {0, 0}};
    EXPECT_EQ(Layout(FirstCredits, NUMFIRSTCREDITS), first);
    std::vector<std::pair<int, int>> second = {{0, 0},  {1, 10}, {0, 20}, {1, 30},
                                               {0, 40}, {1, 50}, {0, 60}, {1, 70}};
    // The evenly spaced block is 14 rows, since 76 + 13 * 6 = 154.
    for (int y = 76; y <= 154; y += 6) second.push_back({1, y});
    for (auto row : {std::pair{0, 162}, {1, 172}, {1, 178}, {1, 184}, {1, 190}, {0, 0}})
        second.push_back(row);
    EXPECT_EQ(Layout(SecondCredits, NUMSECONDCREDITS), second);
    EXPECT_STREQ(FirstCredits[NUMFIRSTCREDITS - 1].text, "");
    EXPECT_STREQ(SecondCredits[NUMSECONDCREDITS - 1].text, "");
}

TEST(Credits, RowsFlyForTheirShareOfThePageTime) {
    // A share out of 200 gives 190 * 35 / 200 = 33 and 190 * 17 / 200 = 16. For a row at 190 the
    // same sum, 10 * 17 / 200, truncates to 0, yet 2 is expected, so the lowest rows do not follow
    // the bare proportion.
    EXPECT_EQ(CreditFlightTime(10, 35), 33);
    EXPECT_EQ(CreditFlightTime(10, 17), 16);
    EXPECT_EQ(CreditFlightTime(0, 35), 35);
    EXPECT_EQ(CreditFlightTime(190, 17), 2);
}

}  // namespace
}  // namespace zorv::test
