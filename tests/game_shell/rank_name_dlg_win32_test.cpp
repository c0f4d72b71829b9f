// The ranking name dialog (resource 102) in window mode: placed at the
// Game window's position plus (240, 220) with the mouse over OK, the
// options' name shown selected; four full-width characters typed keep
// three; OK stores them. Bound to nothing it changes nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/runtime/scene.h"
#include "game/shell/game_shell_win32.h"
#include "game/shell/rank_name_dlg_win32.h"
#include "game/shell/resource.h"

namespace {
cRankNameDlg* Live = nullptr;
RECT DialogRect = {}, OwnerRect = {};
POINT Mouse = {};
HWND OkButton = nullptr;
RECT OkRect = {};
std::string Shown, Selected;
int Typed = 0;

// Runs inside the dialog's modal loop: reads what the dialog shows, types
// the characters one by one as the edit receives them, then presses OK.
void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  HWND dlg = Live ? Live->m_hWnd : nullptr;
  if (!dlg) return;
  GetWindowRect(dlg, &DialogRect);
  GetCursorPos(&Mouse);
  OkButton = GetDlgItem(dlg, IDC_RANK_OK);
  GetWindowRect(OkButton, &OkRect);
  HWND edit = GetDlgItem(dlg, IDC_RANK_NAME);
  char text[64] = {};
  GetWindowTextA(edit, text, sizeof text);
  Shown = text;
  DWORD s0 = 0, s1 = 0;
  SendMessageA(edit, EM_GETSEL, (WPARAM)&s0, (LPARAM)&s1);
  Selected = Shown.substr(0, s1 > s0 ? s1 - s0 : 0);
  // Four full-width characters, each as the edit receives a typed one.
  static const char* const kChars[] = {"\x82\xa0", "\x82\xa2", "\x82\xa4", "\x82\xa6"};
  for (const char* ch : kChars) {
    SendMessageA(edit, EM_REPLACESEL, TRUE, (LPARAM)ch);
    ++Typed;
  }
  SendMessageA(OkButton, BM_CLICK, 0, 0);
}

class RankNameDlg : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "RankNameOwner";
    RegisterClassExA(&wc);
    m_hWnd = CreateWindowExA(0, "RankNameOwner", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50, 660, 520,
                             nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    GameWnd.m_hWnd = hMainWnd = m_hWnd;
    WindowModeOn = 1;
    m_nSavedMode = SceneManager.m_nGameMode;
    Live = nullptr;
    Typed = 0;
    Shown.clear();
    Selected.clear();
  }
  void TearDown() override {
    SceneManager.m_nGameMode = m_nSavedMode;
    if (IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
    GameWnd.m_hWnd = hMainWnd = nullptr;
    WindowModeOn = 0;
  }
  // Runs the dialog as the main window's request does, typing and OK from
  // the timer.
  void Run() {
    cRankNameDlg dlg(&GameWnd, &WndList);
    Live = &dlg;
    SetTimer(nullptr, 0, 300, OnTimer);
    dlg.DoModal(0);
    Live = nullptr;
  }
  HWND m_hWnd = nullptr;
  int m_nSavedMode = 0;
};

TEST_F(RankNameDlg, WindowModePlacementAndThreeFullWidthCharacters) {
  SceneManager.m_nGameMode = kGameOption;
  OptionData.m_strRankName = "abc";
  GetWindowRect(m_hWnd, &OwnerRect);
  Run();
  EXPECT_EQ(OwnerRect.left + 240, DialogRect.left);
  EXPECT_EQ(OwnerRect.top + 220, DialogRect.top);
  EXPECT_EQ(DialogRect.left + 80, Mouse.x);
  EXPECT_EQ(DialogRect.top + 65, Mouse.y);
  // Over OK (by its place: another program's window may lie on top).
  EXPECT_TRUE(PtInRect(&OkRect, Mouse));
  EXPECT_EQ("abc", Shown);
  EXPECT_EQ("abc", Selected);
  EXPECT_EQ(4, Typed);
  EXPECT_EQ("\x82\xa0\x82\xa2\x82\xa4", OptionData.m_strRankName);
}

TEST_F(RankNameDlg, BoundToNothingChangesNothing) {
  SceneManager.m_nGameMode = kGameFree;  // no play scene either
  OptionData.m_strRankName = "abc";
  Run();
  EXPECT_EQ(4, Typed);
  EXPECT_EQ("abc", OptionData.m_strRankName);
}
}  // namespace
