// The camera of the play scene: one scroll axis per direction, holding the
// view position in dots of the bordered grid (10 cells of 32 dots on every
// side of the stage), its limits and the auto-scroll step.
#pragma once
#include <cstdint>

class cScrollAxis {
 public:
  double m_dPos = 0;  // left (top) edge of the view
  uint32_t m_bAtLimit = 0;
  int m_nAxis = 0;  // 0 horizontal, 1 vertical
  int m_nView = 0;  // 640 (480)
  int m_nMin = 0, m_nMax = 0;
  int m_nBase = 0;    // 320: where the stage starts
  int m_nFull = 0;    // where the stage ends
  int m_nBorder = 0;  // 10 cells
  int m_nOuter = 0;   // the whole bordered grid in dots
  int m_nCells = 0;
  int m_nPitch = 0;
  int m_nShift = 0;
  double m_dSpeed = 0;  // auto-scroll step per update pass
  uint32_t m_bAuto = 0;

  // Geometry of one axis of a stage of cells cells (width or height).
  // Horizontal: pitch = 1 << shift with shift the bits needed to write
  // cells + 19; vertical: pitch = cells + 20, shift 0.
  void Setup(int axis, int cells);
  // Keeps the view within [m_nMin, m_nMax].
  void Clamp();
  // One update pass of auto-scroll, then Clamp.
  void Step();
  // on: speed x 0.1 / passes per update pass; off: no movement.
  void SetAutoScroll(int on, int speed, double passes);
  // Limits in cells of the stage; an unused limit is the stage's edge.
  void SetLimits(int first, int last, int use_first, int use_last);
};

// The number of bits needed to write value (0 for 0).
int BitsNeeded(int value);
