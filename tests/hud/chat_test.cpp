// Chat entry: keys typed into the input line, the recipient list and what is sent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/host.h"
#include "hud/chat.h"
#include "input/keyboard.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "player/controls.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/settings.h"
#include "state/setup_files.h"
#include "support/actor_world.h"

namespace zorv {
namespace {

// Drives the chat line by feeding scan codes to QueueLetterInput and then reads back the message
// text and the commands written to the local ring. The fixture builds a small world, a command
// ring and an empty message list; Open puts the line in the state the key handler works on and
// notes the current command time. Press and Type change the line, and Commands, Text and Taunt
// look at what was added since Open. A test must therefore call Open before it counts or reads
// commands, and again for each new line.
constexpr const char* kRoom = R"(
map
######
#.>..#
######
)";

// Views the ring slot for a command time as one packet. It refers to the ring itself, so the
// contents last only until the slot is reused.
std::span<byte> LocalSlot(int32_t time) {
    return {LocalCmds[CommandIndex(time)], static_cast<size_t>(GamePacketSize())};
}

class Chat : public ::testing::Test {
protected:
    Chat() : world(kRoom) {
        host::Reset();
        SetConfigDefaultValues();
        ResetControlState();
        world.SpawnPlayer(2, 1, test::kEast);
        // A command ring for every player the tests speak for.
        ShutdownGameCommands();
        numplayers = MAXPLAYERS;
        InitializeGameCommands();
        StartupClientControls();
        InitializeMessages();
        gamestate.teamplay = false;
        numplayers = 4;
        consoleplayer = 0;
        for (int32_t i = 0; i < MAXPLAYERS; i++)
            std::snprintf(PLAYERSTATE[i].codename, sizeof PLAYERSTATE[i].codename, "P%d", i);
        // Starts with no macros defined, so that a macro key finds text only where the test put
        // it.
        for (MacroList& m : DazodarMacros) m = {};
        Keystate.fill(false);
        Keyboard.fill(false);
        Keyhead = Keytail = 0;
    }
    // The constructor begins by shutting the commands down, so this sets them up again, for one
    // player, after the test's own ring is gone.
    ~Chat() override {
        MSG = {};
        Keystate.fill(false);
        ShutdownClientControls();
        ShutdownGameCommands();
        numplayers = 1;
        consoleplayer = 0;
        InitializeGameCommands();
    }
    // Opens the input line as the play loop does.
    void Open(bool directed) {
        MSG = {};
        MSG.messageon = true;
        MSG.directed = directed;
        MSG.rizavedadudidi = -1;
        MSG.towho = directed ? 0 : MSG_DIRECTED_TO_ALL;
        MSG.textnum = AddMessage("_", MSG_MODEM);
        // The length counts the cursor: an empty line holds just "_" and has length 1.
        MSG.length = 1;
        sent = controlupdatetime;
    }
    // Puts one code in the circular queue, lets the handler run, then empties the queue so that no
    // key is seen twice. Keystate is not touched; a test that needs Alt held must set it itself.
    void Press(int32_t scan) {
        KeyboardQueue[Keytail] = scan;
        Keytail = (Keytail + 1) % KeyboardQueueSize;
        QueueLetterInput();
        Keyhead = Keytail;
    }
    // Looks each character up backwards in ScanChars and presses the first code that yields it.
    // The break keeps a character found under two codes from being typed twice, and one with no
    // code is skipped silently.
    void Type(const std::string& text) {
        for (char c : text)
            for (int32_t scan = 0; scan < NumCodes; scan++)
                if (ScanChars[scan] == c) {
                    Press(scan);
                    break;
                }
    }
    std::string Line() const { return Messages[MSG.textnum].Text(); }
    // Commands made since the line opened.
    int32_t Commands() const { return controlupdatetime - sent; }
    COM_TextType Text(int32_t n) { return ReadText(LocalSlot(sent + n)); }
    COM_RizaveDadudidiType Taunt(int32_t n) { return ReadRizaveDadudidi(LocalSlot(sent + n)); }
    bool NameMenuShown() const {
        for (const messagetype& m : Messages)
            if (m.active && m.flags == MSG_NAMEMENU) return true;
        return false;
    }
    // Follows MessageOrder, so the lines come out in row order and not in the order of their slots
    // in Messages.
    std::vector<std::string> ListLines() const {
        std::vector<std::string> lines;
        for (int32_t row = 0; row < TotalMessages; row++) {
            const messagetype& m = Messages[MessageOrder[row]];
            if (m.flags == MSG_NAMEMENU) lines.push_back(m.Text());
        }
        return lines;
    }

