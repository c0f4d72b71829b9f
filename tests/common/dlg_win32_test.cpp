// The window and dialog framework on real windows: command guard, modal and
// modeless runs, the DLG_CLASS tie of reopened dialogs, the window list,
// the scroll control's subclass, the text control on a real edit, and
// property sheets. Dialogs come from templates built in memory.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ctrl_scroll_win32.h"
#include "common/ctrl_text_win32.h"
#include "common/dlg_win32.h"
#include "common/platform.h"
#include "common/prop_sheet_win32.h"
#include "common/wnd_list_win32.h"
#include "common/wnd_win32.h"

namespace {

enum : WORD { kEditId = 1001, kMultiId = 1002, kHBarId = 1008, kVBarId = 1009 };

// A dialog template assembled in memory (DLGTEMPLATE and its items).
class cTemplate {
 public:
  cTemplate(DWORD style, short cx, short cy, const wchar_t* title) {
    Dword(style | DS_SETFONT);
    Dword(0);
    m_CountAt = m_Words.size();
    m_Words.push_back(0);
    for (short v : {short(10), short(10), cx, cy}) m_Words.push_back(static_cast<WORD>(v));
    m_Words.push_back(0);  // no menu
    m_Words.push_back(0);  // the standard dialog class
    Str(title);
    m_Words.push_back(9);
    Str(L"MS Shell Dlg");
  }
  // class_atom: 0x80 button, 0x81 edit, 0x82 static, 0x84 scroll bar.
  cTemplate& Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD class_atom,
                  const wchar_t* text) {
    if (m_Words.size() % 2) m_Words.push_back(0);
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    for (short v : {x, y, cx, cy}) m_Words.push_back(static_cast<WORD>(v));
    m_Words.push_back(id);
    m_Words.push_back(0xFFFF);
    m_Words.push_back(class_atom);
    Str(text);
    m_Words.push_back(0);
    ++m_Words[m_CountAt];
    return *this;
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_Words.data()); }

 private:
  void Dword(DWORD v) {
    m_Words.push_back(LOWORD(v));
    m_Words.push_back(HIWORD(v));
  }
  void Str(const wchar_t* s) {
    while (*s) m_Words.push_back(static_cast<WORD>(*s++));
    m_Words.push_back(0);
  }
  std::vector<WORD> m_Words;
  size_t m_CountAt = 0;
};

// Without a caption the window is not left to a window manager, so hiding
// and destroying it under Wine without one does not wait for it.
cTemplate StandardTemplate(DWORD style = WS_POPUP | WS_BORDER) {
  cTemplate t(style, 200, 120, L"test");
  t.Item(ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, 5, 5, 100, 12, kEditId, 0x81, L"")
      .Item(ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP | WS_BORDER, 5, 20, 100, 40, kMultiId, 0x81, L"")
      .Item(SBS_HORZ, 0, 100, 190, 10, kHBarId, 0x84, L"")
      .Item(SBS_VERT, 190, 0, 10, 100, kVBarId, 0x84, L"")
      .Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 120, 5, 50, 14, IDOK, 0x80, L"OK");
  return t;
}

class cTestDlg : public cDlg {
 public:
  cTestDlg(cWndList* list, const cTemplate& t, cWnd* parent = nullptr) : cDlg(100, parent, kWndDialog, list) {
    SetTemplate(t.Get());
  }
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    ++m_Inits;
    if (m_OnInit) m_OnInit(*this);
    m_bInitDone = 1;
  }
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnCommand(wparam, lparam);
    m_Commands.push_back(LOWORD(wparam));
    if (LOWORD(wparam) == IDOK) End(IDOK);
  }
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    LRESULT r = DlgProc(hwnd, message, wparam, lparam);
    if (message == WM_CONTEXTMENU) ++m_ContextMenus;
    if (message == WM_KEYDOWN) m_Keys.push_back(static_cast<int>(wparam));
    // No focus for the first control: focusing would activate the dialog,
    // and Wine then waits for a window manager when it goes.
    if (message == WM_INITDIALOG) return FALSE;
    return r;
  }
  std::function<void(cTestDlg&)> m_OnInit;
  std::vector<int> m_Commands;
  std::vector<int> m_Keys;
  int m_Inits = 0;
  int m_ContextMenus = 0;
};

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

