// The effect page's item dialog (236 "アニメ"): one frame of the current
// effect, its cell (0..640) and display time (0..999).
#pragma once
#include <windows.h>

#include "editor/controls/ctrl_edit_val_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/data/database_records.h"
#include "editor/tools/item_dialog_win32.h"

class cEffectFrameDlg : public cListItemDlg {
 public:
  // Built by the frame list's item dialog with the list as anchor: the
  // dialog edits the frame at the list's current data index in place.
  cEffectFrameDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor, int centre);

  cEdEffectFrame* m_lpFrame = nullptr;  // in the list's working vector; null: none
  cCtrlGroup<cCtrlEditVal<int>> m_cgCell, m_cgTime;

 protected:
  bool HasElement() const override { return m_lpFrame != nullptr; }
  void RegisterGroups() override;
};

template <>
struct cListItemDialog<cEdEffectFrame> {
  using Type = cEffectFrameDlg;
};
