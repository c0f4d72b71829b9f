// The frame of the scene manager: wait, restore, input, scene switch,
// step, frame-rate display, present; and the palette selection and colour
// animation of the display.
#include <windows.h>
#include <ddraw.h>

#include <cstdio>
#include <cstring>

#include "common/frame_timer.h"
#include "common/log.h"
#include "common/platform.h"
#include "common/msg_box.h"
#include "common/platform_win32.h"
#include "common/system_info.h"
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_display.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_recover.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_text.h"
#include "game/platform/dxdiag_report.h"
#include "game/platform/game_common.h"
#include "game/platform/key_config.h"
#include "game/platform/start_timing.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene.h"
#include "game/runtime/scene_frame.h"

void WaitForFrameTime() {
  if (!Display.bInitialized) return;
  // Also with vertical sync: a present that does not wait for the display
  // (a window on a desktop without it, a driver that ignores it) would
  // otherwise run the frames as fast as they can be drawn. Where the
  // present does wait, the timer is already due when it returns.
  const int rate = SceneManager.m_nFrameRate > 0 ? SceneManager.m_nFrameRate : 60;
  // Sleeps until about 1 ms before the frame is due (the timer resolution
  // is 1 ms, timeBeginPeriod at start-up) and spins only the rest, so the
  // frames keep their millisecond pacing without holding a core.
  while (!WaitFrame(rate)) {
    const int left = FrameTimeLeft();
    if (left > 1) SysSleep(static_cast<uint32_t>(left - 1));
  }
}

void PollInput(cVector<cInput>& inputs) {
  cInput& in = inputs.At(0);
  if (KeyConfig.dwMode)
    in.PollConfigured(1, 60);
  else
    in.PollDefault(0, kPollJoystick | kPollKeyboard, 60);
}

namespace {
bool SurfaceLost(DDSURFACEDATA& sd) {
  IDirectDrawSurface7* s = sd.lpDDS ? sd.lpDDS->lpSurface : nullptr;
  return s && s->IsLost() == DDERR_SURFACELOST;
}

// A lost surface of a list: restored and, in video memory, its picture read again.
template <class List>
bool RestoreList(List& list) {
  for (DDSURFACEDATA& sd : list) {
    if (!SurfaceLost(sd)) continue;
    sd.lpDDS->lpSurface->Restore();
    if (sd.nMemKind == 0 && sd.szFileName[0] && !DDReloadSurface(&sd, Display.nBpp)) return false;
  }
  return true;
}
}  // namespace

int cSceneManager::RestoreSurfaces() {
  if (DDIsD3D()) return 1;
  if (!SurfaceLost(Display.Primary)) return 1;
  // The primary surface, the back buffer and the standard table.
  if (!DDRestore()) return 0;
  if (!RestoreList(CharaExcSurfaces) || !RestoreList(EffectSurfaces) || !RestoreList(SwordSurfaces) ||
      !RestoreList(PictureSurfaces) || !RestoreList(SceneSurfaces) || !RestoreList(TextSurfaces))
    return 0;
  for (int i = 0; i < kFontCount; ++i) {
    if (!SurfaceLost(DigitSurfaces[i])) continue;
    DigitSurfaces[i].lpDDS->lpSurface->Restore();
    if (DigitSurfaces[i].nMemKind == 0) RenderDigits(&DigitSurfaces[i], &Fonts[i]);
  }
  return 1;
}

cInvincibleColor InvincibleColors[kInvincibleColors];

void CycleColorAnimation() {
  if (DDIsD3D()) {
    static int value[kInvincibleColors], direction[kInvincibleColors], phase = 0;
    auto argb = [](int r, int g, int b) {
      return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    };
    for (int k = 1; k < kInvincibleColors; ++k) {
      const int v = value[k];
      uint32_t colour = 0;
      switch (k) {
        case 1:
        case 2:
          colour = argb(v, v, v);
          break;
        case 3:
          colour = argb(v, 0, 0);
          break;
        case 4:
          colour = argb(0, v, 0);
          break;
        case 5:
          colour = argb(0, 0, v);
          break;
        case 6:
          colour = argb(v, v, 0);
          break;
        case 7:
          colour = argb(v, 0, v / 4);
          break;
        case 8:
          colour = argb(v / 4, 0, v);
          break;
        default: {
          const uint32_t phases[4] = {argb(v, 0, 0), argb(0, v, 0), argb(0, 0, v), argb(v, v, 0)};
          colour = phases[phase & 3];
        }
      }
      InvincibleColors[k].dwColor = colour;
      InvincibleColors[k].nBlendMode = k == 2 ? 10 : 7;
      if (PingPong(&value[k], &direction[k], 16, 0, 255) && k == 9) phase = (phase + 1) & 3;
    }
    return;
  }
  if (!SystemData.m_bColorAnime8 || Display.nBpp != 8 || !Display.lpPalette) return;
  static int calls = 0;
  if (++calls % 6) return;
  for (int group = 208; group < 240; group += 4) {
    unsigned char first[4];
    std::memcpy(first, DDBasePalette[group], 4);
    std::memmove(DDBasePalette[group], DDBasePalette[group + 1], 12);
    std::memcpy(DDBasePalette[group + 3], first, 4);
  }
  PALETTEENTRY entries[32];
  for (int i = 0; i < 32; ++i)
    entries[i] = {DDBasePalette[208 + i][0], DDBasePalette[208 + i][1], DDBasePalette[208 + i][2],
                  PC_NOCOLLAPSE};
  Display.lpPalette->SetEntries(0, 208, 32, entries);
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
  // The play scene closed in its run (a close during its set-up, which may
  // take seconds, or during its pause): the frame is not shown and nothing
  // more is started (the diagnostics report among it); the game loop takes
  // its stop next.
  if (PlayScene && PlayScene->m_bClosing) return 1;
  m_nLastFps = GetFps();
  const uint32_t duration = TimerElapsed();
  if (PlayScene) PlayScene->m_nFps = m_nLastFps;
  if (m_bShowFps) {
    m_Fps.Add(duration);
    char text[32];
    FormatFpsText(text, m_nLastFps, (int)m_Fps.m_nAverage);
    int w = 0, h = 0, x = 0, y = 0;
    Fonts[1].MeasureBox(&Display.BackBuffer, text, 0, &w, &h);
    FpsBoxOrigin(w, h, &x, &y);
    Fonts[1].PrintfBox(&Display.BackBuffer, x, y, 0, 0, "%s", text);
  }
  PresentFrame();
  // The DirectX diagnostics of the report wait for the first frame: made
  // earlier, they hold up the device (and the start-up) for their whole run.
  static bool report_started = false;
  if (!report_started) {
    report_started = true;
    StartDxDiagReport();
  }
  // The first frame that shows the stage: a menu that starts play has already
  // switched the scene to play in its own last frame, before the stage's
  // pictures are loaded, so the scene type alone would log a frame early.
  static bool play_shown = false;
  if (!play_shown && PlayScene && PlayScene->m_bDrawn) {
    play_shown = true;
    LogStartStep("First play frame");
    DDLogTextureCensus("first play frame");
  }
  return 1;
}

int SelectPalette(int n) {
  if (DDIsD3D() || Display.nBpp != 8) return 1;
  if (n < 0 || n > 23) n = 0;  // the options file is outside input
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
