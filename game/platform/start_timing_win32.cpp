#include "game/platform/start_timing.h"

#include <windows.h>

#include "common/log.h"
#include "common/system_info.h"

namespace {
// The processor time of the whole process so far (every thread, user and
// kernel): on a busy machine it varies far less than the wall time.
unsigned ProcessCpuMs() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  ULARGE_INTEGER k, u;
  k.LowPart = kernel.dwLowDateTime;
  k.HighPart = kernel.dwHighDateTime;
  u.LowPart = user.dwLowDateTime;
  u.HighPart = user.dwHighDateTime;
  return (unsigned)((k.QuadPart + u.QuadPart) / 10000);
}

int64_t Now() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t.QuadPart;
}
}  // namespace

void LogStartStep(const char* step) {
  Log("Time : %s %u ms (CPU %u ms)", step, (unsigned)ProcessUptimeMs(), ProcessCpuMs());
}

cStepTimer::cStepTimer(const char* step, uint32_t min_ms) : m_pStep(step), m_nStart(Now()), m_nMinMs(min_ms) {}

cStepTimer::~cStepTimer() { Stop(); }

void cStepTimer::Stop() {
  if (m_bStopped) return;
  m_bStopped = true;
  const uint32_t ms = ElapsedMs();
  if (ms >= m_nMinMs) Log("Time : %s %u ms", m_pStep, (unsigned)ms);
}

uint32_t cStepTimer::ElapsedMs() const {
  LARGE_INTEGER freq;
  QueryPerformanceFrequency(&freq);
  return freq.QuadPart > 0 ? (uint32_t)((Now() - m_nStart) * 1000 / freq.QuadPart) : 0;
}
