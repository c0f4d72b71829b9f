// Native side of the Game's additions: the close request of EcLogClose goes
// through the platform seam (recorded for tests).
#include <cstdarg>
#include <string>

#include "common/log.h"
#include "common/platform.h"
#include "game/platform/game_common.h"

void EcLogClose(void* window, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  FormatBounded(text, sizeof text, format, args);
  va_end(args);
  EcLog(text);
  SysRequestMainClose(false);
}
