// Comparison, percentage and clamping helpers.
#include "game/runtime/compare_helpers.h"

#include <cstdint>

int CompareByOp(int a, int b, int op) {
  switch (op) {
    case 0:
      return a == b;
    case 1:
      return a != b;
    case 2:
      return a >= b;
    case 3:
      return a <= b;
    case 4:
      return a > b;
    case 5:
      return a < b;
    default:
      return 0;
  }
}

int PercentRound(int value, int percent) {
  // The product is formed in unsigned arithmetic so that it wraps instead of
  // overflowing, then read back as a signed 32-bit value.
  const int32_t p = (int32_t)(uint32_t(value) * uint32_t(percent));
  double q = p * 0.01;
  q += q >= 0 ? 0.5 : -0.5;
  return (int32_t)(uint32_t)(int64_t)q;
}

int ClampInt(int* value, int lo, int hi) {
  if (*value < lo)
    *value = lo;
  else if (*value > hi)
    *value = hi;
  return *value;
}
