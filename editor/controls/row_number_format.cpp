/*
 * Formats list row numbers through FormatSigned; the 16-bit overload widens its value to int
 * first.
 */
#include "editor/controls/row_number_format.h"

#include "common/number_format.h"

void FormatRowNumber(std::string& out, int value, int width) { FormatSigned(out, value, width, true, false); }
void FormatRowNumber(std::string& out, int16_t value, int width) {
  FormatSigned(out, static_cast<int>(value), width, true, false);
}
