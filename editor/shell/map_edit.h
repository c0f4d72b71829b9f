// What the stage editor's map view does to the stage: the cursor mapping,
// the pens (pencil, line, rectangle, fill, cell edit), the right-button
// range tool with its copy, clear and turn commands, and the wheel step.
// The window turns its mouse messages into cMapMouse and repaints after.
#pragma once
#include <cstdint>
#include <vector>

#include "common/cursor_stack.h"
#include "common/point.h"
#include "editor/shell/stage_edit_state.h"

class cEdStage;

// The mouse messages the map view hands on.
enum { kMouseMove, kMouseLDown, kMouseLUp, kMouseRDown, kMouseRUp, kMouseRDblClk, kMouseLDblClk };
struct cMapMouse {
  int m_nMsg = kMouseMove;
  int m_bLeftHeld = 0;   // left button held during the message
  int m_bRightHeld = 0;  // right button held
  int m_bShift = 0;      // Shift held: all three layers
};

// The view: its size in dots and the first shown cell.
struct cMapView {
  int m_nWidth = 640, m_nHeight = 480;
  int m_nScrollX = 0, m_nScrollY = 0;
};

// Point (x, y) in view dots to the map cursor (column m_X, row m_Y, dot
// position m_Value1, m_Value2). Inside the view a cell beyond the stage
// leaves the cursor as it was; outside the view the point is clamped into
// it first and mapped without the stage test.
void MapCursor(cCursor& cursor, int x, int y, const cMapView& view, const cEdStage& stage);

// Copies brush entry index into cell: with shift the block, chara and item
// entries (each when the brush has that many), else the current kind's.
// Characters go through cEdStage::PutChara.
void PlaceBrushCell(cStageEditState& st, cEdStage& stage, int cell, int index, int shift);

// The cells of a line from (x0, y0) to (x1, y1) as the line pen walks them
// (StepToward from the start cell's centre), both ends included, in walk
// order. The walk is bounded by the size of a width x height stage, so it
// reaches its end on any stage.
std::vector<cPoint> LineCells(int x0, int y0, int x1, int y1, int width, int height);

// The pens and the range tool; each takes the cursor already mapped.
void PenPencil(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse);
void PenLine(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse);
void PenRect(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse);
void PenFill(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse);
void PenEdit(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse);
void OnRange(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse);
// The whole mouse dispatch of the map view: change flag, pen, cell edit or
// range tool.
void MapMouse(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& mouse);

// The idle tick's continuation of a drag that left the view (cursor
// already mapped with clamping): in range mode a released right button
// ends the drag, a held one moves, a right-button-up event finishes; with
// the line and rectangle pens the same with the left button.
void MapDragTick(cStageEditState& st, cEdStage& stage, const cCursor& cursor, const cMapMouse& buttons,
                 int left_up_event, int right_up_event);

// The pen operations themselves (undo step included).
void DrawLine(cStageEditState& st, cEdStage& stage, int x0, int y0, int x1, int y1, int shift);
void FillRect(cStageEditState& st, cEdStage& stage, int x0, int y0, int x1, int y1, int shift);
// Fills the 4-connected area of the current layer around (x, y) whose cells
// equal the clicked one, tiling the brush from there; without recursion.
void FillArea(cStageEditState& st, cEdStage& stage, int x, int y);

// Range commands on the rectangle between the range anchor and (x, y).
void CopyRangeToBrush(cStageEditState& st, const cEdStage& stage, int x, int y, int shift);
void ClearRange(cStageEditState& st, cEdStage& stage, int x, int y, int shift);
void TurnRange(cStageEditState& st, cEdStage& stage, int x, int y, int shift);
// The range keys in range mode of an open stage, on the range up to (x, y):
// D copies it into the brush, empties it and goes back to the pen; Q
// empties it; R turns its characters. One undo step each; the stage counts
// as changed. 1 when key was one of them and ran.
int RunRangeKey(cStageEditState& st, cEdStage& stage, int key, int x, int y, int shift);

// Opens the data of the cell (x, y): when the current kind's layer is empty
// there, switches for the time being to a kind that holds something; sets
// edit mode 0 and the edit pointer and asks the window for the sheet.
// Returns the kind opened, or -1 when the cell holds nothing.
int EditCellData(cStageEditState& st, cEdStage& stage, int x, int y);

// Cells the wheel moves the scroll bar by (negative: back).
int WheelStep(int delta);
