// Helper of the Editor's program tests (console program):
//   value             runs dialog 101 on 5 (1..999), prints "result value"
//   string            runs dialog 102 on "名前" (12 bytes), prints "result text"
//   busy              shows dialog 132 twice (the second replaces the first)
//                     for 3 s, prints the number of busy windows, hides it
//   copydata          sends the Editor's frame stray and malformed notices
//   game-path PATH    sets the project options to the configured Game PATH
//   activate TITLE    brings the window TITLE to the foreground (the display
//                     has no window manager to do it on a click)
//   foreground TITLE  exit code 0 when the window TITLE is the foreground
//   activate-game     the same for the Game's window (class "Kelvane",
//                     another caption than the Editor's frame)
//   stage PATH        reads a stage file through the data model and prints
//                     its name, size, palette sizes and every placed cell
//   common            prints the entry counts of the common palette
//   grow-common N     gives the common palette N block entries (copies of
//                     its last one)
//   palette-file P N  writes a stage palette file P with N block entries
//   canvas TITLE      prints the screen position of the map view of the
//                     stage editor window TITLE and of its toolbar
//   key TITLE KEY     brings the window TITLE to the foreground and posts it
//                     KEY (F5, F7, Escape, Return) as the keyboard would:
//                     without a window manager, keys typed into the X
//                     display do not always reach a window the Editor or
//                     the Game has just shown
//   key-game KEY      the same for the Game's window
//   close TITLE       posts WM_CLOSE to the window TITLE, as its close box does
//   close-frame       posts WM_CLOSE to the Editor's hidden frame window, as
//                     the taskbar's close, "end task" or taskkill does
//   box-text TITLE    prints the texts of the shown box TITLE, one a line
//   seq STEP...       several modes in one start ("until MODE ..." retries a
//                     mode for up to 5 s until it succeeds, "until-not" until
//                     it fails); stops at the first failing step
//   items FILE X Y    the placed item's name and commands in a stage file
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/dat_file.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/sheets/chara_flow_page_win32.h"
#include "editor/shell/input_dialogs_win32.h"

namespace {
int CountBusyWindows() {
  int n = 0;
  for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, "ステージの読み込み"); w;
       w = FindWindowExA(nullptr, w, nullptr, "ステージの読み込み"))
    n += IsWindowVisible(w) ? 1 : 0;
  return n;
}

void Pump(DWORD ms) {
  const DWORD end = GetTickCount() + ms;
  while (GetTickCount() < end) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(10);
  }
}

int SendNotices() {
  HWND frame = FindWindowA("Kelvane", "Kelvane");
  if (!frame) {
    std::printf("no frame\n");
    return 1;
  }
  const int32_t one = 1, zero = 0;
  struct Notice {
    ULONG_PTR type;
    const void* data;
    DWORD size;
  } notices[] = {{0, nullptr, 4}, {0, &one, 0}, {0, &one, 3},   {0, &zero, 4},
                 {7, &one, 4},    {1, &one, 4}, {1, nullptr, 0}};
  for (const Notice& n : notices) {
    COPYDATASTRUCT cds = {n.type, n.size, const_cast<void*>(n.data)};
    SendMessageA(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
  }
  // A WM_COPYDATA without a data block at all.
  SendMessageA(frame, WM_COPYDATA, 0, 0);
  std::printf("sent %d notices\n", static_cast<int>(sizeof notices / sizeof notices[0]) + 1);
  return 0;
}

// The Game's visible main window, or null.
HWND FindGameWindow() {
  for (HWND w = FindWindowExA(nullptr, nullptr, "Kelvane", nullptr); w;
       w = FindWindowExA(nullptr, w, "Kelvane", nullptr)) {
    char title[64] = "";
    GetWindowTextA(w, title, sizeof title);
    if (std::strcmp(title, "Kelvane") != 0 && IsWindowVisible(w)) return w;
  }
  return nullptr;
}

// Brings w to the foreground (the Editor translates its accelerators only
// in its active window) and posts the key's down and up messages. The
// activation reaches w's thread as a sent message, so it is served before
// the posted key. 0 when posted.
int PostKey(HWND w, const char* key) {
  static const struct {
    const char* name;
    UINT vk;
  } keys[] = {{"F5", VK_F5}, {"F7", VK_F7}, {"Escape", VK_ESCAPE}, {"Return", VK_RETURN}};
  UINT vk = 0;
  for (const auto& k : keys)
    if (std::strcmp(k.name, key) == 0) vk = k.vk;
  if (!w || !vk) return 1;
  SetForegroundWindow(w);
  const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)) << 16;
  const bool down = PostMessageA(w, WM_KEYDOWN, vk, scan | 1);
  const bool up = PostMessageA(w, WM_KEYUP, vk, scan | 0xC0000001);
  return down && up ? 0 : 1;
}

