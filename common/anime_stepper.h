// cAnimeStepper: plays animation patterns frame by frame. A pattern is a
// list of steps {frame, ticks, hold flag}; a negative frame is a control
// code reached at the end of the step before it:
//   -1 stay on the previous step (the animation stops there),
//   -2 restart the pattern at step 0,
//   -3 switch (forced) to the pattern whose number stands in the step's
//      ticks field.
// Other negative frames (the Game's -4, end of a one-shot run) are not
// interpreted: the stepper stays on them and returns them as the frame.
// Both programs use it; it is plain data, copied with the objects that own it.
#pragma once
#include "common/containers.h"

// One step: 12 bytes, three 32-bit integers, as the step lists store them.
struct cAnimeStep {
  int m_Frame = 0;
  int m_Ticks = 0;
  int m_Hold = 0;  // nonzero: a non-forced Set is refused while this step shows
};
typedef cVector<cAnimeStep> cAnimePattern;

enum { kAnimeHold = -1, kAnimeRestart = -2, kAnimeSwitch = -3, kAnimeEnd = -4 };

class cAnimeStepper {
 public:
  // Replaces every pattern by copies of the given ones (or by the one given)
  // and starts at pattern 0, step 0, tick 0.
  void Assign(const cVector<cAnimePattern>& patterns);
  void Assign(const cAnimePattern& pattern);
  // Replaces the patterns by static tables: a null-terminated array of
  // pointers to int triples (frame, ticks, flag), each table ending with (and
  // including) its first triple whose frame is negative. The flag keeps its
  // low byte.
  void LoadPatterns(const int* const* tables);
  // Starts the pattern at step 0 unless force is 0 and the current step holds
  // (or the pattern does not exist): 1 when started, 0 when refused.
  int Set(int pattern, int force);
  // Like Set, but the current pattern is kept as it runs (result 1).
  int SetIfOther(int pattern, int force);
  // Counts one tick, moves on at the end of the step, and returns the frame
  // to show (0 without patterns).
  int Step();
  // The current step's frame without counting (0 without patterns).
  int GetFrame() const;

  int Pattern() const { return m_Pattern; }
  int Entry() const { return m_Entry; }
  int Count() const { return m_Count; }

  cVector<cAnimePattern> m_Patterns;
  int m_Pattern = 0;
  int m_Entry = 0;
  int m_Count = 0;

 private:
  const cAnimeStep* Current() const;
};
