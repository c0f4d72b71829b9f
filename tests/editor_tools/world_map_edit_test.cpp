// The world map editor's data: the clamped cursor, chip painting, the
// rectangle pick, event placing with its options and world numbers, the
// popup operations, the history (which clears itself when memory runs
// short), Clamp and cPoint::IsInside.
#include "editor/tools/world_map_edit.h"

#include "common/point.h"
#include "tests/editor_shell/shell_test_support.h"

namespace {

class WorldMapEditTest : public cShellTest {
 protected:
  cEdWorldMap& Map() { return WorldMapData; }
  cWorldEditState& St() { return WorldEditState; }
  cWorldEventOptions m_Options;
  void SetUp() override {
    cShellTest::SetUp();
    Map().SetDefaults();  // 20 x 15, ten chips, one template
    St().Reset(Map());
    m_Options.m_bEditPlacedEvent = 0;
    m_Options.m_bEditBeforePlacing = 0;
    m_Options.m_bAutoWorldNo = 1;
    WorldMapEditHooks = cWorldMapEditHooks();
  }
  static cCursor At(int x, int y) {
    cCursor c;
    c.m_X = x;
    c.m_Y = y;
    return c;
  }
  void Click(int x, int y, int msg = kWorldLDown) { WorldPenPlace(St(), Map(), msg, 1, At(x, y), m_Options); }
  cEdWorldEvent WorldEvent(int number) {
    cEdWorldEvent e;
    e.m_Pages[0].m_nType = 0;
    e.m_Pages[0].m_nWorldNo = number;
    return e;
  }
};

TEST_F(WorldMapEditTest, ClampAndIsInside) {
  struct Case {
    int v, expected;
  } cases[] = {{-3, 0}, {12, 9}, {5, 5}, {0, 0}, {9, 9}};
  for (Case c : cases) {
    int v = c.v;
    EXPECT_EQ(Clamp(&v, 0, 9), c.expected);
    EXPECT_EQ(v, c.expected);
  }
  cPoint p;
  p.x = 640;
  p.y = 10;
  EXPECT_EQ(p.IsInside(0, 640, 0, 480), 0);
  p.x = 639;
  EXPECT_EQ(p.IsInside(0, 640, 0, 480), 1);
  p.y = -1;
  EXPECT_EQ(p.IsInside(0, 640, 0, 480), 0);
}

TEST_F(WorldMapEditTest, CursorIsClampedIntoTheClientArea) {
  cCursor c;
  WorldCursor(c, 70, 40, 640, 480, 3, 2);
  EXPECT_EQ(c.m_X, 5);
  EXPECT_EQ(c.m_Y, 3);
  EXPECT_EQ(c.m_Value1, 64);
  WorldCursor(c, 900, -20, 640, 480, 3, 2);
  EXPECT_EQ(c.m_X, 3 + 19);
  EXPECT_EQ(c.m_Y, 2);
  EXPECT_EQ(c.m_Value1, 608);
}

TEST_F(WorldMapEditTest, PaintingTakesTheCopyBufferAndClipsAtTheMapEdge) {
  St().m_nRectW = 2;
  St().m_nRectH = 2;
  St().m_CopyBuf[0][0] = 1;
  St().m_CopyBuf[0][1] = 2;
  St().m_CopyBuf[1][0] = 10;  // not a chip: the cell stays
  St().m_CopyBuf[1][1] = 3;
  Map().SetCell(18, 14, 7);
  Click(18, 13);
  EXPECT_EQ(Map().GetCell(18, 13), 1);
  EXPECT_EQ(Map().GetCell(19, 13), 2);
  EXPECT_EQ(Map().GetCell(18, 14), 7);
  EXPECT_EQ(Map().GetCell(19, 14), 3);
  EXPECT_TRUE(St().CanUndo());
  // A drag paints on: no new snapshot per move.
  WorldPenPlace(St(), Map(), kWorldMouseMove, 1, At(19, 14), m_Options);
  EXPECT_EQ(Map().GetCell(19, 14), 1);
  EXPECT_EQ(St().m_vUndoChips.Size(), 1);
  WorldPenPlace(St(), Map(), kWorldMouseMove, 0, At(0, 0), m_Options);  // button up: nothing
  EXPECT_EQ(Map().GetCell(0, 0), 0);
}

TEST_F(WorldMapEditTest, RectanglePickCopiesOnlyTheMapPartButKeepsItsSize) {
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x) Map().SetCell(x, y, (x + y) % 10);
  St().m_CopyBuf[0][2] = 42;
  WorldPickRect(St(), Map(), kWorldRDown, At(18, 13));
  EXPECT_EQ(St().m_bRectMode, 1);
  EXPECT_EQ(St().m_nSelIndex, -1);
  WorldPickRect(St(), Map(), kWorldRUp, At(20, 12));  // a corner beyond the map
  EXPECT_EQ(St().m_nRectW, 3);
  EXPECT_EQ(St().m_nRectH, 2);
  EXPECT_EQ(St().m_CopyBuf[0][0], (18 + 12) % 10);
  EXPECT_EQ(St().m_CopyBuf[1][1], (19 + 13) % 10);
  EXPECT_EQ(St().m_CopyBuf[0][2], 42);  // outside the map: unchanged
  EXPECT_EQ(St().m_bRectMode, 0);
  EXPECT_EQ(St().m_bDragging, 0);
}

