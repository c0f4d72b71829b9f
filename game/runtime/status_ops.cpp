// Status items, operands, operators and the two status commands.
#include "game/runtime/status_ops.h"

#include <cstdint>

#include "editor/data/condition.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/compare_helpers.h"
#include "game/runtime/command_state.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

// One entry per character status item, indexed by item number: the storage width and the range a
// result is clamped to; for example, item 6 is 8 bits kept within 0 .. 7, and item 10 is 8 bits
// within -20 .. 20.
const cStatusItemRange CharaStatusItems[kCharaStatusItems] = {
    {kWidth32, -999999, 999999}, {kWidth32, 0, 999999}, {kWidth32, 0, 999999}, {kWidth32, 0, 999999},
    {kWidth32, 0, 999999},       {kWidth8, 0, 99},      {kWidth8, 0, 7},       {kWidth16, 0, 119},
    {kWidth8, 0, 40},            {kWidth32, -999999, 999999}, {kWidth8, -20, 20}, {kWidth32, 0, 999999},
    {kWidth8, 0, 20},            {kWidth16, 0, 200},    {kWidth32, -999999, 999999}};
// System items in order: time left, auto-scroll X, auto-scroll Y, score, lives.
const cStatusItemRange SystemStatusItems[kSystemStatusItems] = {
    {kWidth32, 0, 999}, {kWidth32, -480, 480}, {kWidth32, -480, 480}, {kWidth32, 0, 999999}, {kWidth32, 0, 99}};

