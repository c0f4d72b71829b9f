// The Game's main window: message handling, the workers' requests to the
// main thread and the two notifications of the Editor's test play.
#include <windows.h>
#include <ddraw.h>

#include "common/file_dialogs_win32.h"
#include "common/log.h"
#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/data/game_stage_load_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_recover.h"
#include "game/platform/dd_text.h"
#include "game/platform/ds_sound.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/shell/game_shell_win32.h"
#include "game/shell/music_thread.h"
#include "game/shell/play_start.h"
#include "game/shell/rank_name_dlg_win32.h"
#include "game/shell/replay_dialogs_win32.h"

cGameWnd GameWnd;
const char* const kGameWindowClass = "Kelvane";

volatile int NameDlgDone = 0;
volatile int GameClosing = 0;
volatile int GameCloseAsked = 0;
RECT ClientRectOnScreen = {0, 0, 0, 0};

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return GameWnd.OnMessage(hwnd, message, wparam, lparam);
}

void cGameWnd::Attach(HWND hwnd) {
  Init(0, nullptr, nullptr);
  m_hWnd = hwnd;
  m_lpWndProc = MainWndProc;
}

namespace {
void NotifyEditor(HWND self, int type, int value) {
  HWND editor = FindWindowA(kGameWindowClass, kGameWindowClass);
  if (!editor || editor == self) return;
  int32_t data = value;
  COPYDATASTRUCT cds;
  cds.dwData = (ULONG_PTR)type;
  cds.cbData = sizeof data;
  cds.lpData = &data;
  SendMessageA(editor, WM_COPYDATA, (WPARAM)self, (LPARAM)&cds);
}

// Music control: kind 0-3 the scene music of System data, 4 the stage's.
void PlayMusic(int kind, int bgm) {
  if (kind < 0 || kind >= kMusicSlots) return;
  int number = bgm, loop = 0, restart = 1;
  if (kind == 4) {
    PlayData.m_nBgm = bgm;
    loop = PlayData.m_bBgmLoop;
    if (bgm == 0) {
      MusicThread.Post([] { BgmPlayer.Stop(); });
      return;
    }
  } else {
    number = SystemData.m_nBgm.At(kind);
    loop = SystemData.m_bbBgmLoop.At(kind);
    if (kind == 1) {
      const int a = SceneManager.m_nScene, b = SceneManager.m_nPrevScene;
      if ((a == kSceneWorldMap && b == kSceneWorldMapMenu) ||
          (a == kSceneWorldMapMenu && b == kSceneWorldMap))
        restart = 0;
    }
  }
  // The file is opened on the music thread: the game thread waits for this
  // request, and a large or slow file must not hold up its frame.
  MusicThread.Post([kind, loop, restart, file = Database.m_vBgm.At(number).m_strFile] {
    BgmPlayer.SetFile(kind, file.c_str());
    BgmPlayer.Play(0, kind, loop, 0, restart);
  });
}
}  // namespace

void cGameWnd::NotifyEditorStart(int value) { NotifyEditor(m_hWnd, 1, value); }
void cGameWnd::NotifyEditorEnd(int value) { NotifyEditor(nullptr, 0, value); }

