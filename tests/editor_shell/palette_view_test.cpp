// The palette window's numbers: rows, heights, scrolling, the entry under
// the mouse and the popup's enabled items.
#include "editor/shell/palette_view.h"

#include <gtest/gtest.h>

namespace {

TEST(PaletteViewTest, RowsHeightsAndScrollRange) {
  struct Case {
    int count, rows, max_h, scroll_max;
  } cases[] = {
      {1, 1, 28 + 32 + 20, 0}, {8, 1, 80, 0},   {9, 2, 28 + 64 + 20, 1},
      {16, 2, 112, 1},         {17, 3, 144, 2}, {1000, 125, 28 + 4000 + 20, 124},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PaletteRows(c.count), c.rows) << c.count;
    EXPECT_EQ(PaletteMaxHeight(c.count, 28, 20), c.max_h) << c.count;
    EXPECT_EQ(PaletteScrollMax(c.count), c.scroll_max) << c.count;
  }
  EXPECT_EQ(PaletteScrollPage(200), 6);
}

TEST(PaletteViewTest, EnlargingAScrolledWindowPullsTheTopRowBack) {
  const int max_h = PaletteMaxHeight(80, 28, 20);  // 10 rows: 368
  struct Case {
    int top, client_h, expected;
  } cases[] = {
      {9, 100, 8},  // 9 x 32 + 100 passes the maximum: (368 - 100) / 32
      {9, 48, 9},   // still room below
      {5, 368, 0},  // the whole list fits
      {9, 400, 0},  // (368 - 400) / 32 is not positive
  };
  for (const Case& c : cases) EXPECT_EQ(PaletteTopRowOnResize(c.top, c.client_h, max_h), c.expected) << c.top;
}

TEST(PaletteViewTest, CellAtCursorCountsEightToARowFromTheTopRow) {
  EXPECT_EQ(CellAtCursor(0, 0, 0), 0);
  EXPECT_EQ(CellAtCursor(255, 31, 0), 7);
  EXPECT_EQ(CellAtCursor(40, 70, 3), 1 + (2 + 3) * 8);
}

TEST(PaletteViewTest, PopupGreysWhatEntryZeroAndTheClipboardForbid) {
  struct Case {
    int index, valid, cut;
    cPalettePopup p;
  } cases[] = {
      // edit cut copy paste insCopied insNew delete appCopied appNew
      {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 1}}, {0, 1, 0, {0, 0, 0, 0, 0, 0, 0, 1, 1}},
      {3, 0, 0, {1, 1, 1, 0, 0, 1, 1, 0, 1}}, {3, 1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {3, 1, 1, {1, 1, 1, 0, 1, 1, 1, 1, 1}},  // a cut entry is inserted, not pasted
  };
  for (const Case& c : cases) {
    const cPalettePopup p = PalettePopupEnables(c.index, c.valid, c.cut);
    const int got[] = {p.m_bEdit,      p.m_bCut,    p.m_bCopy,         p.m_bPaste,    p.m_bInsertCopied,
                       p.m_bInsertNew, p.m_bDelete, p.m_bAppendCopied, p.m_bAppendNew};
    const int want[] = {c.p.m_bEdit,   c.p.m_bCut,          c.p.m_bCopy,
                        c.p.m_bPaste,  c.p.m_bInsertCopied, c.p.m_bInsertNew,
                        c.p.m_bDelete, c.p.m_bAppendCopied, c.p.m_bAppendNew};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], want[i]) << c.index << c.valid << c.cut << " item " << i;
  }
}

}  // namespace
