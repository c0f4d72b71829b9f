// editor_view_bench (console, in a project folder): loads the project, makes
// the large stage of bench/large_stage.h the edited stage with every cell
// of the views measured filled on all three layers, opens the stage editor
// window and prints the median milliseconds of painting its 640 x 480 view
// at several scroll positions, and of recording, undoing and redoing a step
// of all three layers, beside the 16.7 ms of a 60-fps frame.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/large_stage.h"
#include "tests/support/bench_clock_win32.h"
#include "common/dat_file.h"
#include "common/platform_win32.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/project_load.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_edit_wnd_win32.h"

namespace {
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

const int kViews[][2] = {{0, 0}, {60, 40}, {118, 120}, {236, 241}};
}  // namespace

int main() {
  InitCommonControls();
  DatSetVersion(kDataVersion, 0);
  EditConfig.Load(PathEditConfig.c_str());
  ConnectStageEditHooks();
  if (!LoadProject()) {
    std::printf("no project here\n");
    return 1;
  }
  cEdStage& stage = EditStage;
  bench::MakeLargeStage(stage);
  // Every cell of the measured views on all three layers.
  for (const auto& v : kViews)
    for (int y = v[1]; y < v[1] + 16 && y < stage.m_nHeight; ++y)
      for (int x = v[0]; x < v[0] + 21 && x < stage.m_nWidth; ++x) {
        const int c = stage.CellIndex(x, y);
        stage.m_vBlockCells[c] = stage.m_vBlockPal[1 + (x + y) % 118];
        stage.m_vItemCells[c] = stage.m_vItemPal[1 + (x * 3 + y) % 118];
        if (!stage.m_vCharaCells[c].m_GraphicNo) stage.m_vCharaCells[c] = stage.m_vCharaPal[1 + (x + 2 * y) % 118];
      }
  stage.m_nUndoDepth = 2;
  StageEditState.m_bStageOpen = 1;
  StageEditState.m_strStagePath = "data\\vesk\\Large.vesk_421";
  StageEditState.AllocHistory(stage);

  cStageEditWnd* wnd = new cStageEditWnd(nullptr, &WndList);
  CurStageEditWnd = wnd;
  wnd->Create(0, 1);
  Pump();
  if (!wnd->m_hWnd) {
    std::printf("no stage editor window\n");
    return 1;
  }
  std::printf("large stage %d x %d, view 640 x 480, median of 30 paints (a 60-fps frame: 16.7 ms)\n",
              stage.m_nWidth, stage.m_nHeight);
  for (const auto& v : kViews) {
    wnd->m_nScrollX = v[0];
    wnd->m_nScrollY = v[1];
    const double ms = MedianMs(30, [&] { wnd->OnPaint(); });
    std::printf("paint at (%d, %d): %.2f ms\n", v[0], v[1], ms);
  }
  const double record = MedianMs(9, [&] { StageEditState.RecordStep(kLayerAll, stage); });
  double undo = 0, redo = 0;
  {
    std::vector<double> u, r;
    for (int i = 0; i < 9; ++i) {
      StageEditState.RecordStep(kLayerAll, stage);
      double t0 = Now();
      StageEditState.Undo(stage);
      u.push_back(Now() - t0);
      t0 = Now();
      StageEditState.Redo(stage);
      r.push_back(Now() - t0);
    }
    std::sort(u.begin(), u.end());
    std::sort(r.begin(), r.end());
    undo = u[u.size() / 2];
    redo = r[r.size() / 2];
  }
  std::printf("record a step of all three layers: %.2f ms, undo: %.2f ms, redo: %.2f ms (median of 9)\n", record,
              undo, redo);
  wnd->Destroy();
  delete wnd;
  return 0;
}
