// The script a Windows test gives the modal dialogs it opens: each dialog,
// as it reports itself open, takes the next step (set controls, read them,
// OK or cancel); with no step left it is closed. The templates that showed
// are kept in order.
#pragma once
#include <windows.h>

#include <deque>
#include <functional>
#include <vector>

#include "common/dlg_win32.h"

namespace dialog_script {

using tStep = std::function<void(HWND)>;
inline std::deque<tStep>& Steps() {
  static std::deque<tStep> steps;
  return steps;
}
inline std::vector<int>& Opened() {
  static std::vector<int> opened;
  return opened;
}
// The hook the dialogs call as they open.
inline void RunStep(cDlg* dlg) {
  Opened().push_back(dlg->m_ResId);
  if (Steps().empty()) {
    PostMessageA(dlg->m_hWnd, WM_CLOSE, 0, 0);
    return;
  }
  tStep step = Steps().front();
  Steps().pop_front();
  step(dlg->m_hWnd);
}

}  // namespace dialog_script
