// System questions answered on the native build (tests and tools only).
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <x86intrin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "common/system_info.h"

int GetOSName(char* text, int* major, int* minor) {
  // Natively the version is always 5.1, and the text is "Native" with an empty second field and 0
  // for both numbers.
  if (major) *major = 5;
  if (minor) *minor = 1;
  if (!text) return 0;
  return std::snprintf(text, 256, "%s %s PID %d Build %d", "Native", "", 0, 0);
}
int IsWinVerAtLeast(int major, int minor) { return 0; }

static uint32_t Cap(unsigned long long v) {
  return static_cast<uint32_t>(std::min<unsigned long long>(v, 0xFFFFFFFFull));
}
void GetMemStatus(cMemStatus* s) {
  struct sysinfo si;
  *s = cMemStatus();
  if (sysinfo(&si) != 0) return;
  // 1ull makes the product 64-bit before Cap, so a count above 4 GiB is held at 0xFFFFFFFF and
  // does not wrap.
  s->m_TotalPhys = Cap(1ull * si.totalram * si.mem_unit);
  s->m_AvailPhys = Cap(1ull * si.freeram * si.mem_unit);
  s->m_TotalVirtual = Cap(1ull * (si.totalram + si.totalswap) * si.mem_unit);
  s->m_AvailVirtual = Cap(1ull * (si.freeram + si.freeswap) * si.mem_unit);
}
uint32_t GetFreePhysMem() {
  cMemStatus s;
  GetMemStatus(&s);
  return s.m_AvailPhys;
}
double GetCpuClock() {
  using clock = std::chrono::steady_clock;
  auto t0 = clock::now();
  unsigned long long c0 = __rdtsc();
  // Busy-waits 100 ms by the steady clock while the time-stamp counter runs. The counter ticks
  // divided by the measured seconds give hertz: 300,000,000 ticks over 0.1 s give 3 GHz.
  while (clock::now() - t0 < std::chrono::milliseconds(100)) {
  }
  unsigned long long c1 = __rdtsc();
  double seconds = std::chrono::duration<double>(clock::now() - t0).count();
  return seconds > 0 ? (c1 - c0) / seconds : 0;
}
uint32_t GetDiskFree(const char* folder) {
  struct statvfs st;
  if (statvfs(folder ? folder : ".", &st) != 0) return 0;
  // Counts only the free bytes available to the caller, capped at 2,147,483,647.
  return static_cast<uint32_t>(std::min<unsigned long long>(1ull * st.f_bavail * st.f_frsize, 2147483647ull));
}

uint32_t ProcessUptimeMs() {
  // Natively the count starts with the first call.
  static const auto start = std::chrono::steady_clock::now();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}
