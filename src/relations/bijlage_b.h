#pragma once
// The appendix-B class table: filled once per program run, the first time a run needs it.

namespace zovjak {

struct ProgramState;

class BijlageBTable {
public:
    bool filled() const { return filled_; }

private:
    friend bool VulBijlageB(ProgramState& s);
    bool filled_ = false;
};

}  // namespace zovjak
