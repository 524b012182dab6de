/*
 * Moves recorded speech and received speech through two rings, and handles taunts sent by other
 * players. The recording callback fills one ring and SD_GetSoundData empties it piece by piece;
 * received pieces fill the other, which the mixer's demand-feed callback empties. The callbacks
 * share the pointers and flags with the game code, so the functions that change the rings run
 * under the audio lock. Recording and an open incoming stream exclude each other.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "audiolib/fx_man.h"
#include "base/audio_lock.h"
#include "battle/battle.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/live_voice.h"
#include "net/upcalls.h"
#include "player/player_state.h"
#include "sound/sounds.h"

namespace zorv {

int32_t whereami;

namespace {

// Must be a power of two for the mask to wrap positions, and a multiple of COM_SOUND_DATA so that
// a playback block never crosses the end.
constexpr int32_t RINGSIZE = 16384;
constexpr int32_t RINGMASK = RINGSIZE - 1;
constexpr int32_t VOICERATE = 7000;
constexpr int32_t TAUNTSOUND = 263;
constexpr int32_t TAUNTMESSAGE = 3;

boolean Recording;
// Recorded sound is still to be collected; it stays set after Recording ends, until the reader has
// caught up.
boolean Feeder;
byte* RecordingBuffer;
int32_t RecordingPointer;
// -1 means that no piece has been taken yet, which also keeps it from matching a write position.
int32_t FeederPointer = -1;
// The incoming stream is open for more pieces, while Playing says that the voice is still
// consuming the ring.
boolean Playback;
boolean Playing;
byte* PlaybackBuffer;
int32_t PlaybackPointer;
int32_t PlayingPointer = -1;
int32_t Playingvoice;
boolean RecordingSemaphore;

// The two rings live here for the program's whole life: the audio thread may then let go of
// the playback ring without touching the game's memory zones.
std::array<byte, RINGSIZE> recordingring;
std::array<byte, RINGSIZE> playbackring;

// Splits a copy that crosses the end of the ring: 256 bytes at 16300 put 84 at the end and 172 at
// the start, and pos becomes 172. The length must not exceed RINGSIZE.
void CopyIn(byte* ring, int32_t& pos, const byte* from, int32_t length) {
    int32_t first = std::min(length, RINGSIZE - pos);
    std::memcpy(ring + pos, from, static_cast<size_t>(first));
    if (first < length) {
        whereami = 71;
        std::memcpy(ring, from + first, static_cast<size_t>(length - first));
    }
    pos = (pos + length) & RINGMASK;
}

void CopyOut(const byte* ring, int32_t& pos, byte* to, int32_t length) {
    int32_t first = std::min(length, RINGSIZE - pos);
    std::memcpy(to, ring + pos, static_cast<size_t>(first));
    if (first < length) std::memcpy(to + first, ring, static_cast<size_t>(length - first));
    pos = (pos + length) & RINGMASK;
}

}  // namespace

void SD_UpdateRecordingSound(const uint8_t* ptr, int32_t length) {
    whereami = 69;
    AudioLockGuard lock;
    if (!Recording) return;
    length = std::clamp(length, 0, RINGSIZE);
    whereami = 70;
    CopyIn(RecordingBuffer, RecordingPointer, ptr, length);
    Feeder = true;
    // Meeting the reader after a write means the ring is full, so recording ends here.
    if (RecordingPointer == FeederPointer) Recording = false;
    whereami = 74;
}

void SD_UpdatePlaybackSound(const uint8_t** ptr, uint32_t* length) {
    *ptr = nullptr;
    *length = 0;
    if (!Playing) return;
    // The voice has caught up with the stream. If the stream is closed the voice ends; otherwise
    // no block is given and it waits for the next piece.
    if (PlayingPointer == PlaybackPointer) {
        if (!Playback) {
            FX_StopSound(Playingvoice);
            PlaybackBuffer = nullptr;
            Playing = false;
        }
        return;
    }
    if (PlayingPointer == -1) return;
    *ptr = PlaybackBuffer + PlayingPointer;
    *length = COM_SOUND_DATA;
    PlayingPointer = (PlayingPointer + COM_SOUND_DATA) & RINGMASK;
}

boolean SD_StartRecordingSound() {
    AudioLockGuard lock;
    // Refused while the previous recording is still being collected, because both would use the
    // same ring.
    if (!SD_Started || !rizavedadudidi || Recording || Playback || Feeder) return false;
    Recording = true;
    RecordingBuffer = recordingring.data();
    Feeder = false;
    FeederPointer = -1;
    RecordingPointer = 0;
    if (FX_StartRecording(VOICERATE, SD_UpdateRecordingSound) == FX_Ok) return true;
    // The flags were set before the start because the callback drops sound while Recording is
    // false; a failed start takes them back.
    Recording = false;
    RecordingBuffer = nullptr;
    return false;
}

void SD_StopRecordingSound() {
    AudioLockGuard lock;
    if (!SD_Started || !Recording) return;
    FX_StopRecord();
    // Feeder and the ring are left alone, so the rest of the speech can still be collected.
    Recording = false;
}

bool SD_SoundDataReady() {
    return SD_Started && Feeder;
}

int32_t SD_GetSoundData(std::span<byte> data) {
    AudioLockGuard lock;
    if (!SD_Started || !Feeder) return rs_nodata;
    // Equal positions mean nothing new while recording goes on, and the end of the sound once it
    // has stopped.
    if (FeederPointer == RecordingPointer) {
        if (Recording) return rs_nodata;
        RecordingBuffer = nullptr;
        Feeder = false;
        return rs_endsound;
    }
    int32_t result = rs_data;
    if (FeederPointer == -1) {
        FeederPointer = 0;
        result = rs_newsound;
    }
    int32_t length = static_cast<int32_t>(std::min(data.size(), size_t{RINGSIZE}));
    CopyOut(RecordingBuffer, FeederPointer, data.data(), length);
    return result;
}

void SD_SetRecordingActive() {
    RecordingSemaphore = true;
}

void SD_ClearRecordingActive() {
    RecordingSemaphore = false;
}

boolean SD_RecordingActive() {
    return RecordingSemaphore;
}

void SD_StartIncomingSound() {
    AudioLockGuard lock;
    if (!SD_Started || Recording || Playback) return;
    // The voice of the last stream may still be playing out: it gives way to the new one.
    if (Playing) FX_StopSound(Playingvoice);
    Playback = true;
    PlaybackBuffer = playbackring.data();
    Playing = false;
    PlayingPointer = -1;
    PlaybackPointer = 0;
    Playingvoice =
        FX_StartDemandFeedPlayback(SD_UpdatePlaybackSound, VOICERATE, 0, 255, 255, 255, 255, ~0u);
    // A negative voice means that playback did not start; with the stream closed again, later
    // pieces are ignored.
    if (Playingvoice < 0) {
        PlaybackBuffer = nullptr;
        Playback = false;
    }
}

void SD_UpdateIncomingSound(const byte* ptr, int32_t length) {
    AudioLockGuard lock;
    if (!SD_Started || !Playback) return;
    length = std::clamp(length, 0, RINGSIZE);
    CopyIn(PlaybackBuffer, PlaybackPointer, ptr, length);
    // Only the first piece lets the voice consume, so it never reads a ring without data.
    if (PlayingPointer == -1) {
        Playing = true;
        PlayingPointer = 0;
    }
    if (PlaybackPointer == PlayingPointer) Playback = false;
}

void SD_StopIncomingSound() {
    AudioLockGuard lock;
    // Only closes the stream; the voice plays what is left, and SD_UpdatePlaybackSound then stops
    // it.
    if (SD_Started) Playback = false;
}

void ProcessSoundAndDeltaPacket(std::span<const byte> pkt, int32_t player) {
    std::array<byte, sizeof(MoveType)> move;
    std::copy_n(pkt.begin(), move.size(), move.begin());
    // Relabelled as a plain move, so the copy without the voice is stored like other commands.
    move[0] = COM_DELTA;
    AddClientPacket(move, player);
    // A player does not hear their own voice coming back.
    if (player == consoleplayer) return;
    const byte* data = pkt.data() + SOUNDPIECEOFFSET + 1;
    switch (pkt[SOUNDPIECEOFFSET]) {
        case COM_SOUND_START:
            SD_StartIncomingSound();
            SD_UpdateIncomingSound(data, COM_SOUND_DATA);
            break;
        case COM_SOUND_END:
            SD_StopIncomingSound();
            break;
        default:
            SD_UpdateIncomingSound(data, COM_SOUND_DATA);
            break;
    }
}

void ProcessRizaveDadudidi(std::span<const byte> pkt) {
    COM_RizaveDadudidiType taunt = ReadRizaveDadudidi(pkt);
    int32_t from = taunt.player;
    int32_t to = taunt.towho;
    // Checked before the sender indexes the team and player tables below.
    if (from >= MAXPLAYERS || taunt.num > 9) return;
    bool forme = to == consoleplayer || to == MSG_DIRECTED_TO_ALL ||
                 (to == MSG_DIRECTED_TO_TEAM && BATTLE_Team[from] == BATTLE_Team[consoleplayer]);
    if (!forme) return;
    char line[40];
    std::snprintf(line, sizeof line, "(%c RD from %s)", '\x81', PLAYERSTATE[from].codename);
    AddMessage(line, TAUNTMESSAGE);
    // The taunts are consecutive sounds: number 4 plays 267.
    SD_Play(TAUNTSOUND + taunt.num);
}

}  // namespace zorv
