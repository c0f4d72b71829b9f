// cDib: a GDI device-independent bitmap in a memory device context, with an
// optional second bitmap of the same size as transparency mask. The Editor
// draws its canvases, previews and picture pickers with it; the Game keeps
// only the release operations. Pictures come from 8-bit and 24-bit BMP files
// (bmp_file.h); 8-bit bitmaps show the project palette (palette.h), not the
// file's own colours. The pixel work itself lives in dib_pixels.h.
#pragma once
#include <windows.h>

#include "common/dib_pixels.h"

// What cDib::Load makes: a picture file, or with an empty path a blank
// bitmap of the given size and depth; the mask flag and the mirroring cells
// (0 = none) apply to both.
struct cDibLoadRequest {
  char m_szPath[260] = {};
  int m_nBpp = 8;    // bits per pixel of a blank bitmap
  int m_nWidth = 0;  // size of a blank bitmap
  int m_nHeight = 0;
  int m_bMask = 0;
  int m_nCellW = 0;  // mirror every column of cells this wide
  int m_nCellH = 0;  // mirror every row of cells this high
  // Sets the path (cut to 259 bytes; 0 when it does not fit).
  int SetPath(const char* path);
};

class cDib {
 public:
  cDib() = default;
  // Releases the bitmaps, the pen and the font.
  ~cDib();
  // A cDib owns GDI objects: it moves (so vectors of cDib work) but never copies.
  cDib(cDib&& other) noexcept;
  cDib& operator=(cDib&& other) noexcept;
  cDib(const cDib&) = delete;
  cDib& operator=(const cDib&) = delete;

  // Creates a top-down DIB section of width x height at bits per pixel in a
  // new memory device context (8 bits: the project palette as colour table,
  // entry 0 black and 255 white), with a mask of the same description when
  // mask is set, and fills the image white. Does not release an earlier
  // bitmap: owners release first. 1, or 0 when a bitmap cannot be made.
  int Create(int width, int height, int bits, int mask);
  // Fills a request from the arguments and loads it.
  int LoadFile(const char* path, int bits, int mask, int cell_width = 0, int cell_height = 0);
  // Loads a picture (or makes a blank bitmap for an empty path), mirrors it
  // and builds its mask. Failures show an error box and leave the bitmap
  // unmade: 1 or 0.
  int Load(const cDibLoadRequest& request);
  // Selects the old bitmaps back and deletes both bitmaps and both device
  // contexts (a window's device context given by AttachWindowDC goes back
  // to its window).
  void Release();
  // ResetPen, Release, then deletes the font.
  void ReleaseAll();
  // Draws with the window's own device context (no bitmap); Release gives
  // it back. The size is the window's client size.
  void AttachWindowDC(HWND hwnd);

  // Copies w x h from source at (sx, sy) to (x, y): through the source's mask
  // (AND, then the image with OR) when it has one and no_mask is 0, else
  // plainly. The system's result.
  BOOL Blt(int x, int y, int w, int h, const cDib* source, int sx, int sy, int no_mask = 0);
  void StretchBlt(const RECT& dest, const cDib* source, const RECT& src, int no_mask = 0);
  // Fills the whole bitmap with the colour.
  void Clear(COLORREF colour);
  void ClearRGB(int r, int g, int b) { Clear(RGB(r, g, b)); }
  // Horizontal lines from x to x2 on rows 0 .. rows - 1 with a 1-pixel pen.
  void FillLines(int x, int x2, int rows, COLORREF colour);
  // The bitmap's font (normal weight, Shift-JIS characters); replaces and
  // deletes an earlier one.
  HFONT CreateFont(const char* face, int width, int height);
  // Draws the text line by line (split at line feeds, 20 pixels apart).
  void TextOut(int x, int y, const char* text, COLORREF colour, int background_mode);
  // Formats into 256 bytes (cut, never overflowing) and draws it in white on
  // a transparent background.
  void Printf(int x, int y, const char* format, ...);
  // Replaces the current pen (a dotted pen also sets a transparent
  // background): 1, or 0 when the pen cannot be made.
  int SetPen(int style, int width, COLORREF colour);
  // Restores the previous pen and deletes the current one: the delete
  // result, or 0 without a pen.
  int ResetPen();
  void Line(int x1, int y1, int x2, int y2);
  void FrameRect(int x, int y, int w, int h);
  // A grid of cells over (x, y, w, h) with a 1-pixel pen, closed on the
  // right and at the bottom; nothing when a cell size is 0.
  void Grid(int x, int y, int w, int h, int cell_width, int cell_height, COLORREF colour);

  HDC GetDC() const { return m_hDC; }
  HDC GetMaskDC() const { return m_hMaskDC; }
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  int BitCount() const { return m_Info.bmiHeader.biBitCount; }
  bool HasMask() const { return m_hMaskDC != nullptr; }
  // The pixels of the image and of the mask (null bits when there is none).
  cDibPixels Pixels() const;
  cDibPixels MaskPixels() const;

  HDC m_hDC = nullptr;
  HBITMAP m_hBitmap = nullptr;
  HGDIOBJ m_hOldBitmap = nullptr;
  struct {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
  } m_Info = {};
  uint8_t* m_pBits = nullptr;
  int m_nWidth = 0;
  int m_nHeight = 0;
  HFONT m_hFont = nullptr;
  HDC m_hMaskDC = nullptr;
  HBITMAP m_hMaskBitmap = nullptr;
  HGDIOBJ m_hOldMaskBitmap = nullptr;
  uint8_t* m_pMaskBits = nullptr;
  HPEN m_hPen = nullptr;
  HGDIOBJ m_hOldPen = nullptr;
  HWND m_hAttachedWnd = nullptr;  // set while m_hDC belongs to a window

 private:
  void MoveFrom(cDib& other);
};
