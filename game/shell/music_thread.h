// cMusicThread: the Game's music requests run on a thread of their own.
// Starting a tune opens its file (an Ogg file is read and checked whole),
// which must not hold up the main window, nor the game thread that waits
// for the main window to take the request, when the file is large or slow
// to read. Each request names everything that should play, so a request
// still waiting when a newer one comes is dropped.
#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class cMusicThread {
 public:
  cMusicThread() = default;
  cMusicThread(const cMusicThread&) = delete;
  cMusicThread& operator=(const cMusicThread&) = delete;
  ~cMusicThread() { Stop(); }

  // Hands job to the thread (started on first use), replacing a job that
  // has not begun yet; returns at once.
  void Post(std::function<void()> job);
  // Waits until no job waits or runs: before the music player is released,
  // made again or stopped from another thread.
  void Wait();
  // Drops a waiting job, waits for a running one and ends the thread.
  void Stop();

 private:
  void Run();

  std::mutex m_Mutex;
  std::condition_variable m_Wake;  // a job or the end was asked for
  std::condition_variable m_Idle;  // the thread has nothing to do
  std::function<void()> m_Pending;
  bool m_bRunning = false;  // a job is being run
  bool m_bQuit = false;
  std::thread m_Thread;
};

// The Game's music thread (game_wnd_win32.cpp posts to it).
extern cMusicThread MusicThread;
