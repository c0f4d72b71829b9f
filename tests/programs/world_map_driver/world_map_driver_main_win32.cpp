// world_map_driver (console, in a project folder):
//   fixture         writes data\WorldMap.dat: 30 x 20 cells numbered by a
//                   pattern, one world template "テンプレ", a road at (2, 2)
//   dump FILE       prints a world map through the data model: "size W H",
//                   "start X Y", "C x y chip" of every non-zero cell,
//                   "E x y name type world" of every placed event,
//                   "T name" of every template
//   canvas TITLE    the screen position of the view (canvas 1006) and of the
//                   toolbar's middle (0 0 without one)
//   ctrl TITLE ID   "X Y ENABLED CHECKED TEXT": the screen centre of a control
//                   of the window TITLE, whether it is enabled and checked,
//                   and its text
//   colour TITLE ID INDEX
//                   "same" when the centre of the control shows colour
//                   INDEX of the project palette, else "differ R G B"
//   var N           the name of common variable N in data\GValInfo.dat
//   chooser TITLE   "ITEMS FILTER": the file rows the open file dialog
//                   TITLE lists and the text of its type filter
//   menu            exit code 0 while a popup menu is shown
//   bench           loads the project, makes a 200 x 150 map with an event
//                   on every fourth cell, opens the world map window and
//                   prints the median milliseconds of painting its view
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/dat_file.h"
#include "common/palette.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/gval_info.h"
#include "editor/data/project_load.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/world_edit_state.h"
#include "editor/tools/world_map_wnd_win32.h"
#include "tests/support/bench_clock_win32.h"

namespace {
int Fixture() {
  cEdWorldMap map;
  map.SetDefaults();
  map.SetSize(30, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) map.SetCell(x, y, (x + 2 * y) % 10 == 0 ? 0 : 1);
  // A recognisable block to pick: chips 2 3 4 over 5 6 7 at (10..12, 10..11).
  for (int j = 0; j < 3; ++j) {
    map.SetCell(10 + j, 10, 2 + j);
    map.SetCell(10 + j, 11, 5 + j);
  }
  map.m_Templates[0].m_strName = "テンプレ";
  map.m_Templates[0].m_Pages[0].m_nType = 0;
  map.m_Templates[0].m_Pages[0].m_nGraphic = 1;
  cEdWorldEvent road;
  road.m_strName = "みち";
  road.m_Pages[0].m_nType = 1;
  map.PutEvent(road, 2, 2);
  // Outside a 20 x 15 map: the settings dialog's shrinking drops it and
  // pulls the start cell in.
  cEdWorldEvent distant;
  distant.m_strName = "とおく";
  distant.m_Pages[0].m_nWorldNo = 9;
  map.PutEvent(distant, 25, 17);
  map.m_nStartX = 28;
  map.m_nStartY = 18;
  return map.Save(PathWorldMap.c_str()) ? 0 : 1;
}

int Dump(const char* path) {
  cEdWorldMap map;
  if (!map.Load(path)) return 1;
  std::printf("size %d %d\nstart %d %d\n", map.m_nWidth, map.m_nHeight, map.m_nStartX, map.m_nStartY);
  for (int y = 0; y < map.m_nHeight; ++y)
    for (int x = 0; x < map.m_nWidth; ++x)
      if (map.GetCell(x, y)) std::printf("C %d %d %d\n", x, y, map.GetCell(x, y));
  for (const cEdWorldEvent& e : map.m_Events)
    std::printf("E %d %d %s %d %d\n", e.m_nX, e.m_nY, e.m_strName.c_str(),
                e.m_Pages.empty() ? -1 : e.m_Pages[0].m_nType,
                e.m_Pages.empty() ? -1 : e.m_Pages[0].m_nWorldNo);
  for (const cEdWorldEvent& t : map.m_Templates) std::printf("T %s\n", t.m_strName.c_str());
  return 0;
}

int PrintCanvas(const char* title) {
  for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, title); w;
       w = FindWindowExA(nullptr, w, nullptr, title)) {
    HWND canvas = GetDlgItem(w, 1006), toolbar = GetDlgItem(w, 124);
    RECT c, t = {0, 0, 0, 0};
    if (!canvas || !IsWindowVisible(w) || !GetWindowRect(canvas, &c)) continue;
    if (toolbar) GetWindowRect(toolbar, &t);
    std::printf("%ld %ld %ld %ld\n", c.left, c.top, t.left, (t.top + t.bottom) / 2);
    return 0;
  }
  return 1;
}

HWND Window(const char* title) {
  for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, title); w;
       w = FindWindowExA(nullptr, w, nullptr, title))
    if (IsWindowVisible(w)) return w;
  return nullptr;
}

