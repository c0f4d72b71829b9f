// The numbers of a palette window: rows of 8 entries of 32x32 dots, the
// maximum client height, the scroll range and page, the top row after a
// resize, the entry under the mouse, and which popup items are enabled.
#pragma once

// Entries per row and the cell size of a palette window.
enum { kPaletteColumns = 8, kPaletteCell = 32 };

// Rows that count entries fill: (count - 1) / 8 + 1.
int PaletteRows(int count);
// The largest client height: toolbar + every row + status bar.
int PaletteMaxHeight(int count, int toolbar_h, int status_h);
// Scroll range 0..PaletteScrollMax and page of a canvas canvas_h high.
int PaletteScrollMax(int count);
int PaletteScrollPage(int canvas_h);
// The top row after a resize to client_h: pulled back so that no empty rows
// show below the last one (0 at least).
int PaletteTopRowOnResize(int top_row, int client_h, int max_h);
// The entry index under canvas point (x, y).
int CellAtCursor(int x, int y, int top_row);

// Enabled state of the popup items of menu 179 for the entry index under
// the cursor (the items: edit, cut, copy, paste, insert copied, insert
// new, delete, append copied, append new).
struct cPalettePopup {
  int m_bEdit = 0, m_bCut = 0, m_bCopy = 0, m_bPaste = 0, m_bInsertCopied = 0, m_bInsertNew = 0,
      m_bDelete = 0, m_bAppendCopied = 0, m_bAppendNew = 1;
};
cPalettePopup PalettePopupEnables(int index, int clip_valid, int clip_cut);
