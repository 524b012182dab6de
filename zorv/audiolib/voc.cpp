// Creative Voice File voices: a chain of typed blocks of sound, silence, repeats and
// parameters. Blocks are read one at a time while the voice plays; a block that claims more
// bytes than the file has is cut off at the file's end.
#include <algorithm>
#include <cstring>

#include "audiolib/driver.h"
#include "audiolib/voices.h"
#include "base/bytes.h"

namespace zorv {
namespace {

constexpr char VocSignature[] = "Creative Voice File";
// Leaves out the terminating null, so just the letters are compared.
constexpr size_t VocSignatureLength = 19;
constexpr uint32_t RepeatForever = 0xFFFF;

// The values are the type bytes found in the file. VocNewFormat has to stay the highest, because
// the reader ends the voice on anything above it.
enum VocBlock : int32_t {
    VocTerminator = 0,
    VocSoundData = 1,
    VocContinuation = 2,
    VocSilence = 3,
    VocMarker = 4,
    VocText = 5,
    VocRepeatStartBlock = 6,
    VocRepeatEndBlock = 7,
    VocExtended = 8,
    VocNewFormat = 9,
};

// Takes the 16-bit form of the constant; a sound block's single byte is multiplied by 256 first. A
// byte of 165 gives 42240, and 256000000 / 23296 is 10989 Hz. The limit keeps the divisor at 1 or
// more.
uint32_t RateOfTimeConstant(uint32_t timeconstant) {
    return 256000000u / (65536u - std::min<uint32_t>(timeconstant, 65535u));
}

playbackstatus EndVoc(VoiceNode& voice) {
    voice.Playing = 0;
    return NoMoreData;
}

// Starts a block of `bytes` bytes of samples at the voice's rate and sample size.
playbackstatus PlayBlock(VoiceNode& voice, const uint8_t* samples, uint32_t bytes) {
    uint32_t bytesPerSample = static_cast<uint32_t>(voice.bits / 8);
    // The caller's loop, given in bytes of the block that holds it, becomes positions once
    // that block is reached.
    if (voice.VocRequestedLoopStart >= 0 && voice.LoopStart == nullptr &&
        static_cast<uint32_t>(voice.VocRequestedLoopStart) < bytes) {
        auto start = static_cast<uint32_t>(voice.VocRequestedLoopStart);
        auto end = static_cast<uint32_t>(voice.VocRequestedLoopEnd);
        voice.LoopStart = samples + start;
        // The end is exclusive and the block is cut there: a start of 1000 and an end of 3000 in
        // 5000 bytes of 8-bit sound play 3000 samples, then repeat the last 2000. LoopEnd is set
        // in this case alone, which tells the reader to repeat as soon as this block runs out;
        // otherwise the loop waits for the terminator.
        if (voice.VocRequestedLoopEnd > voice.VocRequestedLoopStart && end < bytes) {
            voice.LoopEnd = samples + end;
            bytes = end;
            voice.LoopSize = (end - start) / bytesPerSample;
        } else {
            // The end lies further on: the loop runs to the end of this block's samples.
            voice.LoopSize = (bytes - start) / bytesPerSample;
        }
    }
    voice.BlockLength = bytes / bytesPerSample;
    // The callers take this as nothing to play here and go on to the next block; it does not end
    // the voice.
    if (voice.BlockLength == 0) return NoMoreData;
    voice.VocRepeatHasSound = true;
    // Rate and sample size can change from block to block, so step and mixer are chosen anew
    // before the window is taken.
    MV_SetVoiceRate(voice);
    MV_SetVoiceMixMode(voice);
    return MV_TakeWindow(voice, samples);
}

playbackstatus ReplayLoop(VoiceNode& voice) {
    voice.BlockLength = voice.LoopSize;
    voice.position = 0;
    voice.length = 0;
    return MV_TakeWindow(voice, voice.LoopStart);
}

// Finishes the windows of the current block first, then repeats a loop that ends inside it, and
// only then reads further blocks until one gives sound or the voice ends.
playbackstatus MV_GetNextVOCBlock(VoiceNode& voice) {
    if (voice.BlockLength > 0) {
        return MV_TakeWindow(voice, MV_NextWindowStart(voice));
    }
    if (voice.length > 0 && voice.LoopEnd != nullptr && voice.LoopSize > 0) {
        return ReplayLoop(voice);
    }

    while (true) {
        const uint8_t* block = voice.NextBlock;
        if (block == nullptr || block >= voice.DataEnd) return EndVoc(voice);
        int32_t type = block[0];
        // Saved before it is overwritten, since sound and repeat-end blocks depend on what
        // directly precedes them.
        int32_t lastType = voice.VocLastType;
        voice.VocLastType = type;
        if (type > VocNewFormat) return EndVoc(voice);
        // A terminator is a single byte without a size, so it is handled before the check for a
        // four-byte header. NextBlock stays on it, which brings the reader back here after each
        // pass of the loop.
        if (type == VocTerminator) {
            if (voice.LoopStart != nullptr && voice.LoopSize > 0 && voice.LoopStart < block) {
                return ReplayLoop(voice);
            }
            return EndVoc(voice);
        }
        if (voice.DataEnd - block < 4) return EndVoc(voice);
        // The size is 24 bits, low byte first: 0x10, 0x27, 0x00 mean 10000.
        uint32_t size = block[1] | block[2] << 8 | block[3] << 16;
        const uint8_t* data = block + 4;
        size = std::min<uint32_t>(size, static_cast<uint32_t>(voice.DataEnd - data));
        // Moved on before the contents are looked at, so leaving the switch at any point continues
        // with the following block.
        voice.NextBlock = data + size;
        ByteReader in(std::span<const uint8_t>(data, size), ByteFaults::Flag, "VOC block");

        switch (type) {
            case VocSoundData: {
                uint32_t timeconstant = in.UInt8() * 256u;
                uint32_t pack = in.UInt8();
                if (in.Failed()) break;
                // An extended block directly before this one replaces its rate and packing; an
                // unplayable one is turned into a pack value that skips the sound.
                if (lastType == VocExtended) {
                    timeconstant = voice.VocExtendedRate;
                    pack = voice.VocExtendedValid ? 0 : 1;
                }
                bool playable = pack == 0;
                voice.VocExtendedValid = true;
                if (!playable) break;
                voice.bits = 8;
                voice.SamplingRate = RateOfTimeConstant(timeconstant);
                if (PlayBlock(voice, data + 2, size - 2) == KeepPlaying) return KeepPlaying;
                break;
            }
            case VocContinuation:
                // Before any sound block there is no rate: the voice would never move on.
                if (voice.SamplingRate == 0) break;
                if (PlayBlock(voice, data, size) == KeepPlaying) return KeepPlaying;
                break;
            case VocRepeatStartBlock: {
                uint32_t count = in.UInt16();
                // A loop requested by the caller takes precedence, and the file's own repeats are
                // then ignored.
                if (in.Failed() || voice.VocRequestedLoopStart >= 0) break;
                voice.VocRepeatStart = voice.NextBlock;
                voice.LoopCount = count;
                voice.VocRepeatHasSound = false;
                break;
            }
            case VocRepeatEndBlock:
                // Nothing lies between start and end, so the repeat is cancelled.
                if (lastType == VocRepeatStartBlock) {
                    voice.LoopCount = 0;
                } else if (voice.LoopCount != 0 && voice.VocRepeatStart != nullptr) {
                    // A section without sound would repeat without ever giving a window.
                    if (!voice.VocRepeatHasSound) {
                        voice.VocRepeatStart = nullptr;
                        voice.LoopCount = 0;
                        break;
                    }
                    voice.NextBlock = voice.VocRepeatStart;
                    // The count is of extra passes: with 2 the section is heard three times. At 0
                    // the start is forgotten and the next repeat end is passed over. RepeatForever
                    // is never counted down.
                    if (voice.LoopCount != RepeatForever && --voice.LoopCount == 0) {
                        voice.VocRepeatStart = nullptr;
                    }
                }
                break;
            case VocExtended: {
                uint32_t timeconstant = in.UInt16();
                uint32_t pack = in.UInt8();
                uint32_t mode = in.UInt8();
                voice.VocExtendedRate = timeconstant;
                // Packed or stereo data is not played.
                voice.VocExtendedValid = !in.Failed() && pack == 0 && mode == 0;
                break;
            }
            case VocNewFormat: {
                uint32_t rate = in.UInt32();
                uint32_t bits = in.UInt8();
                uint32_t channels = in.UInt8();
                uint32_t format = in.UInt16();
                in.Skip(4);
                bool playable = (bits == 8 && channels == 1 && format == 0) ||
                                (bits == 16 && channels == 1 && format == 4);
                // The fields read and skipped above make up 12 bytes, so this check also keeps
                // size - 12 from wrapping below zero. A rate of 0 would never advance the voice.
                if (in.Failed() || !playable || rate == 0) break;
                voice.bits = static_cast<int32_t>(bits);
                voice.SamplingRate = rate;
                if (PlayBlock(voice, data + 12, size - 12) == KeepPlaying) return KeepPlaying;
                break;
            }
            default:  // silence, markers and text are skipped
                break;
        }
    }
}

int32_t StartVoc(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                 int32_t pitchoffset, int32_t vol, int32_t left, int32_t right, int32_t priority,
                 uint32_t callbackval) {
    ByteReader in(data, ByteFaults::Flag, "VOC file");
    std::span<const uint8_t> signature = in.Bytes(VocSignatureLength);
    in.Skip(1);
    uint16_t firstBlock = in.UInt16();
    // The failure test comes first, so the signature is not compared when the file is too short to
    // hold it. Checking before a voice is taken means a bad file cannot displace a playing sound.
    if (in.Failed() || std::memcmp(signature.data(), VocSignature, VocSignatureLength) != 0 ||
        firstBlock > data.size()) {
        MV_ErrorCode = MV_InvalidVOCFile;
        return MV_Error;
    }
    VoiceNode* voice = MV_NewVoice(priority);
    if (voice == nullptr) return MV_Error;
    // The rate is passed as 0 because the first playable block supplies it; the continuation case
    // relies on that.
    MV_SetupVoice(*voice, VOC, MV_GetNextVOCBlock, 0, pitchoffset);
    voice->DataStart = data.data();
    voice->DataEnd = data.data() + data.size();
    voice->NextBlock = data.data() + firstBlock;
    if (loopstart >= 0) {
        voice->VocRequestedLoopStart = loopstart;
        voice->VocRequestedLoopEnd = loopend;
    }
    voice->callbackval = callbackval;
    return MV_StartVoice(*voice, vol, left, right);
}

}  // namespace

int32_t MV_PlayLoopedVOC(std::span<const uint8_t> data, int32_t loopstart, int32_t loopend,
                         int32_t pitchoffset, int32_t vol, int32_t left, int32_t right,
                         int32_t priority, uint32_t callbackval) {
    SoundLock lock;
    return StartVoc(data, loopstart, loopend, pitchoffset, vol, left, right, priority, callbackval);
}

int32_t MV_PlayVOC(std::span<const uint8_t> data, int32_t pitchoffset, int32_t vol, int32_t left,
                   int32_t right, int32_t priority, uint32_t callbackval) {
    return MV_PlayLoopedVOC(data, -1, -1, pitchoffset, vol, left, right, priority, callbackval);
}

int32_t MV_PlayVOC3D(std::span<const uint8_t> data, int32_t pitchoffset, int32_t angle,
                     int32_t distance, int32_t priority, uint32_t callbackval) {
    // MV_PlayLoopedVOC takes the lock again, so SoundLock has to allow nesting within one thread.
    SoundLock lock;
    int32_t vol, left, right;
    MV_Pan3DVolumes(angle, distance, vol, left, right);
    return MV_PlayLoopedVOC(data, -1, -1, pitchoffset, vol, left, right, priority, callbackval);
}

}  // namespace zorv
