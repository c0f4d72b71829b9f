// cCtrl, the base of every dialog control object: it binds one dialog item
// to an item of data and answers the dialog's calls (show the data, take it
// back, react to a change, a notification, a scroll, a key). The dialog
// (cDlg) routes notifications by the control's kind. This file also holds
// the plain control and the dialog-item text helpers.
#pragma once
#include <windows.h>

#include <string>

class cDlg;

// Control kinds; the kind decides how cDlg::OnCommand routes notifications.
enum {
  kCtrlStatic = 0,
  kCtrlPlain = 1,
  kCtrlEditVal = 2,
  kCtrlText = 3,
  kCtrlPicture = 4,
  kCtrlCheck = 5,
  kCtrlCombo = 7,
  kCtrlList = 8,
  kCtrlSpin = 9,
  kCtrlSlider = 10,
  kCtrlScroll = 11,
};

// Controls may be copied only before they are attached (dialogs fill their
// vectors of control groups before the window opens); an attached control
// is tied to its item by its address.
class cCtrl {
 public:
  cCtrl() = default;
  cCtrl(const cCtrl&) = default;
  cCtrl& operator=(const cCtrl&) = default;

  // Virtual operations, in this order, with the base behaviour.
  virtual ~cCtrl() = default;
  virtual void Enable(BOOL enable);  // EnableWindow
  virtual void ShowData() {}         // data to control
  virtual void TakeData() {}         // control to data
  virtual void OnUpdate() {}         // the change notification
  virtual BOOL OnNotify(WPARAM wparam, LPARAM lparam) { return FALSE; }
  virtual BOOL OnScroll(WPARAM code, LPARAM lparam) { return FALSE; }
  virtual void OnReserved() {}
  virtual void Redraw() {}  // list controls redraw
  virtual void OnKillFocus() {}
  virtual void OnAfterCommand() {}  // list controls, after every command
  virtual void OnKeyDown(WPARAM key, LPARAM lparam, int ctrl_held) {}
  // Record lists: how many edits their records have had (it only grows;
  // a selection never counts). Other controls: 0.
  virtual int EditCount() const { return 0; }

  // Binds to the dialog's item: stores the dialog, its window and the id,
  // clears the tip text, finds the item window and records its position.
  void Attach(cDlg* dlg, int id);
  // Screen position from the window rectangle, and the position in the
  // dialog's client area.
  void UpdatePos();
  // Sets the window to its dialog position with a new size.
  void Resize(int w, int h);
  // Moves the window in the dialog keeping its size, and stores the place.
  void MoveTo(int x, int y);
  // 1 when the screen point lies in the control's rectangle, edges included.
  int HitTest(POINT screen) const;
  void Show(BOOL show);
  void RemoveStyle(DWORD bits);
  int HasStyle(DWORD bits) const;
  // 1 when WS_DISABLED is clear.
  int IsEnabled() const;
  void SetWindowText(const char* text);
  void SetText(const std::string& text);
  // Formats into 1,024 bytes (cut, never overflowing) and sets the text.
  void Printf(const char* format, ...);
  // Reads at most 1,023 bytes of the control's text.
  void GetWindowText(std::string& out) const;
  // Sets the tip text and shows it over the control from now on (the
  // dialog's tooltip window). Call after Attach.
  void SetTip(const char* text);
  // Subclassing by the wrappers that need their control's messages: puts
  // proc on the control window, keeps the control object in the window
  // property `prop` and the previous procedure in m_lpPrevProc.
  void InstallProc(const char* prop, WNDPROC proc);
  // Gives the subclassed window its previous procedure back and removes the
  // property (when the window still carries this control); forgets both.
  // Called on WM_DESTROY and when the control goes first.
  void RestoreProc(const char* prop);

  cDlg* m_lpDlg = nullptr;
  HWND m_hDlg = nullptr;
  HWND m_hWnd = nullptr;
  WORD m_Id = 0;
  int m_Kind = kCtrlStatic;
  POINT m_Pos = {0, 0};  // in the dialog's client area
  POINT m_ScreenPos = {0, 0};
  std::string m_Tip;
  int m_bGuard = 0;  // set while the control rewrites its own text
  WNDPROC m_lpPrevProc = nullptr;
  HWND m_hSubclassed = nullptr;  // the window that carries InstallProc's procedure
  HMENU m_hMenu = nullptr;
};

// Attach parameters of controls that only need their id.
struct cCtrlIdParam {
  int m_Id = 0;
  void Set(int id) { m_Id = id; }
};
using cCtrlParam = cCtrlIdParam;

// A control without data binding (buttons and the like): dialogs find it by
// id in a group to enable, show or hide it.
class cCtrlPlain : public cCtrl {
 public:
  using tParam = cCtrlIdParam;
  cCtrlPlain() { m_Kind = kCtrlPlain; }
  using cCtrl::Attach;
  void Attach(cDlg* dlg, const cCtrlIdParam& param) { cCtrl::Attach(dlg, param.m_Id); }
};

// A static text without data binding, kept in a group like cCtrlPlain.
class cCtrlStatic : public cCtrl {
 public:
  using tParam = cCtrlIdParam;
  cCtrlStatic() { m_Kind = kCtrlStatic; }
  using cCtrl::Attach;
  void Attach(cDlg* dlg, const cCtrlIdParam& param) { cCtrl::Attach(dlg, param.m_Id); }
};

// A control with its attach parameters; dialogs keep vectors of these per
// control class and attach them in their OnInitDialog.
template <class C, class P = typename C::tParam>
struct cCtrlGroup {
  C m_Ctrl;
  P m_Param;
};

// Reads a dialog item's text through a 5,120-byte buffer: at most
// max_count - 1 bytes and never more than 5,119, never ending in half a
// double-byte character.
void GetDlgItemStr(HWND dlg, int id, std::string& out, int max_count);
void SetDlgItemStr(HWND dlg, int id, const std::string& text);
