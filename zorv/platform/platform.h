// What the machine gives the game: a window with an 8-bit surface, events, a millisecond clock,
// the one place where the program waits, the calendar and the environment.
//
// Two hosts implement it: the SDL platform of the shipped program (zorv/platform/) and the
// scripted host of the tests (tests/drive/host/), with a virtual clock, scripted events, a
// fixed calendar and captured frames. Nothing above this seam knows which one it runs on.
#pragma once

#include <cstdint>

namespace zorv::platform {

// Video ------------------------------------------------------------------------------------

// Starts the video and audio subsystems; false when the machine refuses.
bool StartVideo();
// Frees the screen and stops the video subsystem; harmless when it is not running.
void StopVideo();
bool VideoRunning();
// Shuts the whole host down (video, audio, joysticks); the process may exit after it.
void Quit();

void SetCaption(const char* title, const char* icon);
void ShowCursor(bool shown);

// An 8-bit paletted pixel area; rows are `pitch` bytes apart.
struct Surface {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// Sets an 8-bit mode of the given size; false when it cannot be had.
bool SetVideoMode(int width, int height, bool fullscreen);
// The surface that is shown; empty before a mode is set.
Surface Screen();
// Creates (once) an off-screen surface of the screen's size and depth, with the same palette
// when presented; an empty surface when it cannot be created.
Surface Offscreen();
// Scales the top-left `width` x `height` pixels of the off-screen surface to the whole screen.
void StretchOffscreen(int width, int height);
// Shows the whole screen surface.
void UpdateScreen();
// Toggles full screen on the shown surface; true when the host did it.
bool ToggleFullScreen();

struct Rgb {
    uint8_t r, g, b;
};
// All 256 entries at once, 8 bits a component.
void SetColors(const Rgb colors[256]);
void GetColors(Rgb colors[256]);

// Input ------------------------------------------------------------------------------------

enum class EventType : uint8_t { None, Quit, KeyDown, KeyUp, MouseMotion, MouseButton, JoyBall };

// Key symbols are numbered as SDL 1.2 numbers its keys (see keys.h); `mods` uses keys.h's
// modifier bits.
struct Event {
    EventType type = EventType::None;
    int key = 0;
    unsigned mods = 0;
    int x = 0, y = 0;    // absolute mouse position
    int dx = 0, dy = 0;  // relative mouse or ball motion
};

// Takes the next pending event; false when there is none.
bool PollEvent(Event& event);
// Mouse buttons held now: bit 0 left, bit 1 right, bit 2 middle.
unsigned MouseButtons();
void GrabInput(bool grabbed);
bool InputGrabbed();
bool FullScreen();

// Joysticks: started once, at most a few sticks; axes read raw as SDL gives them.
bool StartJoysticks();
void StopJoysticks();
int NumJoysticks();
bool OpenJoystick(int stick);
void CloseJoystick(int stick);
int JoystickAxis(int stick, int axis);
void EnableJoystickEvents();

// Time -------------------------------------------------------------------------------------

// Milliseconds since the host started; wraps after 49 days.
uint32_t Ticks();
// Every wait of the program comes here: sleeps about `milliseconds`, so that the game idles
// instead of spinning. The scripted host advances its virtual clock instead.
void Sleep(uint32_t milliseconds);

// Network ----------------------------------------------------------------------------------

// UDP over IPv4, never blocking. Hosts and ports are in the machine's own byte order.
struct NetAddress {
    uint32_t host = 0;  // 0: every interface
    uint16_t port = 0;  // 0: any free port
};
inline bool operator==(const NetAddress& a, const NetAddress& b) {
    return a.host == b.host && a.port == b.port;
}
// Looks a host name or dotted address up; false when it is unknown.
bool ResolveHost(const char* name, NetAddress& address);
// A socket bound to `address`; -1 when it cannot be had (the port is in use, say).
int OpenSocket(const NetAddress& address);
void CloseSocket(int socket);
// Sends one datagram; false when it could not be sent.
bool SendDatagram(int socket, const NetAddress& to, const uint8_t* data, int length);
// Takes one waiting datagram into `buffer` (longer ones are cut): its length, or -1 when none
// waits.
int ReceiveDatagram(int socket, NetAddress& from, uint8_t* buffer, int size);

// Calendar and environment -----------------------------------------------------------------

struct Calendar {
    int year = 0;       // e.g. 1995
    int month = 0;      // 1..12
    int day = 0;        // 1..31
    int dayofweek = 0;  // 0 Sunday .. 6 Saturday
    int hour = 0, minute = 0, second = 0;
};
// The local date and time; false when it cannot be read.
bool LocalTime(Calendar& when);

// An environment variable, or null.
const char* GetEnv(const char* name);

}  // namespace zorv::platform
