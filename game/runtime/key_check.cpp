// The key check of key-triggered flows: a list of key conditions matched
// against the hero player's change logs (runs of held / not held, newest
// first, at most 32 per input), newest condition first, with a tolerance of
// some frames between conditions.
#include "editor/data/condition.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara_base.h"
#include "game/runtime/stage_objects.h"

namespace {
enum { kDirInputs = 10, kKeyInputs = kDirInputs + 9, kLastRun = kInputRuns - 1 };

// The change log of key input i (0-9 directions, 10-18 buttons), or null.
const cChangeLog* KeyLog(const cInput& input, int i) {
  const cVector<cChangeLog>& logs = i < kDirInputs ? input.m_DirLogs : input.m_ButtonLogs;
  const int j = i < kDirInputs ? i : i - kDirInputs;
  if (!logs.InRange(j) || logs[j].Size() < kInputRuns) return nullptr;
  return &logs[j];
}

// Counts the tested keys of a condition that hold (holds(input, state)
// says whether one does; on_hold is told of each) and judges them: 0 all
// hold, 1 one or more (the scan stops at the first), 2 exactly one.
template <class Holds, class OnHold>
bool JudgeKeys(const cEdKeyCondition& k, Holds holds, OnHold on_hold) {
  int holding = 0, failing = 0;
  for (int i = 0; i < kKeyInputs && i < k.m_Keys.Size(); ++i) {
    const int state = k.m_Keys[i];
    if (state == kKeyIgnored) continue;
    if (holds(i, state)) {
      ++holding;
      on_hold(i);
      if (k.m_KeyCondType == 1) break;
    } else {
      ++failing;
    }
  }
  switch (k.m_KeyCondType) {
    case 0:
      return failing == 0;
    case 1:
      return holding > 0;
    case 2:
      return holding == 1;
    default:
      return false;
  }
}

// Where each input's history is read: the run and how long the key had
// been in that run's state at the moment looked at.
struct cKeyCursor {
  int m_nRun = 0;
  int m_nHeld = 0;
};

class cKeyMatcher {
 public:
  cKeyMatcher(const cInput& input, bool facing_left) : m_bFacingLeft(facing_left) {
    for (int i = 0; i < kKeyInputs; ++i) {
      m_pLogs[i] = KeyLog(input, i);
      m_Cursors[i].m_nHeld = m_pLogs[i] ? (*m_pLogs[i])[0].m_nFrames : 0;
    }
  }

  // Whether one condition holds at the cursors; lowers the shift to the
  // held length of the states that hold.
  bool Match(const cEdKeyCondition& k) {
    auto input_of = [&](int i) { return k.m_FrontBack && m_bFacingLeft ? Swapped(i) : i; };
    auto holds = [&](int i, int state) {
      const int input = input_of(i);
      const cKeyCursor& cur = m_Cursors[input];
      const int pressed = m_pLogs[input] ? (*m_pLogs[input])[cur.m_nRun].m_nState : 0;
      if (state == kKeyPressed)
        return pressed &&
               (k.m_NoTimeMax ? cur.m_nHeld > 0 : cur.m_nHeld >= k.m_TimeMin && cur.m_nHeld <= k.m_TimeMax);
      return !pressed && cur.m_nHeld > 0;
    };
    auto lower_shift = [&](int i) {
      const int held = m_Cursors[input_of(i)].m_nHeld;
      if (m_nShift == 0 || m_nShift > held) m_nShift = held;
    };
    return JudgeKeys(k, holds, lower_shift);
  }

  void Back(int frames) {
    for (int i = 0; i < kKeyInputs; ++i) {
      if (!m_pLogs[i]) continue;
      const cChangeLog& log = *m_pLogs[i];
      cKeyCursor& c = m_Cursors[i];
      c.m_nHeld -= frames;
      while (c.m_nHeld < 0) {
        if (c.m_nRun >= kLastRun) {
          c.m_nHeld = 0;
          break;
        }
        ++c.m_nRun;
        c.m_nHeld += log[c.m_nRun].m_nFrames;
      }
      if (c.m_nHeld == 0 && c.m_nRun < kLastRun) {
        ++c.m_nRun;
        c.m_nHeld = log[c.m_nRun].m_nFrames;
      }
    }
  }

  void Forward(int frames) {
    for (int i = 0; i < kKeyInputs; ++i) {
      if (!m_pLogs[i]) continue;
      const cChangeLog& log = *m_pLogs[i];
      cKeyCursor& c = m_Cursors[i];
      c.m_nHeld += frames;
      while (c.m_nRun > 0 && c.m_nHeld > log[c.m_nRun].m_nFrames) {
        c.m_nHeld -= log[c.m_nRun].m_nFrames;
        --c.m_nRun;
      }
    }
  }

  int m_nShift = 0;

 private:
  // Left and right, up-left and up-right, down-left and down-right swap
  // for a character facing left when the arrows mean forward and back.
  static int Swapped(int i) {
    static const int kSwap[kDirInputs] = {0, 2, 1, 3, 4, 7, 8, 5, 6, 9};
    return i < kDirInputs ? kSwap[i] : i;
  }

  bool m_bFacingLeft;
  const cChangeLog* m_pLogs[kKeyInputs];
  cKeyCursor m_Cursors[kKeyInputs];
};

// The input of the hero's player.
const cInput& HeroInput() {
  if (Player.Size() > 0 && Player[P1].m_pInput) return *Player[P1].m_pInput;
  return Input.At(0);
}
}  // namespace

int cCharaBase::KeyCheck(const cVector<cEdKeyCondition>& list, int tolerance) const {
  if (list.empty()) return 0;
  cKeyMatcher m(HeroInput(), !m_bRight);
  for (int k = list.Size() - 1; k >= 0; --k) {
    const cEdKeyCondition& condition = list[k];
    if (k == list.Size() - 1) {
      m.m_nShift = 0;
      if (!m.Match(condition)) return 0;
    } else if (!m.Match(condition)) {
      if (tolerance <= 0) return 0;
      int moved = 0;
      bool found = false;
      while (moved < tolerance && !found) {
        m.Back(1);
        ++moved;
        found = m.Match(condition);
      }
      if (!found) {
        m.Forward(moved + 1);
        if (!m.Match(condition)) return 0;
      }
    }
    if (k == 0) return 1;
    m.Back(m.m_nShift);
  }
  return 1;
}

int cCharaBase::KeyConditionNow(const cInput& input, const cEdKeyCondition& k) {
  auto holds = [&](int i, int state) {
    const cChangeLog* log = KeyLog(input, i);
    const int pressed = log ? (*log)[0].m_nState : 0;
    return state == kKeyPressed ? pressed != 0 : pressed == 0;
  };
  return JudgeKeys(k, holds, [](int) {}) ? 1 : 0;
}
