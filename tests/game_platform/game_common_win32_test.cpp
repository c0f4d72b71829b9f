// The Game's Win32 additions: the thread object's wait and suspend, and the
// close request of EcLogClose.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "common/log.h"
#include "common/thread_win32.h"
#include "game/platform/game_common.h"
#include "tests/support/test_support.h"

namespace {

std::atomic<int> g_Ticks{0};
std::atomic<int> g_Stop{0};

unsigned __stdcall Counter(void*) {
  while (!g_Stop) {
    ++g_Ticks;
    Sleep(1);
  }
  return 0;
}

unsigned __stdcall ShortWork(void*) {
  Sleep(30);
  return 0;
}

TEST(ThreadWait, WaitsUntilTheThreadEnds) {
  cThread thread;
  thread.Wait();  // no thread: nothing
  ASSERT_EQ(thread.Start(ShortWork, nullptr), 1);
  DWORD start = GetTickCount();
  thread.Wait();
  EXPECT_GE(GetTickCount() - start, 20u);
  EXPECT_FALSE(thread.Running());
}

unsigned __stdcall WaitsForEvent(void* event) {
  WaitForSingleObject(static_cast<HANDLE>(event), INFINITE);
  return 0;
}

TEST(ThreadWait, EndsWhenTheWaitFails) {
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  cThread thread;
  ASSERT_EQ(thread.Start(WaitsForEvent, event), 1);
  // The helper thread exists before the handle is closed, so its own handle
  // cannot take the closed one's value.
  std::atomic<bool> go{false}, done{false};
  std::thread waiting([&] {
    while (!go) Sleep(1);
    thread.Wait();
    done = true;
  });
  CloseHandle(thread.Handle());  // every wait on it fails from now on
  go = true;
  for (int i = 0; i < 2000 && !done; ++i) Sleep(1);
  EXPECT_TRUE(done) << "Wait still polling 2 s after its wait failed";
  if (done)
    waiting.join();
  else
    waiting.detach();
  SetEvent(event);
}

TEST(ThreadSuspend, SuspendStopsTheThreadUntilResumed) {
  cThread thread;
  EXPECT_EQ(thread.Suspend(), 1);  // no thread
  g_Ticks = 0;
  g_Stop = 0;
  ASSERT_EQ(thread.Start(Counter, nullptr), 1);
  while (g_Ticks < 3) Sleep(1);
  EXPECT_EQ(thread.Suspend(), 1);
  Sleep(20);
  int frozen = g_Ticks;
  Sleep(50);
  EXPECT_EQ(g_Ticks, frozen);
  EXPECT_EQ(thread.Resume(), 1);
  while (g_Ticks == frozen) Sleep(1);
  g_Stop = 1;
  thread.Wait();
}

class EcLogCloseTest : public cTempDirTest {};

TEST_F(EcLogCloseTest, PostsTheCloseToTheWindow) {
  HWND window = CreateWindowExA(0, "STATIC", "x", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EcLogInit(1, "EC_Game.txt");
  EcLogClose(window, "closing %s", "now");
  EcLogInit(0, "");
  MSG msg;
  bool closed = false;
  while (PeekMessageA(&msg, window, 0, 0, PM_REMOVE))
    if (msg.message == WM_CLOSE) closed = true;
  EXPECT_TRUE(closed);
  EXPECT_EQ(ReadLines("EC_Game.txt"), std::vector<std::string>{"closing now"});
  DestroyWindow(window);
}

}  // namespace
