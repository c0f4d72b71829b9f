// The thirteen screen effects and the screen colour on the finished frame.
#include "game/runtime/screen_effect.h"

#include <cmath>
#include <cstdint>

#include "game/runtime/background_layers.h"
#include "game/runtime/hero.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

int ScrSplitBand(int extent, int count) {
  if (count < 1) count = 1;
  return (extent + count - 1) / count;
}

void ScrShakeStep(double* offset, int* direction, int amplitude, int shakes, int time) {
  if (time < 1) time = 1;
  const double speed = double(int64_t(amplitude) * shakes * 4) / (6.0 * time);
  if (*direction != 0) {
    *offset -= speed;
    if (*offset <= -amplitude) {
      *offset = -amplitude;
      *direction = 0;
    }
  } else {
    *offset += speed;
    if (*offset >= amplitude) {
      *offset = amplitude;
      *direction = 1;
    }
  }
}

void ScrMovePoint(int x1, int y1, int x2, int y2, int time, double value, int* x, int* y) {
  if (time < 1) time = 1;
  *x = TruncToInt((double(x2) - x1) / time * value + x1);
  *y = TruncToInt(value * (double(y2) - y1) / time + y1);
}

void ScrZoomRect(double value, int cx, int cy, int* enlarge, int* x, int* y, int* w, int* h) {
  const double s = value * 0.0015625;
  *enlarge = s >= 1 ? 1 : 0;
  if (!*enlarge) {
    *x = TruncToInt((640 - 640 * s) / 2);
    *y = TruncToInt((480 - 480 * s) / 2);
    *w = TruncToInt(640 * s);
    *h = TruncToInt(480 * s);
    return;
  }
  *w = TruncToInt(640 / s);
  *h = TruncToInt(480 / s);
  // The window is centred on (cx, cy) and kept on the screen.
  *x = TruncToInt(cx - 320 / s);
  if (*x + *w >= 640)
    *x = TruncToInt(640 - 640 / s);
  else if (*x < 0)
    *x = 0;
  *y = TruncToInt(cy - 240 / s);
  if (*y + *h >= 480)
    *y = TruncToInt(480 - 480 / s);
  else if (*y < 0)
    *y = 0;
}

int ScrLensRadius(int e, int c) {
  const int dx = e >= 320 ? e : 640 - e, dy = c >= 240 ? c : 480 - c;
  return TruncToInt(std::sqrt(2.0) * (dx > dy ? dx : dy));
}

void ScrCircleClip(int cx, int cy, int* hw, int* hh) {
  *hw = cx >= 320 ? cx : 640 - cx;
  *hh = cy >= 240 ? cy : 480 - cy;
}

void ScrBlinkCheck(int* counter, int* hidden_toggle, int interval) {
  if (*counter < interval) return;
  *counter = 0;
  *hidden_toggle = !*hidden_toggle;
}

