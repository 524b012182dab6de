// The player's settings: config.zor (controls, screen, detail, violence lock), sound.zor
// (music and effect modes, volumes, voices) and battle.zor (battle options, power-up times),
// read once at start-up and written when the control panel closes and on the fatal path.
// Every file holds key and value lines; a value that the game cannot use keeps its default.
// The settings of the foundation (view size, gamma, full screen, crosshair, mouse, resolution)
// live beside their modules; the rest live here.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"
#include "state/game_state.h"

namespace zorv {

constexpr int32_t SETTINGSVERSION = 14;

// Controls -----------------------------------------------------------------------------------

// One key binding a player button (the button numbers of the player's controls).
constexpr int32_t NUMBUTTONBINDINGS = 27;
constexpr int32_t NUMMOUSEBINDINGS = 6;  // three buttons, then their double clicks
constexpr int32_t NUMJOYBINDINGS = 8;    // four buttons, then their double clicks
constexpr int32_t NOBUTTON = -1;

extern std::array<int32_t, NUMBUTTONBINDINGS> buttonscan;  // scan code of each button
extern std::array<int32_t, NUMMOUSEBINDINGS> buttonmouse;  // button number, or NOBUTTON
extern std::array<int32_t, NUMJOYBINDINGS> buttonjoy;

extern boolean usemouselook;
extern int32_t inverse_mouse;  // 1 normal, -1 inverse
extern boolean usejump;
extern int32_t mouseadjustment;  // 0 to 11, the mouse sensitivity
extern int32_t threshold;        // smallest mouse or stick motion that counts
extern boolean joystickenabled;
extern boolean joypadenabled;
extern int32_t joystickport;  // 0 or 1
extern int32_t joyxmax, joyymax, joyxmin, joyymin;
constexpr int32_t MAXMOUSEADJUSTMENT = 11;

// Screen and detail --------------------------------------------------------------------------

extern int32_t G_weaponscale;  // weapon overlay size as stored, 150 to 600
extern boolean AutoDetailOn;
extern int32_t fulllight;  // 1: no light diminishing
extern boolean BobbinOn;
extern int32_t DoubleClickSpeed;
extern int32_t Menuflipspeed;
extern int32_t DetailLevel;  // 0 low, 1 medium, 2 high
extern int32_t fandc;        // textured floors and ceilings
extern boolean MessagesEnabled;
extern int32_t blanktime;  // tics of pause before the screen saver
constexpr int32_t MAXDETAILLEVEL = 2;
constexpr int32_t MAXVIEWSIZE = 10;
constexpr int32_t DEFAULTVIEWSIZE = 7;

// New games ----------------------------------------------------------------------------------

extern int32_t DefaultDifficulty;       // 0 easy to 3
extern int32_t DefaultPlayerCharacter;  // 0 to 4
extern int32_t DefaultPlayerColor;      // 0 to 10
constexpr int32_t NUMDIFFICULTIES = 4;
constexpr int32_t NUMPLAYERCHARACTERS = 5;
constexpr int32_t NUMPLAYERCOLORS = 11;

// The violence lock in its stored, scrambled form (see password.h).
constexpr int32_t PASSWORDLENGTH = 13;
extern std::array<byte, PASSWORDLENGTH> passwordstring;

// Sound --------------------------------------------------------------------------------------

extern int32_t MusicMode;  // 0 off, 6 on; the sound start-up decides what a mode gives
extern int32_t FXMode;
extern int32_t MUvolume;  // 0 to 255
extern int32_t FXvolume;
extern int32_t NumVoices;    // 1 to 8
extern int32_t NumChannels;  // 1 mono, 2 stereo
extern int32_t NumBits;      // 8 or 16
extern int32_t stereoreversed;
constexpr int32_t NUMSOUNDMODES = 11;
constexpr int32_t MAXVOLUME = 255;
constexpr int32_t MAXVOICES = 8;

// Battle -------------------------------------------------------------------------------------

extern boolean BATTLE_ShowKillCount;
extern boolean battlegibs;
extern specials BattleSpecialsTimes;  // seconds

// The files ----------------------------------------------------------------------------------

extern boolean ConfigLoaded;
extern boolean WriteSoundFile;

// sound.zor, scores.zor, config.zor and battle.zor, each kept at its default when missing
// and deleted when of another version.
void ReadConfig();
// sound.zor, scores.zor, battle.zor and config.zor, each replaced whole. Nothing before
// ReadConfig has run, and nothing when called again while writing.
void WriteConfig();
void WriteSoundConfig();
void WriteBattleConfig();

void SetConfigDefaultValues();
void SetSoundDefaultValues();
void SetBattleDefaultValues();
void DeleteSoundFile();

}  // namespace zorv
