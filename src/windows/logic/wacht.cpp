/*
 * Blocks the calling thread until a steady-clock deadline passes, sleeping again if it wakes
 * early.
 */
#include "windows/logic/wacht.h"

#include <chrono>
#include <thread>

namespace zovjak {

void Wacht(int16_t nSeconden) {
    // A zero or negative count returns at once.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconden);
    while (std::chrono::steady_clock::now() < end) std::this_thread::sleep_until(end);
}

}  // namespace zovjak
