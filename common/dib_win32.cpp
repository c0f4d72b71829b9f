/*
 * Wraps GDI bitmaps for the program. Create makes DIB sections and memory device contexts. Load
 * decodes a BMP and runs DibPrepareImage on the Pixels and MaskPixels views of the section bits.
 * The drawing methods draw into m_hDC. Release undoes Create, or gives back a window context from
 * AttachWindowDC. Create releases nothing itself, so owners call Release first, and pixel views
 * are invalid after Release. Moving hands over every handle and empties the source, so only one
 * destructor frees them.
 */
#include "common/dib_win32.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "common/log.h"
#include "common/msg_box.h"

int cDibLoadRequest::SetPath(const char* path) {
  // Clearing first means a null or rejected path leaves an empty path, which Load treats as a
  // request for a blank bitmap. A null path returns 1.
  m_szPath[0] = '\0';
  if (!path) return 1;
  size_t n = std::strlen(path);
  // A path of 259 bytes fits with its terminator. Anything longer leaves the path empty and
  // returns 0.
  if (n >= sizeof m_szPath) return 0;
  std::memcpy(m_szPath, path, n + 1);
  return 1;
}

cDib::~cDib() { ReleaseAll(); }

cDib::cDib(cDib&& other) noexcept { MoveFrom(other); }

cDib& cDib::operator=(cDib&& other) noexcept {
  // Without this guard, a self-move would free the handles before copying them.
  if (this != &other) {
    ReleaseAll();
    MoveFrom(other);
  }
  return *this;
}

void cDib::MoveFrom(cDib& o) {
  m_hDC = o.m_hDC;
  m_hBitmap = o.m_hBitmap;
  m_hOldBitmap = o.m_hOldBitmap;
  m_Info = o.m_Info;
  m_pBits = o.m_pBits;
  m_nWidth = o.m_nWidth;
  m_nHeight = o.m_nHeight;
  m_hFont = o.m_hFont;
  m_hMaskDC = o.m_hMaskDC;
  m_hMaskBitmap = o.m_hMaskBitmap;
  m_hOldMaskBitmap = o.m_hOldMaskBitmap;
  m_pMaskBits = o.m_pMaskBits;
  m_hPen = o.m_hPen;
  m_hOldPen = o.m_hOldPen;
  m_hAttachedWnd = o.m_hAttachedWnd;
  // The source is emptied so that its destructor and Release delete nothing that now belongs to
  // this object.
  o.m_hDC = o.m_hMaskDC = nullptr;
  o.m_hBitmap = o.m_hMaskBitmap = nullptr;
  o.m_hOldBitmap = o.m_hOldMaskBitmap = o.m_hOldPen = nullptr;
  o.m_pBits = o.m_pMaskBits = nullptr;
  o.m_hFont = nullptr;
  o.m_hPen = nullptr;
  o.m_hAttachedWnd = nullptr;
  o.m_nWidth = o.m_nHeight = 0;
}

