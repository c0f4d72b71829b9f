// The frame of the scene manager: wait, restore, input, scene switch,
// step, frame-rate display, present; and the palette selection and colour
// animation of the display.
#include <windows.h>
#include <ddraw.h>

#include <cstdio>
#include <cstring>

#include "common/frame_timer.h"
#include "common/log.h"
#include "common/msg_box.h"
#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_recover.h"
#include "game/platform/game_common.h"
#include "game/platform/key_config.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene.h"
#include "game/runtime/scene_frame.h"

void WaitForFrameTime() {
  if (!Display.bInitialized) return;
  if (DDIsD3D() && Display.bVSync) return;
  const int rate = SceneManager.m_nFrameRate > 0 ? SceneManager.m_nFrameRate : 60;
  while (!WaitFrame(rate)) {
  }
}

void PollInput(cVector<cInput>& inputs) {
  cInput& in = inputs.At(0);
  if (KeyConfig.dwMode)
    in.PollConfigured(1, 60);
  else
    in.PollDefault(0, kPollJoystick | kPollKeyboard, 60);
}

int cSceneManager::RestoreSurfaces() {
  if (DDIsD3D()) return 1;
  return DDRestore() ? 1 : 0;
}

void cSceneManager::PresentFrame() {
  if (DDIsD3D()) {
    if (!DDFlip() && hMainWnd) SendMessageA(hMainWnd, kRequestDeviceReset, 0, 0);
    return;
  }
  const bool fast = PlayScene != nullptr && m_nFrameRate > 60;
  if (Display.nWindowMode)
    DDPresentDirectDraw(fast ? 0 : 1, 0);
  else
    DDPresentDirectDraw(0, (PresentByCopy || fast) ? 1 : 0);
}

int cSceneManager::Frame() {
  WaitForFrameTime();
  TimerStart();
  if (!DDIsD3D() && !RestoreSurfaces()) return 0;
  PollInput(Input);
  try {
    ChangeScene(m_nScene);
  } catch (const char* text) {
    EcLogClose(hMainWnd, "%s", text);
  }
  if (cScene* scene = Scene(m_nScene)) scene->Run();
  m_nLastFps = GetFps();
  const uint32_t duration = TimerElapsed();
  if (PlayScene) PlayScene->m_nFps = m_nLastFps;
  if (m_bShowFps) {
    m_Fps.Add(duration);
    char text[32];
    FormatFpsText(text, m_nLastFps, (int)m_Fps.m_nAverage);
    Fonts[1].PrintfBox(&Display.BackBuffer, 495, 463, 0, 0, "%s", text);
  }
  PresentFrame();
  return 1;
}

int SelectPalette(int n) {
  if (DDIsD3D() || Display.nBpp != 8) return 1;
  char path[MAX_PATH];
  std::snprintf(path, sizeof path, "bmp\\hbt\\hbt%02d.dat", n);
  static unsigned char table[65536];
  if (!DDLoadHalfBlendTable(table, path)) {
    ErrorBoxf("%s の読み込みに失敗！", path);
    return 0;
  }
  if (!DDLoadPaletteFromFile(DDPaletteBuffer, SystemSurfaceDescs, WindowModeOn)) {
    EcLogf("DDLoadPaletteFromFile失敗");
    return 0;
  }
  if (n >= 0 && n <= 11) {
    PalRotate(DDPaletteBuffer, 16, 207, 16 * n, 1, DDPaletteBuffer);
  } else if (n >= 12 && n < 24) {
    unsigned char block[16][4];
    std::memcpy(block, DDPaletteBuffer[16 * (n - 11)], sizeof block);
    for (int k = 0; k < 12; ++k) std::memcpy(DDPaletteBuffer[16 + 16 * k], block, sizeof block);
  }
  std::memcpy(DDBasePalette, DDPaletteBuffer, sizeof DDBasePalette);
  SetDisplayPalette();
  return 1;
}

void SetDisplayPalette() {
  if (DDIsD3D() || Display.nBpp != 8 || !Display.lpPalette) return;
  PALETTEENTRY entries[256];
  for (int i = 0; i < 256; ++i)
    entries[i] = {DDBasePalette[i][0], DDBasePalette[i][1], DDBasePalette[i][2], PC_NOCOLLAPSE};
  Display.lpPalette->SetEntries(0, 0, 255, entries);
}
