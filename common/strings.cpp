/*
 * Helpers that assign, format and read std::string values.
 */
#include "common/strings.h"

#include <cstdarg>

#include "common/log.h"

const char* StrAssign(std::string& s, const char* text) {
  if (!text) {
    s.clear();
    return nullptr;
  }
  s = text;
  return s.c_str();
}

void StrFormat(std::string& s, const char* format, ...) {
  char buffer[kTextBufferSize];
  va_list args;
  va_start(args, format);
  // The output goes into a kTextBufferSize stack buffer first and is then copied into s.
  FormatBounded(buffer, sizeof buffer, format, args);
  va_end(args);
  s = buffer;
}

const char* StrText(const std::string& s) { return s.empty() ? "" : s.c_str(); }
int StrIsEmpty(const std::string& s) { return s.empty() ? 1 : 0; }
