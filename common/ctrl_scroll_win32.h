// cCtrlScroll: drives a scroll bar, either a scroll-bar control of a dialog
// or a standard bar of a window. The control is found again from its window
// through the property "CTRL_SCROLL_CLASS"; its subclass swallows right
// clicks (no context menu on a dialog's bars).
#pragma once
#include "common/ctrl_win32.h"

#define CTRL_SCROLL_CLASS "CTRL_SCROLL_CLASS"

struct cCtrlScrollParam {
  int m_Id = 0;
  HWND* m_lphWnd = nullptr;  // the window whose bar is driven; null: the control itself
  int m_Bar = SB_CTL;        // SB_HORZ or SB_VERT of that window
  int m_Min = 0, m_Max = 0, m_Page = 0;
  int m_bRedraw = TRUE;
  void Set(int id, HWND* driven, int bar, int minimum, int maximum, int page, int redraw) {
    m_Id = id;
    m_lphWnd = driven;
    m_Bar = bar;
    m_Min = minimum;
    m_Max = maximum;
    m_Page = page;
    m_bRedraw = redraw;
  }
};

class cCtrlScroll : public cCtrl {
 public:
  using tParam = cCtrlScrollParam;
  cCtrlScroll() { m_Kind = kCtrlScroll; }
  ~cCtrlScroll() override;

  // Binds the item, sets range and page on the driven bar, stores the
  // object in the item's property and subclasses the item (once per item
  // window).
  void Attach(cDlg* dlg, const cCtrlScrollParam& param);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  // The position moved by delta (the system clamps it); the new position.
  int Step(int delta);
  int GetPos() const;
  void SetPos(int pos);
  void SetRange(int minimum, int maximum);
  void SetPage(int page);
  // Moves by delta; 1 when the position changed.
  int Scroll(int delta);
  // Moves the scroll-bar control itself (SB_CTL, never a host window's
  // bar) by delta; TRUE when it moved, FALSE at the end of its range.
  BOOL ScrollBy(int delta);
  // The position a scroll message's code asks for (line, page, thumb, ends).
  int PosForCode(int code) const;
  // The window and bar type the control drives.
  HWND BarWindow() const;
  int BarType() const { return m_lphWnd ? m_Bar : SB_CTL; }

  HWND* m_lphWnd = nullptr;
  int m_Bar = SB_CTL;
  int m_Min = 0, m_Max = 0, m_Page = 0;
  int m_bRedraw = TRUE;
};
