// Text on surfaces: GDI onto DirectDraw surface DCs, D3DX fonts and sprites
// into Direct3D render targets.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/log.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/platform/dd_text.h"
#include "game/platform/start_timing.h"

FONTSETTING FontSettings[kFontCount] = {
    {"ＭＳ ゴシック", 0, 9, 10, 10, 241, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 15, 16, 16, 241, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 15, 16, 16, 242, 45, 1, 240, 50},
    {"ＭＳ ゴシック", 0, 30, 32, 32, 241, 45, 1, 240, 50},
};

cList<cFont*>& DDFontList() {
  // Never destroyed: global fonts (constructed before the list's first use)
  // leave it from their destructors at exit.
  static cList<cFont*>* list = new cList<cFont*>();
  return *list;
}

namespace {
// The box picture's top-left w x h, copied opaquely, inside a frame of
// thickness t drawn around its outside.
void BltFramed(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int t, int nColor) {
  if (lpSrc) DDBltFast(lpDest, x, y, w, h, lpSrc, 0, 0, 0);
  int fx = x - t, fy = y - t, fw = w + 2 * t, fh = h + 2 * t;
  DDFillRect(lpDest, fx, fy, fw, t, nColor);
  DDFillRect(lpDest, fx, fy + fh - t, fw, t, nColor);
  DDFillRect(lpDest, fx, fy, t, fh, nColor);
  DDFillRect(lpDest, fx + fw - t, fy, t, fh, nColor);
}

// The sprite's states draw each glyph with linear and mipmap filtering and
// blend it by its grey-levelled coverage. Without a face's own small bitmaps
// the rasteriser smooths a small glyph into strokes of a quarter to a half
// coverage, which the filtering halves again: a light text of the 9- and
// 15-dot fonts came out as a faint grey haze, where DirectDraw's GDI text
// draws the same glyphs as whole dots. So glyphs are copied dot for dot
// (point sampling, no mipmaps), their coverage is taken four times (a
// quarter covered dot becomes whole) and a dot under half of that is left
// out. A glyph that is already whole (0 or 255) is drawn as before.
void SetCrispGlyphStates(IDirect3DDevice9* d) {
  d->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
  d->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
  d->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
  d->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE4X);
  d->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
  d->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
  d->SetRenderState(D3DRS_ALPHAREF, 0x7F);
}

bool HasSurface(const DDSURFACEDATA* sd) {
  if (!sd) return false;
  if (DDIsD3D()) {
    const DDSURFACEDATA* s = sd->lpTwin ? sd->lpTwin : sd;
    return s->lpDT && (s->lpDT->lpTexture || s->lpDT->bDeferred);
  }
  return sd->lpDDS && (sd->lpDDS->lpSurface || sd->lpDDS->bDeferred);
}
}  // namespace

cFont::~cFont() { Release(); }

void cFont::Release() {
  if (lpSprite) lpSprite->Release();
  if (lpD3DXFont) lpD3DXFont->Release();
  lpSprite = nullptr;
  lpD3DXFont = nullptr;
  if (hFont) DeleteObject(reinterpret_cast<HFONT>(hFont));
  hFont = nullptr;
  std::free(szFace);
  szFace = nullptr;
  DDFontList().remove(this);
  bRealizeTried = 0;
}

void cFont::Create(const char* face, int nCharW, int nCharH, int nCellPitch, int nLineH, int nColorNum,
                   DDSURFACEDATA* frame, int nFrame, int nFrameCol, DDSURFACEDATA* symbols) {
  Release();
  nCharWidth = nCharW;
  nCharHeight = nCharH;
  nPitch = nCellPitch;
  nLineHeight = nLineH;
  nColor = nColorNum;
  szFace = strdup(face ? face : "");
  const unsigned char* e = DDPaletteBuffer[nColorNum & 0xFF];
  if (DDIsD3D()) {
    dwColor = D3DCOLOR_ARGB(255, e[0], e[1], e[2]);
    nSerial = Display.lpState->nFontSerial++;
    DDFontList().push_back(this);
  } else {
    const cPixelFormat& pf = Display.PixelFormat;
    if (Display.nBpp == 16 && pf.nRedMax && pf.nGreenMax && pf.nBlueMax)
      dwColor = RGB(e[0] * 255 / pf.nRedMax, e[1] * 255 / pf.nGreenMax, e[2] * 255 / pf.nBlueMax);
    else if (Display.nBpp <= 8)
      dwColor = RGB(e[0], e[1], e[2]);
    else
      dwColor = RGB(e[2], e[1], e[0]);
  }
  lpFrame = frame;
  nFrameSize = nFrame;
  nFrameColor = nFrameCol;
  lpSymbols = symbols;
  bSymbols = symbols != nullptr;
}

