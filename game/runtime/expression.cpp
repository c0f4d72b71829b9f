// The expression language: the text pass (groups and function calls become
// numbers), the tokens and the computation by levels.
#include "game/runtime/expression.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/containers.h"
#include "common/msg_box.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/compare_helpers.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

int ExprError = 0;

namespace {
enum { kObjMy = 0, kObjTarget, kObjHero, kObjSystem };
enum { kVarCommon = 0, kVarStage };
enum {
  kStatHp = 8,
  kStatSp,
  kStatMaxHp,
  kStatMaxSp,
  kStatId,
  kStatZ,
  kStatMark,
  kStatSight,
  kStatPower,
  kStatImpact,
  kStatDefence,
  kStatImpactResist,
  kStatStop,
  kStatScore
};
enum { kSysTime = 0, kSysScrollX, kSysScrollY, kSysScore, kSysLife };

// Set when a statement's text would grow past kExprMaxText: the whole
// statement then stops, at every level of nesting.
int TextTooLong = 0;
int EvalDepth = 0;

// An optional sign and digits; the first other character ends the number,
// no digits give 0. Values beyond the int range stop at its ends.
int LeadingNumber(const char* p) {
  int negative = 0;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long v = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    v = v * 10 + (*p - '0');
    if (v > 2147483648LL) v = 2147483648LL;
  }
  if (negative) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  return int(v);
}

int Fail() {
  ExprError = 1;
  return 0;
}

int Wrap(long long v) { return int(uint32_t(uint64_t(v))); }

// lo + r mod (hi - lo + 1) with the width in 64 bits.
int RandBetween(int a, int b) {
  const long long lo = a < b ? a : b, hi = a < b ? b : a;
  const long long r = PlayRand();
  return int(lo + r % (hi - lo + 1));
}

// The text without the part from..to (inclusive) and value in its place;
// false when the result would be too long.
bool Substitute(std::string& s, size_t from, size_t to, int value) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", value);
  const size_t tail = to + 1 < s.size() ? s.size() - (to + 1) : 0;
  if (from + std::strlen(number) + tail > size_t(kExprMaxText)) {
    TextTooLong = 1;
    return false;
  }
  s = s.substr(0, from) + number + (tail ? s.substr(to + 1) : std::string());
  return true;
}

// Reads storage of the token's width as a signed number.
int ReadStored(const void* p, int size) {
  if (size == 0) return *static_cast<const int8_t*>(p);
  if (size == 2) return *static_cast<const int16_t*>(p);
  return *static_cast<const int32_t*>(p);
}
void WriteStored(void* p, int size, int value) {
  if (size == 0)
    *static_cast<int8_t*>(p) = int8_t(value);
  else if (size == 2)
    *static_cast<int16_t*>(p) = int16_t(value);
  else
    *static_cast<int32_t*>(p) = int32_t(value);
}

void SetStorage(cExprToken& t, void* p, int size, int lo, int hi) {
  t.m_pValue = p;
  t.m_nSize = size;
  t.m_nValue = ReadStored(p, size);
  t.m_nMin = lo;
  t.m_nMax = hi;
}

// A character status of c; false for an index outside the table.
bool CharaStatusToken(cExprToken& t, int index, cCharaBase& c) {
  cEdChara& d = c.m_Def;
  t.m_nKind = EXPR_CHARA_STATUS;
  t.m_nCharaVar = index;
  t.m_pChara = &c;
  if (index >= 0 && index < 8) {
    SetStorage(t, &c.m_Vars.At(index + 1), 4, -999999, 999999);
    return true;
  }
  switch (index) {
    case kStatHp: SetStorage(t, &c.m_nHp, 4, 0, d.m_Hp); return true;
    case kStatSp: SetStorage(t, &c.m_nSp, 4, 0, d.m_Sp); return true;
    case kStatMaxHp: SetStorage(t, &d.m_Hp, 4, 1, 999999); return true;
    case kStatMaxSp: SetStorage(t, &d.m_Sp, 4, 1, 999999); return true;
    case kStatId: SetStorage(t, &d.m_CharaId, 0, 0, 99); return true;
    case kStatZ: SetStorage(t, &d.m_Z, 0, 0, 7); return true;
    case kStatMark: SetStorage(t, &d.m_MarkNo, 2, 0, 119); return true;
    case kStatSight: SetStorage(t, &d.m_SightRange, 0, 0, 40); return true;
    case kStatPower: SetStorage(t, &d.m_BodyPower, 4, -999999, 999999); return true;
    case kStatImpact: SetStorage(t, &d.m_BodyImpact, 0, -20, 20); return true;
    case kStatDefence: SetStorage(t, &d.m_Defence, 4, 0, 999999); return true;
    case kStatImpactResist: SetStorage(t, &d.m_ImpactResist, 0, 0, 20); return true;
    case kStatStop: SetStorage(t, &d.m_StopEase, 2, 0, 200); return true;
    case kStatScore: SetStorage(t, &d.m_Score, 4, -999999, 999999); return true;
    default: return false;
  }
}

