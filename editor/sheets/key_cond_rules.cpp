/*
 * Holds the key combo ids and computes the press-time rule that cKeyCondDlg::UpdateCtrls applies.
 */
#include "editor/sheets/key_cond_rules.h"

#include <algorithm>

const int kKeyComboIds[kKeyStateCount] = {1089, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1107,
                                          1090, 1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106};

cKeyTimeRule KeyTimeRule(int shortest, int longest, int any) {
  cKeyTimeRule r{};
  r.m_MaxLow = std::clamp(shortest, static_cast<int>(kKeyTimeLow), static_cast<int>(kKeyTimeHigh));
  // E.g. shortest 0, longest 1200: m_MaxLow becomes 1 and m_MaxValue 999.
  r.m_MaxValue = std::clamp(longest, r.m_MaxLow, static_cast<int>(kKeyTimeHigh));
  r.m_bTimesOn = any ? 0 : 1;
  return r;
}
