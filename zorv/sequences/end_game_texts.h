// The words of the closing screens: the team's answers and the credits.
#pragma once

#include <cstdint>

namespace zorv {

// One member of the team answering over the logo: the face shown, the voice and the words.
struct TeamAnswer {
    const char* face;
    int32_t sound;
    const char* text;
};
constexpr int32_t NUMTEAMANSWERS = 5;
extern const TeamAnswer TeamAnswers[NUMTEAMANSWERS];

// A credited actor: up to three pictures drawn together and the words under them.
struct ActorCredit {
    const char* pictures[3];
    const char* text;
};
constexpr int32_t NUMACTORCREDITS = 13;
constexpr int32_t NUMCUTACTORCREDITS = 6;
extern const ActorCredit ActorCredits[NUMACTORCREDITS];
extern const ActorCredit CutActorCredits[NUMCUTACTORCREDITS];

constexpr int32_t NUMCREDITTEXTS = 12;
extern const char* const CreditsTitle;
extern const char* const CreditTexts[NUMCREDITTEXTS];
extern const char* const GroupText;

}  // namespace zorv
