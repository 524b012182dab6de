// The hash of the state that decides play: the game state, the players' records and every
// actor. Two machines, or a demo and its recording, that stay in step hash the same; when they
// do not, comparing their field lists names the first field that differs. What only the eye
// sees (animation frames, seen flags, sound handles) stays out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

struct WorldField {
    std::string name;  // for example "actor[3].x" or "player[0].health"
    int64_t value;
};

std::vector<WorldField> WorldFields();
// FNV-1a over the names and values of WorldFields.
uint64_t WorldHash();
uint64_t HashFields(const std::vector<WorldField>& fields);
// The name of the first field that differs, or an empty text when the lists agree.
std::string FirstDifference(const std::vector<WorldField>& a, const std::vector<WorldField>& b);

}  // namespace zorv
