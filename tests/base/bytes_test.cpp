#include "base/bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/fatal.h"

namespace zorv {
namespace {

TEST(ByteReaderTest, ReadsLittleEndianFieldsInOrder) {
    const std::vector<uint8_t> bytes = {0xff, 0x80, 0x34, 0x12, 0xfe, 0xff, 0x78, 0x56,
                                        0x34, 0x12, 0xff, 0xff, 0xff, 0xff, 0xab};
    ByteReader in(bytes);
    EXPECT_EQ(in.Int8(), -1);
    EXPECT_EQ(in.UInt8(), 0x80);
    EXPECT_EQ(in.UInt16(), 0x1234);
    EXPECT_EQ(in.Int16(), -2);
    EXPECT_EQ(in.Int32(), 0x12345678);
    EXPECT_EQ(in.UInt32(), 0xffffffffu);
    // 1 + 1 + 2 + 2 + 4 + 4 bytes have been read.
    EXPECT_EQ(in.Offset(), 14u);
    EXPECT_EQ(in.Remaining(), 1u);
    EXPECT_EQ(in.Bytes(1)[0], 0xab);
    EXPECT_FALSE(in.Failed());
}

TEST(ByteReaderTest, RangesAreClosedAtBothEnds) {
    const std::vector<uint8_t> bytes = {0, 127, 0x7f, 0, 0xff, 0xff};
    ByteReader in(bytes, ByteFaults::Flag);
    EXPECT_EQ(in.UInt8(0, 0), 0);
    EXPECT_EQ(in.Int8(0, 127), 127);
    EXPECT_EQ(in.Int16(0, 127), 127);
    EXPECT_EQ(in.Int16(-1, -1), -1);
    EXPECT_FALSE(in.Failed());
}

TEST(ByteReaderTest, FlaggedFaultsStickAndKeepIndicesInRange) {
    const std::vector<uint8_t> bytes = {200, 0, 1, 2, 3};
    ByteReader in(bytes, ByteFaults::Flag);
    EXPECT_EQ(in.Int16(0, 127), 0);  // 200 is outside: the low end stands in for it
    EXPECT_TRUE(in.Failed());
    // The next byte, 1, is outside 5 to 9, so the low end comes back.
    EXPECT_EQ(in.UInt8(5, 9), 5);
    // Byte 2 is next, but a reader that has failed gives 0.
    EXPECT_EQ(in.UInt8(), 0);

    ByteReader shortage(bytes, ByteFaults::Flag);
    EXPECT_EQ(shortage.Int32(), 0x020100c8);
    // One byte is left and two are wanted. That byte is not handed out afterwards either, because
    // the fault sticks.
    EXPECT_EQ(shortage.Int16(), 0);
    EXPECT_TRUE(shortage.Failed());
    EXPECT_TRUE(shortage.Bytes(1).empty());
    std::array<uint8_t, 2> copy = {9, 9};
    // Filled with zeros, so the old contents do not pass for data.
    shortage.Bytes(copy);
    EXPECT_EQ(copy, (std::array<uint8_t, 2>{0, 0}));
}

TEST(ByteReaderTest, FatalFaultsNameWhatWasRead) {
    const std::vector<uint8_t> bytes = {5, 0};
    EXPECT_FATAL((ByteReader(bytes, ByteFaults::Fatal, "lump WALL1").Int32()),
                 "^lump WALL1: ran out of bytes: 4 wanted at offset 0 of 2 ");
    EXPECT_FATAL((ByteReader(bytes, ByteFaults::Fatal, "level 3").Int16(0, 4)),
                 "^level 3: value 5 is outside 0 to 4 ");
}

TEST(ByteWriterTest, WritesWhatTheReaderReads) {
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    out.Int8(-3);
    out.UInt16(0xbeef);
    out.Int32(-123456789);
    out.UInt32(0xcafef00d);
    out.Zeros(2);
    const std::array<uint8_t, 3> name = {'a', 'b', 'c'};
    out.Bytes(name);
    // 1 + 2 + 4 + 4 + 2 + 3 bytes.
    ASSERT_EQ(out.Size(), 16u);
    EXPECT_EQ(bytes[1], 0xef);
    EXPECT_EQ(bytes[2], 0xbe);

    ByteReader in(bytes);
    EXPECT_EQ(in.Int8(), -3);
    EXPECT_EQ(in.UInt16(), 0xbeef);
    EXPECT_EQ(in.Int32(), -123456789);
    EXPECT_EQ(in.UInt32(), 0xcafef00du);
    EXPECT_EQ(in.UInt16(), 0);
    auto tail = in.Bytes(3);
    EXPECT_EQ(std::vector<uint8_t>(tail.begin(), tail.end()),
              std::vector<uint8_t>(name.begin(), name.end()));
    EXPECT_EQ(in.Remaining(), 0u);
}

}  // namespace
}  // namespace zorv
