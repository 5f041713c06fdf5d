#pragma once
// The splash wait of the start-up.
#include <cstdint>

namespace zovjak {

// Returns after nSeconden seconds. The time is measured on the monotonic clock, so neither
// midnight nor a change of the wall clock shortens or lengthens the wait. No window events
// are handled while it waits.
void Wacht(int16_t nSeconden);

}  // namespace zovjak
