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
  cCursorStack() = default;
  // Starts with levels zeroed records, the last one the top (the Game's
  // menu cursor is built with one, so a scene may read its top at once).
  explicit cCursorStack(int levels) {
    for (int i = 0; i < levels; ++i) Push(0);
  }
  // Appends a zeroed record as the new top; mode 1 copies the previous top.
  void Push(int mode);
  // With two or more records removes the top; mode 0 zeroes the new top,
  // mode 2 gives it the removed top's values, other modes leave it.
  void Pop(int mode);
  // The Game's additions (defined with the Game's platform layer). Their
  // records hold column (m_X), row (m_Y), pixel x (m_Value1) and pixel y
  // (m_Value2).
  // Back to exactly one zeroed record, the top, with none below it.
  void Reset();
  // Moves the top record through a grid of columns x rows by the direction
  // bits (1 left, 2 right, 4 up, 8 down), wrapping at the edges, and sets
  // its pixels to (x0 + dx x column, y0 + dy x row). Nothing when a size is
  // negative.
  void Move2D(unsigned keys, int x0, int y0, int dx, int dy, int columns, int rows);
  // Moves the row (second set) or the column through a list of total
  // entries of which visible show from *first: up and down step with
  // scrolling, with paging right and left jump a page; never leaves the
  // list. The moved coordinate's pixel = origin + step x (index - *first),
  // the other pixel = other.
  void MoveList(unsigned keys, int second, int* first, int origin, int step, int other, int visible,
                int total, int paging);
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
