// Helper of the Editor's window tests (console program); several commands
// may follow each other separated by "--". TITLE names a
// top-level window by its exact caption; ID a control anywhere inside it
// (the pages of a tabbed window included); numbers are decimal.
//   status TITLE              the status bar's text
//   checked TITLE CMD         1 when the toolbar button CMD is checked
//   enabled TITLE ID          1 when the control is enabled
//   post TITLE MSG WP LP      posts a message to the window
//   post-item TITLE ID MSG WP LP   posts a message to the control
//   send-item TITLE ID MSG WP LP   sends it and prints the result
//   command TITLE CMD         posts WM_COMMAND CMD (a menu item's)
//   click TITLE ID            posts the button's BN_CLICKED to its dialog
//   settext TITLE ID TEXT     sets the control's text
//   gettext TITLE ID          prints the control's text
//   rect TITLE                the window's left top right bottom
//   visible TITLE             1 when the window is shown
//   active                    the caption of the active (foreground) window,
//                             "-" when none is, and the id of the control
//                             with the keyboard focus ("-" when none has it)
//   above TITLE OTHER         1 when window TITLE lies above window OTHER in
//                             the Z order
//   item-visible TITLE ID     1 when control ID (of the page shown first) is shown
//   move TITLE X Y            moves the window
//   lclick TITLE X Y / rclick TITLE X Y   a click at a client point
//   canvas-click TITLE X Y [right|drag X2 Y2]   a click (or a left drag)
//                             at canvas point (X, Y) of the window's map
//                             view or palette grid (canvas 1006)
//   name-palette PATH N       gives the stage's block palette N entries
//                             named e0, e1, ... (copies of entry 1)
//   grow-all PATH N           every palette of the stage and the common
//                             palette gets N entries (copies of the last)
//   stage PATH                the stage's size, scroll limits, frame rate,
//                             undo depth, block palette and backgrounds
//   config                    the six palette placements of EditConfig
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/dat_file.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"

namespace {

HWND Top(const char* title) {
  for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, title); w; w = FindWindowExA(nullptr, w, nullptr, title))
    if (IsWindowVisible(w)) return w;
  return FindWindowA(nullptr, title);
}

struct cFind {
  int id;
  HWND found;
};
BOOL CALLBACK FindChild(HWND w, LPARAM p) {
  cFind* f = reinterpret_cast<cFind*>(p);
  // A control of the page shown wins over one of a hidden page.
  if (GetDlgCtrlID(w) == f->id && (!f->found || (!IsWindowVisible(f->found) && IsWindowVisible(w)))) f->found = w;
  return TRUE;
}
HWND Item(const char* title, int id) {
  HWND top = Top(title);
  if (!top) return nullptr;
  cFind f = {id, nullptr};
  EnumChildWindows(top, FindChild, reinterpret_cast<LPARAM>(&f));
  return f.found;
}

