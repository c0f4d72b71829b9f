// The requests a Windows-side test hands the xdotool driver of
// tests/programs/lib/driven_test.sh. When KV_XKEYS names a folder, the test
// writes one action a line into keys.req there (an xdotool command,
// "sleep S", or "shot NAME" for a screenshot kept as artifacts/NAME.png)
// and pumps its messages until the driver answers with keys.done.
#pragma once
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/wnd_list_win32.h"

// Dispatches the waiting messages, the window list's accelerators and
// dialog keys first.
inline void PumpDriven(cWndList* list) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (list && list->PreTranslate(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
// Pumps until done() holds, at most ms milliseconds; done()'s last answer.
inline bool PumpDrivenUntil(cWndList* list, const std::function<bool()>& done, int ms = 2000) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < static_cast<DWORD>(ms)) {
    PumpDriven(list);
    if (done()) return true;
    Sleep(5);
  }
  PumpDriven(list);
  return done();
}
// The driver's folder, empty when the test runs without it.
inline std::string DrivenFolder() {
  char folder[MAX_PATH] = {};
  return GetEnvironmentVariableA("KV_XKEYS", folder, sizeof folder) ? folder : "";
}
// Waits (pumping, at most 15 s) for the driver's answer to the last request.
inline bool DrivenDone(cWndList* list) {
  const std::string done = DrivenFolder() + "\\keys.done";
  const bool ok = PumpDrivenUntil(
      list, [&] { return GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES; }, 15000);
  DeleteFileA(done.c_str());
  return ok;
}
// Hands the actions to the driver; with wait, pumps until they have run.
inline bool DrivenRequest(cWndList* list, const std::vector<std::string>& lines, bool wait) {
  const std::string folder = DrivenFolder(), req = folder + "\\keys.req", tmp = req + ".tmp";
  DeleteFileA((folder + "\\keys.done").c_str());
  if (FILE* f = std::fopen(tmp.c_str(), "w")) {
    for (const std::string& line : lines) std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
  MoveFileA(tmp.c_str(), req.c_str());
  return !wait || DrivenDone(list);
}
// "mousemove X Y" to a screen point.
inline std::string MouseAt(POINT p) { return "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y); }
// The screen centre of a dialog's control.
inline POINT ControlCentre(HWND dlg, int id) {
  RECT r = {};
  GetWindowRect(GetDlgItem(dlg, id), &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
// The screen point of a list box row (a little inside its left end).
inline POINT ListRowPoint(HWND dlg, int id, int row) {
  HWND box = GetDlgItem(dlg, id);
  RECT r = {};
  SendMessageA(box, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
  POINT p = {r.left + 12, (r.top + r.bottom) / 2};
  ClientToScreen(box, &p);
  return p;
}
