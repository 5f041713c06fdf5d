#include "engine/code_lists.h"

namespace zovjak {

// The main-code lists are not in place yet: every code passes.
bool ControleHoofdcode(std::string& code) {
    code = ":" + code + ":";
    return true;
}

}  // namespace zovjak
