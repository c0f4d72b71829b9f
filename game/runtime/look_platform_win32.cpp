// The looks' drawing on the display: surface numbers become the system
// surface table's records (or the character bitmaps'), the frame is the
// back buffer (the virtual one while a screen effect draws into it).
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_effect.h"
#include "game/platform/dd_effect_win32.h"
#include "game/platform/dd_opacity.h"
#include "game/platform/dd_palette.h"
#include "game/platform/pixel_blit_effects.h"
#include "game/platform/pixel_palette.h"
#include "game/runtime/graphic_source.h"
#include "game/runtime/look_platform.h"
#include "game/runtime/screen_effect.h"
#include "game/runtime/stage_graphics.h"

DDSURFACEDATA* GraphicSurface(int table, int number) {
  if (table == kSourceCharaBitmaps)
    return CharaExcSurfaces.InRange(number) ? &CharaExcSurfaces[number] : nullptr;
  return number >= 0 && number < kStdSurfaceCount ? &SystemSurfaces[number] : nullptr;
}

namespace {
bool HasPicture(const DDSURFACEDATA* s) { return s && (s->lpDT || s->lpDDS); }

// The frame LookTakeFrame handed over: the virtual back buffer.
DDSURFACEDATA* TakenFrame() { return Display.bInitialized ? &Display.VirBackBuffer : nullptr; }

DDSURFACEDATA* Target(int target) {
  if (!Display.bInitialized) return nullptr;
  if (target == kLookFrame) return &Display.BackBuffer;
  DDSURFACEDATA* s = GraphicSurface(kSourceSystem, target);
  return HasPicture(s) ? s : nullptr;
}
}  // namespace

void LookBltFast(int target, int x, int y, int w, int h, int table, int surface, int sx, int sy, int keyed) {
  DDSURFACEDATA* dest = Target(target);
  const bool taken = table == kSourceSystem && surface == kLookTakenFrame;
  DDSURFACEDATA* src = taken ? TakenFrame() : GraphicSurface(table, surface);
  if (!dest || !HasPicture(src)) return;
  // The screen effects' work surfaces hold a copy of the frame (or are the
  // frame handed over): copied back opaque, it goes over as it is.
  if (target == kLookFrame && table == kSourceSystem && !keyed &&
      (taken || surface == kScrWorkSurface || surface == kScrWorkSurface2))
    DDCopyRect(dest, x, y, w, h, src, sx, sy);
  else
    DDBltFast(dest, x, y, w, h, src, sx, sy, keyed);
}

int LookCellOpaque(int table, int surface, int sx, int sy) {
  DDSURFACEDATA* s = GraphicSurface(table, surface);
  return Display.bInitialized && HasPicture(s) ? DDAreaOpaque(s, sx, sy, 32, 32) : 0;
}

void LookFillRect(int target, int x, int y, int w, int h, int colour) {
  DDSURFACEDATA* dest = Target(target);
  if (!dest) return;
  // Colour 0 means "transparent": the colour key's own pixel value, which in
  // DirectDraw need not be palette entry 0's colour.
  if (colour == 0)
    DDFillSurface_UnPal(dest, x, y, w, h, DDEffectTransparent());
  else
    DDFillRect(dest, x, y, w, h, (uint32_t)colour);
}

int LookSurfaceSize(int table, int surface, int* w, int* h) {
  const DDSURFACEDATA* s = GraphicSurface(table, surface);
  if (!HasPicture(s) || s->nWidth <= 0 || s->nHeight <= 0) return 0;
  *w = s->nWidth;
  *h = s->nHeight;
  return 1;
}

void LookText(int font, int x, int y, const char* text) {
  if (Display.bInitialized && font >= 0 && font < kFontCount)
    Fonts[font].Draw(&Display.BackBuffer, x, y, text, 0);
}

void LookNumber(int x, int y, int cw, int ch, int surface, int sx, int sy, int value, int digits,
                int centre) {
  DDSURFACEDATA* src = GraphicSurface(kSourceSystem, surface);
  if (Display.bInitialized && HasPicture(src))
    DDDrawNumber(&Display.BackBuffer, x, y, cw, ch, src, sx, sy, 1, value, digits, centre);
}

// ---- The bitmap lists ----
namespace {
cVector<DDSURFACEDATA>* BitmapList(int list) {
  switch (list) {
    case kBitmapsChara:
      return &CharaExcSurfaces;
    case kBitmapsSword:
      return &SwordSurfaces;
    case kBitmapsEffect:
      return &EffectSurfaces;
    default:
      return nullptr;
  }
}
cVector<DDSURFACEDESCRIPTOR>* BitmapDescs(int list) {
  switch (list) {
    case kBitmapsChara:
      return &CharaExcSurfaceDescs;
    case kBitmapsSword:
      return &SwordSurfaceDescs;
    case kBitmapsEffect:
      return &EffectSurfaceDescs;
    default:
      return nullptr;
  }
}
}  // namespace

