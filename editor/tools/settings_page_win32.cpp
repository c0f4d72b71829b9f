/*
 * Implements the shared settings sheet and page. A sheet hides the editor's other windows while
 * open, runs its Apply once per PSN_APPLY round through the first answering page, and runs Closed
 * once through the pages' WM_DESTROY. A page registers its declared control groups at
 * WM_INITDIALOG, then shows the data and applies its enabling rules. Each command re-evaluates the
 * rules when a bound control sent it, and marks the sheet changed when a bound value was edited.
 * The rule helpers read check boxes and drop-down lists by class name.
 */
#include "editor/tools/settings_page_win32.h"

#include <commctrl.h>

#include "common/wnd_list_win32.h"

// ---- The sheet ----

int cSettingsSheet::PageApply(cSettingsPage* page) {
  // Every page sees PSN_APPLY, so only the first page in page order with kAnswerApply and an open
  // window writes. For example, if both project pages are open, the inheritance page finds the
  // general page first and answers 1 without writing.
  for (cDlg* p : m_Pages) {
    auto* sp = static_cast<cSettingsPage*>(p);
    if (!(sp->m_nFlags & cSettingsPage::kAnswerApply) || !sp->IsOpen()) continue;
    if (sp != page) return 1;  // an earlier page ran this round's Apply
    if (!Apply()) return 0;
    ++m_nApplies;
    return 1;
  }
  // No answering page is open, so there is nothing to write and the answer is success.
  return 1;
}

void cSettingsSheet::PageDestroyed() {
  // Several pages may carry kAnswerDestroy; only the first destroyed one runs Closed.
  if (m_bClosedDone) return;
  m_bClosedDone = 1;
  Closed();
}

int cSettingsSheet::Open(const char* caption) {
  if (m_lpWndList) {
    m_lpWndList->ShowAll(FALSE);
    m_lpWndList->EnableAll(FALSE);
  }
  if (Create(caption)) return 1;
  // Creation failed, so the windows hidden above are restored.
  if (m_lpWndList) {
    m_lpWndList->ShowAll(TRUE);
    m_lpWndList->EnableAll(TRUE);
  }
  return 0;
}

// ---- The page ----

cSettingsPage::cSettingsPage(WORD resource_id, cSettingsSheet* sheet, cWndList* list, int canvas, int flags)
    : cDlg(resource_id, sheet ? sheet->m_lpParent : nullptr, kWndPage, list),
      m_nFlags(flags),
      m_nCanvasId(canvas),
      m_lpSettingsSheet(sheet) {}

void cSettingsPage::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  // The canvas control only marks a layout area and is hidden at once.
  if (HWND canvas = GetDlgItem(m_hWnd, m_nCanvasId)) ShowWindow(canvas, SW_HIDE);
  RegisterCtrlGroups(m_Checks);
  RegisterCtrlGroups(m_ByteChecks);
  RegisterCtrlGroups(m_Values);
  RegisterCtrlGroups(m_ByteValues);
  RegisterCtrlGroups(m_Combos);
  RegisterCtrlGroups(m_Texts);
  RegisterCtrlGroups(m_Buttons);
  // Page-local copies must be filled before DataToCtrls shows them, and the rules read the values
  // just shown.
  PrepareData();
  DataToCtrls();
  OnPageInit();
  ApplyRules();
  // Set last, so commands sent while the controls are being filled are not taken as edits.
  m_bInitDone = 1;
}

void cSettingsPage::ApplyRules() {
  if (const std::vector<cEnableRule>* rules = Rules()) ApplyEnableRules(m_hWnd, *rules);
}

