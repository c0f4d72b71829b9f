// The screen effects of "画面エフェクトの実行": each frame the finished
// play frame is copied into a work surface (67, or 68 for the rotation,
// zoom, lens and mosaic) and drawn back transformed, while the play
// scene's m_ScrEffect sweeps its value. The slide, shakes, splits and
// waves, drawn back by opaque copies alone, take the frame itself where
// the display can hand it over (Direct3D's virtual back buffer) instead of
// a copy. The arithmetic is here; the drawing goes through look_platform.h.
#pragma once

class cPlayScene;

enum { kScrEffectKinds = 14, kScrWorkSurface = 67, kScrWorkSurface2 = 68 };

// One kind's frame: draws (frozen: without stepping) and reports 1 when the
// effect has ended. Entry 0 does nothing and reports 0.
typedef int (*tScreenEffectHandler)(cPlayScene& scene, int frozen);
extern const tScreenEffectHandler ScreenEffectTable[kScrEffectKinds];

// ---- The arithmetic of the kinds ----
// Band of a split: ceil(extent / count), a count below 1 counting as 1.
int ScrSplitBand(int extent, int count);
// One frame of a shake (kinds 2 and 3): the offset moves by
// (amplitude x shakes x 4) / (6 x time) toward the side its direction
// (0 right or down, 1 back) gives and turns at +-amplitude.
void ScrShakeStep(double* offset, int* direction, int amplitude, int shakes, int time);
// The slide's position (kind 1) at a swept value: from (x1, y1) at 0 to
// (x2, y2) at the time.
void ScrMovePoint(int x1, int y1, int x2, int y2, int time, double value, int* x, int* y);
// The zoom's rectangle (kind 11) at a swept value, the width of the view in
// dots: from 640 up, the source window on the work copy around (cx, cy)
// within the screen (*enlarge 1); below 640, where the whole work copy lands
// on the frame (*enlarge 0).
void ScrZoomRect(double value, int cx, int cy, int* enlarge, int* x, int* y, int* w, int* h);
// The lens's radius (kind 12) for its centre (e, c): reaches every corner.
int ScrLensRadius(int e, int c);
// The circle's clipping half sizes (kind 10) for a centre (cx, cy).
void ScrCircleClip(int cx, int cy, int* hw, int* hh);
// The blink check of kind 8 (frozen frames too): after `interval` frames of
// one phase the counter restarts and the shown flag flips.
void ScrBlinkCheck(int* counter, int* hidden_toggle, int interval);
