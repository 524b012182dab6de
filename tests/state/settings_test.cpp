/*
 * Sends the settings through their text files and back in a temporary folder, then does the same
 * for the violence lock and the scores. Most tests set globals, let WriteAndForget save and
 * overwrite them, and call ReadConfig, so what they check can only have come from the files.
 * Between the two steps some tests edit a single line, to show how the reader treats a lost key, a
 * value out of range or another version. ConfigLoaded gates the writing and has to be true before
 * WriteConfig does anything.
 */
#include "state/settings.h"

#include <gtest/gtest.h>

#include "gfx/palette.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "render/view.h"
#include "state/password.h"
#include "state/scores.h"
#include "state/settings_fixture.h"

namespace zorv {
namespace {

using test::SettingsTest;

// Every file is written, the values forgotten, and everything read back.
void WriteAndForget() {
    ConfigLoaded = true;
    WriteConfig();
    SetConfigDefaultValues();
    SetSoundDefaultValues();
    SetBattleDefaultValues();
    // 196 differs from the 17 that the round trip saves, so a volume that isn't read back shows.
    MUvolume = FXvolume = 196;
}

TEST_F(SettingsTest, WrittenSettingsReadBackTheSame) {
    SetConfigDefaultValues();
    usemouselook = true;
    inverse_mouse = -1;
    viewsize = 3;
    iGLOBAL_SCREENWIDTH = 800;
    iGLOBAL_SCREENHEIGHT = 600;
    // A 16.16 fixed-point factor: 420 * 65536 / 168 is 163840, or 2.5. Saving turns it back into
    // 420, the number expected in G_weaponscale after reading.
    weaponscale = 420 * 65536 / 168;  // the renderer's scale is what is stored
    gamestate.autorun = 1;
    buttonscan[14] = 0x2A;  // the autorun button: its key also reads "AutoRun"
    buttonscan[26] = 0x10;
    buttonmouse[5] = 7;
    gammaindex = 5;
    blanktime = 3 * 2100;
    Menuflipspeed = 200;  // slower than the menu offers, and it works
    DefaultPlayerColor = 9;
    passwordstring =
        ConvertPasswordToPasswordString({.pword = {'o', 'p', 'e', 'n'}, .violence = 1});
    // WriteAndForget resets passwordstring, so the test needs its own copy to compare with.
    const auto lock = passwordstring;
    MUvolume = 17;
    NumBits = 8;
    BATTLE_Options[battle_Tag].Gravity = 250000;
    BATTLE_Options[battle_Eluder].Kills = -2;
    BattleSpecialsTimes.GasMaskRespawnTime = 99;
    battlegibs = true;

    WriteAndForget();
    ReadConfig();

    EXPECT_TRUE(usemouselook);
    EXPECT_EQ(inverse_mouse, -1);
    EXPECT_EQ(viewsize, 3);
    EXPECT_EQ(iGLOBAL_SCREENWIDTH, 800);
    EXPECT_EQ(iGLOBAL_SCREENHEIGHT, 600);
    EXPECT_EQ(G_weaponscale, 420);
    EXPECT_EQ(gamestate.autorun, 1);
    EXPECT_EQ(buttonscan[14], 0x2A);
    EXPECT_EQ(buttonscan[26], 0x10);
    EXPECT_EQ(buttonmouse[5], 7);
    EXPECT_EQ(gammaindex, 5);
    EXPECT_EQ(blanktime, 6300);
    EXPECT_EQ(Menuflipspeed, 200);
    EXPECT_EQ(DefaultPlayerColor, 9);
    EXPECT_EQ(passwordstring, lock);
    EXPECT_EQ(MUvolume, 17);
    EXPECT_EQ(NumBits, 8);
    EXPECT_EQ(BATTLE_Options[battle_Tag].Gravity, 250000u);
    EXPECT_EQ(BATTLE_Options[battle_Eluder].Kills, -2);
    EXPECT_EQ(BattleSpecialsTimes.GasMaskRespawnTime, 99);
    EXPECT_TRUE(battlegibs);
    EXPECT_FALSE(Exists("config.zor.tmp"));
}

TEST_F(SettingsTest, AMissingKeyLosesItsValueAndTheNextOne) {
    SetConfigDefaultValues();
    usemouselook = true;
    inverse_mouse = -1;
    usejump = true;
    WriteAndForget();
    // The reader goes through the keys in a fixed order and doesn't search for them. A key taken
    // out of the middle of the format therefore costs a file two settings, not one.
    EditLine("config.zor", "UseMouseLook", "");
    ReadConfig();
    EXPECT_FALSE(usemouselook);   // gone from the file
    EXPECT_EQ(inverse_mouse, 1);  // its key was read as UseMouseLook's, its value as its own
    EXPECT_TRUE(usejump);         // back in step
}

TEST_F(SettingsTest, UnusableValuesKeepTheirDefaults) {
    // The text before the first space in line is the key that EditLine looks for, and the whole of
    // line takes that row's place.
    struct Case {
        const char* line;
        int32_t* value;
        int32_t expected;
    };
    const Case cases[] = {
        {"ViewSize  11", &viewsize, DEFAULTVIEWSIZE},
        {"GammaIndex  8", &gammaindex, 0},
        {"DetailLevel  3", &DetailLevel, 2},
        {"MouseAdjustment  12", &mouseadjustment, 5},
        {"JoystickPort  2", &joystickport, 0},
        {"Fire  128", &buttonscan[0], 0x1D},
        {"MouseButton0  27", &buttonmouse[0], 0},
        {"DblClickJB0  -2", &buttonjoy[4], -1},
        {"DefaultDifficulty  4", &DefaultDifficulty, 2},
        {"DefaultPlayerCharacter  -1", &DefaultPlayerCharacter, 0},
        {"DefaultPlayerColor  11", &DefaultPlayerColor, 0},
        {"ScreenWidth  1024", &iGLOBAL_SCREENWIDTH, 640},
        {"Weaponscale  90", &G_weaponscale, 299},  // by the width of 640
    };
    for (const Case& c : cases) {
        SetConfigDefaultValues();
        WriteAndForget();
        const std::string line(c.line);
        EditLine("config.zor", line.substr(0, line.find(' ')), line);
        *c.value = -12345;
        // The -12345 put in just before is no setting's default. A pass therefore shows that
        // ReadConfig itself supplies the default for a refused value, and doesn't merely leave the
        // variable alone.
        ReadConfig();
        EXPECT_EQ(*c.value, c.expected) << c.line;
    }
    // Sound: a voice count the mixer lacks, and a sample size it lacks.
    const std::pair<const char*, int32_t*> sound[] = {
        {"NumVoices  0", &NumVoices}, {"NumBits  12", &NumBits}, {"FXMode  11", &FXMode}};
    for (const auto& [line, value] : sound) {
        SetSoundDefaultValues();
        WriteAndForget();
        const std::string text(line);
        EditLine("sound.zor", text.substr(0, text.find(' ')), text);
        ReadConfig();
        // Refused values fall back to 16 bits, 8 voices and FXMode 6.
        EXPECT_EQ(*value, value == &NumBits ? 16 : value == &NumVoices ? 8 : 6) << line;
    }
}

TEST_F(SettingsTest, AFileOfAnotherVersionIsDeletedAndTheDefaultsStay) {
    // The lines hold values that differ from the defaults, UseMouseLook 1 against false and
    // MusicMode 0 against 6, so it would show if anything after a wrong version were still taken
    // over. Each file is judged by its own version line.
    WriteText("config.zor", "Version 13\nMouseEnabled 0\nUseMouseLook 1\n");
    WriteText("sound.zor", "Version 15\nMusicMode 0\n");
    WriteText("battle.zor", "");  // no version at all
    ReadConfig();
    EXPECT_FALSE(usemouselook);
    EXPECT_EQ(MusicMode, 6);
    EXPECT_FALSE(Exists("config.zor"));
    EXPECT_FALSE(Exists("sound.zor"));
    EXPECT_FALSE(Exists("battle.zor"));
}

TEST_F(SettingsTest, BattleOptionsOutsideTheirValuesAreCorrected) {
    SetBattleDefaultValues();
    WriteAndForget();
    std::string text = Read("battle.zor");
    // The same keys recur under every battle mode, so a search has to begin at the heading of the
    // mode it is meant for.
    const size_t tag = text.find("; Tag battle options");
    const size_t hunter = text.find("; Hunter battle options");
    auto replaceAfter = [&](size_t from, const std::string& key, const std::string& value) {
        const size_t at = text.find(key, from);
        const size_t end = text.find('\n', at);
        text.replace(at, end - at, key + "  " + value);
    };
    replaceAfter(tag, "LightLevel", "9");
    replaceAfter(tag, "PointGoal", "-5");
    replaceAfter(hunter, "TimeLimit", "0");
    WriteText("battle.zor", text);
    ReadConfig();
    EXPECT_EQ(BATTLE_Options[battle_Tag].LightLevel, 1u);
    // PointGoal in the file is the Kills field in memory. A bad value is replaced by itself, and
    // the rest of the section stays.
    EXPECT_EQ(BATTLE_Options[battle_Tag].Kills, 21);
    EXPECT_EQ(BATTLE_Options[battle_Hunter].TimeLimit, 99u);
}

TEST_F(SettingsTest, NothingIsWrittenBeforeTheSettingsWereRead) {
    ConfigLoaded = false;
    WriteConfig();
    EXPECT_FALSE(Exists("config.zor"));
    // The same gate holds back the scores, so leaving the game early can't overwrite either file
    // with values that were never loaded.
    EXPECT_FALSE(Exists("scores.zor"));
}

TEST_F(SettingsTest, TheLockKeyComesFromTheEnvironment) {
    const ViolenceLock lock{.pword = {'k', 'e', 'y'}, .violence = 2};
    const auto builtin = ConvertPasswordToPasswordString(lock);
    // The key is 26 hexadecimal digits for 13 bytes: twelve for the password and the last for the
    // violence level. Each stored byte is the plain one XORed with its key byte, so the level 2 is
    // stored as 2 ^ 0xcc = 0xce.
    host::SetEnv("ZORV_LOCK_KEY", "00112233445566778899aabbcc");
    const auto keyed = ConvertPasswordToPasswordString(lock);
    EXPECT_NE(builtin, keyed);
    EXPECT_EQ(keyed[0], 'k' ^ 0x00);
    EXPECT_EQ(keyed[12], 2 ^ 0xcc);
    EXPECT_EQ(ConvertPasswordStringToPassword(keyed).pword, lock.pword);
    // Text that doesn't parse as a key counts as no key, and the built-in one is used again.
    host::SetEnv("ZORV_LOCK_KEY", "not a key");
    EXPECT_EQ(ConvertPasswordToPasswordString(lock), builtin);
    // A stored level above 3 unlocks to 0.
    auto stored = builtin;
    // XOR with 2 ^ 7 swaps the hidden 2 for a 7 without knowing the key byte: (2 ^ k) ^ (2 ^ 7) =
    // 7 ^ k.
    stored[12] ^= 2 ^ 7;
    EXPECT_EQ(ConvertPasswordStringToPassword(stored).violence, 0);
    EXPECT_EQ(ConvertPasswordStringToPassword(DefaultPasswordString()).violence, 3);
}

TEST_F(SettingsTest, AScoresFileOfTheWrongSizeIsIgnored) {
    SetDefaultScores();
    Scores[0].score = 5;
    std::vector<byte> bytes = EncodeScores(Scores);
    ASSERT_EQ(bytes.size(), 476u);
    bytes.pop_back();
    dir.Write("scores.zor", bytes);
    ReadScores();
    // Both memory and the file held 5, so 70000 shows that ReadScores goes back to the default
    // table when it turns a file down. One byte too few, 475 instead of 476, is enough for that.
    EXPECT_EQ(Scores[0].score, 70000);
    EXPECT_STREQ(Scores[3].name, "The Pims");
}

TEST_F(SettingsTest, AScoreNameWithoutItsEndStaysInItsField) {
    SetDefaultScores();
    std::vector<byte> bytes = EncodeScores(Scores);
    // The name fills bytes 0 to 57 and the score begins at 60, so bytes 58 and 59 lie between
    // them.
    std::fill(bytes.begin(), bytes.begin() + 58, 'A');  // no NUL in the first name
    bytes[60] = 0x39;                                   // score 0x3039 = 12345
    bytes[61] = 0x30;
    bytes[62] = bytes[63] = 0;
    dir.Write("scores.zor", bytes);
    ReadScores();
    // The reader has to end the name itself: the 58th byte becomes the NUL and 57 letters remain.
    // Without it, strlen would run on into the score.
    EXPECT_EQ(std::strlen(Scores[0].name), 57u);
    EXPECT_EQ(Scores[0].score, 12345);
    EXPECT_EQ(Scores[6].completed, 1);
}

}  // namespace
}  // namespace zorv
