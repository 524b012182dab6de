// Events, mouse state, input grab and joysticks over SDL 1.2.
#include <SDL.h>

#include <array>

#include "platform/keys.h"
#include "platform/platform.h"

namespace zorv::platform {

namespace {

constexpr int kMaxSticks = 4;
// Indexed by SDL's device number; null means not open.
std::array<SDL_Joystick*, kMaxSticks> sticks{};

// Clears out first, so fields that an event type does not fill read as 0. False marks an event
// type that is not passed on.
bool Translate(const SDL_Event& in, Event& out) {
    out = Event{};
    switch (in.type) {
        case SDL_QUIT:
            out.type = EventType::Quit;
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = in.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
            out.key = in.key.keysym.sym;
            out.mods = in.key.keysym.mod;
            return true;
        case SDL_MOUSEMOTION:
            out.type = EventType::MouseMotion;
            out.x = in.motion.x;
            out.y = in.motion.y;
            out.dx = in.motion.xrel;
            out.dy = in.motion.yrel;
            return true;
        // Press and release come out the same and the button is not named; MouseButtons tells what
        // is held.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.type = EventType::MouseButton;
            out.x = in.button.x;
            out.y = in.button.y;
            return true;
        case SDL_JOYBALLMOTION:
            out.type = EventType::JoyBall;
            out.dx = in.jball.xrel;
            out.dy = in.jball.yrel;
            return true;
        default:
            return false;
    }
}

SDL_Joystick* Stick(int stick) {
    if (stick < 0 || stick >= kMaxSticks) return nullptr;
    return sticks[stick];
}

}  // namespace

// Events that Translate refuses are taken off the queue and skipped, so false means the queue is
// empty, not that one event was unknown.
bool PollEvent(Event& event) {
    SDL_Event in;
    while (SDL_PollEvent(&in))
        if (Translate(in, event)) return true;
    return false;
}

unsigned MouseButtons() {
    // SDL numbers the middle button 2 and the right one 3, the other way round from this mask:
    // right held alone is 4 in state and becomes bit 1, which is 2.
    const Uint8 state = SDL_GetMouseState(nullptr, nullptr);
    unsigned mask = 0;
    if (state & SDL_BUTTON(SDL_BUTTON_LEFT)) mask |= MOUSE_LEFT;
    if (state & SDL_BUTTON(SDL_BUTTON_RIGHT)) mask |= MOUSE_RIGHT;
    if (state & SDL_BUTTON(SDL_BUTTON_MIDDLE)) mask |= MOUSE_MIDDLE;
    return mask;
}

void GrabInput(bool grabbed) {
    SDL_WM_GrabInput(grabbed ? SDL_GRAB_ON : SDL_GRAB_OFF);
}

bool InputGrabbed() {
    return SDL_WM_GrabInput(SDL_GRAB_QUERY) == SDL_GRAB_ON;
}

bool FullScreen() {
    const SDL_Surface* surface = SDL_GetVideoSurface();
    return surface != nullptr && (surface->flags & SDL_FULLSCREEN) != 0;
}

bool StartJoysticks() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) return true;
    // SDL_Init is for when nothing of SDL runs yet; with the video already up, the joysticks are
    // added as a subsystem.
    if (SDL_WasInit(0) == 0) return SDL_Init(SDL_INIT_JOYSTICK) == 0;
    return SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

void StopJoysticks() {
    // The handles must be closed while the subsystem still runs, and cleared so that a later start
    // opens them anew.
    for (int stick = 0; stick < kMaxSticks; stick++) CloseJoystick(stick);
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

int NumJoysticks() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return 0;
    return SDL_NumJoysticks();
}

bool OpenJoystick(int stick) {
    if (stick < 0 || stick >= kMaxSticks || stick >= NumJoysticks()) return false;
    // A stick that is already open keeps its handle; opening it again would need a second close.
    if (sticks[stick] == nullptr) sticks[stick] = SDL_JoystickOpen(stick);
    return sticks[stick] != nullptr;
}

void CloseJoystick(int stick) {
    SDL_Joystick* handle = Stick(stick);
    if (handle == nullptr) return;
    SDL_JoystickClose(handle);
    sticks[stick] = nullptr;
}

int JoystickAxis(int stick, int axis) {
    SDL_Joystick* handle = Stick(stick);
    // A closed stick, or an axis the stick lacks, reads as 0, the same as a centred one.
    if (handle == nullptr || axis < 0 || axis >= SDL_JoystickNumAxes(handle)) return 0;
    // A stick just opened has read nothing yet; the event pump updates it later on.
    SDL_JoystickUpdate();
    return SDL_JoystickGetAxis(handle, axis);
}

void EnableJoystickEvents() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_JoystickEventState(SDL_ENABLE);
}

}  // namespace zorv::platform
