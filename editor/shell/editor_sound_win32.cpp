// The Editor's music player and MCI devices (set up by InitEditor), apart
// from the shell's other globals so that windows using them need not bring
// in the frame window.
#include "common/bgm_win32.h"
#include "common/mci_winmm.h"
#include "editor/shell/editor_shell_win32.h"

cBgmPlayer EditorBgm;
cMciPlayer EditorMci;
