// The per-window mouse state, sampled on every window message.
#pragma once

// Position in content coordinates and the two buttons: held, pressed this
// sample, released this sample. The previous held states and the two press
// latches are program-wide, shared by every cMouse.
class cMouse {
 public:
  int m_X = 0, m_Y = 0;
  int m_LDown = 0, m_RDown = 0;
  int m_LPush = 0, m_RPush = 0;
  int m_LRelease = 0, m_RRelease = 0;

  // Samples the buttons from the system (Win32 only): flag 1 the held
  // states, 2 the pressed flags, 4 the released flags.
  void Update(int flags);
  // The same with the held states given, so the rules run without a mouse.
  void UpdateFrom(int flags, int left_down, int right_down);

  // Forgets the program-wide previous states and latches (tests).
  static void ResetShared();
};
