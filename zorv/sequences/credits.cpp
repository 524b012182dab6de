// The two credit pages: each row flies up from below the screen to its place.
#include <cstdio>

#include "base/random.h"
#include "base/wad.h"
#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "render/frame.h"
#include "sequences/titles.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/switches.h"

namespace zorv {

// Rows fly in table order; the fields are text, font (0 for smallfont, otherwise tinyfont) and
// final row. The empty last entry is flown like the rest, for CreditFlightTime(0, 35) = 35 tics,
// and so holds the complete page for a moment.
const CreditType FirstCredits[NUMFIRSTCREDITS] = {
    {"THE VARN TEAM", 0, 0},
    {"Halvard Quenby, point man", 1, 10},
    {"Sel Dunmore, scout", 1, 20},
    {"FIELD MEDIC", 0, 30},
    {"Rafe Tolland", 1, 40},
    {"SIGNALS", 0, 50},
    {"Maeve Oro", 1, 60},
    {"with the island relay crew", 1, 66},
    {"DEMOLITIONS", 0, 76},
    {"Corin Abel Strand", 1, 86},
    {"and a great many crates", 1, 92},
    {"of bazooka rounds", 1, 98},
    {"OPPOSITION", 0, 108},
    {"El Vazizo, cult leader", 1, 118},
    {"his monks, guards and enforcers", 1, 124},
    {"PYROTECHNICS", 0, 134},
    {"the master of the island", 1, 144},
    {"TRANSPORT", 0, 154},
    {"the boat that waits offshore", 1, 164},
    {"HEADQUARTERS", 0, 174},
    {"Volunteer Armed Response Network", 1, 184},
    {"", 0, 0},
};

const CreditType SecondCredits[NUMSECONDCREDITS] = {
    {"ISLAND GARRISON", 0, 0},
    {"low guards and high guards", 1, 10},
    {"STRIKE TEAMS", 0, 20},
    {"strike guards and blitz guards", 1, 30},
    {"THE MONASTERY", 0, 40},
    {"death monks and fire monks", 1, 50},
    {"MACHINERY", 0, 60},
    {"robot guards and wall guns", 1, 70},
    {"With thanks to all on the island:", 1, 76},
    {"the gatehouse sentries", 1, 82},
    {"the barracks cooks", 1, 88},
    {"the quarry hauliers", 1, 94},
    {"the foundry stokers", 1, 100},
    {"the crypt keepers", 1, 106},
    {"the courtyard patrols", 1, 112},
    {"the monastery bell ringers", 1, 118},
    {"the vault locksmiths", 1, 124},
    {"the machine hall mechanics", 1, 130},
    {"the transmitter operators", 1, 136},
    {"the snake handlers", 1, 142},
    {"the boat pilot", 1, 148},
    {"and the harbour lookouts", 1, 154},
    {"SPECIAL THANKS", 0, 162},
    {"to everyone who kept the", 1, 172},
    {"transmitter signal on the air", 1, 178},
    {"long enough for VARN", 1, 184},
    {"to find it", 1, 190},
    {"", 0, 0},
};

namespace {

// Below the 200 rows of the screen, so a row starts out of sight.
constexpr int32_t STARTROW = 220;
constexpr int32_t SOUNDROW = 195;
constexpr int32_t NUMSOUNDS_ALL = 274;
constexpr int32_t FIRSTPAGETIME = 35, SECONDPAGETIME = 17;

font_t* FontOf(const CreditType& row) {
    return row.font == 0 ? smallfont : tinyfont;
}

// Leaves CurrentFont set to the row's font; DrawPreviousCredits relies on that when it prints
// straight after measuring.
int32_t RowWidth(const CreditType& row) {
    CurrentFont = FontOf(row);
    int32_t w = 0, h = 0;
    US_MeasureStr(w, h, "%s", row.text);
    return w;
}

void DrawPreviousCredits(int32_t num, const CreditType* table) {
    for (int32_t i = 0; i < num; i++) {
        const int32_t w = RowWidth(table[i]);
        US_ClippedPrint((320 - w) >> 1, table[i].endy + 4, table[i].text);
    }
}

void PlayCreditSound(bool& played) {
    // In this branch `played` stays false, so another random sound starts on each frame until the
    // row has landed. The other branch plays one sound a row.
    if (blurpkin && SD_Started) {
        int32_t sound = 0;
        do {
            const int32_t a = RNG();
            sound = (a + RNG()) % NUMSOUNDS_ALL;
        } while (!SD_SoundOkay(sound));
        SD_Play(sound);
        return;
    }
    // The added 1 makes SD_FIREHITSND itself part of the range.
    SD_Play(SD_BAZOOKAFIRESND + RNG() % (SD_FIREHITSND - SD_BAZOOKAFIRESND + 1));
    played = true;
}

// Moves row `num` from STARTROW to its place in `time` tics, with the rows before it already
// standing. A key cuts the flight short and is left in LastScan for ShowPage to see.
void WarpCreditString(int32_t time, const byte* background, int32_t num, const CreditType* table) {
    LastScan = 0;
    // Also keeps the division below from dividing by zero.
    if (time <= 0) return;
    const CreditType& row = table[num];
    const int32_t w = RowWidth(row);
    // Rows per tic in 16.16, negative because the row rises: for endy 10 and 33 tics it is
    // -417047, about 6.4 rows a tic.
    const int32_t dy = ((row.endy - STARTROW) * 65536) / time;
    int32_t cy = STARTROW * 65536;
    CalcTics();
    bool played = false;
    while (time > 0) {
        // The saved background holds no text, so restoring it wipes the row's last position, and
        // the landed rows have to be drawn again.
        DrawBackground(background);
        DrawPreviousCredits(num, table);
        CurrentFont = FontOf(row);
        US_ClippedPrint((320 - w) >> 1, (cy >> 16) + 4, row.text);
        if (!played && (cy >> 16) <= SOUNDROW) PlayCreditSound(played);
        FlipPage();
        CalcTics();
        time -= tics;
        cy += dy * tics;
        if (LastScan != 0) break;
    }
}

void ShowPage(const CreditType* table, int32_t rows, int32_t pagetime, byte* background) {
    for (int32_t i = 0; i < rows; i++) {
        WarpCreditString(CreditFlightTime(table[i].endy, pagetime), background, i, table);
        IN_PumpEvents();
        // Drops the remaining flights; the full page is still drawn below. LastScan is cleared at
        // the next flight, so a key skips one page, not both.
        if (LastScan != 0) break;
    }
    DrawBackground(background);
    DrawPreviousCredits(rows, table);
    FlipPage();
    IN_PumpEvents();
    I_Delay(40);
}

}  // namespace

// Time in proportion to distance, so rows rise at about the same speed: with a page time of 35,
// endy 10 takes 210 * 35 / 220 = 33 tics and endy 184 takes 5. A row at or below STARTROW gets no
// flight time and just appears with the rows after it.
int32_t CreditFlightTime(int32_t endy, int32_t pagetime) {
    return (STARTROW - endy) * pagetime / STARTROW;
}

void DoCreditScreen() {
    EnableScreenStretch();
    viewwidth = 320;
    viewheight = 200;
    byte* background = AllocateBackground();
    VL_DrawPostPic(W_GetNumForName("mvklogo"));
    PrepareBackground(background);
    // Printing the rows changes CurrentFont, so the caller's font is kept and put back at the end.
    font_t* const oldfont = CurrentFont;
    ShowPage(FirstCredits, NUMFIRSTCREDITS, FIRSTPAGETIME, background);
    ShowPage(SecondCredits, NUMSECONDCREDITS, SECONDPAGETIME, background);
    VL_FadeOut(0, 255, 0, 0, 0, 10);
    VL_ClearVideo(0);
    FreeBackground(background);
    CurrentFont = oldfont;
}

}  // namespace zorv
