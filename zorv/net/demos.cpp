/*
 * Keeps one demo in memory, a saved game state followed by 12-byte moves, and either fills it
 * while recording or reads it back during playback. The two modes share demobuffer and its
 * position demoptr, so starting or loading a demo first frees the old one. Recording runs from
 * RecordDemo through RecordDemoCmd to SaveDemo. Playback needs LoadDemo, which checks the whole
 * file, then SetupDemo, which restores the state; after that, moves are copied into controlbuf and
 * buttonbits as their times come up.
 */
#include "net/demos.h"

#include <cstdio>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/zone.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/upcalls.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings_text.h"

namespace zorv {
namespace {

constexpr int32_t kFallbackViolence = 3;
constexpr uint32_t kDemoProduct = 1;

std::vector<uint8_t> demobuffer;
size_t demoptr = 0;
// The end of the usable bytes: the loaded size in playback, the full buffer size while recording.
size_t lastdemoptr = 0;

struct DemoType {
    int32_t time;
    int16_t momx, momy;
    uint16_t dangle, buttons;
};

void DemoName(int32_t which, int32_t violence, char* name) {
    std::snprintf(name, PATH_BUFFER, "DEMO0_0.DMO");
    // Positions 4 and 6 are the two zeros of the template, so each number must be a single digit:
    // 2 and 3 give DEMO2_3.DMO.
    name[4] = static_cast<char>('0' + which);
    name[6] = static_cast<char>('0' + violence);
    FixFilePath(name);
}

DemoType ReadRecord(size_t at) {
    ByteReader in(std::span<const uint8_t>(demobuffer).subspan(at, DEMORECORDSIZE));
    DemoType r{};
    r.time = in.Int32();
    r.momx = in.Int16();
    r.momy = in.Int16();
    r.dangle = in.UInt16();
    r.buttons = in.UInt16();
    return r;
}

// The copy overwrites bytes already in the buffer and does not grow it, so callers first make sure
// that DEMORECORDSIZE bytes remain.
void AppendRecord() {
    std::vector<uint8_t> record;
    ByteWriter out(record);
    out.Int32(controlupdatetime);
    out.Int16(static_cast<int16_t>(controlbuf[0] >> 1));
    out.Int16(static_cast<int16_t>(controlbuf[1] >> 1));
    out.UInt16(static_cast<uint16_t>(controlbuf[2] >> 11));
    out.UInt16(static_cast<uint16_t>(buttonbits));
    std::copy(record.begin(), record.end(), demobuffer.begin() + static_cast<ptrdiff_t>(demoptr));
    demoptr += DEMORECORDSIZE;
}

// The buffer is empty after this, so a caller must not read another record.
void EndPlayback() {
    FreeDemo();
    playstate = ex_demodone;
}

void StartCharacter() {
    locplayerstate->player = 0;
    InitializeWeapons(locplayerstate);
    ResetPlayerstate(locplayerstate);
    InitCharacter();
}

// The moves of a demo must follow one another in time, or playback would wait for a time
// that has passed.
void CheckRecords(const char* name) {
    const size_t data = demobuffer.size() - DEMOHEADERSIZE;
    // For a file shorter than the header the subtraction above wraps, which is why the size is
    // tested first. A header with no moves passes; 276 bytes leave 4 over and fail.
    if (demobuffer.size() < DEMOHEADERSIZE || data % DEMORECORDSIZE != 0)
        Error("The demo %s is not a header and whole moves\n", name);
    // Starting at -1 lets the first move have time 0 but refuses a negative one; equal times are
    // refused too.
    int32_t last = -1;
    for (size_t at = DEMOHEADERSIZE; at < demobuffer.size(); at += DEMORECORDSIZE) {
        const int32_t time = ReadRecord(at).time;
        if (time <= last) Error("The demo %s has its moves out of order\n", name);
        last = time;
    }
    // Loaded into a scratch record, so the check leaves gamestate alone.
    gametype header{};
    ByteReader in(std::span<const uint8_t>(demobuffer).first(DEMOHEADERSIZE), ByteFaults::Flag,
                  name);
    if (!LoadGameState(in, header) || header.battlemode != battle_StandAloneGame)
        Error("The demo %s begins with a damaged game state\n", name);
}

}  // namespace

void GetDemoFilename(int32_t which, char* name) {
    DemoName(which, gamestate.violence, name);
}

void FreeDemo() {
    demorecord = false;
    demoplayback = false;
    demobuffer.clear();
    demobuffer.shrink_to_fit();
    demoptr = lastdemoptr = 0;
}

void RecordDemo() {
    FreeDemo();
    godmode = false;
    // The header is the state that the recording plays from, so it is taken after the
    // character's start, which sets the difficulty, the score and the clocks.
    const int32_t map = gamestate.mapon;
    StartCharacter();
    gamestate.mapon = map;
    // The buffer gets its full size at once, giving AppendRecord room to write into.
    demobuffer.assign(DEMOBUFFERSIZE, 0);
    // Product is changed in a copy, so the running game keeps its own value.
    gametype header = gamestate;
    header.Product = kDemoProduct;
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    SaveGameState(out, header);
    std::copy(bytes.begin(), bytes.end(), demobuffer.begin());
    demoptr = DEMOHEADERSIZE;
    lastdemoptr = DEMOBUFFERSIZE;
    demorecord = true;
}

void SetupDemo() {
    demoplayback = true;
    godmode = false;
    ByteReader in(std::span<const uint8_t>(demobuffer).first(DEMOHEADERSIZE), ByteFaults::Flag,
                  "the demo");
    LoadGameState(in, gamestate);  // checked when the demo was loaded
    demoptr = DEMOHEADERSIZE;
}

boolean DemoExists(int32_t which) {
    char name[PATH_BUFFER];
    GetDemoFilename(which, name);
    if (FileExists(name)) return true;
    // Only the first fallback stores the earlier level, as -1 marks that none is kept. With level
    // 1 and no file, 1 is kept and level 3 is tried; a second miss does not replace the 1 with 3.
    // The level stays at 3 even when the answer is false.
    if (predemo_violence == -1) predemo_violence = gamestate.violence;
    gamestate.violence = kFallbackViolence;
    GetDemoFilename(which, name);
    return FileExists(name);
}

void LoadDemo(int32_t which) {
    FreeDemo();
    char name[PATH_BUFFER];
    GetDemoFilename(which, name);
    void* image = nullptr;
    const int32_t length = LoadFile(name, &image);
    const auto* bytes = static_cast<const uint8_t*>(image);
    demobuffer.assign(bytes, bytes + length);
    Z_Free(image);
    // Must come before any playback, because SetupDemo ignores the result of loading the header
    // and later reads trust the record layout.
    CheckRecords(name);
    demoptr = DEMOHEADERSIZE;
    lastdemoptr = demobuffer.size();
    playstate = ex_demoplayback;
    StartCharacter();
}

void RecordDemoCmd() {
    if (!demorecord || demoptr + DEMORECORDSIZE > demobuffer.size()) return;
    AppendRecord();
    CheckForDemoOverflowed();
}

void CheckForDemoOverflowed() {
    // Stops while one record still fits: after 4143 moves demoptr is 272 + 4143 * 12 = 49988, and
    // the last 12 bytes are left for the move that SaveDemo adds.
    if (!demorecord || demoptr < DEMOBUFFERSIZE - DEMORECORDSIZE) return;
    playstate = ex_completed;
    EndDemo();
}

boolean SaveDemo(int32_t which) {
    if (demoptr + DEMORECORDSIZE <= demobuffer.size()) AppendRecord();
    char name[PATH_BUFFER];
    GetDemoFilename(which, name);
    ReplacingFile out;
    // Only the first demoptr bytes are written, not the unused rest of the buffer, and Commit is
    // reached only if the write succeeded. The recording is freed either way, so a failed save
    // cannot be repeated.
    const bool saved = out.Open(name) && out.Write(demobuffer.data(), demoptr) && out.Commit();
    FreeDemo();
    return saved;
}

int32_t GetNextDemoTime() {
    if (!demoplayback) return -1;
    // A move whose time has passed would never be taken: the demo is over.
    if (demoptr >= lastdemoptr || ReadRecord(demoptr).time < controlupdatetime) {
        EndPlayback();
        return -1;
    }
    return ReadRecord(demoptr).time;
}

void AddDemoCmd() {
    if (!demoplayback || demoptr >= lastdemoptr) return;
    const DemoType r = ReadRecord(demoptr);
    // Undoes the shifts of AppendRecord, less the bits they dropped: a momentum of 5 is recorded
    // as 2 and played as 4.
    controlbuf = {r.momx * 2, r.momy * 2, static_cast<int32_t>(r.dangle) << 11};
    buttonbits = r.buttons;
    demoptr += DEMORECORDSIZE;
}

void UpdateDemoPlayback(int32_t time) {
    // A move with another time stays in place for a later call.
    if (demoplayback && demoptr < lastdemoptr && ReadRecord(demoptr).time == time) AddDemoCmd();
}

void CheckForDemoDone() {
    // Ends playback once the last move has been taken, without waiting for GetNextDemoTime to ask
    // for another.
    if (demoplayback && demoptr >= lastdemoptr) EndPlayback();
}

}  // namespace zorv
