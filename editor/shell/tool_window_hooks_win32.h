// The windows of editor/tools that the stage editor's commands open (the
// project options 40062, the system settings 40122, the bitmap conversion
// tool 40061), and the stage editor's handlers for their closing. That
// folder builds on this one, so the program connects the openers at
// start-up (ConnectSettingsWindows) and the stage editor its handlers;
// unset, a command does nothing and a sheet that closes enables the
// windows of its list again itself.
#pragma once

class cStageEditWnd;

struct cToolWindowHooks {
  void (*m_pPrjOption)(cStageEditWnd* wnd) = nullptr;
  void (*m_pSystem)(cStageEditWnd* wnd) = nullptr;
  void (*m_pBmpConvert)(cStageEditWnd* wnd) = nullptr;
  void (*m_pPrjOptionClosed)() = nullptr;
  void (*m_pSystemClosed)() = nullptr;
  // The database window (command 40063), its closing, and the idle tick's
  // pacing while it shows an animation preview (-1 none, 0 wait, 1 tick).
  void (*m_pDatabase)(cStageEditWnd* wnd) = nullptr;
  void (*m_pDatabaseClosed)() = nullptr;
  int (*m_pPreviewPace)() = nullptr;
};
extern cToolWindowHooks ToolWindowHooks;
