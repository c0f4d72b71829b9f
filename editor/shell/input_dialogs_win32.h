// The small input dialogs every Editor window shares: one integer (101
// "値の入力"), one string (102 "文字列の入力"), and the button-less busy box
// (132) shown while a stage is read or written. Each runs through a free
// function that keeps at most one instance of its kind in a global slot.
#pragma once
#include <windows.h>

#include <string>

#include "common/ctrl_text_win32.h"
#include "common/ctrl_win32.h"
#include "common/dlg_win32.h"
#include "editor/controls/ctrl_edit_val_win32.h"

class cValueInputDlg : public cDlg {
 public:
  cValueInputDlg(cWnd* parent, cWndList* list, int* value, int minimum, int maximum, const char* caption);
  // Placed with its top-left corner at the screen position (x, y).
  cValueInputDlg(cWnd* parent, cWndList* list, int* value, int minimum, int maximum, const char* caption,
                 int x, int y);
  // Placed over (centre set: centred on) a list control of the parent.
  cValueInputDlg(cWnd* parent, cWndList* list, int* value, int minimum, int maximum, const char* caption,
                 cCtrl* anchor, int centre);
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

  int* m_lpValue;
  std::string m_strCaption;
  cCtrlGroup<cCtrlEditVal<int>> m_cgValue;

 private:
  void Setup(int* value, int minimum, int maximum, const char* caption);
  int m_bAt = 0;
  POINT m_At = {0, 0};
};

class cStringInputDlg : public cDlg {
 public:
  cStringInputDlg(cWnd* parent, cWndList* list, std::string* text, int maximum, int double_byte,
                  const char* caption);
  cStringInputDlg(cWnd* parent, cWndList* list, std::string* text, int maximum, int double_byte,
                  const char* caption, cCtrl* anchor, int centre);
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

  std::string* m_lpText;
  std::string m_strCaption;
  cCtrlGroup<cCtrlText> m_cgText;

 private:
  void Setup(std::string* text, int maximum, int double_byte, const char* caption);
};

class cBusyDlg : public cDlg {
 public:
  cBusyDlg(cWnd* parent, cWndList* list, const char* text, const char* caption, int wait_cursor);
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;

  std::string m_strText;
  std::string m_strCaption;
  cCtrlGroup<cCtrlStatic> m_cgStatic;
};

// The global slots: the dialog running now (or left over), and the busy
// window.
extern cValueInputDlg* CurValueInputDlg;
extern cStringInputDlg* CurStringInputDlg;
extern cBusyDlg* BusyWnd;

// Asks for one integer within minimum..maximum; 1 on OK (the value then
// holds the input), 0 otherwise (the value is unchanged). anchor: a list
// control of the parent to place the dialog at (centred with centre set),
// or null.
int InputValue(cWnd* parent, cWndList* list, int* value, int minimum, int maximum, const char* caption,
               cCtrl* anchor = nullptr, int centre = 0);
// The same dialog with its top-left corner at the screen position (x, y).
int InputValueAt(cWnd* parent, cWndList* list, int* value, int minimum, int maximum, const char* caption,
                 int x, int y);
// Asks for one string of at most maximum bytes (maximum characters of
// either width with double_byte set); 1 on OK.
int InputString(cWnd* parent, cWndList* list, std::string* text, int maximum, int double_byte,
                const char* caption, cCtrl* anchor = nullptr, int centre = 0);
// Replaces any busy window by a new one showing text under caption,
// created modeless with the other windows of the list disabled; with
// wait_cursor the hourglass is set.
void ShowBusy(cWnd* parent, cWndList* list, const char* text, const char* caption, int wait_cursor);
// Removes the busy window (the other windows are enabled again) and
// restores the arrow cursor.
void HideBusy();
