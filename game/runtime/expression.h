// The expression language of "コードの実行": one statement such as
// `hp = hp + 10` evaluated for one character. Groups and `rand(a,b)` are
// replaced by their values as text, then the words are read as tokens and
// computed by precedence levels (* / % first, then + -, then =).
#pragma once
#include <string>

// The keyword tables and the operator levels, shared with the Editor's
// checker.
#include "editor/data/expr_keywords.h"

class cCharaBase;

enum {
  EXPR_NUMBER = 0,
  EXPR_VARIABLE = 1,
  EXPR_CHARA_STATUS = 2,
  EXPR_SYSTEM_STATUS = 3,
  EXPR_OPERATOR = 4
};

// A statement's working text never grows past this many bytes.
enum { kExprMaxText = 5119 };

// One recognised word of a statement.
struct cExprToken {
  int m_nKind = EXPR_NUMBER;
  int m_nValue = 0;           // value when the word was read
  void* m_pValue = nullptr;   // storage an assignment writes; null: none
  int m_nSize = 4;            // storage width: 0 one byte, 2 two bytes, 4 four
  int m_nOp = 0;              // index into ExprOperators
  int m_nMin = -999999;       // bounds of an assignment
  int m_nMax = 999999;
  int m_nCharaVar = -1;       // index into ExprCharaVars
  int m_nSysVar = -1;         // index into ExprSystemVars
  cCharaBase* m_pChara = nullptr;

  // Width 4, bounds -999999 .. 999999, no character.
  void Set(int value, void* storage, int kind);
};

// 1 after any failure of EvalExpression or ExecStatement; RunCode clears it.
extern int ExprError;

// Runs one statement for chara; its HP and SP changes start the gauges.
// 1 when it ran without failure, else 0 (and no gauge starts).
int RunCode(const std::string& code, cCharaBase& chara);
// Replaces groups and function calls by their values, then ExecStatement.
int EvalExpression(const std::string& text, cCharaBase& chara);
// Tokens, then the operations level by level; the statement's value, or 0
// after a failure.
int ExecStatement(const std::string& text, cCharaBase& chara);