LRESULT cGameWnd::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  UpdateMouse(0, 7);
  switch (message) {
    case WM_CREATE:
      m_bReady = 1;
      return 0;
    case WM_DESTROY:
      EcLogf("WM_DESTROY");
      m_hWnd = nullptr;
      hMainWnd = nullptr;
      if (TestPlayMode) NotifyEditorEnd(1);
      PostQuitMessage(0);
      return 0;
    case WM_MOVE: {
      RECT rc;
      ::GetClientRect(hwnd, &rc);
      POINT a = {rc.left, rc.top}, b = {rc.right, rc.bottom};
      ClientToScreen(hwnd, &a);
      ClientToScreen(hwnd, &b);
      ClientRectOnScreen = {a.x, a.y, b.x, b.y};
      Display.rcClient[0] = a.x;
      Display.rcClient[1] = a.y;
      Display.rcClient[2] = b.x;
      Display.rcClient[3] = b.y;
      return 0;
    }
    case WM_SIZE:
      UpdateStyle();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      DDEndBlitRun();
      if (!DDIsD3D() && InitDone && Display.Primary.lpDDS && Display.Primary.lpDDS->lpSurface &&
          Display.BackBuffer.lpDDS && Display.BackBuffer.lpDDS->lpSurface)
        Display.Primary.lpDDS->lpSurface->Blt(&ClientRectOnScreen, Display.BackBuffer.lpDDS->lpSurface,
                                              nullptr, DDBLT_WAIT, nullptr);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_CLOSE:
      GameCloseAsked = 1;
      if (GameClosing) return 0;
      if (thPause.Running()) {
        EcLogf("WM_CLOSE thPause.m_hThread");
        if (PlayScene) PlayScene->m_bClosing = 1;
        PostThreadMessageA(thPause.Id(), WM_QUIT, 0, 0);
        return 0;
      }
      if (thStageLoad.Running()) {
        // A stage file is being read while its loader pumps messages (this
        // close came through that pump, or the game thread's). The reader
        // stops at its next entry; it is never cut off in a read. The
        // loader then fails its load and sends the close again.
        EcLogf("WM_CLOSE thStageLoad");
        StageReadCancel = 1;
        StageLoadCloseRequested = 1;
        return 0;
      }
      GameClosing = 1;
      EcLogf("WM_CLOSE 成功！");
      MusicThread.Stop();
      BgmPlayer.Stop();
      StopWorker(thPause);
      StopWorker(thRanking);
      EcLogf("thPause.Exit()");
      StopWorker(thGame);
      EcLogf("thGame.Exit()");
      DestroyWindow(hwnd);
      return 0;
    case WM_ACTIVATEAPP:
      AppActive = (int)wparam;
      return 0;
    case WM_GETMINMAXINFO:
      GetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lparam));
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_ESCAPE) PostMessageA(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      return 0;
    case WM_PALETTECHANGED:
      if ((HWND)wparam == hwnd) return 0;
      // fall through
    case WM_QUERYNEWPALETTE:
      if (!DDIsD3D() && Display.Primary.lpDDS && Display.Primary.lpDDS->lpSurface && Display.lpPalette)
        Display.Primary.lpDDS->lpSurface->SetPalette(Display.lpPalette);
      return 0;
    case kRequestNameDialog:
    case kRequestStageFile:
    case kRequestReplayFile:
    case kRequestSaveReplay:
    case kRequestSound:
    case kRequestMusic:
    case kRequestDeviceReset:
      if (GameClosing) {
        // The workers are being stopped: a request ends at once, undone.
        FileRequestResult = 0;
        FileRequestDone = 1;
        NameDlgDone = 1;
        return 0;
      }
      return OnRequest(hwnd, message, wparam, lparam);
    default:
      return DefWindowProcA(hwnd, message, wparam, lparam);
  }
}

LRESULT cGameWnd::OnRequest(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kRequestNameDialog:
      RunRankNameDialog();
      NameDlgDone = 1;
      return 0;
    case kRequestStageFile: {
      // The chosen stage is prepared for play; one that cannot be loaded
      // answers 0 after the loader's message, and the title stays.
      static const char filter[] = "StageFile ( *.vesk_*;*.qorn_* )\0*.vesk_*;*.qorn_*\0";
      char path[MAX_PATH] = {};
      DDShowGDI(1);
      const int chosen = OpenFileDialog(hwnd, path, sizeof path, "data\\vesk\\", "ステージファイルの選択",
                                        filter, "vesk_*;qorn_*", 0, nullptr);
      DDShowGDI(0);
      int result = 0;
      if (chosen) result = StartFromStageFile(path, 0) ? 1 : 0;
      FileRequestResult = result;
      FileRequestDone = 1;
      return 0;
    }
    case kRequestReplayFile:
      FileRequestResult = OpenReplayRequest(hwnd);
      FileRequestDone = 1;
      return 0;
    case kRequestSaveReplay:
      FileRequestResult = SaveReplayRequest(hwnd, (int)wparam);
      FileRequestDone = 1;
      return 0;
    case kRequestSound:
      if (Sounds.Size() > 0) DS_Play(&Sounds.At((int)wparam), 0);
      return 0;
    case kRequestMusic:
      PlayMusic((int)wparam, (int)lparam);
      return 0;
    case kRequestDeviceReset:
      // The digit strips come back blank from a reset; their owner draws them.
      if (DDRestoreSurface()) RedrawRecreatedDigits(DigitSurfaces, Fonts, kFontCount);
      return 0;
    default:
      return 0;
  }
}
