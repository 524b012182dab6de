#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "audiolib/fx_man.h"
#include "base/audio_lock.h"
#include "battle/battle.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/live_voice.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "state/messages.h"

namespace zorv {
namespace {

std::vector<byte> VoicePiece(byte code, byte fill, int32_t time) {
    std::vector<byte> pkt(LARGEPACKETSIZE, fill);
    std::fill(pkt.begin(), pkt.begin() + SOUNDPIECEOFFSET, byte{0});
    pkt[0] = COM_SOUNDANDDELTA;
    StampCommandTime(pkt, time);
    pkt[SOUNDPIECEOFFSET] = code;
    return pkt;
}

// A listener's machine: player 0 at the console, the sound library running. The test holds
// the sound lock throughout and asks for the voice's blocks itself, as the mixer would.
class Voice : public ::testing::Test {
protected:
    void SetUp() override {
        if (FX_Init(1, 8, 2, 16, 11025) != FX_Ok) GTEST_SKIP() << FX_ErrorString(FX_Error);
        SD_Started = true;
        numplayers = 2;
        consoleplayer = 0;
        ShutdownGameCommands();
        InitializeGameCommands();
    }
    void TearDown() override {
        ShutdownGameCommands();
        SD_Started = false;
        FX_Shutdown();
        numplayers = 1;
    }
    // The next block the voice is fed: its bytes, or empty.
    std::vector<byte> NextBlock() {
        const uint8_t* ptr = nullptr;
        uint32_t length = 0;
        SD_UpdatePlaybackSound(&ptr, &length);
        if (ptr == nullptr) return {};
        return {ptr, ptr + length};
    }
    AudioLockGuard lock;
};

TEST_F(Voice, PiecesPlayInOrderAndTheEndReleasesTheVoice) {
    ProcessSoundAndDeltaPacket(VoicePiece(COM_SOUND_START, 1, 40), 1);
    ProcessSoundAndDeltaPacket(VoicePiece(COM_SOUND_BUFFERSIZE, 2, 41), 1);
    EXPECT_EQ(NextBlock(), std::vector<byte>(256, 1));
    EXPECT_EQ(NextBlock(), std::vector<byte>(256, 2));
    EXPECT_TRUE(NextBlock().empty());  // a gap in the stream: asked again later
    ProcessSoundAndDeltaPacket(VoicePiece(COM_SOUND_END, 3, 42), 1);
    EXPECT_TRUE(NextBlock().empty());  // stops the voice and lets the ring go
    // The move itself went into the speaker's ring; a new stream can start.
    EXPECT_TRUE(IsPlayerCommandReady(1, 41));
    ProcessSoundAndDeltaPacket(VoicePiece(COM_SOUND_START, 4, 43), 1);
    EXPECT_EQ(NextBlock(), std::vector<byte>(256, 4));
}

TEST_F(Voice, ASpeakerDoesNotHearItselfAndAnEndAloneDoesNothing) {
    ProcessSoundAndDeltaPacket(VoicePiece(COM_SOUND_START, 1, 40), 0);
    EXPECT_TRUE(NextBlock().empty());
    ProcessSoundAndDeltaPacket(VoicePiece(COM_SOUND_END, 1, 41), 1);
    EXPECT_TRUE(NextBlock().empty());
    // Recording never starts here: the library offers none, and nothing is left behind.
    rizavedadudidi = 1;
    EXPECT_FALSE(SD_StartRecordingSound());
    EXPECT_FALSE(SD_SoundDataReady());
    std::vector<byte> piece(256);
    EXPECT_EQ(SD_GetSoundData(piece), SD_NOSOUNDDATA);
    rizavedadudidi = 0;
}

TEST(Taunts, OnlyTheirRecipientsSeeThem) {
    numplayers = 3;
    consoleplayer = 0;
    BATTLE_Team = {0, 1, 0};
    std::snprintf(PLAYERSTATE[2].codename, sizeof PLAYERSTATE[2].codename, "KESTREL");
    std::snprintf(PLAYERSTATE[1].codename, sizeof PLAYERSTATE[1].codename, "RAVEN");
    const struct {
        int32_t player, towho;
        bool shown;
    } table[] = {{1, 254, false}, {2, 254, true}, {1, 255, true}, {1, 2, false}, {1, 0, true}};
    for (const auto& row : table) {
        InitializeMessages();
        COM_RizaveDadudidiType taunt{};
        taunt.type = COM_REMRIZ;
        taunt.player = static_cast<byte>(row.player);
        taunt.num = 9;
        taunt.towho = static_cast<byte>(row.towho);
        std::vector<byte> pkt(12);
        WriteRizaveDadudidi(pkt, taunt);
        ProcessRizaveDadudidi(pkt);
        EXPECT_EQ(TotalMessages, row.shown ? 1 : 0) << row.player << " to " << row.towho;
        if (row.shown && TotalMessages == 1) {
            std::string want =
                std::string("(\x81 RD from ") + PLAYERSTATE[row.player].codename + ")";
            bool found = false;
            for (const messagetype& m : Messages) found |= m.active && m.Text() == want;
            EXPECT_TRUE(found) << want;
        }
    }
    BATTLE_Team.fill(0);
    numplayers = 1;
}

}  // namespace
}  // namespace zorv
