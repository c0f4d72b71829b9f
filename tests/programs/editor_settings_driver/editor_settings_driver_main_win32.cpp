// Helper of the settings tests (console program). WINDOW is a top-level
// window's caption; a control ID is looked up in the sheet's current page,
// then in the window itself (a sheet's OK and Cancel, a window that is no
// sheet):
//   cmd WINDOW ID          posts the command ID to the window
//   page WINDOW N          selects page N of the sheet
//   click WINDOW ID        clicks the button or check box
//   text WINDOW ID TEXT    sets the edit's text
//   combo WINDOW ID N      selects row N of the drop-down list, as a user does
//   state WINDOW ID        prints "enabled checked" of the control (1 or 0)
//   press WINDOW BUTTON    presses ok, cancel or apply of the sheet
//   apply WINDOW           prints 1 when the sheet's Apply (0x3021) is
//                          enabled, else 0
//   tab WINDOW             prints the sheet's current tab
//   centre WINDOW ID       prints the screen point at the middle of the
//                          control (for a click of the mouse)
//   get WINDOW ID          prints the control's text
//   close WINDOW           posts WM_CLOSE, as the close box does
//   boxtext WINDOW         prints the texts of the message box WINDOW
//   list WINDOW ID         prints the rows of the list box
//   prj FILE / sys FILE    prints the project options / System data of FILE
//   anime FILE             prints each animation of an Anime.dat: "i name:"
//                          and its frames as " frame-time" (a "*" before a
//                          frame that runs the command)
//   animeset FILE          prints the frames of each slot of an
//                          AnimeSet.dat, one line a slot: "i/s: frames"
//   batch                  runs the commands of stdin, one a line, their
//                          arguments separated by tabs (CP932)
//   time WINDOW ID SHEET N posts the command ID to the window, waits for the
//                          sheet to show and selects its N pages from the
//                          last to the first; prints the milliseconds taken,
//                          in all and after the first page showed
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/dat_file.h"
#include "editor/data/data_paths.h"
#include "editor/data/database.h"
#include "editor/data/prj_option.h"
#include "editor/data/system_data.h"

namespace {
HWND Window(const char* title) {
  for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, title); w; w = FindWindowExA(nullptr, w, nullptr, title))
    if (IsWindowVisible(w)) return w;
  return FindWindowA(nullptr, title);
}

HWND Control(const char* title, int id) {
  HWND w = Window(title);
  if (!w) return nullptr;
  HWND page = reinterpret_cast<HWND>(SendMessageA(w, PSM_GETCURRENTPAGEHWND, 0, 0));
  if (page && GetParent(page) == w)
    if (HWND c = GetDlgItem(page, id)) return c;
  return GetDlgItem(w, id);  // the sheet's own buttons (IDOK, IDCANCEL)
}

std::string Texts(HWND box) {
  std::string all;
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char text[1024] = {};
    GetWindowTextA(c, text, sizeof text);
    if (text[0]) all += std::string(all.empty() ? "" : " | ") + text;
  }
  return all;
}

void PrintFlags(const cVector<uint8_t>& flags) {
  for (uint8_t f : flags) std::printf("%d", f);
}

int PrintPrj(const char* path) {
  DatSetVersion(kDataVersion, 0);
  cEdPrjOption o;
  if (!o.Load(path)) return 1;
  std::printf("auto %d\ngame %s\nverup %d\n", o.m_bAutoGame, o.m_strGamePath.c_str(), o.m_nVerUpSave);
  std::printf("sources");
  for (int v : o.m_nDefInheritPal) std::printf(" %d", v);
  std::printf("\n");
  for (int i = 0; i < kDefInheritCount; ++i) {
    std::printf("flags %d ", i);
    PrintFlags(o.m_bbDefInherit[i]);
    std::printf("\n");
  }
  std::printf("defblock %s\n", o.m_DefBlock.m_Name.c_str());
  std::printf("defitem %s\n", o.m_DefItem.m_Name.c_str());
  return 0;
}