bool cFont::Realize() {
  if (!szFace) return false;  // never created, or released
  if (DDIsD3D()) {
    if (!lpD3DXFont && !bRealizeTried) {
      bRealizeTried = 1;
      D3DXFONT_DESCA fd = {};
      fd.Height = nCharHeight;
      fd.Width = 0;
      fd.Weight = 0;
      fd.MipLevels = 0;
      fd.Italic = FALSE;
      fd.CharSet = SHIFTJIS_CHARSET;
      std::snprintf(fd.FaceName, sizeof fd.FaceName, "%s", szFace);
      cStepTimer t("Font made", kSlowFontMs);
      D3DXCreateFontIndirectA(Display.lpDevice, &fd, &lpD3DXFont);
      D3DXCreateSprite(Display.lpDevice, &lpSprite);
    }
    return lpD3DXFont != nullptr;
  }
  if (!hFont && !bRealizeTried) {
    bRealizeTried = 1;
    // Unsmoothed, as the Direct3D glyphs are drawn (SetCrispGlyphStates): a
    // face without small bitmaps of its own would otherwise be smoothed at
    // the 9-dot size into a faint blend with whatever lies behind.
    hFont = reinterpret_cast<HFONT__*>(CreateFontA(nCharHeight, nCharWidth, 0, 0, FW_NORMAL, FALSE, FALSE,
                                                   FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                                                   CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, 0, szFace));
  }
  return hFont != nullptr;
}

HFONT__* cFont::GdiFont() {
  Realize();
  return hFont;
}

void cFont::MeasureChar(void* hDC, const char* p, int n, int* w, int* h) {
  *w = *h = 0;
  if (DDIsD3D()) {
    if (!lpD3DXFont) return;
    RECT rc = {0, 0, 0, 0};
    lpD3DXFont->DrawTextA(nullptr, p, n, &rc, DT_CALCRECT, dwColor);
    *w = rc.right - rc.left;
    *h = rc.bottom - rc.top;
  } else if (hDC) {
    SIZE sz = {};
    GetTextExtentPoint32A(static_cast<HDC>(hDC), p, n, &sz);
    *w = sz.cx;
    *h = sz.cy;
  }
}

void cFont::Layout(DDSURFACEDATA* lpDest, void* hDC, int x, int y, const char* text, int bSymbolsOn) {
  bool d3d = DDIsD3D();
  auto out = [&](int px, int py, const char* p, int n) {
    if (d3d) {
      if (!lpD3DXFont) return;
      RECT rc = {px, py, px, py};
      lpD3DXFont->DrawTextA(lpSprite, p, n, &rc, DT_NOCLIP, dwColor);
    } else {
      TextOutA(static_cast<HDC>(hDC), px, py, p, n);
    }
  };
  if (nPitch == 0) {
    int row = 0;
    for (const char* p = text; p && *p;) {
      int n = LineLength(p);
      if (n > 0) out(x, y + row, p, n);
      row += nLineHeight;
      p += n;
      if (*p == '\n') ++p;
    }
    return;
  }
  bool symbolsOn = bSymbolsOn && HasSurface(lpSymbols);
  WalkGridText(text, nPitch, nLineHeight, symbolsOn,
               [&](eGridItem item, const char* p, int n, int col, int row) {
                 if (item == kGridNewline || item == kGridSymbol) return;
                 int w = 0, h = 0;
                 if (bCentre) MeasureChar(hDC, p, n, &w, &h);
                 int px, py;
                 GridCharPosition(item, bCentre != 0, x, y, col, row, nPitch, nLineHeight, w, h, &px, &py);
                 out(px, py, p, n);
               });
}

