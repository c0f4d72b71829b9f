// The thread object: polite stop through WM_QUIT, forced stop of a worker
// that never reads its queue.
#include "common/thread_win32.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

unsigned __stdcall PumpingWorker(void* flag) {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
  }
  *static_cast<volatile int*>(flag) = 1;
  return 0;
}

unsigned __stdcall DeafWorker(void*) {
  for (;;) Sleep(5);
}

TEST(Thread, WorkerWithAQueueEndsOnQuit) {
  volatile int ended = 0;
  cThread t;
  ASSERT_EQ(t.Start(PumpingWorker, (void*)&ended), 1);
  Sleep(20);  // let the worker create its queue
  t.Exit();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(t.Running());
  t.Exit();  // nothing to do any more
}

TEST(Thread, DeafWorkerIsTerminatedAfterAboutTwoHundredPolls) {
  cThread t;
  ASSERT_EQ(t.Start(DeafWorker, nullptr), 1);
  DWORD start = GetTickCount();
  t.Exit();
  DWORD took = GetTickCount() - start;
  EXPECT_FALSE(t.Running());
  EXPECT_GE(took, 150u);
  EXPECT_LT(took, 3000u);
  EXPECT_EQ(t.Resume(), 1);
}

unsigned __stdcall WaitsForEvent(void* event) {
  WaitForSingleObject(static_cast<HANDLE>(event), INFINITE);
  return 0;
}

// A handle that is no longer valid makes every wait fail: Exit takes that
// as the end instead of polling for ever.
TEST(Thread, ExitEndsWhenTheWaitFails) {
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  cThread t;
  ASSERT_EQ(t.Start(WaitsForEvent, event), 1);
  // The helper thread exists before the handle is closed, so its own handle
  // cannot take the closed one's value.
  std::atomic<bool> go{false}, done{false};
  std::thread exiting([&] {
    while (!go) Sleep(1);
    t.Exit();
    done = true;
  });
  CloseHandle(t.Handle());
  go = true;
  for (int i = 0; i < 2000 && !done; ++i) Sleep(1);
  EXPECT_TRUE(done) << "Exit still waiting 2 s after its wait failed";
  if (done) {
    exiting.join();
    EXPECT_FALSE(t.Running());
  } else {
    exiting.detach();
  }
  SetEvent(event);
}

}  // namespace
