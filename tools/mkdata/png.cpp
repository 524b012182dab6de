/*
 * Turns an RGB pixel buffer into a complete PNG held in memory. EncodePng lays out the rows,
 * Stored wraps them in a zlib stream, and Chunk frames each piece with its length and checksum.
 * IHDR has to come first and IEND last.
 */
#include "png.h"

#include <algorithm>
#include <array>

namespace zorv::mkdata {
namespace {

// Works out the CRC of each byte value with the reflected polynomial, so that Crc32 can step a
// byte at a time instead of a bit.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = kCrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void PutBE32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
    PutBE32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so the mark is taken after the length is
    // written.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBE32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks.
Bytes Stored(const Bytes& raw) {
    constexpr size_t kBlock = 65535;
    Bytes out = {0x78, 0x01};
    size_t at = 0;
    // Runs once even for empty input, since the stream needs a final block. 70000 bytes make
    // blocks of 65535 and 4465.
    do {
        const size_t n = std::min(kBlock, raw.size() - at);
        out.push_back(at + n == raw.size() ? 1 : 0);
        out.push_back(static_cast<uint8_t>(n));
        out.push_back(static_cast<uint8_t>(n >> 8));
        // A stored block repeats its length as a one's complement.
        out.push_back(static_cast<uint8_t>(~n));
        out.push_back(static_cast<uint8_t>(~n >> 8));
        out.insert(out.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    // Adler-32 of the raw bytes, without the block headers.
    uint32_t a = 1, b = 0;
    for (const uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    PutBE32(out, b << 16 | a);
    return out;
}

}  // namespace

Bytes EncodePng(int width, int height, const std::vector<uint8_t>& rgb) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBE32(header, width);
    PutBE32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, no interlace
    Chunk(out, "IHDR", header);
    Bytes raw;
    raw.reserve((width * 3 + 1) * height);
    for (int y = 0; y < height; ++y) {
        // Filter type 0: the row follows unchanged.
        raw.push_back(0);
        raw.insert(raw.end(), rgb.begin() + y * width * 3, rgb.begin() + (y + 1) * width * 3);
    }
    Chunk(out, "IDAT", Stored(raw));
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace zorv::mkdata