namespace {
enum { kVarItem = 0, kHpItem = 1, kSpItem = 2, kMaxHpItem = 3, kMaxSpItem = 4, kSightItem = 8, kStopItem = 13 };
enum { kSysTime = 0, kSysScrollX = 1, kSysScrollY = 2, kSysScore = 3, kSysLives = 4 };

// v cut to the width, as the item's storage holds it (two's complement).
int64_t Cut(int64_t v, int width) {
  // For example, 200 cut to 8 bits gives -56, and 70000 cut to 16 bits gives 4464.
  if (width == kWidth8) return int8_t(uint8_t(uint64_t(v)));
  if (width == kWidth16) return int16_t(uint16_t(uint64_t(v)));
  return int32_t(uint32_t(uint64_t(v)));
}

// The stage's hit steps, at least 1, handed to the auto-scroll set-up.
int Passes() { return LoadedStage.m_nHitSteps > 0 ? LoadedStage.m_nHitSteps : 1; }

// Control code 0 marks the hero.
bool IsHero(const cCharaBase& c) { return c.m_nCtrl == 0; }

// The character of an owner code (0 self, 1 target), or null.
cCharaBase* Owner(cCharaBase* self, int owner) {
  // Owner codes other than 0 and 1 give null here, and code 1 can also give null when self has no
  // target; the callers handle code 2 (system) before this.
  if (owner == 0) return self;
  if (owner == 1) return self ? self->m_pTarget : nullptr;
  return nullptr;
}

// A character item's value; false when it cannot be read (sight of a
// character that is not the hero, an item outside the list).
bool ReadCharaItem(cCharaBase& c, int item, int var_no, int64_t* out) {
  const cEdChara& d = c.m_Def;
  switch (item) {
    case kVarItem: *out = c.m_Vars.At(var_no); return true;
    case kHpItem: *out = c.m_nHp; return true;
    case kSpItem: *out = c.m_nSp; return true;
    case kMaxHpItem: *out = d.m_Hp; return true;
    case kMaxSpItem: *out = d.m_Sp; return true;
    // Items 5, 6, 8 and 12 are read as signed 8 bits and items 7 and 13 as signed 16 bits, the
    // widths CharaStatusItems gives them.
    case 5: *out = int8_t(d.m_CharaId); return true;
    case 6: *out = int8_t(d.m_Z); return true;
    case 7: *out = int16_t(d.m_MarkNo); return true;
    case kSightItem:
      if (!IsHero(c)) return false;
      *out = int8_t(d.m_SightRange);
      return true;
    case 9: *out = d.m_BodyPower; return true;
    case 10: *out = d.m_BodyImpact; return true;
    case 11: *out = d.m_Defence; return true;
    case 12: *out = int8_t(d.m_ImpactResist); return true;
    case kStopItem: *out = int16_t(d.m_StopEase); return true;
    case 14: *out = d.m_Score; return true;
    default: return false;
  }
}

bool ReadSystemItem(int item, int64_t* out) {
  switch (item) {
    // Reads 0 when no play scene exists.
    case kSysTime: *out = PlayScene ? PlayScene->m_nTimeLeft : 0; return true;
    // The scroll items are the stage's auto-scroll speeds, not the camera position.
    case kSysScrollX: *out = LoadedStage.m_nAutoScrollX; return true;
    case kSysScrollY: *out = LoadedStage.m_nAutoScrollY; return true;
    case kSysScore: *out = PlayData.m_nScore; return true;
    case kSysLives: *out = PlayData.m_nLives; return true;
    default: return false;
  }
}

bool NoTimeLimit() { return PlayScene && PlayScene->m_bNoTimeLimit; }

// Kind 0 is a common variable of the play data; kind 1 is a stage variable, available only while a
// play scene exists; anything else gives null and makes the caller fail.
int32_t* Variable(int kind, int index) {
  if (kind == 0) return &PlayData.m_CommonVar.At(index);
  if (kind == 1 && PlayScene) return &PlayScene->m_vStageVar.At(index);
  return nullptr;
}

// An operand from its source; false when it has none.
struct cOperandSource {
  // m_nSource 0 is the constant, 1 a random number between m_nRandA and m_nRandB, 2 a status item
  // of m_nOwner (2 for system), and 3 a variable of m_nVarKind.
  int m_nSource, m_nConstant, m_nRandA, m_nRandB, m_nOwner, m_nItem, m_nVarKind, m_nVarNo;
};

bool ReadOperand(const cOperandSource& o, cCharaBase* self, int64_t* out) {
  switch (o.m_nSource) {
    case 0: *out = o.m_nConstant; return true;
    case 1: {
      // The bounds may come in either order; for example, 5 and 2 give 2 + PlayRand() % 4, a value
      // from 2 to 5.
      const int64_t lo = o.m_nRandA < o.m_nRandB ? o.m_nRandA : o.m_nRandB;
      const int64_t hi = o.m_nRandA < o.m_nRandB ? o.m_nRandB : o.m_nRandA;
      *out = lo + int64_t(PlayRand()) % (hi - lo + 1);
      return true;
    }
    case 2: {
      if (o.m_nOwner == 2) {
        if (!ReadSystemItem(o.m_nItem, out)) return false;
        // As an operand, the time with no limit and unlimited lives both read as 0.
        if ((o.m_nItem == kSysTime && NoTimeLimit()) || (o.m_nItem == kSysLives && *out == kUnlimitedLives)) *out = 0;
        return true;
      }
      cCharaBase* c = Owner(self, o.m_nOwner);
      if (!c || !ReadCharaItem(*c, o.m_nItem, o.m_nVarNo, out)) return false;
      // Reading the stop item also sets the owner's friction again from its stop ease.
      if (o.m_nItem == kStopItem) c->m_dFriction = cCharaBase::FrictionFromStop(c->m_Def.m_StopEase);
      return true;
    }
    case 3: {
      int32_t* v = Variable(o.m_nVarKind, o.m_nVarNo);
      if (!v) return false;
      *out = *v;
      return true;
    }
    default:
      return false;
  }
}

// Keeps v within lo .. hi.
int Clamp64(int64_t v, int lo, int hi) { return int(v < lo ? lo : v > hi ? hi : v); }

// Operator codes: 0 equal, 1 not equal, 2 at least, 3 at most, 4 greater, 5 less; any other code
// is false.
int CompareIn(int64_t a, int64_t b, int op) {
  switch (op) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a >= b;
    case 3: return a <= b;
    case 4: return a > b;
    case 5: return a < b;
    default: return 0;
  }
}
}  // namespace

