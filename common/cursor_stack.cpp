/*
 * Keeps cursor records in a cVector whose last element is the top. Link refreshes the cached top
 * and below pointers after every Push and Pop, because push_back may move the records. StepToward
 * is a separate helper that walks a fractional position toward a cell.
 */
#include "common/cursor_stack.h"

#include <cstdlib>

void cCursorStack::Link() {
  int n = m_Records.Size();
  m_pTop = n ? &m_Records[n - 1] : nullptr;
  m_pBelow = n >= 2 ? &m_Records[n - 2] : nullptr;
}

void cCursorStack::Push(int mode) {
  m_Records.push_back(cCursor());
  int n = m_Records.Size();
  // Mode 1 copies the previous top.
  if (mode == 1 && n >= 2) m_Records[n - 1] = m_Records[n - 2];
  Link();
}

void cCursorStack::Pop(int mode) {
  // The bottom record is never removed.
  if (m_Records.Size() < 2) return;
  // Copied before pop_back so mode 2 can hand its values down.
  cCursor removed = m_Records.back();
  m_Records.pop_back();
  if (mode == 0) m_Records.back() = cCursor();
  if (mode == 2) m_Records.back() = removed;
  Link();
}

bool StepToward(double& x, double& y, int target_x, int target_y, double speed) {
  int cx = static_cast<int>(x), cy = static_cast<int>(y);
  // Ten sub-steps of a tenth of speed each add up to speed along the major axis.
  double step_x = 0.1 * speed * (target_x > cx ? 1 : target_x < cx ? -1 : 0);
  double step_y = 0.1 * speed * (target_y > cy ? 1 : target_y < cy ? -1 : 0);
  int dx = std::abs(target_x - cx), dy = std::abs(target_y - cy);
  bool major_x = dy < dx;
  int major = major_x ? dx : dy, minor = major_x ? dy : dx;
  // Bresenham error: with dx 4 and dy 2 it starts at 2, and the minor axis moves on every second
  // sub-step.
  int error = major / 2;
  for (int i = 0; i < 10; ++i) {
    error += minor;
    bool minor_step = error >= major && major > 0;
    if (minor_step) error -= major;
    if (major_x) {
      x += step_x;
      if (minor_step) y += step_y;
    } else {
      y += step_y;
      if (minor_step) x += step_x;
    }
    // Truncation decides arrival, so x = 3.9 still counts as cell 3.
    if (static_cast<int>(x) == target_x && static_cast<int>(y) == target_y) return true;
  }
  return false;
}
