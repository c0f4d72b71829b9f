// The chara flow page (201): tab "4" of the chara data sheet, editing the
// flows of the sheet's working copy, and the modal "フローデータ" that an
// item's flow-change command opens on its own flow list. Its creator tells
// it which use it serves. The four lists run through cFlowPageLists; the
// flow's value controls are bound through their table (cBoundCtrls) to the
// current flow, and every change is stored into the flow list at once.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "common/dlg_win32.h"
#include "editor/sheets/bound_ctrls_win32.h"
#include "editor/sheets/flow_page_rules.h"
#include "editor/sheets/palette_list_pages.h"

template <class Rec>
class cDataSheet;

class cCharaFlowPage : public cDlg {
 public:
  // Sheet tab: sheet is the chara sheet whose first page holds the working
  // copy. Dialog: command_flows is the item command's flow list, replaced
  // on OK only; op and id are the command's 操作 and ID.
  cCharaFlowPage(eFlowPageUse use, cDataSheet<cEdChara>* sheet, cVector<cEdFlow>* command_flows, int op, int id,
                 cWnd* owner);
  ~cCharaFlowPage() override;

  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint() override;  // the preview 1060 (sheet tab)

  // The sheet's working copy into this page (sheet tab).
  void LoadEntry(const cEdChara& record);
  // Runs the dialog use modally: 1 after OK.
  int RunModal();

  eFlowPageUse m_Use;
  cEdChara m_Work;  // its m_Flows is what the flow list edits
  cFlowPageLists m_Unit;
  cCtrlList<cEdFlow>& Flows() { return m_FlowList[0].m_Ctrl; }
  cCtrlList<cEdCondition>& Conds() { return m_CondList[0].m_Ctrl; }
  cCtrlList<cEdKeyCondition>& Keys() { return m_KeyList[0].m_Ctrl; }
  cCtrlList<cEdCommand>& Cmds() { return m_CmdList[0].m_Ctrl; }
  cCtrl* Ctrl(int id) { return m_Bound.Find(id); }

 private:
  void BindAll();
  void ShowFlow();      // every control but the flow list shows the current flow
  void ApplyTiming();   // note and group by the timing
  void Changed();       // the flow stored, the sheet told, the other pages follow
  void PushFlows();     // the flows into every page of the sheet
  void MakePopupTemplate();
  bool Numbered() const;  // the arrows and "No.%d" show (sheet tab, modes 1 and 2)
  void ShowEntryNo();

  cDataSheet<cEdChara>* m_lpDataSheet;
  cVector<cEdFlow>* m_lpCommandFlows;
  int m_nItemFlowOp, m_nItemFlowId;
  int m_bGuard = 0;
  cBoundCtrls<cEdFlow> m_Bound;
  cVector<cCtrlGroup<cCtrlList<cEdFlow>>, kGuardDestroyWindow> m_FlowList;
  cVector<cCtrlGroup<cCtrlList<cEdCondition>>, kGuardDestroyWindow> m_CondList;
  cVector<cCtrlGroup<cCtrlList<cEdKeyCondition>>, kGuardDestroyWindow> m_KeyList;
  cVector<cCtrlGroup<cCtrlList<cEdCommand>>, kGuardDestroyWindow> m_CmdList;
  cCtrlGroup<cCtrlCheck<uint8_t>> m_Inherit;
  cCtrlGroup<cCtrlPicture> m_Preview;
  std::unique_ptr<iRequestItemDialog<cEditRequest>> m_lpCondDlg, m_lpKeyDlg, m_lpCmdDlg;
  std::vector<unsigned char> m_Template;  // the dialog use's popup template
};

// Called with the flow page just after it opens (the tests drive it).
extern void (*FlowPageOpened)(cCharaFlowPage* page);