TEST_F(WorldMapEditTest, EventPlacingWithItsThreeOptions) {
  St().SetPaletteKind(kWorldKindEvent);
  EXPECT_EQ(St().m_nSelIndex, 0);
  St().m_Template = WorldEvent(0);
  // Plain placing with world numbers: 1, then 2.
  Click(1, 1);
  Click(2, 1);
  ASSERT_EQ(Map().m_Events.Size(), 2);
  EXPECT_EQ(Map().FindEvent(1, 1)->m_Pages[0].m_nWorldNo, 1);
  EXPECT_EQ(Map().FindEvent(2, 1)->m_Pages[0].m_nWorldNo, 2);
  // Placing over an event replaces it; its own number is free again.
  Click(1, 1);
  EXPECT_EQ(Map().m_Events.Size(), 2);
  EXPECT_EQ(Map().FindEvent(1, 1)->m_Pages[0].m_nWorldNo, 1);

  // Edit before placing: Cancel places nothing and takes no snapshot.
  static int answer;
  static int runs;
  runs = 0;
  WorldMapEditHooks.m_pRunEventDlg = [](cEdWorldEvent& e) {
    ++runs;
    e.m_strName = "dialog";
    return answer;
  };
  m_Options.m_bEditBeforePlacing = 1;
  const int steps = St().m_vUndoChips.Size();
  answer = 0;
  Click(5, 5);
  EXPECT_EQ(Map().m_Events.Size(), 2);
  EXPECT_EQ(St().m_vUndoChips.Size(), steps);
  answer = 1;
  Click(5, 5);
  ASSERT_NE(Map().FindEvent(5, 5), nullptr);
  EXPECT_EQ(Map().FindEvent(5, 5)->m_strName, "dialog");

  // Edit a placed event: the dialog runs on the event itself.
  m_Options.m_bEditPlacedEvent = 1;
  runs = 0;
  Click(2, 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Map().FindEvent(2, 1)->m_strName, "dialog");
  EXPECT_EQ(Map().m_Events.Size(), 3);

  // Without a selected template nothing is placed.
  m_Options = cWorldEventOptions();
  m_Options.m_bEditBeforePlacing = 0;
  St().m_nSelIndex = -1;
  Click(9, 9);
  EXPECT_EQ(Map().FindEvent(9, 9), nullptr);
}

TEST_F(WorldMapEditTest, PopupOperationsOnTheRightClickedCell) {
  Map().m_Events.push_back(WorldEvent(1));
  Map().m_Events.back().m_nX = 3;
  Map().m_Events.back().m_nY = 4;
  cWorldPopup p = OpenWorldPopup(St(), Map(), 0, 0);
  EXPECT_EQ(p.m_bEdit + p.m_bCut + p.m_bCopy + p.m_bDelete + p.m_bPaste, 0);
  EXPECT_EQ(p.m_bNew, 1);

  p = OpenWorldPopup(St(), Map(), 3, 4);
  EXPECT_EQ(p.m_bCut, 1);
  EXPECT_EQ(WorldPopupCut(St(), Map()), 1);
  EXPECT_TRUE(Map().m_Events.empty());
  EXPECT_EQ(St().m_bClip, 1);
  p = OpenWorldPopup(St(), Map(), 6, 6);
  EXPECT_EQ(p.m_bPaste, 1);
  // Pasting onto an event replaces it, with a free world number.
  Map().m_Events.push_back(WorldEvent(5));
  Map().m_Events.back().m_nX = 6;
  Map().m_Events.back().m_nY = 6;
  OpenWorldPopup(St(), Map(), 6, 6);
  EXPECT_EQ(WorldPopupPaste(St(), Map(), 6, 6, m_Options), 1);
  ASSERT_EQ(Map().m_Events.Size(), 1);
  EXPECT_EQ(Map().m_Events[0].m_Pages[0].m_nWorldNo, 1);
  WorldPopupPaste(St(), Map(), 7, 6, m_Options);
  EXPECT_EQ(Map().FindEvent(7, 6)->m_Pages[0].m_nWorldNo, 2);

  OpenWorldPopup(St(), Map(), 7, 6);
  WorldPopupCopy(St());
  OpenWorldPopup(St(), Map(), 7, 6);
  EXPECT_EQ(WorldPopupDelete(St(), Map(), 7, 6), 1);
  EXPECT_EQ(Map().FindEvent(7, 6), nullptr);
  OpenWorldPopup(St(), Map(), 7, 6);
  EXPECT_EQ(WorldPopupDelete(St(), Map(), 7, 6), 0);  // no target

  // New: a default event; without a dialog it counts as confirmed.
  WorldPopupNew(St(), Map(), 10, 10, m_Options);
  ASSERT_NE(Map().FindEvent(10, 10), nullptr);
  EXPECT_EQ(Map().FindEvent(10, 10)->m_Pages.Size(), 1);

  // Undo walks back through the snapshots taken.
  EXPECT_EQ(WorldUndo(St(), Map()), 1);
  EXPECT_NE(Map().FindEvent(7, 6), nullptr);
  EXPECT_TRUE(St().CanRedo());
  EXPECT_EQ(WorldRedo(St(), Map()), 1);
  EXPECT_EQ(Map().FindEvent(7, 6), nullptr);
}