class cGuardWnd : public cMainWnd {
 public:
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    ++m_Calls;
    if (m_Calls == 1) m_Inner = SendMessageA(m_hWnd, WM_COMMAND, 2, 0);
  }
  int m_Calls = 0;
  LRESULT m_Inner = -1;
};

TEST(DlgWin32Test, CommandSentDuringACommandIsDropped) {
  ASSERT_TRUE(cMainWnd::RegisterClass("KvGuardTest") || GetLastError() == ERROR_CLASS_ALREADY_EXISTS);
  cGuardWnd wnd;
  wnd.SetSizeInfo(200, 100, 0, 0, 0, 0, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
  HWND hwnd = wnd.Create("KvGuardTest", "guard", WS_OVERLAPPEDWINDOW, 0, 10, 10);
  ASSERT_TRUE(hwnd);
  SendMessageA(hwnd, WM_COMMAND, 1, 0);
  EXPECT_EQ(wnd.m_Calls, 1);
  EXPECT_EQ(wnd.m_Inner, 0);
  SendMessageA(hwnd, WM_COMMAND, 1, 0);  // the guard is clear again
  EXPECT_EQ(wnd.m_Calls, 2);
  // The client size of the size model is what the window got.
  RECT r = wnd.GetClientRect();
  EXPECT_EQ(r.right, 200);
  EXPECT_EQ(r.bottom, 100);
  DestroyWindow(hwnd);
  EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(DlgWin32Test, DoModalOnAnOpenDialogReturnsZeroAndEndGivesTheResult) {
  cWndList list;
  cTemplate t = StandardTemplate();
  cTestDlg dlg(&list, t);
  INT_PTR nested = -1;
  dlg.m_OnInit = [&](cTestDlg& d) {
    nested = d.DoModal(0);
    EXPECT_TRUE(cDlg::FromWindow(d.m_hWnd) == &d);
    d.End(7);
  };
  EXPECT_EQ(dlg.DoModal(0), 7);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  EXPECT_EQ(list.Count(), 0);  // a modal dialog is not listed
}

TEST(DlgWin32Test, ReopenedModelessDialogIsTiedToEachNewWindowAndListedOnce) {
  cWndList list;
  cTemplate t = StandardTemplate();
  cTestDlg dlg(&list, t);
  for (int round = 0; round < 3; ++round) {
    dlg.Create(0, 0);
    ASSERT_TRUE(dlg.IsOpen()) << round;
    HWND hwnd = dlg.m_hWnd;
    EXPECT_EQ(cDlg::FromWindow(hwnd), &dlg) << round;
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&cDlg::SubclassProc))
        << round;
    EXPECT_EQ(list.Count(), 1) << round;
    // Messages still arrive through the subclass.
    SendMessageA(hwnd, WM_COMMAND, 55, 0);
    EXPECT_EQ(dlg.m_Commands.back(), 55);
    if (round == 1) {
      // Destroyed by the system rather than through End.
      DestroyWindow(hwnd);
      EXPECT_EQ(list.Count(), 0);
      EXPECT_EQ(dlg.m_hWnd, nullptr);
    }
  }
  EXPECT_EQ(dlg.m_Inits, 3);
  dlg.End(0);
  EXPECT_FALSE(dlg.IsOpen());
  EXPECT_EQ(list.Count(), 0);
}

TEST(DlgWin32Test, DialogObjectDeletedBeforeItsWindowTakesTheWindowAlong) {
  cWndList list;
  cTemplate t = StandardTemplate();
  auto* dlg = new cTestDlg(&list, t);
  dlg->Create(0, 0);
  HWND hwnd = dlg->m_hWnd;
  ASSERT_TRUE(IsWindow(hwnd));
  delete dlg;
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(list.Count(), 0);
}

