/*
 * Checks digit counting and signed-number formatting against tables of cases covering width, zero
 * padding, the plus sign and the extreme ints.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <climits>

// The sign is not counted: -999 has 3 digits. INT_MIN counts 10, though its magnitude exceeds
// INT_MAX.
TEST(NumberFormat, DigitCount) {
  const struct { int value, digits; } cases[] = {
      {0, 1}, {9, 1}, {10, 2}, {-999, 3}, {INT_MAX, 10}, {INT_MIN, 10},
  };
  for (const auto& c : cases) EXPECT_EQ(DigitCount(c.value), c.digits) << c.value;
}

TEST(NumberFormat, FormatSigned) {
  const struct {
    int value, width;
    bool zeroPad, plusSign;
    const char* text;
  } cases[] = {
      {7, 3, false, false, "  7"},
      {7, 3, true, false, "007"},
      {-5, 2, true, false, "-05"},
      {0, 0, false, true, "+0"},
      {12345, 3, false, false, "12345"},  // a width below the digit count widens
      {0, 4, false, false, "   0"},
      {-42, 5, false, false, "-   42"},
      {INT_MIN, 0, false, false, "-2147483648"},
  };
  // Width counts digits only, and the sign comes before any padding: -5 at width 2 is "-05", -42
  // at width 5 with spaces is "-   42".
  for (const auto& c : cases) {
    std::string out;
    FormatSigned(out, c.value, c.width, c.zeroPad, c.plusSign);
    EXPECT_EQ(out, c.text) << c.value << " width " << c.width;
  }
}