// A system status; false without a play scene.
bool SystemStatusToken(cExprToken& t, int index) {
  cPlayScene* scene = PlayScene;
  t.m_nKind = EXPR_SYSTEM_STATUS;
  t.m_nSysVar = index;
  switch (index) {
    case kSysTime:
      if (!scene) return false;
      SetStorage(t, &scene->m_nTimeLeft, 4, 0, 999);
      return true;
    case kSysScrollX: SetStorage(t, &LoadedStage.m_nAutoScrollX, 4, -480, 480); return true;
    case kSysScrollY: SetStorage(t, &LoadedStage.m_nAutoScrollY, 4, -480, 480); return true;
    case kSysScore: SetStorage(t, &PlayData.m_nScore, 4, 0, 999999); return true;
    case kSysLife:
      if (PlayData.m_nLives == kUnlimitedLives) {
        SetStorage(t, &PlayData.m_nLives, 4, kUnlimitedLives, kUnlimitedLives);
        t.m_nValue = 0;
      } else {
        SetStorage(t, &PlayData.m_nLives, 4, 0, 99);
      }
      return true;
    default: return false;
  }
}

// What follows an assignment to the token t by the running character.
void AfterAssignment(const cExprToken& t, const cCharaBase& running) {
  cPlayScene* scene = PlayScene;
  if (t.m_nKind == EXPR_CHARA_STATUS && t.m_pChara) {
    cCharaBase& c = *t.m_pChara;
    switch (t.m_nCharaVar) {
      case kStatHp:
        if (&c != &running && c.m_nHp <= 0 && scene) scene->m_bStatusChanged = 1;
        break;
      case kStatMaxHp: ClampInt(&c.m_nHp, 1, c.m_Def.m_Hp); break;
      case kStatMaxSp: ClampInt(&c.m_nSp, 1, c.m_Def.m_Sp); break;
      case kStatSight:
        if (c.m_nCtrl != 0) break;
        c.m_nSight = cCharaBase::SightDots(c.m_Def.m_SightRange);
        if (scene) scene->OnHeroSightChanged();
        break;
      default: break;
    }
  } else if (t.m_nKind == EXPR_SYSTEM_STATUS && scene) {
    const int passes = LoadedStage.m_nHitSteps;
    if (t.m_nSysVar == kSysScrollX)
      scene->m_ScrollX.SetAutoScroll(LoadedStage.m_nScrollModeX, LoadedStage.m_nAutoScrollX, passes);
    else if (t.m_nSysVar == kSysScrollY)
      scene->m_ScrollY.SetAutoScroll(LoadedStage.m_nScrollModeY, LoadedStage.m_nAutoScrollY, passes);
  }
}

// One operation; false after a failure (division by 0).
bool Operate(const cExprToken& left, int op, const cExprToken& right, const char* text,
             const cCharaBase& running, int* result) {
  const long long a = left.m_nValue, b = right.m_nValue;
  switch (op) {
    case kExprAssign: {
      int v = right.m_nValue;
      // Without storage (a number, an earlier result, a missing operand)
      // nothing is written and the right value passes through.
      if (!left.m_pValue) {
        *result = v;
        return true;
      }
      ClampInt(&v, left.m_nMin, left.m_nMax);
      WriteStored(left.m_pValue, left.m_nSize, v);
      AfterAssignment(left, running);
      *result = v;
      return true;
    }
    case kExprAdd: *result = Wrap(a + b); return true;
    case kExprSub: *result = Wrap(a - b); return true;
    case kExprMul: *result = Wrap(a * b); return true;
    case kExprDiv:
    case kExprMod:
      if (b == 0) {
        ErrorBoxf("0除算が行われました！(%s)", text);
        return false;
      }
      // In 64 bits, INT_MIN / -1 wraps to INT_MIN and INT_MIN % -1 is 0.
      *result = Wrap(op == kExprDiv ? a / b : a % b);
      return true;
    default:
      DebugBoxf("演算子のエラー（未定義？）");
      return false;
  }
}

