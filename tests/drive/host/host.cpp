// The scripted host's clock, events, joysticks, calendar and environment.
#include <cstdlib>
#include <deque>
#include <map>

#include "host/host.h"
#include "host/internal.h"

namespace zorv {

namespace {

// The axis values stay as added; a stick that is not open reads as 0 whatever they hold.
struct Stick {
    int x = 0, y = 0;
    bool open = false;
};

// A fixed moment for every run: Thursday, 15 June 1995, 12:00:00.
constexpr platform::Calendar kFixedCalendar = {
    .year = 1995, .month = 6, .day = 15, .dayofweek = 4, .hour = 12, .minute = 0, .second = 0};

// The member defaults are the fresh host, so a new field needs a default here to be put back by
// Reset().
struct HostState {
    uint32_t ticks = 0;
    // Adds up sleeps only. SetTicks() and AdvanceTicks() move the clock but not this, and its 64
    // bits go on counting after the 32-bit clock wraps.
    uint64_t slept = 0;
    std::function<void()> onsleep;
    std::deque<platform::Event> events;
    unsigned buttons = 0;
    bool grabbed = false;
    bool joysticksstarted = false;
    bool joystickevents = false;
    std::vector<Stick> sticks;
    platform::Calendar calendar = kFixedCalendar;
    std::map<std::string, std::string> env;
};

HostState state;

// Null for an index out of range. The pointer is into the vector, so adding a stick may leave it
// dangling; callers use it at once and do not keep it.
Stick* FindStick(int stick) {
    if (stick < 0 || stick >= static_cast<int>(state.sticks.size())) return nullptr;
    return &state.sticks[stick];
}

}  // namespace

namespace host {

// Also drops the sleep hook, the added sticks and the events still waiting, so a caller sets these
// up after it.
void Reset() {
    state = HostState{};
    ResetVideo();
}

void SetTicks(uint32_t milliseconds) {
    state.ticks = milliseconds;
}

void AdvanceTicks(uint32_t milliseconds) {
    state.ticks += milliseconds;
}

void OnSleep(std::function<void()> hook) {
    state.onsleep = std::move(hook);
}

uint64_t SleptMilliseconds() {
    return state.slept;
}

void PushEvent(const platform::Event& event) {
    state.events.push_back(event);
}

void PushKey(int key, bool down, unsigned mods) {
    platform::Event event;
    event.type = down ? platform::EventType::KeyDown : platform::EventType::KeyUp;
    event.key = key;
    event.mods = mods;
    PushEvent(event);
}

void PushMouseMotion(int dx, int dy) {
    platform::Event event;
    event.type = platform::EventType::MouseMotion;
    event.dx = dx;
    event.dy = dy;
    PushEvent(event);
}

// The buttons change at once, as the hardware's do; the event that tells of it waits in the
// queue like any other.
void SetMouseButtons(unsigned mask) {
    state.buttons = mask;
    platform::Event event;
    // The event carries no mask; a reader asks MouseButtons(), which gives the state at that
    // moment and not when the event was queued. Two quick changes can thus both read as the later
    // one.
    event.type = platform::EventType::MouseButton;
    PushEvent(event);
}

size_t PendingEvents() {
    return state.events.size();
}

void AddJoystick(int x, int y) {
    state.sticks.push_back({.x = x, .y = y});
}

void SetCalendar(const platform::Calendar& when) {
    state.calendar = when;
}

void SetEnv(const std::string& name, const std::string& value) {
    state.env[name] = value;
}

}  // namespace host

namespace platform {

// Oldest first. When the queue is empty the caller's event is left untouched.
bool PollEvent(Event& event) {
    if (state.events.empty()) return false;
    event = state.events.front();
    state.events.pop_front();
    return true;
}

unsigned MouseButtons() {
    return state.buttons;
}

void GrabInput(bool grabbed) {
    state.grabbed = grabbed;
}

bool InputGrabbed() {
    return state.grabbed;
}

bool FullScreen() {
    return host::ScreenFullScreen();
}

bool StartJoysticks() {
    state.joysticksstarted = true;
    return true;
}

void StopJoysticks() {
    // The sticks stay plugged in but closed, so after a restart each must be opened again before
    // its axes read.
    for (Stick& stick : state.sticks) stick.open = false;
    state.joysticksstarted = false;
}

// Added sticks are not counted until StartJoysticks() has been called.
int NumJoysticks() {
    return state.joysticksstarted ? static_cast<int>(state.sticks.size()) : 0;
}

bool OpenJoystick(int stick) {
    Stick* found = FindStick(stick);
    if (found == nullptr || !state.joysticksstarted) return false;
    found->open = true;
    return true;
}

void CloseJoystick(int stick) {
    if (Stick* found = FindStick(stick)) found->open = false;
}

int JoystickAxis(int stick, int axis) {
    const Stick* found = FindStick(stick);
    if (found == nullptr || !found->open) return 0;
    if (axis == 0) return found->x;
    if (axis == 1) return found->y;
    return 0;
}

void EnableJoystickEvents() {
    state.joystickevents = true;
}

uint32_t Ticks() {
    return state.ticks;
}

// Returns without any real waiting. The clock moves before the hook runs, so a step due at the end
// of this sleep runs now; even Sleep(0) calls the hook. The call may not return, since the hook
// can end the program.
void Sleep(uint32_t milliseconds) {
    state.ticks += milliseconds;
    state.slept += milliseconds;
    if (state.onsleep) state.onsleep();
}

bool LocalTime(Calendar& when) {
    when = state.calendar;
    return true;
}

// Names set with SetEnv() come first, then the real environment, which gives null for an unknown
// name. An override's pointer belongs to the map and holds until that name is set again or the
// host is reset.
const char* GetEnv(const char* name) {
    const auto found = state.env.find(name);
    if (found != state.env.end()) return found->second.c_str();
    return std::getenv(name);
}

}  // namespace platform

}  // namespace zorv
