// Test play: the Editor starts the Game on the stage being edited (or on
// the whole game) and follows it until it ends. The checks, the writes of
// what the Game reads and the Game's notices are portable; starting and
// watching the process, and the windows, come through TestPlayHooks.
#pragma once
#include <cstdint>
#include <string>

// The application is active (frame's WM_ACTIVATEAPP). While 0 the message
// loop sleeps instead of ticking; test play clears it when it starts the
// Game.
extern int AppActive;

struct cTestPlayHooks {
  // Starts program (a path relative to the project folder) as a program,
  // shown, with params as its command line (empty: none). 1 when started.
  int (*m_pLaunch)(const char* program, const char* params) = nullptr;
  // 1 while the Game started last still runs.
  int (*m_pGameRunning)() = nullptr;
  // Makes the stage editor window the active window.
  void (*m_pActivateStageWnd)() = nullptr;
  // The undo and redo states of menu and toolbar after the history changed.
  void (*m_pHistoryChanged)() = nullptr;
  // Owners of the messages: the stage editor window and the frame.
  void* m_pStageWnd = nullptr;
  void* m_pFrameWnd = nullptr;
};
extern cTestPlayHooks TestPlayHooks;

// The Game's notices (WM_COPYDATA): type 0 ends a test play, 1 tells its
// start. The integer is read only when data is not null and size is at
// least 4. An end notice whose integer is not 0 counts only while a test
// play runs. 1 when the notice ended the test play.
enum { kGameNoticeEnd = 0, kGameNoticeStart = 1 };
int OnGameNotice(uint64_t type, const void* data, uint32_t size);
// The Game ended (its end notice, or its process was found ended): the
// history is rebuilt for the stage when a stage path is set, the stage
// editor window activated and the running flag cleared. Nothing when no
// test play runs.
void OnGameEnded();

// Checks, saves and starts the Game: whole_game 0 on the current stage,
// 1 the whole game. Every failure shows its message and leaves the running
// flag cleared. 1 when the Game was started.
int TestPlay(int whole_game);
