/*
 * Builds the sword-position item dialog's control groups over the anchor list's current element
 * and registers them for the base item dialog. The groups are a direction combo, seven bounded
 * integer edits with up-down buddies, and two mirror checks.
 */
#include "editor/tools/sword_pos_dlg_win32.h"

#include "editor/shell/resource.h"

cSwordPosDlg::cSwordPosDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor,
                           int centre)
    : cListItemDlg(resource_id, parent, kind, list, anchor, centre) {
  m_lpPos = ListCurrentElement<cCtrlList<cEdSwordPos>>(anchor);
  // With no current element every group stays empty, and HasElement reports false.
  if (!m_lpPos) return;
  cEdSwordPos& p = *m_lpPos;
  // The combo lists the four names; the table's empty end entry ends them.
  for (int i = 0; i < kSwordDirectionCount; ++i) m_DirNames[i] = SwordDirectionNames[i].c_str();
  // The combo stores its selected index in m_nDir, naming the entries from m_DirNames.
  m_cgDir.m_Param.Set(IDC_SWORD_POS_DIR, &p.m_nDir, m_DirNames);
  struct {
    int id;
    int* data;
    int min, max, spin;
  } const ints[] = {
      {IDC_SWORD_POS_OFS_X, &p.m_nOfsX, -320, 320, IDC_SWORD_POS_OFS_X_SPIN},
      {IDC_SWORD_POS_OFS_Y, &p.m_nOfsY, -240, 240, IDC_SWORD_POS_OFS_Y_SPIN},
      {IDC_SWORD_POS_WIDTH, &p.m_nWidth, 0, 640, IDC_SWORD_POS_WIDTH_SPIN},
      {IDC_SWORD_POS_HEIGHT, &p.m_nHeight, 0, 480, IDC_SWORD_POS_HEIGHT_SPIN},
      {IDC_SWORD_POS_SRC_X, &p.m_nSrcX, 0, 639, IDC_SWORD_POS_SRC_X_SPIN},
      {IDC_SWORD_POS_SRC_Y, &p.m_nSrcY, 0, 479, IDC_SWORD_POS_SRC_Y_SPIN},
      {IDC_SWORD_POS_TIME, &p.m_nTime, 0, 999, IDC_SWORD_POS_TIME_SPIN},
  };
  // The table's element count, here 7, sizes the vector, so a row added to ints is picked up
  // without another change.
  m_Ints.Resize(sizeof ints / sizeof ints[0]);
  for (int i = 0; i < m_Ints.Size(); ++i)
    m_Ints[i].m_Param.Set(ints[i].id, ints[i].data, ints[i].min, ints[i].max, ints[i].spin, 1);
  m_Checks.Resize(2);
  m_Checks[0].m_Param.Set(IDC_SWORD_POS_FLIP_X, &p.m_bFlipX);
  m_Checks[1].m_Param.Set(IDC_SWORD_POS_FLIP_Y, &p.m_bFlipY);
}

void cSwordPosDlg::RegisterGroups() {
  RegisterCtrlGroup(m_cgDir);
  RegisterCtrlGroups(m_Ints);
  RegisterCtrlGroups(m_Checks);
}
