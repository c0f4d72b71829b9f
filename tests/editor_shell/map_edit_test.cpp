// The map view's pens and range tools on small grids: cursor mapping, edge
// clipping, Shift, brush cycling, the line's cells, rectangles, fills, range
// copy, clear and turn, the cell edit's kind and the wheel.
#include "editor/shell/map_edit.h"

#include "editor/data/stage.h"
#include "tests/editor_shell/shell_test_support.h"

namespace {

// Each test starts on an open 8 by 5 stage with three undo steps. Size sets the size and depth
// before AllocHistory, so the history is built from them.
class MapEditTest : public cShellTest {
 protected:
  cEdStage m_Stage;
  cStageEditState& St() { return StageEditState; }
  void SetUp() override {
    cShellTest::SetUp();
    Size(8, 5);
    St().m_bStageOpen = 1;
  }
  void Size(int w, int h, int depth = 3) {
    m_Stage.SetSize(w, h, 0, 0);
    m_Stage.m_nUndoDepth = depth;
    St().AllocHistory(m_Stage);
  }
  // A block brush of w x h entries with graphics 1, 2, 3, ... row by row.
  void BlockBrush(int w, int h) {
    St().m_nBrushW = w;
    St().m_nBrushH = h;
    St().m_vBrushBlock.clear();
    for (int i = 0; i < w * h; ++i) St().m_vBrushBlock.push_back(Block(i + 1));
  }
  static cCursor At(int x, int y) {
    cCursor c;
    c.m_X = x;
    c.m_Y = y;
    return c;
  }
  static cMapMouse Mouse(int msg, int left = 0, int shift = 0) {
    cMapMouse m;
    m.m_nMsg = msg;
    m.m_bLeftHeld = left;
    m.m_bShift = shift;
    return m;
  }
  // A line is a held button-down at the start and a button-up at the end, with the same Shift
  // state on both.
  void Line(int x0, int y0, int x1, int y1, int shift = 0) {
    PenLine(St(), m_Stage, At(x0, y0), Mouse(kMouseLDown, 1, shift));
    PenLine(St(), m_Stage, At(x1, y1), Mouse(kMouseLUp, 0, shift));
  }
};

// The view has 32-pixel cells with cell (4,1) at its top-left. For (70,40), 70/32 = 2 and 40/32 =
// 1 give cell (6,2), and m_Value1, m_Value2 hold its pixel corner (64,32). Outside points are
// clamped first: (400,95) becomes (159,95), which is cell (8,3) at (128,64).
TEST_F(MapEditTest, CursorMapsInsideClampsOutsideAndIgnoresCellsBeyondTheStage) {
  cMapView view;
  view.m_nWidth = 160;  // five cells
  view.m_nHeight = 96;  // three cells
  view.m_nScrollX = 4;
  view.m_nScrollY = 1;
  struct Case {
    int x, y, cx, cy, dx, dy;
  } cases[] = {
      {0, 0, 4, 1, 0, 0},        //
      {70, 40, 6, 2, 64, 32},    //
      {-50, -3, 4, 1, 0, 0},     // outside: clamped into the view
      {400, 95, 8, 3, 128, 64},  // outside: no stage test (column 8 is past the stage)
  };
  for (const Case& c : cases) {
    cCursor cur;
    MapCursor(cur, c.x, c.y, view, m_Stage);
    EXPECT_EQ(cur.m_X, c.cx) << c.x;
    EXPECT_EQ(cur.m_Y, c.cy) << c.x;
    EXPECT_EQ(cur.m_Value1, c.dx) << c.x;
    EXPECT_EQ(cur.m_Value2, c.dy) << c.x;
  }
  cCursor cur = At(5, 2);
  // Pixel 130 is view column 4, stage column 8, which is past the stage, so the cursor stays at
  // (5,2).
  MapCursor(cur, 130, 10, view, m_Stage);  // column 8 inside the view is past the 8-wide stage
  EXPECT_EQ(cur.m_X, 5);
  EXPECT_EQ(cur.m_Y, 2);
}

// The 3 by 2 brush stamped at (6,4) keeps only columns 6 and 7 of row 4, which take entries 1 and
// 2 of its first row. The press records one undo step flagged for all layers.
TEST_F(MapEditTest, PencilClipsTheBrushAtTheRightAndBottomEdges) {
  BlockBrush(3, 2);
  PenPencil(St(), m_Stage, At(6, 4), Mouse(kMouseLDown, 1));
  EXPECT_EQ(BlockRows(m_Stage), "........|........|........|........|......12");
  EXPECT_EQ(St().m_nUndoCount, 1);
  EXPECT_EQ(St().m_vUndoFlags[0], kLayerAll);
  // A move without the button places nothing; with it the stamp follows.
  PenPencil(St(), m_Stage, At(0, 0), Mouse(kMouseMove, 0));
  EXPECT_EQ(BlockAt(m_Stage, 0, 0).m_GraphicNo, 0);
  // The held move stamps the full brush at (0,0) but adds no second undo step.
  PenPencil(St(), m_Stage, At(0, 0), Mouse(kMouseMove, 1));
  EXPECT_EQ(BlockRows(m_Stage).substr(0, 17), "123.....|456.....");
  EXPECT_EQ(St().m_nUndoCount, 1);
}

// With Shift all three brushes are stamped, and the empty character entry erases the character
// already at (1,1).
TEST_F(MapEditTest, ShiftPlacesAllThreeBrushesAndEmptyEntriesErase) {
  St().m_vBrushBlock.assign(1, Block(2));
  St().m_vBrushChara.assign(1, cEdChara());  // empty
  St().m_vBrushItem.assign(1, Item(3));
  CharaAt(m_Stage, 1, 1) = Chara(9);
  PenPencil(St(), m_Stage, At(1, 1), Mouse(kMouseLDown, 1, 1));
  EXPECT_EQ(BlockAt(m_Stage, 1, 1).m_GraphicNo, 2);
  EXPECT_EQ(CharaAt(m_Stage, 1, 1).m_GraphicNo, 0);
  EXPECT_EQ(ItemAt(m_Stage, 1, 1).m_GraphicNo, 3);
  // Without Shift only the current kind's layer.
  St().m_vBrushBlock.assign(1, Block(5));
  St().m_vBrushItem.assign(1, Item(6));
  PenPencil(St(), m_Stage, At(2, 2), Mouse(kMouseLDown, 1, 0));
  EXPECT_EQ(BlockAt(m_Stage, 2, 2).m_GraphicNo, 5);
  EXPECT_EQ(ItemAt(m_Stage, 2, 2).m_GraphicNo, 0);
}

// Each step moves one cell along the longer axis: (0,0) to (5,2) gives six cells, with y rising at
// x 2 and x 4. The reversed line gives the same cells backwards.
TEST_F(MapEditTest, LineCellsFollowBresenhamAndReachTheEnd) {
  struct Case {
    int x0, y0, x1, y1;
    std::vector<std::pair<int, int>> cells;
  } cases[] = {
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {5, 2, 0, 0, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {4, 4, 4, 4, {{4, 4}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> got;
    for (const cPoint& p : LineCells(c.x0, c.y0, c.x1, c.y1, 8, 5)) got.push_back({p.x, p.y});
    EXPECT_EQ(got, c.cells) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
  }
}

// Only the brush's first row is used, cycling along the cells, so x 0 to 7 get 1,2,3,1,2,3,1,2.
// The step is flagged for blocks alone, or for all layers with Shift.
TEST_F(MapEditTest, LineCyclesTheBrushsFirstRowAndRecordsItsLayer) {
  BlockBrush(3, 2);
  Line(0, 0, 7, 0);
  EXPECT_EQ(BlockRows(m_Stage).substr(0, 8), "12312312");
  EXPECT_EQ(St().m_vUndoFlags[0], kLayerBlocks);
  EXPECT_EQ(St().m_bDragging, 0);
  Line(0, 1, 7, 1, 1);
  EXPECT_EQ(St().m_vUndoFlags[0], kLayerAll);
}

TEST_F(MapEditTest, A512CellLineReachesItsEndCell) {
  Size(512, 512, 0);
  BlockBrush(1, 1);
  for (auto end : {std::pair<int, int>{511, 0}, {511, 511}, {300, 511}}) {
    const auto cells = LineCells(0, 0, end.first, end.second, 512, 512);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.back().x, end.first);
    EXPECT_EQ(cells.back().y, end.second);
    // For example, (0,0) to (300,511) gives 512 cells.
    EXPECT_EQ(int(cells.size()), std::max(end.first, end.second) + 1);
  }
  Line(0, 0, 511, 0);
  for (int x = 0; x < 512; ++x) ASSERT_EQ(BlockAt(m_Stage, x, 0).m_GraphicNo, 1) << x;
}

// Both drag directions normalize to x 1, width 4 and height 3, and the 2 by 2 brush starts at that
// top-left corner.
TEST_F(MapEditTest, RectangleTilesTheBrushFromTheTopLeftWhicheverWayItIsDragged) {
  BlockBrush(2, 2);
  const std::string expected = "........|.1212...|.3434...|.1212...|........";
  for (int backwards = 0; backwards < 2; ++backwards) {
    for (cEdBlock& b : m_Stage.m_vBlockCells) b.Clear();
    const cCursor a = backwards ? At(4, 3) : At(1, 1), b = backwards ? At(1, 1) : At(4, 3);
    PenRect(St(), m_Stage, a, Mouse(kMouseLDown, 1));
    PenRect(St(), m_Stage, b, Mouse(kMouseMove, 1));
    EXPECT_EQ(St().m_nRectW, 4);
    EXPECT_EQ(St().m_nRectH, 3);
    PenRect(St(), m_Stage, b, Mouse(kMouseLUp));
    EXPECT_EQ(BlockRows(m_Stage), expected) << backwards;
    EXPECT_EQ(St().m_nRectX, 1);
  }
  // Clipped at the edges.
  PenRect(St(), m_Stage, At(6, 3), Mouse(kMouseLDown, 1));
  PenRect(St(), m_Stage, At(7, 4), Mouse(kMouseLUp));
  EXPECT_EQ(BlockRows(m_Stage).substr(27), ".1212.12|......34");
}

// The fill from (4,1) stays right of the wall and reaches row 4 through (3,4). Cell (2,3) touches
// that area only at a corner, so it stays empty. The brush repeats so that columns 4 and 6 take 1
// and columns 3, 5 and 7 take 2.
TEST_F(MapEditTest, FillCoversTheFourConnectedAreaOnly) {
  // A wall of 9s splits the stage; a diagonal gap does not connect.
  const char* rows[] = {"..9.....", "..9.....", "999.....", "...9....", "..9....."};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 8; ++x)
      if (rows[y][x] == '9') BlockAt(m_Stage, x, y) = Block(9);
  BlockBrush(2, 1);
  PenFill(St(), m_Stage, At(4, 1), Mouse(kMouseLDown, 1));
  EXPECT_EQ(BlockRows(m_Stage), "..921212|..921212|99921212|...91212|..921212");
  EXPECT_EQ(St().m_vUndoFlags[0], kLayerBlocks);
  // Filling the wall replaces exactly the connected 9s.
  BlockBrush(1, 1);
  St().m_vBrushBlock[0] = Block(7);
  // Only the 9s joined edge to edge to (0,2) change; those at (3,3) and (2,4) stay.
  PenFill(St(), m_Stage, At(0, 2), Mouse(kMouseLDown, 1));
  EXPECT_EQ(BlockRows(m_Stage), "..721212|..721212|77721212|...91212|..921212");
}

TEST_F(MapEditTest, FillCoversAWhole512Stage) {
  Size(512, 512, 0);
  BlockBrush(1, 1);
  PenFill(St(), m_Stage, At(200, 300), Mouse(kMouseLDown, 1));
  int filled = 0;
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) filled += BlockAt(m_Stage, x, y).m_GraphicNo == 1;
  EXPECT_EQ(filled, 512 * 512);
}

TEST_F(MapEditTest, CharaFillKeepsOnePlayer) {
  St().SetPaletteKind(kEntryChara);
  St().m_vBrushChara.assign(1, Chara(2, 0));  // the hero
  PenFill(St(), m_Stage, At(0, 0), Mouse(kMouseLDown, 1));
  int heroes = 0;
  for (const cEdChara& c : m_Stage.m_vCharaCells) heroes += c.m_GraphicNo != 0 && c.m_Control == 0;
  EXPECT_EQ(heroes, 1);
  EXPECT_EQ(CharaAt(m_Stage, 7, 4).m_Control, 0);  // the last in row order stays
  EXPECT_EQ(St().m_vUndoFlags[0], kLayerCharas);
}

// A right drag from (2,2) back to (1,1) selects 2 by 2 from (1,1). Releasing with Shift copies all
// layers in row order, so entry 1 is (2,1) and entry 2 is (1,2).
TEST_F(MapEditTest, ShiftRangeCopyAndShiftStampReproduceTheRegion) {
  BlockAt(m_Stage, 1, 1) = Block(1);
  CharaAt(m_Stage, 2, 1) = Chara(2);
  ItemAt(m_Stage, 1, 2) = Item(3);
  BlockAt(m_Stage, 2, 2) = Block(4);
  OnRange(St(), m_Stage, At(2, 2), Mouse(kMouseRDown));
  EXPECT_EQ(St().m_nCursorKind, kCursorRange);
  EXPECT_EQ(St().m_nSelIndex, -1);
  OnRange(St(), m_Stage, At(1, 1), Mouse(kMouseMove));
  EXPECT_EQ(St().m_nBrushW, 2);
  OnRange(St(), m_Stage, At(1, 1), Mouse(kMouseRUp, 0, 1));
  EXPECT_EQ(St().m_nCursorKind, 0);  // back to the pen's cursor
  EXPECT_EQ(St().m_bDragging, 0);
  ASSERT_EQ(St().m_vBrushChara.Size(), 4);
  EXPECT_EQ(St().m_vBrushChara[1].m_GraphicNo, 2);
  EXPECT_EQ(St().m_vBrushItem[2].m_GraphicNo, 3);

  // Something under the copy target that the empty brush cells must erase.
  CharaAt(m_Stage, 5, 2) = Chara(8);
  // Each entry lands at the same offset from (4,2): (2,1) goes to (5,2), (1,2) to (4,3) and (2,2)
  // to (5,3).
  PenPencil(St(), m_Stage, At(4, 2), Mouse(kMouseLDown, 1, 1));
  EXPECT_EQ(BlockAt(m_Stage, 4, 2).m_GraphicNo, 1);
  EXPECT_EQ(CharaAt(m_Stage, 5, 2).m_GraphicNo, 2);
  EXPECT_EQ(ItemAt(m_Stage, 4, 3).m_GraphicNo, 3);
  EXPECT_EQ(BlockAt(m_Stage, 5, 3).m_GraphicNo, 4);
  EXPECT_EQ(CharaAt(m_Stage, 4, 2).m_GraphicNo, 0);
}

// The range from (7,4) to (9,5) gives a brush of (9-7+1) by (5-4+1), and only entry 0 lies on the
// stage.
TEST_F(MapEditTest, RangeCopyBeyondTheStageKeepsEmptyEntries) {
  BlockAt(m_Stage, 7, 4) = Block(5);
  St().m_nRangeX = 7;
  St().m_nRangeY = 4;
  CopyRangeToBrush(St(), m_Stage, 9, 5, 0);
  EXPECT_EQ(St().m_nBrushW, 3);
  EXPECT_EQ(St().m_nBrushH, 2);
  ASSERT_EQ(St().m_vBrushBlock.Size(), 6);
  EXPECT_EQ(St().m_vBrushBlock[0].m_GraphicNo, 5);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(St().m_vBrushBlock[i].m_GraphicNo, 0);
}

// The range runs from m_nRangeX, m_nRangeY to the given cell. First only the block layer of
// columns 0 to 1 is cleared; then, with Shift, every layer of columns 0 to 2.
TEST_F(MapEditTest, ClearRangeEmptiesTheCurrentLayerOrAllWithShift) {
  for (int x = 0; x < 3; ++x) {
    BlockAt(m_Stage, x, 0) = Block(1);
    ItemAt(m_Stage, x, 0) = Item(2);
  }
  St().m_nRangeX = 1;
  St().m_nRangeY = 0;
  ClearRange(St(), m_Stage, 0, 0, 0);
  EXPECT_EQ(BlockRows(m_Stage).substr(0, 3), "..1");
  EXPECT_EQ(ItemAt(m_Stage, 0, 0).m_GraphicNo, 2);
  St().m_nRangeX = 2;
  ClearRange(St(), m_Stage, 0, 0, 1);
  EXPECT_EQ(ItemAt(m_Stage, 1, 0).m_GraphicNo, 0);
  EXPECT_EQ(ItemAt(m_Stage, 2, 0).m_GraphicNo, 0);
  EXPECT_EQ(BlockAt(m_Stage, 2, 0).m_GraphicNo, 0);
  // Each clear is one undo step.
  ASSERT_EQ(St().Undo(m_Stage), 1);
  EXPECT_EQ(ItemAt(m_Stage, 2, 0).m_GraphicNo, 2);
}

// The character at (0,0) flips on every turn, but the one with m_bbInherit[5] set keeps its
// facing.
TEST_F(MapEditTest, TurnRangeLeavesCharactersWithInheritedFacing) {
  St().SetPaletteKind(kEntryChara);
  CharaAt(m_Stage, 0, 0) = Chara(1);
  cEdChara inherited = Chara(2);
  inherited.m_bbInherit[5] = 1;
  CharaAt(m_Stage, 1, 0) = inherited;
  St().m_nRangeX = 0;
  St().m_nRangeY = 0;
  TurnRange(St(), m_Stage, 2, 0, 0);
  EXPECT_EQ(CharaAt(m_Stage, 0, 0).m_FaceRight, 1);
  EXPECT_EQ(CharaAt(m_Stage, 1, 0).m_FaceRight, 0);
  TurnRange(St(), m_Stage, 2, 0, 0);
  EXPECT_EQ(CharaAt(m_Stage, 0, 0).m_FaceRight, 0);
  // Another kind turns nothing without Shift.
  St().SetPaletteKind(kEntryBlock);
  TurnRange(St(), m_Stage, 2, 0, 0);
  EXPECT_EQ(CharaAt(m_Stage, 0, 0).m_FaceRight, 0);
  TurnRange(St(), m_Stage, 2, 0, 1);
  EXPECT_EQ(CharaAt(m_Stage, 0, 0).m_FaceRight, 1);
}

// D, Q and R in range mode: one undo step each, which takes the whole
// change back; outside range mode they do nothing.
TEST_F(MapEditTest, RangeKeysRecordOneUndoStepEach) {
  for (int key : {'D', 'Q', 'R'}) {
    // SetUp resizes the stage and reallocates the history, so each key starts with no undo steps.
    SetUp();
    St().SetPaletteKind(key == 'R' ? kEntryChara : kEntryBlock);
    BlockAt(m_Stage, 1, 0) = Block(4);
    CharaAt(m_Stage, 1, 0) = Chara(5);
    const cEdStage before = m_Stage;
    EXPECT_EQ(RunRangeKey(St(), m_Stage, key, 2, 1, 0), 0) << char(key);  // not in range mode
    St().m_nCursorKind = kCursorRange;
    St().m_nRangeX = 0;
    St().m_nRangeY = 0;
    ASSERT_EQ(RunRangeKey(St(), m_Stage, key, 2, 1, 0), 1) << char(key);
    EXPECT_EQ(St().m_nUndoCount, 1) << char(key);
    EXPECT_EQ(St().m_bStageChanged, 1) << char(key);
    // Each key must change either the blocks or, for R with characters current, the facing at
    // (1,0).
    EXPECT_FALSE(BlockRows(m_Stage) == BlockRows(before) && CharaAt(m_Stage, 1, 0).m_FaceRight == 0)
        << char(key);
    ASSERT_EQ(St().Undo(m_Stage), 1);
    EXPECT_EQ(BlockRows(m_Stage), BlockRows(before)) << char(key);
    EXPECT_EQ(CharaAt(m_Stage, 1, 0).m_FaceRight, 0) << char(key);
    EXPECT_EQ(St().CanUndo(), 0) << char(key);
    if (key == 'D') {
      EXPECT_NE(St().m_nCursorKind, kCursorRange);
    }
  }
  EXPECT_EQ(RunRangeKey(St(), m_Stage, 'X', 2, 1, 0), 0);
}

// If the current kind's layer at the cell is empty, the search tries character, then item, then
// block, skipping the current kind. When all three are empty it returns -1.
TEST_F(MapEditTest, CellEditPicksAKindThatHoldsSomething) {
  struct Case {
    int kind;
    bool block, chara, item;
    int expected;
  } cases[] = {
      {kEntryBlock, true, true, true, kEntryBlock},   {kEntryBlock, false, true, true, kEntryChara},
      {kEntryBlock, false, false, true, kEntryItem},  {kEntryChara, true, false, true, kEntryItem},
      {kEntryChara, true, false, false, kEntryBlock}, {kEntryItem, true, true, false, kEntryChara},
      {kEntryItem, true, false, false, kEntryBlock},  {kEntryItem, false, false, false, -1},
  };
  for (const Case& c : cases) {
    St().SetPaletteKind(c.kind);
    BlockAt(m_Stage, 3, 3) = c.block ? Block(1) : cEdBlock();
    CharaAt(m_Stage, 3, 3) = c.chara ? Chara(1) : cEdChara();
    ItemAt(m_Stage, 3, 3) = c.item ? Item(1) : cEdItem();
    EXPECT_EQ(EditCellData(St(), m_Stage, 3, 3), c.expected) << c.kind << c.block << c.chara << c.item;
    if (c.expected >= 0) {
      EXPECT_EQ(St().m_nPaletteKind, c.expected);
      EXPECT_EQ(St().m_nPrevPaletteKind, c.kind);  // the kind to return to
      EXPECT_EQ(St().m_nEditMode, kEditPlaced);
    }
  }
  EXPECT_EQ(St().m_lpEditChara, &CharaAt(m_Stage, 3, 3));
  EXPECT_EQ(EditCellData(St(), m_Stage, 8, 0), -1);  // outside
}

// A left press marks the stage changed and reaches the pen. A right press enters range mode, where
// left moves draw nothing, and releasing at (3,3) copies the region from (2,2). With no stage open
// nothing is placed.
TEST_F(MapEditTest, MouseDispatchMarksTheStageAndRoutesTheRightButton) {
  BlockBrush(1, 1);
  MapMouse(St(), m_Stage, At(2, 2), Mouse(kMouseLDown, 1));
  EXPECT_EQ(St().m_bStageChanged, 1);
  EXPECT_EQ(BlockAt(m_Stage, 2, 2).m_GraphicNo, 1);
  MapMouse(St(), m_Stage, At(2, 2), Mouse(kMouseRDown));
  EXPECT_EQ(St().m_nCursorKind, kCursorRange);
  // In range mode the pen does not run.
  MapMouse(St(), m_Stage, At(3, 3), Mouse(kMouseMove, 1));
  EXPECT_EQ(BlockAt(m_Stage, 3, 3).m_GraphicNo, 0);
  MapMouse(St(), m_Stage, At(3, 3), Mouse(kMouseRUp));
  EXPECT_EQ(St().m_nBrushW, 2);
  St().m_bStageOpen = 0;
  MapMouse(St(), m_Stage, At(5, 0), Mouse(kMouseLDown, 1));
  EXPECT_EQ(BlockAt(m_Stage, 5, 0).m_GraphicNo, 0);
}

// A delta of 120 makes one notch. Forward turns move back one cell per whole notch, so 60 gives 0,
// while any backward turn, even -360, moves forward one cell.
TEST_F(MapEditTest, WheelMovesOneCellForwardPerBackwardNotch) {
  struct Case {
    int delta, cells;
  } cases[] = {{120, -1}, {240, -2}, {-120, 1}, {-360, 1}, {60, 0}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(WheelStep(c.delta), c.cells) << c.delta;
}

}  // namespace

namespace {

class MapDragTickTest : public MapEditTest {};

// The tick carries on a drag: with the button held it stretches the rectangle from (1,1) to (7,4),
// and the button-up tick stamps it.
TEST_F(MapDragTickTest, ADragOutsideTheViewContinuesAndEnds) {
  BlockBrush(1, 1);
  St().SetPenMode(kPenRect);
  PenRect(St(), m_Stage, At(1, 1), Mouse(kMouseLDown, 1));
  cMapMouse held = Mouse(kMouseMove, 1);
  MapDragTick(St(), m_Stage, At(7, 4), held, 0, 0);
  EXPECT_EQ(St().m_nRectW, 7);
  MapDragTick(St(), m_Stage, At(7, 4), Mouse(kMouseMove, 0), 1, 0);  // the button-up event
  EXPECT_EQ(St().m_bDragging, 0);
  EXPECT_EQ(BlockAt(m_Stage, 7, 4).m_GraphicNo, 1);
  // A released right button ends a range drag without copying.
  OnRange(St(), m_Stage, At(0, 0), Mouse(kMouseRDown));
  // The tick without a held button ends the range drag without copying, so the brush width stays
  // 1.
  MapDragTick(St(), m_Stage, At(3, 3), Mouse(kMouseMove), 0, 0);
  EXPECT_EQ(St().m_bDragging, 0);
  EXPECT_EQ(St().m_nBrushW, 1);
}

}  // namespace
