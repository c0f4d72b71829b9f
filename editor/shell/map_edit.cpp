/*
 * Turns mouse and key input on the stage map into edits of three cell layers (blocks, charas,
 * items) and of the brush. MapCursor turns a client position into a cell. MapMouse passes each
 * mouse event to the selected pen or, on right-button events, to the range tool. MapDragTick feeds
 * made-up move and release events while a line, rectangle or range drag is under way. The brush
 * holds one row-major grid of m_nBrushW by m_nBrushH entries per layer; copying a range fills it,
 * and lines, rectangles and fills repeat it. The placing, clearing and turning operations call
 * RecordStep before they change any cell.
 */
#include "editor/shell/map_edit.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "common/out_of_memory.h"
#include "editor/data/stage.h"

namespace {

// The UI hooks are optional; a null hook is skipped.
void Busy(int on) {
  if (StageEditUiHooks.m_pBusyCursor) StageEditUiHooks.m_pBusyCursor(on);
}
void RedrawPalettes() {
  if (StageEditUiHooks.m_pRedrawPalettes) StageEditUiHooks.m_pRedrawPalettes();
}
int KindFlag(int kind) { return 1 << kind; }
bool Inside(const cEdStage& s, int x, int y) { return x >= 0 && y >= 0 && x < s.m_nWidth && y < s.m_nHeight; }
// Cells are row-major with a power-of-two pitch. With m_nPitchShift 7, cell (3, 2) is 2*128+3 =
// 259.
int Cell(const cEdStage& s, int x, int y) { return (y << s.m_nPitchShift) + x; }

// The rectangle between two corners: top-left and size.
struct cSpan {
  int x, y, w, h;
};
// Corners may come in either order: (5, 2) and (3, 4) give x 3, y 2, w 3, h 3.
cSpan Between(int x0, int y0, int x1, int y1) {
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1};
}

// Calls f(row i, column j, cell index) for every cell of r inside the stage.
template <class F>
void ForEachInside(const cEdStage& stage, const cSpan& r, F f) {
  // The loop bounds clip the right and bottom edges, and Inside drops cells left of or above the
  // stage.
  for (int i = 0; i < r.h && r.y + i < stage.m_nHeight; ++i)
    for (int j = 0; j < r.w && r.x + j < stage.m_nWidth; ++j)
      if (Inside(stage, r.x + j, r.y + i)) f(i, j, Cell(stage, r.x + j, r.y + i));
}

}  // namespace

// ---- Cursor --------------------------------------------------------------------------

void MapCursor(cCursor& cursor, int x, int y, const cMapView& view, const cEdStage& stage) {
  // Positions outside the view are clamped to its edge; each cell is 32 pixels square.
  const bool inside = x >= 0 && y >= 0 && x < view.m_nWidth && y < view.m_nHeight;
  if (!inside) {
    x = std::max(0, std::min(x, view.m_nWidth - 1));
    y = std::max(0, std::min(y, view.m_nHeight - 1));
  }
  const int column = view.m_nScrollX + x / 32, row = view.m_nScrollY + y / 32;
  // A point inside the view but past the stage's last column or row leaves the cursor unchanged. A
  // clamped point outside the view is not checked against the stage.
  if (inside && (column >= stage.m_nWidth || row >= stage.m_nHeight)) return;
  cursor.m_X = column;
  cursor.m_Y = row;
  // Pixel offset of the cell's top-left corner in the view, e.g. x 70 gives 64.
  cursor.m_Value1 = x / 32 * 32;
  cursor.m_Value2 = y / 32 * 32;
}

// ---- Placing ---------------------------------------------------------------------------

void PlaceBrushCell(cStageEditState& st, cEdStage& stage, int cell, int index, int shift) {
  // index picks the brush entry. Shift places all three layers, otherwise only the palette kind's
  // layer, and each layer's bounds are checked on their own.
  if (cell < 0 || index < 0) return;
  const int kind = st.m_nPaletteKind;
  if ((shift || kind == kEntryBlock) && index < st.m_vBrushBlock.Size() && cell < stage.m_vBlockCells.Size())
    CopyCell(stage.m_vBlockCells[cell], st.m_vBrushBlock[index]);
  if ((shift || kind == kEntryChara) && index < st.m_vBrushChara.Size() && cell < stage.m_vCharaCells.Size())
    stage.PutChara(cell, st.m_vBrushChara[index]);
  if ((shift || kind == kEntryItem) && index < st.m_vBrushItem.Size() && cell < stage.m_vItemCells.Size())
    CopyCell(stage.m_vItemCells[cell], st.m_vBrushItem[index]);
}