void cFont::DrawSymbols(DDSURFACEDATA* lpDest, int x, int y, const char* text) {
  if (!bSymbols || !HasSurface(lpSymbols) || nPitch == 0) return;
  WalkGridText(text, nPitch, nLineHeight, true, [&](eGridItem item, const char* p, int n, int col, int row) {
    if (item != kGridSymbol) return;
    DDBltFast(lpDest, x + col, y + row, nPitch, nLineHeight, lpSymbols, nPitch * (*p - 'a'), 0, 1);
  });
}

void cFont::Draw(DDSURFACEDATA* lpDest, int x, int y, const char* text, int bNoSymbols) {
  if (!lpDest || !text) return;
  Realize();
  int symbolsOn = bNoSymbols ? 0 : bSymbols;
  if (DDIsD3D()) {
    DDTouchSurface(lpDest);
    DDSURFACEDATA* dest = lpDest;
    DDMirrorOf(&dest);
    DDMapBackBuffer(&dest);
    IDirect3DSurface9* s = DDRenderSurface(dest);
    if (!s || !lpSprite) return;
    DDBeginScene();
    DDSetTargetSurface(s);
    // The sprite would capture and restore every device state around each
    // text (a state block of the whole device, which costs the renderer
    // more than the glyphs): ours are put back by hand instead.
    lpSprite->Begin(D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE | D3DXSPRITE_DONOTSAVESTATE);
    SetCrispGlyphStates(Display.lpDevice);
    Layout(dest, nullptr, x, y, text, symbolsOn);
    lpSprite->End();
    DDRestoreDrawingStates();
    if (dest->lpDT) dest->lpDT->nAlphaKind = kAlphaMixed;  // glyph edges partly covered
    DrawSymbols(lpDest, x, y, text);
    DDRestoreTarget();
    return;
  }
  DDMakeDeferred(lpDest);
  if (!lpDest->lpDDS || !lpDest->lpDDS->lpSurface) return;
  HDC dc = nullptr;
  DDTouchSurface(lpDest);
  DDLetGoOf(lpDest);
  if (FAILED(lpDest->lpDDS->lpSurface->GetDC(&dc))) return;
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(hFont));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, dwColor);
  Layout(lpDest, dc, x, y, text, symbolsOn);
  SelectObject(dc, old);
  lpDest->lpDDS->lpSurface->ReleaseDC(dc);
  DrawSymbols(lpDest, x, y, text);
}

void cFont::Printf(DDSURFACEDATA* lpDest, int x, int y, const char* format, ...) {
  char buffer[kPrintfBufferSize];
  va_list args;
  va_start(args, format);
  FormatBounded(buffer, sizeof buffer, format, args);
  va_end(args);
  Draw(lpDest, x, y, buffer, 0);
}

void cFont::DrawFrame(DDSURFACEDATA* lpDest, int x, int y, int w, int h) {
  int fw = lpFrame ? lpFrame->nWidth : 0, fh = lpFrame ? lpFrame->nHeight : 0;
  if (x == kCentreBox) x = fw / 2 - w / 2;
  if (y == kCentreBox) y = fh / 2 - h / 2;
  BltFramed(lpDest, x, y, w, h, lpFrame, nFrameSize, nFrameColor);
}