// Both inputs are cut to the width first; then operator 0 sets, 1 adds, 2 subtracts, 3 multiplies,
// 4 divides, 5 takes the remainder and 6 takes a percentage; sums and differences wrap in the
// width before the clamp, so in 8 bits 100 + 100 becomes -56 and is then clamped to lo .. hi.
int ApplyStatusOperator(int op, int value, int operand, int width, int lo, int hi) {
  const int64_t a = Cut(value, width), b = Cut(operand, width);
  int64_t r = a;
  switch (op) {
    case 0: r = b; break;
    case 1: r = Cut(a + b, width); break;
    case 2: r = Cut(a - b, width); break;
    case 3: {
      r = Cut(a * b, width);
      // A wrapped product whose sign is not that of the factors.
      const bool same = (a < 0) == (b < 0);
      // For example, in 8 bits 16 x 8 = 128 wraps to -128; both factors are positive, so the
      // result is hi.
      if (a != 0 && b != 0 && (same ? r <= 0 : r >= 0)) return same ? hi : lo;
      break;
    }
    case 4:
      // Division or remainder by zero leaves the value as it was, clamped.
      if (b == 0) return Clamp64(a, lo, hi);
      r = a / b;
      // An 8- or 16-bit quotient is cut again; for example, -128 / -1 in 8 bits gives 128, which
      // is cut to -128.
      if (width != kWidth32) r = Cut(r, width);
      break;
    case 5:
      if (b == 0) return Clamp64(a, lo, hi);
      r = a % b;
      break;
    // Hands both inputs to PercentRound and cuts its result to the width.
    case 6: r = Cut(PercentRound(int(a), int(b)), width); break;
    // An unknown operator leaves the value as it was, clamped.
    default: return Clamp64(a, lo, hi);
  }
  return Clamp64(r, lo, hi);
}

int CheckStatusCondition(const cEdCondition& c, cCharaBase* chara) {
  cOperandSource o{c.m_RightType, c.m_Value, c.m_RandMin, c.m_RandMax, c.m_RightObject, c.m_RightStatus,
                 c.m_RightVarScope, c.m_RightVarNo};
  int64_t operand = 0;
  // The right side is read first; if it cannot be read, the condition is false.
  if (!ReadOperand(o, chara, &operand)) return 0;
  if (c.m_LeftType == 1) {
    int32_t* v = Variable(c.m_VarScope, c.m_VarNo);
    if (!v) return 0;
    // A variable compared with percent set is compared with 0.
    if (c.m_Percent) operand = 0;
    return CompareIn(*v, operand, c.m_Compare);
  }
  if (c.m_Object == 2) {
    if (c.m_Status < 0 || c.m_Status >= kSystemStatusItems) return 0;
    int64_t value = 0;
    if (!ReadSystemItem(c.m_Status, &value)) return 0;
    // With unlimited lives, any condition on the lives is false.
    if (c.m_Status == kSysLives && value == kUnlimitedLives) return 0;
    const cStatusItemRange& range = SystemStatusItems[c.m_Status];
    // A percent comparison on a system item uses 0 clamped into the item's range, which is 0 for
    // each of the five items.
    if (c.m_Percent) operand = Clamp64(0, range.m_nLo, range.m_nHi);
    return CompareIn(value, operand, c.m_Compare);
  }
  cCharaBase* owner = Owner(chara, c.m_Object);
  if (!owner || c.m_Status < 0 || c.m_Status >= kCharaStatusItems) return 0;
  int64_t value = 0;
  if (!ReadCharaItem(*owner, c.m_Status, c.m_VarNo, &value)) return 0;
  const cStatusItemRange& range = CharaStatusItems[c.m_Status];
  if (c.m_Percent) {
    // For HP and SP, the percent operand is taken through PercentRound from the owner's maximum;
    // other items compare with 0 clamped into their range.
    if (c.m_Status == kHpItem || c.m_Status == kSpItem) {
      const int max = c.m_Status == kHpItem ? owner->m_Def.m_Hp : owner->m_Def.m_Sp;
      operand = Clamp64(PercentRound(max, int(Cut(operand, kWidth32))), 0, 999999);
    } else {
      operand = Clamp64(0, range.m_nLo, range.m_nHi);
    }
  }
  return CompareIn(value, operand, c.m_Compare);
}