int LookDirect3D() { return DDIsD3D() ? 1 : 0; }

void LookResetBitmaps(int list, int count) {
  cVector<DDSURFACEDATA>* surfaces = BitmapList(list);
  cVector<DDSURFACEDESCRIPTOR>* descs = BitmapDescs(list);
  if (!surfaces || !descs) return;
  DDReleaseSurfaces(*surfaces);
  surfaces->clear();
  descs->clear();
  if (count <= 0) return;
  // All records stand before the first load: the twins' links stay valid.
  surfaces->resize(count);
  descs->resize(count);
}

int LookLoadBitmap(int list, int index, const cBitmapSurface& p) {
  cVector<DDSURFACEDATA>* surfaces = BitmapList(list);
  cVector<DDSURFACEDESCRIPTOR>* descs = BitmapDescs(list);
  if (!surfaces || !descs || !surfaces->InRange(index) || !descs->InRange(index)) return 0;
  (*descs)[index] = SetSurfaceDesc(p.m_strFile.c_str(), 1, p.m_nPlacement, p.m_bNoVertexBuffer, 0,
                                   p.m_bOptional, p.m_nMirrorWidth, p.m_nMirrorWidth, 0, 0);
  if (!Display.bInitialized) return 0;
  // A picture is made when first used (most of a stage's characters,
  // swords and effects are not in its first frames): in Direct3D one with a
  // texture of its own, in DirectDraw each, the system-memory twins too. A
  // missing file still fails here.
  const int code = !DDIsD3D() || !p.m_bNoVertexBuffer
                       ? DDCreateFromFileDeferred(&(*surfaces)[index], p.m_strFile.c_str(), 1, p.m_nPlacement,
                                                  p.m_nMirrorWidth, p.m_nMirrorWidth)
                       : DDCreateFromFile(&(*surfaces)[index], p.m_strFile.c_str(), 1, Display.nBpp,
                                          p.m_nPlacement, p.m_bNoVertexBuffer, 0, p.m_nMirrorWidth,
                                          p.m_nMirrorWidth, 0);
  // The check logs the named load errors; any other nonzero code (a
  // Direct3D error) is a failure too.
  return DDCheckSurfaceError(code) && code == 0 ? 1 : 0;
}

void LookLinkBitmap(int list, int index, int partner) {
  cVector<DDSURFACEDATA>* surfaces = BitmapList(list);
  if (surfaces && surfaces->InRange(index) && surfaces->InRange(partner))
    (*surfaces)[index].lpTwin = &(*surfaces)[partner];
}

void LookFailBitmap(const std::string&) {}

// ---- Surfaces the play scene makes ----
int LookCreateSurface(int surface, int w, int h) {
  DDSURFACEDATA* s = GraphicSurface(kSourceSystem, surface);
  if (!s || !Display.bInitialized) return 0;
  DDReleaseSurface(s);
  return DDCreateOffScreen(s, w, h, 1, 1, 0, 0) ? 1 : 0;
}

void LookReleaseSurface(int surface) {
  if (DDSURFACEDATA* s = GraphicSurface(kSourceSystem, surface)) DDReleaseSurface(s);
}

void LookCircleBlt(int target, int cx, int cy, int r, int source, int scx, int scy) {
  DDSURFACEDATA* dest = Target(target);
  DDSURFACEDATA* src = GraphicSurface(kSourceSystem, source);
  if (dest && HasPicture(src)) DDCircleBlt(dest, cx, cy, r, r, r, src, scx, scy, 0);
}

void LookFailCreate(int) {}

// ---- The block cells' cache ----
namespace {
DDSURFACEDATA BlockCaches[2];
const void* BlockCacheOwner[2];  // the DirectDraw object or Direct3D device each cache was made with
// What a cache is made with now; null without a display.
const void* CacheOwner() {
  return DDIsD3D() ? static_cast<const void*>(Display.lpDevice) : static_cast<const void*>(Display.lpDD);
}
// The cache holds a surface of the current display mode.
bool CacheMade(const DDSURFACEDATA& cache) {
  if (DDIsD3D()) return cache.lpDT && cache.lpDT->lpTexture;
  return cache.lpDDS && cache.lpDDS->lpSurface;
}
}  // namespace

