// The pause thread's hand-over without a display: a wait of F frames runs F
// frames and returns; the closing flag ends the loop at once or, when the
// loop already runs, within about 2 s without any message.
#include <windows.h>

#include "game/data/game_globals_win32.h"
#include "game/runtime/play_scene.h"
#include "tests/support/test_support.h"

namespace {
class PauseLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { AppActive = 1; }
  void TearDown() override { AppActive = 0; }
};

TEST_F(PauseLoopTest, GameWaitShowsItsFrames) {
  cPlayScene scene;
  scene.m_Wait.Fill(0, 0, 5, 0);
  EXPECT_EQ(1, scene.RunPauseThread(1));
  EXPECT_EQ(5, scene.m_nPauseFrames);
  EXPECT_FALSE(thPause.Running());
}

TEST_F(PauseLoopTest, ClosingSceneDoesNotWait) {
  cPlayScene scene;
  scene.m_bClosing = 1;
  scene.m_Wait.Fill(0, 0, 1000000, 0);
  const DWORD start = GetTickCount();
  EXPECT_EQ(1, scene.RunPauseThread(0));
  EXPECT_LT(GetTickCount() - start, 1000u);
  EXPECT_EQ(0, scene.m_nPauseFrames);
}

TEST_F(PauseLoopTest, ClosingWhileWaitingEndsWithinTwoSeconds) {
  cPlayScene scene;
  scene.m_Wait.Fill(1, 1, 0, 0);  // a message waiting for the decide key
  HANDLE closer = CreateThread(
      nullptr, 0,
      [](void* p) -> DWORD {
        Sleep(200);
        static_cast<cPlayScene*>(p)->m_bClosing = 1;  // and the WM_QUIT is lost
        return 0;
      },
      &scene, 0, nullptr);
  const DWORD start = GetTickCount();
  EXPECT_EQ(1, scene.RunPauseThread(1));
  const DWORD took = GetTickCount() - start;
  EXPECT_GE(took, 2000u);
  EXPECT_LT(took, 5000u);
  WaitForSingleObject(closer, INFINITE);
  CloseHandle(closer);
}
}  // namespace
