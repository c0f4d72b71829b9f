// flow_page_bench (console): opens "フローデータ" on 999 flows whose first
// flow holds 999 commands and prints the median milliseconds of one edit
// of the current flow (a timing change: the flow stored into the flow list
// and the lists refilled), of a flow switch away and back, and of a
// condition inserted through the chooser and its dialog.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "common/dat_file.h"
#include "editor/data/command_catalogue.h"
#include "editor/sheets/chara_flow_page_win32.h"
#include "editor/sheets/condition_dlgs_win32.h"
#include "editor/sheets/condition_text.h"
#include "tests/support/bench_clock_win32.h"

namespace {

void Send(HWND h, int id, int code) {
  SendMessageA(h, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(h, id)));
}
void PickRow(HWND h, int id, int row) {
  SendDlgItemMessageA(h, id, LB_SETSEL, FALSE, -1);
  SendDlgItemMessageA(h, id, LB_SETSEL, TRUE, row);
  SendDlgItemMessageA(h, id, LB_SETCARETINDEX, row, 0);
  Send(h, id, LBN_SELCHANGE);
}

void AnswerCondition(cDlg* dlg) {
  // The chooser takes the common-variable kind; its dialog answers OK.
  const int id = dlg->m_ResId == kIdCondChooser ? CondChooserRow(kCondCommonVar).m_ButtonId : 1000;
  PostMessageA(dlg->m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

void Measure(cCharaFlowPage* page) {
  HWND h = page->m_hWnd;
  int timing = 0;
  const double edit = MedianMs(9, [&] {
    timing = timing == 0 ? 1 : 0;
    SendDlgItemMessageA(h, 1089, CB_SETCURSEL, timing, 0);
    Send(h, 1089, CBN_SELCHANGE);
  });
  const double flip = MedianMs(9, [&] {
    PickRow(h, 1082, 1);
    PickRow(h, 1082, 0);
  });
  CondDialogOpened = AnswerCondition;
  const double insert = MedianMs(5, [&] {
    PickRow(h, 1086, 0);
    Send(h, 1083, BN_CLICKED);
  });
  CondDialogOpened = nullptr;
  std::printf("flow page, 999 flows, current flow of 999 commands:\n");
  std::printf("  one edit (timing; store and refills): %.1f ms\n", edit);
  std::printf("  flow switch away and back:            %.1f ms\n", flip);
  std::printf("  condition insert through the chooser: %.1f ms\n", insert);
  std::fflush(stdout);
  PostMessageA(h, WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), 0);
}

}  // namespace

int main() {
  InitCommonControls();
  DatSetVersion(kDataVersion, 0);
  OpenDataSheet = kOpenSheetItem;
  cVector<cEdFlow> flows(999);
  cEdCommand wait;
  wait.m_Kind = kCmdWait;
  wait.m_Time = 5;
  flows[0].m_Commands.assign(999, wait);
  FlowPageOpened = Measure;
  cCharaFlowPage page(kFlowPageDialog, nullptr, &flows, 0, 0, nullptr);
  page.RunModal();
  return 0;
}