int PrintSys(const char* path) {
  DatSetVersion(kDataVersion, 0);
  cEdSystem s;
  if (!s.Load(path)) return 1;
  std::printf("title %s\n", s.m_strTitle.c_str());
  std::printf("lives");
  for (int v : s.m_nLives) std::printf(" %d", v);
  std::printf("\n");
  for (int m = 0; m < s.m_Ranking.Size(); ++m) {
    std::printf("ranking %d %d ", m, s.m_Ranking[m].m_bOn);
    PrintFlags(s.m_Ranking[m].m_bbFlags);
    std::printf("\n");
  }
  for (int k = 0; k < s.m_vTerm.Size(); ++k) std::printf("term %d %s\n", k, s.m_vTerm[k].c_str());
  for (int i = 0; i < s.m_vIniItem.Size(); ++i)
    std::printf("ini %d %d %s %d %s\n", i, s.m_vIniItem[i].m_nType, s.m_vIniItem[i].m_strKey.c_str(),
                s.m_vIniItem[i].m_nDefault, s.m_vIniItem[i].m_strDefault.c_str());
  return 0;
}
void PrintFrames(const cEdAnime& anime) {
  for (const cEdAnimeFrame& f : anime.m_vFrames) std::printf(" %s%d-%d", f.m_bCommand ? "*" : "", f.m_nFrame, f.m_nTime);
  std::printf("\n");
}

int PrintAnime(const char* path) {
  DatSetVersion(kDataVersion, 0);
  cVector<cEdAnime> list;
  if (!LoadDatabaseFile(list, path)) return 1;
  for (int i = 0; i < list.Size(); ++i) {
    std::printf("%d %s:", i, list[i].m_strName.c_str());
    PrintFrames(list[i]);
  }
  return 0;
}

int PrintAnimeSet(const char* path) {
  DatSetVersion(kDataVersion, 0);
  cVector<cEdAnimeSet> list;
  if (!LoadDatabaseFile(list, path)) return 1;
  for (int i = 0; i < list.Size(); ++i)
    for (int k = 0; k < list[i].m_vAnime.Size(); ++k) {
      std::printf("%d/%d:", i, k);
      PrintFrames(list[i].m_vAnime[k]);
    }
  return 0;
}

int TimeSheet(const char* owner_title, int command, const char* sheet_title, int pages) {
  HWND owner = Window(owner_title);
  if (!owner) return 1;
  LARGE_INTEGER f, t0, t1;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t0);
  PostMessageA(owner, WM_COMMAND, command, 0);
  HWND sheet = nullptr;
  for (int i = 0; i < 30000 && !sheet; ++i) {
    HWND w = FindWindowA(nullptr, sheet_title);
    if (w && IsWindowVisible(w)) sheet = w;
    else Sleep(1);
  }
  if (!sheet) return 1;
  LARGE_INTEGER shown;
  QueryPerformanceCounter(&shown);
  for (int i = pages - 1; i >= 0; --i) SendMessageA(sheet, PSM_SETCURSEL, i, 0);
  SendMessageA(sheet, WM_NULL, 0, 0);
  QueryPerformanceCounter(&t1);
  std::printf("%.0f ms, of which %.0f ms after the first page showed\n",
              (t1.QuadPart - t0.QuadPart) * 1000.0 / f.QuadPart, (t1.QuadPart - shown.QuadPart) * 1000.0 / f.QuadPart);
  return 0;
}
}  // namespace