TEST(DlgWin32Test, WindowListShowsEnablesAndRunsOthersFlags) {
  cWndList list;
  cTemplate t = StandardTemplate();
  cTestDlg a(&list, t), b(&list, t);
  a.Create(0, 0);
  b.Create(0, 0);
  ShowWindow(a.m_hWnd, SW_SHOWNA);
  ShowWindow(b.m_hWnd, SW_SHOWNA);
  ASSERT_EQ(list.Count(), 2);
  list.EnableAll(FALSE);
  EXPECT_FALSE(IsWindowEnabled(a.m_hWnd));
  EXPECT_FALSE(IsWindowEnabled(b.m_hWnd));
  list.EnableAll(TRUE);
  list.ShowAll(FALSE);
  EXPECT_FALSE(IsWindowVisible(a.m_hWnd));
  list.ShowAll(TRUE);
  EXPECT_TRUE(IsWindowVisible(a.m_hWnd));

  // A modal dialog with flags 2 and 4 hides and disables the others while
  // it runs and brings them back afterwards.
  cTestDlg modal(&list, t, &a);
  bool hidden = false, disabled = false;
  modal.m_OnInit = [&](cTestDlg& d) {
    hidden = !IsWindowVisible(a.m_hWnd) && !IsWindowVisible(b.m_hWnd);
    disabled = !IsWindowEnabled(a.m_hWnd) && !IsWindowEnabled(b.m_hWnd);
    d.End(1);
  };
  EXPECT_EQ(modal.DoModal(kDlgHideOthers | kDlgDisableOthers), 1);
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(IsWindowVisible(a.m_hWnd) && IsWindowEnabled(a.m_hWnd));
  EXPECT_TRUE(IsWindowVisible(b.m_hWnd) && IsWindowEnabled(b.m_hWnd));
  a.End(0);
  b.End(0);
  EXPECT_EQ(list.Count(), 0);
}

TEST(DlgWin32Test, AcceleratorsOfTheActiveWindowAreTranslated) {
  cWndList list;
  cTemplate t = StandardTemplate();
  cTestDlg dlg(&list, t);
  dlg.Create(0, 0);  // hidden: activation then costs no window-manager wait
  ACCEL accel = {FVIRTKEY, VK_F9, 4321};
  HACCEL table = CreateAcceleratorTableA(&accel, 1);
  dlg.m_Accels.push_back({table, dlg.m_hWnd});
  SetActiveWindow(dlg.m_hWnd);
  if (GetActiveWindow() != dlg.m_hWnd) GTEST_SKIP() << "the display gives no activation";
  MSG msg = {dlg.m_hWnd, WM_KEYDOWN, VK_F9, 1};
  EXPECT_EQ(list.PreTranslate(&msg), 1);
  ASSERT_FALSE(dlg.m_Commands.empty());
  EXPECT_EQ(dlg.m_Commands.back(), 4321);
  // A thread message is left to the loop.
  MSG other = {nullptr, WM_USER + 5, 0, 0};
  EXPECT_EQ(list.PreTranslate(&other), 0);
  dlg.End(0);
  DestroyAcceleratorTable(table);
}

