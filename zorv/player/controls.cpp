#include "player/controls.h"

#include <cstdlib>

#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "input/clock.h"
#include "input/devices.h"
#include "input/joystick.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "player/upcalls.h"
#include "player/weapons.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/switches.h"
#include "state/trig_tables.h"

namespace zorv {

std::array<boolean, NUMBUTTONS> buttonpoll;
int32_t KX, KY, MX, MY, JX, JY, CX, CY, VX, VY;
int32_t turnheldtime;
int32_t turnaround, turnaroundtime;
boolean aimbuttonpressed;
boolean CYBERLOOKUP, CYBERLOOKDOWN;
int32_t lastpolltime;

namespace {

constexpr int32_t TURNAROUNDSPEED = 0x444444;  // 15 of these make a half turn
constexpr int32_t TURNAROUNDTICS = 15;
constexpr int32_t SLOWTURN = 0xA0000;
constexpr int32_t FASTTURN = 0x160000;
constexpr int32_t SLOWTURNTICS = 4;
constexpr fixed RUNTURNFACTOR = 0x1E000;
constexpr int32_t WALKSPEED = 1536;
constexpr int32_t STRAFESPEED = 1760;
constexpr int32_t MOUSETURN = -5000;
constexpr fixed MOUSESENSITIVITY = 0x924A;
constexpr int32_t MOUSERUN = 200;
constexpr int32_t MOUSELOOKRUN = 10;
constexpr int32_t CYBERDEADRANGE = 6000;
constexpr int32_t CYBERTURN = 0xB8000;
constexpr int32_t ASSASSINDEADZONE = 1279;
constexpr int32_t WEAPONSCALESTEP = 1000;
constexpr int32_t PAUSECOMMAND = 5;
constexpr int32_t UNPAUSECOMMAND = 11;

constexpr std::array<int32_t, 15> sensitivity_scalar = {0,  1,  2,  3,  4,  5,  6, 8,
                                                        11, 13, 15, 18, 12, 13, 14};

std::array<byte, 3> DoubleClickPressed, DoubleClickCount;
std::array<int32_t, 3> DoubleClickTimer;
std::array<byte, 4> JoyDblClickPressed, JoyDblClickCount;
std::array<int32_t, 4> JoyDblClickTimer;
int32_t oldcyberx;

// The 3-D controller's last status; this platform has none, so it stays all zeros.
SWIFT_3DStatus SWIFTStatus;

fixed ViewCos() {
    return costable[player->angle];
}
fixed ViewSin() {
    return sintable[player->angle];
}

// Index: player number.
std::array<NetEscape, MAXPLAYERS> netescape;

constexpr int32_t NETPUSH = 0x10600;
constexpr int32_t NETDECAY = 0x4180;
constexpr int32_t NETFREE = 0x20C00;
constexpr int32_t NETMINTICS = 140;

// One button with a press action and a double-click action.
void ClickButton(bool down, int32_t press, int32_t dbl, byte& pressed, byte& count,
                 int32_t& timer) {
    if (down) {
        if (press != NOBUTTON) buttonpoll[press] = 1;
        if (dbl == NOBUTTON) return;
        if (!pressed) {
            pressed = 1;
            int32_t now = GetTicCount();
            if (count == 1 && now < timer) {
                timer = 0;
                count = 2;
                buttonpoll[dbl] = 1;
            } else {
                count = 1;
                timer = now + DoubleClickSpeed;
            }
        } else if (count == 2) {
            buttonpoll[dbl] = 1;
        }
    } else if (dbl != NOBUTTON) {
        if (count == 2) count = 0;
        pressed = 0;
    }
}

// Mouse look moves the view only where the view is this machine's own business.
bool MouseLookPitches() {
    return usemouselook && !SharedSimulation();
}

void PollMouseLikeButtons(uint32_t mask, std::array<uint32_t, 3> bits) {
    for (int b = 0; b < 3; b++) {
        bool down = (mask & bits[b]) != 0;
        if (down && b == 1 && MouseLookPitches()) locplayerstate->horizon = HORIZONNORMAL;
        ClickButton(down, buttonmouse[b], buttonmouse[b + 3], DoubleClickPressed[b],
                    DoubleClickCount[b], DoubleClickTimer[b]);
    }
}

int32_t Sign(int32_t v) {
    return v < 0 ? -1 : 1;
}

int32_t DeadZone(int32_t v) {
    return std::abs(v) <= ASSASSINDEADZONE ? 0 : v - Sign(v) * (ASSASSINDEADZONE + 1);
}

// The yaw's ramp: steeper the further the stick is turned, continuous at its break points.
int32_t YawRamp(int32_t yaw) {
    constexpr int32_t breaks[] = {0, 4, 10, 25};
    constexpr int32_t slopes[] = {280000, 380000, 480000, 680000};
    int32_t v = std::abs(yaw), turn = 0;
    for (int i = 0; i < 4; i++) {
        int32_t end = i < 3 ? breaks[i + 1] : v;
        if (v <= breaks[i]) break;
        turn += slopes[i] * (std::min(v, end) - breaks[i]);
    }
    return Sign(yaw) * turn;
}

}  // namespace

void ResetControlState() {
    DoubleClickPressed.fill(0);
    DoubleClickCount.fill(0);
    DoubleClickTimer.fill(0);
    JoyDblClickPressed.fill(0);
    JoyDblClickCount.fill(0);
    JoyDblClickTimer.fill(0);
    turnheldtime = turnaround = turnaroundtime = 0;
    aimbuttonpressed = false;
    oldcyberx = 0;
}

void ResetNetEscape(int32_t p) {
    netescape[p] = NetEscape{};
}

void EscapeNet(objtype* ob, int32_t turn) {
    int32_t p = ob->dirchoosetime;
    playertype& pstate = PLAYERSTATE[p];
    NetEscape& e = netescape[p];
    if (e.first) {
        e.first = 0;
        e.nettics = oldpolltime + NETMINTICS;
    }
    pstate.angle = 0;
    if (turn > 0) {
        e.rightmom += NETPUSH;
        if (e.lastmom != 0) {
            pstate.angle = 2 * turn;
            e.lastmom = 0;
        }
    } else if (turn < 0) {
        e.leftmom += NETPUSH;
        if (e.lastmom != 1) {
            pstate.angle = 2 * turn;
            e.lastmom = 1;
        }
    } else {
        e.leftmom = std::max(e.leftmom - NETDECAY, 0);
        e.rightmom = std::max(e.rightmom - NETDECAY, 0);
    }
    if (oldpolltime > e.nettics && e.leftmom > NETFREE && e.rightmom > NETFREE) {
        e.leftmom = e.rightmom = 0;
        e.lastmom ^= 1;
        e.first = 1;
        pstate.NETCAPTURED = 0;
        MISCVARS->NET_IN_FLIGHT = 0;
        NewState(ob, &s_player);
        pstate.weaponuptics = static_cast<int16_t>(WeaponScreenHeight(pstate.weapon) / 8);
        pstate.weaponheight = static_cast<int16_t>(pstate.weaponuptics * 8);
    }
}

const NetEscape& NetEscapeOf(int32_t p) {
    return netescape[p];
}

void PollKeyboardButtons() {
    for (int32_t i = 0; i < NUMBUTTONS; i++) {
        int32_t code = buttonscan[i];
        if (code > 0 && code < NumCodes && Keystate[code]) buttonpoll[i] = 1;
    }
}

void PollMouseButtons() {
    PollMouseLikeButtons(IN_GetMouseButtons(), {1, 2, 4});
}

void PollJoystickButtons() {
    uint32_t mask = IN_JoyButtons();
    int32_t count = joypadenabled ? 4 : 2;
    uint32_t first = joypadenabled || joystickport == 0 ? 1 : 4;
    for (int32_t b = 0; b < count; b++) {
        bool down = (mask & (first << b)) != 0;
        ClickButton(down, buttonjoy[b], buttonjoy[b + 4], JoyDblClickPressed[b],
                    JoyDblClickCount[b], JoyDblClickTimer[b]);
    }
}

void PollKeyboardMove() {
    int32_t tics = FrameTics();
    if (buttonpoll[bt_turnaround] && !turnaround) {
        turnaround = 1;
        turnheldtime = 0;
        KX = TURNAROUNDSPEED;
        turnaroundtime = TURNAROUNDTICS;
    } else if (turnaround) {
        KX = TURNAROUNDSPEED;
        turnaroundtime -= tics;
        if (turnaroundtime <= 0) {
            turnaround = 0;
            KX = (turnaroundtime * TURNAROUNDSPEED) >> 1;
        }
    } else {
        int32_t side = buttonpoll[di_east] ? -1 : buttonpoll[di_west] ? 1 : 0;
        if (side == 0) {
            KX = 0;
            turnheldtime = 0;
        } else {
            turnheldtime += tics;
            KX = side * (turnheldtime <= SLOWTURNTICS ? SLOWTURN : FASTTURN);
        }
        if (buttonpoll[bt_run] && !(turnheldtime >= 1 && turnheldtime <= SLOWTURNTICS))
            KX = FixedMul(KX, RUNTURNFACTOR);
    }
    KY = buttonpoll[di_north] ? -WALKSPEED : buttonpoll[di_south] ? WALKSPEED : 0;
    if (buttonpoll[bt_run]) KY *= 2;
}

void PollMouseMove() {
    int32_t x, y;
    INL_GetMouseDelta(&x, &y);
    if (std::abs(x) > std::abs(y))
        y /= 2;
    else
        x /= 2;
    MX = MY = 0;
    if (std::abs(y) >= threshold) {
        MY = y * inverse_mouse * 20;
        if (usemouselook) {
            // The pitch is the viewer's own, outside the commands; where every machine must
            // see the same world it does not move.
            if (MouseLookPitches()) {
                int32_t step = 14 * sensitivity_scalar[mouseadjustment] / 10;
                locplayerstate->horizon += MY > 0 ? -step : MY < 0 ? step : 0;
            }
            MY = 0;
        } else if (std::abs(y) > MOUSERUN) {
            buttonpoll[bt_run] = 1;
        }
    }
    if (std::abs(x) >= threshold) {
        int32_t turn = MOUSETURN * x;
        MX = turn + FixedMul(turn, sensitivity_scalar[mouseadjustment] * MOUSESENSITIVITY);
        if (usemouselook && std::abs(y) > MOUSELOOKRUN) buttonpoll[bt_run] = 1;
    }
}

void PollJoystickMove() {
    int32_t x, y;
    INL_GetJoyDelta(joystickport, &x, &y);
    if (joypadenabled) {
        if (x >= threshold) buttonpoll[di_east] = 1;
        if (-x >= threshold) buttonpoll[di_west] = 1;
        if (y >= threshold) buttonpoll[di_south] = 1;
        if (-y >= threshold) buttonpoll[di_north] = 1;
        return;
    }
    if (std::abs(x) < threshold) {
        JX = 0;
    } else {
        JX = x * -10240;
        turnheldtime += FrameTics();
    }
    JY = std::abs(y) < threshold ? 0 : y * 16;
    if (buttonpoll[bt_run]) {
        JX *= 2;
        JY *= 2;
    }
}

void PollCyberman() {
    SWIFT_Get3DStatus(&SWIFTStatus);
    const SWIFT_3DStatus& s = SWIFTStatus;
    PollMouseLikeButtons(static_cast<uint16_t>(s.buttons), {4, 2, 1});
    if (s.pitch > 0) CYBERLOOKUP = 1;
    if (s.pitch < 0) CYBERLOOKDOWN = 1;
    if (std::abs(s.x) > CYBERDEADRANGE) {
        CX = -((std::abs(s.x) - CYBERDEADRANGE) * 1024) * Sign(s.x);
        turnheldtime += FrameTics();
    } else if (s.x == oldcyberx) {
        CX = 0;
    } else {
        CX = s.x > oldcyberx ? -CYBERTURN : CYBERTURN;
        oldcyberx = s.x;
        turnheldtime += FrameTics();
    }
    CY = std::abs(s.y) > CYBERDEADRANGE ? s.y >> 2 : 0;
}

void PollAssassin() {
    SWIFT_Get3DStatus(&SWIFTStatus);
    const SWIFT_3DStatus& s = SWIFTStatus;
    PollMouseLikeButtons(static_cast<uint16_t>(s.buttons), {4, 2, 1});
    if (s.buttons & 0x100) buttonpoll[bt_horizondown] = 1;
    if (s.buttons & 0x80) buttonpoll[bt_horizonup] = 1;
    int32_t pitch = DeadZone(s.pitch), roll = DeadZone(s.roll);
    if (std::abs(pitch) > 3840 || std::abs(s.roll) > 5120) buttonpoll[bt_run] = 1;
    int32_t a = player->angle;
    int32_t side = (a - 512) & (FINEANGLES - 1);
    controlbuf[0] += -FixedMulShift(roll, costable[side], 16) - FixedMulShift(pitch, ViewCos(), 16);
    controlbuf[1] += FixedMulShift(pitch, ViewSin(), 16) + FixedMulShift(roll, sintable[side], 16);
    controlbuf[2] = YawRamp(s.yaw);
}

void PollMove() {
    int32_t x = MX + KX + JX + CX + VX;
    int32_t y = MY + KY + JY + CY + VY;

    if (!buttonpoll[bt_aimbutton]) {
        aimbuttonpressed = 0;
    } else if (y > 0) {
        buttonpoll[bt_horizonup] = 1;
        aimbuttonpressed = 1;
        y = 0;
    } else if (y < 0) {
        buttonpoll[bt_horizondown] = 1;
        aimbuttonpressed = 1;
        y = 0;
    } else if (!aimbuttonpressed) {
        buttonpoll[bt_lookup] = 1;
        buttonpoll[bt_lookdown] = 1;
    }
    if (player->flags & FL_MERCURY) y += y / 2;

    int32_t angle = player->angle;
    if (locplayerstate->NETCAPTURED == 1 && !locplayerstate->HASKNIFE) {
        // Caught: forward motion is ignored, and the turn goes to the world, which decides
        // whether the wriggling frees the player.
        controlbuf[2] = x;
    } else if (buttonpoll[bt_strafe] && !turnaround) {
        int32_t m = (x >> 10) + (x >> 11);
        if (x < 0) {
            int32_t i = (angle - 512) & (FINEANGLES - 1);
            controlbuf[0] = -FixedMul(m, costable[i]);
            controlbuf[1] = FixedMul(m, sintable[i]);
        } else if (x > 0) {
            int32_t i = (angle + 512) & (FINEANGLES - 1);
            controlbuf[0] = FixedMul(m, costable[i]);
            controlbuf[1] = -FixedMul(m, sintable[i]);
        }
        controlbuf[0] -= FixedMul(y, ViewCos());
        controlbuf[1] += FixedMul(y, ViewSin());
    } else {
        if (y != 0) {
            controlbuf[0] = -FixedMul(y, ViewCos());
            controlbuf[1] = FixedMul(y, ViewSin());
        }
        if (x != 0) controlbuf[2] = x;
    }

    if (buttonpoll[bt_strafeleft] || buttonpoll[bt_straferight]) {
        int32_t i = (angle + (buttonpoll[bt_strafeleft] ? -512 : 512)) & (FINEANGLES - 1);
        controlbuf[0] -= FixedMul(STRAFESPEED, costable[i]);
        controlbuf[1] += FixedMul(STRAFESPEED, sintable[i]);
    }
}

void StartVRFeedback() {
    Stub(__func__, "zv_playr", __LINE__);
}
void StopVRFeedback() {
    Stub(__func__, "zv_playr", __LINE__);
}
void PollVirtualReality() {
    Stub(__func__, "zv_playr", __LINE__);
}

void PollControls() {
    if (standalone) return;
    buttonpoll.fill(0);
    lastpolltime = controlupdatetime;
    controlbuf = {0, 0, 0};
    CYBERLOOKDOWN = CYBERLOOKUP = 0;
    if (gamestate.autorun == 1) buttonpoll[bt_run] = 1;

    QueueLetterInput();
    IN_UpdateKeyboard();
    PollKeyboardButtons();

    if (mouseenabled && !cybermanenabled) PollMouseButtons();
    if (joystickenabled) {
        PollJoystickButtons();
        PollJoystickMove();
    }
    if (cybermanenabled)
        PollCyberman();
    else if (mouseenabled && MousePresent)
        PollMouseMove();
    PollKeyboardMove();
    if (vrenabled) PollVirtualReality();
    PollMove();
    if (spaceballenabled)
        PollSpaceBall();
    else if (assassinenabled)
        PollAssassin();

    buttonbits = 0;
    if (player->flags & FL_DYING) {
        bool hunted =
            gamestate.battlemode == battle_Hunter && BATTLE_Team[consoleplayer] == BATTLE_It;
        bool asks = buttonpoll[bt_attack] || buttonpoll[bt_strafe] || buttonpoll[bt_use];
        if ((playerdead && asks) || hunted) AddRespawnCommand();
        buttonpoll.fill(0);
        controlbuf = {0, 0, 0};
    }
    if (PausePressed && !modemgame) {
        PausePressed = 0;
        AddPauseStateCommand(GamePaused ? UNPAUSECOMMAND : PAUSECOMMAND);
    }
    if (Keystate[sc_Insert] && Keystate[sc_X]) AddExitCommand();
    if (Keystate[sc_5]) ChangeWeaponScale(WEAPONSCALESTEP);
    if (Keystate[sc_6]) ChangeWeaponScale(-WEAPONSCALESTEP);
    for (int32_t i = 0; i < NUMTXBUTTONS; i++)
        if (buttonpoll[i]) buttonbits |= 1 << i;
    UpdateClientControls();
}

}  // namespace zorv
