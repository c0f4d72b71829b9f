/*
 * Works out, from a record and the edit mode, which controls of a data-sheet page are enabled, and
 * holds record values to their allowed ranges. PageEnables builds a list of control id and enabled
 * pairs: BaseEnables first, then Require calls that can only narrow it. EnabledOf reads one id
 * back from that list. ApplyValueRules runs on the record after an edit, clearing inherit flags
 * and clamping graphic values. The range tables and name lists are fixed statics shared by all
 * pages.
 */
#include "editor/sheets/sheet_rules.h"

#include <algorithm>

#include "editor/shell/stage_edit_state.h"

namespace {

// Example: Clamp(150, 1, 119) gives 119 and Clamp(-5, 0, 255) gives 0. lo must not exceed hi, or
// lo wins for low values and hi for high ones.
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// An index outside the flag vector counts as a clear box, so a short or empty m_bbInherit enables
// every governed control.
bool Flag(const cVector<uint8_t>& flags, int i) { return flags.InRange(i) && flags[i] != 0; }

// The generic part: a governed control is enabled while its box is clear;
// the boxes follow the parent (none without one).
template <class Rec>
void BaseEnables(const cPageBindings<Rec>& page, const Rec& r, cEnableList& out) {
  // Each group control reads flag m_nFirstFlag + m_Group. For example, first flag 23 and group 9
  // read flag 32.
  for (int i = 0; i < page.m_nRows; ++i) {
    const cCtrlBinding<Rec>& b = page.m_lpRows[i];
    if (b.m_Kind == kBindInherit)
      out.push_back({b.m_Id, r.m_InheritKind != kPaletteNone});
    else if (b.m_Group >= 0)
      out.push_back({b.m_Id, !Flag(r.m_bbInherit, page.m_nFirstFlag + b.m_Group)});
  }
}

// A rule on top of the base: the control stays enabled only when cond holds.
void Require(cEnableList& out, int id, bool cond) {
  // Only the first entry with the id is narrowed. Since entries are ANDed, two Require calls on
  // one id both have to hold.
  for (auto& e : out)
    if (e.first == id) {
      e.second = e.second && cond;
      return;
    }
  out.push_back({id, cond});
}

void InheritCombos(cEnableList& out, int mode, int inherit_kind) {
  // Only placed and stage entries may choose a parent. The parent combo also needs a source other
  // than none.
  const bool own_parent = mode == kEditPlaced || mode == kEditStageEntry;
  Require(out, kIdInheritSource, own_parent);
  Require(out, kIdInheritParent, own_parent && inherit_kind != kPaletteNone);
}

const cVector<int> kCondGroup = {1044, 1041, 1042, 1043, 1255, 1051};

// Blocks and items: the graphic kind enables the frame and the picker, the
// mark mode the mark number and its picker.
void GraphicAndMarkEnables(cEnableList& out, int graphic_kind, int mark_show) {
  // Count 0 is passed because only the two booleans are read here, and they do not depend on the
  // bitmap count.
  const cGraphicRange g = BlockGraphicRange(graphic_kind, 0);
  Require(out, 1038, g.m_bFrame);
  Require(out, 1446, g.m_bPicker);
  Require(out, 11040, mark_show != 0);
  Require(out, 1445, mark_show != 0);
}

// Blocks and items: the graphic number and frame held to the kind's range.
template <class Rec>
void ClampBlockGraphic(Rec& r, int own_bmp_count) {
  const cGraphicRange g = BlockGraphicRange(r.m_GraphicKind, own_bmp_count);
  // The number is checked first. The frame is clamped only for kinds that have one, so otherwise a
  // stale frame value is kept.
  r.m_GraphicNo = static_cast<int16_t>(Clamp(r.m_GraphicNo, g.m_NoMin, g.m_NoMax));
  if (g.m_bFrame) r.m_Frame = static_cast<int16_t>(Clamp(r.m_Frame, g.m_FrameMin, g.m_FrameMax));
}

}  // namespace

