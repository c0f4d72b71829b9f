/*
 * Runs the chara flow page in two uses: a property sheet tab, or a modal dialog over an item
 * command's flow list. The constructor copies the data to edit into m_Work and binds the four
 * lists and the table-driven value controls to m_Unit's current flow. OnInitDialog attaches those
 * controls, connects m_Unit and fills everything. In OnCommand, m_Unit handles the list commands,
 * value edits are taken into the current flow, and Changed pushes the flows to every sheet page.
 * m_bGuard blocks command handling while controls are being filled. The dialog use writes back
 * only on OK.
 */
#include "editor/sheets/chara_flow_page_win32.h"

#include <commctrl.h>
#include <prsht.h>
#include <windowsx.h>

#include <cstring>

#include "editor/controls/list_setup_win32.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/command_dlg_win32.h"
#include "editor/sheets/condition_dlgs_win32.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/sheets/key_cond_dlg_win32.h"
#include "editor/sheets/sheet_controls_win32.h"
#include "editor/sheets/sheet_entry.h"
#include "editor/sheets/sheet_page_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/palette_draw_win32.h"
#include "editor/shell/stage_edit_state.h"

// Null by default. When set, it is called at the very end of OnInitDialog.
void (*FlowPageOpened)(cCharaFlowPage* page) = nullptr;

cCharaFlowPage::cCharaFlowPage(eFlowPageUse use, cDataSheet<cEdChara>* sheet, cVector<cEdFlow>* command_flows,
                               int op, int id, cWnd* owner)
    : cDlg(IDD_CHARA_FLOW, owner, use == kFlowPageSheetTab ? kWndPage : kWndDialog, &WndList),
      m_Use(use),
      m_lpDataSheet(sheet),
      m_lpCommandFlows(command_flows),
      m_nItemFlowOp(op),
      m_nItemFlowId(id),
      m_Bound(FlowPageBindings()) {
  // Each list vector holds exactly one group, and the accessors use index 0, so this must happen
  // before BindAll.
  m_FlowList.resize(1);
  m_CondList.resize(1);
  m_KeyList.resize(1);
  m_CmdList.resize(1);
  if (use == kFlowPageSheetTab) {
    // With no sheet or no first page, m_Work stays default-constructed.
    if (sheet && sheet->FirstPage()) m_Work = sheet->FirstPage()->m_Work;
  } else {
    // The dialog edits a copy. The command's list is replaced only by the OK path in OnCommand.
    if (command_flows) m_Work.m_Flows = *command_flows;
    MakePopupTemplate();
  }
  BindAll();
}

cCharaFlowPage::~cCharaFlowPage() = default;

// The page's template is a child page; the dialog use runs it as a popup.
void cCharaFlowPage::MakePopupTemplate() {
  // Resource type 5 is RT_DIALOG; the template is read from the executable's own module.
  HRSRC res = FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_CHARA_FLOW), MAKEINTRESOURCEA(5));
  HGLOBAL mem = res ? LoadResource(GetModuleHandleA(nullptr), res) : nullptr;
  const void* data = mem ? LockResource(mem) : nullptr;
  const DWORD size = res ? SizeofResource(GetModuleHandleA(nullptr), res) : 0;
  // The style field spans bytes 12 to 15, so at least 16 bytes are needed. If the resource is
  // missing or short, the template is left unchanged.
  if (!data || size < 16) return;
  m_Template.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
  DWORD style = 0;
  std::memcpy(&style, &m_Template[12], sizeof style);  // DLGTEMPLATEEX: version, signature, help id, ex style, style
  // Removes the child and control styles and adds a popup frame, caption and system menu, so the
  // template can run as a top-level modal window.
  style = (style & ~(WS_CHILD | DS_CONTROL)) | WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU;
  std::memcpy(&m_Template[12], &style, sizeof style);
  // The pointer points into m_Template, so that vector must stay untouched while the dialog uses
  // it.
  SetTemplate(reinterpret_cast<const DLGTEMPLATE*>(m_Template.data()));
}

