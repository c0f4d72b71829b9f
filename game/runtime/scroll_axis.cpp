// Scroll axes of the play scene's camera.
#include "game/runtime/scroll_axis.h"

int BitsNeeded(int value) {
  int bits = 0;
  // Counts right shifts until nothing is left, and negatives give 0. Example: 5 (binary 101) needs
  // 3 bits.
  for (unsigned v = value > 0 ? unsigned(value) : 0u; v; v >>= 1) ++bits;
  return bits;
}

void cScrollAxis::Setup(int axis, int cells) {
  m_nAxis = axis;
  m_nView = axis == 0 ? 640 : 480;
  m_nBorder = 10;
  m_nCells = cells + 20;
  m_nOuter = cells * 32 + 640;
  if (axis == 0) {
    // Example: 100 cells write 119 in 7 bits, so the pitch is 128.
    m_nShift = BitsNeeded(cells + 19);
    m_nPitch = 1 << m_nShift;
  } else {
    m_nShift = 0;
    m_nPitch = cells + 20;
  }
  m_nBase = 320;
  // This is the 320-dot border plus cells x 32.
  m_nFull = (cells + 10) * 32;
  if (m_nFull < 0) m_nFull = 0;
}

void cScrollAxis::Clamp() {
  if (m_dPos < m_nMin) {
    m_dPos = m_nMin;
    m_bAtLimit = 1;
  } else if (m_dPos + m_nView >= m_nMax) {
    int pos = m_nMax - m_nView;
    m_dPos = pos < m_nMin ? m_nMin : pos;
    m_bAtLimit = 1;
  } else {
    m_bAtLimit = 0;
  }
}

void cScrollAxis::Step() {
  m_dPos += m_dSpeed;
  Clamp();
}

void cScrollAxis::SetAutoScroll(int on, int speed, double passes) {
  if (on && passes > 0) {
    m_bAuto = 1;
    // Example: speed 30 over 2 passes moves 1.5 dots per pass.
    m_dSpeed = speed * 0.1 / passes;
  } else {
    m_bAuto = on ? 1 : 0;
    m_dSpeed = 0;
  }
}

void cScrollAxis::SetLimits(int first, int last, int use_first, int use_last) {
  m_nMin = use_first ? m_nBase + first * 32 : m_nBase;
  if (use_last) {
    m_nMax = m_nBase + last * 32 + 32;
    // This is the far edge of the last cell, never below the minimum.
    if (m_nMax < m_nMin) m_nMax = m_nMin;
  } else {
    m_nMax = m_nFull;
  }
}
