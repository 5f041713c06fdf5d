#pragma once
// Generator of realistic synthetic inspection and measurement files: a sewer network of
// manholes and pipes with observations spread over the observation codes of the method set of
// the file, continuous defects, companion codes at one spot and axial displaced joints, and on
// request a share of faulty lines. The same options always give the same bytes.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

namespace zovjak::bench {

enum class FileKind {
    kJak,  // version 2.1 inspection file
    kJkw,  // version 2.1 measurement file
    kZov,  // version 2.0 inspection file
};

struct GeneratorOptions {
    FileKind kind = FileKind::kJak;
    // Number of lines, line 1 included. Files of at least 4 lines have exactly this many.
    int64_t lines = 1000;
    uint64_t seed = 1;
    // Method of inspection, field ABE of line 1: "B" selects the B-code blocks of method B and
    // phase 3; "A" or "C" the blocks of the other methods.
    char method = 'B';
    // Share of the lines, 0 to 1, that get a fault: a wrong length, a "|" out of place, an
    // unknown main code, a value outside its code list, a reference without partner, a broken
    // continuous defect, a missing companion code or an axial displacement outside its class.
    double faultShare = 0.0;
};

struct GeneratorStats {
    int64_t lines = 0;
    int64_t bytes = 0;
    std::map<std::string, int64_t> linesByTag;    // "*PUT", "*RIOO", ...
    std::map<std::string, int64_t> faultsByKind;  // fault name -> lines
    int64_t faultyLines = 0;
};

// The file extension of a kind, without the dot: "JAK", "JKW" or "ZOV".
const char* ExtensionOf(FileKind kind);

// Writes the file, every line ending in CR LF. Throws std::invalid_argument for options out of
// range (fewer than 1 line, a share outside 0 to 1, a method other than A, B or C).
GeneratorStats Generate(const GeneratorOptions& options, std::ostream& out);

}  // namespace zovjak::bench
