// A small program that exercises the window and dialog framework of the
// common library: a main window with toolbar, status bar, menu and
// accelerators; a modeless dialog with limited text fields, a canvas and
// dialog scroll bars, registered in the window list; a modal dialog that
// hides and disables the others; a property sheet served by the window
// list.
//
// Without arguments it simply runs. With /auto it drives itself through a
// scenario and writes one line per check to framework_log.txt ("ok: ..." or
// "FAIL: ..."), ending with "DONE failures=N" and exit code N. Further
// switches: /shot stops at the screenshot point until the file shot.done
// exists; /xkeys waits at the typing step for keys from outside (xdotool)
// until keys.done exists, instead of sending them itself.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "common/ctrl_picture_win32.h"
#include "common/ctrl_scroll_win32.h"
#include "common/ctrl_text_win32.h"
#include "common/dlg_win32.h"
#include "common/hook_win32.h"
#include "common/log.h"
#include "common/platform_win32.h"
#include "common/prop_sheet_win32.h"
#include "common/tooltip_win32.h"
#include "common/wnd_list_win32.h"
#include "common/wnd_win32.h"
#include "tests/framework_app/resource.h"
#include "tests/support/send_keys_win32.h"

namespace {

// ---- report ----

FILE* g_Log = nullptr;
// Counts the failed checks. PostQuitMessage(g_Failures) on WM_DESTROY makes it the WM_QUIT wParam,
// which WinMain returns as the exit code.
int g_Failures = 0;

// Formats into a 1024-byte buffer. Each line goes to stdout, and also to the log file when one is
// open (only under /auto). Both are flushed per line so that an outside reader sees progress while
// the program runs.
void Logf(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  FormatBounded(text, sizeof text, format, args);
  va_end(args);
  if (g_Log) {
    std::fprintf(g_Log, "%s\n", text);
    std::fflush(g_Log);
  }
  std::printf("%s\n", text);
  std::fflush(stdout);
}

// Writes one log line per check. The detail text only appears on failure, after " -- ", and only
// when it is non-empty.
void Check(bool ok, const char* what, const std::string& detail = std::string()) {
  if (ok) {
    Logf("ok: %s", what);
  } else {
    ++g_Failures;
    Logf("FAIL: %s%s%s", what, detail.empty() ? "" : " -- ", detail.c_str());
  }
}

// Escapes CR and LF so that edit contents stay on one log line. For example, "ABCDEFGHIJ" CR LF
// "K" is logged as ABCDEFGHIJ\r\nK.
std::string Printable(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

// Set in WinMain by searching the command line for /auto, /shot and /xkeys.
bool g_Auto = false, g_WaitShot = false, g_ExternalKeys = false;

// Shared by every window here. WinMain adds the main window, the dialogs and pages pass it to
// cDlg, the sheet is entered with AddPageEntry, and the message loop gives it each message first.
cWndList WndList;

// ---- the modeless dialog: limited text, canvas with scroll bars ----

class cModelessDlg : public cDlg {
 public:
  // The main window is the parent, and passing &WndList to cDlg is what step 1 relies on when it
  // expects the list to count two windows.
  cModelessDlg(cWnd* parent) : cDlg(IDD_MODELESS, parent, kWndDialog, &WndList) {
    SetSizeInfo(0, 0, 250, 180, 900, 700, WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 0, 0, 0, 3);
    m_InitPos = {470, 60};
  }
  // Runs again for each Create of this same object, so everything attached here is rebuilt for the
  // reopened window in step 5. The name is limited to 8 bytes and the memo to lines of 10 over 2
  // lines. Steps 1 and 2 test exactly these limits.
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    m_HScroll.m_Param.Set(IDC_HSCROLL, nullptr, SB_CTL, 0, 100, 10, TRUE);
    m_VScroll.m_Param.Set(IDC_VSCROLL, nullptr, SB_CTL, 0, 100, 10, TRUE);
    cDlg::OnInitDialog(wparam, lparam);
    m_Name.m_Param.Set(IDC_NAME, &m_NameText, 8, 0);
    m_Name.m_Ctrl.Attach(this, m_Name.m_Param);
    AddCtrl(&m_Name.m_Ctrl);
    m_Name.m_Ctrl.SetTip("8バイトまで");
    m_Memo.m_Param.SetLines(IDC_MEMO, &m_MemoText, 100, 10, 2, 0);
    m_Memo.m_Ctrl.Attach(this, m_Memo.m_Param);
    AddCtrl(&m_Memo.m_Ctrl);
    m_Canvas.m_Param.Set(IDC_CANVAS, 0, 0);
    m_Canvas.m_Ctrl.Attach(this, m_Canvas.m_Param);
    m_Info.Attach(this, IDC_INFO);
    // The dialog's own accelerator table; the F9 posted in step 4 must arrive here as exactly one
    // IDM_DLG_PING.
    AddAccelerators(m_hWnd, IDR_DLGACCEL);
    // Cleared here because the object is reopened, so keys from the first window do not count for
    // the second. The first frame is then painted at once rather than on the next tick.
    m_Keys.clear();
    m_bInitDone = 1;
    OnPaint();
  }
  // IDOK and IDCANCEL both copy the controls back into the bound strings before ending.
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    if (!AcceptCommand(wparam)) return;
    cDlg::OnCommand(wparam, lparam);
    switch (LOWORD(wparam)) {
      case IDOK:
      case IDCANCEL:
        CtrlsToData();
        End(LOWORD(wparam));
        break;
      case IDM_DLG_PING:
        ++m_Pings;
        break;
    }
  }
  // Key-downs are recorded after DlgProc has handled them. Steps 2 and 3 look in this list for 'A'
  // and VK_DOWN to prove the keys reached the dialog.
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    LRESULT r = DlgProc(hwnd, message, wparam, lparam);
    if (message == WM_KEYDOWN) m_Keys.push_back(static_cast<int>(wparam));
    return r;
  }
  // Repaints on every tick, so scroll positions changed from outside show up without any scroll
  // message.
  void OnTick() override { OnPaint(); }
  // Returns early when the canvas has no window yet or its second DIB has no DC. The grid starts
  // at minus the scroll position modulo 16 and is drawn 16 pixels larger. For example, x=20 gives
  // an offset of -4, so the grid appears to scroll with no gap at the right or bottom edge.
  void OnPaint() override {
    cCtrlPicture& canvas = m_Canvas.m_Ctrl;
    if (!canvas.m_hWnd || !canvas.m_Dib[1].GetDC()) return;
    cDib& dib = canvas.m_Dib[1];
    int x = m_HScroll.m_Ctrl.GetPos(), y = m_VScroll.m_Ctrl.GetPos();
    dib.Clear(RGB(32, 48, 96));
    dib.Grid(-(x % 16), -(y % 16), dib.Width() + 16, dib.Height() + 16, 16, 16, RGB(64, 96, 160));
    char text[64];
    std::snprintf(text, sizeof text, "スクロール %d, %d", x, y);
    dib.TextOut(6, 6, text, RGB(255, 255, 255), TRANSPARENT);
    canvas.Present();
  }
  HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }

  cCtrlGroup<cCtrlText> m_Name, m_Memo;
  cCtrlPlain m_Info;
  // Step 1 expects this initial name to be shown in the field.
  std::string m_NameText = "サンプル", m_MemoText;
  std::vector<int> m_Keys;
  int m_Pings = 0;
};

