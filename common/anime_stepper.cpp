/*
 * Holds the playback state of one animation. Assign and LoadPatterns replace the patterns and
 * rewind; Set and SetIfOther choose a pattern; Step advances one tick at a time through the
 * current pattern, applying the control code that ends it. Current checks both indexes, so every
 * step read goes through it.
 */
#include "common/anime_stepper.h"

void cAnimeStepper::Assign(const cVector<cAnimePattern>& patterns) {
  m_Patterns = patterns;
  m_Pattern = m_Entry = m_Count = 0;
}

void cAnimeStepper::Assign(const cAnimePattern& pattern) {
  m_Patterns.clear();
  m_Patterns.push_back(pattern);
  m_Pattern = m_Entry = m_Count = 0;
}

void cAnimeStepper::LoadPatterns(const int* const* tables) {
  m_Patterns.clear();
  m_Pattern = m_Entry = m_Count = 0;
  if (!tables) return;
  // Each table is read triple by triple up to its first negative frame, which is kept as the
  // pattern's last step so that Step can act on it.
  for (; *tables; ++tables) {
    cAnimePattern pattern;
    for (const int* t = *tables;; t += 3) {
      cAnimeStep step;
      step.m_Frame = t[0];
      step.m_Ticks = t[1];
      step.m_Hold = t[2] & 0xFF;
      pattern.push_back(step);
      if (t[0] < 0) break;
    }
    m_Patterns.push_back(pattern);
  }
}

const cAnimeStep* cAnimeStepper::Current() const {
  if (!m_Patterns.InRange(m_Pattern)) return nullptr;
  const cAnimePattern& pattern = m_Patterns[m_Pattern];
  if (!pattern.InRange(m_Entry)) return nullptr;
  return &pattern[m_Entry];
}

int cAnimeStepper::Set(int pattern, int force) {
  const cAnimeStep* step = Current();
  // Without patterns Current is null, so no hold can refuse the change.
  if (!force && step && step->m_Hold) return 0;
  if (!m_Patterns.InRange(pattern)) return 0;
  m_Pattern = pattern;
  m_Entry = m_Count = 0;
  return 1;
}

int cAnimeStepper::SetIfOther(int pattern, int force) {
  if (pattern == m_Pattern && m_Patterns.InRange(pattern)) return 1;
  return Set(pattern, force);
}

int cAnimeStepper::Step() {
  if (m_Patterns.empty()) return 0;
  const cAnimeStep* step = Current();
  if (!step) return 0;
  // Example: steps {5,3},{6,2},{-2}. Calls one and two return 5, and the third already moves on
  // and returns 6. The fifth reaches the restart code and returns 5 again.
  if (++m_Count >= step->m_Ticks) {
    const cAnimePattern& pattern = m_Patterns[m_Pattern];
    // A pattern that runs out without a control code stays on its last step.
    if (m_Entry + 1 < pattern.Size()) {
      m_Count = 0;
      ++m_Entry;
      const cAnimeStep& next = pattern[m_Entry];
      if (next.m_Frame == kAnimeSwitch) {
        if (!Set(next.m_Ticks, 1)) --m_Entry;  // no such pattern: hold the previous step
      } else if (next.m_Frame == kAnimeRestart) {
        m_Entry = 0;
      } else if (next.m_Frame == kAnimeHold) {
        if (m_Entry > 0) --m_Entry;
      }
    } else {
      m_Count = 0;  // the count never grows without end on a final step
    }
  }
  return GetFrame();
}

int cAnimeStepper::GetFrame() const {
  const cAnimeStep* step = Current();
  return step ? step->m_Frame : 0;
}
