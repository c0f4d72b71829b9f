// The thread object: polite stop through WM_QUIT, forced stop of a worker
// that never reads its queue.
#include "common/thread_win32.h"

#include <gtest/gtest.h>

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

}  // namespace