// The Editor's frame: class and caption are both the Editor's name.
const char kEditorFrameClass[] = "Kelvane";

// The static texts of the shown window title (a message box's question),
// one a line. 0 when the window shows.
int PrintBoxText(const char* title) {
  HWND box = FindWindowA(nullptr, title);
  if (!box || !IsWindowVisible(box)) return 1;
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    char cls[32] = "", text[1024] = "";
    GetClassNameA(c, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") != 0 || !GetWindowTextA(c, text, sizeof text)) continue;
    std::printf("%s\n", text);
  }
  return 0;
}

int SetGamePath(const char* path) {
  DatSetVersion(kDataVersion, 0);
  if (!PrjOptionData.Load(PathPrjOption.c_str())) return 1;
  PrjOptionData.m_bAutoGame = path[0] ? 0 : 1;
  PrjOptionData.m_strGamePath = path;
  return PrjOptionData.Save(PathPrjOption.c_str()) ? 0 : 1;
}
// One line per fact, for the shell to grep:
//   name NAME / size W H / palettes B C I / B x y graphic / C x y graphic
//   face / I x y graphic / inherit x y kind no (stage block palette)
int PrintStage(const char* path) {
  DatSetVersion(kDataVersion, 0);
  cEdStage stage;
  if (!stage.Load(path)) {
    std::printf("unreadable\n");
    return 1;
  }
  std::printf("name %s\nsize %d %d\n", stage.m_strName.c_str(), stage.m_nWidth, stage.m_nHeight);
  std::printf("palettes %d %d %d\n", stage.m_vBlockPal.Size(), stage.m_vCharaPal.Size(), stage.m_vItemPal.Size());
  std::printf("blockpal");
  for (const cEdBlock& b : stage.m_vBlockPal) std::printf(" %d", b.m_GraphicNo);
  std::printf("\n");
  for (int i = 1; i < stage.m_vBlockPal.Size(); ++i)
    std::printf("inherit %d %d %d\n", i, stage.m_vBlockPal[i].m_InheritKind, stage.m_vBlockPal[i].m_InheritNo);
  for (int y = 0; y < stage.m_nHeight; ++y)
    for (int x = 0; x < stage.m_nWidth; ++x) {
      const int c = stage.CellIndex(x, y);
      if (stage.m_vBlockCells[c].m_GraphicNo) std::printf("B %d %d %d\n", x, y, stage.m_vBlockCells[c].m_GraphicNo);
      if (stage.m_vCharaCells[c].m_GraphicNo)
        std::printf("C %d %d %d %d\n", x, y, stage.m_vCharaCells[c].m_GraphicNo, stage.m_vCharaCells[c].m_FaceRight);
      if (stage.m_vItemCells[c].m_GraphicNo) std::printf("I %d %d %d\n", x, y, stage.m_vItemCells[c].m_GraphicNo);
    }
  return 0;
}

int PrintCanvas(const char* title) {
  // The frame carries the Editor's name as well: the window with a map view.
  for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, title); w; w = FindWindowExA(nullptr, w, nullptr, title)) {
    HWND canvas = GetDlgItem(w, 1006), toolbar = GetDlgItem(w, 124);
    RECT c, t;
    if (!canvas || !toolbar || !IsWindowVisible(w) || !GetWindowRect(canvas, &c) || !GetWindowRect(toolbar, &t))
      continue;
    std::printf("%ld %ld %ld %ld\n", c.left, c.top, t.left, (t.top + t.bottom) / 2);
    return 0;
  }
  return 1;
}

// ---- The data sheets (driven by control id) ----

