// What the Windows tests do to a dialog's controls as a user would, by
// messages: press, post, select a combo row, type into an edit, set a box;
// and what they read back: selection, count, text, enabled, visible style.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

namespace dialog_messages {

// WM_COMMAND from the control with that notification, sent.
inline void Command(HWND h, int id, int code = BN_CLICKED) {
  SendMessageA(h, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(h, id)));
}
// A button click posted (the dialog may open a modal one).
inline void Post(HWND h, int id) { PostMessageA(h, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
inline void Select(HWND h, int id, int row) {
  SendDlgItemMessageA(h, id, CB_SETCURSEL, row, 0);
  Command(h, id, CBN_SELCHANGE);
}
inline void Type(HWND h, int id, const char* text) {
  SetDlgItemTextA(h, id, text);
  Command(h, id, EN_UPDATE);
}
inline void Check(HWND h, int id, bool on) {
  CheckDlgButton(h, id, on ? BST_CHECKED : BST_UNCHECKED);
  Command(h, id);
}
inline int Sel(HWND h, int id) { return static_cast<int>(SendDlgItemMessageA(h, id, CB_GETCURSEL, 0, 0)); }
inline int Count(HWND h, int id) { return static_cast<int>(SendDlgItemMessageA(h, id, CB_GETCOUNT, 0, 0)); }
// The captions of the dialogs that stayed open after PostEscape.
inline std::vector<std::string>& EscapeIgnored() {
  static std::vector<std::string> captions;
  return captions;
}
inline void CALLBACK CloseAfterIgnoredEscape(HWND h, UINT, UINT_PTR id, DWORD) {
  KillTimer(h, id);
  char caption[128] = {};
  GetWindowTextA(h, caption, sizeof caption);
  EscapeIgnored().push_back(caption);
  PostMessageA(h, WM_CLOSE, 0, 0);
}
// Escape as the keyboard gives it: a key-down for the dialog, which the
// dialog manager's message loop turns into IDCANCEL. A dialog still open
// half a second later (its own timer fires) is noted in EscapeIgnored()
// and closed by its close box, so that the test goes on.
inline void PostEscape(HWND h) {
  PostMessageA(h, WM_KEYDOWN, VK_ESCAPE, 0);
  SetTimer(h, 0x4553, 500, CloseAfterIgnoredEscape);
}
inline bool Checked(HWND h, int id) { return IsDlgButtonChecked(h, id) == BST_CHECKED; }
inline std::string Text(HWND h, int id) {
  char buf[256] = {};
  GetDlgItemTextA(h, id, buf, sizeof buf);
  return buf;
}
inline bool On(HWND h, int id) { return IsWindowEnabled(GetDlgItem(h, id)) != FALSE; }
// The control's own visibility (a dialog shows only after its first steps).
inline bool Shown(HWND h, int id) { return (GetWindowLongA(GetDlgItem(h, id), GWL_STYLE) & WS_VISIBLE) != 0; }
// The range of an up-down control.
inline std::pair<int, int> SpinRange(HWND h, int id) {
  int lo = 0, hi = 0;
  SendDlgItemMessageA(h, id, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
  return {lo, hi};
}

}  // namespace dialog_messages
