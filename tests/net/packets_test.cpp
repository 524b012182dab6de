/*
 * Checks how packets are measured, sent with a CRC and read back, and how the words of a command
 * line become a communication block. The size tests work on bare byte vectors. The staging tests
 * point the global transport and block at a fixture: WritePacket leaves its result in `block` and
 * in the transport's `sent`, and ReadPacket takes what Deliver has queued. The last test runs
 * InitZorvNET once for each row of its table. The globals are shared between tests, so those that
 * set them put them back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/errors.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/memory_transport.h"
#include "net/packets.h"
#include "net/transport.h"
#include "support/fatal.h"

namespace zorv {
namespace {

TEST(PacketSize, EachTypeHasItsSize) {
    const struct {
        byte type;
        int32_t size;
    } table[] = {{1, 16}, {2, 12}, {3, 12},  {4, 44},   {5, 8},   {6, 8},    {8, 12},
                 {10, 8}, {11, 8}, {12, 11}, {15, 20},  {16, 20}, {17, 296}, {18, 2},
                 {19, 8}, {20, 8}, {21, 28}, {22, 273}, {23, 8},  {24, 8},   {25, 8}};
    for (const auto& row : table) EXPECT_EQ(GetTypeSize(row.type), row.size) << int{row.type};
    for (byte bad : {0, 7, 9, 13, 14, 26, 255})
        EXPECT_FATAL(GetTypeSize(bad), "Unhandled packet type in GetPacketSize type=");
}

TEST(PacketSize, AServerPacketIsMeasuredOverItsCommands) {
    // Eleven players sending no-change commands.
    std::vector<byte> pkt(9 + 11 * 8, 0);
    // The count is at byte 8 and the commands start at byte 9, so eleven of 8 bytes make 9 + 88 =
    // 97.
    pkt[0] = COM_SERVER;
    pkt[8] = 11;
    for (int i = 0; i < 11; i++) pkt[9 + i * 8] = COM_DELTANULL;
    EXPECT_EQ(GetPacketSize(pkt), 11);
    EXPECT_EQ(GetServerPacketSize(pkt), 97);
    EXPECT_EQ(MeasuredPacketLength(pkt), 97);
    // A count beyond the bytes, or a contained command of no known type, is malformed.
    pkt[8] = 12;
    // Twelve commands would need 9 + 12 * 8 = 105 bytes, and 97 are there.
    EXPECT_EQ(MeasuredPacketLength(pkt), -1);
    pkt[8] = 11;
    pkt[9] = 99;
    EXPECT_EQ(MeasuredPacketLength(pkt), -1);
    EXPECT_EQ(MeasuredPacketLength(std::vector<byte>{COM_DELTA, 0, 0}), -1);
    // GetTypeSize ends in a fatal error on type 14; measuring the same type gives -1, which a
    // caller can act on.
    EXPECT_EQ(MeasuredPacketLength(std::vector<byte>{14}), -1);
}

class Staging : public ::testing::Test {
protected:
    Staging() {
        SetTransport(&net);
        zorvcom = &block;
        block = {};
        networkgame = true;
    }
    // The globals point at members of this object, so they are cleared before the members are
    // destroyed.
    ~Staging() override {
        SetTransport(nullptr);
        zorvcom = nullptr;
        networkgame = false;
    }
    zorvcom_t block{};
    test::MemoryTransport net;
};

TEST_F(Staging, APacketGoesOutWithItsCrcAndAServerNumbersFromOne) {
    std::vector<byte> pkt(2046, 0);
    pkt[0] = COM_DELTANULL;
    block.client = 0;
    WritePacket(pkt, 3);
    // 2046 bytes and two of CRC fill 2048 exactly; the byte added further down is one too many.
    EXPECT_EQ(block.datalength, 2048);
    word crc = CalculateCRC(pkt);
    EXPECT_EQ(block.data[2046], crc & 0xFF);
    EXPECT_EQ(block.data[2047], crc >> 8);
    ASSERT_EQ(net.sent.size(), 1u);
    // A server's player 3 is node 4, while a client's destination 1 goes out unchanged.
    EXPECT_EQ(net.sent[0].node, 4);
    block.client = 1;
    WritePacket(std::vector<byte>{COM_DELTANULL, 0, 0, 0, 0, 0, 0, 0}, 1);
    EXPECT_EQ(net.sent[1].node, 1);

    pkt.push_back(0);
    EXPECT_FATAL(WritePacket(pkt, 0), "WritePacket: Overflowed buffer");
    EXPECT_FATAL(WritePacket(std::vector<byte>{0, 0}, 0), "Packet type = 0");
}

TEST_F(Staging, AReceivedPacketIsCheckedAgainstItsCrc) {
    EXPECT_FALSE(ReadPacket());
    net.Deliver(2, {COM_PAUSE, 0, 0, 0, 7, 0, 0, 0});
    net.Deliver(2, {COM_PAUSE, 0, 0, 0, 8, 0, 0, 0}, true);
    ASSERT_TRUE(ReadPacket());
    EXPECT_EQ(badpacket, 0);
    EXPECT_EQ(block.remotenode, 2);
    EXPECT_EQ(ZORVpacketlength, 8);
    EXPECT_EQ(ZORVpacket[4], 7);
    // A damaged packet still counts as read: the result says that one came, and badpacket whether
    // its CRC held.
    ASSERT_TRUE(ReadPacket());
    EXPECT_NE(badpacket, 0);
}

TEST(InitZorvNET, TheWordsOfTheCommandLineDescribeTheBlock) {
    const struct {
        std::vector<const char*> words;
        int16_t consoleplayer, numplayers, client, voice;
    } table[] = {
        {{"zorv", "net", "server", "players", "3"}, 1, 3, 0, 0},
        {{"zorv", "net", "server", "standalone", "players", "5", "rizavedadudidi"}, 0, 5, 0, 1},
        {{"zorv", "net", "server", "players"}, 1, 2, 0, 0},
        // A value is never itself read as a word.
        {{"zorv", "net", "connect", "server", "port", "9"}, 3, 4, 1, 0},
    };
    test::MemoryTransport net;
    // For the client row, the transport's Start makes these consoleplayer 2 + 1 = 3 and numplayers
    // 4.
    net.clientplayer = 2;
    net.clientplayers = 4;
    for (const auto& row : table) {
        SetTransport(&net);
        _argc = static_cast<int>(row.words.size());
        _argv = const_cast<char**>(row.words.data());
        quiet = true;
        ComStarted = false;
        InitZorvNET();
        EXPECT_EQ(zorvcom->consoleplayer, row.consoleplayer) << row.words[2];
        EXPECT_EQ(zorvcom->numplayers, row.numplayers);
        EXPECT_EQ(zorvcom->client, row.client);
        EXPECT_EQ(zorvcom->rizavedadudidi, row.voice);
        EXPECT_EQ(zorvcom->gametype, NETWORKGAMETYPE);
        EXPECT_EQ(zorvcom->ticstep, 1);
    }
    // The transport is a local and _argv points into `table`, so neither may stay set after the
    // test.
    SetTransport(nullptr);
    zorvcom = nullptr;
    _argc = 0;
    _argv = nullptr;
    quiet = false;
}

}  // namespace
}  // namespace zorv
