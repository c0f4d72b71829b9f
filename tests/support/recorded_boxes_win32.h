// The Windows tests' message boxes recorded instead of shown (set
// MsgBoxDisplayHook = RecordBox), and a pump of the waiting messages
// through a window list, as the Editor's loop runs them.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "common/wnd_list_win32.h"

inline std::vector<std::string>& RecordedBoxes() {
  static std::vector<std::string> boxes;
  return boxes;
}
inline int RecordBox(void*, const char* text, const char*, unsigned) {
  RecordedBoxes().push_back(text);
  return IDOK;
}
inline void Pump(cWndList* list) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (list && list->PreTranslate(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
