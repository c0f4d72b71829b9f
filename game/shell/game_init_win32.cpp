// InitGame, UnInitGame, the game thread and the worker suspension of the
// Game's start-up and shut-down.
#include <windows.h>
#include <ddraw.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/dat_file.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/paths.h"
#include "common/platform.h"
#include "common/platform_win32.h"
#include "common/system_info.h"
#include "common/tooltip_win32.h"
#include "editor/data/data_paths.h"
#include "editor/data/default_data.h"
#include "game/data/game_load.h"
#include "game/data/game_stage_load_win32.h"
#include "game/data/game_tables.h"
#include "game/data/test_play.h"
#include "game/data/user_files.h"
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_palette.h"
#include "game/platform/ds_sound.h"
#include "game/platform/game_common.h"
#include "game/platform/key_config.h"
#include "game/platform/start_timing.h"
#include "game/platform/start_warmup.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene.h"
#include "game/runtime/scene_frame.h"
#include "game/shell/front_platform.h"
#include "game/shell/front_scene.h"
#include "game/shell/game_shell_win32.h"
#include "game/shell/music_thread.h"
#include "game/shell/play_start.h"
#include "game/shell/screen_mode.h"
#include "game/shell/system_ini.h"

namespace {

// The longest DirectDraw mode waits for the Direct3D object made ahead.
const uint32_t kWarmWaitMs = 5000;

// How many of the fonts' digit strips are made (all: none owed).
int LateDigitStrips = kFontCount;

char BgmOggNames[kMusicSlots][kBgmOggNameSize];
char BgmMidiNames[kMusicSlots][kBgmMidiNameSize];

// The screen-mode rules on the running system; false after the error box
// (none when report is false).
bool CheckScreenMode(int* show, bool report = true) {
  cScreenModeIn in;
  in.bDirect3D = SystemIni.Direct3D != 0;
  in.bWindow = SystemIni.WindowMode != 0;
  in.nBpp = SystemIni.Bpp;
  in.nVSync = SystemIni.VSync;
  in.n24BitBitmaps = SystemData.m_nColorDepth != 0;
  in.bVistaOrLater = IsWinVerAtLeast(6, 0);
  HDC dc = GetDC(hMainWnd);
  in.nDesktopBpp = GetDeviceCaps(dc, BITSPIXEL);
  ReleaseDC(hMainWnd, dc);
  cScreenModeOut out;
  const bool ok = ResolveScreenMode(in, out);
  WindowModeOn = out.bWindowModeOn;
  SystemIni.VSync = out.nVSync;
  if (out.bBppWrittenBack) SystemIni.Bpp = out.nBpp;
  ScreenBpp = out.nBpp;
  if (!ok) {
    if (report) ErrorBox(out.lpError);
    return false;
  }
  if (out.bMaximize) *show = SW_SHOWMAXIMIZED;
  return true;
}

// A full-screen mode the display could not set: the window mode at the
// desktop's depth, when the screen-mode rules allow it there, in the
// window's own style and size (the full-screen try made it a topmost popup
// over the screen). True when the display now runs.
bool TryWindowMode(int show, LONG_PTR style, LONG_PTR ex_style) {
  DDUnInit();
  SystemIni.WindowMode = 1;
  SystemIni.Bpp = 0;
  if (!CheckScreenMode(&show, false)) return false;
  Log("Display : full screen could not be set, trying the window mode at %d bits", ScreenBpp);
  ShowWindow(hMainWnd, SW_RESTORE);
  SetWindowLongPtrA(hMainWnd, GWL_STYLE, style);
  SetWindowLongPtrA(hMainWnd, GWL_EXSTYLE, ex_style);
  RECT outer = {0, 0, 640, 480};
  AdjustWindowRectEx(&outer, DWORD(style), FALSE, DWORD(ex_style));
  SetWindowPos(hMainWnd, HWND_NOTOPMOST, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_FRAMECHANGED);
  GameWnd.CenterOnDesktop();
  ShowWindow(hMainWnd, show);
  const int vsync = SystemIni.VSync != 0 ? 1 : 0;
  return DDInit(SystemIni.Direct3D, hMainWnd, 640, 480, ScreenBpp, vsync, WindowModeOn, 1, 60, vsync,
                SystemSurfaces, SystemSurfaceDescs, kStdSurfaceCount);
}

// The sound tables and DirectSound; a Game without a sound output plays
// silently (DS_Init has said why in the report log).
void SetUpSounds() {
  const int slots = Database.m_vSound.Size() + 16;
  Sounds.resize(slots > 0 ? slots : 0);
  SoundDefs.resize(slots > 0 ? slots : 0);
  for (int i = 0; i < SoundDefs.Size(); ++i) {
    DSSOUNDDEF& def = SoundDefs[i];
    std::memset(&def, 0, sizeof def);
    std::string file;
    if (i <= 16) {
      if (SystemData.m_vSoundFile.InRange(i)) file = SystemData.m_vSoundFile[i];
    } else if (Database.m_vSound.InRange(i - 16)) {
      file = Database.m_vSound[i - 16].m_strFile;
    }
    if (file.size() < sizeof def.szName) std::memcpy(def.szName, file.c_str(), file.size() + 1);
    def.nCount = 1;
    def.nVolume = 0;
    def.nUse = 1;
  }
  if (!DS_Init(hMainWnd, 22050, 8, 1)) {
    EcLogf("DS_Init失敗！");
    return;
  }
  DS_LoadSounds(&Sounds, &SoundDefs, SeVolumeTable[OptionData.m_nSeVolume]);
}

// Step 32: the stage given at start.
void StartGivenStage() {
  if (!SystemIni.FreeStage[0]) return;
  char newest[MAX_PATH];
  if (FindNewestVersion(newest, SystemIni.FreeStage, ExtStage.c_str())) {
    if (std::strlen(newest) < sizeof SystemIni.FreeStage) std::strcpy(SystemIni.FreeStage, newest);
  }
  if (!SysFileExists(SystemIni.FreeStage)) {
    LogBoth("「%s」の読み込みに失敗しました！", SystemIni.FreeStage);
    SystemIni.FreeStage[0] = 0;
    return;
  }
  SingleStage = 1;
  if (StartFromStageFile(SystemIni.FreeStage, 1)) {
    PlayData.m_bNumberedStage = 0;
    SceneManager.m_nPlayMode = kPlayFree;
    SceneManager.m_bRanking = 1;
    SceneManager.m_nGameMode = kGameFree;
    SceneManager.m_nScene = kScenePlay;
    SceneManager.m_nPrevScene = kSceneTitle;
  } else {
    PostMessageA(hMainWnd, WM_CLOSE, 0, 0);
  }
}
}  // namespace