std::vector<cPoint> LineCells(int x0, int y0, int x1, int y1, int width, int height) {
  std::vector<cPoint> cells;
  // Starts at cell centres, so truncating the stepped position gives the cell under the line.
  double x = x0 + 0.5, y = y0 + 0.5;
  bool reached = x0 == x1 && y0 == y1;
  // Each step advances one cell along the longer axis, so a line across the
  // whole stage takes at most width + height steps.
  const int bound = std::max(width, 0) + std::max(height, 0) + 2;
  // The start cell is always added; a zero-length line yields just that one cell.
  for (int step = 0; step < bound; ++step) {
    cPoint p;
    p.x = static_cast<int>(x);
    p.y = static_cast<int>(y);
    cells.push_back(p);
    if (reached) break;
    reached = StepToward(x, y, x1, y1, 1.0);
  }
  return cells;
}

void DrawLine(cStageEditState& st, cEdStage& stage, int x0, int y0, int x1, int y1, int shift) {
  st.RecordStep(shift ? kLayerAll : KindFlag(st.m_nPaletteKind), stage);
  // A line uses only the brush's first row, cycling its entries: width 3 gives 0, 1, 2, 0, 1, and
  // so on.
  const int w = std::max(1, int(st.m_nBrushW));
  int c = 0;
  for (const cPoint& p : LineCells(x0, y0, x1, y1, stage.m_nWidth, stage.m_nHeight)) {
    if (Inside(stage, p.x, p.y)) PlaceBrushCell(st, stage, Cell(stage, p.x, p.y), c, shift);
    // The counter also advances for cells off the stage, which keeps the pattern aligned along the
    // line.
    c = (c + 1) % w;
  }
}

void FillRect(cStageEditState& st, cEdStage& stage, int x0, int y0, int x1, int y1, int shift) {
  st.RecordStep(shift ? kLayerAll : KindFlag(st.m_nPaletteKind), stage);
  const cSpan r = Between(x0, y0, x1, y1);
  // The brush is tiled from the rectangle's top-left: cell (i, j) takes entry (i mod bh) * bw + j
  // mod bw. A 2x2 brush at i 3, j 1 gives 1*2+1 = 3.
  const int bw = std::max(1, int(st.m_nBrushW)), bh = std::max(1, int(st.m_nBrushH));
  ForEachInside(stage, r, [&](int i, int j, int cell) {
    PlaceBrushCell(st, stage, cell, (i % bh) * bw + j % bw, shift);
  });
}

namespace {

// The fill on one layer: every cell 4-connected to (x0, y0) through cells
// equal to the clicked one takes the brush entry of its offset from the
// clicked cell (a cell's brush position follows from its offset whichever
// way the fill reaches it). An explicit stack instead of recursion, so any
// area fills completely.
template <class Entry>
void FillLayer(cVector<Entry>& layer, const cVector<Entry>& brush, int bw, int bh, const cEdStage& stage,
               int x0, int y0) {
  // The clicked cell's value is copied before any change, so every comparison uses the original
  // value.
  const Entry compare = layer[Cell(stage, x0, y0)];
  std::vector<uint8_t> visited;
  std::vector<cPoint> stack;
  try {
    // Indexed by the pitched cell index, so sized pitch times height. On allocation failure the
    // already recorded step stands and nothing is filled.
    visited.assign(size_t(stage.m_nPitch) * size_t(stage.m_nHeight), 0);
    stack.reserve(1024);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
    return;
  }
  stack.push_back({x0, y0});
  while (!stack.empty()) {
    const cPoint p = stack.back();
    stack.pop_back();
    const int i = Cell(stage, p.x, p.y);
    // Points pushed twice, and cells that differ from the clicked one, are dropped here.
    if (visited[i] || !(layer[i] == compare)) continue;
    visited[i] = 1;
    // The offset is kept non-negative for cells left of or above the click: bw 3, dx -1 gives ((-1
    // % 3) + 3) % 3 = 2.
    const int bx = ((p.x - x0) % bw + bw) % bw, by = ((p.y - y0) % bh + bh) % bh;
    const int index = by * bw + bx;
    // A cell with no brush entry at its index keeps its content, but the fill still spreads past
    // it.
    if (index < brush.Size()) CopyCell(layer[i], brush[index]);
    if (p.x > 0) stack.push_back({p.x - 1, p.y});
    if (p.x + 1 < stage.m_nWidth) stack.push_back({p.x + 1, p.y});
    if (p.y > 0) stack.push_back({p.x, p.y - 1});
    if (p.y + 1 < stage.m_nHeight) stack.push_back({p.x, p.y + 1});
  }
}

}  // namespace