// Parameters: 0 picks a variable (1) or a status item; 1 and 2 give the variable kind and number
// (2 is also the character variable number); 3 the owner; 4 the item; 5 the operator; 6 to 13 the
// operand source; 14 percent; 15 the HP and SP mode; 16 is passed on to ChangeHp and ChangeSp; 17
// skips invincible characters. Missing parameters read as 0. Returns the new value, or 0 when
// nothing changes.
int OperateStatus(cCharaBase& chara, const cVector<int32_t>& params) {
  auto p = [&](int i) { return params.InRange(i) ? int(params[i]) : 0; };
  const cOperandSource o{p(6), p(7), p(8), p(9), p(12), p(13), p(10), p(11)};
  int64_t operand64 = 0;
  if (!ReadOperand(o, &chara, &operand64)) return 0;
  int operand = int(Cut(operand64, kWidth32));
  const int op = p(5), percent = p(14);
  if (p(0) == 1) {
    int32_t* v = Variable(p(1), p(2));
    if (!v) return 0;
    if (percent) operand = PercentRound(*v, operand);
    // A variable's result is clamped to -999999 .. 999999 and stored.
    return *v = ApplyStatusOperator(op, *v, operand, kWidth32, -999999, 999999);
  }
  const int item = p(4);
  if (p(3) == 2) {
    if (item < 0 || item >= kSystemStatusItems) return 0;
    const cStatusItemRange& range = SystemStatusItems[item];
    int64_t value = 0;
    // The result of the read is not checked: the item has just been checked to be 0 .. 4, and each
    // of those reads.
    ReadSystemItem(item, &value);
    if (item == kSysLives && value == kUnlimitedLives) return 0;
    if (percent) operand = PercentRound(int(value), operand);
    const int r = ApplyStatusOperator(op, int(value), operand, kWidth32, range.m_nLo, range.m_nHi);
    // Writes the result back; a scroll speed also sets the camera axis's auto scroll again with
    // the new speed, and item 4 falls to the default case, the lives.
    switch (item) {
      case kSysTime:
        if (PlayScene) PlayScene->m_nTimeLeft = r;
        break;
      case kSysScrollX:
        LoadedStage.m_nAutoScrollX = r;
        if (PlayScene) PlayScene->m_ScrollX.SetAutoScroll(LoadedStage.m_nScrollModeX, r, Passes());
        break;
      case kSysScrollY:
        LoadedStage.m_nAutoScrollY = r;
        if (PlayScene) PlayScene->m_ScrollY.SetAutoScroll(LoadedStage.m_nScrollModeY, r, Passes());
        break;
      case kSysScore: PlayData.m_nScore = r; break;
      default: PlayData.m_nLives = r; break;
    }
    return r;
  }
  cCharaBase* c = Owner(&chara, p(3));
  if (!c || item < 0 || item >= kCharaStatusItems) return 0;
  // With parameter 17 set, a character whose invincible field is non-zero is left unchanged.
  if (p(17) && c->m_Def.m_Invincible != 0) return 0;
  int64_t value64 = 0;
  if (!ReadCharaItem(*c, item, p(2), &value64)) return 0;
  const int value = int(value64);
  const cStatusItemRange& range = CharaStatusItems[item];
  cEdChara& d = c->m_Def;
  int r = 0;
  if (item == kHpItem || item == kSpItem) {
    const int mode = p(15);
    const int max = item == kHpItem ? d.m_Hp : d.m_Sp;
    // Mode 1 takes the percentage from the maximum, and mode 2 from the current value.
    if (mode == 1) operand = PercentRound(max, operand);
    if (mode == 2) operand = PercentRound(value, operand);
    r = ApplyStatusOperator(op, value, operand, kWidth32, range.m_nLo, range.m_nHi);
    // The result is not stored directly but passed as a change to ChangeHp or ChangeSp; for
    // example, HP 40 set to 100 passes 60.
    const int change = int(Cut(int64_t(r) - value, kWidth32));
    if (item == kHpItem)
      c->ChangeHp(change, 0, p(16));
    else
      c->ChangeSp(change, p(16));
  } else {
    if (percent) operand = PercentRound(value, operand);
    r = ApplyStatusOperator(op, value, operand, range.m_nWidth, range.m_nLo, range.m_nHi);
    switch (item) {
      case kVarItem: c->m_Vars.At(p(2)) = r; break;
      case kMaxHpItem:
        d.m_Hp = r;
        // Lowering a maximum also lowers the current value to it; for example, a maximum HP of 30
        // with HP at 50 leaves HP at 30.
        if (c->m_nHp > r) c->m_nHp = r;
        break;
      case kMaxSpItem:
        d.m_Sp = r;
        if (c->m_nSp > r) c->m_nSp = r;
        break;
      case 5: d.m_CharaId = uint8_t(r); break;
      case 6: d.m_Z = uint8_t(r); break;
      case 7: d.m_MarkNo = int16_t(r); break;
      case kSightItem:
        d.m_SightRange = uint8_t(r);
        // The sight in dots is 16 times the range, so range 5 gives 80; a change to the hero's
        // sight is reported to the scene.
        c->m_nSight = r * 16;
        if (c->m_nCtrl == 0 && PlayScene) PlayScene->OnHeroSightChanged();
        break;
      case 9: d.m_BodyPower = r; break;
      case 10: d.m_BodyImpact = int8_t(r); break;
      case 11: d.m_Defence = r; break;
      case 12: d.m_ImpactResist = uint8_t(r); break;
      case kStopItem:
        d.m_StopEase = int16_t(r);
        c->m_dFriction = cCharaBase::FrictionFromStop(r);
        break;
      default: d.m_Score = r; break;
    }
  }
  // When another character's HP ends at 0 or less through its HP or maximum HP, the scene's
  // m_bStatusChanged is set.
  if (c != &chara && (item == kHpItem || item == kMaxHpItem) && c->m_nHp <= 0 && PlayScene)
    PlayScene->m_bStatusChanged = 1;
  return r;
}