int cDib::Create(int width, int height, int bits, int mask) {
  if (width <= 0 || height <= 0 || width > kBmpMaxSide || height > kBmpMaxSide) return 0;
  m_Info = {};
  BITMAPINFOHEADER& h = m_Info.bmiHeader;
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biWidth = width;
  // A negative height makes the section top-down, so row 0 comes first in memory, as
  // cDibPixels::Row expects.
  h.biHeight = -height;  // top-down
  h.biPlanes = 1;
  h.biBitCount = static_cast<WORD>(bits);
  h.biCompression = BI_RGB;
  if (bits == 8) {
    h.biClrUsed = 256;
    DibColorTable(ProjectPalette.m_Entries, reinterpret_cast<uint8_t(*)[4]>(m_Info.bmiColors));
  }
  // m_Info has the layout of a header followed by 256 colours, and GDI takes it through this
  // BITMAPINFO view.
  const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(&m_Info);

  HDC screen = ::GetDC(nullptr);
  void* bits_ptr = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, info, DIB_RGB_COLORS, &bits_ptr, nullptr, 0);
  HDC dc = bitmap ? CreateCompatibleDC(screen) : nullptr;
  HBITMAP mask_bitmap = nullptr;
  HDC mask_dc = nullptr;
  void* mask_bits = nullptr;
  // The mask section is built from the same description as the image, so it has the same size,
  // depth and colour table.
  if (dc && mask) {
    mask_bitmap = CreateDIBSection(screen, info, DIB_RGB_COLORS, &mask_bits, nullptr, 0);
    mask_dc = mask_bitmap ? CreateCompatibleDC(screen) : nullptr;
  }
  ::ReleaseDC(nullptr, screen);
  // On any failure, whatever was made is deleted and no member has been changed yet, so the object
  // keeps its earlier state.
  if (!bitmap || !dc || (mask && (!mask_bitmap || !mask_dc))) {
    if (mask_dc) DeleteDC(mask_dc);
    if (mask_bitmap) DeleteObject(mask_bitmap);
    if (dc) DeleteDC(dc);
    if (bitmap) DeleteObject(bitmap);
    return 0;
  }
  m_hBitmap = bitmap;
  m_hDC = dc;
  // The bitmap selected out of the new context is kept so Release can select it back before
  // deleting the context.
  m_hOldBitmap = SelectObject(dc, bitmap);
  m_pBits = static_cast<uint8_t*>(bits_ptr);
  if (mask) {
    m_hMaskBitmap = mask_bitmap;
    m_hMaskDC = mask_dc;
    m_hOldMaskBitmap = SelectObject(mask_dc, mask_bitmap);
    m_pMaskBits = static_cast<uint8_t*>(mask_bits);
  }
  m_nWidth = width;
  m_nHeight = height;
  PatBlt(m_hDC, 0, 0, width, height, WHITENESS);
  // GDI may batch its drawing, so it is flushed before the caller writes the section bits directly
  // through m_pBits.
  GdiFlush();
  return 1;
}

int cDib::LoadFile(const char* path, int bits, int mask, int cell_width, int cell_height) {
  cDibLoadRequest request;
  if (!request.SetPath(path)) {
    ErrorBoxf("%s が読み込めません！", path);
    return 0;
  }
  request.m_nBpp = bits;
  request.m_bMask = mask;
  request.m_nCellW = cell_width;
  request.m_nCellH = cell_height;
  return Load(request);
}

int cDib::Load(const cDibLoadRequest& request) {
  const char* path = request.m_szPath;
  // An empty path makes a blank bitmap of the request's size. On failure the error box shows an
  // empty name.
  if (!path[0]) {
    if (Create(request.m_nWidth, request.m_nHeight, request.m_nBpp, request.m_bMask)) return 1;
    ErrorBoxf("%s が読み込めません！", path);
    return 0;
  }
  cBmpImage image;
  int result = BmpLoadFile(path, image);
  // An unsupported format gets its own message. Every other decode or Create failure gets the
  // generic one.
  if (result == BMP_ERR_UNSUPPORTED) {
    ErrorBoxf("%s の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。", path);
    return 0;
  }
  if (result != BMP_OK || !Create(image.m_Width, image.m_Height, image.m_BitCount, request.m_bMask)) {
    ErrorBoxf("%s が読み込めません！", path);
    return 0;
  }
  // A mask pointer is passed only when Create made mask bits, so an unmasked bitmap never gets a
  // mask built.
  cDibPixels mask = MaskPixels();
  DibPrepareImage(image, Pixels(), mask.m_pBits ? &mask : nullptr, request.m_nCellW, request.m_nCellH,
                  ProjectPalette);
  return 1;
}

void cDib::Release() {
  // A window's context must go back through ReleaseDC and must not be deleted. Nulling m_hDC skips
  // the DeleteDC branch below.
  if (m_hAttachedWnd) {
    ::ReleaseDC(m_hAttachedWnd, m_hDC);
    m_hDC = nullptr;
    m_hAttachedWnd = nullptr;
  }
  if (m_hDC) {
    if (m_hOldBitmap) SelectObject(m_hDC, m_hOldBitmap);
    DeleteDC(m_hDC);
  }
  if (m_hBitmap) DeleteObject(m_hBitmap);
  if (m_hMaskDC) {
    if (m_hOldMaskBitmap) SelectObject(m_hMaskDC, m_hOldMaskBitmap);
    DeleteDC(m_hMaskDC);
  }
  if (m_hMaskBitmap) DeleteObject(m_hMaskBitmap);
  m_hDC = m_hMaskDC = nullptr;
  m_hBitmap = m_hMaskBitmap = nullptr;
  m_hOldBitmap = m_hOldMaskBitmap = nullptr;
  m_pBits = m_pMaskBits = nullptr;
  // A pen selected into the deleted context is only ours to delete now.
  if (m_hPen) DeleteObject(m_hPen);
  m_hPen = nullptr;
  m_hOldPen = nullptr;
  m_nWidth = m_nHeight = 0;
}