void FillArea(cStageEditState& st, cEdStage& stage, int x, int y) {
  // A point off the stage does nothing and records no step.
  if (!Inside(stage, x, y)) return;
  Busy(1);
  st.RecordStep(KindFlag(st.m_nPaletteKind), stage);
  const int bw = std::max(1, int(st.m_nBrushW)), bh = std::max(1, int(st.m_nBrushH));
  switch (st.m_nPaletteKind) {
    case kEntryBlock:
      FillLayer(stage.m_vBlockCells, st.m_vBrushBlock, bw, bh, stage, x, y);
      break;
    case kEntryChara:
      FillLayer(stage.m_vCharaCells, st.m_vBrushChara, bw, bh, stage, x, y);
      stage.KeepOnePlayer();
      break;
    case kEntryItem:
      FillLayer(stage.m_vItemCells, st.m_vBrushItem, bw, bh, stage, x, y);
      break;
  }
  RedrawPalettes();
  Busy(0);
}

// ---- Pens --------------------------------------------------------------------------------

void PenPencil(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse) {
  // A left press records one all-layer step for the whole stroke. Moves with the left button held
  // then place cells without new steps.
  if (mouse.m_nMsg == kMouseLDown)
    st.RecordStep(kLayerAll, stage);
  else if (mouse.m_nMsg != kMouseMove || !mouse.m_bLeftHeld)
    return;
  // The brush's top-left entry lands on the cursor cell; rows and columns past the stage edge are
  // cut.
  for (int r = 0; r < st.m_nBrushH && cursor.m_Y + r < stage.m_nHeight; ++r)
    for (int c = 0; c < st.m_nBrushW && cursor.m_X + c < stage.m_nWidth; ++c)
      if (Inside(stage, cursor.m_X + c, cursor.m_Y + r))
        PlaceBrushCell(st, stage, Cell(stage, cursor.m_X + c, cursor.m_Y + r), r * st.m_nBrushW + c,
                       mouse.m_bShift);
  RedrawPalettes();
}

void PenLine(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse) {
  // The press only remembers the start; the line is drawn on release, ending at the cursor cell.
  if (mouse.m_nMsg == kMouseLDown) {
    st.m_nLineX = cursor.m_X;
    st.m_nLineY = cursor.m_Y;
    st.m_bDragging = 1;
  } else if (mouse.m_nMsg == kMouseLUp && st.m_bDragging) {
    Busy(1);
    DrawLine(st, stage, st.m_nLineX, st.m_nLineY, cursor.m_X, cursor.m_Y, mouse.m_bShift);
    RedrawPalettes();
    st.m_bDragging = 0;
    Busy(0);
  }
}

void PenRect(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse) {
  if (mouse.m_nMsg == kMouseLDown) {
    st.m_nRectX = cursor.m_X;
    st.m_nRectY = cursor.m_Y;
    st.m_nRectW = st.m_nRectH = 1;
    st.m_bDragging = 1;
  } else if (mouse.m_nMsg == kMouseMove && mouse.m_bLeftHeld && st.m_bDragging) {
    st.m_nRectW = std::abs(cursor.m_X - st.m_nRectX) + 1;
    st.m_nRectH = std::abs(cursor.m_Y - st.m_nRectY) + 1;
  } else if (mouse.m_nMsg == kMouseLUp && st.m_bDragging) {
    Busy(1);
    FillRect(st, stage, st.m_nRectX, st.m_nRectY, cursor.m_X, cursor.m_Y, mouse.m_bShift);
    // After the fill, the rectangle fields are normalised to the filled area's top-left corner and
    // size.
    const cSpan r = Between(st.m_nRectX, st.m_nRectY, cursor.m_X, cursor.m_Y);
    st.m_nRectX = r.x;
    st.m_nRectY = r.y;
    st.m_nRectW = r.w;
    st.m_nRectH = r.h;
    RedrawPalettes();
    st.m_bDragging = 0;
    Busy(0);
  }
}

void PenFill(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse) {
  if (mouse.m_nMsg == kMouseLDown) FillArea(st, stage, cursor.m_X, cursor.m_Y);
}

void PenEdit(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse) {
  if (mouse.m_nMsg == kMouseLDown) EditCellData(st, stage, cursor.m_X, cursor.m_Y);
}