int LookCacheReady(int side, int w, int h, unsigned* epoch) {
  if (side < 0 || side > 1 || !Display.bInitialized || !CacheOwner()) return 0;
  DDSURFACEDATA& cache = BlockCaches[side];
  const bool ours = HasPicture(&cache) && BlockCacheOwner[side] == CacheOwner();
  if (!ours || !CacheMade(cache) || cache.nWidth != w || cache.nHeight != h) {
    if (ours) DDReleaseSurface(&cache);
    cache = DDSURFACEDATA();
    // DirectDraw keeps it in system memory, where it is never lost and the
    // CPU copies it; Direct3D makes it a render target.
    if (!DDCreateOffScreen(&cache, w, h, 1, 1, 0, 0)) {
      DDReleaseSurface(&cache);
      cache = DDSURFACEDATA();
      return 0;
    }
    BlockCacheOwner[side] = CacheOwner();
  }
  *epoch = DDSurfaceEpoch;
  return 1;
}

void LookCacheClear(int side) {
  DDSURFACEDATA& cache = BlockCaches[side];
  DDFillSurface_UnPal(&cache, 0, 0, cache.nWidth, cache.nHeight, DDEffectTransparent());
}

void LookCacheBlt(int side, int x, int y, int w, int h, int table, int surface, int sx, int sy) {
  DDSURFACEDATA* src = GraphicSurface(table, surface);
  if (HasPicture(src)) DDBltFast(&BlockCaches[side], x, y, w, h, src, sx, sy, 1);
}

void LookCacheDraw(int side, int x, int y, int opaque) {
  DDSURFACEDATA& cache = BlockCaches[side];
  if (!Display.bInitialized) return;
  if (opaque)
    DDCopyRect(&Display.BackBuffer, 0, 0, 640, 480, &cache, -x, -y);
  else
    DDBltFast(&Display.BackBuffer, x, y, cache.nWidth, cache.nHeight, &cache, 0, 0, 1);
}

void LookReleaseCaches() {
  for (int side = 0; side < 2; ++side) {
    if (HasPicture(&BlockCaches[side]) && BlockCacheOwner[side] == CacheOwner())
      DDReleaseSurface(&BlockCaches[side]);
    BlockCaches[side] = DDSURFACEDATA();
    BlockCacheOwner[side] = nullptr;
  }
}

void LookSetCache(int, unsigned) {}

// ---- The screen effect and the screen colour ----
namespace {
DDSURFACEDATA* Frame() { return Display.bInitialized ? &Display.BackBuffer : nullptr; }
DDSURFACEDATA* Work(int surface) {
  DDSURFACEDATA* s = surface == kLookTakenFrame ? TakenFrame() : GraphicSurface(kSourceSystem, surface);
  return HasPicture(s) ? s : nullptr;
}

// The bands and rows of a split or wave cut from the work copy of the
// frame: the opaque ones go over as they are (in Direct3D each row would
// otherwise be a textured pass of its own, at the cost of several rows).
class cWorkCopySink : public cBlitSink {
 public:
  cWorkCopySink(DDSURFACEDATA* frame, DDSURFACEDATA* work) : m_lpFrame(frame), m_lpWork(work) {}
  void BltFast(int x, int y, int w, int h, int, int sx, int sy, int flags) override {
    if (flags == 0)
      DDCopyRect(m_lpFrame, x, y, w, h, m_lpWork, sx, sy);
    else
      DDBltFast(m_lpFrame, x, y, w, h, m_lpWork, sx, sy, flags);
  }
  void Blt(int x, int y, int w, int h, int, int sx, int sy, int sw, int sh, int flags) override {
    DDBlt(m_lpFrame, x, y, w, h, m_lpWork, sx, sy, sw, sh, flags);
  }
  void FillRect(int x, int y, int w, int h, int colour) override {
    DDFillRect(m_lpFrame, x, y, w, h, static_cast<uint32_t>(colour));
  }

 private:
  DDSURFACEDATA *m_lpFrame, *m_lpWork;
};

// The shift of each line of a wave, as the wave's arithmetic moves it.
class cWaveShiftSink : public cBlitSink {
 public:
  explicit cWaveShiftSink(bool vertical) : m_bVertical(vertical) {}
  void BltFast(int x, int y, int, int, int, int sx, int sy, int) override {
    const int line = m_bVertical ? sx : sy;
    if (line < 0 || line >= (int)(sizeof m_Shifts / sizeof m_Shifts[0])) return;
    m_Shifts[line] = m_bVertical ? y : x;
    m_nLines = line + 1 > m_nLines ? line + 1 : m_nLines;
  }
  void Blt(int, int, int, int, int, int, int, int, int, int) override {}
  void FillRect(int, int, int, int, int) override {}
  const int* Shifts() const { return m_Shifts; }
  int Lines() const { return m_nLines; }

 private:
  bool m_bVertical;
  int m_Shifts[640] = {};
  int m_nLines = 0;
};
}  // namespace

