// The item command chooser (216) and the item's flow-change dialog (217).
// The chooser offers the 21 item command kinds; a button stores the kind
// (as an item command) and opens that kind's dialog: 217 for the flow
// change, for the others the dialog of the flow command kind k + 15 from
// the command dialogs' opener table. An existing command goes straight to
// its kind's dialog. 217's "フローの設定" runs the flow page as the modal
// "フローデータ" on the command's own flows.
#pragma once
#include <windows.h>

#include <memory>

#include "common/dlg_win32.h"
#include "editor/controls/edit_request.h"
#include "editor/controls/request_item_dialog.h"
#include "editor/sheets/command_dlg_win32.h"
#include "editor/sheets/edit_dlg_base_win32.h"
#include "editor/sheets/item_command_table.h"

class cCharaFlowPage;

class cItemCmdFlowDlg : public cBoundCommandDlg {
 public:
  cItemCmdFlowDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list, cCtrl* anchor,
                  int centre);
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  void UpdateCtrls() override;

  cCharaFlowPage* m_lpFlowPage = nullptr;  // while "フローの設定" runs

 private:
  void EditFlows();
};

class cItemCommandChooserDlg : public cChooserDlgBase {
 public:
  // While it lives, the object names are those of item commands (自分).
  cItemCommandChooserDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                         cCtrl* anchor, int centre);
  ~cItemCommandChooserDlg() override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;

  cCommandDlg* m_lpDlg = nullptr;  // the kind's dialog while it runs

 private:
  cEditRequest m_Request;
  cCtrl* m_lpAnchor;
  int m_nOpenSheetBefore;
};

// The opener of item kind 1..21: with an item data sheet open, the kind's
// dialog placed over anchor, run modally (its result); without one, 1 and
// no dialog (the kind is already stored).
int RunItemCommandDlg(int item_kind, cDlg* parent, const cEditRequest& request, cCtrl* anchor,
                      cCommandDlg** holder);

// The item dialog of the item effect page's command list: the chooser over
// the list.
std::unique_ptr<iRequestItemDialog<cEditRequest>> MakeItemCommandChooser(cDlg* page, cCtrl* list);