namespace {
cScrEffectRun& Run(cPlayScene& s) { return s.m_ScrEffect; }
// Parameter i of the prepared entry: 0 the time, 1-4 the kind's own.
int Param(cPlayScene& s, int i) { return s.m_ScrEffect.m_pEntry->m_nParam[i]; }
int Time(cPlayScene& s) { return Param(s, 0); }
int Value(cPlayScene& s) { return TruncToInt(s.m_ScrEffect.m_dValue); }

// The hero's picture centre on the screen (the screen's without a hero).
void HeroCentre(int* cx, int* cy) {
  *cx = 320;
  *cy = 240;
  if (Player.Size() == 0) return;
  const cHero& hero = Player[P1];
  *cx = hero.m_rcScreen[0] + (hero.m_nGfxW >> 1);
  *cy = hero.m_rcScreen[1] + (hero.m_nGfxH >> 1);
}

// The end of a frame: the sweep from 0 to the time (kinds 1, 2, 3, 8) or
// from the entry's first to its second parameter.
int StepTime(cPlayScene& s, int frozen) {
  if (frozen) return 0;
  return Run(s).Step(0, Time(s), Run(s).m_dStep);
}
int StepSweep(cPlayScene& s, int frozen) {
  if (frozen) return 0;
  return Run(s).Step(Param(s, 1), Param(s, 2), Run(s).m_dStep);
}

// The common start: the frame into the work surface, the frame cleared.
void CopyAndClear(int work) {
  LookCopyFrame(work);
  LookFillRect(kLookFrame, 0, 0, 640, 480, kLookClearColour);
}
// The same for the kinds that draw the frame back with opaque copies alone
// (slide, shakes, splits, waves): the frame is handed over instead where
// the display can, without a copy. Returns the source to read it from.
int TakeAndClear(int work) {
  const int source = LookTakeFrame(work);
  LookFillRect(kLookFrame, 0, 0, 640, 480, kLookClearColour);
  return source;
}

int None(cPlayScene&, int) { return 0; }

int Move(cPlayScene& s, int frozen) {
  const int source = TakeAndClear(kScrWorkSurface);
  cScrEffectRun& r = Run(s);
  LookBltFast(kLookFrame, r.m_nWork, r.m_nToggle, 640, 480, 0, source, 0, 0, 0);
  if (frozen) return 0;
  ScrMovePoint(Param(s, 1), Param(s, 2), Param(s, 3), Param(s, 4), Time(s), r.m_dValue, &r.m_nWork,
               &r.m_nToggle);
  return StepTime(s, frozen);
}

int Shake(cPlayScene& s, int frozen, int vertical) {
  const int source = TakeAndClear(kScrWorkSurface);
  cScrEffectRun& r = Run(s);
  const int offset = TruncToInt(r.m_dWork);
  LookBltFast(kLookFrame, vertical ? 0 : offset, vertical ? offset : 0, 640, 480, 0, source, 0, 0, 0);
  if (frozen) return 0;
  ScrShakeStep(&r.m_dWork, &r.m_nWork, Param(s, 1), Param(s, 2), Time(s));
  return StepTime(s, frozen);
}
int ShakeX(cPlayScene& s, int frozen) { return Shake(s, frozen, 0); }
int ShakeY(cPlayScene& s, int frozen) { return Shake(s, frozen, 1); }

int Split(cPlayScene& s, int frozen, int vertical) {
  const int source = TakeAndClear(kScrWorkSurface);
  LookSplitBlt(ScrSplitBand(vertical ? 640 : 480, Param(s, 3)), Value(s), source, vertical);
  return StepSweep(s, frozen);
}
int SplitX(cPlayScene& s, int frozen) { return Split(s, frozen, 0); }
int SplitY(cPlayScene& s, int frozen) { return Split(s, frozen, 1); }

int Wave(cPlayScene& s, int frozen, int vertical) {
  // The wave fills what no line covers itself: Direct3D's one pass then
  // writes every pixel, with no clear of the frame before it.
  const int source = LookTakeFrame(kScrWorkSurface);
  cScrEffectRun& r = Run(s);
  const int waves = Param(s, 3) < 1 ? 1 : Param(s, 3);
  LookWaveBlt(waves, r.m_dValue, r.m_nWork, source, vertical);
  if (frozen) return 0;
  if (++r.m_nWork >= 360) r.m_nWork = 0;
  return StepSweep(s, frozen);
}
int WaveX(cPlayScene& s, int frozen) { return Wave(s, frozen, 0); }
int WaveY(cPlayScene& s, int frozen) { return Wave(s, frozen, 1); }

int Blink(cPlayScene& s, int frozen) {
  cScrEffectRun& r = Run(s);
  if (r.m_nToggle == 0) {
    // The layers over everything drawn on them hide the stage's objects.
    s.DrawBackground(0);
    s.DrawBackground(1);
  }
  ScrBlinkCheck(&r.m_nWork, &r.m_nToggle, Param(s, 1));
  if (frozen) return 0;
  ++r.m_nWork;
  return StepTime(s, frozen);
}

int Rotate(cPlayScene& s, int frozen) {
  CopyAndClear(kScrWorkSurface2);
  LookRotationBlt(Value(s), kScrWorkSurface2);
  return StepSweep(s, frozen);
}

int Circle(cPlayScene& s, int frozen) {
  CopyAndClear(kScrWorkSurface);
  int cx, cy, hw, hh;
  HeroCentre(&cx, &cy);
  ScrCircleClip(cx, cy, &hw, &hh);
  const int r = Value(s);
  if (r > 0) LookCircleClipBlt(cx, cy, hw, hh, r, kScrWorkSurface);
  return StepSweep(s, frozen);
}

int Zoom(cPlayScene& s, int frozen) {
  int cx, cy, enlarge, x, y, w, h;
  HeroCentre(&cx, &cy);
  ScrZoomRect(Run(s).m_dValue, cx, cy, &enlarge, &x, &y, &w, &h);
  if (enlarge) {
    LookCopyFrame(kScrWorkSurface2);
    if (w > 0 && h > 0) LookStretchBlt(kLookFrame, 0, 0, 640, 480, kScrWorkSurface2, x, y, w, h, 1);
  } else {
    CopyAndClear(kScrWorkSurface2);
    if (w > 0 && h > 0) LookStretchBlt(kLookFrame, x, y, w, h, kScrWorkSurface2, 0, 0, 640, 480, 1);
  }
  return StepSweep(s, frozen);
}

int Lens(cPlayScene& s, int frozen) {
  CopyAndClear(kScrWorkSurface2);
  int cx, cy;
  HeroCentre(&cx, &cy);
  const int e = cx + Param(s, 3), c = cy + Param(s, 4);
  LookLensBlt(e, c, ScrLensRadius(e, c), Value(s), kScrWorkSurface2);
  return StepSweep(s, frozen);
}

int Mosaic(cPlayScene& s, int frozen) {
  CopyAndClear(kScrWorkSurface2);
  const int cell = Value(s);
  LookMosaicBlt(cell < 1 ? 1 : cell, kScrWorkSurface2);
  return StepSweep(s, frozen);
}
}  // namespace