    test::ActorWorld world;
    int32_t sent = 0;
};

TEST_F(Chat, TypingEditsTheLineAndEnterSendsIt) {
    Open(false);
    Type("hi");
    EXPECT_EQ(Line(), "hi_");
    Press(sc_BackSpace);
    EXPECT_EQ(Line(), "h_");
    Press(sc_BackSpace);
    Press(sc_BackSpace);  // nothing left to remove
    EXPECT_EQ(Line(), "_");
    // Of 40 characters typed 31 are kept, which with the cursor makes 32. The sent text has the 31
    // without the cursor.
    Type(std::string(40, 'a'));
    EXPECT_EQ(Line(), std::string(31, 'a') + "_");
    Press(sc_Return);
    EXPECT_FALSE(MSG.messageon);
    ASSERT_EQ(Commands(), 1);
    EXPECT_EQ(std::string(Text(0).string), std::string(31, 'a'));
    EXPECT_EQ(Text(0).towho, MSG_DIRECTED_TO_ALL);
    EXPECT_FALSE(Messages[MSG.textnum].active);
    // Every character also went into the cheat ring.
    EXPECT_EQ(LetterQueue[(LastLetter + 31) % 32], 'a');
}

TEST_F(Chat, EmptyLinesAndEscapeSendNothing) {
    Open(false);
    Press(sc_Return);
    EXPECT_FALSE(MSG.messageon);
    EXPECT_EQ(Commands(), 0);
    Open(true);
    Type("x");
    Press(sc_Escape);
    EXPECT_FALSE(MSG.messageon);
    EXPECT_EQ(Commands(), 0);
}

// A taunt key ends the line at once. The taunt goes out first and the typed text follows as a
// second command; with nothing typed there is no second command. Numbers count from zero, so F5
// sends 4.
TEST_F(Chat, FunctionKeysSendTaunts) {
    Open(false);
    Type("yo");
    Press(sc_F5);
    ASSERT_EQ(Commands(), 2);
    EXPECT_EQ(Taunt(0).num, 4);
    EXPECT_EQ(std::string(Text(1).string), "yo");
    Open(false);
    Press(sc_F5);
    ASSERT_EQ(Commands(), 1);
    EXPECT_EQ(Taunt(0).type, COM_REMRIZ);
    EXPECT_EQ(Taunt(0).num, 4);
}

TEST_F(Chat, MacrosReplaceTheLine) {
    DazodarMacros[0] = {1, "Hello there"};
    Open(false);
    Keystate[sc_Alt] = true;
    // A held Enter must not reach the play loop once the macro has ended the line.
    Keyboard[sc_Return] = Keystate[sc_Return] = true;
    Press(sc_1);
    ASSERT_EQ(Commands(), 1);
    EXPECT_EQ(std::string(Text(0).string), "Hello there");
    EXPECT_FALSE(Keyboard[sc_Return] || Keystate[sc_Return]);
    Open(false);
    // Alt is still held from above. Key 3 looks for entry 2, just as key 1 found entry 0; with no
    // macro there the line closes, nothing is sent and a notice appears.
    Press(sc_3);  // macro 2 is not defined
    Keystate[sc_Alt] = false;
    EXPECT_FALSE(MSG.messageon);
    EXPECT_EQ(Commands(), 0);
    bool notice = false;
    for (const messagetype& m : Messages)
        notice |= m.active && m.flags == MSG_CHATNOTICE && std::string(m.Text()) == "No macro.";
    EXPECT_TRUE(notice);
}

// The list skips the sender, so keys and player numbers part after P1: with player 2 sending, key
// 3 means player 3. Keys that match no entry leave the list open and the text unchanged.
TEST_F(Chat, DirectedMessagesPickARecipientFromTheList) {
    consoleplayer = 2;
    Open(true);
    Type("go");
    Press(sc_Return);
    EXPECT_TRUE(MSG.inmenu);
    EXPECT_TRUE(MSG.messageon);
    EXPECT_EQ(ListLines(), (std::vector<std::string>{"Press a key from 0 to 9 to select",
                                                     "who to send your message to:", "1 - P0",
                                                     "2 - P1", "3 - P3", "A - All players"}));
    Press(sc_4);  // no fourth player listed
    EXPECT_TRUE(MSG.inmenu);
    Type("t");  // no teams
    EXPECT_TRUE(MSG.inmenu);
    Press(sc_3);
    EXPECT_FALSE(MSG.messageon);
    EXPECT_FALSE(NameMenuShown());
    ASSERT_EQ(Commands(), 1);
    EXPECT_EQ(std::string(Text(0).string), "go");
    EXPECT_EQ(Text(0).towho, 3);
}

// Ten others use up the keys 1 to 9 and 0, so P10 is reached with 0. The 13 lines are two of
// heading, ten names and the team line, which puts P10 at index 11.
TEST_F(Chat, ElevenPlayersListTenOthersAndNoAllLine) {
    numplayers = 11;
    gamestate.teamplay = true;
    Open(true);
    Type("z");
    Press(sc_Return);
    const std::vector<std::string> lines = ListLines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[11], "0 - P10");
    EXPECT_EQ(lines[12], "T - All team members");
    Press(sc_0);
    ASSERT_EQ(Commands(), 1);
    EXPECT_EQ(Text(0).towho, 10);
}

}  // namespace
}  // namespace zorv
