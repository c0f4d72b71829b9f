/*
 * Turns formatted messages into lines for the report log, the error log and an error box, keeps
 * one file-wide tick counter that every CountTicks caller shares, and builds numbered file names.
 */
#include "game/platform/game_common.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/log.h"
#include "common/msg_box.h"
#include "common/paths.h"

int LogError(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  FormatBounded(text, sizeof text, format, args);
  va_end(args);
  // A failed report-log write returns 0 before the error log and the box see the line.
  if (!Log("%s", text)) return 0;
  EcLog(text);
  ErrorBoxf("%s", text);
  return 1;
}

void EcLogText(const char* text) { EcLog(text); }

namespace {
unsigned g_TickCounter = 0;
}

int CountTicks(int mode, unsigned period) {
  if (mode == 0) {
    g_TickCounter = 0;
    return 0;
  }
  if (mode == 2) return g_TickCounter == 0 ? 1 : 0;
  // With period 3, calls one and two give 0 and the third gives 1 and restarts; a period of 0 or 1
  // gives 1 on every call.
  if (++g_TickCounter >= period) {
    g_TickCounter = 0;
    return 1;
  }
  return 0;
}

int MakeNumberedName(char* out, const char* name, int digit1, int digit2) {
  std::snprintf(out, 260, "%s", name);
  char extension[260];
  if (!PathGetExt(extension, name)) return 0;
  char* dot = std::strrchr(out, '.');
  if (!dot) return 0;
  // Room for "_dd." and the extension within the 260 bytes.
  size_t stem = (size_t)(dot - out);
  // For "replay.dat": stem 6 + 4 + extension 3 = 13, well below 260.
  if (stem + 4 + std::strlen(extension) >= 260) return 0;
  std::snprintf(dot, 260 - stem, "_%c%c.%s", (char)('0' + digit1), (char)('0' + digit2), extension);
  return 1;
}
