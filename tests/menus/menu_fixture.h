// The menus against the stand-in data set: the archive, palette, fonts and colour map loaded,
// the screen set at 320x200 (or another size), the menu board started, and keys typed from a
// script whenever the game sleeps, a few tics apart, so that the pages run as a player uses
// them. When the script is used up, Escape is pressed again and again so that no page can keep
// a test waiting; `ranout` then tells the test that its script was too short.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "base/wad.h"
#include "base/zone.h"
#include "game/startup.h"
#include "gfx/bars.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "menus/menu_board.h"
#include "menus/menu_loop.h"
#include "platform/keys.h"
#include "render/view.h"
#include "state/settings.h"
#include "support/test_archive.h"

namespace zorv::test {

class MenuTest : public ArchiveTest {
protected:
    // Steps that stand for the mouse instead of a key: a motion down by 80, and the left
    // button pressed (down) or released.
    static constexpr int kMouseDown80 = -1;
    static constexpr int kMouseLeft = -2;

    // A key down (or up) `gap` tics after the previous step.
    struct Step {
        int key;
        bool down;
        int32_t gap;
    };

    void SetUp() override {
        ArchiveTest::SetUp();
        const char* data = std::getenv("ZORV_DATA");
        if (data == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
        W_InitFile((std::string(data) + "/VESPRIN.WAD").c_str());
        Init_Tables();
        host::Reset();
        Screen(320, 200);
        BuildTables();
        const int32_t lump = W_GetNumForName("colormap");
        const byte* map = W_CacheLumpNum<byte>(lump, PU_CACHE);
        colors.assign(map, map + W_LumpLength(lump));
        colormap = colors.data();
        INL_SetupScanCodes();
        Menuflipspeed = 5;
        IN_ClearKeysDown();
        LastScan = 0;
        SetupMenuBuf();
        started = true;
    }

    void TearDown() override {
        host::OnSleep(nullptr);
        if (started) {
            ShutdownMenuBuf();
            SetTextMode();
        }
        ArchiveTest::TearDown();
    }

    void Screen(int32_t width, int32_t height) {
        SetZorvScreenRes(width, height);
        VL_SetVGAPlaneMode();
        EnableScreenStretch();
    }

    // Each key tapped in turn: down, up 2 tics later, the next one 8 tics after that.
    void Type(std::initializer_list<int> keys) { Script(Taps(keys)); }

    // Steps that tap each key in turn.
    static std::vector<Step> Taps(std::initializer_list<int> keys) {
        std::vector<Step> steps;
        for (int key : keys) {
            steps.push_back({key, true, 8});
            steps.push_back({key, false, 2});
        }
        return steps;
    }
    // Steps that type letters and digits, capitals with the left shift key held.
    static std::vector<Step> Text(const std::string& text) {
        std::vector<Step> steps;
        for (char c : text) {
            const bool upper = c >= 'A' && c <= 'Z';
            const int key = upper ? c - 'A' + 'a' : c;
            if (upper) steps.push_back({platform::KEY_LSHIFT, true, 4});
            steps.push_back({key, true, 4});
            steps.push_back({key, false, 2});
            if (upper) steps.push_back({platform::KEY_LSHIFT, false, 2});
        }
        return steps;
    }
    static std::vector<Step> Join(std::initializer_list<std::vector<Step>> parts) {
        std::vector<Step> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    void Script(std::vector<Step> steps) {
        script = std::move(steps);
        next = 0;
        due = GetTicCount();
        ranout = false;
        valve = 0;
        host::OnSleep([this] { Feed(); });
    }

    bool ranout = false;

private:
    void Feed() {
        const int32_t now = GetTicCount();
        if (next < script.size()) {
            if (now < due + script[next].gap) return;
            const Step& step = script[next];
            if (step.key == kMouseDown80) {
                platform::Event motion;
                motion.type = platform::EventType::MouseMotion;
                motion.dy = 80;
                motion.x = sdl_mouse_last_x;  // in a window the position counts
                motion.y = sdl_mouse_last_y + 80;
                host::PushEvent(motion);
            } else if (step.key == kMouseLeft) {
                host::SetMouseButtons(step.down ? 1 : 0);
            } else {
                host::PushKey(step.key, step.down);
            }
            due = now;
            next++;
            return;
        }
        // Out of steps: let every open page go. Escape closes pages; at the main menu it asks
        // to quit, where a second Escape says no, and BACK TO DEMO leaves.
        if (now < due + 10) return;
        if (!ranout) outsince = now;
        ranout = true;
        if (now - outsince > kGiveUpTics) {
            std::fprintf(stderr, "the pages never closed\n");
            std::abort();
        }
        constexpr int kValve[] = {platform::KEY_ESCAPE, platform::KEY_ESCAPE, platform::KEY_b,
                                  platform::KEY_RETURN};
        const int key = kValve[valve / 2 % std::size(kValve)];
        host::PushKey(key, valve % 2 == 0);
        valve++;
        due = now;
    }

    static constexpr int32_t kGiveUpTics = 35 * 60 * 10;
    std::vector<Step> script;
    size_t next = 0;
    int32_t outsince = 0;
    int valve = 0;
    int32_t due = 0;
    std::vector<byte> colors;
    bool started = false;
};

}  // namespace zorv::test