TEST(DlgWin32Test, ScrollBarsOfTheDialogSwallowRightClicksAndLetGoOnDestroy) {
  SetDlgScrollIds(kHBarId, kVBarId);
  cWndList list;
  cTemplate t = StandardTemplate(WS_POPUP | WS_THICKFRAME);
  cTestDlg dlg(&list, t);
  dlg.SetSizeInfo(300, 200, 100, 100, 800, 600, WS_POPUP | WS_THICKFRAME, 0, 0, 0, 0, 3);
  dlg.m_HScroll.m_Param.Set(kHBarId, nullptr, SB_CTL, 0, 100, 10, TRUE);
  dlg.m_VScroll.m_Param.Set(kVBarId, nullptr, SB_CTL, 0, 50, 10, TRUE);
  dlg.Create(0, 0);
  HWND bar = dlg.m_HScroll.m_Ctrl.m_hWnd;
  ASSERT_TRUE(bar);
  EXPECT_EQ(GetPropA(bar, CTRL_SCROLL_CLASS), &dlg.m_HScroll.m_Ctrl);
  // The client area is the size model's: content plus the two bars.
  RECT client = dlg.GetClientRect();
  EXPECT_EQ(client.right, 300 + GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(client.bottom, 200 + GetSystemMetrics(SM_CYHSCROLL));
  RECT br;
  GetWindowRect(bar, &br);
  MapWindowPoints(nullptr, dlg.m_hWnd, reinterpret_cast<POINT*>(&br), 2);
  EXPECT_EQ(br.top, 200);
  EXPECT_EQ(br.right - br.left, 300);

  // The size model answers the tracking limits: client limits with the
  // bars, plus the frame.
  MINMAXINFO mmi = {};
  SendMessageA(dlg.m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  RECT outer;
  GetWindowRect(dlg.m_hWnd, &outer);
  int frame_w = (outer.right - outer.left) - client.right,
      frame_h = (outer.bottom - outer.top) - client.bottom;
  EXPECT_EQ(mmi.ptMinTrackSize.x, 100 + GetSystemMetrics(SM_CXVSCROLL) + frame_w);
  EXPECT_EQ(mmi.ptMaxTrackSize.y, 600 + GetSystemMetrics(SM_CYHSCROLL) + frame_h);

  EXPECT_EQ(GetWindowLongPtrA(bar, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&cCtrlScroll::SubclassProc));
  SendMessageA(bar, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
  Pump();
  EXPECT_EQ(dlg.m_ContextMenus, 0);

  // Keys and the bar's own messages move it.
  EXPECT_EQ(dlg.m_HScroll.m_Ctrl.GetPos(), 0);
  SendMessageA(dlg.m_hWnd, WM_KEYDOWN, VK_RIGHT, 0);
  Pump();
  EXPECT_EQ(dlg.m_HScroll.m_Ctrl.GetPos(), 1);
  SendMessageA(dlg.m_hWnd, WM_HSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(bar));
  EXPECT_EQ(dlg.m_HScroll.m_Ctrl.GetPos(), 11);
  EXPECT_EQ(dlg.m_HScroll.m_Ctrl.Step(1000), 91);  // clamped by the system: max - page + 1
  // ScrollBy answers whether the bar moved: not at the end, not by 0.
  EXPECT_FALSE(dlg.m_HScroll.m_Ctrl.ScrollBy(5));
  EXPECT_EQ(dlg.m_HScroll.m_Ctrl.GetPos(), 91);
  EXPECT_TRUE(dlg.m_HScroll.m_Ctrl.ScrollBy(-11));
  EXPECT_EQ(dlg.m_HScroll.m_Ctrl.GetPos(), 80);
  EXPECT_FALSE(dlg.m_HScroll.m_Ctrl.ScrollBy(0));
  EXPECT_TRUE(dlg.m_VScroll.m_Ctrl.ScrollBy(3));
  EXPECT_EQ(dlg.m_VScroll.m_Ctrl.GetPos(), 3);

  dlg.End(0);
  EXPECT_FALSE(IsWindow(bar));
  SetDlgScrollIds(0, 0);
}

TEST(DlgWin32Test, TextControlLimitsARealEdit) {
  cWndList list;
  cTemplate t = StandardTemplate();
  cTestDlg dlg(&list, t);
  std::string name = "toolongname", memo = "ABCDEFGHIJKLMNO";
  cCtrlGroup<cCtrlText> single, multi;
  single.m_Param.Set(kEditId, &name, 8, 0);
  multi.m_Param.SetLines(kMultiId, &memo, 100, 10, 2, 0);
  std::string seen_single, seen_multi, after_typing, after_third_line;
  DWORD caret = 0;
  dlg.m_OnInit = [&](cTestDlg& d) {
    single.m_Ctrl.Attach(&d, single.m_Param);
    d.AddCtrl(&single.m_Ctrl);
    multi.m_Ctrl.Attach(&d, multi.m_Param);
    d.AddCtrl(&multi.m_Ctrl);
    GetDlgItemStr(d.m_hWnd, kEditId, seen_single, 100);
    GetDlgItemStr(d.m_hWnd, kMultiId, seen_multi, 100);
    // Typing: the edit reports EN_UPDATE and the limiter runs.
    SendDlgItemMessageA(d.m_hWnd, kEditId, EM_SETSEL, 8, 8);
    SendDlgItemMessageA(d.m_hWnd, kEditId, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("Z"));
    SendDlgItemMessageA(d.m_hWnd, kMultiId, EM_SETSEL, 2, 2);
    SendDlgItemMessageA(d.m_hWnd, kMultiId, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("x"));
    GetDlgItemStr(d.m_hWnd, kMultiId, after_typing, 100);
    SendDlgItemMessageA(d.m_hWnd, kMultiId, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("\r\n"));
    GetDlgItemStr(d.m_hWnd, kMultiId, after_third_line, 100);
    SendDlgItemMessageA(d.m_hWnd, kMultiId, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    d.CtrlsToData();
    d.End(1);
  };
  EXPECT_EQ(dlg.DoModal(0), 1);
  // The bound name was cut to the field; the memo to two lines of ten.
  EXPECT_EQ(seen_single, "toolongn");
  EXPECT_EQ(seen_multi, "ABCDEFGHIJ\r\nKLMNO");
  EXPECT_EQ(after_typing, "ABxCDEFGHI\r\nJKLMNO");
  EXPECT_EQ(after_third_line, after_typing);  // a third line is refused
  EXPECT_EQ(caret, 3u);                       // and the caret is back
  EXPECT_EQ(name, "toolongn");
  EXPECT_EQ(memo, after_typing);
}

TEST(DlgWin32Test, TextControlKeepsTheCaretInShiftJisText) {
  // The limiter works in bytes whatever unit the edit counts its caret in.
  cWndList list;
  cTemplate t = StandardTemplate();
  cTestDlg dlg(&list, t);
  std::string memo = "\x83\x41\x83\x43\x83\x45";  // "アイウ"
  cCtrlGroup<cCtrlText> multi;
  multi.m_Param.SetLines(kMultiId, &memo, 100, 4, 2, 1);  // four characters a line
  std::string typed;
  DWORD caret_units = 0, end_units = 0;
  dlg.m_OnInit = [&](cTestDlg& d) {
    multi.m_Ctrl.Attach(&d, multi.m_Param);
    d.AddCtrl(&multi.m_Ctrl);
    HWND edit = GetDlgItem(d.m_hWnd, kMultiId);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end_units));
    SendMessageA(edit, EM_SETSEL, end_units == 3 ? 1 : 2, end_units == 3 ? 1 : 2);          // after "ア"
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("\x83\x47\x83\x49"));  // "エオ"
    GetDlgItemStr(d.m_hWnd, kMultiId, typed, 100);
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&caret_units), 0);
    d.End(1);
  };
  dlg.DoModal(0);
  if (GetACP() != 932) GTEST_SKIP() << "not a Japanese code page";
  // "アエオイ" then "ウ" wrapped to line 2; the caret stays after "オ".
  EXPECT_EQ(typed, "\x83\x41\x83\x47\x83\x49\x83\x43\r\n\x83\x45");
  EXPECT_EQ(caret_units, end_units == 3 ? 3u : 6u);
}