// The current page of the open property sheet that holds control id.
HWND SheetPage(int id) {
  HWND found = nullptr;
  struct Find {
    int id;
    HWND* out;
  } find = {id, &found};
  EnumWindows(
      [](HWND w, LPARAM l) -> BOOL {
        auto* f = reinterpret_cast<Find*>(l);
        if (!IsWindowVisible(w)) return TRUE;
        HWND page = reinterpret_cast<HWND>(SendMessageA(w, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (!page || !GetDlgItem(page, f->id)) return TRUE;
        *f->out = page;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&find));
  return found;
}

// sheet-text ID TEXT / sheet-click ID / sheet-press ok|apply|cancel /
// sheet-get ID: the data sheet's current page as a user works it.
int SheetCommand(const std::string& mode, int argc, char** argv) {
  if (mode == "sheet-press" && argc > 2) {
    HWND page = SheetPage(1021);
    const std::string b = argv[2];
    const WPARAM button = b == "ok" ? PSBTN_OK : b == "apply" ? PSBTN_APPLYNOW : PSBTN_CANCEL;
    return page && PostMessageA(GetParent(page), PSM_PRESSBUTTON, button, 0) ? 0 : 1;
  }
  const int id = argc > 2 ? std::atoi(argv[2]) : 0;
  HWND page = SheetPage(id);
  if (!page) return 1;
  if (mode == "sheet-text" && argc > 3) return SetDlgItemTextA(page, id, argv[3]) ? 0 : 1;
  if (mode == "sheet-click") {
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
    return 0;
  }
  if (mode == "sheet-get") {
    char text[256] = {};
    GetDlgItemTextA(page, id, text, sizeof text);
    std::printf("%s\n", text);
    return 0;
  }
  return 1;
}

// chara-names FILE: "N x y name" for every placed character, and
// "P i name" for every stage chara palette entry.
int PrintCharaNames(const char* path) {
  DatSetVersion(kDataVersion, 0);
  cEdStage stage;
  if (!stage.Load(path)) return 1;
  for (int i = 1; i < stage.m_vCharaPal.Size(); ++i)
    std::printf("P %d %s\n", i, stage.m_vCharaPal[i].m_Name.c_str());
  for (int y = 0; y < stage.m_nHeight; ++y)
    for (int x = 0; x < stage.m_nWidth; ++x) {
      const cEdChara& c = stage.m_vCharaCells[stage.CellIndex(x, y)];
      if (c.m_GraphicNo) std::printf("N %d %d %s\n", x, y, c.m_Name.c_str());
    }
  return 0;
}

// ---- Conditions, key conditions and flows ----
// sheet-tab N / sheet-post ID / sheet-list ID ROW: the sheet's tab, a
// button pressed without waiting (it may open a modal chooser), a row of a
// list made the only selected one. dlg-post TITLE ID / dlg-select TITLE ID
// ROW / dlg-open TITLE / dlg-close TITLE: a modal dialog of that title driven as a user
// would, or whether it shows. flows FILE X Y: the flows of a placed
// character, one line each: "F id keys:K… conds:C…". flow-dialog: runs
// "フローデータ" on two flows of its own.
int FlowCommand(const std::string& mode, int argc, char** argv) {
  if (mode == "sheet-tab" && argc > 2) {
    HWND page = SheetPage(1002);  // the first page's name, or the flow page's note
    if (!page) page = SheetPage(1417);
    return page && PostMessageA(GetParent(page), PSM_SETCURSEL, std::atoi(argv[2]), 0) ? 0 : 1;
  }
  if ((mode == "sheet-post" || mode == "sheet-list") && argc > 2) {
    const int id = std::atoi(argv[2]);
    HWND page = SheetPage(id);
    if (!page) return 1;
    if (mode == "sheet-post") return PostMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0) ? 0 : 1;
    const int row = argc > 3 ? std::atoi(argv[3]) : 0;
    SendDlgItemMessageA(page, id, LB_SETSEL, FALSE, -1);
    SendDlgItemMessageA(page, id, LB_SETSEL, TRUE, row);
    SendDlgItemMessageA(page, id, LB_SETCARETINDEX, row, 0);
    return PostMessageA(page, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), 0) ? 0 : 1;
  }
  if (mode.rfind("dlg-", 0) == 0 && argc > 2) {
    HWND dlg = FindWindowA(nullptr, argv[2]);
    if (!dlg || !IsWindowVisible(dlg)) return 1;
    if (mode == "dlg-open") return 0;
    if (mode == "dlg-close") return PostMessageA(dlg, WM_CLOSE, 0, 0) ? 0 : 1;
    const int id = argc > 3 ? std::atoi(argv[3]) : 0;
    if (mode == "dlg-post") return PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0) ? 0 : 1;
    // dlg-text TITLE ID TEXT: an edit's text, as typed; dlg-get TITLE ID
    // prints it.
    if (mode == "dlg-text" && argc > 4) return SetDlgItemTextA(dlg, id, argv[4]) ? 0 : 1;
    if (mode == "dlg-get") {
      char text[MAX_PATH] = {};
      if (!GetDlgItem(dlg, id)) return 1;
      GetDlgItemTextA(dlg, id, text, sizeof text);
      std::printf("%s\n", text);
      return 0;
    }
    if (mode == "dlg-select" && argc > 4) {
      SendDlgItemMessageA(dlg, id, CB_SETCURSEL, std::atoi(argv[4]), 0);
      return PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)))
                 ? 0
                 : 1;
    }
    return 1;
  }
  // commands FILE X Y: the commands of a placed character's flows, one line
  // each: "C kind", for a shot or sword also "f FORMATION P0,P1,P2 m MOVE".
  if (mode == "commands" && argc > 4) {
    DatSetVersion(kDataVersion, 0);
    cEdStage stage;
    if (!stage.Load(argv[2])) return 1;
    for (const cEdFlow& f : stage.m_vCharaCells[stage.CellIndex(std::atoi(argv[3]), std::atoi(argv[4]))].m_Flows)
      for (const cEdCommand& c : f.m_Commands) {
        std::printf("C %d", c.m_Kind);
        if (const cEdShot* s = c.m_Shot.get())
          std::printf(" f %d %d,%d,%d m %d", s->m_Formation, s->m_FormParams[0], s->m_FormParams[1],
                      s->m_FormParams[2], s->m_MoveType);
        std::printf("\n");
      }
    return 0;
  }
  if (mode == "flow-dialog") {  // "フローデータ" of an item command with 操作 "変更", ID C
    cVector<cEdFlow> flows(2);
    flows[0].m_Trigger = 3;
    cCharaFlowPage page(kFlowPageDialog, nullptr, &flows, 1, 3, nullptr);
    std::printf("%d\n", page.RunModal());
    return 0;
  }
  if (mode == "flows" && argc > 4) {
    DatSetVersion(kDataVersion, 0);
    cEdStage stage;
    if (!stage.Load(argv[2])) return 1;
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    for (const cEdFlow& f : stage.m_vCharaCells[stage.CellIndex(x, y)].m_Flows) {
      std::printf("F %d keys:", f.m_FlowId);
      for (const cEdKeyCondition& k : f.m_KeyConditions)
        for (int i = 0; i < k.m_Keys.Size(); ++i)
          if (k.m_Keys[i]) std::printf("%d=%d,", i, k.m_Keys[i]);
      std::printf(" conds:");
      for (const cEdCondition& c : f.m_Conditions) std::printf("%d,", c.m_Kind);
      std::printf("\n");
    }
    return 0;
  }
  // items FILE X Y: the item placed there, "N name", then one line per
  // command: "C kind item-flag params… flows:N".
  if (mode == "items" && argc > 4) {
    DatSetVersion(kDataVersion, 0);
    cEdStage stage;
    if (!stage.Load(argv[2])) return 1;
    const cEdItem& item = stage.m_vItemCells[stage.CellIndex(std::atoi(argv[3]), std::atoi(argv[4]))];
    std::printf("N %s\n", item.m_Name.c_str());
    for (const cEdCommand& c : item.m_Commands) {
      std::printf("C %d %d", c.m_Kind, c.m_IsItemCommand);
      for (int32_t p : c.m_Params) std::printf(" %d", p);
      std::printf(" flows:%d\n", c.m_SubFlows.Size());
    }
    return 0;
  }
  return 1;
}
}  // namespace

