// The Game's members of the menu cursor stack: reset per scene and the
// key-driven moves through grids and scrolled lists.
#include <algorithm>

#include "common/cursor_stack.h"

void cCursorStack::Reset() {
  m_Records.Resize(1);
  m_Records[0] = cCursor();
  Link();
}

// Left beats right and up beats down; each axis then wraps, so with 3 columns a right move from
// column 2 lands on 0. The values place the cursor on a grid: x0 100, dx 40 and column 2 give 100
// + 40 x 2 = 180.
void cCursorStack::Move2D(unsigned keys, int x0, int y0, int dx, int dy, int columns, int rows) {
  if (columns < 0 || rows < 0 || !m_pTop) return;
  cCursor& c = *m_pTop;
  if (keys & 1)
    --c.m_X;
  else if (keys & 2)
    ++c.m_X;
  if (keys & 4)
    --c.m_Y;
  else if (keys & 8)
    ++c.m_Y;
  if (c.m_Y < 0) c.m_Y = rows - 1;
  if (c.m_Y >= rows) c.m_Y = 0;
  if (c.m_X < 0) c.m_X = columns - 1;
  if (c.m_X >= columns) c.m_X = 0;
  c.m_Value1 = x0 + dx * c.m_X;
  c.m_Value2 = y0 + dy * c.m_Y;
}

// r is the cursor's row on the chosen axis and *first the first visible row; a step past either
// edge of the window scrolls it by one. With paging, bit 2 moves visible - 1 rows down (on the
// last page, to the last row) and bit 1 up (on the first page, to row 0); both are then clamped.
void cCursorStack::MoveList(unsigned keys, int second, int* first, int origin, int step, int other,
                            int visible, int total, int paging) {
  if (!m_pTop || !first) return;
  cCursor& c = *m_pTop;
  int& r = second ? c.m_Y : c.m_X;
  int& top = *first;
  if (keys & 4) {
    if (r - top < 1) --top;
    --r;
  } else if (keys & 8) {
    if (r - top >= visible - 1) ++top;
    ++r;
  }
  if (paging) {
    if (keys & 2) {
      if (top == total - visible) {
        r = total - 1;
      } else {
        top += visible - 1;
        r += visible - 1;
      }
    } else if (keys & 1) {
      if (top != 0) {
        top -= visible - 1;
        r -= visible - 1;
      } else {
        r = 0;
      }
    }
  }
  r = std::max(0, std::min(r, total - 1));
  top = std::max(0, std::min(top, std::max(total - visible, 0)));
  // origin 50, step 20, r 7 and top 6 give 70.
  int moved = origin + step * (r - top);
  if (second) {
    c.m_Value2 = moved;
    c.m_Value1 = other;
  } else {
    c.m_Value1 = moved;
    c.m_Value2 = other;
  }
}
