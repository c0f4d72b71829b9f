#include "common/frame_timer.h"

#include <cstdint>

#include "common/platform.h"

namespace {
uint32_t g_BaseTime = 0;
bool g_FpsStarted = false;
uint32_t g_FpsWindowStart = 0;
int g_FpsCount = 0;
int g_FpsLast = 0;
bool g_WaitStarted = false;
// The next due time is g_NextDue + g_NextDueFraction / rate milliseconds: a
// period of 1000 / rate is kept exactly, so that 60 frames a second come
// every 16.67 ms on average (16 or 17 on the millisecond clock), not 16.
uint32_t g_NextDue = 0;
int g_NextDueFraction = 0;
uint32_t g_LastTime = 0;
// A frame found due at most this late keeps the schedule (the clock and the
// sleep have a granularity of 1 ms); a later one restarts it from now.
const int32_t kOnTimeMs = 2;

// The first millisecond at which the next frame is due.
uint32_t DueMs() { return g_NextDue + (g_NextDueFraction > 0 ? 1 : 0); }
}  // namespace

void TimerStart() { g_BaseTime = SysTimeMs(); }

uint32_t TimerElapsed() { return SysTimeMs() - g_BaseTime; }

void ResetFrameTimer() {
  g_FpsStarted = g_WaitStarted = false;
  g_FpsCount = g_FpsLast = 0;
}

int GetFps() {
  uint32_t now = SysTimeMs();
  if (!g_FpsStarted) {
    g_FpsStarted = true;
    g_FpsWindowStart = now;
  }
  if (now - g_FpsWindowStart < 1000) {
    ++g_FpsCount;
    return g_FpsLast;
  }
  g_FpsLast = g_FpsCount;
  g_FpsWindowStart = now;
  g_FpsCount = 0;
  return g_FpsLast;
}

int FrameTimeLeft() {
  if (!g_WaitStarted) return 0;
  const int32_t left = static_cast<int32_t>(DueMs() - SysTimeMs());
  return left > 0 ? left : 0;
}

bool WaitFrame(int frames_per_second) {
  uint32_t now = SysTimeMs();
  g_LastTime = now;
  if (frames_per_second <= 0) return true;
  if (!g_WaitStarted) {
    g_WaitStarted = true;
    g_NextDue = now;
    g_NextDueFraction = 0;
  }
  const int32_t late = static_cast<int32_t>(now - DueMs());
  if (late < 0) return false;
  if (late > kOnTimeMs || g_NextDueFraction >= frames_per_second) {
    // Late (or the rate changed): the next frame comes a whole period after
    // this one, not sooner.
    g_NextDue = now;
    g_NextDueFraction = 0;
  }
  g_NextDue += static_cast<uint32_t>(1000 / frames_per_second);
  g_NextDueFraction += 1000 % frames_per_second;
  if (g_NextDueFraction >= frames_per_second) {
    g_NextDueFraction -= frames_per_second;
    ++g_NextDue;
  }
  return true;
}
