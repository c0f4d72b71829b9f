// The stage load on its thread under Windows: the caller's messages are
// dispatched while the reader runs, and a WM_QUIT stops the load cleanly.
#include "game/data/game_stage_load_win32.h"

#include <windows.h>

#include "tests/game_data/game_data_test_support.h"

namespace {

// A private message number, posted to the probe window to see whether the load keeps dispatching
// the caller's queue.
const UINT kProbeMessage = WM_USER + 77;
// Global because ProbeProc has no other state; SetUp resets it for each test.
int g_ProbesDispatched = 0;

// Counts each probe it receives and hands every other message to DefWindowProcA.
LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kProbeMessage) {
    ++g_ProbesDispatched;
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

class GameStageLoadWin32Test : public cGameDataTest {
 protected:
  void SetUp() override {
    cGameDataTest::SetUp();
    MakeFolders("data\\vesk\\");
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "GameStageLoadProbe";
    // The result is not checked; the test asserts on the window created next instead.
    RegisterClassA(&wc);
    // HWND_MESSAGE gives a message-only window, which receives posted messages without being
    // shown.
    m_Window =
        CreateWindowA("GameStageLoadProbe", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(m_Window, nullptr);
    g_ProbesDispatched = 0;
    // A stage large enough that reading it outlasts the first turns of the
    // caller's message loop.
    cGameStage big;
    big.m_nWidth = 200;
    big.m_nHeight = 200;
    big.m_strName = "big";
    // 3000 characters laid out 200 to a row fill rows 0 to 14. Only entry 0 has control 0, so it
    // is the hero.
    for (int i = 0; i < 3000; ++i) {
      cEdChara c = PlacedChara(i == 0 ? 0 : 1);
      c.m_X = static_cast<int16_t>(i % 200);
      c.m_Y = static_cast<int16_t>(i / 200);
      c.m_Flows = {FlowWithCommand(0, 1)};
      big.m_vPlacedCharas.push_back(c);
    }
    ASSERT_EQ(big.Save("data\\vesk\\big.vesk_421"), 1);
  }
  void TearDown() override {
    if (m_Window) DestroyWindow(m_Window);
    MSG msg;
    // Drains anything left in the queue, such as a reposted WM_QUIT, so it cannot reach the next
    // test.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    cGameDataTest::TearDown();
  }
  HWND m_Window = nullptr;
  cThread m_Thread;
};

TEST_F(GameStageLoadWin32Test, MessagesAreDispatchedWhileTheReaderRuns) {
  // The probes are queued before the load starts. All 3 must be dispatched by the time
  // LoadStageFileOn returns.
  for (int i = 0; i < 3; ++i) PostMessageA(m_Window, kProbeMessage, 0, 0);
  cGameStage copy;
  ASSERT_EQ(LoadStageFileOn(m_Thread, m_Stage, "data\\vesk\\big.vesk_421", 0, &copy), 1);
  EXPECT_EQ(g_ProbesDispatched, 3);
  EXPECT_FALSE(m_Thread.Running());
  EXPECT_EQ(m_Stage.m_vPlacedCharas.Size(), 3000);
  EXPECT_EQ(m_Stage.FindPlayer(), 0);
  EXPECT_EQ(copy.m_strName, "big");
  // The copy gets the stage's header and name but none of the placed characters.
  EXPECT_TRUE(copy.m_vPlacedCharas.empty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GameStageLoadWin32Test, QuitStopsTheLoadLeavesTheStageAndIsPostedAgain) {
  m_Stage.m_strName = "before";
  // A WM_QUIT is already queued when the load begins, so the load gives up and returns 0.
  PostQuitMessage(7);
  EXPECT_EQ(LoadStageFileOn(m_Thread, m_Stage, "data\\vesk\\big.vesk_421", 0, nullptr), 0);
  EXPECT_FALSE(m_Thread.Running());
  EXPECT_EQ(m_Stage.m_strName, "before");
  EXPECT_TRUE(m_Stage.m_vPlacedCharas.empty());
  EXPECT_TRUE(Messages().empty());
  // The cancel flag the load raised is back at 0 afterwards, so a later load is not cancelled by
  // it.
  EXPECT_EQ(StageReadCancel.load(), 0);
  MSG msg;
  // The quit is put back on the queue with its exit code 7 for the caller's own loop.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
  // The next load runs as usual.
  ASSERT_EQ(LoadStageFileOn(m_Thread, m_Stage, "data\\vesk\\big.vesk_421", 0, nullptr), 1);
  EXPECT_EQ(m_Stage.m_strName, "big");
}

TEST_F(GameStageLoadWin32Test, RefusedFilesReportWithoutStartingTheReader) {
  std::vector<uint8_t> bytes = ReadFileBytes("data\\vesk\\big.vesk_421");
  // Flipping bits in the last byte damages the end marker. The file is refused before the reader
  // thread starts, with one message and one close request.
  bytes.back() ^= 0x55;
  WriteFileBytes("data\\vesk\\broken.vesk_421", bytes);
  EXPECT_EQ(LoadStageFileOn(m_Thread, m_Stage, "data\\vesk\\broken.vesk_421", 0, nullptr), 0);
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"ステージファイル data\\vesk\\broken.vesk_421 が破損しています！"}));
  EXPECT_EQ(SysRecordedCloseRequests(), 1);
  EXPECT_FALSE(m_Thread.Running());
}

}  // namespace
