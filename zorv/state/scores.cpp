/*
 * Holds the high-score table and moves it to and from its file. Reading starts from the default
 * table and lets the decoded file replace it only as a whole; writing encodes the current table in
 * one go. The encoder and the decoder must handle the same fields in the same order.
 */
#include "state/scores.h"

#include <cstring>

#include "base/bytes.h"
#include "base/files.h"
#include "base/zone.h"
#include "state/settings_text.h"
#include "state/setup_files.h"

namespace zorv {

std::array<HighScore, MAXHIGHSCORES> Scores;

namespace {

constexpr char kScoresFile[] = "scores.zor";
constexpr int32_t kNamePadding = 2;

struct DefaultScore {
    const char* name;
    int32_t score;
};
constexpr DefaultScore kDefaultScores[MAXHIGHSCORES] = {
    {"Bex", 70000},     {"Pell", 60000}, {"Dreml", 50000}, {"The Pims", 40000},
    {"Vorlund", 30000}, {"Orv", 20000},  {"Garn", 10000}};

}  // namespace

void SetDefaultScores() {
    for (int32_t i = 0; i < MAXHIGHSCORES; i++) {
        HighScore& entry = Scores[i];
        // Clearing the entry first guarantees the terminator, as the copy below fills at most 57
        // of the 58 characters.
        entry = {};
        std::strncpy(entry.name, kDefaultScores[i].name, HIGHSCORENAMESIZE - 1);
        entry.score = kDefaultScores[i].score;
        // Runs from 7 for the best entry down to 1 for the last.
        entry.completed = static_cast<uint16_t>(MAXHIGHSCORES - i);
        entry.episode = 1;
    }
}

std::vector<byte> EncodeScores(const std::array<HighScore, MAXHIGHSCORES>& table) {
    std::vector<byte> bytes;
    ByteWriter out(bytes);
    for (const HighScore& entry : table) {
        out.Bytes({reinterpret_cast<const byte*>(entry.name), HIGHSCORENAMESIZE});
        // Fills the record to its fixed size: 58 + 2 + 4 + 2 + 2 = 68 bytes.
        out.Zeros(kNamePadding);
        out.Int32(entry.score);
        out.UInt16(entry.completed);
        out.UInt16(entry.episode);
    }
    return bytes;
}

bool DecodeScores(std::span<const byte> bytes, std::array<HighScore, MAXHIGHSCORES>& table) {
    if (bytes.size() != SCORESFILESIZE) return false;
    ByteReader in(bytes, ByteFaults::Flag, kScoresFile);
    std::array<HighScore, MAXHIGHSCORES> read{};
    for (HighScore& entry : read) {
        in.Bytes({reinterpret_cast<byte*>(entry.name), HIGHSCORENAMESIZE});
        // The file may hold a name without a terminator, so the last character is forced to NUL.
        entry.name[HIGHSCORENAMESIZE - 1] = '\0';
        in.Skip(kNamePadding);
        entry.score = in.Int32();
        entry.completed = in.UInt16();
        entry.episode = in.UInt16();
    }
    if (in.Failed()) return false;
    table = read;
    return true;
}

void ReadScores() {
    SetDefaultScores();
    char path[PATH_BUFFER];
    SettingsPath(path, kScoresFile);
    if (!FileExists(path)) return;
    void* buffer = nullptr;
    const int32_t length = LoadFile(path, &buffer);
    // The result can be ignored, because a refused file leaves the defaults set above in place.
    DecodeScores({static_cast<const byte*>(buffer), static_cast<size_t>(length)}, Scores);
    SafeFree(buffer);
}

void WriteScores() {
    char path[PATH_BUFFER];
    SettingsPath(path, kScoresFile);
    SaveSettingsFile(path, EncodeScores(Scores));
}

}  // namespace zorv