// Completes a word into a token; false when the statement fails.
bool MakeToken(const std::string& word, int object, cCharaBase& running, cExprToken* t) {
  *t = cExprToken();
  const int op = ExprFind(ExprOperators, word);
  if (op >= 0) {
    t->m_nKind = EXPR_OPERATOR;
    t->m_nOp = op;
    return true;
  }
  cCharaBase* chara = nullptr;
  switch (object) {
    case kObjMy: chara = &running; break;
    case kObjTarget:
      chara = running.m_pTarget;
      if (!chara) return false;  // no target: a silent failure
      break;
    case kObjHero:
      if (Player.Size() == 0) return false;
      chara = &Player[P1];
      break;
    case kObjSystem: break;
    default: ErrorBoxf("オブジェクトの設定エラー!"); return false;
  }
  const char kind = word[0];
  if (kind == ExprVarKinds[kVarCommon][0] || kind == ExprVarKinds[kVarStage][0]) {
    const int index = LeadingNumber(word.c_str() + 1);
    int32_t* p;
    if (kind == 'C') {
      p = &PlayData.m_CommonVar.At(index);
    } else {
      if (!PlayScene) return false;
      p = &PlayScene->m_vStageVar.At(index);
    }
    t->m_nKind = EXPR_VARIABLE;
    SetStorage(*t, p, 4, -999999, 999999);
    return true;
  }
  const int status = ExprFind(ExprCharaVars, word);
  if (status >= 0) {
    // sys. names no character: like a missing target.
    if (!chara) return false;
    if (!CharaStatusToken(*t, status, *chara)) {
      DebugBoxf("ステータスの識別エラー（未定義？）");
      return false;
    }
    return true;
  }
  const int sys = ExprFind(ExprSystemVars, word);
  if (sys >= 0) return SystemStatusToken(*t, sys);
  t->Set(LeadingNumber(word.c_str()), nullptr, EXPR_NUMBER);
  return true;
}

// The text between the parentheses at open and close.
std::string Between(const std::string& s, size_t open, size_t close) { return s.substr(open + 1, close - open - 1); }

// The value of the function call whose name ends at the "(" at p; the
// closing ")" in *close. False when the pass fails.
bool CallFunction(const std::string& s, const std::string& name, int function, size_t p, cCharaBase& chara,
                  size_t* close, int* value) {
  std::vector<int> args;
  size_t k = p + 1;
  if (k < s.size() && s[k] == ')') {
    *close = k;
  } else {
    std::string arg;
    int depth = 0;
    for (;; ++k) {
      if (k >= s.size()) {
        ErrorBoxf("関数 %s で\")\"が見つかりません！", name.c_str());
        return false;
      }
      const char c = s[k];
      if (c != ',' && c != ')') {
        arg += c;
        if (c == '(') ++depth;
        continue;
      }
      if (depth > 0) {
        arg += c;
        if (c == ')') --depth;
        continue;
      }
      if (!arg.empty()) {
        args.push_back(EvalExpression(arg, chara));
        if (TextTooLong) return false;
      }
      arg.clear();
      if (c == ')') break;
    }
    *close = k;
  }
  if (function == 0) {
    if (args.size() != 2) {
      ErrorBoxf("関数 %s の引数が不正です！", name.c_str());
      return false;
    }
    *value = RandBetween(args[0], args[1]);
  }
  return true;
}

