#pragma once
// Everything a running program keeps: the tables filled once, the relation collections of the
// current run and the run state. A test creates a fresh one; there are no mutable globals.
#include "core/run_state.h"
#include "core/run_view.h"
#include "layouts/layout_table.h"
#include "relations/bijlage_b.h"
#include "relations/relation_state.h"
#include "rules/rule_tables.h"

namespace zovjak {

struct ProgramState {
    RunState run;
    LayoutTable layout;
    RuleTables rules;
    RelationState relations;
    BijlageBTable bijlageB;
    NullRunView nullView;
    IRunView* view = &nullView;
};

}  // namespace zovjak
