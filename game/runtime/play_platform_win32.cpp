// The play scene's requests to the main window and its surfaces and fades.
#include <windows.h>

#include <cstring>
#include <string>

#include "common/log.h"
#include "common/platform_win32.h"
#include "common/system_info.h"
#include "common/thread_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/platform/bmp_prefetch.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_effect.h"
#include "game/platform/start_timing.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene_frame.h"

std::vector<std::string>& PlayRecordedRequests() {
  static std::vector<std::string> requests;
  return requests;
}

namespace {
// Without a main window (the tests) the requests are recorded instead.
void Record(const char* what, int value) {
  PlayRecordedRequests().push_back(std::string(what) + " " + std::to_string(value));
}
}  // namespace

void RequestSe(int n) {
  if (hMainWnd)
    SendMessageA(hMainWnd, kRequestSound, (WPARAM)n, 0);
  else
    Record("se", n);
}
void RequestDbSe(int k) {
  k = (int16_t)k;
  if (k != 0) RequestSe(k + 16);
}
void RequestMusic(int kind, int bgm) {
  if (hMainWnd)
    SendMessageA(hMainWnd, kRequestMusic, (WPARAM)kind, (LPARAM)bgm);
  else
    Record(kind == 4 ? "bgm" : "music", kind == 4 ? bgm : kind);
}
void PlayPostClose() {
  if (hMainWnd)
    PostMessageA(hMainWnd, WM_CLOSE, 0, 0);
  else
    Record("close", 0);
}
int PlayStopAsked() {
  if (!hMainWnd) return PlayScriptedStop();
  return ThreadQuitAsked() ? 1 : 0;
}
int PlayPauseKeyDown() { return (GetAsyncKeyState(VK_SPACE) & 0x8000) ? 1 : 0; }

volatile int FileRequestDone = 0;
volatile int FileRequestResult = 0;

namespace {
int TestReplayKeys[2] = {0, 0};
}  // namespace
void PlaySetReplayKeys(int f1, int f2) {
  TestReplayKeys[0] = f1;
  TestReplayKeys[1] = f2;
}

int PlayReplayKeyDown(int key) {
  if (key != 0 && key != 1) return 0;
  if (!hMainWnd) return TestReplayKeys[key];
  return (GetAsyncKeyState(key == 0 ? VK_F1 : VK_F2) & 0x8000) ? 1 : 0;
}

namespace {
// Sends a request that the main window answers through FileRequestDone.
void SendFileRequest(UINT message, WPARAM wparam) {
  FileRequestDone = 0;
  SendMessageA(hMainWnd, message, wparam, 0);
  while (!FileRequestDone && hMainWnd) Sleep(1);
}
}  // namespace

void RequestSaveReplay(int which) {
  if (!hMainWnd) {
    Record("save-replay", which);
    return;
  }
  SendFileRequest(kRequestSaveReplay, (WPARAM)which);
}

int RequestOpenReplay() {
  if (!hMainWnd) {
    Record("open-replay", 0);
    return 0;
  }
  SendFileRequest(kRequestReplayFile, 0);
  return FileRequestResult != 0 ? 1 : 0;
}

namespace {
// The play scene's table: surfaces 2-47, 49-51 and 55-68.
int PlayRows(int* rows) {
  int n = 0;
  for (int i = 2; i <= 47; ++i) rows[n++] = i;
  for (int i = 49; i <= 51; ++i) rows[n++] = i;
  for (int i = 55; i <= 68; ++i) rows[n++] = i;
  return n;
}
}  // namespace

void PlayPrefetchPictures() {
  int rows[64];
  const int n = PlayRows(rows);
  std::vector<std::string> files;
  for (int i = 0; i < n; ++i) {
    const DDSURFACEDESCRIPTOR& d = SystemSurfaceDescs[rows[i]];
    if (rows[i] >= 55 || d.bTwinOnly || std::strcmp(d.szName, "E") == 0) continue;
    if (d.nCellW && !d.nCellH) continue;  // mirrored sheets are made when first drawn
    files.push_back(d.szName);
  }
  BmpPrefetchStart(files, 2);
}

