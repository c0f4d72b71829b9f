// Start-up timing for the report log: "Time : <step> N ms" lines that the
// start-up benchmark reads. Windows only (the native tree has no start-up).
#pragma once
#include <cstdint>

// "Time : <step> N ms (CPU M ms)": N the milliseconds since the process
// began, M the processor time the process has used so far.
void LogStartStep(const char* step);

// Times one step from construction to destruction and logs
// "Time : <step> N ms" with N its own duration in milliseconds; a step
// shorter than min_ms is not logged.
class cStepTimer {
 public:
  explicit cStepTimer(const char* step, uint32_t min_ms = 0);
  ~cStepTimer();
  cStepTimer(const cStepTimer&) = delete;
  cStepTimer& operator=(const cStepTimer&) = delete;
  uint32_t ElapsedMs() const;
  // Logs now instead of at the end (once).
  void Stop();

 private:
  const char* m_pStep;
  int64_t m_nStart;
  uint32_t m_nMinMs;
  bool m_bStopped = false;
};
