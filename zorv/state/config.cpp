// config.zor: controls, screen, detail, key bindings, new-game defaults and the violence lock.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/files.h"
#include "base/script.h"
#include "gfx/palette.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "input/devices.h"
#include "input/joystick.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "state/password.h"
#include "state/scores.h"
#include "state/settings.h"
#include "state/settings_text.h"
#include "state/setup_files.h"
#include "state/upcalls.h"

namespace zorv {

// Holds the player's settings and carries them between the globals and config.zor. Tables of
// Setting rows tie a key to a variable and serve both directions, while the screen size, weapon
// scale, blank time, bindings, joystick limits and password are handled one by one between the
// tables. ReadConfig sets the defaults first, lays the file over them and then switches off
// devices that cannot be used. ReadConfigKeys and WriteConfigFile go through the keys in one
// order, and a change to one needs the same change to the other.
std::array<int32_t, NUMBUTTONBINDINGS> buttonscan;
std::array<int32_t, NUMMOUSEBINDINGS> buttonmouse;
std::array<int32_t, NUMJOYBINDINGS> buttonjoy;
boolean usemouselook = false;
int32_t inverse_mouse = 1;
boolean usejump = false;
int32_t mouseadjustment = 5;
int32_t threshold = 1;
boolean joystickenabled = false;
boolean joypadenabled = false;
int32_t joystickport = 0;
int32_t joyxmax = 0, joyymax = 0, joyxmin = 0, joyymin = 0;
int32_t G_weaponscale = 299;
boolean AutoDetailOn = true;
int32_t fulllight = 0;
boolean BobbinOn = true;
int32_t DoubleClickSpeed = 20;
int32_t Menuflipspeed = 15;
int32_t DetailLevel = 2;
int32_t fandc = 1;
boolean MessagesEnabled = true;
// In tics: 4200 is 2 minutes at kTicsPerBlankMinute, and the file holds the 2.
int32_t blanktime = 4200;
int32_t DefaultDifficulty = 2;
int32_t DefaultPlayerCharacter = 0;
int32_t DefaultPlayerColor = 0;
std::array<byte, PASSWORDLENGTH> passwordstring{};
boolean ConfigLoaded = false;

namespace {

constexpr char kConfigFile[] = "config.zor";
constexpr int32_t kTicsPerBlankMinute = 2100;
constexpr int32_t kDefaultWidth = 640, kDefaultHeight = 480;
constexpr int32_t kMinWeaponScale = 150, kMaxWeaponScale = 600;
constexpr int32_t kWeaponScaleBase = 168;  // the stored scale of one unit
// Mouse and joystick bindings hold an index into buttonscan, so this is their upper limit;
// buttonscan itself holds scan codes.
constexpr int32_t kHighestButton = NUMBUTTONBINDINGS - 1;
constexpr int32_t kHighestAxis = 0xFFFF;

// One plain setting: a number or a truth value, with the range that the game can use.
struct Setting {
    // A row sets either number or flag. ReadSetting and WriteSetting test flag first and otherwise
    // follow number, so a row with neither would go through a null pointer. The range counts for
    // numbers only.
    const char* key;
    const char* comments;  // written before it, a line each
    int32_t* number = nullptr;
    boolean* flag = nullptr;
    int32_t low = INT32_MIN;
    int32_t high = INT32_MAX;
};

// The position in this list is the position in buttonscan and kDefaultBindings, and the number
// that a mouse or joystick binding stores. Inserting a name in the middle would shift the meaning
// of the bindings already saved.
constexpr const char* kBindingKeys[NUMBUTTONBINDINGS] = {
    "Fire",      "Strafe",      "Run",          "Use",        "LookUp",     "LookDn",
    "Swap",      "Drop",        "TargetUp",     "TargetDn",   "SelPistol",  "SelDualPistol",
    "SelMP40",   "SelMissile",  "AutoRun",      "LiveRizDad", "StrafeLeft", "StrafeRight",
    "VolteFace", "Aim",         "Forward",      "Right",      "Backward",   "Left",
    "Map",       "SendMessage", "DirectMessage"};
constexpr std::array<int32_t, NUMBUTTONBINDINGS> kDefaultBindings = {
    0x1D, 0x38, 0x36, 0x39, 0x49, 0x51, 0x1C, 0x53, 0x47, 0x4F, 0x02, 0x03, 0x04, 0x05,
    0x3A, 0x58, 0x33, 0x34, 0x0E, 0x1E, 0x48, 0x4D, 0x50, 0x4B, 0x0F, 0x14, 0x2C};
constexpr const char* kMouseKeys[NUMMOUSEBINDINGS] = {
    "MouseButton0", "MouseButton1", "MouseButton2", "DblClickB0", "DblClickB1", "DblClickB2"};
// The numbers are positions in kBindingKeys: MouseButton2 gets 20, Forward, and DblClickB1 gets 3,
// Use. A -1 names no entry.
constexpr std::array<int32_t, NUMMOUSEBINDINGS> kDefaultMouse = {0, 1, 20, -1, 3, -1};
constexpr const char* kJoyKeys[NUMJOYBINDINGS] = {"JoyButton0",  "JoyButton1",  "JoyButton2",
                                                  "JoyButton3",  "DblClickJB0", "DblClickJB1",
                                                  "DblClickJB2", "DblClickJB3"};
constexpr std::array<int32_t, NUMJOYBINDINGS> kDefaultJoy = {0, 1, 2, 3, -1, -1, -1, -1};

// The settings before the screen size, in file order.
const Setting kControls[] = {
    {.key = "MouseEnabled",
     .comments = "; 1 - Mouse Enabled\n; 0 - Mouse Disabled\n",
     .flag = &mouseenabled},
    {.key = "UseMouseLook",
     .comments = "; 1 - UseMouseLook Enabled\n; 0 - UseMouseLook Disabled\n",
     .flag = &usemouselook},
    {.key = "InverseMouse",
     .comments = "; 1 - Normal Mouse Enabled\n; -1 - Inverse Mouse Enabled\n",
     .number = &inverse_mouse},
    {.key = "UseJump",
     .comments = "; 1 - usejump Enabled\n; 0 - usejump Disabled\n",
     .flag = &usejump},
    {.key = "CrossHair",
     .comments = "; 1 - CrossHair Enabled\n; 0 - CrossHair Disabled\n",
     .flag = &iG_aimCross},
    {.key = "JoystickEnabled",
     .comments = "; 1 - Joystick Enabled\n; 0 - Joystick Disabled\n",
     .flag = &joystickenabled},
    {.key = "JoypadEnabled",
     .comments = "; 1 - Joypad Enabled\n; 0 - Joypad Disabled\n",
     .flag = &joypadenabled},
    {.key = "JoystickPort",
     .comments = "; 0 - Use Joystick Port 1\n; 1 - Use Joystick Port 2\n",
     .number = &joystickport,
     .low = 0,
     .high = MaxJoys - 1},
    {.key = "FullScreen",
     .comments = "; 0 - Start in windowed mode\n; 1 - Start in fullscreen mode\n",
     .flag = &sdl_fullscreen},
};

// Between the weapon scale and the bindings.
const Setting kDisplay[] = {
    {.key = "MouseAdjustment",
     .comments = "; Mouse Sensitivity\n; 0 - 11\n",
     .number = &mouseadjustment,
     .low = 0,
     .high = MAXMOUSEADJUSTMENT},
    {.key = "Threshold", .comments = "; Threshold\n; 1 - 15\n", .number = &threshold},
    {.key = "AutoDetail",
     .comments = "; 1 - Auto Detail on\n; 0 - Auto Detail off\n",
     .flag = &AutoDetailOn},
    {.key = "LightDim",
     .comments = "; 1 - Light Diminishing on\n; 0 - Light Diminishing off\n",
     .number = &fulllight},
    {.key = "BobbingOn", .comments = "; 1 - Bobbing on\n; 0 - Bobbing off\n", .flag = &BobbinOn},
    {.key = "DoubleClickSpeed",
     .comments = "; Double Click Speed\n; (slowest) 50 - 5 (fastest)\n",
     .number = &DoubleClickSpeed},
    {.key = "MenuFlipSpeed",
     .comments = "; Menu Flip Speed\n; (slowest) 100 - 5 (fastest)\n",
     .number = &Menuflipspeed},
    {.key = "DetailLevel",
     .comments = "; Detail Levels\n; 0 - Low Detail\n; 1 - Medium Detail\n; 2 - High Detail\n",
     .number = &DetailLevel,
     .low = 0,
     .high = MAXDETAILLEVEL},
    {.key = "FloorCeiling",
     .comments = "; 1 - Floor and Ceiling on\n; 0 - Floor and Ceiling off\n",
     .number = &fandc},
    {.key = "Messages",
     .comments = "; 1 - Messages on\n; 0 - Messages off\n",
     .flag = &MessagesEnabled},
    {.key = "AutoRun",
     .comments = "; 1 - AutoRun on\n; 0 - AutoRun off\n",
     .number = &gamestate.autorun},
    {.key = "GammaIndex",
     .comments = "; GammaIndex\n; 0 - 4\n",
     .number = &gammaindex,
     .low = 0,
     .high = NUMGAMMALEVELS - 1},
};

// After the joystick calibration.
const Setting kNewGame[] = {
    {.key = "DefaultDifficulty",
     .comments = "; Easy             - 0\n; Medium           - 1\n; Hard             - 2\n"
                 "; Crezzy           - 3\n",
     .number = &DefaultDifficulty,
     .low = 0,
     .high = NUMDIFFICULTIES - 1},
    {.key = "DefaultPlayerCharacter",
     .comments = "; Halvard Quenby     - 0\n; Sel Dunmore        - 1\n; Rafe Tolland       - 2\n"
                 "; Maeve Oro          - 3\n; Corin Abel Strand  - 4\n",
     .number = &DefaultPlayerCharacter,
     .low = 0,
     .high = NUMPLAYERCHARACTERS - 1},
    {.key = "DefaultPlayerColor",
     .comments = "; Gray   - 0\n; Brown  - 1\n; Black  - 2\n; Tan    - 3\n; Red    - 4\n"
                 "; Olive  - 5\n; Blue   - 6\n; White  - 7\n; Green  - 8\n; Purple - 9\n"
                 "; Orange - 10\n",
     .number = &DefaultPlayerColor,
     .low = 0,
     .high = NUMPLAYERCOLORS - 1},
};

bool ReadSetting(const Setting& setting) {
    if (setting.flag != nullptr) return ReadBoolean(setting.key, *setting.flag);
    return ReadInt(setting.key, *setting.number, setting.low, setting.high);
}

// The array is taken by reference so that its length comes with its type; a row added to a table
// needs no count elsewhere.
template <size_t N>
void ReadSettings(const Setting (&settings)[N]) {
    for (const Setting& setting : settings) ReadSetting(setting);
}

// The key follows the comments directly, so the comment text of a row must end with a line break
// or the key would land on a comment line.
void WriteSetting(std::string& file, const Setting& setting) {
    file += setting.comments;
    WriteParameter(file, setting.key, setting.flag != nullptr ? *setting.flag : *setting.number);
    file += "\n;\n";
}

template <size_t N>
void WriteSettings(std::string& file, const Setting (&settings)[N]) {
    for (const Setting& setting : settings) WriteSetting(file, setting);
}

// Width and height count as a pair: 640 by 600 is refused although each number is in the list.
bool SupportedResolution(int32_t width, int32_t height) {
    return (width == 320 && height == 200) || (width == 640 && height == 480) ||
           (width == 800 && height == 600);
}

// The weapon scale of a width, for a stored value outside the usable range.
int32_t WeaponScaleForWidth(int32_t width) {
    // The three results go with the widths 320, 640 and 800, and lie within kMinWeaponScale and
    // kMaxWeaponScale, so a corrected scale passes the check the next time.
    if (width <= 320) return 168;
    if (width <= 640) return 299;
    return 376;
}

// Depends on the current screen width, which must be set first. At a width of 800 a scale of 700
// becomes 376, while 150 and 600 are in range and stay.
int32_t CorrectedWeaponScale(int32_t scale) {
    if (scale < kMinWeaponScale || scale > kMaxWeaponScale)
        return WeaponScaleForWidth(iGLOBAL_SCREENWIDTH);
    return scale;
}

void ReadBindings(const char* const* keys, std::span<int32_t> values, int32_t low, int32_t high) {
    for (size_t i = 0; i < values.size(); i++) ReadInt(keys[i], values[i], low, high);
}

void WriteBindings(std::string& file, const char* comment, const char* const* keys,
                   std::span<const int32_t> values) {
    file += comment;
    for (size_t i = 0; i < values.size(); i++) WriteParameter(file, keys[i], values[i]);
    file += "\n;\n";
}

// The token fetched here is not put back, even when it is another key, so this read comes last. If
// the file has ended, the key differs or no value follows it, the password stays at the default
// that SetConfigDefaultValues chose.
void ReadPassword() {
    GetToken(true);
    if (endofscript || std::strcmp(token, "SecretPassword") != 0 || !TokenAvailable()) return;
    GetTokenEOL(false);
    ConvertStringToPasswordString(name, passwordstring);
}

// Switches off the devices that the machine does not have.
void CheckDevices() {
    // Presence only takes a device away; nothing here switches one on that the settings left off.
    if (!SpaceBallPresent) spaceballenabled = false;
    if (!CybermanPresent) cybermanenabled = false;
    if (!AssassinPresent) assassinenabled = false;
    if (!MousePresent) mouseenabled = false;
    if (!joystickenabled) return;
    // JoysPresent can be indexed because the JoystickPort row limits the port to 0 through MaxJoys
    // - 1. A limit of 0, the default of all four, counts as not calibrated, so a joystick enabled
    // in the file without calibration is switched off again.
    if (!JoysPresent[joystickport] || joyxmax == 0 || joyymax == 0 || joyxmin == 0 ||
        joyymin == 0) {
        joystickenabled = false;
        return;
    }
    // The limits were read with a range of 0 to 65535, so the casts to word lose nothing.
    IN_SetupJoy(joystickport, static_cast<word>(joyxmin), static_cast<word>(joyxmax),
                static_cast<word>(joyymin), static_cast<word>(joyymax));
}

void ReadConfigKeys() {
    ReadSettings(kControls);
    // Both are read into locals and stored only as a supported pair. If the file says 800 but its
    // height is missing at a current 480, the pair 800 by 480 fails and the old size stays.
    int32_t width = iGLOBAL_SCREENWIDTH, height = iGLOBAL_SCREENHEIGHT;
    ReadInt("ScreenWidth", width);
    ReadInt("ScreenHeight", height);
    if (SupportedResolution(width, height)) {
        iGLOBAL_SCREENWIDTH = width;
        iGLOBAL_SCREENHEIGHT = height;
    }
    ReadInt("ViewSize", viewsize, 0, MAXVIEWSIZE);
    // Has to come after the screen size, as the correction uses the new width.
    int32_t scale = 0;
    if (ReadInt("Weaponscale", scale)) G_weaponscale = CorrectedWeaponScale(scale);
    ReadSettings(kDisplay);
    int32_t minutes = 0;
    // The upper limit keeps the product within int32_t: 1022611 minutes make 2147483100 tics, and
    // one more would overflow.
    if (ReadInt("BlankTime", minutes, 0, INT32_MAX / kTicsPerBlankMinute))
        blanktime = minutes * kTicsPerBlankMinute;
    ReadBindings(kBindingKeys, buttonscan, 0, NumCodes - 1);
    ReadBindings(kMouseKeys, buttonmouse, NOBUTTON, kHighestButton);
    ReadBindings(kJoyKeys, buttonjoy, NOBUTTON, kHighestButton);
    ReadInt("JoyMaxX", joyxmax, 0, kHighestAxis);
    ReadInt("JoyMaxY", joyymax, 0, kHighestAxis);
    ReadInt("JoyMinX", joyxmin, 0, kHighestAxis);
    ReadInt("JoyMinY", joyymin, 0, kHighestAxis);
    ReadSettings(kNewGame);
    ReadPassword();
}

}  // namespace

// Runs before the file is read, so it must cover what ReadConfigKeys may find missing.
// MousePresent is copied here and has to be known by then.
void SetConfigDefaultValues() {
    mouseenabled = MousePresent;
    usemouselook = false;
    inverse_mouse = 1;
    usejump = false;
    iG_aimCross = false;
    joystickenabled = false;
    joypadenabled = false;
    joystickport = 0;
    sdl_fullscreen = true;
    iGLOBAL_SCREENWIDTH = kDefaultWidth;
    iGLOBAL_SCREENHEIGHT = kDefaultHeight;
    viewsize = DEFAULTVIEWSIZE;
    G_weaponscale = WeaponScaleForWidth(kDefaultWidth);
    mouseadjustment = 5;
    threshold = 1;
    AutoDetailOn = true;
    fulllight = 0;
    BobbinOn = true;
    DoubleClickSpeed = 20;
    Menuflipspeed = 15;
    DetailLevel = 2;
    fandc = 1;
    MessagesEnabled = true;
    gamestate.autorun = 0;
    gammaindex = 0;
    blanktime = 2 * kTicsPerBlankMinute;
    buttonscan = kDefaultBindings;
    buttonmouse = kDefaultMouse;
    buttonjoy = kDefaultJoy;
    joyxmax = joyymax = joyxmin = joyymin = 0;
    DefaultDifficulty = 2;
    DefaultPlayerCharacter = 0;
    DefaultPlayerColor = 0;
    gamestate.violence = 3;
    passwordstring = DefaultPasswordString();
}

// The order matters: the defaults would overwrite anything read before them from config.zor.
// Without a file CheckDevices is skipped; the joystick is then off by default and the mouse
// already follows MousePresent.
void ReadConfig() {
    ReadSoundConfig();
    ReadScores();
    SetConfigDefaultValues();
    char path[PATH_BUFFER];
    SettingsPath(path, kConfigFile);
    if (FileExists(path) && OpenSettingsFile(path)) {
        ReadConfigKeys();
        // The reader has no handle, so config.zor is closed before ReadBattleConfig opens
        // battle.zor.
        CloseSettingsFile();
        CheckDevices();
    }
    ReadBattleConfig();
    ConfigLoaded = true;
}

void WriteConfigFile() {
    std::string file = ";Vexmoor Configuration File\n\n";
    WriteParameter(file, "Version", SETTINGSVERSION);
    file += "\n;\n";
    WriteSettings(file, kControls);
    file += "; Screen Resolution, supported resolutions: \n; 320x200, 640x480 and 800x600\n";
    WriteParameter(file, "ScreenWidth", iGLOBAL_SCREENWIDTH);
    WriteParameter(file, "ScreenHeight", iGLOBAL_SCREENHEIGHT);
    file += "\n;\n; Size of View port.\n; (smallest) 0 - 10 (largest)\n";
    WriteParameter(file, "ViewSize", viewsize);
    file += "\n;\n; Size of Weaponscale.\n; (smallest) 150 - 600 (largest)\n";
    // The corrected scale is what goes out, so the file holds a number from 150 to 600.
    WriteParameter(file, "Weaponscale", CorrectedWeaponScale(StoredWeaponScale()));
    file += "\n;\n";
    WriteSettings(file, kDisplay);
    file += "; Minutes before screen blanking\n";
    // Division drops part of a minute: 5000 tics are written as 2 and come back as 4200.
    WriteParameter(file, "BlankTime", blanktime / kTicsPerBlankMinute);
    file += "\n;\n";
    WriteBindings(file, "; Scan codes for keyboard buttons\n", kBindingKeys, buttonscan);
    WriteBindings(file, "; Mouse buttons\n", kMouseKeys, buttonmouse);
    WriteBindings(file, "; Joystick buttons\n", kJoyKeys, buttonjoy);
    file += "; Joystick calibration coordinates\n";
    WriteParameter(file, "JoyMaxX", joyxmax);
    WriteParameter(file, "JoyMaxY", joyymax);
    WriteParameter(file, "JoyMinX", joyxmin);
    WriteParameter(file, "JoyMinY", joyymin);
    file += "\n;\n";
    WriteSettings(file, kNewGame);
    // Two digits for each password byte and one place for the closing null.
    char digits[2 * PASSWORDLENGTH + 1];
    ConvertPasswordStringToString(passwordstring, digits);
    // Written last, where ReadPassword looks for it, and as text, since the WriteParameter calls
    // here carry numbers.
    file += "\n;\nSecretPassword         ";
    file += digits;
    file += "\n";
    char path[PATH_BUFFER];
    SettingsPath(path, kConfigFile);
    SaveSettingsFile(path, file);
}

}  // namespace zorv
