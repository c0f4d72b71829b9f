// Small integer helpers of the conditions, status operations, the picture
// command and the expression language: a comparison chosen by a compare
// code, a rounded percentage and clamping in place. No state.
#pragma once

// Compare codes as conditions store them: 0 a = b, 1 a != b, 2 a >= b,
// 3 a <= b, 4 a > b, 5 a < b; any other code never holds. 1 or 0.
int CompareByOp(int a, int b, int op);
// value x percent / 100, halves away from zero. The product wraps in 32
// bits (two's complement) as the stored scripts expect; the result is the
// low 32 bits of the rounded value.
int PercentRound(int value, int percent);
// Brings *value into lo .. hi (lo is tested first, so lo > hi ends at lo
// for values below lo and at hi otherwise); returns the new value.
int ClampInt(int* value, int lo, int hi);
