#include "state/settings.h"

#include "state/scores.h"
#include "state/settings_text.h"

namespace zorv {
namespace {

// An error raised while writing comes back here through the fatal path.
int32_t inconfig = 0;

}  // namespace

void WriteConfig() {
    if (!ConfigLoaded || inconfig > 0) return;
    inconfig++;
    WriteSoundConfig();
    WriteScores();
    WriteBattleConfig();
    WriteConfigFile();
    inconfig--;
}

}  // namespace zorv
