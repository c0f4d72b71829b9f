// Where a window goes when it is first shown: at its stored position when
// the window is seen whole there, else at or centred over its owner or
// parent (or at the stored position pulled in), and always inside the
// desktop work area. Portable so the arithmetic is tested without a
// desktop; the Win32 side (cWnd::PlaceInitial) gathers the rectangles and
// moves the window.
#pragma once

// A stored position of -1000 in either coordinate means "none".
enum { kNoStoredPos = -1000 };

struct cPlaceRect {
  int m_Left = 0, m_Top = 0, m_Right = 0, m_Bottom = 0;
};

struct cPlaceInput {
  int m_bHasRef = 0;                       // an owner or parent window exists
  int m_RefX = 0, m_RefY = 0;              // its window rectangle's top-left
  int m_RefClientW = 0, m_RefClientH = 0;  // its client size
  int m_bCentre = 0;                       // centre over it instead
  int m_ClientW = 0, m_ClientH = 0;        // this window's client size
  int m_WindowW = 0, m_WindowH = 0;        // this window's outer size
  int m_StoredX = kNoStoredPos, m_StoredY = kNoStoredPos;
  cPlaceRect m_WorkArea;
};

// Fills x and y with the initial position and returns 1, or returns 0 when
// the window keeps the position the system gave it (no reference window
// and no stored position). A remembered place where the window lies whole
// inside the work area wins over the reference window; one that is not
// seen whole gives way to the reference, or without one is pulled inside.
int PlaceInitialPos(const cPlaceInput& in, int* x, int* y);

// 1 when a window of the given outer size at (x, y) lies whole inside the
// work area.
int IsSeenWhole(const cPlaceRect& work, int x, int y, int w, int h);

// 1 when two rectangles share any dot.
int Overlaps(const cPlaceRect& a, const cPlaceRect& b);

// Moves a window of the given outer size into the work area: past the right
// or bottom edge it is pulled back; left of or above the work area it is
// pushed in, which wins for a window larger than the area so that its
// caption stays reachable.
void ClampToWorkArea(const cPlaceRect& work, int w, int h, int* x, int* y);