// Called from the constructor and on every LoadEntry, so every parameter points again at m_Work
// and m_Unit's current flow after the record is replaced.
void cCharaFlowPage::BindAll() {
  cFlowPageLists::PrepareBound(m_Work.m_Flows);
  SetListParam(m_FlowList[0].m_Param, FlowListSetup(), &m_Work.m_Flows, &m_Unit.m_vWork, &m_Unit.m_CurFlow);
  SetListParam(m_CondList[0].m_Param, FlowCondListSetup(), nullptr, &m_Unit.m_CurFlow.m_Conditions, nullptr);
  SetListParam(m_KeyList[0].m_Param, KeyCondListSetup(), nullptr, &m_Unit.m_CurFlow.m_KeyConditions, nullptr);
  SetListParam(m_CmdList[0].m_Param, FlowCmdListSetup(), nullptr, &m_Unit.m_CurFlow.m_Commands, nullptr);
  // The value controls point at m_Unit.m_CurFlow, not into m_Work.m_Flows. No names callback or
  // list binders are passed, so the table's own names are used.
  m_Bound.Bind(m_Unit.m_CurFlow, nullptr, nullptr);
  m_Inherit.m_Param.Set(kIdFlowInherit,
                        m_Work.m_bbInherit.InRange(kCharaFlowGroup) ? &m_Work.m_bbInherit[kCharaFlowGroup] : nullptr);
  m_Preview.m_Param.Set(kIdFlowPreview, 32, 32);
}

bool cCharaFlowPage::Numbered() const {
  const int mode = StageEditState.m_nEditMode;
  return m_Use == kFlowPageSheetTab && (mode == kEditStageEntry || mode == kEditCommonEntry);
}

void cCharaFlowPage::ShowEntryNo() {
  if (m_hWnd && Numbered()) SetEntryNoText(GetDlgItem(m_hWnd, 1023), StageEditState.m_nSelIndex);
}

// Before OnInitDialog has run, only the rebinding is done. After it, the groups are attached again
// to the re-pointed parameters. The guard is set first so that commands sent while filling the
// controls are ignored.
void cCharaFlowPage::LoadEntry(const cEdChara& record) {
  m_Work = record;
  BindAll();
  if (!m_bInitDone) return;
  m_bGuard = 1;
  AttachCtrlGroups(m_FlowList);
  AttachCtrlGroups(m_CondList);
  AttachCtrlGroups(m_KeyList);
  AttachCtrlGroups(m_CmdList);
  AttachCtrlGroup(m_Inherit);
  // Each list selects its first row.
  Flows().SetCurSel(0, 1);
  Conds().SetCurSel(0, 1);
  Keys().SetCurSel(0, 1);
  Cmds().SetCurSel(0, 1);
  DataToCtrls();
  m_bGuard = 0;
  ShowEntryNo();
  ShowFlow();
  // The commands the controls sent while they were filled held the lists'
  // drawing: the four lists draw again.
  RedrawList();
  OnPaint();
}

// End(IDOK) on OK and End(0) otherwise decide the value returned here.
int cCharaFlowPage::RunModal() { return static_cast<int>(DoModal(0)); }

