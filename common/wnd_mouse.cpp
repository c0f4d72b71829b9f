#include "common/wnd_mouse.h"

namespace {
int g_PrevL = 0, g_PrevR = 0;    // previous held states of the sampled object
int g_LatchL = 0, g_LatchR = 0;  // button held since it was pressed
}  // namespace

void cMouse::ResetShared() { g_PrevL = g_PrevR = g_LatchL = g_LatchR = 0; }

void cMouse::UpdateFrom(int flags, int left_down, int right_down) {
  g_PrevL = m_LDown;
  g_PrevR = m_RDown;
  if (flags & 1) {
    m_LDown = left_down ? 1 : 0;
    m_RDown = right_down ? 1 : 0;
  }
  if (flags & 2) {
    // Pressed only on the first sample that sees the button down; the latch
    // holds until the button is up again.
    m_LPush = m_LDown && !g_LatchL;
    g_LatchL = m_LDown;
    m_RPush = m_RDown && !g_LatchR;
    g_LatchR = m_RDown;
  }
  if (flags & 4) {
    m_LRelease = g_PrevL && !m_LDown;
    m_RRelease = g_PrevR && !m_RDown;
  }
}
