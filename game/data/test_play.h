// Test play in the Game: whether the Editor started this run, and the
// filter that drops flows marked for test play only while entries and
// commands are read (the filter itself, RemoveTestPlayFlows, and its switch
// TestPlayFlowFilter live with the flows in editor/data/flow.h).
#pragma once

class cEdSystem;

// 1 when the Editor started the Game for a test play, else 0. Set once by
// the program entry before any file is read, never changed afterwards.
extern int TestPlayMode;

// The show command with which the Editor starts a test play (SW_SHOW).
enum { kTestPlayShowCommand = 5 };

// Sets TestPlayMode from the show command the program was started with.
void SetTestPlayMode(int show_command);

// Switches the flow filter on for this run when neither TestPlayMode nor
// the System option "テストプレイでなくてもテストプレイ専用フローを有効にする"
// (m_bTestFlowAlways) keeps the flows; off otherwise. Called once, after
// System.dat has been read and before the common palette, the world map or
// any stage is read.
void ApplyTestPlayFilter(const cEdSystem& system);