TEST(DlgWin32Test, DialogsKeepVectorsOfControlGroups) {
  // Filled before the window opens, attached in OnInitDialog.
  cWndList list;
  cTemplate t = StandardTemplate();
  cTestDlg dlg(&list, t);
  std::vector<std::string> texts(2, "abc");
  cVector<cCtrlGroup<cCtrlText>> groups(2);
  groups[0].m_Param.Set(kEditId, &texts[0], 8, 0);
  groups[1].m_Param.Set(kMultiId, &texts[1], 8, 0);
  cVector<cCtrlGroup<cCtrlPicture>> canvases;
  canvases.resize(1);
  dlg.m_OnInit = [&](cTestDlg& d) {
    for (auto& g : groups) {
      g.m_Ctrl.Attach(&d, g.m_Param);
      d.AddCtrl(&g.m_Ctrl);
    }
    d.End(d.m_Ctrls.Size());
  };
  EXPECT_EQ(dlg.DoModal(0), 2);
}

class cTestPage : public cDlg {
 public:
  cTestPage(cWndList* list, const cTemplate& t) : cDlg(200, nullptr, kWndPage, list) { SetTemplate(t.Get()); }
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    ++m_Inits;
  }
  int m_Inits = 0;
};

TEST(DlgWin32Test, ClosedSheetIsDeletedByTheWindowListAndItsHolderCleared) {
  cWndList list;
  cTemplate page_template(WS_CHILD | WS_CAPTION, 150, 80, L"page");
  page_template.Item(ES_AUTOHSCROLL | WS_BORDER, 5, 5, 100, 12, kEditId, 0x81, L"");
  cTestPage one(&list, page_template), two(&list, page_template);
  cPropSheet* sheet = new cPropSheet(1, nullptr, &list);
  sheet->AddPage(&one);
  sheet->AddPage(&two);
  ASSERT_EQ(sheet->Create("sheet"), 1);
  EXPECT_EQ(list.SheetCount(), 1);  // created sheets are served by the list
  AddPageEntry(&list, sheet, &sheet);
  EXPECT_EQ(list.SheetCount(), 1);  // the owner's pointer joins the same entry
  EXPECT_EQ(one.m_Inits, 1);
  EXPECT_EQ(sheet->GetCurPage(), 0);
  EXPECT_EQ(sheet->CurPage(), &one);
  sheet->SetCurPage(1);
  EXPECT_EQ(sheet->GetCurPage(), 1);
  EXPECT_EQ(two.m_Inits, 1);
  EXPECT_EQ(two.m_hSheet, sheet->m_hSheet);
  EXPECT_EQ(list.Count(), 2);  // pages are modeless and listed

  // Still open: PreTranslate leaves it.
  MSG msg = {nullptr, WM_NULL, 0, 0};
  list.PreTranslate(&msg);
  ASSERT_NE(sheet, nullptr);
  SendMessageA(sheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
  Pump();
  list.PreTranslate(&msg);
  EXPECT_EQ(sheet, nullptr);
  EXPECT_EQ(list.SheetCount(), 0);
  EXPECT_EQ(list.Count(), 0);  // the pages left with their windows
  EXPECT_FALSE(one.IsOpen());
}

TEST(DlgWin32Test, PlaceInitialClampsIntoTheWorkArea) {
  cWndList list;
  cTemplate t = StandardTemplate();
  cTestDlg dlg(&list, t);
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  dlg.m_InitPos = {200, 10};
  dlg.SetSizeInfo(900 - 20, 100, 0, 0, 0, 0, WS_POPUP | WS_CAPTION, 0, 0, 0, 0, 0);
  RECT placed = {};
  dlg.m_OnInit = [&](cTestDlg& d) {
    GetWindowRect(d.m_hWnd, &placed);
    d.End(1);
  };
  dlg.DoModal(0);
  int width = placed.right - placed.left;
  int expected = 200 + width > work.right ? work.right - width : 200;
  EXPECT_EQ(placed.left, expected);
  EXPECT_EQ(placed.top, 10 + work.top > work.top ? 10 : work.top);
}

}  // namespace
