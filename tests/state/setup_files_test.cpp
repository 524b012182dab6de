/*
 * Writes the two setup files by hand and checks what ReadSETUPFiles puts into the alternate file
 * records, the code name and the macros. zorv.zor is used for one start and then deleted, even
 * when nothing in it can be used. setup.zor is read by position, so the tests pad it with filler
 * lines to bring each key to its place.
 */
#include "state/setup_files.h"

#include <gtest/gtest.h>

#include <string>

#include "state/settings_fixture.h"
#include "support/fatal.h"

namespace zorv {
namespace {

using test::SettingsTest;

class SetupFilesTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // These are globals that outlive a test. Resetting them to "foo.foo" with avail 0 lets a
        // test tell an untouched record from one that was filled.
        for (AlternateInformation* info : {&RemoteSounds, &GameLevels, &BattleLevels})
            *info = {".", 0, "foo.foo"};
        DazodarMacros = {};
        CodeName[0] = '\0';
    }

    static std::string Lines(int count) {
        std::string text;
        for (int i = 0; i < count; i++) text += "; line\n";
        return text;
    }
};

TEST_F(SetupFilesTest, TheOneShotFileNamesTheUserFilesAndIsGoneAfterOneStart) {
    WriteText("zorv.zor",
              "; written by the setup program\nREMOTESOUNDFILE ~\n"
              "GAMELEVELFILE my levels.zvl\nDAZODARLEVELFILE arena.zvc\n");
    ReadSETUPFiles();
    EXPECT_FALSE(Exists("zorv.zor"));
    // A ~ stands for no file: the record keeps its old name and stays unavailable.
    EXPECT_EQ(RemoteSounds.avail, 0);
    EXPECT_STREQ(RemoteSounds.file, "foo.foo");
    EXPECT_EQ(GameLevels.avail, 1);
    EXPECT_STREQ(GameLevels.file, "my levels.zvl");
    EXPECT_STREQ(BattleLevels.file, "arena.zvc");

    WriteText("zorv.zor", "; a file the reader cannot use\nSOMETHING else\n");
    ReadSETUPFiles();
    EXPECT_FALSE(Exists("zorv.zor"));
}

TEST_F(SetupFilesTest, LongNamesAndMacrosAreCutToTheirFields) {
    const std::string longmacro(40, 'm');
    // The counts 9 and 17 matter: they carry the reader to the path keys and, after CODENAME, to
    // the macros. Changing either would put the keys where they aren't looked for.
    std::string text = Lines(9) + "GAMELEVELPATH /home/levels\nCODENAME Longername\n" + Lines(17);
    text += "MACRO1 " + longmacro + "\nMACRO2 ~ none\nMACRO3 hello there\n";
    WriteText("setup.zor", text);
    ReadSETUPFiles();
    EXPECT_STREQ(RemoteSounds.path, ".");  // its key was not at its place
    EXPECT_STREQ(GameLevels.path, "/home/levels");
    // The code name is cut to 8 characters and a macro to 32, whatever the length in the file.
    EXPECT_STREQ(CodeName, "Longerna");
    EXPECT_EQ(DazodarMacros[0].avail, 1);
    EXPECT_EQ(std::string(DazodarMacros[0].macro), longmacro.substr(0, 32));
    EXPECT_EQ(DazodarMacros[1].avail, 0);
    EXPECT_STREQ(DazodarMacros[2].macro, "hello there");
    EXPECT_EQ(DazodarMacros[3].avail, 0);  // the file ended
}

TEST_F(SetupFilesTest, ASetupFileWithoutACodeNameIsFatal) {
    // Only the CODENAME line is gone compared with the test above. A path key out of place is put
    // up with, but the code name is required.
    WriteText("setup.zor", Lines(9) + "GAMELEVELPATH here\n" + Lines(17));
    EXPECT_FATAL(ReadSETUPFiles(), "Can't find CODENAME token.");
}

}  // namespace
}  // namespace zorv
