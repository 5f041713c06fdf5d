// Test tooling: runs one check run as the start button does, without a window, or prints the
// layout or rule table of a version. The program itself takes no command line.
//
//   zovjak-headless INPUT LOG
//   zovjak-headless --dump-layout ZOVJAK2.1
//   zovjak-headless --dump-rules ZOVJAK2.1
//
// ZOVJAK_TEST_NOW="YYYY-MM-DD HH:MM:SS" fixes the run's clock.
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/check_run.h"
#include "core/clock.h"
#include "core/program_state.h"
#include "windows/logic/file_choice.h"

namespace {

using namespace zovjak;

int DumpLayout(const std::string& version) {
    LayoutTable layout;
    layout.VulVeldIndeling(version);
    for (const clRowFields& row : layout.gcolRowFields()) {
        std::cout << row.clRecordType << '\t' << row.clField << '\t' << row.clStartPos << '\t'
                  << row.clLength << '\n';
    }
    return 0;
}

int DumpRules(const std::string& version) {
    RuleTables rules;
    rules.VulValidatieTabel(version);
    const colValidate& table =
        version == "ZOVJAK2.0" ? rules.gcolValidate20() : rules.gcolValidate21();
    for (const clValidate& r : table) {
        std::cout << r.clNumber << '\t' << r.clRecordType << '\t' << r.clCheckType << '\t'
                  << r.clField1 << '\t' << r.clField2 << '\t' << r.clOperator << '\t'
                  << r.clCheck1 << '\t' << r.clCheck2 << '\t' << r.clFormat << '\t' << r.clTabel
                  << '\t' << r.clField << '\t' << r.clGotoTrue << '\t' << r.clGotoFalse << '\t'
                  << r.clErrorType << '\t' << r.clMessage << '\t' << r.clBron << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A write past a file-size limit fails with EFBIG instead of ending the program: the run
    // stops with its message and the LOG keeps its whole lines.
    std::signal(SIGXFSZ, SIG_IGN);
    std::setlocale(LC_ALL, "");
    if (argc == 3 && std::string(argv[1]) == "--dump-layout") return DumpLayout(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--dump-rules") return DumpRules(argv[2]);
    if (argc != 3) {
        std::cerr << "gebruik: zovjak-headless INVOER LOG | --dump-layout VERSIE | "
                     "--dump-rules VERSIE\n";
        return 2;
    }

    std::unique_ptr<IClock> clock = std::make_unique<SystemClock>();
    if (const char* now = std::getenv("ZOVJAK_TEST_NOW")) {
        std::tm moment{};
        if (!ParseMoment(now, moment)) {
            std::cerr << "ZOVJAK_TEST_NOW moet de vorm YYYY-MM-DD HH:MM:SS hebben\n";
            return 2;
        }
        clock = std::make_unique<FixedClock>(moment);
    }

    ProgramState state;
    // The extension as the file dialog takes it from the chosen name.
    std::string input = argv[1];
    state.run.gcExtensie = ExtensionOf(input.substr(input.find_last_of('/') + 1));
    CommandLineView view(argv[1], argv[2]);
    NoLogViewer viewer;
    CheckRun(state, view, *clock, viewer).CmdStart_Click();
    std::cout << view.status << '\n' << view.rows << '\n' << view.errors << '\n';
    return 0;
}
