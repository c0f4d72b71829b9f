/*
 * Builds the stage settings property sheet, its three pages, and the background-layer dialog that
 * the basic page opens from its list. Each page describes its controls in binding tables (control
 * id, up-down id, field, range or text table). The constructor turns these into control groups,
 * OnInitDialog registers them and DataToCtrls fills them, while Checked, ComboValue and TypedInt
 * read the live controls so that enabling and labels follow typing. OpenStageSettings hides and
 * disables the other windows first. PSN_APPLY on the basic page applies every page through the
 * sheet, and the basic page's destruction stops the music and hands control back to the stage
 * editor.
 */
#include "editor/shell/stage_setting_sheet_win32.h"

#include <windowsx.h>

#include <new>

#include "common/bgm_win32.h"
#include "common/file_dialogs_win32.h"
#include "common/msg_box.h"
#include "common/out_of_memory.h"
#include "common/palette.h"
#include "common/paths.h"
#include "common/platform.h"
#include "editor/controls/ctrl_group_win32.h"
#include "editor/controls/list_setup_win32.h"
#include "editor/controls/world_list_setups.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/input_dialogs_win32.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_edit_wnd_win32.h"
#include "editor/shell/stage_settings.h"

// Non-null while a settings sheet exists. OpenStageSettings opens none while it is set, and resets
// it itself when Create fails.
cStageSettingSheet* StageSettingSheet = nullptr;

namespace {

// Set by the constructors and cleared only by the destructor of the same object. BasicPage lets
// the background dialog find the list entry it edits and lets the resize callback reach the sheet;
// BackDlg is where StageBackDlgProc forwards messages.
cStageBasicPage* BasicPage = nullptr;
cStageBackDlg* BackDlg = nullptr;

// ---- Binding tables ----

struct cIntBinding {
  // One integer edit box: its id, the id of its up-down, the bound field and the allowed range.
  int id, spin;
  int32_t* field;
  int minimum, maximum;
};
struct cCheckBinding {
  int id;
  int32_t* field;
};
// One combo: the texts it offers, plus a minimum handed to the combo's Set with them (1 only for
// the hit level, 0 elsewhere).
struct cComboBinding {
  int id;
  int32_t* field;
  const char* const* table;
  int minimum;
};

template <class Groups, class Binding>
void AddInts(Groups& groups, const Binding* bindings, int n) {
  // Each binding appends a default group to the container and configures that newest group. All
  // groups are added in constructors, before Register hands the containers to the dialog.
  for (int i = 0; i < n; ++i) {
    groups.push_back({});
    groups.back().m_Param.Set(bindings[i].id, bindings[i].field, bindings[i].minimum, bindings[i].maximum,
                              bindings[i].spin, 1);
  }
}
template <class Groups>
void AddChecks(Groups& groups, const cCheckBinding* bindings, int n) {
  for (int i = 0; i < n; ++i) {
    groups.push_back({});
    groups.back().m_Param.Set(bindings[i].id, bindings[i].field);
  }
}
template <class Groups>
void AddCombos(Groups& groups, const cComboBinding* bindings, int n) {
  for (int i = 0; i < n; ++i) {
    groups.push_back({});
    groups.back().m_Param.Set(bindings[i].id, bindings[i].field, bindings[i].table, bindings[i].minimum);
  }
}
// The element count of a binding array, fixed at compile time; for example, 14 for the basic
// page's integer table.
template <class T, int N>
constexpr int Count(const T (&)[N]) {
  return N;
}

void HideCanvas(HWND dlg) {
  if (HWND canvas = GetDlgItem(dlg, IDC_CANVAS)) ShowWindow(canvas, SW_HIDE);
}

// Apply lights for a change of a bound value only (EditedSince): focus,
// selection and the page filling its own controls are no changes.
void PageChanged(cDlg& page) {
  // Nothing is sent while the page has no window yet.
  if (page.m_hWnd) SendMessageA(GetParent(page.m_hWnd), PSM_CHANGED, reinterpret_cast<WPARAM>(page.m_hWnd), 0);
}

// Returns 0 for a null lparam, so such a WM_NOTIFY matches none of the PSN_ cases.
UINT NotifyCode(LPARAM lparam) { return lparam ? reinterpret_cast<NMHDR*>(lparam)->code : 0; }

const char* const kGrowX[] = {"右方向へ拡張（または右を削除）", "左方向へ拡張（または左を削除）", ""};
const char* const kGrowY[] = {"下方向へ拡張（または下を削除）", "上方向へ拡張（または上を削除）", ""};
const char* const kScrollModes[] = {"主人公の位置に合わせてスクロール", "オートスクロール", ""};
const char* const kHitLevels[] = {
    "レベル1 (速度制限=60)",  "レベル2 (速度制限=120)", "レベル3 (速度制限=180)", "レベル4 (速度制限=240)",
    "レベル5 (速度制限=300)", "レベル6 (速度制限=360)", "レベル7 (速度制限=420)", "レベル8 (速度制限=480)",
    "レベル9 (速度制限=540)", "レベル10 (速度制限=600)", "レベル1 (速度制限=600)", "レベル2 (速度制限=600)",
    "レベル3 (速度制限=600)", "レベル4 (速度制限=600)", "レベル5 (速度制限=600)", "レベル6 (速度制限=600)",
    "レベル7 (速度制限=600)", "レベル8 (速度制限=600)", "レベル9 (速度制限=600)", ""};
const char* const kShotPrecisions[] = {"最大 (当たり判定レベルと同じ)", "1 (対応速度=60)", "2 (対応速度=最大120)",
                                       "3 (対応速度=最大180)", "4 (対応速度=最大240)", "5 (対応速度=最大300)", ""};
const char* const kPositions[] = {"中央", "下", ""};
const char* const kShowModes[] = {"表示しない", "表示する", "枠のみ表示", ""};
const char* const kColours[] = {"赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹", ""};

}  // namespace

