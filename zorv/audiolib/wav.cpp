// RIFF WAVE voices: 8-bit or 16-bit mono PCM whose data chunk follows the format chunk.
#include <algorithm>
#include <cstring>

#include "audiolib/driver.h"
#include "audiolib/voices.h"
#include "base/bytes.h"

namespace zorv {
namespace {

// The samples are a view into the caller's file bytes, not a copy. ReadWav fills this in only when
// it succeeds.
struct WavSound {
    uint32_t rate;
    int32_t bits;
    std::span<const uint8_t> samples;
};

// These headers are filled field by field through ByteReader, so the layout and padding of the
// structs do not matter. file_size is read only to step over it.
struct riff_header {
    char RIFF[4];
    uint32_t file_size;
    char WAVE[4];
    char fmt[4];
    uint32_t format_size;
};

struct format_header {
    uint16_t wFormatTag;
    uint16_t nChannels;
    uint32_t nSamplesPerSec;
    uint32_t nAvgBytesPerSec;
    uint16_t nBlockAlign;
    uint16_t nBitsPerSample;
};

struct data_header {
    char DATA[4];
    uint32_t size;
};

// Bytes before the format fields: RIFF, file size, WAVE, the "fmt " tag and the format size, 4
// each.
constexpr size_t FormatOffset = 20;
constexpr uint16_t FormatPCM = 1;

void Tag(ByteReader& in, char (&tag)[4]) {
    std::span<const uint8_t> bytes = in.Bytes(4);
    // After a failed read the tag is all zeros, so it matches none of the expected texts.
    std::memset(tag, 0, 4);
    if (bytes.size() == 4) std::memcpy(tag, bytes.data(), 4);
}

// Tags have no terminator, so exactly four characters are compared; "fmt " needs its trailing
// space.
bool Is(const char (&tag)[4], const char* text) {
    return std::memcmp(tag, text, 4) == 0;
}

// The sound of a WAV file, or false when it is not one that plays. Data that the file claims
// beyond its end is cut off.
bool ReadWav(std::span<const uint8_t> data, WavSound& wav) {
    ByteReader in(data, ByteFaults::Flag, "WAV file");
    riff_header riff{};
    Tag(in, riff.RIFF);
    riff.file_size = in.UInt32();
    Tag(in, riff.WAVE);
    Tag(in, riff.fmt);
    riff.format_size = in.UInt32();
    format_header format{};
    format.wFormatTag = in.UInt16();
    format.nChannels = in.UInt16();
    format.nSamplesPerSec = in.UInt32();
    format.nAvgBytesPerSec = in.UInt32();
    format.nBlockAlign = in.UInt16();
    format.nBitsPerSample = in.UInt16();
    // Failed() is tested first: once it is false, data holds at least 36 bytes, so the subtraction
    // of FormatOffset further down cannot wrap.
    if (in.Failed() || !Is(riff.RIFF, "RIFF") || !Is(riff.WAVE, "WAVE") || !Is(riff.fmt, "fmt ") ||
        format.wFormatTag != FormatPCM || format.nChannels != 1 ||
        (format.nBitsPerSample != 8 && format.nBitsPerSample != 16) || format.nSamplesPerSec == 0 ||
        riff.format_size > data.size() - FormatOffset) {
        return false;
    }
    // The data chunk must follow the format chunk directly.
    size_t dataOffset = FormatOffset + riff.format_size;
    ByteReader chunk(data.subspan(dataOffset), ByteFaults::Flag, "WAV file");
    data_header header{};
    Tag(chunk, header.DATA);
    header.size = chunk.UInt32();
    if (chunk.Failed() || !Is(header.DATA, "data")) return false;
    wav.rate = format.nSamplesPerSec;
    wav.bits = format.nBitsPerSample;
    // Remaining() already excludes the 8 header bytes. A chunk that claims 1000 bytes when 600 are
    // left yields 600.
    wav.samples = data.subspan(dataOffset + 8, std::min<size_t>(header.size, chunk.Remaining()));
    return true;
}

}  // namespace

// Loop positions count samples, not bytes, and loopend is exclusive. The voice keeps pointers into
// data, so those bytes must stay in place for as long as it plays.
int32_t MV_PlayLoopedWAV(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         int32_t pitchoffset, int32_t vol, int32_t left, int32_t right,
                         int32_t priority, uint32_t callbackval) {
    SoundLock lock;
    WavSound wav{};
    // The file is checked before a voice is requested, so a rejected file takes no voice.
    if (!ReadWav(data, wav)) {
        MV_ErrorCode = MV_InvalidWAVFile;
        return MV_Error;
    }
    VoiceNode* voice = MV_NewVoice(priority);
    if (voice == nullptr) return MV_Error;
    MV_SetupVoice(*voice, WAV, MV_GetNextRawBlock, wav.rate, pitchoffset);
    voice->bits = wav.bits;
    int32_t bytesPerSample = wav.bits / 8;
    // Rounds down to whole samples: 1001 bytes of 16-bit data give 500 samples, and DataEnd leaves
    // out the odd byte.
    auto samples = static_cast<int32_t>(wav.samples.size() / bytesPerSample);
    voice->DataStart = wav.samples.data();
    voice->DataEnd = wav.samples.data() + samples * bytesPerSample;
    voice->NextBlock = wav.samples.data();
    // A loopstart outside the sound means no loop, and the block is the whole sound.
    if (loopstart < 0 || loopstart >= samples) {
        voice->BlockLength = static_cast<uint32_t>(samples);
    } else {
        // With 1000 samples, loopstart 200 and loopend 2000, end becomes 1000 and LoopSize 800; in
        // 16-bit data LoopStart is then 400 bytes in.
        int32_t end = loopend < 0 || loopend > samples ? samples : loopend;
        voice->BlockLength = static_cast<uint32_t>(end);
        if (end > loopstart) {
            voice->LoopStart = wav.samples.data() + loopstart * bytesPerSample;
            voice->LoopEnd = wav.samples.data() + end * bytesPerSample;
            voice->LoopSize = static_cast<uint32_t>(end - loopstart);
        }
    }
    voice->callbackval = callbackval;
    return MV_StartVoice(*voice, vol, left, right);
}

int32_t MV_PlayWAV(std::span<const uint8_t> data, int32_t pitchoffset, int32_t vol, int32_t left,
                   int32_t right, int32_t priority, uint32_t callbackval) {
    // A loopstart of -1 selects the path without a loop.
    return MV_PlayLoopedWAV(data, -1, -1, pitchoffset, vol, left, right, priority, callbackval);
}

int32_t MV_PlayWAV3D(std::span<const uint8_t> data, int32_t pitchoffset, int32_t angle,
                     int32_t distance, int32_t priority, uint32_t callbackval) {
    // MV_PlayLoopedWAV takes a SoundLock again beneath this one, so the lock has to be re-entrant.
    SoundLock lock;
    int32_t vol, left, right;
    MV_Pan3DVolumes(angle, distance, vol, left, right);
    return MV_PlayWAV(data, pitchoffset, vol, left, right, priority, callbackval);
}

}  // namespace zorv
