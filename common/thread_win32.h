// cThread: starts a worker thread and later stops it politely (WM_QUIT to
// its queue), then by force after about 200 ms.
#pragma once
#include <windows.h>

#include "common/containers.h"

class cThread {
 public:
  typedef unsigned(__stdcall* Function)(void*);
  ~cThread() { Exit(); }
  // Starts function(argument) at once; 0 when the thread cannot be created.
  int Start(Function function, void* argument);
  // Resumes a suspended thread; 1 when there is none or resuming worked.
  int Resume();
  // Resumes, posts WM_QUIT and waits in 1 ms polls, terminating the thread
  // from the 200th poll on; then forgets it. Runs on the owning thread.
  void Exit();
  // The Game's additions (defined with the Game's platform layer):
  // Waits in 1 ms polls until the thread has ended, then closes and forgets
  // its handle. Nothing when no thread runs.
  void Wait();
  // Suspends the thread; 1 when there is none or suspending worked.
  int Suspend();
  bool Running() const { return m_hThread != nullptr; }
  unsigned Id() const { return m_ThreadId; }
  HANDLE Handle() const { return m_hThread; }

 private:
  unsigned m_ThreadId = 0;
  HANDLE m_hThread = nullptr;
  cVector<int> m_List;  // emptied by Start
};

// True when a WM_QUIT waits in the calling thread's queue: the worker has
// been asked to stop (cThread::Exit, the Game's close). It stays queued.
bool ThreadQuitAsked();