// ---- Page controls ------------------------------------------------------------------

void cStagePageCtrls::Register(cDlg& dlg) {
  // Called from OnInitDialog, once the constructor has added every group to these five containers.
  dlg.RegisterCtrlGroups(m_Texts);
  dlg.RegisterCtrlGroups(m_Ints);
  dlg.RegisterCtrlGroups(m_Reals);
  dlg.RegisterCtrlGroups(m_Checks);
  dlg.RegisterCtrlGroups(m_Combos);
}
// These three read the live control rather than the bound field, so a value typed but not yet
// applied already counts. Each returns 0 when no group of that kind has the id.
int cStagePageCtrls::Checked(int id) {
  auto* g = FindCtrlGroup(m_Checks, id);
  return g ? g->m_Ctrl.GetCheck() : 0;
}
int cStagePageCtrls::ComboValue(int id) {
  auto* g = FindCtrlGroup(m_Combos, id);
  return g ? g->m_Ctrl.GetData() : 0;
}
int cStagePageCtrls::TypedInt(int id) {
  auto* g = FindCtrlGroup(m_Ints, id);
  return g ? g->m_Ctrl.GetValue() : 0;
}

// ---- The window -------------------------------------------------------------------------

cStageSettingSheet::cStageSettingSheet(cWnd* owner, cWndList* list) : cPropSheet(1, owner, list) {}

// Only the basic page is given the sheet, so that its PSN_APPLY can reach ApplyAll. If any page
// could not be allocated, the out-of-memory message is shown and 0 is returned, and
// OpenStageSettings then deletes the sheet.
int cStageSettingSheet::Create() {
  m_lpBasic = new (std::nothrow) cStageBasicPage(this, m_lpParent, m_lpWndList);
  m_lpAdvanced = new (std::nothrow) cStageAdvancedPage(m_lpParent, m_lpWndList);
  m_lpAdvanced2 = new (std::nothrow) cStageAdvanced2Page(m_lpParent, m_lpWndList);
  AddPage(m_lpBasic, 1);
  AddPage(m_lpAdvanced, 1);
  AddPage(m_lpAdvanced2, 1);
  if (!m_lpBasic || !m_lpAdvanced || !m_lpAdvanced2) {
    OutOfMemory();
    return 0;
  }
  return cPropSheet::Create("ステージの設定");
}

void cStageSettingSheet::ApplyAll() {
  // Two passes, each running basic, advanced and advanced 2 in that order, so every page's Apply
  // runs twice per apply.
  for (int pass = 0; pass < 2; ++pass) {
    if (m_lpBasic) m_lpBasic->Apply();
    if (m_lpAdvanced) m_lpAdvanced->Apply();
    if (m_lpAdvanced2) m_lpAdvanced2->Apply();
  }
}

void OpenStageSettings(cWnd* owner) {
  // Opens nothing while a sheet exists or while no stage is open.
  if (StageSettingSheet || !StageEditState.m_bStageOpen) return;
  // Every other window is hidden and disabled while the settings are up. The stage editor's
  // OnStageSettingClosed enables the list's windows again, which is why the failure path below
  // calls it.
  WndList.ShowAll(0);
  WndList.EnableAll(0);
  cStageSettingSheet* sheet = new (std::nothrow) cStageSettingSheet(owner, &WndList);
  if (!sheet) {
    OutOfMemory();
    return;
  }
  StageSettingSheet = sheet;
  if (!sheet->Create()) {
    StageSettingSheet = nullptr;
    delete sheet;
    if (CurStageEditWnd) CurStageEditWnd->OnStageSettingClosed();
    return;
  }
  // The sheet joins the window list together with the address of StageSettingSheet.
  AddPageEntry(&WndList, sheet, &StageSettingSheet);
}

// ---- Basic page ----------------------------------------------------------------------

namespace {
enum {
  kIdName = 1002,
  kIdWidth = 11210,
  kIdHeight = 11211,
  kIdMemory = 1427,
  kIdUndoNote = 1428,
  kIdBgm = 11222,
  kIdPlay = 1217,
  kIdSkipClearWait = 1285,
  kIdTimeLimit = 1269,
  kIdBackInsert = 1219,
  kIdBackEdit = 1220,
  kIdBackDelete = 1221,
};
// Index i of these four tables is one scroll limit, in the order of checks 1265 to 1268: min X,
// max X, min Y, max Y. Label i shows the hidden width of the left, right, top and bottom side
// respectively, in the order UpdateHiddenWidths fills them.
const int kLimitChecks[4] = {1265, 1266, 1267, 1268};
const int kLimitEdits[4] = {11214, 11216, 11218, 11220};
const int kHiddenLabels[4] = {1429, 1430, 1431, 1432};
// The same ids as the five ranking checks bound to m_vRankingItems, which UpdateEnable disables
// together.
const int kRankingChecks[5] = {1316, 1317, 1318, 1319, 1320};
}  // namespace

