// The windows of editor/tools that the stage editor's commands open (the
// project options 40062, the system settings 40122, the bitmap conversion
// tool 40061). That folder builds on this one, so the program connects
// them at start-up (ConnectSettingsWindows); unset, a command does nothing.
#pragma once

class cStageEditWnd;

struct cToolWindowHooks {
  void (*m_pPrjOption)(cStageEditWnd* wnd) = nullptr;
  void (*m_pSystem)(cStageEditWnd* wnd) = nullptr;
  void (*m_pBmpConvert)(cStageEditWnd* wnd) = nullptr;
};
extern cToolWindowHooks ToolWindowHooks;
