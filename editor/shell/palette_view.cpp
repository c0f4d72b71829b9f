/*
 * Works out the palette grid as plain arithmetic, with no window calls. It covers row counts,
 * heights, scroll range, the top row kept on resize, hit testing and the popup enables, all in
 * 32-dot cells 8 to a row.
 */
#include "editor/shell/palette_view.h"

// An empty list still counts one row; 9 entries give (9 - 1) / 8 + 1 = 2 rows.
int PaletteRows(int count) { return count <= 0 ? 1 : (count - 1) / kPaletteColumns + 1; }

int PaletteMaxHeight(int count, int toolbar_h, int status_h) {
  return toolbar_h + PaletteRows(count) * kPaletteCell + status_h;
}

int PaletteScrollMax(int count) { return PaletteRows(count) - 1; }

int PaletteScrollPage(int canvas_h) { return canvas_h / kPaletteCell; }

int PaletteTopRowOnResize(int top_row, int client_h, int max_h) {
  // The top row stays while the rows below it still reach the client height; otherwise it is
  // pulled back to the last full page.
  if (top_row * kPaletteCell + client_h < max_h) return top_row;
  const int top = (max_h - client_h) / kPaletteCell;
  return top > 0 ? top : 0;
}

int CellAtCursor(int x, int y, int top_row) {
  return x / kPaletteCell + (y / kPaletteCell + top_row) * kPaletteColumns;
}

cPalettePopup PalettePopupEnables(int index, int clip_valid, int clip_cut) {
  cPalettePopup p;
  p.m_bPaste = p.m_bInsertCopied = p.m_bAppendCopied = clip_valid ? 1 : 0;
  if (index == 0) {
    // Entry 0 cannot be edited, cut, copied, overwritten, inserted before or deleted.
    p.m_bEdit = p.m_bCut = p.m_bCopy = p.m_bPaste = p.m_bInsertCopied = p.m_bInsertNew = p.m_bDelete = 0;
  } else {
    p.m_bEdit = p.m_bCut = p.m_bCopy = 1;
    // A cut entry cannot be pasted over another one, but inserting or appending it stays enabled.
    if (clip_valid) p.m_bPaste = clip_cut ? 0 : 1;
    p.m_bInsertNew = p.m_bDelete = 1;
  }
  p.m_bAppendNew = 1;
  return p;
}