// The status bar's simple text, read through a buffer in its process.
int PrintStatus(HWND top) {
  HWND bar = top ? FindWindowExA(top, nullptr, STATUSCLASSNAMEA, nullptr) : nullptr;
  if (!bar) return 1;
  DWORD pid = 0;
  GetWindowThreadProcessId(bar, &pid);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (!process) return 1;
  char text[512] = "";
  void* remote = VirtualAllocEx(process, nullptr, sizeof text, MEM_COMMIT, PAGE_READWRITE);
  if (remote) {
    // The simple text; Wine keeps it as the first part's text.
    int part = SendMessageA(bar, SB_ISSIMPLE, 0, 0) ? SB_SIMPLEID : 0;
    if (LOWORD(SendMessageA(bar, SB_GETTEXTLENGTHA, part, 0)) == 0) part = 0;
    SendMessageA(bar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(remote));
    SIZE_T read = 0;
    ReadProcessMemory(process, remote, text, sizeof text - 1, &read);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  std::printf("%s\n", text);
  return remote ? 0 : 1;
}

int PrintStage(const char* path) {
  DatSetVersion(kDataVersion, 0);
  cEdStage s;
  if (!s.Load(path)) {
    std::printf("unreadable\n");
    return 1;
  }
  std::printf("size %d %d\n", s.m_nWidth, s.m_nHeight);
  std::printf("scroll %d %d %d %d %d %d %d %d\n", s.m_bScrollMinX, s.m_nScrollMinX, s.m_bScrollMaxX, s.m_nScrollMaxX,
              s.m_bScrollMinY, s.m_nScrollMinY, s.m_bScrollMaxY, s.m_nScrollMaxY);
  std::printf("framerate %d\nundo %d\n", s.m_nFrameRate, s.m_nUndoDepth);
  int cells = 0;
  for (const cEdBlock& b : s.m_vBlockCells) cells += b.m_GraphicNo != 0;
  std::printf("blockcells %d\nblockcount %d\nblockpal", cells, s.m_vBlockPal.Size());
  for (const cEdBlock& b : s.m_vBlockPal) std::printf(" %s", b.m_Name.c_str());
  std::printf("\nbackgrounds %d\n", s.m_vBackgrounds.Size());
  for (const cEdBackground& b : s.m_vBackgrounds)
    std::printf("back %d %d %d %s\n", b.m_bShowAtStart, b.m_bUseColor, b.m_nColor, b.m_strFile.c_str());
  return 0;
}

int PrintConfig() {
  DatSetVersion(kDataVersion, 0);
  if (!EditConfig.Load(PathEditConfig.c_str())) return 1;
  const cEdWindowPos* pos[6] = {&EditConfig.m_ComBlockPalPos, &EditConfig.m_StgBlockPalPos,
                                &EditConfig.m_ComCharaPalPos, &EditConfig.m_StgCharaPalPos,
                                &EditConfig.m_ComItemPalPos,  &EditConfig.m_StgItemPalPos};
  for (const cEdWindowPos* p : pos) std::printf("pos %d %d %d %d %d\n", p->m_bValid, p->m_nX, p->m_nY, p->m_nW, p->m_nH);
  return 0;
}

int Click(HWND w, int x, int y, UINT down, UINT up, WPARAM key) {
  if (!w) return 1;
  const LPARAM at = MAKELPARAM(x, y);
  PostMessageA(w, WM_MOUSEMOVE, 0, at);
  PostMessageA(w, down, key, at);
  PostMessageA(w, up, 0, at);
  return 0;
}

long Num(const char* s) { return std::strtol(s, nullptr, 10); }

// Posts the mouse messages of a click (or a left drag to x2, y2) at canvas
// point (x, y) to the window that owns the canvas.
int CanvasClick(const char* title, int x, int y, const char* how, int x2, int y2) {
  HWND top = Top(title);
  HWND canvas = top ? GetDlgItem(top, 1006) : nullptr;
  if (!canvas) return 1;
  POINT a = {x, y}, b = {x2, y2};
  MapWindowPoints(canvas, top, &a, 1);
  MapWindowPoints(canvas, top, &b, 1);
  const bool right = how && std::strcmp(how, "right") == 0;
  const bool drag = how && std::strcmp(how, "drag") == 0;
  PostMessageA(top, WM_MOUSEMOVE, 0, MAKELPARAM(a.x, a.y));
  PostMessageA(top, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, MAKELPARAM(a.x, a.y));
  if (drag) {
    PostMessageA(top, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((a.x + b.x) / 2, (a.y + b.y) / 2));
    PostMessageA(top, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(b.x, b.y));
    a = b;
  }
  PostMessageA(top, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, MAKELPARAM(a.x, a.y));
  return 0;
}

int NamePalette(const char* path, int n) {
  DatSetVersion(kDataVersion, 0);
  cEdStage s;
  if (!s.Load(path) || s.m_vBlockPal.Size() < 2) return 1;
  const cEdBlock model = s.m_vBlockPal[1];
  s.m_vBlockPal.resize(n, model);
  for (int i = 0; i < n; ++i) s.m_vBlockPal[i].m_Name = "e" + std::to_string(i);
  return s.Save(path) ? 0 : 1;
}

template <class T>
void Grow(cVector<T>& list, int n) {
  if (list.Size() > 0) list.resize(n, list.back());
}
int GrowAll(const char* path, int n) {
  DatSetVersion(kDataVersion, 0);
  cEdStage s;
  if (!s.Load(path) || !CommonPalette.Load(PathCommonPalette.c_str())) return 1;
  Grow(s.m_vBlockPal, n), Grow(s.m_vCharaPal, n), Grow(s.m_vItemPal, n);
  Grow(CommonPalette.m_vBlockPal, n), Grow(CommonPalette.m_vCharaPal, n), Grow(CommonPalette.m_vItemPal, n);
  return s.Save(path) && CommonPalette.Save(PathCommonPalette.c_str()) ? 0 : 1;
}

}  // namespace

