/*
 * Keeps the handle of the Game's process from its launch to its end, so the message loop can wait
 * on it and notice a Game that ends without its end notice. LaunchGame starts the program and
 * stores the handle, GameRunning polls it, and CheckGameProcess, run before each message, closes
 * it and calls OnGameEnded once the process is gone. WaitForMessageOrGame blocks on messages and
 * that handle together, so an ending Game wakes the loop.
 */
#include "editor/shell/test_play_win32.h"

#include <string>

#include "common/log.h"
#include "common/platform.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_edit_wnd_win32.h"
#include "editor/shell/test_play.h"

namespace {
// Null while no Game is kept; closed only through ForgetGame.
HANDLE GameProcess = nullptr;

void ForgetGame() {
  if (GameProcess) CloseHandle(GameProcess);
  GameProcess = nullptr;
}

// A zero timeout only polls: WAIT_TIMEOUT means the process is not yet signalled and still runs,
// while an ended process or a failed wait gives 0.
int GameRunning() { return GameProcess && WaitForSingleObject(GameProcess, 0) == WAIT_TIMEOUT; }

// Starts the program file itself (no association is consulted), shown,
// with the stage path as its command line after the quoted program path.
int LaunchGame(const char* program, const char* params) {
  std::string full;
  if (!SysFullPath(program, full)) return 0;
  // The quoted full path is the first token of the command line, so spaces in folder names do not
  // split it.
  std::string command = "\"" + full + "\"";
  if (params && *params) command += std::string(" ") + params;
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION pi = {};
  // CreateProcessA may write into its command line, so it gets the string's own writable buffer.
  if (!CreateProcessA(full.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    Log("テストプレイ : %s を起動できません (%lu)", full.c_str(), GetLastError());
    return 0;
  }
  // Only the process handle is waited on; the thread handle is closed at once.
  CloseHandle(pi.hThread);
  // A handle kept from an earlier Game is closed before the new one replaces it.
  ForgetGame();
  GameProcess = pi.hProcess;
  Log("テストプレイ : %s %s", program, params ? params : "");
  return 1;
}
}  // namespace

void ConnectTestPlayHooks(HWND frame) {
  TestPlayHooks.m_pLaunch = LaunchGame;
  TestPlayHooks.m_pGameRunning = GameRunning;
  TestPlayHooks.m_pActivateStageWnd = [] {
    if (CurStageEditWnd && CurStageEditWnd->m_hWnd) SetActiveWindow(CurStageEditWnd->m_hWnd);
  };
  TestPlayHooks.m_pHistoryChanged = nullptr;
  TestPlayHooks.m_pFrameWnd = frame;
  TestPlayHooks.m_pStageWnd = nullptr;
}

void CheckGameProcess() {
  if (!GameProcess || GameRunning()) return;
  ForgetGame();
  // The flag is still set only when no end notice came first.
  if (TestPlayRunning) Log("テストプレイ : ゲームが終了通知なしに終了しました");
  OnGameEnded();
}

void WaitForMessageOrGame() {
  // Returns on input or when the process handle is signalled, so CheckGameProcess runs right after
  // the Game ends.
  if (GameProcess)
    MsgWaitForMultipleObjects(1, &GameProcess, FALSE, INFINITE, QS_ALLINPUT);
  else
    WaitMessage();
}
