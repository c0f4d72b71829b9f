/*
 * Decides from the start-up show command whether this run is an Editor test play, and from that
 * and System data whether test-only flows are filtered.
 */
#include "game/data/test_play.h"

#include "editor/data/flow.h"
#include "editor/data/system_data.h"

int TestPlayMode = 0;

void SetTestPlayMode(int show_command) { TestPlayMode = show_command == kTestPlayShowCommand ? 1 : 0; }

void ApplyTestPlayFilter(const cEdSystem& system) {
  TestPlayFlowFilter = (!TestPlayMode && !system.m_bTestFlowAlways) ? 1 : 0;
}