int EvalText(const std::string& text, cCharaBase& chara) {
  std::string s(text.c_str());  // up to the first NUL
  if (s.size() > size_t(kExprMaxText)) {
    TextTooLong = 1;
    return Fail();
  }
  size_t w = 0, h = 0;
  while (h <= s.size()) {
    const char c = h < s.size() ? s[h] : '\0';
    if (c == '(') {
      size_t u = std::string::npos;
      int depth = 0;
      for (size_t k = h + 1; k < s.size(); ++k) {
        if (s[k] == '(') {
          ++depth;
        } else if (s[k] == ')') {
          if (depth == 0) {
            u = k;
            break;
          }
          --depth;
        }
      }
      if (u == std::string::npos) {
        ErrorBoxf("\")\"が見つかりません！");
        return Fail();
      }
      if (h == w) {
        const int v = EvalExpression(Between(s, h, u), chara);
        if (TextTooLong || !Substitute(s, w, u, v)) return Fail();
        h = w;
        continue;
      }
      // A function call: the name is the word so far, "(" left out.
      std::string name;
      bool called = false;
      for (size_t p = w; p < s.size() && s[p] != ')'; ++p) {
        if (s[p] != '(') {
          name += s[p];
          continue;
        }
        const int function = ExprFind(ExprFunctions, name);
        if (function < 0) continue;
        size_t close = 0;
        int value = 0;
        if (!CallFunction(s, name, function, p, chara, &close, &value)) return Fail();
        if (!Substitute(s, w, close, value)) return Fail();
        h = w;
        called = true;
        break;
      }
      if (!called) ++h;
      continue;
    }
    if (c == ' ') w = h + 1;
    ++h;
  }
  return ExecStatement(s, chara);
}
}  // namespace

void cExprToken::Set(int value, void* storage, int kind) {
  *this = cExprToken();
  m_nValue = value;
  m_pValue = storage;
  m_nKind = kind;
}

int EvalExpression(const std::string& text, cCharaBase& chara) {
  // The outermost pass starts without the length stop; the depth goes back
  // down even when a guarded access throws.
  struct cDepth {
    cDepth() {
      if (EvalDepth++ == 0) TextTooLong = 0;
    }
    ~cDepth() { --EvalDepth; }
  } depth;
  return EvalText(text, chara);
}

int ExecStatement(const std::string& text, cCharaBase& chara) {
  // The text up to its first NUL.
  const size_t length = std::strlen(text.c_str());
  cVector<cExprToken> tokens;
  tokens.reserve(16);
  std::string word;
  int pending = 0, object = kObjMy, made = 0;
  for (size_t i = 0; i <= length; ++i) {
    const char c = i < length ? text[i] : '\0';
    if ((c == ' ' || c == '\0') && pending) {
      cExprToken t;
      if (!MakeToken(word, object, chara, &t)) return Fail();
      tokens.push_back(t);
      word.clear();
      object = kObjMy;
      made = 1;
      pending = 0;
    } else if (c == '.') {
      const int found = ExprFind(ExprObjects, word);
      if (found >= 0) {
        object = found;
      } else if (!made) {
        ErrorBoxf("オブジェクト \"%s.\" が認識できません！", word.c_str());
        return Fail();
      }
      word.clear();
      pending = 0;
      made = 0;
    } else if (c != ' ' && c != '\0') {
      word += c;
      pending = 1;
    }
  }
  int value = 0, operated = 0;
  for (int level = 0; level <= 2; ++level) {
    for (;;) {
      int i = 0;
      while (i < tokens.Size() &&
             !(tokens[i].m_nKind == EXPR_OPERATOR && ExprOperatorLevel(tokens[i].m_nOp) == level))
        ++i;
      if (i >= tokens.Size()) break;
      // A missing operand is a bad index: the first token stands in.
      const cExprToken left = tokens.At(i - 1), right = tokens.At(i + 1);
      int result = 0;
      if (!Operate(left, tokens[i].m_nOp, right, text.c_str(), chara, &result)) return Fail();
      const int from = i > 0 ? i - 1 : 0, to = i + 1 < tokens.Size() ? i + 1 : i;
      tokens.erase(tokens.begin() + from, tokens.begin() + to + 1);
      cExprToken t;
      t.Set(result, nullptr, EXPR_NUMBER);
      tokens.insert(tokens.begin() + from, t);
      value = result;
      operated = 1;
    }
  }
  if (operated) return value;
  for (int i = tokens.Size() - 1; i >= 0; --i)
    if (tokens[i].m_nKind != EXPR_OPERATOR) return tokens[i].m_nValue;
  return 0;
}

int RunCode(const std::string& code, cCharaBase& chara) {
  ExprError = 0;
  const int hp = chara.m_nHp, sp = chara.m_nSp;
  EvalExpression(code, chara);
  if (ExprError) return 0;
  if (chara.m_nHp != hp) StartGauge(chara.m_HpGauge, chara.m_nHp, chara.m_Def.m_Hp, chara.m_nHp - hp);
  if (chara.m_nSp != sp) StartGauge(chara.m_SpGauge, chara.m_nSp, chara.m_Def.m_Sp, chara.m_nSp - sp);
  return 1;
}