cStageBasicPage::cStageBasicPage(cStageSettingSheet* sheet, cWnd* parent, cWndList* list)
    : cDlg(IDD_STAGE_BASIC, parent, kWndPage, list), m_lpSheetOwner(sheet) {
  BasicPage = this;
  cEdStage& s = EditStage;
  // The size is edited in these copies. The stage itself is resized only by Apply, through
  // ApplyStageSize.
  m_nNewWidth = s.m_nWidth;
  m_nNewHeight = s.m_nHeight;
  // The ranking checks below take the addresses of elements 0 to 4, so a shorter vector is first
  // grown to five, with the new entries set to 1.
  if (s.m_vRankingItems.Size() < 5) s.m_vRankingItems.resize(5, 1);
  const cIntBinding ints[] = {
      {kIdWidth, 11212, &m_nNewWidth, 1, 512},           {kIdHeight, 11166, &m_nNewHeight, 1, 512},
      {11214, 11215, &s.m_nScrollMinX, 0, 492},          {11216, 11217, &s.m_nScrollMaxX, 19, 511},
      {11218, 11219, &s.m_nScrollMinY, 0, 497},          {11220, 11221, &s.m_nScrollMaxY, 14, 511},
      {1256, 1257, &s.m_nAutoScrollX, -480, 480},        {1259, 1260, &s.m_nAutoScrollY, -480, 480},
      {1258, 1261, &s.m_nTimeLimit, 1, 999},             {1262, 1270, &s.m_nWarnTime, 0, 999},
      {1273, 1274, &s.m_nHeroInvTime, 0, 9999},          {1275, 1276, &s.m_nHeroSameInvTime, 1, 9999},
      {1277, 1278, &s.m_nEnemyInvTime, 0, 9999},         {1279, 1280, &s.m_nEnemySameInvTime, 1, 9999}};
  AddInts(m_Ctrls.m_Ints, ints, Count(ints));
  m_Ctrls.m_Reals.push_back({});
  m_Ctrls.m_Reals.back().m_Param.Set(11223, &s.m_dGravity, 0.1, 1.0, 11168, 0.1);
  m_Ctrls.m_Texts.push_back({});
  m_Ctrls.m_Texts.back().m_Param.Set(kIdName, &s.m_strName, 30, 1);
  const cCheckBinding checks[] = {
      {1265, &s.m_bScrollMinX},   {1266, &s.m_bScrollMaxX},  {1267, &s.m_bScrollMinY},
      {1268, &s.m_bScrollMaxY},   {kIdTimeLimit, &s.m_bTimeLimit}, {1284, &s.m_bShowStatus},
      {1448, &s.m_bBgmLoop},      {1449, &s.m_bBgmKeep},     {kIdSkipClearWait, &s.m_bSkipClearWait},
      {1271, &s.m_bStockLoad},    {1272, &s.m_bStockSave},   {1281, &s.m_bShowStageX},
      {1288, &s.m_bShowReady},    {1282, &s.m_bShowClear},   {1283, &s.m_bShowGameOver},
      {1316, &s.m_vRankingItems[0]}, {1317, &s.m_vRankingItems[1]}, {1318, &s.m_vRankingItems[2]},
      {1319, &s.m_vRankingItems[3]}, {1320, &s.m_vRankingItems[4]}};
  AddChecks(m_Ctrls.m_Checks, checks, Count(checks));
  // The resize directions are bound to EditConfig rather than the stage, and Apply writes
  // EditConfig to its file.
  const cComboBinding combos[] = {{1286, &EditConfig.m_nResizeDirX, kGrowX, 0},
                                  {1287, &EditConfig.m_nResizeDirY, kGrowY, 0},
                                  {1263, &s.m_nScrollModeX, kScrollModes, 0},
                                  {1264, &s.m_nScrollModeY, kScrollModes, 0}};
  AddCombos(m_Ctrls.m_Combos, combos, Count(combos));
  // "なし", then every BGM entry from 1 as "001 name".
  m_vBgmTexts.push_back("なし");
  const cVector<cEdBgm>& bgm = Database.m_vBgm;
  // Database entry 0 is skipped, so combo position i stands for BGM i and position 0 for none.
  // %.60s caps the name, so "001 " plus 60 characters and the terminator fit the 80-byte buffer.
  for (int i = 1; i < bgm.Size(); ++i) {
    char text[80];
    wsprintfA(text, "%03d %.60s", i, bgm[i].m_strName.c_str());
    m_vBgmTexts.push_back(text);
  }
  m_Ctrls.m_Combos.push_back({});
  m_Ctrls.m_Combos.back().m_Param.Set(kIdBgm, &s.m_nBgm, &m_vBgmTexts, 0);
  // The background list works on m_vWork as its copy of s.m_vBackgrounds, and the background
  // dialog edits entries of that copy.
  SetListParam(m_List.m_Param, BackgroundListSetup(), &s.m_vBackgrounds, &m_vWork, nullptr);
}

