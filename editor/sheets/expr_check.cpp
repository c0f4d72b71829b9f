/*
 * Checks a statement in two passes over a text that carries, byte for byte, a flag telling whether
 * the byte stands for an unknown value. Calls scans for parentheses and evaluates each group and
 * each call of a listed function to a number. It splices that number's text back in with its flag
 * and hands the rest to Terms. Terms splits on blanks and dots, classifies each word as operator,
 * variable, status value or number, and folds the operators level by level into number tokens.
 * Every error goes through Fail, which sets the file-level ExprError that CheckExpression clears
 * before a check and reads after it.
 */
#include "editor/sheets/expr_check.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "common/msg_box.h"
#include "editor/controls/str_append.h"
#include "editor/data/expr_keywords.h"

namespace {

// Set by every error box of one check.
int ExprError = 0;

// A value of either pass and whether it is known during the check; after an error the passes
// return {0, true}.
struct cExprValue {
  int32_t m_Value;
  bool m_bKnown;
};

// A text of the check with, byte for byte, whether the byte stands for a
// value unknown during the check (a group or call replaced by its scratch
// value).
struct cExprText {
  std::string m_Text;
  // Kept the same length as m_Text at every step; a nonzero byte marks the matching text byte as
  // unknown.
  std::string m_Unknown;
};

cExprText MakeText(const std::string& text) {
  // A statement ends at its first zero byte, as the Game reads it.
  cExprText t;
  t.m_Text = text.substr(0, std::strlen(text.c_str()));
  // Every byte starts as known; only Replace marks bytes unknown.
  t.m_Unknown.assign(t.m_Text.size(), 0);
  return t;
}

// The callers only return {0, true} after a Fail, and a failing group is spliced in as 0 while the
// scan goes on, so one check can raise several boxes.
template <class... Args>
void Fail(const char* format, Args... args) {
  ErrorBoxf(format, args...);
  ExprError = 1;
}

// Replaces bytes from..through by the value's decimal text.
void Replace(cExprText& t, size_t from, size_t through, cExprValue v) {
  std::string number;
  StrAppendf(number, "%d", v.m_Value);
  // Example: replacing bytes 4..10 of "a = (1 + 2) * 3" by the value 3 gives "a = 3 * 3";
  // m_Unknown is cut the same way, and the new digits are flagged 1 when the value is unknown.
  t.m_Text = t.m_Text.substr(0, from) + number + t.m_Text.substr(through + 1);
  t.m_Unknown = t.m_Unknown.substr(0, from) + std::string(number.size(), v.m_bKnown ? 0 : 1) +
                t.m_Unknown.substr(through + 1);
}

cExprText Slice(const cExprText& t, size_t from, size_t count) {
  return {t.m_Text.substr(from, count), t.m_Unknown.substr(from, count)};
}

// rand(a, b): from the smaller to the larger bound inclusive, the width
// taken in 64 bits. Known only when both bounds are known and equal.
cExprValue Rand(cExprValue a, cExprValue b) {
  int64_t lo = a.m_Value < b.m_Value ? a.m_Value : b.m_Value;
  int64_t hi = a.m_Value < b.m_Value ? b.m_Value : a.m_Value;
  // For rand(5, 3): lo 3, hi 5, width 3, so the value is 3, 4 or 5. Bounds INT32_MIN and INT32_MAX
  // give a width of 2^32, which fits only in 64 bits.
  int64_t value = lo + static_cast<int64_t>(std::rand()) % (hi - lo + 1);
  return {static_cast<int32_t>(value), a.m_bKnown && b.m_bKnown && lo == hi};
}

// Declared ahead because Calls hands its result to Terms.
cExprValue Terms(const cExprText& t);

cExprValue Calls(cExprText t) {
  // start is the first byte of the current word and moves only past a blank, so the word in front
  // of a '(' is a function name, or empty for a group.
  size_t start = 0;
  size_t i = 0;
  while (i < t.m_Text.size()) {
    char c = t.m_Text[i];
    if (c == ' ') {
      start = ++i;
      continue;
    }
    if (c != '(') {
      ++i;
      continue;
    }
    size_t close = std::string::npos;
    int depth = 0;
    // Finds the ')' matching this '(': depth rises on each nested '(' and the ')' met at depth 0
    // closes.
    for (size_t j = i + 1; j < t.m_Text.size() && close == std::string::npos; ++j) {
      if (t.m_Text[j] == '(') ++depth;
      if (t.m_Text[j] == ')' && depth-- == 0) close = j;
    }
    if (close == std::string::npos) {
      Fail("\")\"が見つかりません！");
      return {0, true};
    }
    if (i == start) {  // a group
      Replace(t, start, close, Calls(Slice(t, i + 1, close - i - 1)));
      // The group's inside was checked recursively and its value spliced over the bytes from '('
      // through ')'; the scan restarts at the word's start so the digits are read as part of it.
      i = start;
      continue;
    }
    std::string name = t.m_Text.substr(start, i - start);
    if (ExprFind(ExprFunctions, name) < 0) {  // left for pass 2 to refuse
      ++i;
      continue;
    }
    std::vector<cExprValue> args;
    cExprText arg;
    size_t end = std::string::npos;
    depth = 0;
    // Arguments end at a comma or the closing ')' at depth 0; each is evaluated with Calls,
    // carrying its unknown flags, and an empty one is dropped before the count is checked.
    for (size_t j = i + 1; j < t.m_Text.size() && end == std::string::npos; ++j) {
      char a = t.m_Text[j];
      if (depth == 0 && (a == ',' || a == ')')) {
        if (!arg.m_Text.empty()) args.push_back(Calls(arg));
        arg = cExprText();
        if (a == ')') end = j;
        continue;
      }
      if (a == '(') ++depth;
      if (a == ')') --depth;
      arg.m_Text += a;
      arg.m_Unknown += t.m_Unknown[j];
    }
    if (end == std::string::npos) {
      Fail("関数 %s で\")\"が見つかりません！", name.c_str());
      return {0, true};
    }
    if (args.size() != 2) {
      Fail("関数 %s の引数が不正です！", name.c_str());
      return {0, true};
    }
    // The call, from its name through ')', becomes the value of Rand, and the scan resumes at the
    // name's position.
    Replace(t, start, end, Rand(args[0], args[1]));
    i = start;
  }
  // With every group and listed call replaced, pass 2 gives the value.
  return Terms(t);
}

// Decimal reading of a number token: an optional sign, then digits; beyond
// 32 bits the nearest limit. False when it is no number.
bool ParseNumber(const std::string& s, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  // s is never empty here: Terms parses only a pending word of at least one byte.
  if (s[0] == '-' || s[0] == '+') {
    negative = s[0] == '-';
    i = 1;
  }
  int64_t v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    // Once v passes 2^32 it stops growing, so a long run of digits cannot overflow and still
    // clamps: "99999999999" gives INT32_MAX, "-3000000000" gives INT32_MIN.
    if (v <= INT64_C(0x100000000)) v = v * 10 + (s[i] - '0');
  }
  if (negative) v = -v;
  value = static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
  return true;
}