void InitBgmPlayer() {
  std::snprintf(BgmOggNames[0], kBgmOggNameSize, "bgm\\Title.ogg");
  std::snprintf(BgmMidiNames[0], kBgmMidiNameSize, "bgm\\Title.mid");
  cBgmInitParam param;
  param.m_nSlots = 1;
  param.m_pOggNames = BgmOggNames;
  param.m_pMidiNames = BgmMidiNames;
  param.m_nTableSize = kMusicSlots;
  BgmPlayer.Init(param);
}

bool InitGame(const char* cmd_line, int show) {
  timeBeginPeriod(1);
  srand(timeGetTime());
  DatSetVersion(kDataVersion, 1);
  if (!CreateDefaultData(hMainWnd)) {
    LogError("「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");
    return false;
  }
  for (const char* folder : ProjectFolders) CreateDirectoryA(folder, nullptr);
  uint32_t load_start = ProcessUptimeMs();
  if (!Database.Load()) {
    LogError("データベースの読み込みに失敗…");
    return false;
  }
  BuildDatabaseTables(AnimeSteps, EffectSteps, CharaEffectTemplates, CharaEffectTemplatesRev,
                      ScrEffectTemplates, ScrEffectTemplatesRev);
  if (!LoadGameFile(SystemData, PathSystem.c_str())) {
    LogError("%s の読み込みに失敗…", PathSystem.c_str());
    return false;
  }
  ApplyTestPlayFilter(SystemData);
  ConnectGameGlobals();
  // The rest of the project too, while the Direct3D object is still being
  // made on its worker thread (see StartWarmUp).
  if (!LoadGameFile(WorldMapData, PathWorldMap.c_str())) {
    LogError("%s のロードに失敗！", PathWorldMap.c_str());
    return false;
  }
  if (!LoadGameFile(CommonPalette, PathCommonPalette.c_str())) {
    LogError("%s のロードに失敗！", PathCommonPalette.c_str());
    return false;
  }
  const uint32_t project_ms = ProcessUptimeMs() - load_start;
  Log("Time : Project %u ms", (unsigned)project_ms);
  SetSystemIniDefaults(SystemIni, SystemData.m_vIniItem);
  if (!ReadSystemIni("System.ini", SystemIni, SystemData.m_vIniItem)) {
    LogError("System.ini の読み込みに失敗しました！");
    SetSystemIniDefaults(SystemIni, SystemData.m_vIniItem);
  }
  if (cmd_line && *cmd_line) {
    if (std::strlen(cmd_line) >= sizeof SystemIni.FreeStage) {
      // A path the buffer cannot hold is refused whole, never cut.
      LogError("「%.200s…」のパスが長すぎます！", cmd_line);
      SystemIni.FreeStage[0] = 0;
    } else {
      std::strcpy(SystemIni.FreeStage, cmd_line);
    }
  }
  SceneManager.m_nFrameRate = 60;
  SceneManager.m_nFadeStep = 10;
  SceneManager.m_bShowFps = SystemIni.ShowFps != 0;
  RegisterPlayScene();
  RegisterFrontScenes();
  for (cInput& in : Input) in.SetRepeat(18, 6);
  LogStartStep("Data read");
  const int given_show = show;
  const LONG_PTR given_style = GetWindowLongPtrA(hMainWnd, GWL_STYLE);
  const LONG_PTR given_ex_style = GetWindowLongPtrA(hMainWnd, GWL_EXSTYLE);
  if (!CheckScreenMode(&show)) return false;
  LogStartStep("Screen mode");
  // Closed from an error box's message loop: no display for a window gone.
  if (GameCloseAsked || !hMainWnd) return false;

  {
    cStepTimer t("Window shown");
    ShowWindow(hMainWnd, show);
  }
  // Loads the common-controls library now rather than at process start.
  WndInitCommonControls();
  GameWnd.Attach(hMainWnd);
  SetWindowTextA(hMainWnd, SystemData.m_strTitle.c_str());

  InitSurfaceDescTable(SystemSurfaceDescs);
  // The play scene's pictures are decoded on workers while the display and
  // the fonts are set up (Direct3D mode reads them with its own reader).
  if (SystemIni.Direct3D) PlayPrefetchPictures();
  InitFontSurfaceDescs(DigitSurfaceDescs);
  const int vsync = SystemIni.VSync != 0 ? 1 : 0;
  // The Direct3D object made ahead serves Direct3D mode only; DirectDraw
  // waits for its making (bounded) and then drops it.
  if (!SystemIni.Direct3D) WaitWarmDirect3D(kWarmWaitMs);
  bool ok = DDInit(SystemIni.Direct3D, hMainWnd, 640, 480, ScreenBpp, vsync, WindowModeOn, 1, 60, vsync,
                   SystemSurfaces, SystemSurfaceDescs, kStdSurfaceCount);
  if (!ok && SystemIni.Direct3D) {
    DDUnInit();
    SystemIni.Direct3D = 0;
    ScreenBpp = SystemIni.Bpp = 32;
    ShowWindow(hMainWnd, WindowModeOn ? show : SW_SHOWMAXIMIZED);
    ok = DDInit(0, hMainWnd, 640, 480, ScreenBpp, vsync, WindowModeOn, 1, 60, vsync, SystemSurfaces,
                SystemSurfaceDescs, kStdSurfaceCount);
  }
  if (!ok && !WindowModeOn) ok = TryWindowMode(given_show, given_style, given_ex_style);
  DropWarmDirect3D();  // DirectDraw mode, or Direct3D failed and DirectDraw took over
  if (!ok) {
    EcLogf("DDInit失敗");
    Log("Display : no display mode could be set");
    ErrorBox(kScreenModeErrorGeneral);
    return false;
  }
  if (DDIsD3D()) LinkSurfaceRecords();
  LogStartStep("Display set up");
  LogWarmUpTimes();
  LogDisplayReport();
  LogStartStep("Display report");
  EcLogf("DDInit成功");
  // The palette: every mode converts palette numbers through it.
  const bool paletted = DDIsD3D() || Display.nBpp == 8;
  cStepTimer palette_timer("Palette and key colour");
  if (!DDLoadPaletteFromFile(DDPaletteBuffer, SystemSurfaceDescs, WindowModeOn) && paletted) {
    EcLogf("DDLoadPaletteFromFile失敗");
    return false;
  }
  std::memcpy(DDBasePalette, DDPaletteBuffer, sizeof DDBasePalette);
  if (SystemData.m_nColorDepth == 0) {
    if (!DDSetTransmit(SystemSurfaceDescs)) {
      EcLogf("DDSetTransmit失敗");
      return false;
    }
  } else {
    DDSetTransmitColor(SystemData.m_cTransR, SystemData.m_cTransG, SystemData.m_cTransB);
  }
  if (!DDIsD3D()) {
    if (WindowModeOn || !vsync) {
      PresentByCopy = 1;
    } else {
      DWORD hz = 0;
      PresentByCopy = (Display.lpDD && Display.lpDD->GetMonitorFrequency(&hz) == DD_OK && hz < 60) ? 1 : 0;
    }
  }
  palette_timer.Stop();
  const int debug_row = 1;
  if (!DDLoadSurfaces(SystemSurfaces, &debug_row, 1)) return false;
  LogStartStep("Bitmaps loaded");
  // Fonts: the System font's face in all four settings.
  const char* face = FontFaceName(SystemData.m_nFont);
  for (int i = 0; i < kFontCount; ++i)
    if (*face) std::snprintf(FontSettings[i].szFace, sizeof FontSettings[i].szFace, "%s", face);
  {
    cStepTimer t("Fonts created");
    if (!CreateFonts(Fonts, FontSettings, kFontCount)) return false;
  }
  Fonts[1].bSymbols = SystemData.m_bSymbol;
  Fonts[1].bCentre = SystemData.m_bEvenSpacing;
  // The digit strips follow the first frame (MakeLateStartItems).
  LateDigitStrips = 0;
  LogStartStep("Fonts made");
  for (cInput& in : Input) in.InitButtonMasks();
  LoadKeyConfigFile(KeyConfig);
  LoadOptionFile(OptionData);
  // A damaged key configuration is named here, with Option.dat when both are.
  ShowDamagedUserFiles();
  if (!DDIsD3D() && Display.nBpp == 8 && !SelectPalette(OptionData.m_nPalette)) return false;
  if (OptionData.m_bBgm) {
    cStepTimer t("Music player opened");
    InitBgmPlayer();
  }
  {
    cStepTimer t("Sounds opened");
    SetUpSounds();
  }
  LogStartStep("Sound set up");
  load_start = ProcessUptimeMs();
  StartGivenStage();
  if (SingleStage) Log("Time : Stage %u ms", (unsigned)(ProcessUptimeMs() - load_start));
  return true;
}