void cSettingsPage::Changed() {
  // Both handles are needed: the page sends itself as the changed page to its sheet.
  if (m_hWnd && m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

cCtrlText* cSettingsPage::TextCtrl(int id) {
  // The first declaration with the ID wins, in declaration order.
  for (auto& g : m_Texts)
    if (g.m_Param.m_Id == id) return &g.m_Ctrl;
  return nullptr;
}

cCtrlCombo<int32_t>* cSettingsPage::ComboCtrl(int id) {
  for (auto& g : m_Combos)
    if (g.m_Param.m_Id == id) return &g.m_Ctrl;
  return nullptr;
}

void cSettingsPage::OnCommand(WPARAM wparam, LPARAM lparam) {
  // The stamp is read before the base handler stores the control's value, so EditedSince can tell
  // whether this command changed bound data.
  const int edits = EditStamp();
  cDlg::OnCommand(wparam, lparam);
  if (!m_bInitDone) return;
  const int id = LOWORD(wparam), code = HIWORD(wparam);
  OnPageCommand(id, code);
  // Rules are re-evaluated only for commands from bound controls; OnPageCommand has already run,
  // so its changes are seen.
  if (FindChangedCtrl(wparam)) ApplyRules();
  if (EditedSince(wparam, edits)) Changed();
}

LRESULT cSettingsPage::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NOTIFY && lparam) {
    const UINT code = reinterpret_cast<NMHDR*>(lparam)->code;
    if (code == PSN_SETACTIVE) {
      // A refresh requested while the page was hidden reloads the record once on activation.
      if (m_bRefresh) {
        m_bRefresh = 0;
        PrepareData();
        DataToCtrls();
      }
      ApplyRules();
    } else if (code == PSN_RESET) {
      // The window list deletes a closed sheet when the next message
      // arrives: one is posted so that it goes at once.
      if (m_hSheet) PostMessageA(m_hSheet, WM_NULL, 0, 0);
    } else if (code == PSN_APPLY && (m_nFlags & kAnswerApply) && m_lpSettingsSheet) {
      // A failed write keeps the sheet open on this page.
      const int ok = m_lpSettingsSheet->PageApply(this);
      // A dialog procedure reports a notification's result through DWLP_MSGRESULT and must return
      // TRUE for it to count.
      SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, ok ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE);
      // A non-zero PSHNOTIFY lParam means OK, which closes the sheet; the posted message lets the
      // window list remove it at once.
      if (ok && reinterpret_cast<PSHNOTIFY*>(lparam)->lParam && m_hSheet) PostMessageA(m_hSheet, WM_NULL, 0, 0);
      return TRUE;
    }
  }
  // Only pages flagged kAnswerDestroy report their destruction to the sheet.
  if (message == WM_DESTROY && (m_nFlags & kAnswerDestroy) && m_lpSettingsSheet)
    m_lpSettingsSheet->PageDestroyed();
  return DlgProc(hwnd, message, wparam, lparam);
}

cVector<std::string> NamesWithoutEnd(const cVector<std::string>& table) {
  cVector<std::string> names = table;
  while (!names.empty() && names.back().empty()) names.pop_back();
  return names;
}

int DlgCtrlValue(HWND dialog, int id) {
  // A missing dialog or control reads as 0, as does any class other than the two below.
  HWND ctrl = dialog ? GetDlgItem(dialog, id) : nullptr;
  if (!ctrl) return 0;
  char cls[32] = {};
  GetClassNameA(ctrl, cls, sizeof cls);
  // CB_GETCURSEL returns CB_ERR (-1) when nothing is selected, which matches no rule value of 0 or
  // 1.
  if (lstrcmpiA(cls, "ComboBox") == 0) return static_cast<int>(SendMessageA(ctrl, CB_GETCURSEL, 0, 0));
  // BM_GETCHECK returns 2 for an indeterminate box, which also matches neither 0 nor 1.
  if (lstrcmpiA(cls, "Button") == 0) return static_cast<int>(SendMessageA(ctrl, BM_GETCHECK, 0, 0));
  return 0;
}

void ApplyEnableRules(HWND dialog, const std::vector<cEnableRule>& rules) {
  if (!dialog) return;
  // All rules are evaluated before any target changes, so a rule whose source is another rule's
  // unticked target still sees the earlier value.
  for (const cEnableState& s : EvaluateRules(rules, [dialog](int id) { return DlgCtrlValue(dialog, id); })) {
    HWND ctrl = GetDlgItem(dialog, s.m_nId);
    if (!ctrl) continue;
    // Unticking comes before disabling, so the target is never left disabled but ticked.
    if (s.m_bUntick) SendMessageA(ctrl, BM_SETCHECK, BST_UNCHECKED, 0);
    EnableWindow(ctrl, s.m_bEnabled);
  }
}