// Which mouse messages and popup answers mark the map changed: the left
// press that paints or places does, a right press (a rectangle pick or the
// popup) and a cancelled new event do not.
TEST_F(WorldMapEditTest, OnlyEditsMarkTheMapChanged) {
  struct Case {
    const char* what;
    int kind, msg;
    int32_t changed;
  } cases[] = {{"chip left press", kWorldKindChip, kWorldLDown, 1},
               {"chip right press", kWorldKindChip, kWorldRDown, 0},
               {"chip right release", kWorldKindChip, kWorldRUp, 0},
               {"event left press", kWorldKindEvent, kWorldLDown, 1},
               {"event right press", kWorldKindEvent, kWorldRDown, 0},
               {"move", kWorldKindChip, kWorldMouseMove, 0}};
  for (const Case& c : cases) {
    St().SetPaletteKind(c.kind);
    int32_t changed = 0;
    WorldMapMouse(St(), Map(), c.msg, c.msg == kWorldLDown, At(3, 3), m_Options, &changed);
    EXPECT_EQ(changed, c.changed) << c.what;
  }
  WorldMapEditHooks.m_pRunEventDlg = [](cEdWorldEvent&) { return 0; };
  const size_t events = Map().m_Events.Size();
  EXPECT_EQ(WorldPopupNew(St(), Map(), 12, 12, m_Options), 0);
  EXPECT_EQ(Map().m_Events.Size(), events);
}

TEST_F(WorldMapEditTest, HistoryKeepsThreeStepsAndRedoEmptiesOnAnEdit) {
  for (int n = 1; n <= 5; ++n) {
    TakeSnapshot(St(), Map());
    Map().SetCell(0, 0, n);
  }
  EXPECT_EQ(St().m_vUndoChips.Size(), kWorldHistoryMax);
  EXPECT_EQ(WorldUndo(St(), Map()), 1);
  EXPECT_EQ(Map().GetCell(0, 0), 4);
  EXPECT_EQ(WorldUndo(St(), Map()), 1);
  EXPECT_EQ(WorldUndo(St(), Map()), 1);
  EXPECT_EQ(Map().GetCell(0, 0), 2);
  EXPECT_FALSE(St().CanUndo());
  EXPECT_EQ(WorldUndo(St(), Map()), 0);
  EXPECT_TRUE(St().CanRedo());
  WorldClearChips(St(), Map());
  EXPECT_FALSE(St().CanRedo());
  EXPECT_EQ(Map().GetCell(0, 0), 0);
}

TEST_F(WorldMapEditTest, HistoryClearsItselfWhenMemoryRunsShort) {
  Map().m_Events.assign(3, WorldEvent(0));
  TakeSnapshot(St(), Map());
  TakeSnapshot(St(), Map());
  ASSERT_TRUE(St().CanUndo());
  const uint64_t need = WorldSnapshotSize(Map().m_Cells, Map().m_Events);
  EXPECT_EQ(need, 4u * Map().m_Cells.size() + 3 * (76 + 16));
  InjectedFreeMemory() = need;  // not below: the snapshot does not fit
  WorldClearEvents(St(), Map());
  EXPECT_TRUE(Map().m_Events.empty());  // the edit still happens
  EXPECT_FALSE(St().CanUndo());
  EXPECT_FALSE(St().CanRedo());
  // An undo whose redo snapshot no longer fits changes nothing.
  InjectedFreeMemory() = 1ull << 40;
  TakeSnapshot(St(), Map());
  Map().SetCell(1, 1, 4);
  InjectedFreeMemory() = 1;
  EXPECT_EQ(WorldUndo(St(), Map()), 0);
  EXPECT_EQ(Map().GetCell(1, 1), 4);
}

TEST_F(WorldMapEditTest, KindSwitchRemembersPenAndFootprint) {
  St().m_nRectW = 4;
  St().m_nRectH = 3;
  St().m_nSelIndex = -1;
  St().SetPaletteKind(kWorldKindEvent);
  EXPECT_EQ(St().m_nRectW, 1);
  EXPECT_EQ(St().m_nSelIndex, 0);
  St().NextPaletteKind();
  EXPECT_EQ(St().m_nKind, kWorldKindChip);
  EXPECT_EQ(St().m_nRectW, 4);
  EXPECT_EQ(St().m_nRectH, 3);
  St().m_bRectMode = 1;
  St().SetPenMode(0);
  EXPECT_EQ(St().m_bRectMode, 0);
  // Without templates the event kind selects nothing.
  Map().m_Templates.clear();
  St().Reset(Map());
  St().SetPaletteKind(kWorldKindEvent);
  EXPECT_EQ(St().m_nSelIndex, -1);
  EXPECT_EQ(St().m_nRectW, 0);
}

}  // namespace
