// System questions answered by Win32.
#include <windows.h>
#include <intrin.h>

#include <cstdio>

#include "common/system_info.h"

namespace {
// The label comes from the platform id: 0 gives "Windows 3.1", 1 gives the 9x family by minor
// number, and 2 gives NT by major and minor. Any NT after 6.1 falls into the last case.
const char* WindowsName(const OSVERSIONINFOA& v) {
  switch (v.dwPlatformId) {
    case 0: return "Windows 3.1";
    case 1:
      if (v.dwMinorVersion == 0) return "Windows 95";
      if (v.dwMinorVersion == 10) return "Windows 98";
      if (v.dwMinorVersion == 90) return "Windows Me";
      return "Windows 9x";
    case 2:
      if (v.dwMajorVersion == 3) return "Windows NT 3.51";
      if (v.dwMajorVersion == 4) return "Windows NT 4.0";
      if (v.dwMajorVersion == 5 && v.dwMinorVersion == 0) return "Windows 2000";
      if (v.dwMajorVersion == 5 && v.dwMinorVersion == 1) return "Windows XP";
      if (v.dwMajorVersion == 5 && v.dwMinorVersion == 2) return "Windows XP Professional x64 Edition ?";
      if (v.dwMajorVersion == 6 && v.dwMinorVersion == 0) return "Windows Vista";
      if (v.dwMajorVersion == 6 && v.dwMinorVersion == 1) return "Windows 7";
      return "Windows 8 or later";
  }
  return "Windows";
}
}  // namespace

int GetOSName(char* text, int* major, int* minor) {
  OSVERSIONINFOA v = {};
  v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  GetVersionExA(&v);
#pragma GCC diagnostic pop
  // Platform 0 reports 1.0, platform 1 reports 1.minor so 9x never reaches 5.0, NT reports its
  // real numbers, and any other platform reports 5.1.
  int ma = 5, mi = 1;
  if (v.dwPlatformId == 0) ma = 1, mi = 0;
  else if (v.dwPlatformId == 1) ma = 1, mi = (int)v.dwMinorVersion;
  else if (v.dwPlatformId == 2) ma = (int)v.dwMajorVersion, mi = (int)v.dwMinorVersion;
  if (major) *major = ma;
  if (minor) *minor = mi;
  if (!text) return 0;
  // The field after "PID" is the platform id, not a process id.
  return std::snprintf(text, 256, "%s %s PID %d Build %d", WindowsName(v), v.szCSDVersion,
                       (int)v.dwPlatformId, (int)v.dwBuildNumber);
}

int IsWinVerAtLeast(int major, int minor) {
  int ma, mi;
  GetOSName(nullptr, &ma, &mi);
  // Major is compared first, then minor: on 6.1, (6, 0) and (5, 2) give 1 and (6, 2) gives 0.
  return ma > major || (ma == major && mi >= minor);
}

void GetMemStatus(cMemStatus* s) {
  MEMORYSTATUSEX m = {};
  m.dwLength = sizeof m;
  GlobalMemoryStatusEx(&m);
  // Each 64-bit count above 4,294,967,295 is held at that value.
  auto cap = [](DWORDLONG v) { return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : (uint32_t)v; };
  s->m_TotalPhys = cap(m.ullTotalPhys);
  s->m_AvailPhys = cap(m.ullAvailPhys);
  s->m_TotalVirtual = cap(m.ullTotalVirtual);
  s->m_AvailVirtual = cap(m.ullAvailVirtual);
}
uint32_t GetFreePhysMem() {
  cMemStatus s;
  GetMemStatus(&s);
  return s.m_AvailPhys;
}

double GetCpuClock() {
  LARGE_INTEGER first, second, last, freq;
  QueryPerformanceCounter(&first);
  // Two reads in a row measure what one QueryPerformanceCounter call costs, and that cost is
  // subtracted from the measured span below.
  QueryPerformanceCounter(&second);
  unsigned long long tsc0 = __rdtsc();
  QueryPerformanceFrequency(&freq);
  // 20 ms by the performance counter give the clock to about one megahertz
  // (the report's unit); every millisecond of busy waiting here holds up
  // the start of both programs.
  const LONGLONG until = second.QuadPart + freq.QuadPart / 50;
  do {
    QueryPerformanceCounter(&last);
  } while (last.QuadPart < until);
  QueryPerformanceCounter(&last);
  unsigned long long tsc1 = __rdtsc();
  // Counter ticks from second to last, less one call's cost, become seconds. TSC ticks over those
  // seconds give hertz: 60,000,000 over 0.02 s give 3 GHz.
  double ticks = double(last.QuadPart - second.QuadPart) - double(second.QuadPart - first.QuadPart);
  if (ticks <= 0 || freq.QuadPart == 0) return 0;
  return double(tsc1 - tsc0) / (ticks / double(freq.QuadPart));
}

uint32_t GetDiskFree(const char* folder) {
  typedef BOOL(WINAPI * Fn)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
  // GetDiskFreeSpaceExA is looked up at run time, so a kernel32 without it gives 0.
  HMODULE k = GetModuleHandleA("kernel32.dll");
  Fn fn = k ? (Fn)(void*)GetProcAddress(k, "GetDiskFreeSpaceExA") : nullptr;
  if (!fn) return 0;
  ULARGE_INTEGER avail, total, free_all;
  if (!fn(folder, &avail, &total, &free_all)) return 0;
  return avail.QuadPart > 2147483647ull ? 2147483647u : (uint32_t)avail.QuadPart;
}

uint32_t ProcessUptimeMs() {
  FILETIME created, exited, kernel, user, now;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER a, b;
  a.LowPart = created.dwLowDateTime;
  a.HighPart = created.dwHighDateTime;
  b.LowPart = now.dwLowDateTime;
  b.HighPart = now.dwHighDateTime;
  // FILETIME counts 100 ns units, so dividing by 10,000 gives milliseconds. A current time not
  // after creation gives 0.
  return b.QuadPart > a.QuadPart ? (uint32_t)((b.QuadPart - a.QuadPart) / 10000) : 0;
}
