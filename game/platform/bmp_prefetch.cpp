#include "game/platform/bmp_prefetch.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "common/bmp_file.h"

namespace {
enum { kWaiting, kDecoding, kDone, kClaimed };

struct cEntry {
  int m_nLoads = 0;  // loads it still serves
  int m_nState = kWaiting;
  int m_nResult = BMP_ERR_OPEN;  // once done
  cBmpImage m_Image;
};

// The pictures and their workers; joined at the latest when the program
// ends. Everything but the workers' decoding happens under the mutex.
struct cPrefetch {
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::map<std::string, cEntry> m_Entries;
  std::vector<std::string> m_Order;  // each file once, in the order named
  size_t m_nNext = 0;
  bool m_bStop = false;
  int m_nBusy = 0;  // workers decoding
  std::vector<std::thread> m_Workers;

  void Work() {
    std::unique_lock<std::mutex> lock(m_Mutex);
    while (!m_bStop && m_nNext < m_Order.size()) {
      const std::string& file = m_Order[m_nNext++];
      cEntry& e = m_Entries[file];
      if (e.m_nState != kWaiting) continue;  // a load came first and reads it itself
      e.m_nState = kDecoding;
      ++m_nBusy;
      lock.unlock();
      cBmpImage image;
      const int result = BmpLoadFile(file.c_str(), image);
      lock.lock();
      e.m_Image = std::move(image);
      e.m_nResult = result;
      e.m_nState = kDone;
      --m_nBusy;
      m_Changed.notify_all();
    }
  }
  void Drop() {
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      m_bStop = true;
    }
    for (std::thread& t : m_Workers)
      if (t.joinable()) t.join();
    m_Workers.clear();
    m_Entries.clear();
    m_Order.clear();
    m_nNext = 0;
    m_nBusy = 0;
    m_bStop = false;
  }
  ~cPrefetch() { Drop(); }
};

cPrefetch& Prefetch() {
  static cPrefetch p;
  return p;
}
}  // namespace

void BmpPrefetchStart(const std::vector<std::string>& files, int threads) {
  cPrefetch& p = Prefetch();
  p.Drop();
  for (const std::string& f : files) {
    if (f.empty()) continue;
    if (p.m_Entries[f].m_nLoads++ == 0) p.m_Order.push_back(f);
  }
  const int n = std::min<int>(threads, int(p.m_Order.size()));
  try {
    for (int i = 0; i < n; ++i) p.m_Workers.emplace_back([&p] { p.Work(); });
  } catch (const std::exception&) {
    // Fewer workers than asked: the loaders decode what none reaches.
  }
  if (p.m_Workers.empty()) p.Drop();
}

int BmpLoadPrefetched(const char* file, cBmpImage& image) {
  cPrefetch& p = Prefetch();
  if (file) {
    std::unique_lock<std::mutex> lock(p.m_Mutex);
    auto it = p.m_Entries.find(file);
    if (it != p.m_Entries.end() && it->second.m_nLoads > 0) {
      cEntry& e = it->second;
      if (e.m_nState == kWaiting) e.m_nState = kClaimed;  // no worker reached it: read below
      p.m_Changed.wait(lock, [&e] { return e.m_nState != kDecoding; });
      if (e.m_nState == kDone) {
        if (--e.m_nLoads == 0) {
          image = std::move(e.m_Image);
          e.m_Image = cBmpImage();
        } else {
          image = e.m_Image;
        }
        return e.m_nResult;
      }
    }
  }
  return BmpLoadFile(file, image);
}

void BmpPrefetchWait() {
  cPrefetch& p = Prefetch();
  std::unique_lock<std::mutex> lock(p.m_Mutex);
  p.m_Changed.wait(lock, [&p] { return p.m_Workers.empty() || (p.m_nNext >= p.m_Order.size() && p.m_nBusy == 0); });
}

void BmpPrefetchDrop() { Prefetch().Drop(); }
