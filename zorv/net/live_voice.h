// Live voice and remote taunts: recorded speech travelling inside move commands.
#pragma once

#include <cstdint>
#include <span>

#include "base/types.h"

namespace zorv {

// Results of SD_GetSoundData.
enum recordstate : int32_t { rs_nodata = 0, rs_newsound = 1, rs_endsound = 2, rs_data = 3 };
enum : int32_t {
    SD_NOSOUNDDATA = rs_nodata,
    SD_FIRSTSOUNDDATA = rs_newsound,
    SD_LASTSOUNDDATA = rs_endsound,
    SD_MORESOUNDDATA = rs_data,
};

// Recorded voice waits to be sent.
bool SD_SoundDataReady();
// Fills `data` with the next piece of recorded voice; one of the results above.
int32_t SD_GetSoundData(std::span<byte> data);
// A move that carries a piece of voice: the move is stored, the voice played.
void ProcessSoundAndDeltaPacket(std::span<const byte> pkt, int32_t player);
// A remote taunt command.
void ProcessRizaveDadudidi(std::span<const byte> pkt);

// This machine's voice recording: false when it cannot start.
boolean SD_StartRecordingSound();
void SD_StopRecordingSound();
// The block function of the recording: `length` bytes of new 8-bit sound.
void SD_UpdateRecordingSound(const uint8_t* ptr, int32_t length);
// The received stream: a first piece opens it, each piece feeds it, the last closes it.
void SD_StartIncomingSound();
void SD_UpdateIncomingSound(const byte* ptr, int32_t length);
void SD_StopIncomingSound();
// The demand-feed function of the playback voice, called by the mixer with the sound lock held:
// the next 256 bytes of the ring, or no block.
void SD_UpdatePlaybackSound(const uint8_t** ptr, uint32_t* length);
// The diagnostic position value of the recording block function.
extern int32_t whereami;

// Whether some player records; every machine keeps the same answer from the commands.
void SD_SetRecordingActive();
void SD_ClearRecordingActive();
boolean SD_RecordingActive();

}  // namespace zorv
