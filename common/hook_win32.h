// cHook: the keyboard hook that lets dialogs see the keys the system's
// dialog manager would otherwise keep. One WH_KEYBOARD hook per thread
// serves every dialog; each dialog window carries its cHook in the window
// property "cHook".
#pragma once
#include <windows.h>

// Posted by the hook for the key-downs of the dialog's window; the dialog
// turns it into WM_KEYDOWN itself, past the message loop's dialog-message
// handling, which would otherwise act on the keys a second time (navigation
// by the arrows, the default button by Enter, mnemonics by letters).
#define WM_HOOK_KEYDOWN 2024

class cHook {
 public:
  // Remembers the dialog window and its modeless flag, stores the object in
  // the window's "cHook" property and installs the thread's hook when none
  // is installed yet. 1, or 0 when the hook cannot be installed.
  int Install(HWND hwnd, int modeless);
  // Removes the window's property (the dialog's window is going away).
  void Remove();
  static LRESULT CALLBACK HookProc(int code, WPARAM key, LPARAM lparam);
  // 1 for VK_SPACE, the four arrow keys, VK_DELETE and VK_F1 to VK_F8.
  static int IsHookedKey(WPARAM key);
  // Removes the calling thread's hook (at program exit).
  static void Uninstall();
  // Whether Ctrl is held, as the hook last saw it.
  static int IsCtrlHeld();
  static int IsInstalled();

  HWND m_hWnd = nullptr;
  int m_bModeless = 0;
};
