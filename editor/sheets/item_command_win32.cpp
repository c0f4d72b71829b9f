/*
 * The chooser switches OpenDataSheet from the item value to the item-command value for its
 * lifetime and restores it on destruction. Its buttons store the kind in the request's command and
 * end the chooser with the result of RunItemCommandDlg, which opens 217 or the matching flow
 * command dialog. In 217 the 操作 combo decides which controls are enabled. "フローの設定" runs the chara
 * flow page modally on the command's own flows, publishing the command and choices through
 * StageEditState while it runs.
 */
#include "editor/sheets/item_command_win32.h"

#include <new>

#include "common/out_of_memory.h"
#include "editor/controls/request_dialog_win32.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/chara_flow_page_win32.h"
#include "editor/sheets/condition_text.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/stage_edit_state.h"

// ---- 217: the flow change ----

cItemCmdFlowDlg::cItemCmdFlowDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request, cWndList* list,
                                 cCtrl* anchor, int centre)
    : cBoundCommandDlg(id, parent, kind, request, list, anchor, centre, {&ItemFlowDlgBindings(), nullptr, nullptr}) {}

void cItemCmdFlowDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  // The template says "フローの操作"; the dialog carries the kind's name.
  if (m_hWnd) SetWindowTextA(m_hWnd, ItemCommandCatalog[kItemCmdFlowChange].m_Name.c_str());
  cBoundCommandDlg::OnInitDialog(wparam, lparam);
}

void cItemCmdFlowDlg::UpdateCtrls() {
  // With no selection CB_GETCURSEL gives -1, which enables neither control.
  const int op = static_cast<int>(SendDlgItemMessageA(m_hWnd, kIdItemFlowOp, CB_GETCURSEL, 0, 0));
  const cItemFlowEnables e = ItemFlowEnables(op);
  EnableWindow(GetDlgItem(m_hWnd, kIdItemFlowDelId), e.m_bDelId ? TRUE : FALSE);
  EnableWindow(GetDlgItem(m_hWnd, kIdItemFlowSetup), e.m_bSetup ? TRUE : FALSE);
}

void cItemCmdFlowDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  // Clicks before init is done fall through to the base handler.
  if (m_bInitDone && LOWORD(wparam) == kIdItemFlowSetup && HIWORD(wparam) == BN_CLICKED) {
    EditFlows();
    return;
  }
  cBoundCommandDlg::OnCommand(wparam, lparam);
}

// The flows are the command's own: the flow page writes them on its OK, so
// they stay even when this dialog is cancelled; the working copy follows
// so that OK here keeps them too.
void cItemCmdFlowDlg::EditFlows() {
  cEdCommand* cmd = Command();
  if (!cmd) return;
  // The current combo choices, not saved command fields, are passed to the page.
  const int op = static_cast<int>(SendDlgItemMessageA(m_hWnd, kIdItemFlowOp, CB_GETCURSEL, 0, 0));
  const int del_id = static_cast<int>(SendDlgItemMessageA(m_hWnd, kIdItemFlowDelId, CB_GETCURSEL, 0, 0));
  cStageEditState& st = StageEditState;
  // StageEditState points at the command only while the page runs; both ways out clear it again.
  st.m_lpItemFlowEdit = cmd;
  st.m_nItemFlowOp = op;
  st.m_nItemFlowDelId = del_id;
  PrepareItemFlows(*cmd);
  // The page edits cmd->m_SubFlows in place.
  auto* page = new (std::nothrow) cCharaFlowPage(kFlowPageDialog, nullptr, &cmd->m_SubFlows, op, del_id, this);
  if (!page) {
    st.m_lpItemFlowEdit = nullptr;
    OutOfMemory();
    return;
  }
  m_lpFlowPage = page;
  // This dialog is disabled while the page runs over it and is enabled again afterwards.
  EnableWindow(m_hWnd, FALSE);
  page->RunModal();
  delete page;
  m_lpFlowPage = nullptr;
  st.m_lpItemFlowEdit = nullptr;
  EnableWindow(m_hWnd, TRUE);
  m_Work.m_SubFlows = cmd->m_SubFlows;
}

// ---- The openers ----