cStageBasicPage::~cStageBasicPage() {
  // An open background dialog is deleted with the page.
  SafeDelete(m_lpBackDlg);
  if (BasicPage == this) BasicPage = nullptr;
}

void cStageBasicPage::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  HideCanvas(m_hWnd);
  RegisterCtrlGroup(m_List);
  SetListCommands(m_List.m_Ctrl, BackgroundListSetup());
  m_Ctrls.Register(*this);
  UpdateEnable();
  // The first background is selected before the controls are filled.
  m_List.m_Ctrl.Select(0, 1);
  DataToCtrls();
  // The labels are filled from the loaded values, and UpdateEnable runs again so enabling follows
  // them. m_bInitDone comes last, so notifications during the fill neither refresh labels nor
  // light Apply.
  UpdateMemoryInfo();
  UpdateHiddenWidths();
  UpdateEnable();
  m_bInitDone = 1;
}

void cStageBasicPage::UpdateMemoryInfo() {
  // Empties the undo history before measuring, so each edit of the width or height box discards
  // the stage's undo steps.
  StageEditState.ClearHistory();
  const cEdStage& s = EditStage;
  // Compares the typed new size with the stage's current size against free memory. The undo note
  // is worked out from that result and the stage's undo depth.
  const cStageMemoryInfo info =
      StageMemoryInfo(m_Ctrls.TypedInt(kIdWidth), m_Ctrls.TypedInt(kIdHeight), s.m_nWidth, s.m_nHeight, FreeMemory());
  SetDlgItemTextA(m_hWnd, kIdMemory, StageMemoryText(info).c_str());
  SetDlgItemTextA(m_hWnd, kIdUndoNote, StageUndoNote(info, s.m_nUndoDepth).c_str());
}

void cStageBasicPage::UpdateHiddenWidths() {
  const cHiddenWidths hidden =
      HiddenWidths(m_Ctrls.TypedInt(kIdWidth), m_Ctrls.TypedInt(kIdHeight), m_Ctrls.TypedInt(kLimitEdits[0]),
                   m_Ctrls.TypedInt(kLimitEdits[1]), m_Ctrls.TypedInt(kLimitEdits[2]), m_Ctrls.TypedInt(kLimitEdits[3]));
  const int cells[4] = {hidden.m_nLeft, hidden.m_nRight, hidden.m_nTop, hidden.m_nBottom};
  for (int i = 0; i < 4; ++i) SetDlgItemTextA(m_hWnd, kHiddenLabels[i], HiddenWidthText(cells[i]).c_str());
}

void cStageBasicPage::UpdateEnable() {
  for (int i = 0; i < 4; ++i) {
    // While a scroll-limit check is off, its edit box is disabled and its hidden-width label
    // hidden.
    const int on = m_Ctrls.Checked(kLimitChecks[i]);
    EnableCtrlGroup(m_Ctrls.m_Ints, kLimitEdits[i], on);
    if (HWND label = GetDlgItem(m_hWnd, kHiddenLabels[i])) ShowWindow(label, on ? SW_SHOW : SW_HIDE);
  }
  const int limit = m_Ctrls.Checked(kIdTimeLimit);
  // The time limit and warning time boxes follow the time limit check.
  EnableCtrlGroup(m_Ctrls.m_Ints, 1258, limit);
  EnableCtrlGroup(m_Ctrls.m_Ints, 1262, limit);
  const int skip = m_Ctrls.Checked(kIdSkipClearWait);
  // The five ranking checks stay disabled while the clear wait is skipped.
  for (int id : kRankingChecks) EnableCtrlGroup(m_Ctrls.m_Checks, id, !skip);
}

void cStageBasicPage::PlayBgm() {
  // Takes the combo's current choice, applied or not. Choice 0 (none) and an index past the
  // database's end play nothing.
  const int b = m_Ctrls.ComboValue(kIdBgm);
  const cVector<cEdBgm>& bgm = Database.m_vBgm;
  if (b <= 0 || b >= bgm.Size()) return;
  if (!EditorBgm.SetFile(0, bgm[b].m_strFile.c_str()) || !EditorBgm.Play(0, 0, 1, 0, 1))
    ErrorBoxf("読み込み失敗！");
}

void cStageBasicPage::Apply() {
  SaveEditConfig(EditConfig, PathEditConfig.c_str());
  CtrlsToData();
  // ApplyStageSize gets the requested size in w and h, together with the resize directions and
  // free memory. w and h are then stored back as the page's new size, so the next Apply starts
  // from them.
  int w = m_nNewWidth, h = m_nNewHeight;
  ApplyStageSize(EditStage, StageEditState, w, h, EditConfig.m_nResizeDirX, EditConfig.m_nResizeDirY, FreeMemory(),
                 nullptr, [](int on) {
                   if (on) {
                     ShowBusy(BasicPage, &WndList, "サイズを変更しています...", "ステージサイズの変更", 1);
                   } else {
                     HideBusy();
                     SetArrowCursor();
                     // The busy box enabled every window as it went: the
                     // others stay disabled while the settings are open,
                     // and the settings get the mouse and keys back, so
                     // the next OK closes them.
                     WndList.EnableAll(0);
                     if (BasicPage && BasicPage->m_hSheet) {
                       EnableWindow(BasicPage->m_hSheet, TRUE);
                       SetActiveWindow(BasicPage->m_hSheet);
                     }
                   }
                 });
  m_nNewWidth = w;
  m_nNewHeight = h;
}

