// Test tooling: writes a synthetic inspection or measurement file.
//
//   zovjak-generate [--kind jak|jkw|zov] [--lines N] [--seed S] [--method A|B|C]
//                   [--faults SHARE] OUTPUT
//
// Defaults: a version 2.1 inspection file (jak) of 1000 lines, seed 1, method B, no faults.
// A summary of what was written goes to standard error.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "generator.h"

namespace {

using namespace zovjak::bench;

// Exit code 2 marks a wrong command line, the same code main returns for values it cannot parse.
int Usage() {
    std::cerr << "gebruik: zovjak-generate [--kind jak|jkw|zov] [--lines N] [--seed S] "
                 "[--method A|B|C] [--faults AANDEEL] UITVOER\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    GeneratorOptions options;
    std::string output;
    try {
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            // Takes the next argument and moves i past it, so the loop never reads a value as an
            // option; an option given last throws instead.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--kind") {
                std::string kind = value();
                if (kind == "jak") {
                    options.kind = FileKind::kJak;
                } else if (kind == "jkw") {
                    options.kind = FileKind::kJkw;
                } else if (kind == "zov") {
                    options.kind = FileKind::kZov;
                } else {
                    throw std::invalid_argument("unknown kind " + kind);
                }
            } else if (arg == "--lines") {
                // The number conversions throw on text that is no number or does not fit; the
                // catch below turns that into exit code 2.
                options.lines = std::stoll(value());
            } else if (arg == "--seed") {
                options.seed = std::stoull(value());
            } else if (arg == "--method") {
                std::string method = value();
                if (method.size() != 1) throw std::invalid_argument("a method is one letter");
                options.method = method[0];
            } else if (arg == "--faults") {
                options.faultShare = std::stod(value());
            } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
                output = arg;
            } else {
                return Usage();
            }
        }
        if (output.empty()) return Usage();
        // Binary mode writes the generator's bytes as they are, line endings included.
        std::ofstream out(output, std::ios::binary);
        if (!out) {
            std::cerr << output << ": kan niet worden geschreven\n";
            return 1;
        }
        GeneratorStats stats = Generate(options, out);
        // Closing flushes the buffer, so checking the stream again catches a write that only fails
        // then.
        out.close();
        if (!out) {
            std::cerr << output << ": kan niet worden geschreven\n";
            return 1;
        }
        // One summary line of counts per tag, then one of faulty lines per kind of fault.
        std::cerr << stats.lines << " regels, " << stats.bytes << " bytes";
        for (const auto& [tag, count] : stats.linesByTag) std::cerr << ", " << tag << " " << count;
        std::cerr << "\n" << stats.faultyLines << " foute regels";
        for (const auto& [kind, count] : stats.faultsByKind) {
            std::cerr << ", " << kind << " " << count;
        }
        std::cerr << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    return 0;
}
