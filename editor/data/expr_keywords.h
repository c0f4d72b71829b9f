// The words of the expression language that the command "コードの実行"
// holds: one copy for the Editor's checker and the Game's evaluator.
#pragma once
#include <string>

#include "common/containers.h"

// Operator indexes of ExprOperators.
enum { kExprAssign = 0, kExprAdd = 1, kExprSub = 2, kExprMul = 3, kExprDiv = 4, kExprMod = 5 };

extern const cVector<std::string> ExprFunctions;   // "rand"
extern const cVector<std::string> ExprOperators;   // "=", "+", "-", "*", "/", "%"
extern const cVector<std::string> ExprObjects;     // "my", "tg", "pl", "sys"
extern const cVector<std::string> ExprVarKinds;    // "C" common, "S" stage variable
extern const cVector<std::string> ExprCharaVars;   // "v1".."v8", then status rows 1-14
extern const cVector<std::string> ExprSystemVars;  // the system status rows

// Precedence level of each operator of ExprOperators: 0 "*", "/", "%";
// 1 "+", "-"; 2 "=". Lower levels are applied first.
extern const int ExprOpLevel[6];
// ExprOpLevel of an operator index; -1 for an index outside ExprOperators.
int ExprOperatorLevel(int op);
// Index of word in table, or -1.
int ExprFind(const cVector<std::string>& table, const std::string& word);
