// The Editor shell's global objects (Windows build), built before the
// program's main function and destroyed after it: the window list before
// the frame, which deletes the stage editor window listed in it.
#include "common/bgm_win32.h"
#include "common/cursor_stack.h"
#include "common/mci_winmm.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/main_frame_win32.h"

bool EditorInitialized = false;
cStageEditWnd* CurStageEditWnd = nullptr;
int CurEditor = 0;
int FocusRestorePending = 0;
cWndList WndList;
cCursorStack CursorStack;
cMainFrame MainFrame;
