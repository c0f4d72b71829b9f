// The Editor shell's process-wide state (shell_globals_win32.cpp) and the
// steps of the program's life (editor_main_win32.cpp).
#pragma once
#include <windows.h>

#include "common/wnd_list_win32.h"
#include "editor/shell/test_play.h"  // AppActive

class cStageEditWnd;
class cMainFrame;
class cBgmPlayer;

extern bool EditorInitialized;          // set as the last step of InitEditor
extern cStageEditWnd* CurStageEditWnd;  // the stage editor window shown, or null
extern int CurEditor;                   // 0 the stage editor, 1 the world map editor owns the screen
extern int FocusRestorePending;         // the next idle tick gives the focus back
extern cWndList WndList;                // open modeless and tabbed windows
// The Editor's music player (the stage settings' "再生").
cBgmPlayer& EditorBgmPlayer();

// Start-up from the data version to the first stage editor window; false
// ends the program.
bool InitEditor();
// One idle tick; always 1.
int OnIdle();
// Saves and releases, once, after the message loop.
void ExitEditor();