namespace {
// One command: argv[1] is its name, as on the command line.
int RunOne(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "status" && argc > 2) return PrintStatus(Top(argv[2]));
  if (mode == "checked" && argc > 3) {
    HWND bar = Item(argv[2], 122);
    if (!bar) return 1;
    std::printf("%d\n", SendMessageA(bar, TB_ISBUTTONCHECKED, Num(argv[3]), 0) ? 1 : 0);
    return 0;
  }
  if (mode == "enabled" && argc > 3) {
    HWND item = Item(argv[2], Num(argv[3]));
    if (!item) return 1;
    std::printf("%d\n", IsWindowEnabled(item) ? 1 : 0);
    return 0;
  }
  if (mode == "post" && argc > 5) {
    HWND w = Top(argv[2]);
    return w && PostMessageA(w, Num(argv[3]), Num(argv[4]), Num(argv[5])) ? 0 : 1;
  }
  if ((mode == "post-item" || mode == "send-item") && argc > 6) {
    HWND w = Item(argv[2], Num(argv[3]));
    if (!w) return 1;
    if (mode == "post-item") return PostMessageA(w, Num(argv[4]), Num(argv[5]), Num(argv[6])) ? 0 : 1;
    std::printf("%ld\n", static_cast<long>(SendMessageA(w, Num(argv[4]), Num(argv[5]), Num(argv[6]))));
    return 0;
  }
  if (mode == "command" && argc > 3) {
    HWND w = Top(argv[2]);
    return w && PostMessageA(w, WM_COMMAND, Num(argv[3]), 0) ? 0 : 1;
  }
  if (mode == "click" && argc > 3) {
    HWND item = Item(argv[2], Num(argv[3]));
    if (!item) return 1;
    return PostMessageA(GetParent(item), WM_COMMAND, MAKEWPARAM(Num(argv[3]), BN_CLICKED),
                        reinterpret_cast<LPARAM>(item))
               ? 0
               : 1;
  }
  if (mode == "settext" && argc > 4) {
    HWND item = Item(argv[2], Num(argv[3]));
    return item && SetWindowTextA(item, argv[4]) ? 0 : 1;
  }
  if (mode == "gettext" && argc > 3) {
    HWND item = Item(argv[2], Num(argv[3]));
    char text[512] = "";
    if (!item) return 1;
    GetWindowTextA(item, text, sizeof text);
    std::printf("%s\n", text);
    return 0;
  }
  if (mode == "rect" && argc > 2) {
    RECT r;
    HWND w = Top(argv[2]);
    if (!w || !GetWindowRect(w, &r)) return 1;
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
    return 0;
  }
  if (mode == "item-visible" && argc > 3) {
    HWND w = Item(argv[2], Num(argv[3]));
    std::printf("%d\n", w && IsWindowVisible(w) ? 1 : 0);
    return 0;
  }
  if (mode == "visible" && argc > 2) {
    HWND w = FindWindowA(nullptr, argv[2]);
    std::printf("%d\n", w && IsWindowVisible(w) ? 1 : 0);
    return 0;
  }
  if (mode == "active") {
    char text[256] = "";
    HWND w = GetForegroundWindow();
    if (w) GetWindowTextA(w, text, sizeof text);
    GUITHREADINFO info = {sizeof info};
    const bool focus = w && GetGUIThreadInfo(GetWindowThreadProcessId(w, nullptr), &info) && info.hwndFocus;
    std::printf("%s %s\n", w ? text : "-", focus ? std::to_string(GetDlgCtrlID(info.hwndFocus)).c_str() : "-");
    return 0;
  }
  if (mode == "above" && argc > 3) {
    HWND w = Top(argv[2]), other = Top(argv[3]);
    if (!w || !other) return 1;
    int above = 0;
    for (HWND h = GetWindow(w, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT))
      if (h == other) above = 1;
    std::printf("%d\n", above);
    return 0;
  }
  if (mode == "move" && argc > 4) {
    HWND w = Top(argv[2]);
    return w && SetWindowPos(w, nullptr, Num(argv[3]), Num(argv[4]), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)
               ? 0
               : 1;
  }
  if (mode == "lclick" && argc > 4) return Click(Top(argv[2]), Num(argv[3]), Num(argv[4]), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
  if (mode == "rclick" && argc > 4) return Click(Top(argv[2]), Num(argv[3]), Num(argv[4]), WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
  if (mode == "canvas-click" && argc > 4)
    return CanvasClick(argv[2], Num(argv[3]), Num(argv[4]), argc > 5 ? argv[5] : nullptr, argc > 7 ? Num(argv[6]) : 0,
                       argc > 7 ? Num(argv[7]) : 0);
  if (mode == "name-palette" && argc > 3) return NamePalette(argv[2], Num(argv[3]));
  if (mode == "grow-all" && argc > 3) return GrowAll(argv[2], Num(argv[3]));
  if (mode == "stage" && argc > 2) return PrintStage(argv[2]);
  if (mode == "config") return PrintConfig();
  std::printf("usage: editor_window_driver status|checked|enabled|post|post-item|send-item|command|click|settext|"
              "gettext|rect|visible|active|above|move|lclick|rclick|canvas-click|name-palette|grow-all|stage|config ...\n");
  return 2;
}
}  // namespace

// Several commands separated by "--" run in one start, in order, each
// after a pause of 50 ms; the result is that of the last one that failed.
int main(int argc, char** argv) {
  InitCommonControls();
  int result = 0;
  for (int begin = 1; begin < argc;) {
    int end = begin;
    while (end < argc && std::strcmp(argv[end], "--") != 0) ++end;
    char* saved = argv[begin - 1];
    argv[begin - 1] = argv[0];
    const int r = RunOne(end - begin + 1, argv + begin - 1);
    argv[begin - 1] = saved;
    if (r) result = r;
    std::fflush(stdout);
    begin = end + 1;
    if (begin < argc) Sleep(50);
  }
  return result;
}