// The digit strips of the four fonts, one after each frame from the first
// on: no frame of the start-up draws from them, and one at a time keeps
// each of those frames short.
static void MakeLateStartItems() {
  if (LateDigitStrips >= kFontCount || !Display.bInitialized) return;
  const int i = LateDigitStrips++;
  cStepTimer t("Digit picture drawn late", kSlowFontMs);
  CreateDigitSurfaces(&DigitSurfaces[i], &DigitSurfaceDescs[i], 1, &Fonts[i], &FontSettings[i]);
}

void UnInitGame() {
  timeEndPeriod(1);
  DS_UnInit();
  MusicThread.Stop();
  BgmPlayer.Release();
  SceneManager.DeleteAll();
  for (cFont& font : Fonts) font.Release();
  for (DDSURFACEDATA& sd : DigitSurfaces) DDReleaseSurface(&sd);
  if (WindowModeOn)
    DDExit();
  else
    DDUnInit();
}

unsigned __stdcall GameLoop(void*) {
  for (;;) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        EcLogf("GameLoop WM_QUIT!");
        return 1;
      }
      continue;
    }
    if (AppActive) {
      if (!SceneManager.Frame()) {
        PostMessageA(hMainWnd, WM_CLOSE, 0, 0);
        return 1;
      }
      MakeLateStartItems();
    } else {
      // Inactive: no frames; wake for the next message or 10 ms later.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }
}

void SuspendWorkers() {
  thGame.Suspend();
  thPause.Suspend();
  thRanking.Suspend();
  thStageLoad.Suspend();
}

void ResumeWorkers() {
  thGame.Resume();
  thPause.Resume();
  thRanking.Resume();
  thStageLoad.Resume();
}
