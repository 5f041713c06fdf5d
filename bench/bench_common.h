#pragma once
// What the benchmark programs share: a fresh child process per measurement, generated files
// written once and reused, the fixed moment of their runs and the machine they run on.
#include <sys/resource.h>

#include <ctime>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "generator.h"

namespace zovjak::bench {

// Starts /proc/self/exe with the arguments (the program name first), collects what it prints
// on its standard output and its resource usage; false when it could not be started or did
// not exit with 0. Each measurement starts from a fresh process: its memory peak and its heap
// are its own.
bool RunSelf(const std::vector<std::string>& args, std::string& output, rusage& usage);

// Writes the file once through a ".part" file, so an interrupted run leaves no half file under
// the real name; an existing file is reused. False when it cannot be written.
bool EnsureFile(const std::string& path, const std::function<void(std::ostream&)>& write);

// The generated file of these options in the data folder, written when first asked for:
// "bench_<kind>_<method>_<faults>_<seed>_<lines>.<extension>". Empty when it cannot be written.
std::string GeneratedFile(const std::string& dataFolder, const std::string& kindName,
                          const GeneratorOptions& options);

// The median of the values: the middle one, or the mean of the two middle ones.
double Median(std::vector<double> values);

// The moment on the clock of every benchmark run: 17 December 2026, 10:00.
std::tm BenchMoment();

// The first "model name" of /proc/cpuinfo.
std::string CpuModel();

}  // namespace zovjak::bench
