// The test hooks of the seam, shared by both implementations.
#include "common/platform.h"

namespace {
// Zero means no answer is set: the native message box then returns the style's default button, and
// the Win32 one shows a real window.
int g_Answer = 0;
uint32_t (*g_Clock)() = nullptr;
// The flag, not the stored time, says whether a time is fixed; clearing it leaves the old value in
// place but hidden.
bool g_bFixedTime = false;
cSysTime g_FixedTime = {};
}  // namespace

std::vector<cSysMessage>& SysRecordedMessages() {
  static std::vector<cSysMessage> messages;
  return messages;
}
int& SysRecordedCloseRequests() {
  static int count = 0;
  return count;
}
void SysSetMessageBoxAnswer(int answer) { g_Answer = answer; }
void SysSetClock(uint32_t (*clock)()) { g_Clock = clock; }
int SysMessageBoxAnswer() { return g_Answer; }
uint32_t (*SysClock())() { return g_Clock; }
// The time is copied, so the caller's struct need not outlive this call.
void SysSetLocalTime(const cSysTime* fixed) {
  g_bFixedTime = fixed != nullptr;
  if (fixed) g_FixedTime = *fixed;
}
const cSysTime* SysFixedLocalTime() { return g_bFixedTime ? &g_FixedTime : nullptr; }
