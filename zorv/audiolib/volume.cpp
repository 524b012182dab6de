// The mixer's tables: volume rows, the 8-bit clip table and the pan table, and the volume a
// voice takes from them.
#include <cstdlib>

#include "audiolib/voices.h"

namespace zorv {

int16_t MV_VolumeTable[64][256];
Pan MV_PanTable[32][64];

// Each row maps an unsigned 8-bit sample to a signed, scaled output value, and row 0 is all zeros.
// The entries depend on MV_Bits and MaxVolume, so a change to either needs a rebuild.
void MV_CalcVolume(int32_t MaxVolume) {
    for (int32_t volume = 0; volume < 64; ++volume) {
        // With MaxVolume 128, row 63 gets level 8064 / 255 = 31, and its 16-bit entry for sample 0
        // is -32768 * 31 / 63 = -16123.
        int32_t level = volume * MaxVolume / 255;
        for (int32_t s = 0; s < 256; ++s) {
            int32_t entry = MV_Bits == 16 ? (256 * s - 32768) * level / 63 : (s - 128) * level / 63;
            MV_VolumeTable[volume][s] = static_cast<int16_t>(entry);
        }
    }
}

void MV_MakeClipTable(uint8_t* table) {
    // The index is the value plus 128: 0 to 127 clip to 0, 128 to 383 give 0 to 255, and 384 to
    // 511 clip to 255. The table must hold 512 bytes.
    for (int32_t i = 0; i < 512; ++i) {
        int32_t value = i - 128;
        table[i] = static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
}

void MV_CalcPanTable() {
    for (int32_t column = 0; column < 64; ++column) {
        int32_t level = 255 * (63 - column) / 63;
        // Falls from level at step 0 to nothing at step 8. In column 0 the left side is 255 - 127
        // = 128 at angle 4 and silent at angle 8, while the right stays at 255.
        auto ramp = [level](int32_t a) { return level - level * a / 8; };
        for (int32_t angle = 0; angle < 32; ++angle) {
            int32_t left = level;
            int32_t right = level;
            if (angle <= 8) {
                left = ramp(angle);
            } else if (angle <= 16) {
                left = ramp(16 - angle);
            } else if (angle <= 24) {
                right = ramp(angle - 16);
            } else {
                right = ramp(32 - angle);
            }
            MV_PanTable[angle][column] = {static_cast<uint8_t>(left), static_cast<uint8_t>(right)};
        }
    }
}

void MV_Pan3DVolumes(int32_t angle, int32_t distance, int32_t& vol, int32_t& left, int32_t& right) {
    int32_t magnitude = std::abs(distance);
    // A negative distance means the opposite direction, half of the 32 angles away: angle 4 at
    // distance -100 reads angle 20, column 25, and gives vol 155.
    if (distance < 0) angle += 16;
    int32_t column = magnitude < 256 ? magnitude / 4 : 63;
    const Pan& pan = MV_PanTable[angle & 31][column];
    left = pan.left;
    right = pan.right;
    vol = magnitude < 255 ? 255 - magnitude : 0;
}

void MV_SetVoiceVolume(VoiceNode& voice, int32_t vol, int32_t left, int32_t right) {
    auto row = [](int32_t value) {
        // Clamping keeps the row within 0 to 63: 255 gives row 63, while 0 to 3 share the silent
        // row 0.
        value = value < 0 ? 0 : value > 255 ? 255 : value;
        return MV_VolumeTable[value * 64 / 256];
    };
    // Mono takes both rows from vol and ignores left and right; otherwise vol is unused.
    if (MV_Channels == 1) {
        left = vol;
        right = vol;
    }
    voice.LeftVolume = row(left);
    voice.RightVolume = row(right);
    if (MV_GetReverseStereo()) {
        const int16_t* swap = voice.LeftVolume;
        voice.LeftVolume = voice.RightVolume;
        voice.RightVolume = swap;
    }
    // This must come after the swap, because the mixer choice looks at the final LeftVolume.
    MV_SetVoiceMixMode(voice);
}

void MV_SetVoiceMixMode(VoiceNode& voice) {
    // Compares row addresses, not contents, so LeftVolume has to point into MV_VolumeTable for
    // silence to be noticed.
    bool oneside = MV_Channels == 2 && voice.LeftVolume == MV_VolumeTable[0];
    voice.mix = MV_ChooseMixer(MV_Bits, MV_Channels, voice.bits, oneside);
}

}  // namespace zorv
