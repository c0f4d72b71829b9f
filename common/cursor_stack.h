// A stack of cursor records for nested menus and selections.
#pragma once
#include <cstdint>

#include "common/containers.h"

// x, y and two values each user of the stack defines (a scroll offset, say).
struct cCursor {
  int32_t m_X = 0, m_Y = 0, m_Value1 = 0, m_Value2 = 0;
};

class cCursorStack {
 public:
  // Appends a zeroed record as the new top; mode 1 copies the previous top.
  void Push(int mode);
  // With two or more records removes the top; mode 0 zeroes the new top,
  // mode 2 gives it the removed top's values, other modes leave it.
  void Pop(int mode);
  cCursor* Top() { return m_pTop; }
  cCursor* Below() { return m_pBelow; }
  cVector<cCursor>& Records() { return m_Records; }

 private:
  void Link();
  cVector<cCursor> m_Records;
  cCursor* m_pTop = nullptr;
  cCursor* m_pBelow = nullptr;
};

// Editor: moves (x, y) toward the target cell by at most speed along the
// major axis in 10 Bresenham sub-steps; true when the truncated position
// reached the target.
bool StepToward(double& x, double& y, int target_x, int target_y, double speed);