void LookUseVirtualFrame(int on) {
  if (!Display.bInitialized || !DDIsD3D() || !Display.lpState) return;
  if ((Display.lpState->bUseVirBackBuffer != 0) == (on != 0)) return;
  DDUseVirBackBuffer(on);
}

void LookCopyFrame(int surface) {
  DDSURFACEDATA* frame = Frame();
  DDSURFACEDATA* work = Work(surface);
  if (frame && work) DDCopyRect(work, 0, 0, 640, 480, frame, 0, 0);
}

int LookTakeFrame(int surface) {
  if (DDTakeVirBackBuffer()) return kLookTakenFrame;
  LookCopyFrame(surface);
  return surface;
}

void LookStretchBlt(int target, int x, int y, int w, int h, int source, int sx, int sy, int sw, int sh,
                    int keyed) {
  DDSURFACEDATA* dest = Target(target);
  DDSURFACEDATA* src = Work(source);
  if (dest && src) DDBlt(dest, x, y, w, h, src, sx, sy, sw, sh, keyed);
}

void LookSplitBlt(int band, int shift, int source, int vertical) {
  DDSURFACEDATA* frame = Frame();
  DDSURFACEDATA* src = Work(source);
  if (!frame || !src) return;
  cWorkCopySink copies(frame, src);
  cJoiningBlitSink sink(copies);  // a run of equally shifted bands as one copy
  EffSplit(sink, 0, 0, 640, 480, band, shift, 0, 0, 0, vertical != 0);
}

void LookWaveBlt(int waves, double amplitude, int phase, int source, int vertical) {
  DDSURFACEDATA* frame = Frame();
  DDSURFACEDATA* src = Work(source);
  if (!frame || !src) return;
  if (DDIsD3D()) {
    cWaveShiftSink shifts(vertical != 0);
    EffWave(shifts, 0, 0, 640, 480, waves, amplitude, phase, 0, 0, 0, vertical != 0);
    if (DDWaveBltD3D(frame, src, shifts.Shifts(), shifts.Lines(), vertical != 0,
                     PalNumToRGB(kLookClearColour)))
      return;
  }
  LookFillRect(kLookFrame, 0, 0, 640, 480, kLookClearColour);
  cWorkCopySink copies(frame, src);
  cJoiningBlitSink sink(copies);  // a run of equally shifted rows as one copy
  EffWave(sink, 0, 0, 640, 480, waves, amplitude, phase, 0, 0, 0, vertical != 0);
}

void LookRotationBlt(int angle, int source) {
  DDSURFACEDATA* frame = Frame();
  DDSURFACEDATA* src = Work(source);
  if (frame && src) DDRotationBlt(frame, 320, 240, 640, 480, 320, 240, angle, src, 0, 0, 0);
}

void LookCircleClipBlt(int cx, int cy, int hw, int hh, int r, int source) {
  DDSURFACEDATA* frame = Frame();
  DDSURFACEDATA* src = Work(source);
  if (frame && src) DDCircleBlt(frame, cx, cy, hw, hh, r, src, cx, cy, 0);
}

void LookLensBlt(int cx, int cy, int r, int depth, int source) {
  DDSURFACEDATA* frame = Frame();
  DDSURFACEDATA* src = Work(source);
  if (frame && src) DDLensBlt(frame, cx, cy, r, depth, src, cx, cy, 0);
}

void LookMosaicBlt(int cell, int source) {
  DDSURFACEDATA* frame = Frame();
  DDSURFACEDATA* src = Work(source);
  if (frame && src) DDMosaicBlt(frame, 0, 0, 640, 480, cell, src, 0, 0, 0);
}

void LookCoverColor(int alpha, int r, int g, int b) {
  DDSURFACEDATA* frame = Frame();
  if (frame && alpha > 0 && DDIsD3D())
    DDChangeColor(frame, 0, 0, 640, 480, 255 - alpha, (unsigned char)r, (unsigned char)g, (unsigned char)b);
}

void LookBlendPalette(int level, int r, int g, int b) {
  if (!Display.bInitialized || DDIsD3D() || Display.nBpp != 8) return;
  // Blended from the palette the display shows untinted (its cycled
  // entries included), which stays as it is for the reset.
  unsigned char blended[256][4];
  PalBlend(blended, 0, 255, level, r, g, b, DDBasePalette);
  DDSetPaletteEntriesDD(0, 256, blended);
}

void LookResetPalette() {
  if (Display.bInitialized && !DDIsD3D() && Display.nBpp == 8) DDSetPaletteEntriesDD(0, 256, DDBasePalette);
}

int LookBitsPerPixel() { return DDIsD3D() ? 32 : Display.nBpp; }
void LookSetDisplayMode(int, int) {}
