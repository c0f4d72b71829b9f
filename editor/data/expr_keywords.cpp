/*
 * Defines the word tables of the expression language and two lookups: an operator's precedence by
 * its index, and a linear search giving a word's index in a table.
 */
#include "editor/data/expr_keywords.h"

const cVector<std::string> ExprFunctions = {"rand"};
const cVector<std::string> ExprOperators = {"=", "+", "-", "*", "/", "%"};
const cVector<std::string> ExprObjects = {"my", "tg", "pl", "sys"};
const cVector<std::string> ExprVarKinds = {"C", "S"};
const cVector<std::string> ExprCharaVars = {"v1",    "v2",  "v3",  "v4",   "v5",   "v6",   "v7",   "v8",
                                            "hp",    "sp",  "mhp", "msp",  "cid",  "z",    "mark", "sight",
                                            "power", "imp", "def", "impd", "stop", "getsc"};
const cVector<std::string> ExprSystemVars = {"time", "scrlx", "scrly", "score", "life"};

const int ExprOpLevel[6] = {2, 1, 1, 0, 0, 0};

// Example: op 3 ("*") gives 0, and op 6 gives -1.
int ExprOperatorLevel(int op) { return op >= 0 && op < 6 ? ExprOpLevel[op] : -1; }

// The first match wins; an empty table or an unknown word gives -1.
int ExprFind(const cVector<std::string>& table, const std::string& word) {
  for (int i = 0; i < table.Size(); ++i)
    if (table[i] == word) return i;
  return -1;
}