void cStageBasicPage::OnCommand(WPARAM wparam, LPARAM lparam) {
  // Taken before the base handler runs, so EditedSince can tell whether this command changed a
  // bound value.
  const int edits = EditStamp();
  cDlg::OnCommand(wparam, lparam);
  const int id = LOWORD(wparam), code = HIWORD(wparam);
  cCtrlList<cEdBackground>& list = m_List.m_Ctrl;
  if (id == kIdPlay && code == BN_CLICKED) {
    PlayBgm();
  } else if (id == kIdBackInsert && code == BN_CLICKED) {
    // Insert adds a background and opens the background dialog on it. Edit and a double-click open
    // the dialog on the selected entry.
    list.InsertNewAndEdit(&m_lpBackDlg, IDD_STAGE_BACK, &WndList, 0, TRUE);
  } else if (id == kIdBackEdit && code == BN_CLICKED) {
    list.Edit(&m_lpBackDlg, IDD_STAGE_BACK, &WndList, 0, TRUE);
  } else if (id == kIdBackDelete && code == BN_CLICKED) {
    list.Delete(-1, 0);
  } else if (id == kIdBackgroundList && code == LBN_SELCHANGE) {
    list.OnSelChange();
  } else if (id == kIdBackgroundList && code == LBN_DBLCLK) {
    list.Edit(&m_lpBackDlg, IDD_STAGE_BACK, &WndList, 0, TRUE);
  }
  if (m_bInitDone) {
    // After init only: the width and height boxes refresh the memory labels, and these two, the
    // four limit checks and the four limit boxes refresh the hidden widths.
    if (id == kIdWidth || id == kIdHeight) UpdateMemoryInfo();
    if (id == kIdWidth || id == kIdHeight || (id >= 1265 && id <= 1268) || id == kLimitEdits[0] ||
        id == kLimitEdits[1] || id == kLimitEdits[2] || id == kLimitEdits[3])
      UpdateHiddenWidths();
    if (FindChangedCtrl(wparam)) UpdateEnable();
  }
  // A menu command is tried only when the accelerator handler did not take the id.
  list.OnAccelCommand(wparam) || list.OnMenuCommand(wparam);
  RedrawList();
  list.Redraw();
  // Apply lights only when a bound value changed during this command.
  if (m_bInitDone && EditedSince(wparam, edits)) PageChanged(*this);
}

LRESULT cStageBasicPage::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Checked before DlgProc sees WM_DESTROY, and only for the page's own window.
  if (message == WM_DESTROY && hwnd == m_hWnd) {
    // The window closes: the music stops and the stage editor comes back.
    EditorBgm.Stop();
    if (CurStageEditWnd) CurStageEditWnd->OnStageSettingClosed();
  }
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  // Messages for child windows return DlgProc's result untouched.
  if (hwnd != m_hWnd) return r;
  switch (message) {
    case WM_CONTEXTMENU: {
      cCtrlList<cEdBackground>& list = m_List.m_Ctrl;
      // Only a right click on the background list, and only when the list has a menu. The menu
      // opens only when SelectAt picked an entry at the pointer.
      if (reinterpret_cast<HWND>(wparam) != list.m_hWnd || !list.m_hMenu) break;
      POINT p = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      if (list.SelectAt(p)) ::TrackPopupMenu(list.m_hMenu, TPM_RIGHTBUTTON, p.x, p.y, 0, hwnd, nullptr);
      break;
    }
    case WM_NOTIFY:
      switch (NotifyCode(lparam)) {
        case PSN_APPLY:
          // Only this page handles PSN_APPLY. ApplyAll applies the advanced pages as well; then
          // the stage is marked changed and PSNRET_NOERROR accepts the apply.
          if (m_lpSheetOwner) m_lpSheetOwner->ApplyAll();
          StageEditState.m_bStageChanged = 1;
          SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, PSNRET_NOERROR);
          return TRUE;
        case PSN_SETACTIVE:
          // Switching back to the page refreshes enabling.
          UpdateEnable();
          break;
      }
      break;
  }
  return r;
}

// ---- Advanced page -----------------------------------------------------------------

namespace {
// Twenty edge boxes, four per screen-edge group in the order left, right, top, bottom, with
// consecutive ids. For group 1, top (i = 6), the check is 1440, the edit 11229 and its up-down
// 11174.
enum { kEdgeChecks = 1434, kEdgeEdits = 11223, kEdgeSpins = 11168, kEdgeBoxes = 20 };
}

// ---- What both advanced pages share

void cStageEnginePage::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  HideCanvas(m_hWnd);
  m_Ctrls.Register(*this);
  // Enabling is refreshed again after DataToCtrls so it follows the loaded values. Setting
  // m_bInitDone last keeps the fill from lighting Apply.
  UpdateEnable();
  DataToCtrls();
  UpdateEnable();
  m_bInitDone = 1;
}

