// Status operations and status conditions: the 15 character items and the
// 5 system items with their widths and clamps, the operand sources, the
// seven operators, the percent and HP/SP modes; the condition kind 4, the
// command "ステータスの操作" (type 22) and "ステータスの操作2" (type 23).
#pragma once
#include <cstdint>

#include "common/containers.h"

class cCharaBase;
class cEdCondition;

// Widths of the items: 32-bit, signed byte or 16-bit.
enum { kWidth32 = 32, kWidth8 = 8, kWidth16 = 16 };
enum { kCharaStatusItems = 15, kSystemStatusItems = 5 };
struct cStatusItemRange {
  int m_nWidth;
  int m_nLo, m_nHi;
};
// Character items 0-14 and system items 0-4.
extern const cStatusItemRange CharaStatusItems[kCharaStatusItems];
extern const cStatusItemRange SystemStatusItems[kSystemStatusItems];

// Operators 0 set, 1 add, 2 subtract, 3 multiply, 4 divide, 5 remainder,
// 6 percent, on value and operand in the given width, then clamped to
// lo..hi. Division and remainder by 0 leave value; no operation overflows
// in C++ terms (a product whose sign comes out wrong gives hi when the
// factors share a sign, else lo).
int ApplyStatusOperator(int op, int value, int operand, int width, int lo, int hi);

// Condition kind 4 for chara (the character whose flow or owner asks).
int CheckStatusCondition(const cEdCondition& c, cCharaBase* chara);
// The command "ステータスの操作" with its 18 parameters, run by chara; the
// value written (0 when nothing changed).
int OperateStatus(cCharaBase& chara, const cVector<int32_t>& params);
// The command "ステータスの操作2" (owner, item, value).
void OperateStatus2(cCharaBase& chara, const cVector<int32_t>& params);
