// Where the characters of a text go: the portable half of cFont (dd_text.h).
// Texts are Shift-JIS bytes; a lead byte followed by a trail byte is one
// double-byte character.
#pragma once
#include "common/text_limiter.h"  // SjisIsLead, SjisIsTrail

// Bytes of the character at p: 2 for a lead/trail pair, else 1 (0 at the end).
int SjisCharBytes(const char* p);
// Bytes before the first "\n" or the end.
int LineLength(const char* text);
// Characters of a line up to "\n" or the end (a double-byte character once).
int LineCharCount(const char* text, int nBytes);

// One step of the grid walk.
enum eGridItem {
  kGridDouble = 0,  // a double-byte character
  kGridSingle,      // any other single byte except "\n"
  kGridSymbol,      // a lowercase letter drawn as a symbol cell
  kGridNewline,
};

// Walks a text on the character grid; for each character calls
// f(item, text pointer, byte count, col, row) with col and row in pixels from
// the text's origin. Lowercase letters are kGridSymbol when bSymbols.
template <class F>
void WalkGridText(const char* text, int nPitch, int nLineHeight, bool bSymbols, F&& f) {
  int col = 0, row = 0;
  for (const char* p = text; p && *p;) {
    int n = SjisCharBytes(p);
    unsigned char c = static_cast<unsigned char>(*p);
    if (n == 2) {
      f(kGridDouble, p, 2, col, row);
      col += nPitch;
    } else if (c == '\n') {
      f(kGridNewline, p, 1, col, row);
      row += nLineHeight;
      col = 0;
    } else if (bSymbols && c >= 'a' && c <= 'z') {
      f(kGridSymbol, p, 1, col, row);
      col += nPitch;
    } else {
      f(kGridSingle, p, 1, col, row);
      col += nPitch;
    }
    p += n;
  }
}

// Top-left corner of a grid character at (col, row) from the origin (x, y).
// Centred: in the middle of its cell by its measured size (w, h). Otherwise a
// double-byte character sits at the cell corner and a single byte is moved
// in by an eighth of the pitch and up to a sixteenth of the line height - 1.
void GridCharPosition(eGridItem item, bool bCentre, int x, int y, int col, int row, int nPitch,
                      int nLineHeight, int w, int h, int* px, int* py);

// Size of a box around a grid text: the widest line in characters x pitch and
// the number of lines x line height (a final "\n" starts no line). Lines are
// measured up to 511 bytes.
void MeasureGridBox(const char* text, int nPitch, int nLineHeight, int* w, int* h);

// Size of a box around a proportional text: measure(line, bytes) gives a
// line's pixel width; a line with a width adds nLineHeight, an empty one 20.
template <class M>
void MeasureProportionalBox(const char* text, int nLineHeight, M&& measure, int* w, int* h) {
  *w = 0;
  *h = 0;
  for (const char* p = text; p && *p;) {
    int n = LineLength(p);
    int bytes = n > 511 ? 511 : n;
    int lw = bytes > 0 ? measure(p, bytes) : 0;
    if (lw > *w) *w = lw;
    *h += lw > 0 ? nLineHeight : 20;
    p += n;
    if (*p == '\n') ++p;
  }
}