void cStageEnginePage::OnCommand(WPARAM wparam, LPARAM lparam) {
  cDlg::OnCommand(wparam, lparam);
  // Unlike the basic page, Apply lights through FindEditedCtrl on the command's control.
  if (m_bInitDone && FindChangedCtrl(wparam)) UpdateEnable();
  if (m_bInitDone && FindEditedCtrl(wparam)) PageChanged(*this);
}

LRESULT cStageEnginePage::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = DlgProc(hwnd, message, wparam, lparam);
  if (hwnd == m_hWnd && message == WM_NOTIFY && NotifyCode(lparam) == PSN_SETACTIVE) UpdateEnable();
  return r;
}

cStageAdvancedPage::cStageAdvancedPage(cWnd* parent, cWndList* list)
    : cStageEnginePage(IDD_STAGE_ADVANCED, parent, list) {
  cEdStage& s = EditStage;
  // Frame rate from 30 to 120.
  const cIntBinding rate[] = {{11222, 11167, &s.m_nFrameRate, 30, 120}};
  AddInts(m_Ctrls.m_Ints, rate, 1);
  const cComboBinding combos[] = {{1271, &s.m_nHitLevel, kHitLevels, 1}, {1279, &s.m_nShotHitPrec, kShotPrecisions, 0}};
  AddCombos(m_Ctrls.m_Combos, combos, Count(combos));
  const cCheckBinding checks[] = {{1272, &s.m_bUseZ}, {1273, &s.m_bNoOffscreenDamage}};
  AddChecks(m_Ctrls.m_Checks, checks, Count(checks));
  // Limited both by kScreenEdgeCount and by the five groups that the twenty ids allow.
  for (int g = 0; g < kScreenEdgeCount && g < kEdgeBoxes / 4; ++g) {
    cEdScreenEdge& e = s.m_ScreenEdge[g];
    int32_t* flags[4] = {&e.m_bEraseL, &e.m_bEraseR, &e.m_bEraseT, &e.m_bEraseB};
    int32_t* margins[4] = {&e.m_nEraseL, &e.m_nEraseR, &e.m_nEraseT, &e.m_nEraseB};
    for (int side = 0; side < 4; ++side) {
      const int i = g * 4 + side;
      const cCheckBinding check = {kEdgeChecks + i, flags[side]};
      AddChecks(m_Ctrls.m_Checks, &check, 1);
      // Each margin runs from 0 to 99.
      const cIntBinding margin = {kEdgeEdits + i, kEdgeSpins + i, margins[side], 0, 99};
      AddInts(m_Ctrls.m_Ints, &margin, 1);
    }
  }
}

void cStageAdvancedPage::UpdateEnable() {
  // Each margin box is enabled while the check with the same index is on.
  for (int i = 0; i < kEdgeBoxes; ++i)
    EnableCtrlGroup(m_Ctrls.m_Ints, kEdgeEdits + i, m_Ctrls.Checked(kEdgeChecks + i));
}

// ---- Advanced page 2 ---------------------------------------------------------------

namespace {
// The sixteen hit-box rows: label, width and height boxes with their
// up-downs, the fields, the largest size and the position combo (0: none).
struct cHitBoxRow {
  // Member pointers keep the table free of any stage object, and the constructor binds them to
  // EditStage.
  int label, w, w_spin, h, h_spin;
  int32_t cEdStage::*w_field;
  int32_t cEdStage::*h_field;
  int maximum;
  int pos;
  int32_t cEdStage::*pos_field;
};
// Width and height run from 1 to 32 for the first twelve rows and from 1 to 16 for the last four.
// Rows with pos 0 have no position combo.
const cHitBoxRow kHitRows[kHitBoxRows] = {
    {12862, 1312, 1313, 11232, 11177, &cEdStage::m_nHeroWalkBlkW, &cEdStage::m_nHeroWalkBlkH, 32, 1314,
     &cEdStage::m_nHeroWalkBlkPos},
    {12863, 1315, 1316, 11237, 11182, &cEdStage::m_nHeroFlyBlkW, &cEdStage::m_nHeroFlyBlkH, 32, 1317,
     &cEdStage::m_nHeroFlyBlkPos},
    {12860, 1270, 1271, 11224, 11169, &cEdStage::m_nHeroWalkChrW, &cEdStage::m_nHeroWalkChrH, 32, 1286,
     &cEdStage::m_nHeroWalkChrPos},
    {12861, 1304, 1305, 11230, 11175, &cEdStage::m_nHeroFlyChrW, &cEdStage::m_nHeroFlyChrH, 32, 1306,
     &cEdStage::m_nHeroFlyChrPos},
    {1287, 1272, 1273, 11225, 11170, &cEdStage::m_nHeroItemW, &cEdStage::m_nHeroItemH, 32, 0, nullptr},
    {1290, 1276, 1277, 11226, 11171, &cEdStage::m_nHeroShotW, &cEdStage::m_nHeroShotH, 32, 0, nullptr},
    {1326, 1320, 1321, 11238, 11183, &cEdStage::m_nEnemyWalkBlkW, &cEdStage::m_nEnemyWalkBlkH, 32, 1322,
     &cEdStage::m_nEnemyWalkBlkPos},
    {1327, 1323, 1324, 11239, 11184, &cEdStage::m_nEnemyFlyBlkW, &cEdStage::m_nEnemyFlyBlkH, 32, 1325,
     &cEdStage::m_nEnemyFlyBlkPos},
    {1291, 1280, 1281, 11227, 11172, &cEdStage::m_nEnemyWalkChrW, &cEdStage::m_nEnemyWalkChrH, 32, 1310,
     &cEdStage::m_nEnemyWalkChrPos},
    {1308, 1307, 1309, 11231, 11176, &cEdStage::m_nEnemyFlyChrW, &cEdStage::m_nEnemyFlyChrH, 32, 1311,
     &cEdStage::m_nEnemyFlyChrPos},
    {1292, 1288, 1289, 11229, 11174, &cEdStage::m_nEnemyShotW, &cEdStage::m_nEnemyShotH, 32, 0, nullptr},
    {1293, 1282, 1283, 11228, 11173, &cEdStage::m_nItemChrW, &cEdStage::m_nItemChrH, 32, 0, nullptr},
    {1300, 1284, 1285, 11233, 11178, &cEdStage::m_nHeroShotChrW, &cEdStage::m_nHeroShotChrH, 16, 0, nullptr},
    {1301, 1294, 1295, 11234, 11179, &cEdStage::m_nHeroShotShotW, &cEdStage::m_nHeroShotShotH, 16, 0, nullptr},
    {1302, 1296, 1297, 11235, 11180, &cEdStage::m_nEnemyShotChrW, &cEdStage::m_nEnemyShotChrH, 16, 0, nullptr},
    {1303, 1298, 1299, 11236, 11181, &cEdStage::m_nEnemyShotShotW, &cEdStage::m_nEnemyShotShotH, 16, 0, nullptr},
};
// Show combo, colour combo.
const int kShowPairs[4][2] = {{1318, 1319}, {1268, 1269}, {1274, 1275}, {1278, 1279}};
}  // namespace

