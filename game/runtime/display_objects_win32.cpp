// The display objects on the display: message texts measured with font
// slot 1 and rendered once into their own surface, icons, effect frames
// from the effect sheets (loaded when an effect is first shown) and
// pictures from their own surfaces.
#include <windows.h>

#include <cstdio>

#include "common/platform_win32.h"
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_display_win32.h"
#include "game/runtime/display_objects_platform.h"
#include "game/runtime/effect_obj.h"
#include "game/runtime/text_obj.h"

void DrawGraphicIcon(DDSURFACEDATA* target, int x, int y, int kind, int n, int frame);

namespace {
enum { kAccessorySheet = 49 };
// Null before the display is initialised; every draw below then returns without drawing.
DDSURFACEDATA* Back() { return Display.bInitialized ? &Display.BackBuffer : nullptr; }

// Extent of a multi-line text with the slot's GDI font (Direct3D: 0 x 0).
void TextExtent(cFont& font, HDC dc, const std::string& text, int* width, int* height) {
  *width = *height = 0;
  // Under Direct3D or without a device context the extent stays 0 x 0.
  if (DDIsD3D() || !dc) return;
  HFONT__* gdi = font.GdiFont();
  // The slot's GDI font is selected for measuring and the previous object put back after the loop.
  HGDIOBJ old = gdi ? SelectObject(dc, reinterpret_cast<HGDIOBJ>(gdi)) : nullptr;
  size_t start = 0;
  // Each '\n'-separated line is measured: the width is the widest line; a line of zero width adds
  // 20 dots of height instead of the font's line height, so "ab\n\ncd" is line height + 20 + line
  // height tall.
  for (;;) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    SIZE size = {};
    GetTextExtentPoint32A(dc, line.c_str(), (int)line.size(), &size);
    if (size.cx != 0) {
      if (size.cx > *width) *width = size.cx;
      *height += font.nLineHeight;
    } else {
      *height += 20;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (old) SelectObject(dc, old);
}

// The effect sheets, loaded the first time an entry is shown: entry n at
// 2 (n - 1).
std::vector<char> EffectTried;
// Entry n lives at row 2 (n - 1) of EffectSurfaces; the lists grow on demand, the file is tried
// once per entry, and null is returned when the entry is out of range or its sheet failed to load.
DDSURFACEDATA* EffectSheet(int index) {
  if (index < 1 || !Database.m_vEffect.InRange(index)) return nullptr;
  const int row = 2 * (index - 1);
  // Entry 3 uses row 4 and so needs at least 6 records.
  if (EffectSurfaces.Size() < row + 2) {
    const DDSURFACEDATA* old = EffectSurfaces.empty() ? nullptr : EffectSurfaces.data();
    const int count = EffectSurfaces.Size();
    EffectSurfaces.resize(row + 2);
    EffectSurfaceDescs.resize(row + 2);
    // Given the old base and count, so the resized records are reported at their new address.
    DDRelocateRecords(old, count, EffectSurfaces.data());
  }
  if ((int)EffectTried.size() <= index) EffectTried.resize(index + 1, 0);
  // A failed load also sets EffectTried, so later frames do not retry the file.
  if (!EffectTried[index]) {
    EffectTried[index] = 1;
    const char* file = Database.m_vEffect[index].m_strFile.c_str();
    EffectSurfaceDescs[row] = SetSurfaceDesc(file, 1, 0, 0, 0, 1, 0, 0, 0, 0);
    if (!DDCheckSurfaceError(DDCreateFromFile(&EffectSurfaces[row], file, 1, Display.nBpp, 0, 0, 0, 0, 0, 0)))
      DDReleaseSurface(&EffectSurfaces[row]);
  }
  DDSURFACEDATA* s = &EffectSurfaces[row];
  // A record with neither surface pointer set did not load.
  return (s->lpDT || s->lpDDS) ? s : nullptr;
}
}  // namespace

// A font slot with a fixed pitch is measured arithmetically; otherwise GDI measures with the main
// window's device context, released afterwards.
void MessageTextExtent(const std::string& text, int* width, int* height) {
  cFont& font = Fonts[1];
  if (font.nPitch != 0) {
    FixedPitchExtent(font.nPitch, font.nLineHeight, text.c_str(), width, height);
    return;
  }
  HDC dc = hMainWnd ? GetDC(hMainWnd) : nullptr;
  TextExtent(font, dc, text, width, height);
  if (dc) ReleaseDC(hMainWnd, dc);
}

bool CreateTextSurface(int width, int height, DDSURFACEDATA** surface, DDSURFACEDESCRIPTOR** desc) {
  const bool ok = DDCreateListedSurface(TextSurfaces, TextSurfaceDescs, width, height, 0, 1);
  *surface = &TextSurfaces.back();
  *desc = &TextSurfaceDescs.back();
  // On failure the record just appended is removed and both outputs become null.
  if (!ok) {
    // Nothing half made stays listed.
    DDRemoveListedSurface(TextSurfaces, TextSurfaceDescs, *surface);
    *surface = nullptr;
    *desc = nullptr;
  }
  return ok;
}

void RemoveTextSurface(DDSURFACEDATA* surface) { DDRemoveListedSurface(TextSurfaces, TextSurfaceDescs, surface); }

void RenderText(cTextObj& t) {
  if (!t.m_pSurface) return;
  DDFillSurface(t.m_pSurface, 0);
  Fonts[1].DrawBox(t.m_pSurface, 1, 1, 0, 0, t.m_strText.c_str(), 0);
}

int TakeTextSurfacesRestored() { return 0; }

void DrawTextSurface(cTextObj& t, int x, int y) {
  if (DDSURFACEDATA* back = Back()) DDBltFast(back, x, y, t.m_nWidth, t.m_nHeight, t.m_pSurface, 0, 0, 0);
}

void DrawTextFrame(int x, int y, int w, int h) {
  if (DDSURFACEDATA* back = Back()) Fonts[1].DrawFrame(back, x, y, w, h);
}

void DrawTextIcon(cTextObj& t, int x, int y) {
  DDSURFACEDATA* back = Back();
  if (!back) return;
  // An item icon comes from its graphic; any other kind draws the 16 x 16 cell at (0, 48) of the
  // accessory sheet.
  if (t.m_nKind == kTextIcon)
    DrawGraphicIcon(back, x, y, t.m_nIconKind, t.m_nIconNo, t.m_nIconFrame);
  else
    DDBltFast(back, x, y, 16, 16, &SystemSurfaces[kAccessorySheet], 0, 48, 1);
}

void DrawEffectFrame(cEffectObj& e, int frame, int x, int y) {
  DDSURFACEDATA* back = Back();
  DDSURFACEDATA* sheet = EffectSheet(e.m_nIndex);
  if (!back || !sheet) return;
  const cEdEffect& entry = Database.m_vEffect[e.m_nIndex];
  // A scaled effect stretches one m_nCellW x m_nCellH cell to the object's size; otherwise frame x
  // width picks the cell, so frame 2 of a 32-dot effect starts at x 64.
  if (e.m_bScaled)
    DDBlt(back, x, y, e.m_nWidth, e.m_nHeight, sheet, frame * entry.m_nCellW, 0, entry.m_nCellW, entry.m_nCellH, 1);
  else
    DDBltFast(back, x, y, e.m_nWidth, e.m_nHeight, sheet, frame * e.m_nWidth, 0, 1);
}

void DrawPictureSurface(cPictureObj& p, int b, int x, int y) {
  DDSURFACEDATA* back = Back();
  // An index outside PictureSurfaces draws nothing.
  if (!back || !PictureSurfaces.InRange(b)) return;
  DDSURFACEDATA* s = &PictureSurfaces[b];
  if (p.m_bScaled)
    DDBlt(back, x, y, p.m_nWidth, p.m_nHeight, s, 0, 0, s->nWidth, s->nHeight, 1);
  else
    DDBltFast(back, x, y, p.m_nWidth, p.m_nHeight, s, 0, 0, 1);
}

bool LoadPictureSurface(const std::string& path, int* width, int* height) {
  // The old base and count are taken before push_back can move the records, so the move can be
  // reported.
  const DDSURFACEDATA* old = PictureSurfaces.empty() ? nullptr : PictureSurfaces.data();
  const int count = PictureSurfaces.Size();
  PictureSurfaces.push_back(DDSURFACEDATA());
  DDRelocateRecords(old, count, PictureSurfaces.data());
  PictureSurfaceDescs.push_back(SetSurfaceDesc(path.c_str(), 1, 0, 0, 0, 0, 0, 0, 0, 0));
  DDSURFACEDATA* s = &PictureSurfaces.back();
  if (!DDCheckSurfaceError(DDCreateFromFile(s, path.c_str(), 1, Display.nBpp, 0, 0, 0, 0, 0, 0))) {
    // A failed load removes the record and descriptor just appended, so nothing is left listed.
    RemovePictureSurface(PictureSurfaces.Size() - 1);
    return false;
  }
  *width = s->nWidth;
  *height = s->nHeight;
  return true;
}

// Releases the surface first, then reports the records after b one place down before erasing; with
// 4 records and b = 1, records 2 and 3 move to 1 and 2.
void RemovePictureSurface(int b) {
  if (!PictureSurfaces.InRange(b)) return;
  DDReleaseSurface(&PictureSurfaces[b]);
  const int count = PictureSurfaces.Size();
  // The records after it move down one place; the restore list follows.
  if (b + 1 < count) DDRelocateRecords(&PictureSurfaces[b + 1], count - b - 1, &PictureSurfaces[b]);
  PictureSurfaces.erase(PictureSurfaces.begin() + b);
  if (PictureSurfaceDescs.InRange(b)) PictureSurfaceDescs.erase(PictureSurfaceDescs.begin() + b);
}
