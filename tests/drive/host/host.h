// The scripted host: the platform seam implemented for tests and for zorv_drive. Its clock is
// virtual and moves only when the game sleeps or a script advances it; its events come from a
// script; its calendar is fixed; and every presented frame is captured.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace zorv::host {

// Back to a fresh host: clock at 0, no events, no mode set, fixed calendar, empty environment
// overrides. Tests call it in their set-up.
void Reset();

// Clock --------------------------------------------------------------------------------------

void SetTicks(uint32_t milliseconds);
void AdvanceTicks(uint32_t milliseconds);
// Called whenever the game sleeps, after the clock has moved; a script feeds its next events
// from here. Null to remove.
void OnSleep(std::function<void()> hook);
// Total milliseconds slept since Reset (how long the game idled).
uint64_t SleptMilliseconds();

// Events -------------------------------------------------------------------------------------

void PushEvent(const platform::Event& event);
void PushKey(int key, bool down, unsigned mods = 0);
void PushMouseMotion(int dx, int dy);
void SetMouseButtons(unsigned mask);
size_t PendingEvents();

// Joysticks: raw axis values of the simulated sticks; no stick unless one is added.
void AddJoystick(int x, int y);

// Calendar and environment ------------------------------------------------------------------

void SetCalendar(const platform::Calendar& when);
void SetEnv(const std::string& name, const std::string& value);

// Screen -------------------------------------------------------------------------------------

// While refused, the off-screen surface cannot be created (as when the machine is out of memory).
void RefuseOffscreen(bool refused);
const std::string& Caption();
bool CursorShown();

// Frames -------------------------------------------------------------------------------------

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width x height palette indices
    platform::Rgb colors[256] = {};
};
// The frame shown by the last UpdateScreen; empty before the first.
const Frame& LastFrame();
int FramesPresented();
// Writes a frame as a binary PPM (P6) image; false when the file cannot be written.
bool SavePpm(const Frame& frame, const std::string& path);

}  // namespace zorv::host
