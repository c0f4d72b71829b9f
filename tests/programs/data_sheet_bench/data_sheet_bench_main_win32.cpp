// data_sheet_bench (console, in a project folder): loads the project, makes
// the large stage of bench/large_stage.h the edited stage (its chara
// palette entries inheriting from the common palette), gives the common
// palette 1,000 characters of 10 flows of 20 commands each, and prints the
// median milliseconds of opening the chara data sheet on a common entry
// (until its first page shows) and of its OK in mode 2 (the commit with
// the stage's inheritance re-applied).
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/large_stage.h"
#include "tests/support/bench_clock_win32.h"
#include "common/dat_file.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/project_load.h"
#include "editor/sheets/data_sheets_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/stage_edit_state.h"

namespace {
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (WndList.PreTranslate(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
}  // namespace

int main() {
  InitCommonControls();
  DatSetVersion(kDataVersion, 0);
  EditConfig.Load(PathEditConfig.c_str());
  ConnectStageEditHooks();
  ConnectDataSheetHooks();
  if (!LoadProject()) {
    std::printf("no project here\n");
    return 1;
  }
  bench::MakeLargeStage(EditStage);
  EditStage.m_nUndoDepth = 2;
  StageEditState.AllocHistory(EditStage);
  cVector<cEdChara>& common = CommonPalette.m_vCharaPal;
  common.assign(bench::kPaletteEntries, cEdChara());
  for (int i = 1; i < common.Size(); ++i) {
    cEdChara& c = common[i];
    c.m_GraphicNo = int16_t(1 + i % 119);
    c.m_Name = "コモンキャラ";
    c.m_Flows.resize(10);
    for (cEdFlow& f : c.m_Flows) {
      f.m_Commands.resize(20);
      for (cEdCommand& cmd : f.m_Commands) cmd.m_Kind = 1;
    }
  }
  // The stage's entries inherit their status from the common entries.
  for (int i = 1; i < EditStage.m_vCharaPal.Size(); ++i) {
    cEdChara& c = EditStage.m_vCharaPal[i];
    c.m_InheritKind = kPaletteCommon;
    c.m_InheritNo = int16_t(i);
    for (int f = 23; f <= 35; ++f) c.m_bbInherit[f] = 1;
  }
  ConnectEditorGlobals();

  std::vector<double> open, commit;
  for (int run = 0; run < 5; ++run) {
    const int index = 100 + run * 100;
    double t0 = Now();
    if (!OpenPaletteEntrySheet(kEntryChara, kEditCommonEntry, index, nullptr)) {
      std::printf("the sheet did not open\n");
      return 1;
    }
    cCharaDataSheet*& sheet = DataSheetSlots.m_lpChara[DataSheetSlotOfMode(kEditCommonEntry)];
    Pump();
    if (!sheet || !sheet->FirstPage() || !sheet->FirstPage()->m_bInitDone) {
      std::printf("no first page\n");
      return 1;
    }
    open.push_back(Now() - t0);
    StageEditState.m_bCommonChanged = 0;
    HWND page = sheet->FirstPage()->m_hWnd;
    SetDlgItemTextA(page, 1002, "編集");
    t0 = Now();
    SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    for (int i = 0; i < 2000 && !StageEditState.m_bCommonChanged; ++i) Pump();
    commit.push_back(Now() - t0);
    if (!StageEditState.m_bCommonChanged) {
      std::printf("OK did not commit\n");
      return 1;
    }
    // The window list deletes the closed sheet on the next message.
    for (int i = 0; i < 200 && sheet; ++i) {
      PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
      Pump();
      Sleep(5);
    }
  }
  std::printf(
      "chara sheet on a common palette of %d characters (10 flows of 20 commands each), large stage %d x "
      "%d\n",
      common.Size(), EditStage.m_nWidth, EditStage.m_nHeight);
  std::printf("open until the first page shows: %.1f ms; OK in mode 2: %.1f ms (median of 5)\n", Median(open),
              Median(commit));
  return 0;
}