int PrintCtrl(const char* title, int id) {
  HWND w = Window(title);
  HWND c = w ? GetDlgItem(w, id) : nullptr;
  RECT r;
  if (!c || !GetWindowRect(c, &r)) return 1;
  char text[512] = {};
  // WM_GETTEXT reaches into the other program (GetWindowText would not).
  SendMessageA(c, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  const int checked = static_cast<int>(SendMessageA(c, BM_GETCHECK, 0, 0)) == BST_CHECKED ? 1 : 0;
  std::printf("%ld %ld %d %d %s\n", (r.left + r.right) / 2, (r.top + r.bottom) / 2,
              IsWindowEnabled(c) ? 1 : 0, checked, text);
  return 0;
}

int CheckColour(const char* title, int id, int index) {
  HWND w = Window(title);
  HWND c = w ? GetDlgItem(w, id) : nullptr;
  RECT r;
  uint8_t pal[256][4];
  if (!c || !GetWindowRect(c, &r) || !ReadBmpPalette(pal, "bmp\\plt\\Palette.bmp") || index < 0 ||
      index > 255)
    return 1;
  HDC dc = GetDC(nullptr);
  const COLORREF got = GetPixel(dc, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  ReleaseDC(nullptr, dc);
  const COLORREF want = RGB(pal[index][2], pal[index][1], pal[index][0]);
  if (got == want)
    std::printf("same\n");
  else
    std::printf("differ %d %d %d\n", GetRValue(got), GetGValue(got), GetBValue(got));
  return 0;
}

int PrintVar(int n) {
  cVector<cEdValInfo> list;
  if (!LoadValInfoList(list, PathGValInfo.c_str()) || n < 0 || n >= list.Size()) return 1;
  std::printf("%s\n", list[n].m_strName.c_str());
  return 0;
}

// The list view of a file dialog and its type filter combo box.
BOOL CALLBACK FindChooserParts(HWND child, LPARAM param) {
  HWND* parts = reinterpret_cast<HWND*>(param);
  char cls[64] = {};
  GetClassNameA(child, cls, sizeof cls);
  if (!parts[0] && std::strcmp(cls, "SysListView32") == 0) parts[0] = child;
  if (GetDlgCtrlID(child) == 0x470) parts[1] = child;  // cmb1: the file types
  return TRUE;
}

int PrintChooser(const char* title) {
  HWND w = Window(title);
  if (!w) return 1;
  HWND parts[2] = {nullptr, nullptr};
  EnumChildWindows(w, FindChooserParts, reinterpret_cast<LPARAM>(parts));
  if (!parts[0]) return 1;
  const int items = static_cast<int>(SendMessageA(parts[0], LVM_GETITEMCOUNT, 0, 0));
  char filter[256] = {};
  if (parts[1]) SendMessageA(parts[1], WM_GETTEXT, sizeof filter, reinterpret_cast<LPARAM>(filter));
  std::printf("%d %s\n", items, filter);
  return 0;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  char cls[64] = {}, text[128] = {};
  GetClassNameA(child, cls, sizeof cls);
  GetWindowTextA(child, text, sizeof text);
  std::printf("%d %s %d %s\n", GetDlgCtrlID(child), cls, IsWindowVisible(child) ? 1 : 0, text);
  return TRUE;
}

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

int Bench() {
  DatSetVersion(kDataVersion, 0);
  EditConfig.Load(PathEditConfig.c_str());
  if (!LoadProject()) {
    std::printf("no project here\n");
    return 1;
  }
  cEdWorldMap& map = WorldMapData;
  map.SetSize(200, 150);
  map.m_bBackImage = 1;
  map.m_Events.clear();
  int n = 0;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 200; ++x) {
      map.SetCell(x, y, (x + y) % 10);
      if ((x + y * 200) % 4) continue;
      cEdWorldEvent e;
      e.m_Pages[0].m_nType = 0;
      e.m_Pages[0].m_nWorldNo = 1 + n++ % 999;
      e.m_Pages[0].m_nGraphic = n % 8;
      e.m_nX = x;
      e.m_nY = y;
      map.m_Events.push_back(e);
    }
  WorldEditState.Reset(map);
  EditConfig.m_WorldMapPos.m_bValid = 0;
  cWorldMapWnd* wnd = new cWorldMapWnd(nullptr, &WndList);
  WorldMapWnd = wnd;
  wnd->Create(0, 1);
  Pump();
  if (!wnd->m_hWnd) {
    std::printf("no world map window\n");
    return 1;
  }
  std::printf("world map %d x %d with %d events, view %ld x %ld (a 60-fps frame: 16.7 ms)\n", map.m_nWidth,
              map.m_nHeight, static_cast<int>(map.m_Events.size()), wnd->m_ContentSize.cx,
              wnd->m_ContentSize.cy);
  const int views[][2] = {{0, 0}, {90, 70}, {180, 135}};
  for (const auto& v : views) {
    wnd->m_nScrollX = v[0];
    wnd->m_nScrollY = v[1];
    const double ms = MedianMs(31, [&] { wnd->OnPaint(); });
    std::printf("OnPaint at (%d, %d): median %.2f ms\n", v[0], v[1], ms);
  }
  WorldEditState.ClearHistory();
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  InitCommonControls();
  DatSetVersion(kDataVersion, 0);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "fixture") return Fixture();
  if (mode == "dump" && argc > 2) return Dump(argv[2]);
  if (mode == "canvas" && argc > 2) return PrintCanvas(argv[2]);
  if (mode == "bench") return Bench();
  if (mode == "ctrl" && argc > 3) return PrintCtrl(argv[2], std::atoi(argv[3]));
  if (mode == "colour" && argc > 4) return CheckColour(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  if (mode == "children" && argc > 2) {
    HWND w = Window(argv[2]);
    std::printf("window %p\n", static_cast<void*>(w));
    if (w) EnumChildWindows(w, PrintChild, 0);
    return 0;
  }
  if (mode == "menu") {
    HWND m = FindWindowA("#32768", nullptr);
    return m && IsWindowVisible(m) ? 0 : 1;
  }
  if (mode == "var" && argc > 2) return PrintVar(std::atoi(argv[2]));
  if (mode == "chooser" && argc > 2) return PrintChooser(argv[2]);
  std::printf("usage: world_map_driver fixture | dump FILE | canvas TITLE | bench\n");
  return 2;
}
