// Every test program runs as the started game does: with the in-game messages started, so
// that code under test may post them.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "state/messages.h"

namespace zorv::test {
namespace {

class MessagesStarted : public ::testing::Environment {
public:
    void SetUp() override {
        const boolean wasquiet = quiet;
        quiet = true;
        InitializeMessages();
        quiet = wasquiet;
    }
};

const auto* const kMessagesStarted = ::testing::AddGlobalTestEnvironment(new MessagesStarted);

}  // namespace
}  // namespace zorv::test