void cFont::MeasureBox(DDSURFACEDATA* lpDest, const char* text, int nMargin, int* w, int* h) {
  int tw = 0, th = 0;
  if (nPitch != 0) {
    MeasureGridBox(text, nPitch, nLineHeight, &tw, &th);
  } else if (!DDIsD3D() && lpDest && DDMakeDeferred(lpDest) && lpDest->lpDDS && lpDest->lpDDS->lpSurface &&
             Realize()) {
    HDC dc = nullptr;
    DDLetGoOf(lpDest);
    if (SUCCEEDED(lpDest->lpDDS->lpSurface->GetDC(&dc))) {
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(hFont));
      MeasureProportionalBox(
          text, nLineHeight,
          [dc](const char* p, int n) {
            SIZE sz = {};
            GetTextExtentPoint32A(dc, p, n, &sz);
            return static_cast<int>(sz.cx);
          },
          &tw, &th);
      SelectObject(dc, old);
      lpDest->lpDDS->lpSurface->ReleaseDC(dc);
    }
  }
  if (*w == 0) *w = nMargin + tw;
  if (*h == 0) *h = th;
}

void cFont::DrawBoxEx(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* text, int nMargin) {
  if (!text) text = "";
  if (w == 0 || h == 0) MeasureBox(lpDest, text, nMargin, &w, &h);
  int fw = lpFrame ? lpFrame->nWidth : 0, fh = lpFrame ? lpFrame->nHeight : 0;
  if (x == kCentreBox) x = fw / 2 - w / 2;
  if (y == kCentreBox) y = fh / 2 - h / 2;
  BltFramed(lpDest, x, y, w, h, lpFrame, nFrameSize, nFrameColor);
  Draw(lpDest, x + nMargin, y, text, 0);
}

void cFont::DrawBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* text, int nMargin) {
  DrawBoxEx(lpDest, x, y, w, h, text, nMargin);
}

void cFont::PrintfBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* format, ...) {
  char buffer[kPrintfBoxBufferSize];
  va_list args;
  va_start(args, format);
  FormatBounded(buffer, sizeof buffer, format, args);
  va_end(args);
  DrawBoxEx(lpDest, x, y, w, h, buffer, 0);
}

void cFont::OnLostDevice() {
  if (lpD3DXFont) lpD3DXFont->OnLostDevice();
  if (lpSprite) lpSprite->OnLostDevice();
}

void cFont::OnResetDevice() {
  if (lpD3DXFont) lpD3DXFont->OnResetDevice();
  if (lpSprite) lpSprite->OnResetDevice();
}

int CreateFonts(cFont* fonts, const FONTSETTING* settings, int nCount) {
  for (int i = 0; i < nCount; ++i) {
    const FONTSETTING& s = settings[i];
    DDSURFACEDATA* frame = nullptr;
    DDSURFACEDATA* symbols = nullptr;
    if (Display.lpSDTable && s.nFrameRow >= 0 && s.nFrameRow < Display.nSurfaces)
      frame = &Display.lpSDTable[s.nFrameRow];
    if (Display.lpSDTable && s.nSymbolRow >= 0 && s.nSymbolRow < Display.nSurfaces)
      symbols = &Display.lpSDTable[s.nSymbolRow];
    fonts[i].Create(s.szFace, s.nCharWidth, s.nCharHeight, s.nPitch, s.nLineHeight, s.nColor, frame,
                    s.nFrameSize, s.nFrameColor, symbols);
  }
  return 1;
}

void RenderDigits(DDSURFACEDATA* lpSD, cFont* font) {
  DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, 0);
  font->Draw(lpSD, 0, 0, "0123456789", 0);
}

void RedrawRecreatedDigits(DDSURFACEDATA* records, cFont* fonts, int nCount) {
  for (int i = 0; i < nCount; ++i) {
    DDTEXDATA* dt = records[i].lpDT;
    if (!dt || !dt->bRecreated || !dt->lpTexture) continue;
    RenderDigits(&records[i], &fonts[i]);
    dt->bRecreated = 0;
  }
}

int CreateDigitSurfaces(DDSURFACEDATA* records, const DDSURFACEDESCRIPTOR* descs, int nCount, cFont* fonts,
                        const FONTSETTING* settings) {
  for (int i = 0; i < nCount; ++i) {
    DDCreateOffScreen(&records[i], settings[i].nPitch * 10, settings[i].nLineHeight, descs[i].bColorKey,
                      descs[i].nMemKind, descs[i].bTwinOnly, 0);
    RenderDigits(&records[i], &fonts[i]);
  }
  return 1;
}
