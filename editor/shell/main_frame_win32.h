// cMainFrame: the Editor's top-level window, never on screen (1 x 1 client
// area at (9999, 9999)). It is the program's main window, the owner of the
// stage editor window, the taskbar entry while the editor is minimised,
// and the window the Game finds by class and caption "Kelvane" to send its
// start and end notices during test play.
#pragma once
#include <windows.h>

#include "common/cursor_stack.h"
#include "common/wnd_win32.h"

class cStageEditWnd;

class cMainFrame : public cMainWnd {
 public:
  ~cMainFrame() override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnCreate(WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override {}

  // Ties the object to the created window with its window list.
  void Attach(int resource_id, HWND parent, cWndList* list);
  // Replaces the stage editor window by a new one, shown.
  void CreateStageEditWnd();
  // WM_USER: after 100 ms the stage editor window goes; with wparam 1 the
  // edit state is reset (keeping stage path and open flag) and a new one
  // is made, refreshed and given the focus.
  void RecreateStageEditWnd(WPARAM wparam);
  // Brings the minimised editor back.
  void Restore();
  // Minimises the frame, which then stands for the hidden editor.
  void Minimise();
  // The Game's notices.
  void OnCopyData(WPARAM wparam, const COPYDATASTRUCT* data);

  cStageEditWnd* m_lpStageEditWnd = nullptr;
  int m_bCreated = 0;
  int m_bFirstMessage = 0;
};

extern cMainFrame MainFrame;
extern cCursorStack CursorStack;

// The frame's window procedure (registered with the class): every message
// goes to MainFrame.
LRESULT CALLBACK FrameWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
