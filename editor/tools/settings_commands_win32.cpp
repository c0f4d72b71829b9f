// The stage editor's commands 40062, 40122 and 40061, connected to the
// windows that open them.
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/stage_edit_wnd_win32.h"
#include "editor/shell/tool_window_hooks_win32.h"
#include "editor/tools/settings_windows_win32.h"

void ConnectSettingsWindows() {
  ToolWindowHooks.m_pPrjOption = [](cStageEditWnd* wnd) { OpenPrjOptionSheet(wnd, &WndList); };
  ToolWindowHooks.m_pSystem = [](cStageEditWnd* wnd) { OpenSystemSheet(wnd, &WndList); };
  ToolWindowHooks.m_pBmpConvert = [](cStageEditWnd* wnd) { RunBmpConvertDlg(wnd, &WndList, kDlgDisableOthers); };
}