// Parameters: 0 the owner (2 for the system), 1 the item, 2 the value; missing ones read as 0. For
// the system, items 0 and 1 set the scroll mode of the X or Y axis and set its auto scroll again.
void OperateStatus2(cCharaBase& chara, const cVector<int32_t>& params) {
  auto p = [&](int i) { return params.InRange(i) ? int(params[i]) : 0; };
  const int owner = p(0), item = p(1), value = p(2);
  if (owner == 2) {
    if (!PlayScene) return;
    if (item == 0) {
      LoadedStage.m_nScrollModeX = value;
      PlayScene->m_ScrollX.SetAutoScroll(value, LoadedStage.m_nAutoScrollX, Passes());
    } else if (item == 1) {
      LoadedStage.m_nScrollModeY = value;
      PlayScene->m_ScrollY.SetAutoScroll(value, LoadedStage.m_nAutoScrollY, Passes());
    }
    return;
  }
  cCharaBase* c = Owner(&chara, owner);
  if (!c) return;
  cEdChara& d = c->m_Def;
  switch (item) {
    case 0:
      // Item 0 removes the character: the hero's HP drops to 0, and any other character is marked
      // vanished.
      if (IsHero(*c))
        c->m_nHp = 0;
      else
        c->m_bVanished = 1;
      if (c != &chara && PlayScene) PlayScene->m_bStatusChanged = 1;
      break;
    case 1: d.m_Transparent = uint8_t(value); break;
    case 2: d.m_FixedDir = uint8_t(value); break;
    case 3:
      // Flying is set only on the hero; other characters ignore it.
      if (IsHero(*c)) static_cast<cHero*>(c)->SetFlying(value, 1);
      break;
    case 4: d.m_Invincible = uint8_t(value); break;
    case 5: {
      // Old and new scales both count as at least 1, and SetScale gets them before m_Giant takes
      // the new one.
      const int old = d.m_Giant > 0 ? d.m_Giant : 1;
      const int scale = value > 0 ? value : 1;
      c->SetScale(scale, old);
      d.m_Giant = int8_t(scale);
      break;
    }
    case 6:
      d.m_ScrollSync = uint8_t(value);
      c->m_bScrollSync = value;
      break;
    default:
      break;
  }
}