void cCharaFlowPage::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  if (m_Use == kFlowPageDialog) SetWindowTextA(m_hWnd, "フローデータ");
  if (HWND canvas = GetDlgItem(m_hWnd, 1006)) ShowWindow(canvas, SW_HIDE);
  // The flow list first: it loads the flow the other lists show.
  RegisterCtrlGroups(m_FlowList);
  RegisterCtrlGroups(m_CondList);
  RegisterCtrlGroups(m_KeyList);
  RegisterCtrlGroups(m_CmdList);
  RegisterCtrlGroup(m_Inherit);
  m_Bound.Register(*this);
  SetListCommands(Flows(), FlowListSetup());
  SetListCommands(Conds(), FlowCondListSetup());
  SetListCommands(Keys(), KeyCondListSetup());
  SetListCommands(Cmds(), FlowCmdListSetup());
  // The choosers receive pointers to the list controls, so they are created only after those
  // groups are registered.
  m_lpCondDlg = MakeCondChooser(this, &Conds());
  m_lpKeyDlg = MakeKeyCondDialog(this, &Keys());
  m_lpCmdDlg = MakeCommandChooser(this, &Cmds());
  // The callbacks capture this. m_Unit is a member, so it never outlives the page.
  m_Unit.Connect(&m_Work.m_Flows, &Flows(), &Conds(), &Keys(), &Cmds());
  m_Unit.m_lpCondDialog = m_lpCondDlg.get();
  m_Unit.m_lpKeyDialog = m_lpKeyDlg.get();
  m_Unit.m_lpCmdDialog = m_lpCmdDlg.get();
  m_Unit.m_fnShowOthers = [this] { ShowFlow(); };
  m_Unit.m_fnChanged = [this] { Changed(); };
  m_Unit.LoadClipboards();
  for (int id : {1021, 1022, 1023}) ShowWindow(GetDlgItem(m_hWnd, id), Numbered() ? SW_SHOW : SW_HIDE);
  ShowEntryNo();
  if (m_Use == kFlowPageSheetTab) {
    for (int id : {1000, 1001}) ShowWindow(GetDlgItem(m_hWnd, id), SW_HIDE);
    RegisterCtrlGroup(m_Preview);
  } else {
    for (int id : {1060, static_cast<int>(kIdFlowInherit)}) ShowWindow(GetDlgItem(m_hWnd, id), SW_HIDE);
  }
  // The guard keeps the notifications sent while filling from reaching OnCommand's handlers.
  m_bGuard = 1;
  DataToCtrls();
  Flows().SetCurSel(0, 1);
  Conds().SetCurSel(0, 1);
  Keys().SetCurSel(0, 1);
  Cmds().SetCurSel(0, 1);
  m_bGuard = 0;
  ShowFlow();
  // Set last. OnCommand, OnPaint and OnMessage's repaint all do nothing before this point.
  m_bInitDone = 1;
  OnPaint();
  if (FlowPageOpened) FlowPageOpened(this);
}

// The character as it stands, drawn into the preview 1060.
void cCharaFlowPage::OnPaint() {
  // The preview exists only in the sheet tab. It is cleared to black, drawn into m_Dib[1], then
  // presented.
  if (!m_bInitDone || m_Use != kFlowPageSheetTab) return;
  cCtrlPicture& pic = m_Preview.m_Ctrl;
  if (!pic.m_hWnd) return;
  pic.m_Dib[1].Clear(RGB(0, 0, 0));
  DrawCharaImage(pic.m_Dib[1], 0, 0, m_Work, 0);
  pic.Present();
}