void cDib::ReleaseAll() {
  // ResetPen runs first so the original pen is selected back while the context still exists.
  ResetPen();
  Release();
  if (m_hFont) DeleteObject(m_hFont);
  m_hFont = nullptr;
}

void cDib::AttachWindowDC(HWND hwnd) {
  Release();
  // The earlier bitmaps are released first. Pixels then has null bits, and m_hAttachedWnd is set
  // only when GetDC succeeded.
  m_hDC = ::GetDC(hwnd);
  if (!m_hDC) return;
  m_hAttachedWnd = hwnd;
  RECT rc = {};
  GetClientRect(hwnd, &rc);
  m_nWidth = rc.right - rc.left;
  m_nHeight = rc.bottom - rc.top;
}

BOOL cDib::Blt(int x, int y, int w, int h, const cDib* source, int sx, int sy, int no_mask) {
  if (!m_hDC || !source || !source->m_hDC) return FALSE;
  // The AND with the mask keeps the destination where the mask is white and clears it where the
  // mask is black. The OR then adds the image. Only the second BitBlt's result is returned.
  if (source->m_hMaskDC && !no_mask) {
    BitBlt(m_hDC, x, y, w, h, source->m_hMaskDC, sx, sy, SRCAND);
    return BitBlt(m_hDC, x, y, w, h, source->m_hDC, sx, sy, SRCPAINT);
  }
  return BitBlt(m_hDC, x, y, w, h, source->m_hDC, sx, sy, SRCCOPY);
}

void cDib::StretchBlt(const RECT& d, const cDib* source, const RECT& s, int no_mask) {
  if (!m_hDC || !source || !source->m_hDC) return;
  const int dw = d.right - d.left, dh = d.bottom - d.top, sw = s.right - s.left, sh = s.bottom - s.top;
  // COLORONCOLOR drops lines instead of blending them, so the mask and the image scale to the same
  // pixels.
  SetStretchBltMode(m_hDC, COLORONCOLOR);
  if (source->m_hMaskDC && !no_mask) {
    ::StretchBlt(m_hDC, d.left, d.top, dw, dh, source->m_hMaskDC, s.left, s.top, sw, sh, SRCAND);
    ::StretchBlt(m_hDC, d.left, d.top, dw, dh, source->m_hDC, s.left, s.top, sw, sh, SRCPAINT);
  } else {
    ::StretchBlt(m_hDC, d.left, d.top, dw, dh, source->m_hDC, s.left, s.top, sw, sh, SRCCOPY);
  }
}

// LineTo leaves out its end point, so running each row from 0 to m_nWidth covers columns 0 to
// m_nWidth - 1.
void cDib::Clear(COLORREF colour) { FillLines(0, m_nWidth, m_nHeight, colour); }

void cDib::FillLines(int x, int x2, int rows, COLORREF colour) {
  if (!m_hDC || rows <= 0) return;
  // Uses a temporary pen that is selected out and deleted again, so m_hPen and its saved old pen
  // are left untouched.
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  if (!pen) return;
  HGDIOBJ old = SelectObject(m_hDC, pen);
  for (int y = 0; y < rows; ++y) {
    MoveToEx(m_hDC, x, y, nullptr);
    LineTo(m_hDC, x2, y);
  }
  SelectObject(m_hDC, old);
  DeleteObject(pen);
}

HFONT cDib::CreateFont(const char* face, int width, int height) {
  HFONT font =
      ::CreateFontA(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face ? face : "");
  // When the font cannot be made, the earlier font stays and null is returned.
  if (font) {
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = font;
  }
  return font;
}

