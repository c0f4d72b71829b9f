#include "editor/controls/str_append.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "common/strings.h"

void StrAppendf(std::string& s, const char* format, ...) {
  // Most rows fit the usual text buffer; a longer one is formatted again
  // into a buffer of its exact length.
  char buffer[kTextBufferSize];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    return;
  }
  if (n < static_cast<int>(sizeof buffer)) {
    s.append(buffer, static_cast<size_t>(n));
  } else {
    std::vector<char> large(static_cast<size_t>(n) + 1);
    std::vsnprintf(large.data(), large.size(), format, again);
    s.append(large.data(), static_cast<size_t>(n));
  }
  va_end(again);
}
