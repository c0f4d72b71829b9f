// Drop-down lists that cut their entries: each entry of every combo box of
// a dialog is measured in the font the combo draws with against the field
// that shows the selected entry while the list is closed. The lists are
// filled by the dialogs' own code, so a test opens the real dialog and
// looks at it; selecting each entry of each list in turn (with the
// dialog's CBN_SELCHANGE) also reaches the lists that change with another
// list's choice.
#pragma once
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace combo_fit {

enum { kChosenListMax = 40 };

inline std::vector<HWND> Combos(HWND dlg) {
  std::vector<HWND> out;
  for (HWND h = GetWindow(dlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
    char cls[32] = "";
    GetClassNameA(h, cls, sizeof cls);
    if (lstrcmpiA(cls, "ComboBox") == 0) out.push_back(h);
  }
  return out;
}

inline std::string Utf8(const std::wstring& w) {
  if (w.empty()) return std::string();
  int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), (int)w.size(), nullptr, 0, nullptr, nullptr);
  std::string s(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), (int)w.size(), &s[0], n, nullptr, nullptr);
  return s;
}

// The pixels the closed combo has for its text: the selection field less
// the margin and the focus frame the combo draws around the text.
inline int TextRoom(HWND combo) {
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  if (!GetComboBoxInfo(combo, &info)) return 0;
  return (info.rcItem.right - info.rcItem.left) - 4;
}

// Adds "dialog D combo C: "text" needs N px, has M px" for each entry of
// each combo of the dialog that is wider than its field.
inline void AddCutEntries(HWND dlg, int dialog_id, std::set<std::string>* out) {
  for (HWND combo : Combos(dlg)) {
    HFONT font = (HFONT)SendMessageW(combo, WM_GETFONT, 0, 0);
    HDC dc = GetDC(combo);
    HGDIOBJ old = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
    const int room = TextRoom(combo);
    const int count = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
      const int len = (int)SendMessageW(combo, CB_GETLBTEXTLEN, i, 0);
      if (len <= 0) continue;
      std::wstring text(len + 1, L'\0');
      SendMessageW(combo, CB_GETLBTEXT, i, (LPARAM)&text[0]);
      text.resize(len);
      SIZE sz = {0, 0};
      GetTextExtentPoint32W(dc, text.c_str(), len, &sz);
      if (sz.cx <= room) continue;
      char head[96];
      std::snprintf(head, sizeof head, "dialog %d combo %d: \"", dialog_id, GetDlgCtrlID(combo));
      char tail[64];
      std::snprintf(tail, sizeof tail, "\" needs %ld px, has %d px", sz.cx, room);
      out->insert(head + Utf8(text) + tail);
    }
    SelectObject(dc, old);
    ReleaseDC(combo, dc);
  }
}

// The cut entries of the dialog as it opened and after each entry of each
// of its enabled short lists is chosen (the long lists are numbered
// entries: variables, palettes, database records, which steer no other
// list); the choices stay made, so the caller cancels the dialog
// afterwards.
inline std::set<std::string> CutEntries(HWND dlg, int dialog_id) {
  std::set<std::string> out;
  AddCutEntries(dlg, dialog_id, &out);
  for (HWND combo : Combos(dlg)) {
    if (!IsWindowEnabled(combo)) continue;
    const int id = GetDlgCtrlID(combo);
    const int count = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
    if (count > kChosenListMax) continue;
    for (int i = 0; i < count; ++i) {
      SendMessageW(combo, CB_SETCURSEL, i, 0);
      SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)combo);
      AddCutEntries(dlg, dialog_id, &out);
    }
  }
  return out;
}

}  // namespace combo_fit
