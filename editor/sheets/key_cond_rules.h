// The time rule of the key condition dialog (204): the longest press time
// never lies below the shortest, and "1～∞" switches both times off.
#pragma once
#include <cstdint>

#include "editor/data/condition.h"

enum {
  kIdKeyCondDlg = 204,
  kIdKeyTimeMin = 1038,
  kIdKeyTimeMinSpin = 1039,
  kIdKeyTimeMax = 1109,
  kIdKeyTimeMaxSpin = 1110,
  kIdKeyTimeAny = 1111,
  kIdKeyFrontBack = 1108,
  kIdKeyJudge = 1112,
};
enum { kKeyTimeLow = 1, kKeyTimeHigh = 999 };

// The combo of each of the 19 keys, in stored order.
extern const int kKeyComboIds[kKeyStateCount];

struct cKeyTimeRule {
  int m_MaxLow;      // lower bound of 1109 (the value of 1038)
  int m_MaxValue;    // what 1109 shows after re-checking its text
  int m_bTimesOn;    // 1038 and 1109 enabled
};
// shortest: the value 1038 shows; longest: the value of 1109; any: 1111.
cKeyTimeRule KeyTimeRule(int shortest, int longest, int any);
