/*
 * Holds the failure routine that every cVector and cList instance calls on a bad index; snprintf
 * truncates the text at 127 characters.
 */
#include "common/containers.h"

#include <cstdio>

#include "common/log.h"
#include "common/platform.h"

void GuardedAccessFailed(char kind, int index, int size, int element_size, int close_mode) {
  char text[128];
  std::snprintf(text, sizeof text, "err %c[%d] ( %d , %d )", kind, index, size, element_size);
  EcLog(text);
  Log("%s", text);
  SysRequestMainClose(close_mode == kGuardDestroyWindow);
}