void OnRange(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse) {
  // Computed before a press changes the state, so a press always starts a new range.
  const bool ranging = st.m_nCursorKind == kCursorRange && st.m_bDragging;
  if (mouse.m_nMsg == kMouseRDown) {
    st.m_nRangeX = cursor.m_X;
    st.m_nRangeY = cursor.m_Y;
    st.m_nCursorKind = kCursorRange;
    st.m_nSelIndex = -1;
    st.m_bDragging = 1;
    // The brush size doubles as the range preview: it starts at 1x1 and grows with the drag.
    st.m_nBrushW = st.m_nBrushH = 1;
  } else if (mouse.m_nMsg == kMouseMove && ranging) {
    st.m_nBrushW = std::abs(cursor.m_X - st.m_nRangeX) + 1;
    st.m_nBrushH = std::abs(cursor.m_Y - st.m_nRangeY) + 1;
  } else if (mouse.m_nMsg == kMouseRUp && ranging) {
    CopyRangeToBrush(st, stage, cursor.m_X, cursor.m_Y, mouse.m_bShift);
    st.SetPenMode(st.m_nPenMode);
    RedrawPalettes();
    st.m_bDragging = 0;
  }
}

void MapMouse(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse) {
  // Without an open stage nothing happens. Any left press marks the stage changed, even if the pen
  // places nothing.
  if (!st.m_bStageOpen) return;
  if (mouse.m_nMsg == kMouseLDown) st.m_bStageChanged = 1;
  // Pens act only outside range mode. Right-button events go on to OnRange in either mode.
  if (st.m_nCursorKind != kCursorRange) {
    switch (st.m_nPenMode) {
      case kPenPencil:
        PenPencil(st, stage, cursor, mouse);
        break;
      case kPenLine:
        PenLine(st, stage, cursor, mouse);
        break;
      case kPenRect:
        PenRect(st, stage, cursor, mouse);
        break;
      case kPenFill:
        PenFill(st, stage, cursor, mouse);
        break;
      case kPenEdit:
        PenEdit(st, stage, cursor, mouse);
        break;
    }
  }
  // A right double click opens cell editing instead of feeding the range tool.
  if (mouse.m_nMsg == kMouseRDblClk)
    EditCellData(st, stage, cursor.m_X, cursor.m_Y);
  else
    OnRange(st, stage, cursor, mouse);
}

void MapDragTick(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& buttons,
                 int left_up_event, int right_up_event) {
  // Only line, rectangle and range drags need the tick. The pencil handles its own moves, and fill
  // and edit act on the press.
  if (!st.m_bDragging) return;
  const bool range = st.m_nCursorKind == kCursorRange;
  if (!range && st.m_nPenMode != kPenLine && st.m_nPenMode != kPenRect) return;
  auto handler = range ? OnRange : st.m_nPenMode == kPenLine ? PenLine : PenRect;
  // The range tool follows the right button, the pens the left one.
  const int up_event = range ? right_up_event : left_up_event;
  const int held = range ? buttons.m_bRightHeld : buttons.m_bLeftHeld;
  cMapMouse m = buttons;
  if (up_event) {
    m.m_nMsg = range ? kMouseRUp : kMouseLUp;
    handler(st, stage, cursor, m);
  } else if (!held) {
    st.m_bDragging = 0;
  } else {
    m.m_nMsg = kMouseMove;
    handler(st, stage, cursor, m);
  }
}

// ---- Range commands ------------------------------------------------------------------------

namespace {

template <class Entry>
void CopyLayer(cVector<Entry>& brush, const cVector<Entry>& layer, const cEdStage& stage, const cSpan& r) {
  // The brush layer is reset to w by h default entries first, so range cells off the stage stay
  // default.
  brush.assign(size_t(r.w) * size_t(r.h), Entry());
  ForEachInside(stage, r, [&](int i, int j, int cell) { CopyCell(brush[i * r.w + j], layer[cell]); });
}

}  // namespace

void CopyRangeToBrush(cStageEditState& st, const cEdStage& stage, int x, int y, int shift) {
  // The given cell is the range's second corner, and the brush takes the range's size.
  const cSpan r = Between(st.m_nRangeX, st.m_nRangeY, x, y);
  st.m_nBrushW = r.w;
  st.m_nBrushH = r.h;
  const int kind = st.m_nPaletteKind;
  if (shift || kind == kEntryBlock) CopyLayer(st.m_vBrushBlock, stage.m_vBlockCells, stage, r);
  if (shift || kind == kEntryChara) CopyLayer(st.m_vBrushChara, stage.m_vCharaCells, stage, r);
  if (shift || kind == kEntryItem) CopyLayer(st.m_vBrushItem, stage.m_vItemCells, stage, r);
}