int RunItemCommandDlg(int item_kind, cDlg* parent, const cEditRequest& request, cCtrl* anchor,
                      cCommandDlg** holder) {
  const cCmdEntry& row = ItemCommandChooserRow(item_kind);
  // Rows that are unused, past the used range or without a dialog answer 0.
  if (!row.m_bUse || item_kind >= kItemCmdChooserUsed || !row.m_nDlgId) return 0;
  if (!StageEditState.m_lpCurItemSheet) return 1;
  if (item_kind == kItemCmdFlowChange)
    return RunItemDialogObject(holder, [&] {
      return MakeCommandDlg<cItemCmdFlowDlg>(IDD_ITEM_CMD_FLOW, parent, request, anchor);
    });
  // Every other kind reuses the opener of flow command kind item_kind + 15.
  return RunCommandDlg(ItemKindDialogFlowKind(item_kind), parent, request, anchor, holder);
}

// ---- 216: the chooser ----

cItemCommandChooserDlg::cItemCommandChooserDlg(WORD id, cDlg* parent, int kind, const cEditRequest& request,
                                               cWndList* list, cCtrl* anchor, int centre)
    : cChooserDlgBase(id, parent, kind, list, anchor, centre),
      m_Request(request),
      m_lpAnchor(anchor),
      m_nOpenSheetBefore(OpenDataSheet) {
  // Only an open item sheet is switched; the previous value is saved first and put back by the
  // destructor.
  if (OpenDataSheet == kOpenSheetItem) OpenDataSheet = kOpenSheetItemCommand;
}

cItemCommandChooserDlg::~cItemCommandChooserDlg() { OpenDataSheet = m_nOpenSheetBefore; }

void cItemCommandChooserDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  if (HWND canvas = GetDlgItem(m_hWnd, 1006)) ShowWindow(canvas, SW_HIDE);
  for (int row = 1; row < kCmdChooserRows; ++row) {
    const cCmdEntry& e = ItemCommandChooserRow(row);
    HWND button = GetDlgItem(m_hWnd, e.m_nCtrlId);
    if (!button) continue;
    // Used rows' buttons get their kind's name from the item catalogue; unused rows' buttons are
    // hidden.
    if (e.m_bUse)
      SetWindowTextA(button, ItemCommandCatalog[row].m_Name.c_str());
    else
      ShowWindow(button, SW_HIDE);
  }
  DataToCtrls();
  // An existing command goes straight to its kind's dialog; kind 0 has no
  // button and the chooser shows.
  const cEdCommand* cmd = static_cast<const cEdCommand*>(m_Request.m_pData);
  // A new request or a missing command leaves the chooser shown.
  const int button = !m_Request.m_bNew && cmd ? ItemCommandChooserRow(cmd->m_Kind).m_nCtrlId : 0;
  const bool pressed = button && ItemCommandKindOfButton(button) > 0;
  // The press is sent synchronously, so the kind's dialog runs and ends the chooser inside
  // OnInitDialog; m_bInitDone is set only afterwards.
  if (pressed) SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  m_bInitDone = 1;
  // CommandDialogOpened is called only when the chooser itself stays on screen.
  if (!pressed && CommandDialogOpened) CommandDialogOpened(this);
}

void cItemCommandChooserDlg::OnCommand(WPARAM wparam, LPARAM lparam) {
  // The base handler runs for every command; only a click of a kind button goes on.
  cDlg::OnCommand(wparam, lparam);
  const int kind = ItemCommandKindOfButton(LOWORD(wparam));
  if (kind <= 0 || HIWORD(wparam) != BN_CLICKED) return;
  if (auto* cmd = static_cast<cEdCommand*>(m_Request.m_pData)) {
    // The kind is stored before its dialog opens, so it stays even when RunItemCommandDlg returns
    // 1 without a dialog.
    cmd->m_IsItemCommand = 1;
    cmd->m_Kind = static_cast<uint8_t>(kind);
  }
  // The chooser ends with the kind dialog's result.
  End(RunItemCommandDlg(kind, this, m_Request, m_lpAnchor, &m_lpDlg));
}

std::unique_ptr<iRequestItemDialog<cEditRequest>> MakeItemCommandChooser(cDlg* page, cCtrl* list) {
  // Placed centred over the list, for inserts and edits alike.
  return std::make_unique<cRequestDialogOf<cItemCommandChooserDlg, cEditRequest>>(
      page, list, list, kIdItemCmdChooser, nullptr, nullptr);
}
