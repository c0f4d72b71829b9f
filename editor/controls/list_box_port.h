// The narrow port through which the record list's logic (list_core.h)
// reaches its list box: the list-box messages it uses, the beep, the focus
// and the command it sends to its dialog. The Win32 build binds it to a real
// list box (ctrl_list_win32.h); tests bind it to a fake that acts as one.
#pragma once
#include <string>

// Virtual-key codes of the list keys (their Win32 values).
enum : int { kListKeyDelete = 0x2E };

class iListBoxPort {
 public:
  virtual ~iListBoxPort() = default;
  virtual void ResetContent() = 0;                      // LB_RESETCONTENT
  virtual void AddString(const std::string& text) = 0;  // LB_ADDSTRING
  virtual std::string GetText(int row) = 0;             // LB_GETTEXT ("" outside the rows)
  virtual int GetCount() = 0;                           // LB_GETCOUNT
  virtual int GetTopIndex() = 0;                        // LB_GETTOPINDEX
  virtual void SetTopIndex(int row) = 0;                // LB_SETTOPINDEX
  virtual int GetCurSel() = 0;                          // LB_GETCURSEL
  virtual void SetCurSel(int row) = 0;                  // LB_SETCURSEL
  virtual int GetSel(int row) = 0;                      // LB_GETSEL: >0 selected, 0 not, -1 outside
  virtual void SetSel(int select, int row) = 0;         // LB_SETSEL (row -1: every row)
  virtual int GetCaretIndex() = 0;                      // LB_GETCARETINDEX
  virtual void SetCaretIndex(int row) = 0;              // LB_SETCARETINDEX
  virtual int GetAnchorIndex() = 0;                     // LB_GETANCHORINDEX
  virtual void SetAnchorIndex(int row) = 0;             // LB_SETANCHORINDEX
  virtual void SetRedraw(int on) = 0;                   // WM_SETREDRAW
  // The row under a screen point, taken from the list box itself; -1 when
  // the point is outside its client area or below the last row.
  virtual int RowAtScreenPoint(int x, int y) = 0;
  virtual int HasFocus() = 0;  // GetFocus() is the list box
  virtual void SetFocus() = 0;
  virtual void Beep() = 0;  // MessageBeep(MB_OK)
  // WM_COMMAND with the id (notification 0, lParam 0) to the owning dialog.
  virtual void SendCommand(int id) = 0;
};