void ClearRange(cStageEditState& st, cEdStage& stage, int x, int y, int shift) {
  const cSpan r = Between(st.m_nRangeX, st.m_nRangeY, x, y);
  const int kind = st.m_nPaletteKind;
  st.RecordStep(shift ? kLayerAll : KindFlag(kind), stage);
  ForEachInside(stage, r, [&](int, int, int c) {
    // Only cells with a nonzero graphic are cleared.
    if ((shift || kind == kEntryBlock) && stage.m_vBlockCells[c].m_GraphicNo != 0)
      stage.m_vBlockCells[c].Clear();
    if ((shift || kind == kEntryChara) && stage.m_vCharaCells[c].m_GraphicNo != 0)
      stage.m_vCharaCells[c].Clear();
    if ((shift || kind == kEntryItem) && stage.m_vItemCells[c].m_GraphicNo != 0)
      stage.m_vItemCells[c].Clear();
  });
}

void TurnRange(cStageEditState& st, cEdStage& stage, int x, int y, int shift) {
  // Turning touches only the chara layer and needs shift or the chara palette.
  if (!shift && st.m_nPaletteKind != kEntryChara) return;
  st.RecordStep(kLayerCharas, stage);
  const cSpan r = Between(st.m_nRangeX, st.m_nRangeY, x, y);
  ForEachInside(stage, r, [&](int, int, int cell) {
    cEdChara& c = stage.m_vCharaCells[cell];
    const bool facing_inherited = c.m_bbInherit.Size() > 5 && c.m_bbInherit[5];
    // Empty cells, and charas whose inherit entry 5 is set, are left unturned.
    if (c.m_GraphicNo != 0 && !facing_inherited) c.ToggleDirection();
  });
}

// The operations record their own undo step, so the keys add none.
int RunRangeKey(cStageEditState& st, cEdStage& stage, int key, int x, int y, int shift) {
  if (!st.m_bStageOpen || st.m_nCursorKind != kCursorRange) return 0;
  switch (key) {
    // D copies to the brush before clearing, so the brush holds the cells as they were.
    case 'D':
      CopyRangeToBrush(st, stage, x, y, shift);
      ClearRange(st, stage, x, y, shift);
      st.SetPenMode(st.m_nPenMode);
      st.m_bDragging = 0;
      break;
    case 'Q':
      ClearRange(st, stage, x, y, shift);
      break;
    case 'R':
      TurnRange(st, stage, x, y, shift);
      break;
    default:
      return 0;
  }
  // A handled key marks the stage changed and returns 1. Other keys, and calls outside range mode,
  // return 0.
  st.m_bStageChanged = 1;
  return 1;
}

// ---- Cell edit and wheel ----------------------------------------------------------------------

int EditCellData(cStageEditState& st, cEdStage& stage, int x, int y) {
  if (!Inside(stage, x, y)) return -1;
  const int c = Cell(stage, x, y);
  // Whether each layer holds something at the cell, in block, chara, item order, indexed by
  // palette kind.
  const bool used[3] = {stage.m_vBlockCells[c].m_GraphicNo != 0, stage.m_vCharaCells[c].m_GraphicNo != 0,
                        stage.m_vItemCells[c].m_GraphicNo != 0};
  // Fallback layers to try, per palette kind, when that kind's layer is empty here. With the block
  // palette and a cell holding only an item, chara is empty, so item is chosen.
  static const int kOrder[3][2] = {
      {kEntryChara, kEntryItem}, {kEntryItem, kEntryBlock}, {kEntryChara, kEntryBlock}};
  int kind = st.m_nPaletteKind;
  if (kind < 0 || kind >= kPaletteKinds) return -1;
  if (!used[kind]) {
    const int first = kOrder[kind][0], second = kOrder[kind][1];
    const int other = used[first] ? first : used[second] ? second : -1;
    if (other < 0) return -1;
    st.SwitchPaletteKindTemp(other);
    kind = other;
  }
  // The pointer refers into the stage's layer vector, for the cell sheet to edit.
  st.m_nEditMode = kEditPlaced;
  if (kind == kEntryBlock) st.m_lpEditBlock = &stage.m_vBlockCells[c];
  if (kind == kEntryChara) st.m_lpEditChara = &stage.m_vCharaCells[c];
  if (kind == kEntryItem) st.m_lpEditItem = &stage.m_vItemCells[c];
  if (StageEditUiHooks.m_pOpenCellSheet) StageEditUiHooks.m_pOpenCellSheet(kind);
  // The kind edited is returned. -1 means off the stage, an invalid kind, or a cell empty on every
  // candidate layer.
  return kind;
}

// One notch is 120. Scrolling up n notches gives -n (240 gives -2), and less than a notch up gives
// 0. Any movement down gives 1, whatever its size.
int WheelStep(int delta) {
  if (delta > 0) return -(delta / 120);
  if (delta < 0) return 1;
  return 0;
}