void cCharaFlowPage::ShowFlow() {
  if (!m_hWnd) return;
  // The flow list is left as it is, and every other control is refilled from the current flow
  // under the guard.
  m_bGuard = 1;
  // With 操作 "変更" the flow's ID is the command's.
  if (m_Use == kFlowPageDialog && FlowIdFixed(m_nItemFlowOp) && !m_Unit.NoFlow()) {
    // The command's id is truncated to a byte to fit m_FlowId. It is stored at once, so the list
    // holds it too.
    m_Unit.m_CurFlow.m_FlowId = static_cast<uint8_t>(m_nItemFlowId);
    m_Unit.StoreFlow();
  }
  DataToCtrlsExcept(&Flows());
  m_bGuard = 0;
  ApplyTiming();
  const bool inherited = m_Work.m_bbInherit.InRange(kCharaFlowGroup) && m_Work.m_bbInherit[kCharaFlowGroup];
  const bool no_flow = m_Unit.NoFlow();
  // Every bound control except the group combo is enabled only when the flows are not inherited
  // and a flow is selected. ApplyTiming decides the group combo.
  for (int i = 0; i < FlowPageBindings().m_nRows; ++i) {
    const int id = FlowPageBindings().m_lpRows[i].m_Id;
    if (id == kIdFlowGroup) continue;  // by the timing
    if (cCtrl* c = Ctrl(id)) c->Enable(!inherited && !no_flow);
  }
  for (int id : {1066, 1067, 1082, 1083, 1084, 1085, 1086, 1091, 1092, 1093, 1094, 1068, 1070, 1069, 1095})
    EnableWindow(GetDlgItem(m_hWnd, id), inherited ? FALSE : TRUE);
  if (m_Use == kFlowPageDialog && FlowIdFixed(m_nItemFlowOp))
    if (cCtrl* c = Ctrl(kIdFlowIdCombo)) c->Enable(FALSE);
  // The inherit box is usable only when the record has an inherit kind other than kPaletteNone.
  EnableWindow(GetDlgItem(m_hWnd, kIdFlowInherit), m_Work.m_InheritKind != kPaletteNone ? TRUE : FALSE);
}

void cCharaFlowPage::ApplyTiming() {
  const int timing = m_Unit.m_CurFlow.m_Trigger;
  SetDlgItemTextA(m_hWnd, kIdFlowNote, FlowTimingNote(timing));
  const bool inherited = m_Work.m_bbInherit.InRange(kCharaFlowGroup) && m_Work.m_bbInherit[kCharaFlowGroup];
  const cFlowGroupRule rule = FlowGroupRule(timing, inherited);
  // For inherited flows only the note changes; the group value and its enabled state are left
  // alone.
  if (inherited) return;
  cCtrl* group = Ctrl(kIdFlowGroup);
  if (!group) return;
  // For example, group 3 under a timing whose rule clears the group becomes 0, is shown under the
  // guard, and is stored.
  if (rule.m_bClearGroup && m_Unit.m_CurFlow.m_FlowGroup != 0) {
    m_Unit.m_CurFlow.m_FlowGroup = 0;
    m_bGuard = 1;
    group->ShowData();
    m_bGuard = 0;
    m_Unit.StoreFlow();
  }
  group->Enable(rule.m_bEnabled && !m_Unit.NoFlow() ? TRUE : FALSE);
}

// Only what this tab edits goes to the other pages: the flows and the
// inherit box of the flows. The rest of this copy dates from the last
// showing of the tab and never overwrites what the other pages changed
// since; the first page commits what it holds.
void cCharaFlowPage::PushFlows() {
  // Only the sheet tab with a sheet has pages to reach. The first page is updated too.
  if (m_Use != kFlowPageSheetTab || !m_lpDataSheet) return;
  Flows().TakeData();  // the working list into m_Work.m_Flows
  for (cSheetPage<cEdChara>* page : m_lpDataSheet->m_vPages) TakeFlowTabFields(page->m_Work, m_Work);
}

