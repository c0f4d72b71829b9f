// Closing the Game's main window while a worker waits in a request to it:
// the main thread answers the request, the worker sees its WM_QUIT and ends
// by itself (never cut off) well within 2 s; and a close while a stage file
// is read is deferred until the reader has stopped.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>

#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/data/game_stage_load_win32.h"
#include "game/runtime/play_platform.h"
#include "game/shell/game_shell_win32.h"

namespace {

std::atomic<int> g_Sending{0};
const unsigned kEndedByItself = 7;

// A worker of the game thread's kind: asks for a sound (blocked until the
// main thread answers), then ends on WM_QUIT.
unsigned __stdcall RequestsASound(void*) {
  MSG msg;
  PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue exists
  g_Sending = 1;
  RequestSe(4);
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
  }
  return kEndedByItself;
}

unsigned __stdcall WaitsForCancel(void*) {
  while (!StageReadCancel) Sleep(1);
  return 0;
}

class GameWndClose : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kGameWindowClass;
    RegisterClassExA(&wc);
    m_hWnd = CreateWindowExA(0, kGameWindowClass, "", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, wc.hInstance,
                             nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    GameWnd.m_hWnd = hMainWnd = m_hWnd;
  }
  void TearDown() override {
    if (IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    GameWnd.m_hWnd = hMainWnd = nullptr;
    GameClosing = GameCloseAsked = 0;
    StageReadCancel = 0;
    StageLoadCloseRequested = 0;
  }
  HWND m_hWnd = nullptr;
};

TEST_F(GameWndClose, GameThreadInASoundRequestEndsByItself) {
  g_Sending = 0;
  ASSERT_EQ(thGame.Start(RequestsASound, nullptr), 1);
  HANDLE handle = nullptr;
  DuplicateHandle(GetCurrentProcess(), thGame.Handle(), GetCurrentProcess(), &handle, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  while (!g_Sending) Sleep(1);
  Sleep(50);  // the request is sent; this thread has not answered it
  const DWORD start = GetTickCount();
  SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
  const DWORD took = GetTickCount() - start;
  EXPECT_LT(took, 2000u);
  EXPECT_FALSE(thGame.Running());
  EXPECT_FALSE(IsWindow(m_hWnd));
  DWORD code = 0;
  ASSERT_EQ(WaitForSingleObject(handle, 2000), WAIT_OBJECT_0);
  GetExitCodeThread(handle, &code);
  EXPECT_EQ(code, kEndedByItself) << "the game thread was cut off";
  CloseHandle(handle);
}

TEST_F(GameWndClose, CloseDuringAStageReadStopsTheReaderAndKeepsTheWindow) {
  ASSERT_EQ(thStageLoad.Start(WaitsForCancel, nullptr), 1);
  SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(m_hWnd)) << "the close waits for the reader";
  EXPECT_EQ(StageReadCancel.load(), 1);
  EXPECT_EQ(StageLoadCloseRequested, 1);
  EXPECT_EQ(GameCloseAsked, 1);
  thStageLoad.Wait();  // the reader ends at its next entry
  EXPECT_FALSE(thStageLoad.Running());
}

}  // namespace
