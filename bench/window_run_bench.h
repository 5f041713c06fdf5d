#pragma once
// The cost of the main window: one inspection file checked in turn through the real main window
// (offscreen platform) and through the headless driver, each run in a fresh child process.
#include <string>

namespace zovjak::bench {

// The children's first argument; main hands such a call to WindowRunChild before it creates
// anything of the window toolkit.
inline constexpr const char* kRunChildFlag = "--run-child";

// Runs `pairs` pairs (window, headless, window, ...) on the file and prints each time, the
// medians and their ratio; false when a child failed or the two LOGs differ.
bool WindowRunBench(const std::string& input, const std::string& extension, int pairs);

// The child: argv holds kRunChildFlag, "window" or "headless", the input, the LOG and the
// extension. Prints its wall and CPU seconds of the run alone; returns the exit code.
int WindowRunChild(int argc, char** argv);

}  // namespace zovjak::bench
