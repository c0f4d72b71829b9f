/*
 * Measures Shift-JIS text for grid and box layout: character widths in bytes, line lengths,
 * per-line character counts, a grid character's corner and a grid box's size, with MeasureGridBox
 * running LineLength then LineCharCount on each line.
 */
#include "game/platform/dd_text_layout.h"

int SjisCharBytes(const char* p) {
  if (!p || !*p) return 0;
  if (SjisIsLead(static_cast<unsigned char>(p[0])) && SjisIsTrail(static_cast<unsigned char>(p[1]))) return 2;
  return 1;
}

int LineLength(const char* text) {
  int n = 0;
  while (text && text[n] && text[n] != '\n') ++n;
  return n;
}

int LineCharCount(const char* text, int nBytes) {
  int count = 0;
  for (int i = 0; i < nBytes && text[i];) {
    if (text[i] == '\n') break;
    int n = SjisCharBytes(text + i);
    // A pair straddling the limit counts once as one byte; e.g. nBytes 3 with a lead byte at 2
    // ends at i 3, never reading past the limit.
    if (n == 2 && i + 1 >= nBytes) n = 1;  // a lead byte cut off by the limit
    i += n;
    ++count;
  }
  return count;
}

void GridCharPosition(eGridItem item, bool bCentre, int x, int y, int col, int row, int nPitch,
                      int nLineHeight, int w, int h, int* px, int* py) {
  // E.g. pitch 16, line height 16, a single byte at col 32, row 0: px = x + 34, py = y + 0 + 1 - 1
  // = y.
  if (bCentre) {
    *px = x + col + (nPitch >> 1) - w / 2;
    *py = y + row + (nLineHeight >> 1) - h / 2;
  } else if (item == kGridDouble) {
    *px = x + col;
    *py = y + row;
  } else {
    *px = x + col + (nPitch >> 3);
    *py = y + row + (nLineHeight >> 4) - 1;
  }
}

void MeasureGridBox(const char* text, int nPitch, int nLineHeight, int* w, int* h) {
  int widest = 0, lines = 0;
  for (const char* p = text; p && *p;) {
    int n = LineLength(p);
    int chars = LineCharCount(p, n > 511 ? 511 : n);
    if (chars * nPitch > widest) widest = chars * nPitch;
    ++lines;
    p += n;
    if (*p == '\n') ++p;
  }
  *w = widest;
  *h = lines * nLineHeight;
}
