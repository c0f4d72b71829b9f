// The record list on real dialogs (list_test.rc): the list-box sequences on
// a real list box, attaching and the subclass, rows picked under a point
// with any font, the popup menus and accelerator tables of
// list_commands.rc, the item dialog with its hide modes, the Fill
// benchmark, and (with tests/programs/record_list_keys.sh) real keys and
// clicks typed by xdotool into a modeless and a modal dialog.
#include <windows.h>
#include <windowsx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/dlg_win32.h"
#include "common/tooltip_win32.h"
#include "common/wnd_list_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/controls/list_commands_resource.h"
#include "tests/editor_controls/list_box_sequences.h"
#include "tests/editor_controls/list_test_resource.h"

namespace {

struct cNamed {
  std::string name;
  void Reset() { name.clear(); }
};
void NamedText(std::string& text, int index, const cNamed& rec) {
  text += rec.name.empty() ? "(なし)" : rec.name;
}

cVector<cNamed> Named(const std::vector<std::string>& names) {
  cVector<cNamed> out;
  for (const std::string& n : names) out.push_back(cNamed{n});
  return out;
}
std::vector<std::string> Names(const cVector<cNamed>& recs) {
  std::vector<std::string> out;
  for (const cNamed& r : recs) out.push_back(r.name);
  return out;
}

cWndList g_Wnds;

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (g_Wnds.PreTranslate(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
bool PumpUntil(const std::function<bool()>& done, int ms = 2000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    Pump();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  Pump();
  return done();
}

}  // namespace

class cNamedItemDlg;
template <>
struct cListItemDialog<cNamed> {
  using Type = cNamedItemDlg;
};

// The item dialog of the test records: shows the current record's name and
// answers at once with the answer the test set (OK takes the edited name).
class cNamedItemDlg : public cDlg {
 public:
  cNamedItemDlg(WORD id, cWnd* parent, int kind, cWndList* list, cCtrl* anchor, int centre)
      : cDlg(id, parent, kind, list, anchor, centre) {}
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    s_OthersVisible = !g_Wnds.m_Wnds.empty() && IsWindowVisible(g_Wnds.m_Wnds[0]->m_hWnd);
    s_OthersEnabled = !g_Wnds.m_Wnds.empty() && IsWindowEnabled(g_Wnds.m_Wnds[0]->m_hWnd);
    GetWindowRect(m_hWnd, &s_Placed);
    SetDlgItemTextA(m_hWnd, IDC_ITEM_NAME, s_NewName);
    PostMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(s_Answer, BN_CLICKED), 0);
  }
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnCommand(wparam, lparam);
    if (LOWORD(wparam) == IDOK) {
      char text[64] = {};
      GetDlgItemTextA(m_hWnd, IDC_ITEM_NAME, text, sizeof text);
      // The record at the list's current row, as the pages' item dialogs edit.
      if (s_lpList && s_lpList->GetCurDataIndex() >= 0)
        s_lpList->m_lpWork->At(s_lpList->GetCurDataIndex()).name = text;
      End(IDOK);
    } else if (LOWORD(wparam) == IDCANCEL) {
      End(0);
    }
  }
  static int s_Answer;
  static const char* s_NewName;
  static cCtrlList<cNamed>* s_lpList;
  static int s_OthersVisible, s_OthersEnabled;
  static RECT s_Placed;
};
RECT cNamedItemDlg::s_Placed = {};
int cNamedItemDlg::s_Answer = IDOK;
const char* cNamedItemDlg::s_NewName = "";
cCtrlList<cNamed>* cNamedItemDlg::s_lpList = nullptr;
int cNamedItemDlg::s_OthersVisible = 0;
int cNamedItemDlg::s_OthersEnabled = 0;