cGraphicRange BlockGraphicRange(int kind, int own_bmp_count) {
  if (kind == kSheetChara) return {1, 119, 0, 39, 1, 1};
  // The second value is the bitmap count minus one, but never under 1. For example, 5 bitmaps give
  // 4, and 0 or 1 bitmaps give 1.
  if (kind == kSheetOwnBmp) return {1, std::max(1, own_bmp_count - 1), 0, 239, 1, 0};
  return {1, 119, 0, 999, 0, 1};
}

cGraphicRange CharaGraphicRange(int kind, int own_bmp_count) {
  if (kind == kSheetChara) return {1, 119, -19, 19, 1, 1};
  if (kind == kSheetOwnBmp) return {1, std::max(1, own_bmp_count - 1), -239, 239, 1, 0};
  return {1, 119, -999, 999, 0, 1};
}

const cActionRange& BlockActionRange(int action) {
  static const cActionRange table[] = {{0, 0, 0},     {1, 20, 7},   {0, 0, 0},
                                       {0, 500, 200}, {1, 200, 30}, {1, 200, 30}};
  return action >= 0 && action < 6 ? table[action] : table[0];
}

int OnBlockActionChanged(int* last_action, int action, int x) {
  const cActionRange& a = BlockActionRange(action);
  // A real change of action resets X to the new default. The first call after loading (-1) keeps X
  // and only clamps it. Example: action 1 changed to 4 with X 7 gives 30, and staying on 4 with X
  // 250 gives 200.
  if (*last_action != -1 && *last_action != action) x = a.m_Default;
  *last_action = action;
  return Clamp(x, a.m_Min, a.m_Max);
}

int PickCellAt(int x, int y) {
  x = Clamp(x, 0, 255);
  y = Clamp(y, 0, 479);
  // Columns of 32 pixels hold 15 cells each. Example: (100, 70) gives 3*15+2 = 47. The clamps keep
  // results within 0 to 119.
  return (x / 32) * 15 + y / 32;
}

// Kinds outside the range from kSheetBlock to kSheetShot have no picker sheet and return -1.
int PickSheetOfKind(int kind) { return kind >= kSheetBlock && kind <= kSheetShot ? kind : -1; }

int EnabledOf(const cEnableList& list, int id) {
  for (const auto& e : list)
    if (e.first == id) return e.second;
  // -1 means the id is not in the list, which is different from 0 (disabled).
  return -1;
}

void PageEnables(const cPageBindings<cEdBlock>& page, const cEdBlock& r, int mode, cEnableList& out) {
  out.clear();
  BaseEnables(page, r, out);
  InheritCombos(out, mode, r.m_InheritKind);
  GraphicAndMarkEnables(out, r.m_GraphicKind, r.m_MarkShow);
  const cActionRange& a = BlockActionRange(r.m_Action);
  Require(out, 1130, a.m_Min != 0 || a.m_Max != 0);
  Require(out, 12640, r.m_ItemKind != kPaletteNone);
}

void PageEnables(const cPageBindings<cEdChara>& page, const cEdChara& r, int mode, cEnableList& out) {
  out.clear();
  BaseEnables(page, r, out);
  // Only control value 1 counts as computer. Every other value disables the computer-only
  // controls.
  const bool computer = r.m_Control == 1;
  switch (page.m_DialogId) {
    case kIdCharaBasicPage: {
      InheritCombos(out, mode, r.m_InheritKind);
      // A placed character and the project default keep their control.
      const bool own_control = mode == kEditStageEntry || mode == kEditCommonEntry;
      Require(out, 1025, own_control);
      Require(out, 1256, own_control);
      Require(out, 1257, false);  // the player number is hidden
      for (int id : kCondGroup) Require(out, id, computer);
      Require(out, 1259, computer);
      break;
    }
    case kIdCharaGraphicPage: {
      const cGraphicRange g = CharaGraphicRange(r.m_GraphicKind, 0);
      Require(out, 1038, g.m_bFrame);
      Require(out, 1446, g.m_bPicker);
      Require(out, 11040, r.m_MarkShow != 0);
      Require(out, 1445, r.m_MarkShow != 0);
      Require(out, 1262, computer);
      Require(out, 1267, !computer);
      Require(out, 1268, !computer && r.m_SightShape != 0);
      break;
    }
    case kIdCharaStatusPage: {
      for (int id : {1257, 1078, 1180, 1079, 1071, 1077}) Require(out, id, computer);
      // This narrows the computer requirement set just above, so 1180 needs both conditions.
      Require(out, 1180, r.m_ActRange != 3);
      Require(out, 1079, r.m_ActRange != 3 && r.m_HasGroup != 0);
      break;
    }
  }
}

