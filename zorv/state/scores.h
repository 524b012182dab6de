// The high-score table, kept in scores.zor as seven raw records of 68 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/types.h"

namespace zorv {

constexpr int32_t MAXHIGHSCORES = 7;
constexpr int32_t HIGHSCORENAMESIZE = 58;  // with its NUL
constexpr int32_t HIGHSCORERECORDSIZE = 68;
constexpr int32_t SCORESFILESIZE = MAXHIGHSCORES * HIGHSCORERECORDSIZE;

struct HighScore {
    char name[HIGHSCORENAMESIZE];
    int32_t score;
    uint16_t completed;  // the area reached within its episode
    uint16_t episode;
};

// Best first.
extern std::array<HighScore, MAXHIGHSCORES> Scores;

void SetDefaultScores();
// The default table, then the file's; a file of the wrong size is ignored whole.
void ReadScores();
void WriteScores();

// The stored form. Decode refuses bytes of the wrong size and leaves the table alone; every
// name it gives ends within its field.
std::vector<byte> EncodeScores(const std::array<HighScore, MAXHIGHSCORES>& table);
bool DecodeScores(std::span<const byte> bytes, std::array<HighScore, MAXHIGHSCORES>& table);

}  // namespace zorv