namespace {

using cNamedList = cCtrlList<cNamed>;
using cListGroups = cVector<cCtrlGroup<cNamedList>, kGuardDestroyWindow>;

// A dialog with one record list that routes commands and the right click
// to it as the Editor's pages do.
class cListDlg : public cDlg {
 public:
  cListDlg(WORD id, int list_id, cWndList* list) : cDlg(id, nullptr, kWndDialog, list), m_ListId(list_id) {
    m_Lists.Resize(1);
  }
  cNamedList& List() { return m_Lists[0].m_Ctrl; }
  HWND Box() const { return GetDlgItem(m_hWnd, m_ListId); }
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    RegisterCtrlGroups(m_Lists);
    if (m_Setup) m_Setup(*this);
    m_bInitDone = 1;
  }
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnCommand(wparam, lparam);
    cNamedList& list = List();
    if (LOWORD(wparam) == m_ListId && HIWORD(wparam) == LBN_SELCHANGE) {
      list.OnSelChange();
    } else if (list.OnAccelCommand(wparam) || list.OnMenuCommand(wparam)) {
      ++m_ListCommands;
    } else if (m_bModal && LOWORD(wparam) == IDCANCEL) {
      End(0);
    }
    RedrawList();
  }
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_CONTEXTMENU && reinterpret_cast<HWND>(wparam) == Box()) {
      POINT p = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      if (List().SelectAt(p)) {
        ++m_Menus;
        m_PopupPos = p;
        TrackPopupMenu(List().m_hMenu);
        RedrawList();
      } else {
        ++m_Misses;
      }
      return TRUE;
    }
    if (message == WM_TIMER && wparam == 1) End(0);  // a bound on a modal run
    LRESULT r = DlgProc(hwnd, message, wparam, lparam);
    if (message == WM_INITDIALOG) return FALSE;  // the set-up gives the focus
    return r;
  }
  // The screen point at the middle of a row.
  POINT RowPoint(int row) const {
    RECT r = {};
    SendMessageA(Box(), LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(Box(), &p);
    return p;
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    const int n = static_cast<int>(SendMessageA(Box(), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[256] = {};
      SendMessageA(Box(), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      rows.push_back(text);
    }
    return rows;
  }

  int m_ListId;
  cListGroups m_Lists;
  std::function<void(cListDlg&)> m_Setup;
  int m_ListCommands = 0, m_Menus = 0, m_Misses = 0;
};

// The modeless page: a multi-selection list with offset 1 and the
// separator, table 105 and menu 112 (type 1, style 0).
struct cMultiPage {
  cMultiPage() : m_Bound(Named({"先頭", "赤", "青", "緑"})) {
    m_Dlg.m_Lists[0].m_Param.Set(IDC_LIST_MULTI, &m_Bound, &m_Work, &m_Cur, TRUE, NamedText, TRUE, 1, 999, 1,
                                 TRUE, FALSE);
    m_Dlg.m_Setup = [](cListDlg& d) {
      d.List().InitCommands(IDR_LIST_ACCEL_T1_S0, IDR_LIST_MENU_T1_S0, 0, 1);
      SetFocus(d.Box());
    };
    m_Dlg.Create(0, 0);
    ShowWindow(m_Dlg.m_hWnd, SW_SHOWNA);
    Pump();
  }
  ~cMultiPage() {
    if (m_Dlg.IsOpen()) m_Dlg.End(0);
    g_Wnds.Remove(&m_Dlg);
    Pump();
  }
  cVector<cNamed> m_Bound, m_Work;
  cNamed m_Cur;
  cListDlg m_Dlg{IDD_LIST_MULTI, IDC_LIST_MULTI, &g_Wnds};
};

class CtrlListTest : public ::testing::Test {
 protected:
  void SetUp() override { WndInitCommonControls(); }
};

TEST_F(CtrlListTest, ListBoxSequencesOnARealListBox) {
  cDlg dlg(IDD_LIST_BOX, nullptr, kWndDialog, nullptr);
  dlg.Create(0, 0);
  ASSERT_TRUE(dlg.IsOpen());
  for (const cLbSequence& seq : LbSequences()) {
    cListBoxWin32 box;
    box.m_hWnd = GetDlgItem(dlg.m_hWnd, seq.m_bMulti ? IDC_LIST_EXT_BOX : IDC_LIST_ONE_BOX);
    box.m_hDlg = dlg.m_hWnd;
    // Exactly four rows visible, as the fake is set up.
    const int item = static_cast<int>(SendMessageA(box.m_hWnd, LB_GETITEMHEIGHT, 0, 0));
    RECT wr, cr;
    GetWindowRect(box.m_hWnd, &wr);
    GetClientRect(box.m_hWnd, &cr);
    SetWindowPos(box.m_hWnd, nullptr, 0, 0, wr.right - wr.left,
                 4 * item + (wr.bottom - wr.top) - (cr.bottom - cr.top), SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RunLbSequence(box, seq), LbExpected(seq)) << seq.m_Name;
  }
  dlg.End(0);
}

TEST_F(CtrlListTest, AttachFillsSubclassesOnceAndLoadsTheMenu) {
  cMultiPage page;
  cListDlg& d = page.m_Dlg;
  cNamedList& list = d.List();
  EXPECT_EQ(d.Rows(), (std::vector<std::string>{"1 赤", "2 青", "3 緑", std::string(64, '-')}));
  EXPECT_EQ(page.m_Cur.name, "赤");
  EXPECT_EQ(list.m_Kind, kCtrlList);
  EXPECT_EQ(GetPropA(d.Box(), CTRL_LIST_CLASS), static_cast<cCtrl*>(&list));
  const WNDPROC proc = list.m_lpPrevProc;
  d.AttachCtrlGroups(d.m_Lists);
  EXPECT_EQ(list.m_lpPrevProc, proc);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(d.Box(), GWLP_WNDPROC)), &cNamedList::ListWndProc);

  // Menu 112: cut, copy, paste, a separator and the clear item.
  ASSERT_TRUE(list.m_hMenu);
  ASSERT_EQ(GetMenuItemCount(list.m_hMenu), 5);
  const char* texts[] = {"切り取り", "コピー", "貼り付け", "", "データのクリア"};
  const UINT ids[] = {40038, 40039, 40040, 0, 40041};
  for (int i = 0; i < 5; ++i) {
    char text[64] = {};
    GetMenuStringA(list.m_hMenu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, texts[i]);
    EXPECT_EQ(GetMenuItemID(list.m_hMenu, i), ids[i]) << i;
  }
  EXPECT_EQ(d.m_Accels.Size(), 1);
  EXPECT_EQ(d.m_Accels[0].m_hTarget, d.Box());
  // Every table carries the keys of its row of ids.
  for (int type = 1; type <= 4; ++type)
    for (int style = 0; style <= 1; ++style) {
      const cListCommandSet* set = FindListCommandSet(type, style);
      HACCEL accel = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(set->m_AccelTable));
      ASSERT_TRUE(accel) << set->m_AccelTable;
      ACCEL keys[16];
      const int n = CopyAcceleratorTableA(accel, keys, 16);
      std::vector<int> got, want = {set->m_Accel[0], set->m_Accel[1], set->m_Accel[2],
                                    set->m_Accel[style ? kListSlotInsert : kListSlotAppend],
                                    set->m_Accel[style ? kListSlotDelete : kListSlotClear]};
      for (int k = 0; k < n; ++k) got.push_back(keys[k].cmd);
      EXPECT_EQ(got, want) << set->m_AccelTable;
      EXPECT_EQ(keys[4].key, VK_DELETE);
      EXPECT_EQ(keys[3].key, 'I');
      EXPECT_TRUE(keys[3].fVirt & FCONTROL);
      HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(set->m_Menu));
      ASSERT_TRUE(menu) << set->m_Menu;
      EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 0)), style ? 7 : 5);
      DestroyMenu(menu);
    }

  // The window goes: the subclass is undone.
  HWND box = d.Box();
  DestroyWindow(d.m_hWnd);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(list.m_lpPrevProc, nullptr);
}

