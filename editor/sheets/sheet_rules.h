// The data sheets' rules on top of the binding tables: which controls a
// page enables for an entry (inherit boxes, edit mode, the computer/player
// dependency, graphic kind, mark, action, item source, sight, area and
// group), the value changes the handlers make (graphic-kind ranges, the
// action's X, the area that clears the group, the inherit source that
// clears the flags) and the graphic picker's point-to-cell rule.
#pragma once
#include <utility>

#include "common/containers.h"
#include "editor/sheets/sheet_bindings.h"

// Ranges of the graphic number and of the frame (block page) or frame
// shift (chara graphic page) for a graphic kind; own_bmp_count is the
// number of Bmp_CharaExc entries.
struct cGraphicRange {
  int m_NoMin, m_NoMax;
  int m_FrameMin, m_FrameMax;
  int m_bFrame;   // the frame edit is enabled
  int m_bPicker;  // the "一覧" button is enabled
};
cGraphicRange BlockGraphicRange(int kind, int own_bmp_count);
cGraphicRange CharaGraphicRange(int kind, int own_bmp_count);

// The block action table: X's range and default per action (0-5); an
// action outside the table has the range of action 0.
struct cActionRange {
  int m_Min, m_Max, m_Default;
};
const cActionRange& BlockActionRange(int action);
// The action combo changed to action: X is set to the action's default
// when *last_action is not -1 and differs; X is then clamped to the
// action's range; *last_action becomes action.
int OnBlockActionChanged(int* last_action, int action, int x);

// Picker: the cell under a client point of the 256 x 480 sheet, numbered
// down the columns (15 a column); points outside are held to the sheet.
int PickCellAt(int x, int y);
// The picker sheet of a graphic kind (0-3), or -1 (kind 4 and others).
int PickSheetOfKind(int kind);
enum { kPickSheetMarks = 4, kPickCells = 120 };

// {control id, enabled} for every control of the page that the page
// enables or disables, from the entry's values and the edit mode.
using cEnableList = cVector<std::pair<int, int>>;
void PageEnables(const cPageBindings<cEdBlock>& page, const cEdBlock& r, int mode, cEnableList& out);
void PageEnables(const cPageBindings<cEdChara>& page, const cEdChara& r, int mode, cEnableList& out);
void PageEnables(const cPageBindings<cEdItem>& page, const cEdItem& r, int mode, cEnableList& out);
// The enabled state of one id in a list (-1 when the list lacks it).
int EnabledOf(const cEnableList& list, int id);

// The values the page's handlers bring in line after a change: the
// inherit source "継承しない" clears every inherit flag, the graphic number
// and frame are held to the kind's range (while the graphic group is not
// inherited), "全範囲" clears the group (a computer character whose area
// is not inherited).
void ApplyValueRules(const cPageBindings<cEdBlock>& page, cEdBlock& r, int own_bmp_count);
void ApplyValueRules(const cPageBindings<cEdChara>& page, cEdChara& r, int own_bmp_count);
void ApplyValueRules(const cPageBindings<cEdItem>& page, cEdItem& r, int own_bmp_count);

// Texts of the inherit source combo and of the block's item source combo
// by edit mode.
const cVector<std::string>& InheritSourceNames(int mode);
const cVector<std::string>& ItemSourceNames(int mode);
