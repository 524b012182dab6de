// RIFF WAVE voices: 8-bit or 16-bit mono PCM whose data chunk follows the format chunk.
#include <algorithm>
#include <cstring>

#include "audiolib/driver.h"
#include "audiolib/voices.h"
#include "base/bytes.h"

namespace zorv {
namespace {

struct WavSound {
    uint32_t rate;
    int32_t bits;
    std::span<const uint8_t> samples;
};

bool Tag(std::span<const uint8_t> tag, const char* text) {
    return tag.size() == 4 && std::memcmp(tag.data(), text, 4) == 0;
}

// The sound of a WAV file, or false when it is not one that plays. Data that the file claims
// beyond its end is cut off.
bool ReadWav(std::span<const uint8_t> data, WavSound& wav) {
    ByteReader in(data, ByteFaults::Flag, "WAV file");
    bool riff = Tag(in.Bytes(4), "RIFF");
    in.UInt32();  // file_size
    bool wave = Tag(in.Bytes(4), "WAVE");
    bool fmt = Tag(in.Bytes(4), "fmt ");
    uint32_t format_size = in.UInt32();
    uint16_t wFormatTag = in.UInt16();
    uint16_t nChannels = in.UInt16();
    wav.rate = in.UInt32();
    in.UInt32();  // nAvgBytesPerSec
    in.UInt16();  // nBlockAlign
    uint16_t nBitsPerSample = in.UInt16();
    if (in.Failed() || !riff || !wave || !fmt || wFormatTag != 1 || nChannels != 1 ||
        (nBitsPerSample != 8 && nBitsPerSample != 16) || wav.rate == 0 ||
        format_size > data.size() - 20) {
        return false;
    }
    ByteReader chunk(data.subspan(20 + format_size), ByteFaults::Flag, "WAV file");
    bool isData = Tag(chunk.Bytes(4), "data");
    uint32_t size = chunk.UInt32();
    if (chunk.Failed() || !isData) return false;
    size = static_cast<uint32_t>(std::min<size_t>(size, chunk.Remaining()));
    wav.bits = nBitsPerSample;
    wav.samples = data.subspan(20 + format_size + 8, size);
    return true;
}

}  // namespace

int32_t MV_PlayLoopedWAV(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         int32_t pitchoffset, int32_t vol, int32_t left, int32_t right,
                         int32_t priority, uint32_t callbackval) {
    SoundLock lock;
    WavSound wav{};
    if (!ReadWav(data, wav)) {
        MV_ErrorCode = MV_InvalidWAVFile;
        return MV_Error;
    }
    VoiceNode* voice = MV_NewVoice(priority);
    if (voice == nullptr) return MV_Error;
    MV_SetupVoice(*voice, WAV, MV_GetNextRawBlock, wav.rate, pitchoffset);
    voice->bits = wav.bits;
    int32_t bytesPerSample = wav.bits / 8;
    auto samples = static_cast<int32_t>(wav.samples.size() / bytesPerSample);
    voice->DataStart = wav.samples.data();
    voice->DataEnd = wav.samples.data() + samples * bytesPerSample;
    voice->NextBlock = wav.samples.data();
    if (loopstart < 0 || loopstart >= samples) {
        voice->BlockLength = static_cast<uint32_t>(samples);
    } else {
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
    return MV_PlayLoopedWAV(data, -1, -1, pitchoffset, vol, left, right, priority, callbackval);
}

int32_t MV_PlayWAV3D(std::span<const uint8_t> data, int32_t pitchoffset, int32_t angle,
                     int32_t distance, int32_t priority, uint32_t callbackval) {
    SoundLock lock;
    int32_t vol, left, right;
    MV_Pan3DVolumes(angle, distance, vol, left, right);
    return MV_PlayWAV(data, pitchoffset, vol, left, right, priority, callbackval);
}

}  // namespace zorv
