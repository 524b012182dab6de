#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/wad.h"
#include "base/zone.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "input/keyboard.h"
#include "sequences/movies.h"
#include "support/fatal.h"
#include "support/test_archive.h"

namespace zorv::test {
namespace {

// A full-screen background whose every pixel is `color`.
std::vector<uint8_t> Background(uint8_t color) {
    std::vector<uint8_t> out = {64, 1, 200, 0, 0, 0, 0, 0};
    out.resize(8 + 320 * 200, color);
    return out;
}

std::vector<uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

// Films played from lump scripts on a 320 x 200 screen of the scripted host; each presented
// frame is one step of the film (the machine is fast, so a frame is one step).
class MovieTest : public ArchiveTest {
protected:
    void Play(const std::string& script, const std::vector<TestLump>& extra = {}) {
        std::vector<TestLump> lumps = {{"RED", Background(4)}, {"BLUE", Background(9)}};
        lumps.insert(lumps.end(), extra.begin(), extra.end());
        lumps.push_back({"FILM", Text(script)});
        W_InitFile(dir.WriteArchive("film.wad", lumps).c_str());
        host::Reset();
        SetZorvScreenRes(320, 200);
        VL_SetVGAPlaneMode();
        INL_SetupScanCodes();
        IN_ClearKeysDown();
        LastScan = 0;
        // The colour at one pixel of every frame shown, in order.
        heapatstart = -1;
        host::OnSleep([this] {
            // The first wait comes before the script is read.
            if (heapatstart < 0) heapatstart = Z_UsedStaticHeap();
            const int shown = host::FramesPresented();
            if (shown > seen) {
                seen = shown;
                colors.push_back(host::LastFrame().pixels[100 * 320 + 10]);
            }
            if (keyat >= 0 && int(colors.size()) == keyat && !pressed) {
                LastScan = sc_Space;  // a key went down
                pressed = true;
            }
        });
        const int before = host::FramesPresented();
        seen = before;
        PlayMovie("FILM", true);
        heapatend = Z_UsedStaticHeap();
        host::OnSleep(nullptr);
        frames = host::FramesPresented() - before;
        SetTextMode();
    }
    std::vector<byte> colors;
    int seen = 0, frames = 0;
    int keyat = -1;  // the frame after which a key goes down; none when negative
    bool pressed = false;
    int32_t heapatstart = -1, heapatend = -1;  // the zone's lasting blocks, in bytes
};

TEST_F(MovieTest, EventsBecomeActorsAtTheirTimesAndTheEndMarkStopsTheFilm) {
    // Red for three steps from step 0, then blue from step 3 (delays add up), lower-case
    // keywords; the end mark at step 6 ends the film after that step's frame, which, holding
    // the mark, is not shown.
    Play(
        "0 BACKGROUND NOSCROLL RED 3 0\n"
        "3 background noscroll BLUE 10 0 ; comment\n"
        "3 MovieEnd\n");
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(colors, (std::vector<byte>{4, 4, 4, 9, 9, 9}));
}

TEST_F(MovieTest, AKeyEndsTheFilmOnceTheFrameInWhichItWasNoticedIsShown) {
    keyat = 2;
    Play("0 BACKGROUND NOSCROLL RED 100 0\n");
    EXPECT_EQ(frames, 3);
}

TEST_F(MovieTest, ABadScriptIsAClearFatalError) {
    EXPECT_FATAL(Play("0 SPARKLE\n"), "GetEventType: Illegal Token SPARKLE");
    EXPECT_FATAL(Play("0 BACKGROUND SIDEWAYS RED 3 0\n"), "Illegal Background Scrolling token");
    EXPECT_FATAL(Play("0 BACKGROUND NOSCROLL RED 0 0\n"), "RED has a duration of 0");
    EXPECT_FATAL(Play("0 BACKGROUND NOSCROLL LONGERNAME 3 0\n"), "LONGERNAME is longer");
    std::string many;
    for (int i = 0; i < 101; i++) many += "0 FADEOUT\n";
    EXPECT_FATAL(Play(many), "Too many Cinematic events");
}

// A picture 160 columns wide, of one colour.
std::vector<uint8_t> HalfBackground(uint8_t color) {
    std::vector<uint8_t> out = {160, 0, 200, 0, 0, 0, 0, 0};
    out.resize(8 + 160 * 200, color);
    return out;
}

TEST_F(MovieTest, ActorsEndingAnywhereInTheListLeaveTheRestPlayingAndAllIsFreedAtTheEnd) {
    // The joined picture (LEFT's columns, then RIGHT's) scrolls 80 columns a step and is first
    // in the list; RED in the middle ends after one step, BLUE at the tail after two, and the
    // joined background shows through from then on. The last entry's time lies before the
    // step at which it would come up, so it is never played, and is freed with the rest.
    Play(
        "0 BACKGROUND MULTISCROLL LEFT RIGHT 4 0 0 320\n"
        "0 BACKGROUND NOSCROLL RED 1 0\n"
        "0 BACKGROUND NOSCROLL BLUE 2 0\n"
        "4 MOVIEEND\n"
        "-2 BACKGROUND MULTISCROLL LEFT RIGHT 3 0 0 0\n",
        {{"LEFT", HalfBackground(20)}, {"RIGHT", HalfBackground(30)}});
    EXPECT_EQ(colors, (std::vector<byte>{9, 9, 30, 20}));
    EXPECT_GE(heapatstart, 0);
    EXPECT_EQ(heapatend, heapatstart);
}

TEST_F(MovieTest, JoinedPicturesOfUnequalHeightsAreRefused) {
    std::vector<uint8_t> shorter = HalfBackground(30);
    shorter[2] = 100;
    EXPECT_FATAL(Play("0 BACKGROUND MULTISCROLL LEFT RIGHT 4 0 0 0\n",
                      {{"LEFT", HalfBackground(20)}, {"RIGHT", shorter}}),
                 "heights are not the same.*name1=LEFT name2=RIGHT");
}

TEST_F(MovieTest, TheThirtyFirstActorOfAFilmIsFatalThoughEarlierOnesHaveEnded) {
    // Blank screens end as soon as they are drawn, but still count.
    std::string blanks;
    for (int i = 0; i < 29; i++) blanks += "0 BLANKSCREEN\n";
    Play(blanks + "2 MOVIEEND\n");
    EXPECT_FATAL(Play(blanks + "1 BLANKSCREEN\n1 MOVIEEND\n"), "Too many Cinematic actors");
}

}  // namespace
}  // namespace zorv::test
