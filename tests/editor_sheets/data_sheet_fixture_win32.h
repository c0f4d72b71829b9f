// The base of the data-sheet fixtures under Wine: the sheet of a palette
// entry shown page by page, and its OK, Apply and Cancel buttons.
#pragma once
#include <windows.h>
#include <prsht.h>

#include "editor/data/editor_globals_win32.h"
#include "editor/sheets/data_sheets_win32.h"
#include "tests/editor_shell/shell_test_support.h"
#include "tests/support/driven_requests_win32.h"

class cDataSheetTest : public cShellTest {
 protected:
  // The sheet under test; null once it is closed.
  virtual cPropSheet* Sheet() = 0;

  // The window of page i after showing it.
  HWND Page(int i = 0) {
    cPropSheet* s = Sheet();
    if (!s) return nullptr;
    s->SetCurPage(i);
    PumpDriven(&WndList);
    return s->m_Pages.InRange(i) ? s->m_Pages[i]->m_hWnd : nullptr;
  }
  // OK, Apply or Cancel of the sheet; the window list deletes a closed
  // sheet when it sees the next message.
  void Press(int button) {
    if (cPropSheet* s = Sheet()) SendMessageA(s->m_hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
    PumpDrivenUntil(
        &WndList,
        [&] {
          PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
          return button == PSBTN_APPLYNOW || !Sheet();
        },
        2000);
  }
};