TEST_F(CtrlListTest, SelectAtPicksTheRowUnderThePointWithAnyFont) {
  cMultiPage page;
  cListDlg& d = page.m_Dlg;
  cNamedList& list = d.List();
  EXPECT_TRUE(list.SelectAt(d.RowPoint(2)));
  EXPECT_EQ(list.m_nCurRow, 2);
  EXPECT_EQ(page.m_Cur.name, "緑");
  HFONT big = CreateFontA(-26, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS UI Gothic");
  SendMessageA(d.Box(), WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
  SendMessageA(d.Box(), LB_SETITEMHEIGHT, 0, 30);
  EXPECT_TRUE(list.SelectAt(d.RowPoint(1)));
  EXPECT_EQ(list.m_nCurRow, 1);
  EXPECT_EQ(page.m_Cur.name, "青");
  // Below the last row (inside the box) nothing is picked.
  POINT below = d.RowPoint(3);
  below.y += 40;
  RECT r;
  GetWindowRect(d.Box(), &r);
  ASSERT_LT(below.y, r.bottom);
  EXPECT_FALSE(list.SelectAt(below));
  EXPECT_EQ(list.m_nCurRow, 1);
  page.m_Dlg.End(0);
  DeleteObject(big);
}

TEST_F(CtrlListTest, ItemDialogHideModesAndInsertNewAndEdit) {
  cMultiPage page;
  cListDlg& d = page.m_Dlg;
  cNamedList& list = d.List();
  cNamedItemDlg* item = nullptr;
  // OK in hide mode 1: the page is hidden while the dialog runs, the edited
  // record shows at once.
  list.SetCurSel(1, TRUE);
  cNamedItemDlg::s_lpList = &list;
  cNamedItemDlg::s_Answer = IDOK;
  cNamedItemDlg::s_NewName = "紫";
  EXPECT_TRUE(list.EditCurData(&item, IDD_LIST_ITEM, &g_Wnds, 1, TRUE));
  EXPECT_FALSE(cNamedItemDlg::s_OthersVisible);
  EXPECT_TRUE(IsWindowVisible(d.m_hWnd));
  EXPECT_EQ(item, nullptr);
  EXPECT_EQ(d.Rows()[1], "2 紫");
  // Centred over the list.
  RECT box;
  GetWindowRect(d.Box(), &box);
  const RECT& placed = cNamedItemDlg::s_Placed;
  EXPECT_NEAR((placed.left + placed.right) / 2, (box.left + box.right) / 2, 2);
  EXPECT_NEAR((placed.top + placed.bottom) / 2, (box.top + box.bottom) / 2, 2);
  // Cancel in hide mode 2: disabled meanwhile, nothing refreshed.
  cNamedItemDlg::s_Answer = IDCANCEL;
  EXPECT_FALSE(list.EditCurData(&item, IDD_LIST_ITEM, &g_Wnds, 2, FALSE));
  EXPECT_FALSE(cNamedItemDlg::s_OthersEnabled);
  EXPECT_TRUE(IsWindowEnabled(d.m_hWnd));

  // A new record edited and confirmed stands before the current one.
  cNamedItemDlg::s_Answer = IDOK;
  cNamedItemDlg::s_NewName = "白";
  EXPECT_TRUE(list.InsertNewAndEdit(&item, IDD_LIST_ITEM, &g_Wnds, 0, TRUE));
  EXPECT_EQ(Names(page.m_Work), (std::vector<std::string>{"先頭", "赤", "白", "紫", "緑"}));
  EXPECT_EQ(list.GetCurDataIndex(), 3);
  // Cancelled: records, buffer, current row as before.
  cNamedItemDlg::s_Answer = IDCANCEL;
  EXPECT_FALSE(list.InsertNewAndEdit(&item, IDD_LIST_ITEM, &g_Wnds, 0, TRUE));
  EXPECT_EQ(Names(page.m_Work), (std::vector<std::string>{"先頭", "赤", "白", "紫", "緑"}));
  EXPECT_EQ(list.GetCurDataIndex(), 3);
  EXPECT_EQ(page.m_Cur.name, "紫");
}

TEST_F(CtrlListTest, FillBenchmark) {
  cMultiPage page;
  cNamedList& list = page.m_Dlg.List();
  page.m_Work.clear();
  for (int i = 0; i < 1000; ++i) page.m_Work.push_back(cNamed{"レコード" + std::to_string(i)});
  std::vector<double> ms;
  for (int run = 0; run < 9; ++run) {
    // As inside a dialog command: drawing is off while the list refills.
    SendMessageA(page.m_Dlg.Box(), WM_SETREDRAW, FALSE, 0);
    list.OnAfterCommand();
    const auto start = std::chrono::steady_clock::now();
    list.Fill();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  list.Redraw();
  std::sort(ms.begin(), ms.end());
  EXPECT_EQ(list.GetRowCount(), 1000);
  std::printf("Fill of 999 shown records and the separator in a command: median %.2f ms (9 runs)\n",
              ms[ms.size() / 2]);
  // Outside a command (drawing on) the refill holds drawing itself.
  ms.clear();
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    list.Fill();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("Fill of 999 shown records and the separator outside a command: median %.2f ms (5 runs)\n",
              ms[ms.size() / 2]);

  // Scrolled by the bar: the refill keeps the new first visible row.
  HWND box = page.m_Dlg.Box();
  SendMessageA(box, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  SendMessageA(box, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(SendMessageA(box, LB_GETTOPINDEX, 0, 0), 2);
  EXPECT_EQ(list.m_nTopRow, 2);
  list.Fill();
  EXPECT_EQ(SendMessageA(box, LB_GETTOPINDEX, 0, 0), 2);
}

// ---- Real keys and clicks, typed by xdotool (record_list_keys.sh) ----

std::string XFolder() {
  char folder[MAX_PATH] = {};
  return GetEnvironmentVariableA("KV_XKEYS", folder, sizeof folder) ? folder : "";
}

// Hands xdotool lines to the script (one action a line: an xdotool
// command, "sleep S" or "shot NAME" for a screenshot of the screen) and,
// when wait is set, pumps messages until it has run them (at most 15 s).
bool XRequest(const std::vector<std::string>& lines, bool wait) {
  const std::string folder = XFolder(), req = folder + "\\keys.req", done = folder + "\\keys.done";
  DeleteFileA(done.c_str());
  const std::string tmp = req + ".tmp";
  if (FILE* f = std::fopen(tmp.c_str(), "w")) {
    for (const std::string& line : lines) std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
  MoveFileA(tmp.c_str(), req.c_str());
  if (!wait) return true;
  return PumpUntil([&] { return GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000);
}
bool XDone() {
  const std::string done = XFolder() + "\\keys.done";
  const bool ok =
      PumpUntil([&] { return GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000);
  DeleteFileA(done.c_str());
  return ok;
}
std::string At(POINT p) { return "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y); }

TEST_F(CtrlListTest, RealKeysAndClicks) {
  if (XFolder().empty()) GTEST_SKIP() << "typed by tests/programs/record_list_keys.sh";
  {
    cMultiPage page;
    cListDlg& d = page.m_Dlg;
    cNamedList& list = d.List();
    SetForegroundWindow(d.m_hWnd);
    SetFocus(d.Box());
    Pump();
    auto work = [&] { return Names(page.m_Work); };
    using V = std::vector<std::string>;

    // Style 0 by keys: Ctrl+C on 青, Ctrl+V on 赤, Ctrl+I appends, Delete clears.
    ASSERT_TRUE(XRequest({At(d.RowPoint(1)) + " click 1", "key ctrl+c"}, true));
    EXPECT_TRUE(PumpUntil([&] { return list.m_vClip.Size() == 1; }));
    EXPECT_EQ(Names(list.m_vClip), V{"青"});
    ASSERT_TRUE(XRequest({At(d.RowPoint(0)) + " click 1", "key ctrl+v"}, true));
    EXPECT_TRUE(PumpUntil([&] { return page.m_Work.Size() == 5; }));
    EXPECT_EQ(work(), (V{"先頭", "青", "赤", "青", "緑"}));
    ASSERT_TRUE(XRequest({"key ctrl+i"}, true));
    EXPECT_TRUE(PumpUntil([&] { return page.m_Work.Size() == 6; }));
    EXPECT_EQ(work(), (V{"先頭", "青", "赤", "青", "緑", ""}));
    ASSERT_TRUE(XRequest({At(d.RowPoint(1)) + " click 1", "key Delete"}, true));
    EXPECT_TRUE(PumpUntil([&] { return page.m_Work[2].name.empty(); }));
    EXPECT_EQ(work(), (V{"先頭", "青", "", "青", "緑", ""}));
    ASSERT_TRUE(XRequest({"shot IDD_LIST_MULTI"}, true));

    // Right click on 緑: it becomes the only selected row and the menu
    // opens; "コピー", then on row 0 "貼り付け".
    ASSERT_TRUE(XRequest(
        {At(d.RowPoint(3)) + " click 3", "sleep 0.5", "shot IDR_LIST_MENU_T1_S0", "key Down Down Return"},
        true));
    EXPECT_TRUE(PumpUntil(
        [&] { return d.m_Menus == 1 && list.m_vClip.Size() == 1 && list.m_vClip[0].name == "緑"; }));
    EXPECT_EQ(list.m_nCurRow, 3);
    ASSERT_TRUE(XRequest({At(d.RowPoint(0)) + " click 3", "sleep 0.5", "key Down Down Down Return"}, true));
    EXPECT_TRUE(PumpUntil([&] { return page.m_Work.Size() == 7; }));
    EXPECT_EQ(work(), (V{"先頭", "緑", "青", "", "青", "緑", ""}));

    // Below the last row: no menu.
    POINT below = d.RowPoint(6);
    below.y += 20;
    ASSERT_TRUE(XRequest({At(below) + " click 3", "sleep 0.5", "key Escape"}, true));
    EXPECT_TRUE(PumpUntil([&] { return d.m_Misses == 1; }));
    EXPECT_EQ(d.m_Menus, 2);

    // A larger font: the row under the cursor is still the one picked.
    HFONT big = CreateFontA(-26, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS UI Gothic");
    SendMessageA(d.Box(), WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
    SendMessageA(d.Box(), LB_SETITEMHEIGHT, 0, 30);
    Pump();
    ASSERT_TRUE(XRequest({At(d.RowPoint(1)) + " click 3", "sleep 0.5", "key Escape"}, true));
    EXPECT_TRUE(PumpUntil([&] { return d.m_Menus == 3; }));
    EXPECT_EQ(list.m_nCurRow, 1);
    EXPECT_EQ(page.m_Cur.name, "青");

    // Ctrl+V in the name field of the same dialog leaves the list.
    const V before = work();
    HWND edit = GetDlgItem(d.m_hWnd, IDC_LIST_EDIT);
    RECT er;
    GetWindowRect(edit, &er);
    ASSERT_TRUE(XRequest(
        {At({(er.left + er.right) / 2, (er.top + er.bottom) / 2}) + " click 1", "key ctrl+v"}, true));
    PumpUntil([&] { return false; }, 300);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(work(), before);
    d.End(0);
    DeleteObject(big);
  }

  // The modal dialog: single selection, style 1, keys through the hook:
  // Ctrl+C and Ctrl+V on 二, Ctrl+I inserts, Delete deletes.
  cVector<cNamed> bound = Named({"一", "二", "三"}), work;
  cNamed cur;
  cListDlg d(IDD_LIST_SINGLE, IDC_LIST_SINGLE, nullptr);
  d.m_Lists[0].m_Param.Set(IDC_LIST_SINGLE, &bound, &work, &cur, FALSE, NamedText, TRUE, 1, 999, 0, FALSE,
                           FALSE);
  d.m_Setup = [](cListDlg& dlg) {
    dlg.List().InitCommands(IDR_LIST_ACCEL_T1_S1, IDR_LIST_MENU_T1_S1, 1, 1);
    dlg.List().SetCurSel(1, TRUE);
    SetForegroundWindow(dlg.m_hWnd);
    SetFocus(dlg.Box());
    SetTimer(dlg.m_hWnd, 1, 20000, nullptr);
  };
  std::vector<std::vector<std::string>> seen;
  ASSERT_TRUE(XRequest({"sleep 1", "key ctrl+c", "sleep 0.3", "key ctrl+v", "sleep 0.3", "key ctrl+i",
                        "sleep 0.3", "shot IDD_LIST_SINGLE", "key Delete", "sleep 0.3", "key Escape"},
                       false));
  d.DoModal(0);
  EXPECT_TRUE(XDone());
  EXPECT_EQ(Names(work), (std::vector<std::string>{"一", "二", "二", "三"}));
  EXPECT_EQ(d.m_ListCommands, 4);
}

}  // namespace
