// The stage editor's global edit states, built before the program's main
// function (after the data model's global objects, whose records their
// brushes and templates copy) and destroyed at exit.
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/world_edit_state.h"

cStageEditState StageEditState;
cWorldEditState WorldEditState;