int RunMode(int argc, char** argv) {
  InitCommonControls();
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "value") {
    int value = 5;
    const int result = InputValue(nullptr, nullptr, &value, 1, 999, "データ数");
    std::printf("%d %d\n", result, value);
    return 0;
  }
  if (mode == "string") {
    std::string text = "名前";
    const int result = InputString(nullptr, nullptr, &text, 12, 1, "変数名の入力");
    std::printf("%d %s\n", result, text.c_str());
    return 0;
  }
  if (mode == "busy") {
    ShowBusy(nullptr, nullptr, "ステージを読み込んでいます...", "ステージの読み込み", 1);
    Pump(200);
    ShowBusy(nullptr, nullptr, "ステージを読み込んでいます...", "ステージの読み込み", 1);
    Pump(3000);
    std::printf("busy windows: %d\n", CountBusyWindows());
    HideBusy();
    Pump(100);
    std::printf("after hide: %d\n", CountBusyWindows());
    return 0;
  }
  if (mode == "copydata") return SendNotices();
  if (mode == "stage" && argc > 2) return PrintStage(argv[2]);
  if (mode == "enabled" && argc > 2) {
    for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, argv[2]); w; w = FindWindowExA(nullptr, w, nullptr, argv[2]))
      if (GetDlgItem(w, 1006)) {
        char fg[128] = "";
        GetWindowTextA(GetForegroundWindow(), fg, sizeof fg);
        std::printf("enabled %d foreground %s\n", IsWindowEnabled(w) ? 1 : 0, fg);
        return 0;
      }
    return 1;
  }
  if (mode == "common") {
    DatSetVersion(kDataVersion, 0);
    if (!CommonPalette.Load(PathCommonPalette.c_str())) return 1;
    std::printf("common %d %d %d\n", CommonPalette.m_vBlockPal.Size(), CommonPalette.m_vCharaPal.Size(),
                CommonPalette.m_vItemPal.Size());
    return 0;
  }
  if (mode == "grow-common" && argc > 2) {
    DatSetVersion(kDataVersion, 0);
    if (!CommonPalette.Load(PathCommonPalette.c_str())) return 1;
    const cEdBlock last = CommonPalette.m_vBlockPal.back();
    CommonPalette.m_vBlockPal.resize(std::atoi(argv[2]), last);
    return CommonPalette.Save(PathCommonPalette.c_str()) ? 0 : 1;
  }
  if (mode == "palette-file" && argc > 3) {
    DatSetVersion(kDataVersion, 0);
    cEdStage stage;
    cEdBlock block;
    block.m_GraphicNo = 7;
    stage.m_vBlockPal.assign(std::atoi(argv[3]), block);
    return stage.SavePaletteFile(argv[2]) ? 0 : 1;
  }
  if (mode == "canvas" && argc > 2) return PrintCanvas(argv[2]);
  if (mode == "game-path" && argc > 2) return SetGamePath(argv[2]);
  if (mode == "activate-game") {
    HWND w = FindGameWindow();
    return w && SetForegroundWindow(w) ? 0 : 1;
  }
  if (mode == "key" && argc > 3) return PostKey(FindWindowA(nullptr, argv[2]), argv[3]);
  if (mode == "key-game" && argc > 2) return PostKey(FindGameWindow(), argv[2]);
  if (mode == "close" && argc > 2) {
    HWND w = FindWindowA(nullptr, argv[2]);
    return w && PostMessageA(w, WM_CLOSE, 0, 0) ? 0 : 1;
  }
  if (mode == "close-frame") {
    HWND w = FindWindowA(kEditorFrameClass, kEditorFrameClass);
    return w && PostMessageA(w, WM_CLOSE, 0, 0) ? 0 : 1;
  }
  if (mode == "box-text" && argc > 2) return PrintBoxText(argv[2]);
  if (mode == "foreground" && argc > 2) {
    HWND w = FindWindowA(nullptr, argv[2]);
    return w && GetForegroundWindow() == w ? 0 : 1;
  }
  if (mode == "activate" && argc > 2) {
    HWND w = FindWindowA(nullptr, argv[2]);
    return w && SetForegroundWindow(w) ? 0 : 1;
  }
  if (mode == "sheet-tab" || mode == "sheet-post" || mode == "sheet-list" || mode.rfind("dlg-", 0) == 0 ||
      mode == "flows" || mode == "commands" || mode == "flow-dialog" || mode == "items")
    return FlowCommand(mode, argc, argv);
  if (mode.rfind("sheet-", 0) == 0) return SheetCommand(mode, argc, argv);
  if (mode == "chara-names" && argc > 2) return PrintCharaNames(argv[2]);
  std::printf(
      "usage: editor_shell_driver seq STEP...|value|string|busy|copydata|game-path PATH|activate TITLE|foreground TITLE|"
      "activate-game|key TITLE KEY|key-game KEY|close TITLE|close-frame|box-text TITLE\n");
  return 2;
}