void cDib::TextOut(int x, int y, const char* text, COLORREF colour, int background_mode) {
  if (!m_hDC || !text) return;
  HGDIOBJ old_font = m_hFont ? SelectObject(m_hDC, m_hFont) : nullptr;
  SetTextColor(m_hDC, colour);
  SetBkMode(m_hDC, background_mode);
  const char* line = text;
  // Each piece is drawn 20 pixels below the last: "a\nb" draws "a" at y and "b" at y + 20. A
  // trailing line feed draws an empty last line.
  for (int row = 0;; ++row) {
    const char* end = std::strchr(line, '\n');
    int length = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
    ::TextOutA(m_hDC, x, y + 20 * row, line, length);
    if (!end) break;
    line = end + 1;
  }
  if (old_font) SelectObject(m_hDC, old_font);
}

void cDib::Printf(int x, int y, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  FormatBounded(text, sizeof text, format, args);
  va_end(args);
  TextOut(x, y, text, RGB(255, 255, 255), TRANSPARENT);
}

int cDib::SetPen(int style, int width, COLORREF colour) {
  if (!m_hDC) return 0;
  HPEN pen = CreatePen(style, width, colour);
  if (!pen) return 0;
  HGDIOBJ old = SelectObject(m_hDC, pen);
  // The pen that was replaced has been selected out by now, so deleting it is allowed.
  if (m_hPen) {
    DeleteObject(m_hPen);  // the first replaced pen stays the one to restore
  } else {
    m_hOldPen = old;
  }
  m_hPen = pen;
  if (style == PS_DOT) SetBkMode(m_hDC, TRANSPARENT);
  return 1;
}

int cDib::ResetPen() {
  if (!m_hPen) return 0;
  // The old pen is selected back before the current one is deleted, so the context never holds a
  // deleted pen.
  if (m_hDC && m_hOldPen) SelectObject(m_hDC, m_hOldPen);
  int result = DeleteObject(m_hPen);
  m_hPen = nullptr;
  m_hOldPen = nullptr;
  return result;
}

void cDib::Line(int x1, int y1, int x2, int y2) {
  if (!m_hDC) return;
  MoveToEx(m_hDC, x1, y1, nullptr);
  LineTo(m_hDC, x2, y2);
}

void cDib::FrameRect(int x, int y, int w, int h) {
  if (!m_hDC) return;
  // The null brush makes Rectangle draw only the outline, with the current pen.
  HGDIOBJ old_brush = SelectObject(m_hDC, GetStockObject(NULL_BRUSH));
  Rectangle(m_hDC, x, y, x + w, y + h);
  SelectObject(m_hDC, old_brush);
}

void cDib::Grid(int x, int y, int w, int h, int cell_width, int cell_height, COLORREF colour) {
  if (!m_hDC || cell_width <= 0 || cell_height <= 0) return;
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  if (!pen) return;
  HGDIOBJ old = SelectObject(m_hDC, pen);
  // The lines fall at every multiple of the cell width that fits. For w = 10 and cells 4 wide,
  // they are x, x + 4 and x + 8, and the extra line at x + 9 closes the right edge.
  for (int i = 0; i <= w / cell_width; ++i) Line(x + i * cell_width, y, x + i * cell_width, y + h);
  Line(x + w - 1, y, x + w - 1, y + h);
  for (int i = 0; i <= h / cell_height; ++i) Line(x, y + i * cell_height, x + w, y + i * cell_height);
  Line(x, y + h - 1, x + w, y + h - 1);
  SelectObject(m_hDC, old);
  DeleteObject(pen);
}

cDibPixels cDib::Pixels() const {
  cDibPixels p;
  p.m_pBits = m_pBits;
  p.m_Width = m_nWidth;
  p.m_Height = m_nHeight;
  // With 8 bits this gives 1 byte per pixel and with 24 bits 3. The stride uses the same
  // word-padded row length that GDI uses.
  p.m_BytesPerPixel = m_Info.bmiHeader.biBitCount / 8;
  p.m_Stride = DibStride(m_nWidth, m_Info.bmiHeader.biBitCount);
  return p;
}

cDibPixels cDib::MaskPixels() const {
  // Create makes the mask from the image's own description, so the mask reuses the image's size,
  // depth and stride.
  cDibPixels p = Pixels();
  p.m_pBits = m_pMaskBits;
  return p;
}