const tScreenEffectHandler ScreenEffectTable[kScrEffectKinds] = {
    None, Move, ShakeX, ShakeY, SplitX, SplitY, WaveX, WaveY, Blink, Rotate, Circle, Zoom, Lens, Mosaic};

void cPlayScene::RunScreenEffect(int frozen) {
  if (!m_ScrEffect.Running()) return;
  const int kind = m_ScrEffect.m_pEntry ? m_ScrEffect.m_pEntry->m_nType : 0;
  // A kind no handler knows ends at once and draws nothing.
  const int ended = kind >= 1 && kind < kScrEffectKinds ? ScreenEffectTable[kind](*this, frozen) : 1;
  if (!ended) return;
  m_ScrEffect.m_nIndex = 0;
  LookUseVirtualFrame(0);
}

void cPlayScene::StartScreenColor(const cVector<int32_t>& params) {
  m_ScreenColor.Start(params.data(), params.Size(), LookDirect3D());
}

void cPlayScene::ApplyScreenColor(int frozen) {
  const cScreenColorFrame f = m_ScreenColor.Frame(frozen, LookDirect3D(), LookBitsPerPixel());
  switch (f.m_nAction) {
    case kColorCover:
      LookCoverColor(255 - f.m_nLevel, f.m_nRed, f.m_nGreen, f.m_nBlue);
      break;
    case kColorBlendPalette:
      LookBlendPalette(f.m_nLevel, f.m_nRed, f.m_nGreen, f.m_nBlue);
      break;
    case kColorResetPalette:
      LookResetPalette();
      break;
    default:
      break;
  }
}
