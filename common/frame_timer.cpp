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
uint32_t g_NextDue = 0;
uint32_t g_LastTime = 0;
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
  const int32_t left = static_cast<int32_t>(g_NextDue - SysTimeMs());
  return left > 0 ? left : 0;
}

bool WaitFrame(int frames_per_second) {
  uint32_t now = SysTimeMs();
  g_LastTime = now;
  if (frames_per_second <= 0) return true;
  if (!g_WaitStarted) {
    g_WaitStarted = true;
    g_NextDue = now;
  }
  if (static_cast<int32_t>(now - g_NextDue) < 0) return false;
  g_NextDue = now + 1000 / frames_per_second;
  return true;
}
