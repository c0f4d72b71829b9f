/*
 * Runs music jobs one at a time on a single thread, started by the first Post. A Post made while a
 * job is still pending replaces it, so only the latest one waits. Wait blocks until no job is
 * pending or running; Stop drops the pending job and joins.
 */
#include "game/shell/music_thread.h"

#include <utility>

cMusicThread MusicThread;

void cMusicThread::Post(std::function<void()> job) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_Pending = std::move(job);
  if (!m_Thread.joinable()) {
    m_bQuit = false;
    m_Thread = std::thread(&cMusicThread::Run, this);
  }
  m_Wake.notify_one();
}

void cMusicThread::Wait() {
  std::unique_lock<std::mutex> lock(m_Mutex);
  m_Idle.wait(lock, [this] { return !m_Pending && !m_bRunning; });
}

void cMusicThread::Stop() {
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Thread.joinable()) return;
    m_Pending = nullptr;
    m_bQuit = true;
    m_Wake.notify_one();
  }
  m_Thread.join();
}

void cMusicThread::Run() {
  std::unique_lock<std::mutex> lock(m_Mutex);
  for (;;) {
    // The mutex is released while waiting and while a job runs, so Post can set a new job during
    // it.
    m_Wake.wait(lock, [this] { return m_bQuit || m_Pending; });
    if (m_bQuit) break;
    std::function<void()> job = std::move(m_Pending);
    m_Pending = nullptr;
    m_bRunning = true;
    lock.unlock();
    job();
    lock.lock();
    m_bRunning = false;
    // Waiters are woken only when no new job came in during the run.
    if (!m_Pending) m_Idle.notify_all();
  }
  m_Idle.notify_all();
}
