// game_dense_bench OUT STAGE FRAMES: in a project folder, starts the Game
// on STAGE as WinMain does (its System.ini chooses the display mode), lets
// the stage play for two seconds, then times FRAMES frames of each kind
// without pacing, each from the start of its drawing to the end of its
// present:
//  - the stage: the play scene's whole drawing (cPlayScene::Draw);
//  - empty: the frame filled with one colour;
//  - copies: as many whole-screen copies as the stage's frames write
//    pixels (by the blits' and fills' own count).
// Appends one line to OUT: the mode, what the stage held, the median and
// 99th percentile of each kind in milliseconds. KV_DENSE_API_BLITS=1 sends
// every blit through the API (no own copies in the blit runs), to compare.
// Beside it, in OUT.steps: the spread of the stage's slow frames and its
// frame step by step. KV_DENSE_TRACE=1 appends every timed frame to
// OUT.trace, one line each (see Time), to find where the slow ones come from.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene.h"
#include "game/runtime/stage_objects.h"
#include "game/shell/game_shell_win32.h"
#include "tests/programs/game_window_win32.h"
#include "tests/support/bench_clock_win32.h"

namespace {
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// Presents without waiting for the display's retrace.
void Present() {
  if (DDIsD3D())
    DDFlip();
  else
    DDPresentDirectDraw(0, 0);
}

struct cFigures {
  double median = 0, p99 = 0;
  double draw = 0;  // the median of the drawing alone, before the present
  // The spread of the slow frames: the 90th percentile, the slowest, and
  // how many took longer than a frame at 120 a second.
  double p90 = 0, max = 0;
  int over = 0;
  double cpu = 0;  // the process's processor time a frame, every thread's (the renderer's too)
};

// The frame trace (KV_DENSE_TRACE), null when none is asked for.
FILE* Trace = nullptr;

// frames runs of draw, each timed with its present. With a trace, a line a
// frame: the kind, the frame's number, its start (ms since the first), the
// drawing, the present's parts (finishing the scene, the wait for the
// previous frame with its polls, the present call), the whole frame, the
// screen effect's value, and the quad flushes, their runs, render-target
// reads and texture uploads it made.
cFigures Time(const char* kind, int frames, const std::function<void()>& draw,
              const cScrEffectRun* effect = nullptr) {
  std::vector<double> ms, drawing;
  const double first = Now(), cpu = ProcessCpuMs();
  if (Trace)
    std::fprintf(Trace,
                 "# %s: kind frame start draw finish wait polls present total effect flushes runs reads uploads\n",
                 DDIsD3D() ? "d3d9" : "ddraw");
  for (int i = 0; i < frames; ++i) {
    Pump();
    const uint64_t flushes = DDQuadFlushes, runs = DDQuadRuns, reads = DDTargetReads, uploads = DDTextureUploads;
    DDLastFlip = cFlipTimes();
    const double start = Now();
    draw();
    drawing.push_back(Now() - start);
    Present();
    ms.push_back(Now() - start);
    if (Trace)
      std::fprintf(Trace, "%s %d %.2f %.3f %.3f %.3f %d %.3f %.3f %.1f %llu %llu %llu %llu\n", kind, i,
                   start - first, drawing.back(), DDLastFlip.finish_ms, DDLastFlip.wait_ms, DDLastFlip.polls,
                   DDLastFlip.present_ms, ms.back(), effect ? effect->m_dValue : 0.0,
                   (unsigned long long)(DDQuadFlushes - flushes), (unsigned long long)(DDQuadRuns - runs),
                   (unsigned long long)(DDTargetReads - reads),
                   (unsigned long long)(DDTextureUploads - uploads));
  }
  std::sort(ms.begin(), ms.end());
  std::sort(drawing.begin(), drawing.end());
  cFigures f;
  if (ms.empty()) return f;
  f.cpu = (ProcessCpuMs() - cpu) / frames;
  f.draw = drawing[drawing.size() / 2];
  f.median = ms[ms.size() / 2];
  f.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  f.p90 = ms[std::min(ms.size() - 1, ms.size() * 90 / 100)];
  f.max = ms.back();
  f.over = (int)(ms.end() - std::upper_bound(ms.begin(), ms.end(), 1000.0 / 120.0));
  return f;
}
// The stage's frame step by step, as cPlayScene::Draw orders them in the
// play phase: each step's median milliseconds, its blits and fills, the
// pixels they were asked to write per frame and those of them under the
// Direct3D quads (what the device shades), and with a trace the draw calls
// their quads took (each step then ends with a flush). The shots are timed
// on their own after the objects (which include them), so "charas" is the
// objects without the shots.
void TimeSteps(cPlayScene& scene, int frames, FILE* fp) {
  struct cStep {
    const char* name;
    std::function<void()> draw;
    std::vector<double> ms, device;  // device: until the device has done the step (with a trace)
    uint64_t calls = 0;
    uint64_t pixels = 0;
    uint64_t runs = 0;
    uint64_t quad_pixels = 0;  // what the Direct3D quads cover of them
  };
  std::vector<cStep> steps = {
      // As the frame draws them: none behind a view the block cells hide.
      {"layers",
       [&] {
         scene.ScrollBackgrounds();
         if (!scene.BlocksHideView()) PlayDrawLayers(0, 0);
       }},
      {"blocks", [&] { scene.DrawPictures(0, 0), PlayDrawBlocks(0); }},
      {"objects", [&] { scene.DrawObjects(-1, 0); }},
      {"shots", [&] { scene.DrawShots(-1, 1); }},
      {"front", [&] { PlayDrawLayers(1, 0), PlayDrawBlocks(1); }},
      {"effects", [&] { scene.DrawPictures(1, 0), scene.DrawEffects(0), scene.DrawTexts(0); }},
      {"screen-effect", [&] { scene.RunScreenEffect(0); }},
      {"status", [&] { PlayDrawStatus(0); }},
      {"end", [&] { PlayDrawEnd(), scene.ApplyScreenColor(0), PlayDrawPhase(); }},
  };
  std::vector<double> present;  // the present with the device's share (with a trace)
  for (int i = 0; i < frames; ++i) {
    Pump();
    if (Trace) DDWaitForDevice();  // the previous frame's work stays out of the first step
    PlayDrawBegin(scene.m_ScrEffect.Running());
    for (cStep& step : steps) {
      const uint64_t calls = DDDrawCalls, pixels = DDPixelsWritten, runs = DDQuadRuns, quads = DDQuadPixels;
      const double start = Now();
      step.draw();
      step.ms.push_back(Now() - start);
      if (Trace) {
        DDWaitForDevice();
        step.device.push_back(Now() - start);
      }
      step.calls += DDDrawCalls - calls;
      step.pixels += DDPixelsWritten - pixels;
      step.runs += DDQuadRuns - runs;
      step.quad_pixels += DDQuadPixels - quads;
    }
    const double start = Now();
    Present();
    if (Trace) {
      DDWaitForDevice();
      present.push_back(Now() - start);
    }
  }
  if (!present.empty()) std::fprintf(fp, "present with the device's %.2f ms\n", Median(present));
  for (const cStep& step : steps) {
    char device[96] = "";
    if (!step.device.empty())
      std::snprintf(device, sizeof device, " (%.2f ms with the device's, %llu draw calls)", Median(step.device),
                    (unsigned long long)(step.runs / (uint64_t)frames));
    std::fprintf(fp, "%s %.2f ms%s %llu calls %llu pixels (%llu under quads)\n", step.name, Median(step.ms),
                 device, (unsigned long long)(step.calls / (uint64_t)frames),
                 (unsigned long long)(step.pixels / (uint64_t)frames),
                 (unsigned long long)(step.quad_pixels / (uint64_t)frames));
  }
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (__argc < 4) return 2;
  const char* out = __argv[1];
  const int frames = std::max(1, std::atoi(__argv[3]));
  HWND hwnd = CreateGameWindowForBench(instance);
  if (!hwnd) return 3;
  if (!InitGame(__argv[2], SW_SHOWNORMAL)) return 4;
  InitDone = 1;
  AppActive = 1;
  timeBeginPeriod(1);
  const char* api_blits = std::getenv("KV_DENSE_API_BLITS");
  DDSetOwnBlitCopy(!(api_blits && std::strcmp(api_blits, "1") == 0));
  // Into the play phase, then two seconds of play for the shots to fill
  // the view.
  const DWORD start = timeGetTime();
  int played = 0;
  while (played < 120 && timeGetTime() - start < 60000) {
    Pump();
    if (!SceneManager.Frame()) break;
    if (PlayScene && PlayScene->m_nPhase == kPhasePlay) ++played;
  }
  if (!PlayScene || played < 120) {
    std::fprintf(stderr, "the stage did not play: %d frames, phase %d\n", played,
                 PlayScene ? PlayScene->m_nPhase : -1);
    return 5;
  }
  cPlayScene& scene = *PlayScene;
  const int charas = (int)CharaList.size(), shots = (int)scene.m_lstShot.size();
  const int effect = scene.m_ScrEffect.Running();
  DDPixelsWritten = 0;
  DDDrawCalls = 0;
  DDOwnBlitCopies = 0;
  const char* trace = std::getenv("KV_DENSE_TRACE");
  if (trace && std::strcmp(trace, "1") == 0) Trace = std::fopen((std::string(out) + ".trace").c_str(), "ab");
  const cFigures dense = Time(
      "dense", frames, [&] { scene.Draw(1, 0, 0, 1); }, &scene.m_ScrEffect);
  const double pixels = double(DDPixelsWritten) / frames;
  const double calls = double(DDDrawCalls) / frames;
  const double own = double(DDOwnBlitCopies) / frames;
  // The same without the screen effect, to tell its share.
  const cScrEffectRun running = scene.m_ScrEffect;
  scene.m_ScrEffect = cScrEffectRun();
  LookUseVirtualFrame(0);
  const cFigures plain = Time("plain", frames, [&] { scene.Draw(1, 0, 0, 1); });
  scene.m_ScrEffect = running;
  // The plain frames draw without the screen effect's virtual back buffer.
  LookUseVirtualFrame(0);
  DDSURFACEDATA* back = &Display.BackBuffer;
  const cFigures empty = Time("empty", frames, [&] { DDFillSurface(back, 16); });
  const int copies = std::max(1, int(pixels / (640.0 * 480.0) + 0.5));
  DDSURFACEDATA* screen = &SystemSurfaces[55];  // the first layer: a whole opaque screen
  const cFigures copied = Time("copies", frames, [&] {
    for (int k = 0; k < copies; ++k) DDBltFast(back, 0, 0, 640, 480, screen, 0, 0, 0);
  });
  if (FILE* fp = std::fopen(out, "ab")) {
    std::fprintf(fp,
                 "mode %s charas %d shots %d effect %d frames %d median %.2f p99 %.2f empty %.2f copies %d "
                 "copied %.2f without-effect %.2f drawing %.2f\n",
                 DDIsD3D() ? "d3d9" : "ddraw", charas, shots, effect, frames, dense.median, dense.p99,
                 empty.median, copies, copied.median, plain.median, dense.draw);
    std::fclose(fp);
  }
  // The steps' breakdown beside the figures, in OUT.steps.
  const std::string steps_file = std::string(out) + ".steps";
  if (FILE* fp = std::fopen(steps_file.c_str(), "ab")) {
    std::fprintf(fp, "mode %s: %.0f blits and fills a frame, %.0f of them own copies\n",
                 DDIsD3D() ? "d3d9" : "ddraw", calls, own);
    std::fprintf(fp, "slow frames: 90th percentile %.2f ms, slowest %.2f ms, %d of %d over 8.33 ms\n",
                 dense.p90, dense.max, dense.over, frames);
    std::fprintf(fp,
                 "processor time a frame: %.2f ms (empty frame %.2f ms, without the screen effect %.2f ms)\n",
                 dense.cpu, empty.cpu, plain.cpu);
    TimeSteps(scene, std::min(frames, 200), fp);
    std::fclose(fp);
  }
  if (Trace) std::fclose(Trace);
  UnInitGame();
  DestroyWindow(hwnd);
  timeEndPeriod(1);
  return 0;
}