// ---- the modal dialog ----

class cModalDlg : public cDlg {
 public:
  cModalDlg(cWnd* parent) : cDlg(IDD_MODAL, parent, kWndDialog, &WndList, parent->m_hWnd, 1) {}
  // Clears m_bOthersHidden if any listed window that has a handle is still visible, and
  // m_bOthersDisabled if any is still enabled. It then calls DoModal on itself while already open,
  // and step 6 expects 0. Under /auto it posts IDOK so that the dialog closes once its own loop
  // runs.
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    m_bOthersHidden = m_bOthersDisabled = 1;
    for (cWnd* w : WndList.m_Wnds) {
      if (!w->m_hWnd) continue;
      if (IsWindowVisible(w->m_hWnd)) m_bOthersHidden = 0;
      if (IsWindowEnabled(w->m_hWnd)) m_bOthersDisabled = 0;
    }
    m_Nested = DoModal(0);
    m_bInitDone = 1;
    if (g_Auto) PostMessageA(m_hWnd, WM_COMMAND, IDOK, 0);
  }
  // IDOK ends with IDOK and IDCANCEL with 0, so step 6 can tell which one closed it.
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnCommand(wparam, lparam);
    if (LOWORD(wparam) == IDOK) End(IDOK);
    if (LOWORD(wparam) == IDCANCEL) End(0);
  }
  int m_bOthersHidden = 0, m_bOthersDisabled = 0;
  // Stays -1 until OnInitDialog records the result of the nested DoModal.
  INT_PTR m_Nested = -1;
};

