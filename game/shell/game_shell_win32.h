// The Game's start-up and shut-down, the game thread and the main window
// (Windows). WinMain (game_main_win32.cpp) sets up the logs, refuses a
// second instance, creates the main window, calls InitGame, runs GameLoop
// on thGame and pumps the main thread's messages until WM_QUIT, then calls
// UnInitGame.
#pragma once
#include <windows.h>

#include "common/thread_win32.h"
#include "common/wnd_win32.h"

// The Game's main window object: the base's behaviour plus the Game's own
// message handling (closing and the thread stop order, activation,
// painting, palettes, Escape, the workers' requests, the Editor link).
class cGameWnd : public cMainWnd {
 public:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  // The workers' requests WM_USER+1 .. +6 and +100 (not while closing).
  LRESULT OnRequest(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  // Initialises the base (resource 0, no parent, no window list) on the
  // created window and takes MainWndProc as its procedure.
  void Attach(HWND hwnd);
  // WM_COPYDATA type 1 (start) and 0 (end) to the Editor's frame window
  // (class and caption "Kelvane"); lost without error when there is none.
  void NotifyEditorStart(int value);
  void NotifyEditorEnd(int value);
};

extern cGameWnd GameWnd;
extern const char* const kGameWindowClass;  // "Kelvane"

// The registered window procedure: every message to GameWnd.OnMessage.
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Everything the Game needs before its first frame; false when it cannot
// run (the reason has been reported). cmd_line: a stage file to play at
// once when not null and not empty.
bool InitGame(const char* cmd_line, int show);
// Releases what InitGame created; safe after a partial start.
void UnInitGame();
// Thread procedure of thGame: frames while the program is active.
unsigned __stdcall GameLoop(void*);
// The main thread's message loop until WM_QUIT; returns its wParam. It
// waits for messages: the frames run on the game thread.
int RunMainLoop();
// Main thread, at the close: posts WM_QUIT to a worker and waits up to
// kStopWorkerMs for it to end while answering the requests it sends (a
// worker blocked in a request could not see the WM_QUIT otherwise); then
// cThread::Exit, which forces the end only of a worker that never stopped.
// The bound is long: a worker sees WM_QUIT between frames, one frame can
// set up a very large stage, and a thread ended by force in the middle of
// its work can leave the heap locked for the rest of the shut-down.
enum { kStopWorkerMs = 10000 };
void StopWorker(cThread& thread);
// Set by the main window once it has taken a close: nothing is started any
// more (WinMain's game thread), and the workers' requests are answered
// without doing their work.
extern volatile int GameClosing;
// Set by every close the main window receives, also one it defers: WinMain
// starts no game thread after it.
extern volatile int GameCloseAsked;
// Suspend / resume thGame, thPause, thRanking and thStageLoad, in that order.
void SuspendWorkers();
void ResumeWorkers();

// Releases nothing: initialises the music player (one player, the two name
// tables, 5 slots), at start and when the options switch the music on.
void InitBgmPlayer();

// Globals of the request protocol.
extern volatile int NameDlgDone;
extern RECT ClientRectOnScreen;
// Music slots of BgmPlayer: 0 title, 1 story, 2 challenge, 3 options, 4 stage.
enum { kMusicSlots = 5 };
