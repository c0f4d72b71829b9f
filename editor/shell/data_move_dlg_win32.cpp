/*
 * The Win32 side of the data move dialog. The constructor reads the list's entry count and binds
 * the three number edits and the mode combo to the dialog's fields. OnInitDialog fills the
 * controls from those fields, and Ok copies them back and hands them to ApplyDataMove before
 * closing.
 */
#include "editor/shell/data_move_dlg_win32.h"

#include "editor/controls/ctrl_group_win32.h"
#include "editor/shell/data_move.h"
#include "editor/shell/palette_entry_ops.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_state.h"

namespace {
// DataMoveDlgProc passes every message to the dialog constructed last.
cDataMoveDlg* Instance = nullptr;

enum { kIdFrom = 1038, kIdFromSpin = 1039, kIdTo = 1004, kIdToSpin = 1012, kIdDest = 1005, kIdDestSpin = 1013,
       kIdMode = 1040 };

const char* const kModes[] = {"移動", "コピー＆挿入", "削除", ""};
}  // namespace

INT_PTR CALLBACK DataMoveDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return ForwardToInstance(Instance, hwnd, message, wparam, lparam);
}

cDataMoveDlg::cDataMoveDlg(cWnd* parent, cWndList* list, int stage, int kind, int x, int y)
    : cOkCancelDlg(IDD_DATA_MOVE, parent, kWndDialog, list), m_bStage(stage), m_nKind(kind) {
  Instance = this;
  m_lpDlgProc = DataMoveDlgProc;
  m_nCount = cPaletteEntryOps(stage, kind).GetCount();
  m_InitPos = {x, y};
  // Entry 0 is never in a range, so first and last run from 1 to count-1 (at least 1). The
  // destination may reach count, one past the last entry, so a range can move to the end: with 5
  // entries the ranges are 1..4 and 1..5.
  const int last = m_nCount - 1 > 1 ? m_nCount - 1 : 1;
  m_Values.resize(3);
  m_Values[0].m_Param.Set(kIdFrom, &m_nFrom, 1, last, kIdFromSpin, 1);
  m_Values[1].m_Param.Set(kIdTo, &m_nTo, 1, last, kIdToSpin, 1);
  m_Values[2].m_Param.Set(kIdDest, &m_nDest, 1, m_nCount > 1 ? m_nCount : 1, kIdDestSpin, 1);
  m_Mode.m_Param.Set(kIdMode, &m_nMode, kModes);
}

cDataMoveDlg::~cDataMoveDlg() {
  // Cleared only while it still points here, so the pointer of a newer dialog is kept.
  if (Instance == this) Instance = nullptr;
}

void cDataMoveDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  MoveInsideWorkArea(m_hWnd, m_InitPos.x, m_InitPos.y);
  if (HWND canvas = GetDlgItem(m_hWnd, IDC_CANVAS)) ShowWindow(canvas, SW_HIDE);
  RegisterCtrlGroups(m_Values);
  RegisterCtrlGroup(m_Mode);
  DataToCtrls();
  UpdateEnable();
  // Set last, once the controls hold the data and their enabled states.
  m_bInitDone = 1;
}

void cDataMoveDlg::UpdateEnable() {
  EnableCtrlGroup(m_Values, kIdDest, m_Mode.m_Ctrl.GetData() != kMoveRangeDelete);
}

void cDataMoveDlg::Ok() {
  CtrlsToData();
  ApplyDataMove(StageEditState, m_bStage, m_nKind, m_nFrom, m_nTo, m_nDest, m_nMode);
  End(IDOK);
}