int Run(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "prj" && argc > 2) return PrintPrj(argv[2]);
  if (mode == "sys" && argc > 2) return PrintSys(argv[2]);
  if (mode == "anime" && argc > 2) return PrintAnime(argv[2]);
  if (mode == "animeset" && argc > 2) return PrintAnimeSet(argv[2]);
  if (argc < 3) return 2;
  if (mode == "time" && argc > 5) return TimeSheet(argv[2], std::atoi(argv[3]), argv[4], std::atoi(argv[5]));
  HWND w = Window(argv[2]);
  if (!w) {
    std::printf("no window\n");
    return 1;
  }
  if (mode == "cmd" && argc > 3) return PostMessageA(w, WM_COMMAND, std::atoi(argv[3]), 0) ? 0 : 1;
  if (mode == "page" && argc > 3) return SendMessageA(w, PSM_SETCURSEL, std::atoi(argv[3]), 0) ? 0 : 1;
  if (mode == "close") return PostMessageA(w, WM_CLOSE, 0, 0) ? 0 : 1;
  if (mode == "boxtext") {
    std::printf("%s\n", Texts(w).c_str());
    return 0;
  }
  if (mode == "apply") {
    HWND apply = GetDlgItem(w, 0x3021);
    if (!apply) return 1;
    std::printf("%d\n", IsWindowEnabled(apply) ? 1 : 0);
    return 0;
  }
  if (mode == "tab") {
    HWND tabs = reinterpret_cast<HWND>(SendMessageA(w, PSM_GETTABCONTROL, 0, 0));
    if (!tabs) return 1;
    std::printf("%d\n", static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0)));
    return 0;
  }
  if (mode == "press" && argc > 3) {
    const std::string b = argv[3];
    const int button = b == "ok" ? PSBTN_OK : b == "cancel" ? PSBTN_CANCEL : PSBTN_APPLYNOW;
    return PostMessageA(w, PSM_PRESSBUTTON, button, 0) ? 0 : 1;
  }
  if (argc < 4) return 2;
  const int id = std::atoi(argv[3]);
  HWND c = Control(argv[2], id);
  if (!c) {
    std::printf("no control %d\n", id);
    return 1;
  }
  if (mode == "click") {
    SendMessageA(c, BM_CLICK, 0, 0);
    return 0;
  }
  if (mode == "text" && argc > 4) {
    SendMessageA(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[4]));
    return 0;
  }
  if (mode == "combo" && argc > 4) {
    SendMessageA(c, CB_SETCURSEL, std::atoi(argv[4]), 0);
    SendMessageA(GetParent(c), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c));
    return 0;
  }
  if (mode == "centre") {
    RECT r;
    if (!GetWindowRect(c, &r)) return 1;
    std::printf("%d %d\n", static_cast<int>((r.left + r.right) / 2), static_cast<int>((r.top + r.bottom) / 2));
    return 0;
  }
  if (mode == "get") {
    // WM_GETTEXT: the control's own text (GetWindowText of another
    // program's edit box gives the text it was created with).
    char text[1024] = {};
    SendMessageA(c, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    std::printf("%s\n", text);
    return 0;
  }
  if (mode == "state") {
    std::printf("%d %d\n", IsWindowEnabled(c) ? 1 : 0, SendMessageA(c, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
    return 0;
  }
  if (mode == "list") {
    const int n = static_cast<int>(SendMessageA(c, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[1024] = {};
      if (SendMessageA(c, LB_GETTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
        SendMessageA(c, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      std::printf("%s\n", text);
    }
    return 0;
  }
  return 2;
}

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "batch") == 0) {
    int result = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, stdin)) {
      std::string text = line;
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      if (text.empty()) continue;
      std::vector<std::string> parts = {argv[0]};
      size_t start = 0;
      for (size_t tab; (tab = text.find('\t', start)) != std::string::npos; start = tab + 1)
        parts.push_back(text.substr(start, tab - start));
      parts.push_back(text.substr(start));
      std::vector<char*> args;
      for (std::string& part : parts) args.push_back(&part[0]);
      if (Run(static_cast<int>(args.size()), args.data()) != 0) result = 1;
      std::fflush(stdout);
    }
    return result;
  }
  return Run(argc, argv);
}
