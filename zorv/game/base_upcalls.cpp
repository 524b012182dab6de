// The base floor's calls upward: what the zones must make room for.
#include "base/upcalls.h"

#include "net/commands.h"
#include "net/game_kind.h"

namespace zorv {

CommandRingNeeds LevelZoneCommandRings() {
    return {.packetsize = GamePacketSize(), .numplayers = numplayers, .server = ConsoleIsServer()};
}

}  // namespace zorv
