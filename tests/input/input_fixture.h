// A fresh input module over a fresh scripted host for every test, and a look into the key ring.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "base/errors.h"
#include "host/host.h"
#include "input/input.h"
#include "input/keyboard.h"
#include "input/mouse.h"

namespace zorv {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Restart({}); }
    void TearDown() override { IN_Shutdown(); }

    // Starts input again with these command-line words after the program name.
    void Restart(std::vector<std::string> words, bool beQuiet = true) {
        IN_Shutdown();
        host::Reset();
        Keyhead = Keytail = 0;
        Keystate.fill(0);
        Keyboard.fill(0);
        LastScan = 0;
        PausePressed = PanicPressed = queuegotit = false;
        sdl_mouse_delta_x = sdl_mouse_delta_y = 0;
        sdl_mouse_last_x = sdl_mouse_last_y = 0;
        sdl_mouse_button_mask = IgnoreMouse = 0;
        sdl_mouse_grabbed = false;
        mouseenabled = true;

        args = {"zorv"};
        for (std::string& word : words) args.push_back(word);
        argv.clear();
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        _argc = static_cast<int>(args.size());
        _argv = argv.data();
        quiet = beQuiet;
        IN_Startup();
    }

    // Pumps and takes every entry of the ring without touching Keyboard.
    static std::vector<int32_t> Queued() {
        IN_PumpEvents();
        std::vector<int32_t> codes;
        for (; Keyhead != Keytail; Keyhead = (Keyhead + 1) % KeyboardQueueSize)
            codes.push_back(KeyboardQueue[Keyhead]);
        return codes;
    }

    // A window, or the whole screen, of 320 x 200.
    static void OpenScreen(bool fullscreen) {
        ASSERT_TRUE(platform::StartVideo());
        ASSERT_TRUE(platform::SetVideoMode(320, 200, fullscreen));
    }

    static void Tap(int key, unsigned mods = 0) {
        host::PushKey(key, true, mods);
        host::PushKey(key, false, mods);
    }

private:
    std::vector<std::string> args;
    std::vector<char*> argv;
};

}  // namespace zorv
