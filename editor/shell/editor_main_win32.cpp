// Editor entry point: the process set-up, InitEditor (project, frame and
// stage editor window), the message loop with its idle tick, ExitEditor.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include <string>
#include <vector>

#include "common/bgm_win32.h"
#include "common/dat_file.h"
#include "common/dlg_win32.h"
#include "common/frame_timer.h"
#include "common/hook_win32.h"
#include "common/log.h"
#include "common/mci_winmm.h"
#include "common/msg_box.h"
#include "common/out_of_memory.h"
#include "common/platform.h"
#include "common/platform_win32.h"
#include "common/program_start_win32.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/gval_info.h"
#include "editor/data/project_load.h"
#include "editor/data/replaced_files.h"
#include "editor/sheets/data_sheets_win32.h"
#include "editor/shell/editor_shell_win32.h"
#include "editor/shell/main_frame_win32.h"
#include "editor/shell/resource.h"
#include "editor/shell/stage_edit_state.h"
#include "editor/shell/stage_edit_wnd_win32.h"
#include "editor/shell/test_play_win32.h"
#include "editor/shell/tool_window_hooks_win32.h"
#include "editor/shell/world_edit_state.h"
#include "editor/tools/world_map_wnd_win32.h"
#include "editor/tools/settings_windows_win32.h"
#include "editor/tools/database_sheet_win32.h"
#include "game/platform/ds_sound.h"

namespace {
// The developers' build folder from which the Editor would move to
// ..\Game; empty: the switch is off.
const char kDevelopmentFolder[] = "";

// The Editor's own folders; the project folders shared with the Game follow.
const char* const kEditorFolders[] = {"e_data", "e_bmp", nullptr};

const DWORD kFrameStyle = WS_OVERLAPPED;

char BgmOggNames[1][kBgmOggNameSize] = {"bgm\\Free.ogg"};
char BgmMidiNames[1][kBgmMidiNameSize] = {"bgm\\Free.mid"};
std::string ProjectRoot;

void MakeFolders(const char* const* table) {
  for (; *table; ++table) SysMakeFolder(*table);
}
}  // namespace

bool InitEditor() {
  DatSetVersion(kDataVersion, 0);
  SysGetCurrentDir(ProjectRoot);
  if (!CreateDefaultData(nullptr)) return false;
  MakeFolders(kEditorFolders);
  for (const char* folder : ProjectFolders) SysMakeFolder(folder);

  cBgmInitParam bgm;
  bgm.m_nSlots = 1;
  bgm.m_pOggNames = BgmOggNames;
  bgm.m_pMidiNames = BgmMidiNames;
  bgm.m_nTableSize = 1;
  EditorBgm.Init(bgm);
  MciInit(&EditorMci);
  const char* const waves[] = {"wave\\free.wav", nullptr};
  if (!MciOpenAll(&EditorMci, "waveaudio", waves)) return false;

  // A damaged settings file is kept aside and named with the project's.
  std::vector<cReplacedFile> replaced;
  if (!LoadEditConfig(EditConfig, PathEditConfig.c_str(), replaced)) EcLogf("EditConfig.Load 失敗");
  StatusBarHeight = EditConfig.m_nStatusBarH;
  ToolbarRowHeight = EditConfig.m_nToolbarH;

  ConnectStageEditHooks();
  ConnectDataSheetHooks();
  OpenWorldMapHook = OpenWorldMap;
  ConnectSettingsWindows();
  ConnectDatabaseWindow();
  if (!LoadProject(replaced)) {
    ErrorBox(
        "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！");
    EditConfig.m_strLastStage.clear();
    SaveEditConfig(EditConfig, PathEditConfig.c_str());
    return false;
  }
  ReopenLastStage(EditConfig.m_strLastStage.c_str());
  InitCommonControls();

  MainFrame.SetSizeInfo(1, 1, 1, 1, 1, 1, kFrameStyle, 0, 0, 0, 0, 0);
  HWND frame =
      CreateWindowExA(0, kEditorName, kEditorName, kFrameStyle, 9999, 9999, MainFrame.m_WindowSize.cx,
                      MainFrame.m_WindowSize.cy, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!frame) {
    OutOfMemory();
    return false;
  }
  hMainWnd = frame;
  ShowWindow(frame, SW_SHOW);
  UpdateWindow(frame);
  MainFrame.Attach(0, nullptr, &WndList);
  ConnectTestPlayHooks(frame);

  MainFrame.CreateStageEditWnd();
  CurStageEditWnd = MainFrame.m_lpStageEditWnd;
  if (CurStageEditWnd) {
    CurStageEditWnd->Refresh();
    SetFocus(CurStageEditWnd->m_hWnd);
  }
  EditorInitialized = true;
  return true;
}