cStageAdvanced2Page::cStageAdvanced2Page(cWnd* parent, cWndList* list)
    : cStageEnginePage(IDD_STAGE_ADVANCED2, parent, list) {
  cEdStage& s = EditStage;
  for (const cHitBoxRow& row : kHitRows) {
    const cIntBinding boxes[] = {{row.w, row.w_spin, &(s.*row.w_field), 1, row.maximum},
                                 {row.h, row.h_spin, &(s.*row.h_field), 1, row.maximum}};
    AddInts(m_Ctrls.m_Ints, boxes, 2);
    // Only the eight rows with a position combo add one.
    if (row.pos) {
      const cComboBinding pos = {row.pos, &(s.*row.pos_field), kPositions, 0};
      AddCombos(m_Ctrls.m_Combos, &pos, 1);
    }
  }
  const cComboBinding shows[] = {
      {1318, &s.m_nHeroBlkShow, kShowModes, 0},  {1319, &s.m_nHeroBlkColor, kColours, 0},
      {1268, &s.m_nHeroChrShow, kShowModes, 0},  {1269, &s.m_nHeroChrColor, kColours, 0},
      {1274, &s.m_nHeroItemShow, kShowModes, 0}, {1275, &s.m_nHeroItemColor, kColours, 0},
      {1278, &s.m_nHeroShotShow, kShowModes, 0}, {1279, &s.m_nHeroShotColor, kColours, 0}};
  AddCombos(m_Ctrls.m_Combos, shows, Count(shows));
}

void cStageAdvanced2Page::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  // Runs after the base init, so the labels hold the template text. The default size from
  // HitBoxDefaultText(i) is appended once per window, after reading at most 127 characters of the
  // label.
  cStageEnginePage::OnInitDialog(wparam, lparam);
  // The default size after each row's label.
  for (int i = 0; i < kHitBoxRows; ++i) {
    char label[128] = {};
    GetDlgItemTextA(m_hWnd, kHitRows[i].label, label, sizeof label);
    const std::string text = std::string(label) + HitBoxDefaultText(i);
    SetDlgItemTextA(m_hWnd, kHitRows[i].label, text.c_str());
  }
}

void cStageAdvanced2Page::UpdateEnable() {
  // Each colour combo is enabled only while the value of its show combo is not 0.
  for (const auto& pair : kShowPairs)
    EnableCtrlGroup(m_Ctrls.m_Combos, pair[1], m_Ctrls.ComboValue(pair[0]) != 0);
}

// ---- Background dialog -------------------------------------------------------------

namespace {
enum { kIdUseColor = 1250, kIdColor = 1251, kIdFile = 1253, kIdBrowse = 1254, kIdPreview = 1255 };
// The controls used only for an image: the file box, the browse button, the scroll X and Y boxes
// and the two auto-scroll checks.
const int kImageOnly[] = {1253, 1254, 1256, 1259, 1258, 1261};

INT_PTR CALLBACK StageBackDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return ForwardToInstance(BackDlg, hwnd, message, wparam, lparam);
}
}  // namespace

