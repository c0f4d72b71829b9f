// The check of a statement of the expression language before the Editor
// accepts the command "コードの実行": the statement is evaluated the way the
// Game evaluates it, on a copy and without game state. Every problem is
// reported at once in an error box (ErrorBoxf); the statement passes when
// no box was raised.
//
// Only the blank separates words. Pass 1 (CheckExprCalls) replaces
// parenthesised groups and function calls by their values; pass 2
// (CheckExprTerms) splits the rest into tokens and applies the operators by
// precedence. Variables, status values and rand with unequal bounds have no
// value during the check: they are unknown, and so is what is computed from
// them; only a divisor known to be 0 is reported.
#pragma once
#include <cstdint>
#include <string>

// 1 when the statement raised no error box, else 0. The second argument is
// not read.
int CheckExpression(const std::string& text, int unused);
// Pass 1, then pass 2 on its result: the value of the text (0 after an
// error of its own).
int CheckExprCalls(const std::string& text, int unused);
// Pass 2 alone: the value of the text (0 after an error).
int CheckExprTerms(const std::string& text, int unused);

// One token of pass 2. Numbers have no target; variables and values write
// a scratch word of the check.
struct cExprToken {
  int32_t m_Kind = 0;   // 0 number, 1 common or stage variable, 2 character value, 3 system value, 4 operator
  int32_t m_Value = 0;  // value (the scratch value of a variable)
  int32_t* m_pTarget = nullptr;  // storage an assignment writes
  int32_t m_TargetWidth = 0;     // bytes written: 4
  int32_t m_Operator = 0;        // ExprOperators index (kind 4)
  int32_t m_Min = 0, m_Max = 0;  // range of values assigned to the target
  int32_t m_CharaVar = 0;        // ExprCharaVars index (kind 2)
  int32_t m_SystemVar = 0;       // ExprSystemVars index (kind 3)
  int32_t m_Object = 0;          // always 0 in the checker
  bool m_bKnown = true;          // the value is known during the check
};
