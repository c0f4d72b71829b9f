#include "common/window_placement.h"

void ClampToWorkArea(const cPlaceRect& work, int w, int h, int* x, int* y) {
  if (*x + w > work.m_Right) *x = work.m_Right - w;
  if (*y + h > work.m_Bottom) *y = work.m_Bottom - h;
  if (*x < work.m_Left) *x = work.m_Left;
  if (*y < work.m_Top) *y = work.m_Top;
}

int PlaceInitialPos(const cPlaceInput& in, int* x, int* y) {
  int px, py;
  if (in.m_bHasRef) {
    px = in.m_RefX;
    py = in.m_RefY;
    if (in.m_bCentre) {
      px += in.m_RefClientW / 2 - in.m_ClientW / 2;
      py += in.m_RefClientH / 2 - in.m_ClientH / 2;
    }
  } else {
    if (in.m_StoredX == kNoStoredPos || in.m_StoredY == kNoStoredPos) return 0;
    px = in.m_StoredX;
    py = in.m_StoredY;
  }
  ClampToWorkArea(in.m_WorkArea, in.m_WindowW, in.m_WindowH, &px, &py);
  *x = px;
  *y = py;
  return 1;
}