cStageBackDlg::cStageBackDlg(WORD resource_id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor, int centre)
    : cOkCancelDlg(resource_id, parent, kind, list, anchor, centre) {
  BackDlg = this;
  m_lpDlgProc = StageBackDlgProc;
  // The layer is the entry selected in the basic page's list, taken from the list's work copy.
  // With no basic page, no work copy or an index out of range, nothing is bound and OK ends with
  // 0.
  if (BasicPage) {
    cCtrlList<cEdBackground>& l = BasicPage->m_List.m_Ctrl;
    const int index = l.GetCurDataIndex();
    if (l.m_lpWork && l.m_lpWork->InRange(index)) m_lpLayer = &(*l.m_lpWork)[index];
  }
  if (!m_lpLayer) return;
  cEdBackground& b = *m_lpLayer;
  const cCheckBinding checks[] = {{1182, &b.m_bShowAtStart}, {kIdUseColor, &b.m_bUseColor},
                                  {1181, &b.m_bFront},        {1258, &b.m_bAutoScrollX},
                                  {1261, &b.m_bAutoScrollY}};
  AddChecks(m_Ctrls.m_Checks, checks, Count(checks));
  // Colour index from 16 to 207.
  const cIntBinding colour[] = {{kIdColor, 1252, &b.m_nColor, 16, 207}};
  AddInts(m_Ctrls.m_Ints, colour, 1);
  m_Ctrls.m_Reals.resize(2);
  m_Ctrls.m_Reals[0].m_Param.Set(1256, &b.m_dScrollX, -640.0, 640.0, 1257, 0.01);
  m_Ctrls.m_Reals[1].m_Param.Set(1259, &b.m_dScrollY, -480.0, 480.0, 1260, 0.01);
  m_Ctrls.m_Texts.push_back({});
  m_Ctrls.m_Texts.back().m_Param.Set(kIdFile, &b.m_strFile, 260, 0);
  m_Preview.m_Param.Set(kIdPreview, 32, 32);
}

cStageBackDlg::~cStageBackDlg() {
  if (BackDlg == this) BackDlg = nullptr;
}

void cStageBackDlg::OnInitDialog(WPARAM wparam, LPARAM lparam) {
  cDlg::OnInitDialog(wparam, lparam);
  HideCanvas(m_hWnd);
  if (m_lpLayer) {
    // Without a layer nothing is registered. Either way, the preview is painted right after
    // m_bInitDone is set.
    m_Ctrls.Register(*this);
    RegisterCtrlGroup(m_Preview);
    DataToCtrls();
    UpdateEnable();
  }
  m_bInitDone = 1;
  OnPaint();
}

void cStageBackDlg::UpdateEnable() {
  if (!m_lpLayer) return;
  // The colour check enables the colour box and disables every image-only control. Each id is
  // switched through the group kind it was registered in, and the browse button, which has no
  // group, is switched directly.
  const int colour = m_Ctrls.Checked(kIdUseColor);
  EnableCtrlGroup(m_Ctrls.m_Ints, kIdColor, colour);
  for (int id : kImageOnly) {
    if (id == kIdBrowse) {
      if (HWND button = GetDlgItem(m_hWnd, id)) EnableWindow(button, !colour);
    } else if (id == kIdFile) {
      EnableCtrlGroup(m_Ctrls.m_Texts, id, !colour);
    } else if (id == 1256 || id == 1259) {
      EnableCtrlGroup(m_Ctrls.m_Reals, id, !colour);
    } else {
      EnableCtrlGroup(m_Ctrls.m_Checks, id, !colour);
    }
  }
}

void cStageBackDlg::OnPaint() {
  if (!m_bInitDone || !m_lpLayer) return;
  cCtrlPicture& preview = m_Preview.m_Ctrl;
  cDib& dib = preview.m_Dib[1];
  if (!dib.GetDC()) return;
  // The colour is read from the box as typed. A value outside 0 to 255 falls back to palette entry
  // 0, so typing 300 paints entry 0.
  int n = m_Ctrls.TypedInt(kIdColor);
  if (n < 0 || n > 255) n = 0;
  const uint8_t* c = ProjectPalette.m_Entries[n];
  // Bytes 2, 1 and 0 of the palette entry are passed to ClearRGB in that order.
  dib.ClearRGB(c[2], c[1], c[0]);
  preview.Present();
}

void cStageBackDlg::Browse() {
  char buffer[MAX_PATH];
  if (!OpenFileDialog(m_hWnd, buffer, sizeof buffer, "bmp\\back\\", "ビットマップの選択",
                      "BitmapFile ( *.bmp )\0*.bmp\0", "bmp", 0, nullptr))
    return;
  // A path that cannot be made relative leaves the file box unchanged. The bound field changes
  // only on OK.
  if (!PathToRelative(buffer)) return;
  if (auto* g = FindCtrlGroup(m_Ctrls.m_Texts, kIdFile)) g->m_Ctrl.SetText(buffer);
}

void cStageBackDlg::OnOtherCommand(WPARAM wparam) {
  if (LOWORD(wparam) == kIdBrowse && HIWORD(wparam) == BN_CLICKED) Browse();
}

void cStageBackDlg::Ok() {
  // Without a layer, nothing is read back and the dialog ends with 0 instead of IDOK.
  if (m_lpLayer) CtrlsToData();
  End(m_lpLayer ? IDOK : 0);
}

LRESULT cStageBackDlg::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT r = cOkCancelDlg::OnMessage(hwnd, message, wparam, lparam);
  // The preview is repainted after every other message to the dialog itself, so it follows the
  // colour box as it is typed in.
  if (m_bInitDone && hwnd == m_hWnd && message != WM_PAINT && message != WM_CLOSE) OnPaint();
  return r;
}
