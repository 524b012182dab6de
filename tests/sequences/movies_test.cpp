#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/wad.h"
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
        host::OnSleep([this] {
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
        host::OnSleep(nullptr);
        frames = host::FramesPresented() - before;
        SetTextMode();
    }
    std::vector<byte> colors;
    int seen = 0, frames = 0;
    int keyat = -1;  // the frame after which a key goes down; none when negative
    bool pressed = false;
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

}  // namespace
}  // namespace zorv::test
