/*
 * Integer arithmetic for a window's first position. PlaceInitialPos tries the stored position,
 * then the reference window, and ClampToWorkArea pulls the result inside the work area.
 */
#include "common/window_placement.h"

void ClampToWorkArea(const cPlaceRect& work, int w, int h, int* x, int* y) {
  if (*x + w > work.m_Right) *x = work.m_Right - w;
  if (*y + h > work.m_Bottom) *y = work.m_Bottom - h;
  // The left and top checks come last so they win: a 1,200-wide window in a 0 to 1,024 area first
  // gets x = -176, then x = 0.
  if (*x < work.m_Left) *x = work.m_Left;
  if (*y < work.m_Top) *y = work.m_Top;
}

int IsSeenWhole(const cPlaceRect& work, int x, int y, int w, int h) {
  return x >= work.m_Left && y >= work.m_Top && x + w <= work.m_Right && y + h <= work.m_Bottom;
}

int Overlaps(const cPlaceRect& a, const cPlaceRect& b) {
  return a.m_Left < b.m_Right && b.m_Left < a.m_Right && a.m_Top < b.m_Bottom && b.m_Top < a.m_Bottom;
}

int PlaceInitialPos(const cPlaceInput& in, int* x, int* y) {
  const int stored = in.m_StoredX != kNoStoredPos && in.m_StoredY != kNoStoredPos;
  if (stored && IsSeenWhole(in.m_WorkArea, in.m_StoredX, in.m_StoredY, in.m_WindowW, in.m_WindowH)) {
    *x = in.m_StoredX;
    *y = in.m_StoredY;
    return 1;
  }
  int px, py;
  if (in.m_bHasRef) {
    px = in.m_RefX;
    py = in.m_RefY;
    if (in.m_bCentre) {
      // This centres client area over client area: an 800-wide reference client and a 300-wide own
      // client add 250.
      px += in.m_RefClientW / 2 - in.m_ClientW / 2;
      py += in.m_RefClientH / 2 - in.m_ClientH / 2;
    }
  } else {
    if (!stored) return 0;
    px = in.m_StoredX;
    py = in.m_StoredY;
  }
  ClampToWorkArea(in.m_WorkArea, in.m_WindowW, in.m_WindowH, &px, &py);
  *x = px;
  *y = py;
  return 1;
}
