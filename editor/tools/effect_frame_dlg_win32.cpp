#include "editor/tools/effect_frame_dlg_win32.h"

#include "editor/shell/resource.h"
#include "editor/tools/item_dialog_win32.h"

cEffectFrameDlg::cEffectFrameDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor,
                                 int centre)
    : cDlg(resource_id, parent, kind, list, anchor, centre) {
  m_lpFrame = ListCurrentElement<cCtrlList<cEdEffectFrame>>(anchor);
}

void cEffectFrameDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  if (m_lpFrame) {
    m_cgCell.m_Param.Set(IDC_EFFECT_FRAME_CELL, &m_lpFrame->m_nFrame, 0, 640, IDC_EFFECT_FRAME_CELL_SPIN, 1);
    m_cgTime.m_Param.Set(IDC_EFFECT_FRAME_TIME, &m_lpFrame->m_nTime, 0, 999, IDC_EFFECT_FRAME_TIME_SPIN, 1);
    RegisterCtrlGroup(m_cgCell);
    RegisterCtrlGroup(m_cgTime);
    DataToCtrls();
  }
  m_bInitDone = 1;
}

void cEffectFrameDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  ItemDialogCommand(*this, wparam, m_lpFrame != nullptr);
}

LRESULT cEffectFrameDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return ItemDialogMessage(*this, hwnd, message, wparam, lparam);
}
