// The Windows benchmarks' clock: milliseconds from the performance
// counter, the process's processor time, and the median of a set of timings.
#pragma once
#include <windows.h>

#include <algorithm>
#include <vector>

inline double Now() {
  static LARGE_INTEGER freq = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) * 1000.0 / double(freq.QuadPart);
}

// The process's processor time so far (every thread's, user and kernel), in
// milliseconds.
inline double ProcessCpuMs() {
  FILETIME created, ended, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
  auto ms = [](const FILETIME& t) {
    return double((unsigned long long)t.dwHighDateTime << 32 | t.dwLowDateTime) / 1e4;
  };
  return ms(kernel) + ms(user);
}

// The middle one of the timings (the upper middle of an even count).
inline double Median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms.empty() ? 0.0 : ms[ms.size() / 2];
}

// The median milliseconds of runs calls of f.
template <class F>
double MedianMs(int runs, F f) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const double t0 = Now();
    f();
    ms.push_back(Now() - t0);
  }
  return Median(ms);
}
