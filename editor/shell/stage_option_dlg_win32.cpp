/*
 * Runs the stage editor's two option dialogs on cOkCancelDlg. Each constructor records itself in a
 * file-level pointer, installs a dialog procedure that forwards to that pointer, and applies the
 * shared size limits. The stage options bind the undo-depth box and the wheel combo straight to
 * EditStage: the controls are filled at init and read back on OK, where the undo history is
 * reallocated when DecideUndoDepth accepts a new depth. The edit options only hide the canvas and
 * close.
 */
#include "editor/shell/stage_option_dlg_win32.h"

#include "common/msg_box.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_settings.h"

namespace {
// Set by each constructor and cleared by a destructor only while it still names that dialog, so an
// older dialog going away never clears a newer one's pointer.
cStageOptionDlg* StageOptionInstance = nullptr;
cEditOptionDlg* EditOptionInstance = nullptr;

enum { kIdDepth = 1036, kIdDepthSpin = 1037, kIdWheel = 1288 };
const char* const kWheelDirs[] = {"水平方向", "垂直方向", ""};

// The size limits of both dialogs: the template's size, within 100 x 100
// to 640 x 480.
void SizeLimits(cDlg& dlg) {
  dlg.SetSizeInfo(0, 0, 100, 100, 640, 480, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0, 0);
}

void HideCanvas(HWND dlg) {
  if (HWND canvas = GetDlgItem(dlg, IDC_CANVAS)) ShowWindow(canvas, SW_HIDE);
}
}  // namespace

// Both procedures hand each message to the dialog recorded in the matching pointer.
INT_PTR CALLBACK StageOptionDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return ForwardToInstance(StageOptionInstance, hwnd, message, wparam, lparam);
}
INT_PTR CALLBACK EditOptionDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return ForwardToInstance(EditOptionInstance, hwnd, message, wparam, lparam);
}

// ---- Stage options ---------------------------------------------------------------------

cStageOptionDlg::cStageOptionDlg(WORD resource_id, cWnd* parent, cWndList* list)
    : cOkCancelDlg(resource_id, parent, kWndDialog, list) {
  StageOptionInstance = this;
  m_lpDlgProc = StageOptionDlgProc;
  SizeLimits(*this);
  // The depth runs from 0 to kMaxUndoDepth with its up-down. Both groups write into EditStage only
  // when CtrlsToData runs.
  m_Depth.m_Param.Set(kIdDepth, &EditStage.m_nUndoDepth, 0, kMaxUndoDepth, kIdDepthSpin, 1);
  m_Wheel.m_Param.Set(kIdWheel, &EditStage.m_nWheelDir, kWheelDirs);
}

cStageOptionDlg::~cStageOptionDlg() {
  if (StageOptionInstance == this) StageOptionInstance = nullptr;
}

void cStageOptionDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  HideCanvas(m_hWnd);
  // Registered before DataToCtrls so the fill reaches both controls, and m_bInitDone is set last.
  RegisterCtrlGroup(m_Depth);
  RegisterCtrlGroup(m_Wheel);
  DataToCtrls();
  m_bInitDone = 1;
}

void cStageOptionDlg::Ok() {
  cEdStage& stage = EditStage;
  // Kept so a refused change can be taken back. For example, 10 raised to 50 without the memory
  // for it leaves 10 in the stage.
  const int old_depth = stage.m_nUndoDepth;
  CtrlsToData();
  // Set before the decision, so even a refused or unchanged depth marks the stage modified.
  StageEditState.m_bStageChanged = 1;
  switch (DecideUndoDepth(old_depth, stage.m_nUndoDepth, stage.m_nPitch, stage.m_nHeight, FreeMemory())) {
    case kDepthRefused:
      stage.m_nUndoDepth = old_depth;
      ErrorBoxf("メモリ不足により、「元に戻せる回数」が変更できませんでした！");
      break;
    case kDepthRaise:
    case kDepthLower:
      StageEditState.AllocHistory(stage.m_nUndoDepth, stage.m_nPitch, stage.m_nHeight, &stage.m_nUndoDepth);
      break;
  }
  End(IDOK);
}

// ---- Edit options ----------------------------------------------------------------------

cEditOptionDlg::cEditOptionDlg(WORD resource_id, cWnd* parent, cWndList* list)
    : cOkCancelDlg(resource_id, parent, kWndDialog, list) {
  EditOptionInstance = this;
  m_lpDlgProc = EditOptionDlgProc;
  SizeLimits(*this);
}

cEditOptionDlg::~cEditOptionDlg() {
  if (EditOptionInstance == this) EditOptionInstance = nullptr;
}

void cEditOptionDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  HideCanvas(m_hWnd);
  m_bInitDone = 1;
}
