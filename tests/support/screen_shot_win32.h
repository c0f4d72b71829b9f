// A picture of part of the screen kept as a test artefact.
#pragma once
#include <windows.h>

#include <cstdio>
#include <string>

// Writes the screen's picture of RC as a 24-bit BMP file.
inline void SaveScreenRect(const RECT& rc, const std::string& path) {
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  // An empty or inverted rectangle writes no file.
  if (w <= 0 || h <= 0) return;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  // A positive height makes the section bottom-up, the row order a BMP file stores, so the bits
  // are written as they are.
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, screen, rc.left, rc.top, SRCCOPY);
  // Finishes the blit before its bits are read.
  GdiFlush();
  // Rows are padded to 4 bytes: w = 5 gives 15 bytes, so the stride is 16.
  const DWORD stride = ((DWORD)w * 3 + 3) & ~3u, size = stride * h;
  BITMAPFILEHEADER fh = {};
  fh.bfType = 0x4D42;
  // A 24-bit picture has no colour table, so the pixels follow the two headers.
  fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
  fh.bfSize = fh.bfOffBits + size;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(&fh, sizeof fh, 1, f);
    std::fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
    std::fwrite(bits, 1, size, f);
    std::fclose(f);
  }
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}