int OnIdle() {
  if (!CurStageEditWnd) return 1;
  // The database window's animation preview ticks 60 times a second;
  // otherwise one tick per batch of messages, but a drag of the map view
  // ticks on (auto-scroll beyond the view's edge).
  const int pace = ToolWindowHooks.m_pPreviewPace ? ToolWindowHooks.m_pPreviewPace() : -1;
  if (pace == 0) return 1;
  if (pace == -1) {
    if (StageEditState.m_bDragging || WorldEditState.m_bDragging)
      Sleep(10);
    else
      WaitForMessageOrGame();
  }
  RECT desktop;
  if (AppActive && GetClientRect(GetDesktopWindow(), &desktop) && desktop.right == 640 &&
      desktop.bottom == 480) {
    // The Game has switched the display to full screen.
    AppActive = 0;
    return 1;
  }
  if (FocusRestorePending) {
    FocusRestorePending = 0;
    // The focus goes back to the window that owns the screen.
    if (CurEditor == 0 && CurStageEditWnd->m_hWnd) SetFocus(CurStageEditWnd->m_hWnd);
    if (CurEditor == 1 && WorldMapWnd && WorldMapWnd->m_hWnd) SetFocus(WorldMapWnd->m_hWnd);
  }
  WndList.Tick();
  return 1;
}

void ExitEditor() {
  timeEndPeriod(1);
  if (EditorInitialized) {
    EditConfig.m_strLastStage = StageEditState.m_strStagePath;
    SaveEditConfig(EditConfig, PathEditConfig.c_str());
  }
  // Damaged project files left unwritten: their edits are offered first.
  OfferHeldChanges();
  if (MayWriteProjectFile(PathGValInfo.c_str(), cProjectWrite::kAutomatic))
    SaveValInfoList(GValInfoList, PathGValInfo.c_str());
  DS_UnInit();
  MciRelease(&EditorMci);
  EditorBgm.Release();
  cHook::Uninstall();
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  timeBeginPeriod(1);
  TimerStart();
  SetDlgScrollIds(1008, 1009);
  std::string cwd;
  if (kDevelopmentFolder[0] && SysGetCurrentDir(cwd) && cwd == kDevelopmentFolder &&
      !SetCurrentDirectoryA("..\\Game"))
    EcLogf("SetCurrentDirectory失敗？");
  // The single instance before the logs: a refused copy writes no file,
  // so the running copy's report log stays whole.
  HANDLE mutex = nullptr;
  if (!ClaimSingleInstance("エディター", mutex)) return 0;
  if (!OpenProgramLogs("EC_Editor.txt", "Report_Editor.txt")) {
    if (mutex) CloseHandle(mutex);
    return 0;
  }

  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = FrameWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_EDITOR));
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszClassName = kEditorName;
  if (!RegisterClassExA(&wc) || !InitEditor()) {
    if (mutex) CloseHandle(mutex);
    return 0;
  }

  int code = 0;
  MSG msg;
  for (;;) {
    CheckGameProcess();
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        code = static_cast<int>(msg.wParam);
        break;
      }
      if (!WndList.PreTranslate(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      // A sheet that this message closed (OK, Cancel, its close box) goes
      // now, whether the sheet's own dialog handling or the dispatch took
      // the message: no further message need come for the window list to
      // see it (an inactive Editor waits for one).
      WndList.CloseFinishedSheet();
      continue;
    }
    if (!AppActive)
      WaitForMessageOrGame();
    else if (!OnIdle())
      break;
  }
  ExitEditor();
  if (mutex) {
    ReleaseMutex(mutex);
    CloseHandle(mutex);
  }
  return code;
}
