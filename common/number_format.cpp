/*
 * Formats integers at a fixed width with optional zero padding and sign; a width that is too small
 * widens to DigitCount.
 */
#include "common/number_format.h"

#include <cstdint>

int DigitCount(int value) {
  int count = 0;
  // Counts divisions until the quotient is 0, with at most 9 extra digits. Example: 1234 goes
  // through 123, 12 and 1, so the count is 3 and the result is 4.
  for (int q = value / 10; q != 0 && count < 9; q /= 10) ++count;
  return count + 1;
}

void FormatSigned(std::string& out, int value, int width, bool zeroPad, bool plusSign) {
  const int digits = DigitCount(value);
  if (width < digits) width = digits;
  // 64 bits so that the most negative int has an absolute value.
  int64_t rest = value < 0 ? -static_cast<int64_t>(value) : value;
  std::string text(static_cast<size_t>(width), '0');
  for (int i = width - 1; i >= 0 && rest != 0; --i, rest /= 10)
    text[static_cast<size_t>(i)] = static_cast<char>('0' + rest % 10);
  if (!zeroPad) {
    // The last character stays as it is, so 0 still shows as "0". Example: -7 at width 3 gives "-
    // 7".
    for (size_t i = 0; i + 1 < text.size() && text[i] == '0'; ++i) text[i] = ' ';
  }
  if (value < 0)
    text.insert(text.begin(), '-');
  else if (plusSign)
    text.insert(text.begin(), '+');
  out = text;
}
