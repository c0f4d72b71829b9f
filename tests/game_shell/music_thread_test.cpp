// The Game's music thread: a request returns at once however long the
// music it starts takes to open, a request overtaken while waiting is
// dropped, and Wait and Stop leave nothing running.
#include "game/shell/music_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Jobs that note their names; a job can be held until released.
struct cJobLog {
  std::mutex m_Mutex;
  std::vector<char> m_Ran;
  std::atomic<bool> m_bRelease{false};
  std::atomic<bool> m_bHeldStarted{false};
  std::function<void()> Job(char name, bool held = false) {
    return [this, name, held] {
      if (held) {
        m_bHeldStarted = true;
        while (!m_bRelease) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      std::lock_guard<std::mutex> lock(m_Mutex);
      m_Ran.push_back(name);
    };
  }
  void WaitHeldStarted() {
    while (!m_bHeldStarted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

TEST(MusicThread, RequestsReturnAtOnceAndOvertakenOnesAreDropped) {
  cMusicThread thread;
  cJobLog log;
  thread.Post(log.Job('a', true));  // a file that takes long to open
  log.WaitHeldStarted();
  const Clock::time_point start = Clock::now();
  thread.Post(log.Job('b'));
  thread.Post(log.Job('c'));
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  EXPECT_LT(ms, 50.0) << "the requests did not wait for the open";
  log.m_bRelease = true;
  thread.Wait();
  EXPECT_EQ(log.m_Ran, (std::vector<char>{'a', 'c'}));
}

TEST(MusicThread, StopDropsTheWaitingRequestAndPostStartsAgain) {
  cMusicThread thread;
  cJobLog log;
  thread.Wait();  // nothing started: returns at once
  thread.Post(log.Job('a', true));
  log.WaitHeldStarted();
  thread.Post(log.Job('b'));
  std::thread releaser([&log] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    log.m_bRelease = true;
  });
  thread.Stop();  // waits for 'a', never runs 'b'
  releaser.join();
  EXPECT_EQ(log.m_Ran, (std::vector<char>{'a'}));
  thread.Post(log.Job('c'));
  thread.Wait();
  EXPECT_EQ(log.m_Ran, (std::vector<char>{'a', 'c'}));
  thread.Stop();
  thread.Stop();
}

}  // namespace
