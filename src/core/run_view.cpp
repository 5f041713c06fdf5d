/*
 * Writes the command-line view's messages to standard error, one line each; a critical message
 * leads with its title.
 */
#include "core/run_view.h"

#include <iostream>

namespace zovjak {

void CommandLineView::ShowCritical(std::string_view text, std::string_view title) {
    std::cerr << title << ": " << text << '\n';
}

void CommandLineView::ShowFailure(std::string_view text) { std::cerr << text << '\n'; }

void CommandLineView::ShowMessage(std::string_view text) { std::cerr << text << '\n'; }

}  // namespace zovjak
