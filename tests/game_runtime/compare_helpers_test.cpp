// Comparison by compare code, rounded percentages (with the 32-bit wrap of
// the product) and clamping in place.
#include "game/runtime/compare_helpers.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
TEST(CompareHelpers, CompareByOpCodes) {
  // {a, b, op, holds}
  const int cases[][4] = {
      {5, 5, 0, 1}, {5, 5, 1, 0}, {5, 5, 2, 1}, {5, 5, 3, 1}, {5, 5, 4, 0}, {5, 5, 5, 0}, {6, 5, 2, 1},
      {6, 5, 4, 1}, {4, 5, 3, 1}, {4, 5, 5, 1}, {4, 5, 1, 1}, {4, 5, 0, 0}, {5, 5, 6, 0}, {5, 5, -1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c[3], CompareByOp(c[0], c[1], c[2])) << c[0] << " " << c[1] << " " << c[2];
}

TEST(CompareHelpers, PercentRoundHalvesAwayFromZero) {
  const int cases[][3] = {{7, 50, 4}, {-7, 50, -4}, {5, -50, -3}, {10, 33, 3},
                          {1, 50, 1}, {0, 77, 0},   {0, -5, 0}};
  for (const auto& c : cases) EXPECT_EQ(c[2], PercentRound(c[0], c[1])) << c[0] << " " << c[1];
}

TEST(CompareHelpers, PercentRoundWrapsTheProduct) {
  // 65536 x 65536 wraps to 0 in 32 bits; INT_MAX x 2 wraps to -2.
  EXPECT_EQ(0, PercentRound(65536, 65536));
  EXPECT_EQ(0, PercentRound(INT_MAX, 2));  // -2 x 0.01 = -0.02 rounds to 0
  EXPECT_EQ(-21474836, PercentRound(INT_MIN, 1));
}

TEST(CompareHelpers, ClampIntTestsTheLowBoundFirst) {
  const int cases[][4] = {{0, 1, 5, 1}, {8, 1, 5, 5}, {3, 1, 5, 3}, {3, 5, 1, 5}, {7, 5, 1, 1}};
  for (const auto& c : cases) {
    int v = c[0];
    EXPECT_EQ(c[3], ClampInt(&v, c[1], c[2]));
    EXPECT_EQ(c[3], v);
  }
}
}  // namespace
