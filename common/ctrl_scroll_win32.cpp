/*
 * Drives either a dialog's scroll-bar control or the SB_HORZ/SB_VERT bar of another window whose
 * handle is read through m_lphWnd. Attach stores range, page and redraw flag, pushes range and
 * page to the bar, and subclasses the item once per window. Position calls (GetPos, SetPos, Step,
 * Scroll) go to BarWindow() and BarType(). The subclass only swallows right-button releases and
 * unhooks itself on WM_DESTROY.
 */
#include "common/ctrl_scroll_win32.h"

#include "common/dlg_win32.h"

cCtrlScroll::~cCtrlScroll() { RestoreProc(CTRL_SCROLL_CLASS); }

// The handle is read through the pointer at each call, so a host window created after Attach is
// still found.
HWND cCtrlScroll::BarWindow() const { return m_lphWnd ? *m_lphWnd : m_hWnd; }

void cCtrlScroll::Attach(cDlg* dlg, const cCtrlScrollParam& param) {
  cCtrl::Attach(dlg, param.m_Id);
  m_lphWnd = param.m_lphWnd;
  m_Bar = param.m_Bar;
  m_Min = param.m_Min;
  m_Max = param.m_Max;
  m_Page = param.m_Page;
  m_bRedraw = param.m_bRedraw;
  SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE};
  si.nMin = m_Min;
  si.nMax = m_Max;
  si.nPage = static_cast<UINT>(m_Page);
  // Range and page are set even when the item itself is missing, as long as a driven window
  // exists.
  if (BarWindow()) SetScrollInfo(BarWindow(), BarType(), &si, m_bRedraw);
  // Subclassing again the window already carrying the procedure would save the control's own
  // procedure as the previous one.
  if (!m_hWnd || m_hSubclassed == m_hWnd) return;
  // A control attached again to a new window leaves the old one first.
  RestoreProc(CTRL_SCROLL_CLASS);
  InstallProc(CTRL_SCROLL_CLASS, &cCtrlScroll::SubclassProc);
}

LRESULT CALLBACK cCtrlScroll::SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = static_cast<cCtrlScroll*>(GetPropA(hwnd, CTRL_SCROLL_CLASS));
  if (!self) return DefWindowProcA(hwnd, message, wparam, lparam);
  // Kept before RestoreProc clears m_lpPrevProc on WM_DESTROY.
  WNDPROC prev = self->m_lpPrevProc;
  switch (message) {
    case WM_RBUTTONUP:
      // Not passed on, so the control shows no context menu.
      return 0;
    case WM_DESTROY:
      self->RestoreProc(CTRL_SCROLL_CLASS);
      break;
  }
  return CallWindowProcA(prev, hwnd, message, wparam, lparam);
}

int cCtrlScroll::GetPos() const {
  HWND w = BarWindow();
  if (!w) return 0;
  SCROLLINFO si = {sizeof si, SIF_POS};
  if (!GetScrollInfo(w, BarType(), &si)) return 0;
  return si.nPos;
}

void cCtrlScroll::SetPos(int pos) {
  HWND w = BarWindow();
  if (!w) return;
  SCROLLINFO si = {sizeof si, SIF_POS};
  si.nPos = pos;
  SetScrollInfo(w, BarType(), &si, m_bRedraw);
}

int cCtrlScroll::Step(int delta) {
  // SetScrollInfo clamps the position, so the result is read back. For example, with range 0..100,
  // page 10 and position 88, a delta of 5 asks for 93 and gets 91 (100 - 10 + 1).
  SetPos(GetPos() + delta);
  return GetPos();
}

int cCtrlScroll::Scroll(int delta) {
  int before = GetPos();
  // Gives 0 when the bar already sits at the end toward delta.
  return Step(delta) != before;
}

BOOL cCtrlScroll::ScrollBy(int delta) {
  if (!m_hWnd) return FALSE;
  SCROLLINFO si = {sizeof si, SIF_POS};
  // This method always works on the item's own SB_CTL bar, whatever window BarWindow names.
  if (!GetScrollInfo(m_hWnd, SB_CTL, &si)) return FALSE;
  const int before = si.nPos;
  si.fMask = SIF_POS;
  si.nPos = before + delta;
  SetScrollInfo(m_hWnd, SB_CTL, &si, TRUE);
  // The mask is set again before the read-back so that only the position is requested.
  si.fMask = SIF_POS;
  GetScrollInfo(m_hWnd, SB_CTL, &si);
  return si.nPos != before;
}

void cCtrlScroll::SetRange(int minimum, int maximum) {
  m_Min = minimum;
  m_Max = maximum;
  HWND w = BarWindow();
  if (!w) return;
  SCROLLINFO si = {sizeof si, SIF_RANGE};
  si.nMin = minimum;
  si.nMax = maximum;
  SetScrollInfo(w, BarType(), &si, m_bRedraw);
}

void cCtrlScroll::SetPage(int page) {
  m_Page = page;
  HWND w = BarWindow();
  if (!w) return;
  SCROLLINFO si = {sizeof si, SIF_PAGE};
  si.nPage = static_cast<UINT>(page);
  SetScrollInfo(w, BarType(), &si, m_bRedraw);
}

int cCtrlScroll::PosForCode(int code) const {
  HWND w = BarWindow();
  SCROLLINFO si = {sizeof si, SIF_ALL};
  if (!w || !GetScrollInfo(w, BarType(), &si)) return 0;
  // A page of 0 counts as 1, so page codes still move the position.
  int page = si.nPage > 0 ? static_cast<int>(si.nPage) : 1;
  switch (code) {
    case SB_LINEUP:
      return si.nPos - 1;
    case SB_LINEDOWN:
      return si.nPos + 1;
    case SB_PAGEUP:
      return si.nPos - page;
    case SB_PAGEDOWN:
      return si.nPos + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // nTrackPos is filled because SIF_ALL includes SIF_TRACKPOS.
      return si.nTrackPos;
    case SB_TOP:
      return si.nMin;
    case SB_BOTTOM:
      return si.nMax;
  }
  // Other codes (SB_ENDSCROLL, for one) keep the current position.
  return si.nPos;
}