// Items draw like blocks: the graphic kind sets the ranges of the cell and
// of the frame and the picker's use; the mark mode enables the mark.
void PageEnables(const cPageBindings<cEdItem>& page, const cEdItem& r, int mode, cEnableList& out) {
  out.clear();
  BaseEnables(page, r, out);
  // Pages other than the basic page keep only the inherit-box enabling.
  if (page.m_DialogId != kIdItemBasicPage) return;
  InheritCombos(out, mode, r.m_InheritKind);
  GraphicAndMarkEnables(out, r.m_GraphicKind, r.m_MarkShow);
}

void ApplyValueRules(const cPageBindings<cEdItem>& page, cEdItem& r, int own_bmp_count) {
  // Without a parent no value can be inherited, so all boxes are cleared before the clamps read
  // them.
  if (r.m_InheritKind == kPaletteNone) std::fill(r.m_bbInherit.begin(), r.m_bbInherit.end(), 0);
  if (page.m_DialogId == kIdItemBasicPage && !Flag(r.m_bbInherit, kItemGraphicFlag))
    ClampBlockGraphic(r, own_bmp_count);
}

void ApplyValueRules(const cPageBindings<cEdBlock>& page, cEdBlock& r, int own_bmp_count) {
  if (r.m_InheritKind == kPaletteNone) std::fill(r.m_bbInherit.begin(), r.m_bbInherit.end(), 0);
  // Unlike items, blocks clamp on every page.
  if (!Flag(r.m_bbInherit, 2)) ClampBlockGraphic(r, own_bmp_count);
  (void)page;
}

void ApplyValueRules(const cPageBindings<cEdChara>& page, cEdChara& r, int own_bmp_count) {
  if (r.m_InheritKind == kPaletteNone) std::fill(r.m_bbInherit.begin(), r.m_bbInherit.end(), 0);
  if (page.m_DialogId == kIdCharaGraphicPage && !Flag(r.m_bbInherit, 9)) {
    const cGraphicRange g = CharaGraphicRange(r.m_GraphicKind, own_bmp_count);
    r.m_GraphicNo = static_cast<int16_t>(Clamp(r.m_GraphicNo, g.m_NoMin, g.m_NoMax));
    if (g.m_bFrame)
      r.m_GraphicShift = static_cast<int16_t>(Clamp(r.m_GraphicShift, g.m_FrameMin, g.m_FrameMax));
  }
  if (page.m_DialogId == kIdCharaStatusPage && r.m_Control == 1 && !Flag(r.m_bbInherit, 23 + 9) &&
      r.m_ActRange == 3)
    r.m_HasGroup = 0;
}

const cVector<std::string>& InheritSourceNames(int mode) {
  static const cVector<std::string> all = {"継承しない", "コモンパレット", "ステージパレット"};
  static const cVector<std::string> common = {"継承しない", "コモンパレット"};
  static const cVector<std::string> none = {"継承しない"};
  // Each shorter list is a prefix of the longer one, so combo indexes mean the same thing in every
  // mode.
  return mode == kEditPlaced ? all : mode == kEditStageEntry ? common : none;
}

const cVector<std::string>& ItemSourceNames(int mode) {
  static const cVector<std::string> all = {"なし", "コモンパレット", "ステージパレット"};
  static const cVector<std::string> common = {"なし", "コモンパレット"};
  // Placed and stage entries get all three sources, and every other mode gets the first two.
  return mode == kEditPlaced || mode == kEditStageEntry ? all : common;
}