void cCharaFlowPage::Changed() {
  PushFlows();
  // PSM_CHANGED tells the property sheet that this page has changes pending.
  if (m_Use == kFlowPageSheetTab && m_hSheet)
    SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void cCharaFlowPage::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  const int id = LOWORD(wparam);
  // OK and Cancel are handled before the init and guard checks, so they always end the dialog.
  if (m_Use == kFlowPageDialog && (id == 1000 || id == IDOK)) {
    CtrlsToData();
    if (m_lpCommandFlows) m_Unit.TakeInto(*m_lpCommandFlows);
    End(IDOK);
    return;
  }
  if (m_Use == kFlowPageDialog && (id == 1001 || id == IDCANCEL)) {
    End(0);
    return;
  }
  // Ignores commands that arrive before init and those the page causes itself while filling
  // controls.
  if (!m_bInitDone || m_bGuard) return;
  // Commands that m_Unit handles stop here after the lists are redrawn.
  if (m_Unit.OnCommand(static_cast<uint32_t>(wparam))) {
    RedrawList();
    return;
  }
  if ((id == kIdFlowStepPrev || id == kIdFlowStepNext) && HIWORD(wparam) == BN_CLICKED) {
    if (m_Use != kFlowPageSheetTab || !m_lpDataSheet) return;
    CtrlsToData();
    PushFlows();
    // The sheet steps from the first page's copy, which now holds the
    // flows too, and loads the next entry into every page, this one
    // included.
    if (cSheetPage<cEdChara>* first = m_lpDataSheet->FirstPage())
      m_lpDataSheet->StepFromWork(first->m_Work, id == kIdFlowStepPrev ? -1 : +1);
    return;
  }
  if (id == kIdFlowInherit && HIWORD(wparam) == BN_CLICKED) {
    m_Inherit.m_Ctrl.TakeData();
    // Only a flag that has just been turned on reloads the record. A copy is passed because
    // LoadEntry assigns its argument to m_Work.
    if (m_Work.m_bbInherit.InRange(kCharaFlowGroup) && m_Work.m_bbInherit[kCharaFlowGroup]) {
      m_Work.Inherit();
      const cEdChara inherited = m_Work;
      LoadEntry(inherited);
    }
    ShowFlow();
    Changed();
    return;
  }
  // A value control of the flow: its data into the flow, stored at once.
  if (FindEditedCtrl(wparam) && m_Bound.Find(id)) {
    m_Bound.Find(id)->TakeData();
    m_Unit.OnValueChanged();
    // A timing change can clear or disable the group, so the rule is applied again.
    if (id == kIdFlowTiming) ApplyTiming();
    Changed();
  }
  RedrawList();
}

LRESULT cCharaFlowPage::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NOTIFY && lparam && m_Use == kFlowPageSheetTab) {
    const NMHDR* n = reinterpret_cast<const NMHDR*>(lparam);
    if (n->code == PSN_SETACTIVE && m_lpDataSheet && m_lpDataSheet->FirstPage()) {
      // The other pages may have changed the entry (stepping, inheritance).
      LoadEntry(m_lpDataSheet->FirstPage()->m_Work);
    } else if (n->code == PSN_KILLACTIVE) {
      CtrlsToData();
      PushFlows();
      // Returning FALSE in DWLP_MSGRESULT lets the sheet leave this page.
      SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, FALSE);
      return TRUE;
    } else if (n->code == PSN_APPLY) {
      // Nothing to add: every change of the flows reached the other pages
      // at once, and the first page has committed them.
      SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, PSNRET_NOERROR);
      return TRUE;
    }
  }
  if (message == WM_CONTEXTMENU) {
    POINT p = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    const HWND target = reinterpret_cast<HWND>(wparam);
    HMENU menu = nullptr;
    // The menu of the list under the cursor is used only when SelectAt finds a row there.
    if (target == Flows().m_hWnd && Flows().SelectAt(p)) menu = Flows().m_hMenu;
    if (target == Conds().m_hWnd && Conds().SelectAt(p)) menu = Conds().m_hMenu;
    if (target == Keys().m_hWnd && Keys().SelectAt(p)) menu = Keys().m_hMenu;
    if (target == Cmds().m_hWnd && Cmds().SelectAt(p)) menu = Cmds().m_hMenu;
    if (menu) {
      TrackPopupMenu(menu);
      RedrawList();
      return TRUE;
    }
  }
  // Both uses end with 0 when closed.
  if (message == WM_CLOSE) {
    End(0);
    return TRUE;
  }
  // Saves the clipboards that OnInitDialog loaded.
  if (message == WM_DESTROY) m_Unit.SaveClipboards();
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  // After init, the preview is redrawn after every message.
  if (m_bInitDone) OnPaint();
  return r;
}