// ---- property sheet pages ----

class cPage1 : public cDlg {
 public:
  cPage1() : cDlg(IDD_PAGE1, nullptr, kWndPage, &WndList) {}
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override {
    cDlg::OnInitDialog(wparam, lparam);
    // The title is limited to 16, and its initial text is checked unchanged after the sheet's OK
    // in step 9.
    m_Title.m_Param.Set(IDC_PAGE_EDIT, &m_TitleText, 16, 1);
    m_Title.m_Ctrl.Attach(this, m_Title.m_Param);
    AddCtrl(&m_Title.m_Ctrl);
    m_bInitDone = 1;
  }
  // On PSN_APPLY the edit is copied into m_TitleText and counted. Step 9 expects exactly one
  // apply.
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    LRESULT r = DlgProc(hwnd, message, wparam, lparam);
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lparam)->code == PSN_APPLY) {
      CtrlsToData();
      ++m_Applied;
    }
    return r;
  }
  cCtrlGroup<cCtrlText> m_Title;
  std::string m_TitleText = "ステージ１";
  int m_Applied = 0;
};

class cPage2 : public cDlg {
 public:
  cPage2() : cDlg(IDD_PAGE2, nullptr, kWndPage, &WndList) {}
};

// ---- the main window and the scenario ----

class cAppWnd : public cMainWnd {
 public:
  // Four buttons, one of them a separator without text, so step 0 expects four toolbar buttons and
  // three tooltips.
  void OnCreate(WPARAM wparam, LPARAM lparam) override {
    static cToolbarButton buttons[] = {
        {{STD_FILENEW, IDM_MODAL, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "モーダルダイアログ"},
        {{STD_FILEOPEN, IDM_MODELESS, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "モードレスダイアログ"},
        {{0, 0, TBSTATE_ENABLED, BTNS_SEP, {}, 0, 0}, nullptr},
        {{STD_PROPERTIES, IDM_SHEET, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "プロパティシート"},
    };
    CreateToolbar(1);
    AddStdToolbarButtons(buttons, 4);
    CreateStatusBar(2);
    SetWindowTextA(m_hStatus, "準備完了");
  }
  // IDM_MODAL runs the modal dialog on the stack inside this handler and copies its results into
  // members before it is destroyed. Step 6 reads these members.
  void OnCommand(WPARAM wparam, LPARAM lparam) override {
    switch (LOWORD(wparam)) {
      case IDM_MODAL: {
        cModalDlg dlg(this);
        m_ModalResult = dlg.DoModal(kDlgHideOthers | kDlgDisableOthers);
        m_ModalHid = dlg.m_bOthersHidden;
        m_ModalDisabled = dlg.m_bOthersDisabled;
        m_ModalNested = dlg.m_Nested;
        break;
      }
      // Always creates the same m_Modeless object again, so a second IDM_MODELESS replaces the
      // dialog's window instead of adding one.
      case IDM_MODELESS:
        ++m_ModelessOpens;
        m_Modeless.Create(0, 1);
        break;
      case IDM_SHEET:
        OpenSheet();
        break;
      case IDM_EXIT:
        DestroyWindow(m_hWnd);
        break;
    }
  }
  // WndProc's result is not used; every message except the two below still ends in DefWindowProcA.
  // The timer ticks the window list and then, under /auto, advances the scenario by one step.
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    WndProc(hwnd, message, wparam, lparam);
    switch (message) {
      case WM_TIMER:
        WndList.Tick();
        if (g_Auto) Step();
        return 0;
      case WM_DESTROY:
        // Stops the timer before quitting so that no Step runs during teardown. The failure count
        // becomes the quit code.
        KillTimer(hwnd, 1);
        PostQuitMessage(g_Failures);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wparam, lparam);
  }

  // At most one sheet exists at a time. If Create fails the sheet is deleted and the holder reset.
  // AddPageEntry receives the holder's address, and step 9 expects it to be nulled when the sheet
  // closes.
  void OpenSheet() {
    if (m_lpSheet) return;
    m_lpSheet = new cPropSheet(1, this, &WndList);
    m_lpSheet->AddPage(&m_Page1);
    m_lpSheet->AddPage(&m_Page2);
    if (!m_lpSheet->Create("プロパティシート")) {
      delete m_lpSheet;
      m_lpSheet = nullptr;
      return;
    }
    AddPageEntry(&WndList, m_lpSheet, &m_lpSheet);
    SetWindowPos(m_lpSheet->m_hSheet, nullptr, 450, 380, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void SendKeys(const std::vector<WORD>& keys) { SendKeyPresses(keys); }

  // Counts ticks spent in the current step. With the 50 ms timer, Waited(40) gives up after about
  // 2 seconds.
  bool Waited(int ticks) { return ++m_Wait >= ticks; }
  // Moves to the next step and restarts the tick count, so each wait is measured from the start of
  // its own step.
  void Next() {
    ++m_Step;
    m_Wait = 0;
  }

  // One step of the scenario per timer tick; a step that waits returns
  // without Next().
  void Step();

  cModelessDlg m_Modeless{this};
  cPage1 m_Page1;
  cPage2 m_Page2;
  cPropSheet* m_lpSheet = nullptr;
  INT_PTR m_ModalResult = -1, m_ModalNested = -1;
  int m_ModalHid = 0, m_ModalDisabled = 0;
  int m_ModelessOpens = 0;
  int m_Step = 0, m_Wait = 0;
  // Saved in step 1 so that step 5 can prove reopening destroyed the old window.
  HWND m_FirstModelessWnd = nullptr;
};

cAppWnd App;

void cAppWnd::Step() {
  cModelessDlg& dlg = m_Modeless;
  switch (m_Step) {
    case 0: {  // main window parts
      Check(m_hToolbar && SendMessageA(m_hToolbar, TB_BUTTONCOUNT, 0, 0) == 4, "toolbar with four buttons");
      Check(TooltipCount(m_hTip) == 3, "a tooltip for every toolbar button",
            "tools " + std::to_string(TooltipCount(m_hTip)));
      RECT client = GetClientRect(), status;
      GetWindowRect(m_hStatus, &status);
      MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&status), 2);
      Check(status.bottom == client.bottom, "status bar at the bottom of the client area");
      Check(WndList.Contains(this), "main window in the window list");
      // F11 is an accelerator of the main window; the key goes through the
      // message loop's cWndList::PreTranslate.
      PostMessageA(m_hWnd, WM_KEYDOWN, VK_F11, 0x00570001);
      PostMessageA(m_hWnd, WM_KEYUP, VK_F11, 0xC0570001);
      Next();
      break;
    }
    case 1: {  // the modeless dialog opened by the accelerator
      // Waits until the accelerator has opened the dialog, or at most 40 ticks.
      if (!dlg.IsOpen() && !Waited(40)) return;
      Check(m_ModelessOpens == 1 && dlg.IsOpen(), "accelerator F11 opened the modeless dialog");
      Check(WndList.Count() == 2 && WndList.Contains(&dlg), "modeless dialog registered in the window list");
      Check(cDlg::FromWindow(dlg.m_hWnd) == &dlg, "DLG_CLASS ties the window to its dialog");
      std::string name, memo;
      GetDlgItemStr(dlg.m_hWnd, IDC_NAME, name, 100);
      Check(name == "サンプル", "bound name shown", Printable(name));
      m_FirstModelessWnd = dlg.m_hWnd;
      // Typing through the edit: EN_UPDATE runs the limiter.
      HWND memo_edit = dlg.Item(IDC_MEMO);
      SendMessageA(memo_edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("ABCDEFGHIJK"));
      GetDlgItemStr(dlg.m_hWnd, IDC_MEMO, memo, 100);
      Check(memo == "ABCDEFGHIJ\r\nK", "eleventh character wraps to line 2", Printable(memo));
      // A line break here would start a third line, which the 2-line limit refuses. The caret
      // returns to 13: the ten characters, CR LF and K.
      SendMessageA(memo_edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("\r\n"));
      GetDlgItemStr(dlg.m_hWnd, IDC_MEMO, memo, 100);
      Check(memo == "ABCDEFGHIJ\r\nK", "third line refused", Printable(memo));
      DWORD caret = 0;
      SendMessageA(memo_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
      Check(caret == 13, "caret back after the refused line", std::to_string(caret));
      SetWindowTextA(memo_edit, "");
      // Now real keys: into the name field, then an arrow in the memo.
      SetForegroundWindow(dlg.m_hWnd);
      // The name is emptied, focused and its key list cleared so that only the keys typed now are
      // judged.
      SetWindowTextA(dlg.Item(IDC_NAME), "");
      SetFocus(dlg.Item(IDC_NAME));
      dlg.m_Keys.clear();
      // Under /xkeys it only logs a marker and lets step 2 wait for keys.done.
      if (g_ExternalKeys) {
        Logf("KEYS");
      } else {
        SendKeys({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'});
      }
      Next();
      break;
    }
    case 2: {  // the typed name
      if (g_ExternalKeys) {
        // With outside keys it waits for the file or at most 600 ticks, about 30 seconds;
        // otherwise 10 ticks.
        if (GetFileAttributesA("keys.done") == INVALID_FILE_ATTRIBUTES && !Waited(600)) return;
      } else if (!Waited(10)) {
        return;
      }
      std::string name;
      GetDlgItemStr(dlg.m_hWnd, IDC_NAME, name, 100);
      // Ten keys are typed and only the first 8 bytes may remain; either letter case is accepted.
      Check(name == "ABCDEFGH" || name == "abcdefgh", "single line of 8 keeps 8 typed bytes",
            Printable(name));
      bool saw_a = false;
      for (int k : dlg.m_Keys) saw_a = saw_a || k == 'A';
      Check(saw_a, "keyboard hook passes typed keys on to the dialog");
      dlg.m_Keys.clear();
      SetFocus(dlg.Item(IDC_MEMO));
      if (g_ExternalKeys)
        Logf("KEYS2");
      else
        SendKeys({VK_DOWN, VK_RETURN, 'X'});
      Next();
      break;
    }
    case 3: {  // an arrow and Enter in the memo
      if (g_ExternalKeys) {
        if (GetFileAttributesA("keys2.done") == INVALID_FILE_ATTRIBUTES && !Waited(600)) return;
      } else if (!Waited(10)) {
        return;
      }
      bool saw_down = false;
      for (int k : dlg.m_Keys) saw_down = saw_down || k == VK_DOWN;
      Check(saw_down, "arrow key reaches the dialog while the edit has the focus");
      Check(GetFocus() == dlg.Item(IDC_MEMO), "focus stays in the edit");
      // One VK_DOWN is expected to move the canvas's vertical scroll bar from 0 to 1.
      Check(dlg.m_VScroll.m_Ctrl.GetPos() == 1, "arrow key scrolls the dialog's canvas",
            std::to_string(dlg.m_VScroll.m_Ctrl.GetPos()));
      Check(dlg.IsOpen(), "Enter in a multi-line edit keeps the dialog open");
      std::string memo;
      GetDlgItemStr(dlg.m_hWnd, IDC_MEMO, memo, 100);
      Check(memo == "\r\nX" || memo == "\r\nx", "Enter and a letter typed into the memo", Printable(memo));
      // The dialog's own accelerator table (F9), for the dialog itself.
      PostMessageA(dlg.Item(IDC_MEMO), WM_KEYDOWN, VK_F9, 0x00430001);
      Next();
      break;
    }
    case 4: {
      if (!dlg.m_Pings && !Waited(20)) return;
      Check(dlg.m_Pings == 1, "dialog accelerator translated once", std::to_string(dlg.m_Pings));
      // Reopen the same dialog object.
      PostMessageA(m_hWnd, WM_COMMAND, IDM_MODELESS, 0);
      Next();
      break;
    }
    case 5: {
      // Waits until the dialog has a new handle, or at most 40 ticks.
      if (dlg.m_hWnd == m_FirstModelessWnd && !Waited(40)) return;
      Check(dlg.IsOpen() && !IsWindow(m_FirstModelessWnd), "reopening replaces the dialog's window");
      Check(cDlg::FromWindow(dlg.m_hWnd) == &dlg, "reopened window carries DLG_CLASS");
      Check(GetWindowLongPtrA(dlg.m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&cDlg::SubclassProc),
            "reopened window is subclassed");
      Check(WndList.Count() == 2, "reopened dialog listed once", std::to_string(WndList.Count()));
      PostMessageA(m_hWnd, WM_COMMAND, IDM_MODAL, 0);
      Next();
      break;
    }
    case 6: {  // the modal dialog has run inside the posted command
      // Waits until the modal result is set, or at most 100 ticks.
      if (m_ModalResult < 0 && !Waited(100)) return;
      Check(m_ModalResult == IDOK, "modal dialog returns the value given to End",
            std::to_string(static_cast<int>(m_ModalResult)));
      Check(m_ModalNested == 0, "DoModal on an open dialog returns 0");
      Check(m_ModalHid && m_ModalDisabled, "modal dialog hid and disabled the other windows");
      // After the modal dialog ends, the modeless dialog must be visible and enabled again.
      Check(IsWindowVisible(dlg.m_hWnd) && IsWindowEnabled(dlg.m_hWnd), "others shown and enabled again");
      OpenSheet();
      Next();
      break;
    }
    case 7: {
      Check(m_lpSheet && m_lpSheet->IsOpen(), "property sheet open");
      Check(WndList.SheetCount() == 1, "property sheet registered in the window list");
      if (m_lpSheet) {
        m_lpSheet->SetCurPage(1);
        Check(m_lpSheet->GetCurPage() == 1, "property sheet shows its second page");
        m_lpSheet->SetCurPage(0);
      }
      SetForegroundWindow(dlg.m_hWnd);
      // Fixed scroll positions and texts for the screenshot that step 8 waits for.
      dlg.m_VScroll.m_Ctrl.SetPos(20);
      dlg.m_HScroll.m_Ctrl.SetPos(8);
      SetDlgItemTextA(dlg.m_hWnd, IDC_INFO, "ウインドウ一覧：\n主ウインドウ、ダイアログ、プロパティシート");
      SetDlgItemTextA(dlg.m_hWnd, IDC_NAME, "ABCDEFGH");
      Logf("SHOT");
      Next();
      break;
    }
    case 8: {  // the screenshot point
      // With /shot it waits for shot.done, or at most 1200 ticks, about 60 seconds.
      if (g_WaitShot && GetFileAttributesA("shot.done") == INVALID_FILE_ATTRIBUTES && !Waited(1200)) return;
      // Pressing OK sends PSN_APPLY to the page and closes the sheet; step 9 checks both.
      if (m_lpSheet) SendMessageA(m_lpSheet->m_hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
      Next();
      break;
    }
    case 9: {  // the window list notices the closed sheet on the next message
      if (m_lpSheet && !Waited(20)) return;
      Check(m_lpSheet == nullptr, "closed sheet deleted and its holder cleared");
      Check(WndList.SheetCount() == 0, "closed sheet left the window list");
      Check(m_Page1.m_Applied == 1 && m_Page1.m_TitleText == "ステージ１", "page took its data on OK");
      // The system destroys the modeless dialog's window.
      DestroyWindow(dlg.m_hWnd);
      Check(!WndList.Contains(&dlg) && WndList.Count() == 1, "destroyed dialog left the window list",
            std::to_string(WndList.Count()));
      Next();
      break;
    }
    default:
      // Destroying the main window leads to WM_DESTROY, which quits with the failure count.
      Logf("DONE failures=%d", g_Failures);
      DestroyWindow(m_hWnd);
      break;
  }
}

}  // namespace

// Each switch is recognised anywhere in the command line, as a plain substring.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_line, int show) {
  std::string args = command_line ? command_line : "";
  g_Auto = args.find("/auto") != std::string::npos;
  g_WaitShot = args.find("/shot") != std::string::npos;
  g_ExternalKeys = args.find("/xkeys") != std::string::npos;
  // The log file exists only in /auto mode; without it Logf writes to stdout alone.
  if (g_Auto) g_Log = std::fopen("framework_log.txt", "w");
  EcLogInit(0, "EC_framework.txt");
  WndInitCommonControls();
  SetDlgScrollIds(IDC_HSCROLL, IDC_VSCROLL);

  if (!cMainWnd::RegisterClass("KelvaneFramework", nullptr, MAKEINTRESOURCEA(IDR_MAINMENU))) return 1;
  App.SetSizeInfo(400, 280, 200, 120, 1000, 700, WS_OVERLAPPEDWINDOW, 1, 1, 1, 0, 0);
  HWND hwnd = App.Create("KelvaneFramework", "フレームワーク試験", WS_OVERLAPPEDWINDOW, 0, 20, 40);
  if (!hwnd) return 1;
  hMainWnd = hwnd;
  App.AddAccelerators(hwnd, IDR_MAINACCEL);
  // The main window enters the list first, so later steps count it as one of the listed windows.
  WndList.Add(&App);
  ShowWindow(hwnd, show);
  UpdateWindow(hwnd);
  // Timer 1 drives the scenario every 50 ms until WM_DESTROY kills it.
  SetTimer(hwnd, 1, 50, nullptr);
  Logf("START");

  MSG msg;
  // GetMessageA returns 0 on WM_QUIT and -1 on error, and either ends the loop. Messages the
  // window list takes are neither translated nor dispatched.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (WndList.PreTranslate(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  cHook::Uninstall();
  if (g_Log) std::fclose(g_Log);
  // Carries the failure count that PostQuitMessage put into WM_QUIT.
  return static_cast<int>(msg.wParam);
}
