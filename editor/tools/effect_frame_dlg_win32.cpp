/*
 * Builds the effect page's frame dialog over the frame at the anchor list's current data index, so
 * that its cell and time edits write straight into that frame in the list's working vector.
 */
#include "editor/tools/effect_frame_dlg_win32.h"

#include "editor/shell/resource.h"

cEffectFrameDlg::cEffectFrameDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor,
                                 int centre)
    : cListItemDlg(resource_id, parent, kind, list, anchor, centre) {
  m_lpFrame = ListCurrentElement<cCtrlList<cEdEffectFrame>>(anchor);
  // With no current frame the two edit groups stay unset and HasElement reports false.
  if (!m_lpFrame) return;
  m_cgCell.m_Param.Set(IDC_EFFECT_FRAME_CELL, &m_lpFrame->m_nFrame, 0, 640, IDC_EFFECT_FRAME_CELL_SPIN, 1);
  m_cgTime.m_Param.Set(IDC_EFFECT_FRAME_TIME, &m_lpFrame->m_nTime, 0, 999, IDC_EFFECT_FRAME_TIME_SPIN, 1);
}

void cEffectFrameDlg::RegisterGroups() {
  RegisterCtrlGroup(m_cgCell);
  RegisterCtrlGroup(m_cgTime);
}