void PlayNameBackgrounds() {
  for (int i = 0; i < 8; ++i) {
    DDSURFACEDESCRIPTOR& d = SystemSurfaceDescs[55 + i];
    d.szName[0] = 0;
    if (LoadedStage.m_vBackgrounds.InRange(i)) {
      const cEdBackground& back = LoadedStage.m_vBackgrounds[i];
      if (!back.m_bUseColor && back.m_strFile.size() < sizeof d.szName)
        std::memcpy(d.szName, back.m_strFile.c_str(), back.m_strFile.size() + 1);
    }
    d.nBlankW = 640;
    d.nBlankH = 480;
  }
}

int PlayLoadSurfaces(int full) {
  // Without a display (a test program) there is nothing to load into, and
  // every drawing step draws nothing: the play runs on without pictures.
  if (!Display.bInitialized) return 1;
  int rows[64];
  int n;
  if (full) {
    n = PlayRows(rows);
  } else {
    n = 0;
    for (int i = 55; i <= 62; ++i) rows[n++] = i;
  }
  // A background layer without a picture has no surface.
  int load[64], m = 0;
  for (int i = 0; i < n; ++i) {
    if (rows[i] >= 55 && rows[i] <= 62 && SystemSurfaceDescs[rows[i]].szName[0] == 0) {
      DDReleaseSurface(&SystemSurfaces[rows[i]]);
      continue;
    }
    load[m++] = rows[i];
  }
  const bool loaded = DDLoadSurfaces(SystemSurfaces, load, m);
  if (full) BmpPrefetchDrop();  // what it did not take
  if (!loaded) return 0;
  // For the start-up benchmark: when the play scene's pictures were first ready.
  static bool timed = false;
  if (full && !timed) {
    timed = true;
    LogStartStep("Play bitmaps loaded");
  }
  return 1;
}

// Test programs run the play without a display and without start-up times.
void PlayLogStartStep(const char* step) {
  if (Display.bInitialized) LogStartStep(step);
}

void PlayReleaseStageSurfaces() {
  DDReleaseSurfaces(PictureSurfaces);
  PictureSurfaces.clear();
  PictureSurfaceDescs.clear();
  DDReleaseSurfaceList(TextSurfaces);
  TextSurfaces.clear();
  TextSurfaceDescs.clear();
}

void PlayReleaseSurfaces() {
  int rows[64];
  const int n = PlayRows(rows);
  for (int i = 0; i < n; ++i) DDReleaseSurface(&SystemSurfaces[rows[i]]);
  DDReleaseSurfaces(CharaExcSurfaces);
  CharaExcSurfaces.clear();
  CharaExcSurfaceDescs.clear();
  DDReleaseSurfaces(SwordSurfaces);
  SwordSurfaces.clear();
  SwordSurfaceDescs.clear();
  DDReleaseSurfaces(EffectSurfaces);
  EffectSurfaces.clear();
  EffectSurfaceDescs.clear();
  DDReleaseSurfaces(SceneSurfaces);
  SceneSurfaces.clear();
  SceneSurfaceDescs.clear();
  PlayReleaseStageSurfaces();
  LookReleaseCaches();
}

void PlayRestorePalette() {
  if (DDIsD3D() || Display.nBpp != 8) return;
  std::memcpy(DDBasePalette, DDPaletteBuffer, sizeof DDBasePalette);
  SetDisplayPalette();
}

// Without a display the fades are done at once.
int PlayFadeIn(int step) {
  if (!Display.bInitialized) return 1;
  return DDFadeIn(DDBasePalette, 0, 255, 0, 0, 0, step, DDPaletteBuffer, 0) ? 1 : 0;
}
int PlayFadeOut(int step) {
  if (!Display.bInitialized) return 1;
  return DDFadeOut(DDBasePalette, 0, 255, 0, 0, 0, step, DDPaletteBuffer, 0) ? 1 : 0;
}
void PlayClearFrame() {
  if (Display.bInitialized) DDFillSurface(&Display.BackBuffer, 16);
}
void PlayEndVirtualBackBuffer() { DDUseVirBackBuffer(0); }