namespace {
// "seq STEP...": several modes in one start, since every start of a Wine
// program costs about a second. A step is a mode with its arguments,
// separated by spaces; "until MODE ..." retries the mode for up to 5 s until
// it succeeds, "until-not MODE ..." until it fails. The run stops at the
// first step that fails and returns its status.
int RunSeq(int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    std::vector<std::string> words{argv[0]};
    std::istringstream in(argv[i]);
    for (std::string w; in >> w;) words.push_back(w);
    int want = -1;  // -1: run once; 0: until success; 1: until failure
    if (words.size() > 1 && (words[1] == "until" || words[1] == "until-not")) {
      want = words[1] == "until" ? 0 : 1;
      words.erase(words.begin() + 1);
    }
    std::vector<char*> args;
    for (std::string& w : words) args.push_back(&w[0]);
    args.push_back(nullptr);
    const int n = static_cast<int>(words.size());
    int rc = RunMode(n, args.data());
    for (int tries = 0; want >= 0 && (rc == 0) != (want == 0) && tries < 100; ++tries) {
      Sleep(50);
      rc = RunMode(n, args.data());
    }
    std::fflush(stdout);
    if (want == 1) rc = rc == 0 ? 1 : 0;
    if (rc != 0) return rc;
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "seq") == 0) return RunSeq(argc, argv);
  return RunMode(argc, argv);
}