// Keeps the low 32 bits as two's complement: 2147483647 + 1 taken in 64 bits becomes -2147483648.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Quotient and remainder truncated toward zero, without the trap of the
// smallest value divided by -1.
int32_t Divide(int32_t a, int32_t b, bool remainder) {
  // Reached with 0 only for an unknown divisor (its scratch value 0); Terms reports a known 0
  // before calling.
  if (b == 0) return 0;
  // INT32_MIN / -1 is the 64-bit negation wrapped back, giving INT32_MIN; the remainder is 0.
  if (b == -1) return remainder ? 0 : Wrap(-static_cast<int64_t>(a));
  return remainder ? a % b : a / b;
}

cExprValue Terms(const cExprText& t) {
  std::vector<cExprToken> tokens;
  // A deque keeps each element's address across push_back, so every m_pTarget stays valid as more
  // variables are added.
  std::deque<int32_t> scratch;  // the targets of variables and values
  cExprValue last = {0, true};
  std::string pending;
  bool pendingUnknown = false;
  // i runs one past the end and reads that position as a blank, so the last word is flushed as a
  // token.
  for (size_t i = 0; i <= t.m_Text.size(); ++i) {
    bool atEnd = i == t.m_Text.size();
    char c = atEnd ? ' ' : t.m_Text[i];
    if (c != ' ' && c != '.') {
      pending += c;
      pendingUnknown = pendingUnknown || t.m_Unknown[i];
      continue;
    }
    // A word before a dot must name an object and is then dropped, so "obj.x" becomes the token
    // "x".
    if (c == '.') {
      if (ExprFind(ExprObjects, pending) < 0) {
        Fail("オブジェクト \"%s.\" が認識できません！", pending.c_str());
        return {0, true};
      }
      pending.clear();
      pendingUnknown = false;
      continue;
    }
    if (pending.empty()) continue;
    cExprToken token;
    // Operators are looked up first, so a word naming an operator is never read as a variable or
    // number.
    int op = ExprFind(ExprOperators, pending);
    if (op >= 0) {
      token.m_Kind = 4;
      token.m_Operator = op;
    } else {
      int charaVar = ExprFind(ExprCharaVars, pending);
      int systemVar = ExprFind(ExprSystemVars, pending);
      // A word starting with the first letter of either variable kind is a common or stage
      // variable, even when it also names a character or system value; its range is
      // -999999..999999, a status value's is 0..INT32_MAX.
      if (pending[0] == ExprVarKinds[0][0] || pending[0] == ExprVarKinds[1][0]) {
        token.m_Kind = 1;
        token.m_Min = -999999;
        token.m_Max = 999999;
      } else if (charaVar >= 0 || systemVar >= 0) {
        token.m_Kind = charaVar >= 0 ? 2 : 3;
        token.m_CharaVar = charaVar >= 0 ? charaVar : 0;
        token.m_SystemVar = charaVar >= 0 ? 0 : systemVar;
        token.m_Min = 0;
        token.m_Max = INT32_MAX;
      } else if (!ParseNumber(pending, token.m_Value)) {
        Fail("定数 \"%s\" が認識できません！", pending.c_str());
        return {0, true};
      } else {
        token.m_Min = -999999;
        token.m_Max = 999999;
        // A number is known unless one of its bytes came from an unknown group or call.
        token.m_bKnown = !pendingUnknown;
      }
      // Kinds 1 to 3 get a fresh scratch word of 0 as target and are unknown, so their 0 never
      // raises the division error.
      if (token.m_Kind != 0) {
        scratch.push_back(0);
        token.m_pTarget = &scratch.back();
        token.m_TargetWidth = 4;
        token.m_bKnown = false;
      }
      // last is the most recent non-operator token, the result when no operator applies, as for
      // "5".
      last = {token.m_Value, token.m_bKnown};
    }
    tokens.push_back(token);
    pending.clear();
    pendingUnknown = false;
  }

  bool applied = false;
  cExprValue result = {0, true};
  // Levels run from 0 to 2, and within a level the leftmost operator goes first, so x op y op z of
  // one level is (x op y) op z.
  for (int level = 0; level <= 2; ++level) {
    for (;;) {
      size_t k = 0;
      while (k < tokens.size() &&
             !(tokens[k].m_Kind == 4 && ExprOperatorLevel(tokens[k].m_Operator) == level))
        ++k;
      if (k == tokens.size()) break;
      // An operator needs a non-operator on each side, and an assignment needs a left side with a
      // target; numbers and folded results have none, so "1 = 2" is refused.
      if (k == 0 || k + 1 == tokens.size() || tokens[k - 1].m_Kind == 4 || tokens[k + 1].m_Kind == 4 ||
          (tokens[k].m_Operator == kExprAssign && !tokens[k - 1].m_pTarget)) {
        Fail("式 \"%s\" が不正です！", t.m_Text.c_str());
        return {0, true};
      }
      const cExprToken& a = tokens[k - 1];
      const cExprToken& b = tokens[k + 1];
      cExprValue r = {0, a.m_bKnown && b.m_bKnown};
      switch (tokens[k].m_Operator) {
        case kExprAssign: {
          // The value is clamped to the target's range and written only to the scratch word; the
          // variable token's m_Value stays 0. Example: a common variable given 1234567 stores and
          // yields 999999.
          int32_t v = b.m_Value < a.m_Min ? a.m_Min : b.m_Value > a.m_Max ? a.m_Max : b.m_Value;
          std::memcpy(a.m_pTarget, &v, static_cast<size_t>(a.m_TargetWidth));
          r = {v, b.m_bKnown};
          break;
        }
        case kExprAdd:
          r.m_Value = Wrap(static_cast<int64_t>(a.m_Value) + b.m_Value);
          break;
        case kExprSub:
          r.m_Value = Wrap(static_cast<int64_t>(a.m_Value) - b.m_Value);
          break;
        case kExprMul:
          r.m_Value = Wrap(static_cast<int64_t>(a.m_Value) * b.m_Value);
          break;
        // Every other operator divides, with kExprMod taking the remainder; only a divisor known
        // to be 0 is an error.
        default:
          if (b.m_bKnown && b.m_Value == 0) {
            Fail("0除算が行われました！(%s)", t.m_Text.c_str());
            return {0, true};
          }
          r.m_Value = Divide(a.m_Value, b.m_Value, tokens[k].m_Operator == kExprMod);
          break;
      }
      cExprToken number;
      number.m_Value = r.m_Value;
      number.m_bKnown = r.m_bKnown;
      number.m_Min = -999999;
      number.m_Max = 999999;
      // The three tokens a, operator, b become one number token at k - 1, e.g. [2][+][3] becomes
      // [5], and the search of this level starts again.
      tokens.erase(tokens.begin() + static_cast<long>(k) - 1, tokens.begin() + static_cast<long>(k) + 2);
      tokens.insert(tokens.begin() + static_cast<long>(k) - 1, number);
      applied = true;
      result = r;
    }
  }
  return applied ? result : last;
}

}  // namespace

// ExprError is cleared only here; the two pass entry points leave it as earlier checks set it.
int CheckExpression(const std::string& text, int) {
  ExprError = 0;
  // The value is dropped; only whether a box was raised counts.
  Calls(MakeText(text));
  return ExprError ? 0 : 1;
}

int CheckExprCalls(const std::string& text, int) { return Calls(MakeText(text)).m_Value; }

int CheckExprTerms(const std::string& text, int) { return Terms(MakeText(text)).m_Value; }
