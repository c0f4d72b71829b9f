/*
 * Sends every message box through MsgBoxOwner, which uses the display hook when it is set and the
 * system box otherwise. The error and debug variants format into a bounded buffer and fix the
 * caption and the OK button.
 */
#include "common/msg_box.h"

#include <cstdarg>

#include "common/log.h"
#include "common/platform.h"
#include "common/strings.h"

int (*MsgBoxDisplayHook)(void* owner, const char* text, const char* caption, unsigned type) = nullptr;

namespace {
const char kErrorCaption[] = "エラー";
}

int MsgBoxOwner(void* owner, const char* text, const char* caption, unsigned type) {
  // The hook's result stands as the box's result.
  if (MsgBoxDisplayHook) return MsgBoxDisplayHook(owner, text, caption, type);
  return SysMessageBox(text, caption, type, owner);
}

int MsgBox(const char* text, const char* caption, unsigned type) {
  return MsgBoxOwner(MsgBoxActiveWindow(), text, caption, type);
}

int ConfirmExit(void* owner) {
  // Only SYS_IDYES gives 1; any other answer, including a box that failed, gives 0.
  return MsgBoxOwner(owner, "終了しますか？\n", "終了確認", SYS_MB_YESNO) == SYS_IDYES ? 1 : 0;
}

int ErrorBox(const char* text) { return MsgBox(text, kErrorCaption, SYS_MB_OK); }

int ErrorBoxf(const char* format, ...) {
  char text[kMessageBufferSize];
  va_list args;
  va_start(args, format);
  // Texts longer than the buffer are cut.
  FormatBounded(text, sizeof text, format, args);
  va_end(args);
  return ErrorBox(text);
}

int ErrorBoxfOwner(void* owner, const char* format, ...) {
  char text[kMessageBufferSize];
  va_list args;
  va_start(args, format);
  FormatBounded(text, sizeof text, format, args);
  va_end(args);
  return MsgBoxOwner(owner, text, kErrorCaption, SYS_MB_OK);
}

int DebugBoxf(const char* format, ...) {
  // With the log off nothing is formatted and the result is 0.
  if (!EcLogEnabled()) return 0;
  char text[kMessageBufferSize];
  va_list args;
  va_start(args, format);
  FormatBounded(text, sizeof text, format, args);
  va_end(args);
  return ErrorBox(text);
}
