#include "common/thread_win32.h"

#include <process.h>

#include "common/log.h"

int cThread::Start(Function function, void* argument) {
  m_List.clear();
  uintptr_t h = _beginthreadex(nullptr, 0, function, argument, 0, &m_ThreadId);
  if (!h) return 0;
  m_hThread = reinterpret_cast<HANDLE>(h);
  return 1;
}

bool ThreadQuitAsked() {
  MSG msg;
  return PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != 0;
}

int cThread::Resume() {
  if (!m_hThread) return 1;
  return ResumeThread(m_hThread) != (DWORD)-1 ? 1 : 0;
}

void cThread::Exit() {
  if (!m_hThread) return;
  Resume();
  EcLog("Exit A");
  PostThreadMessageA(m_ThreadId, WM_QUIT, 0, 0);
  EcLog("Exit B");
  // Only a thread still running keeps the wait going: a failed wait (a
  // handle that is no longer valid) ends it as well as the thread's end.
  for (int polls = 1; WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT; ++polls) {
    Sleep(1);
    PostThreadMessageA(m_ThreadId, WM_QUIT, 0, 0);
    if (polls >= 200) TerminateThread(m_hThread, 0);
  }
  EcLog("Exit C");
  EcLog("Exit D");
  CloseHandle(m_hThread);
  m_hThread = nullptr;
  EcLog("Exit E");
}
