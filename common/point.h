// Small geometry helpers of the Editor's windows: a point with a half-open
// rectangle test, and clamping a value into a range.
#pragma once
#include <cstdint>

struct cPoint {
  int32_t x = 0, y = 0;
  // 1 when x lies in [x0, x1) and y in [y0, y1).
  int IsInside(int x0, int x1, int y0, int y1) const {
    return x >= x0 && x < x1 && y >= y0 && y < y1 ? 1 : 0;
  }
};

// Brings *value into min..max (below min it becomes min, else above max it
// becomes max) and returns it.
inline int Clamp(int* value, int min, int max) {
  if (*value < min)
    *value = min;
  else if (*value > max)
    *value = max;
  return *value;
}
