/*
 * Builds the static control-binding tables of the palette data sheets' pages and of the condition,
 * key condition and flow dialogs. Small builders in an unnamed namespace fill one cCtrlBinding
 * each, and Field picks the field slot by the member's type. Each page's row list ends with the
 * shared Common rows. Page and CondTable wrap a row vector into a cPageBindings. The accessors
 * keep the vector and its table in function-local statics, so the table's row pointer stays valid.
 * Inherit boxes number their flags from a page's first flag, so the character pages, and likewise
 * the item pages, continue one another's flag ranges.
 */
#include "editor/sheets/sheet_bindings.h"

#include "editor/data/command_catalogue.h"
#include "editor/data/condition.h"

namespace {

// Shared by the transparency combos of the block, character and item pages and by the character's
// block combo; index 0 is OFF.
const cVector<std::string> kOffOnNames = {"OFF", "ON"};
// Used only through Signed8 with minimum -1, so "なし" stands for -1 and "0".."7" follow it.
const cVector<std::string> kFactionNames = {"なし", "0", "1", "2", "3", "4", "5", "6", "7"};
// One entry only, so the player number combo offers a single choice.
const cVector<std::string> kPlayerNoNames = {"1"};
// Names of the invincibility effect combo 1271 on the character graphic page.
const cVector<std::string> kInvincibleFxNames = {"なし", "白", "黒",   "赤",   "緑",
                                                 "青",   "黄", "赤紫", "青紫", "4色"};

// Row builders: the member pointer's type picks the field slot.
template <class Rec>
cFieldRef<Rec> Field(uint8_t Rec::*p) {
  // Each Field overload sets only the slot matching the member's type. A member of any other type
  // matches no overload and does not compile.
  cFieldRef<Rec> f;
  f.m_pU8 = p;
  return f;
}
template <class Rec>
cFieldRef<Rec> Field(int8_t Rec::*p) {
  cFieldRef<Rec> f;
  f.m_pI8 = p;
  return f;
}
template <class Rec>
cFieldRef<Rec> Field(int16_t Rec::*p) {
  cFieldRef<Rec> f;
  f.m_pI16 = p;
  return f;
}
template <class Rec>
cFieldRef<Rec> Field(int32_t Rec::*p) {
  cFieldRef<Rec> f;
  f.m_pI32 = p;
  return f;
}
template <class Rec>
cFieldRef<Rec> Field(std::string Rec::*p) {
  cFieldRef<Rec> f;
  f.m_pStr = p;
  return f;
}

// Base of every builder: it sets id, kind and group and leaves the other fields at cCtrlBinding's
// defaults. Group -1 marks a row under no inherit box.
template <class Rec>
cCtrlBinding<Rec> Row(int id, eBindKind kind, int group) {
  cCtrlBinding<Rec> b;
  b.m_Id = id;
  b.m_Kind = kind;
  b.m_Group = group;
  return b;
}
// Inherit box `box` bound to flag first_flag + box.
template <class Rec>
cCtrlBinding<Rec> Box(int id, int box, int first_flag) {
  // A box's group is its own number, so the rows after it with that group number fall under it;
  // e.g. Box<C>(1035, 11, 9) gets flag 20.
  cCtrlBinding<Rec> b = Row<Rec>(id, kBindInherit, box);
  b.m_Flag = first_flag + box;
  return b;
}
template <class Rec, class M>
cCtrlBinding<Rec> Check(int id, M Rec::*p, int group) {
  cCtrlBinding<Rec> b = Row<Rec>(id, kBindCheck, group);
  b.m_Field = Field<Rec>(p);
  return b;
}
template <class Rec, class M>
cCtrlBinding<Rec> Combo(int id, M Rec::*p, const cVector<std::string>* names, int group, int minimum = 0) {
  // m_Min is the value of the first name. Most combos start at 0, while the parent, item entry,
  // variable and giant combos start at 1 and the faction combo at -1.
  cCtrlBinding<Rec> b = Row<Rec>(id, kBindCombo, group);
  b.m_Field = Field<Rec>(p);
  b.m_lpNames = names;
  b.m_Min = minimum;
  return b;
}
template <class Rec, class M>
cCtrlBinding<Rec> Combo(int id, M Rec::*p, eNameSource names, int group, int minimum = 0) {
  // The cast picks the name-list overload instead of calling this one again. The list pointer
  // stays null, and m_Names names the source.
  cCtrlBinding<Rec> b = Combo<Rec>(id, p, static_cast<const cVector<std::string>*>(nullptr), group, minimum);
  b.m_Names = names;
  return b;
}
template <class Rec, class M>
cCtrlBinding<Rec> Edit(int id, int spin, M Rec::*p, int minimum, int maximum, int group) {
  // Edit rows carry the spin control id and the value range; e.g. the character clone count runs
  // 0..32.
  cCtrlBinding<Rec> b = Row<Rec>(id, kBindEdit, group);
  b.m_Field = Field<Rec>(p);
  b.m_SpinId = spin;
  b.m_Min = minimum;
  b.m_Max = maximum;
  return b;
}
template <class Rec>
cCtrlBinding<Rec> Text(int id, std::string Rec::*p, int max_bytes, int group) {
  // For text rows m_Max holds the byte limit, not a value bound; the name fields get 20.
  cCtrlBinding<Rec> b = Row<Rec>(id, kBindText, group);
  b.m_Field = Field<Rec>(p);
  b.m_Max = max_bytes;
  return b;
}
template <class Rec>
cCtrlBinding<Rec> Button(int id, int group = -1) {
  // Buttons bind no field, and the default group -1 keeps them outside any inherit box.
  return Row<Rec>(id, kBindButton, group);
}
// A uint8 member shown through the signed 8-bit combo (無効勢力: 255 is "なし").
template <class Rec>
cCtrlBinding<Rec> Signed8(cCtrlBinding<Rec> b) {
  // The binding is copied, flagged and returned, so it can wrap a Combo call in place.
  b.m_bSigned8 = 1;
  return b;
}
// The rows every page ends with: arrows, entry number, preview.
template <class Rec>
void Common(cVector<cCtrlBinding<Rec>>& rows) {
  // Pushed after a page's own rows, so these four come last and sit in no inherit group.
  rows.push_back(Button<Rec>(kIdStepPrev));
  rows.push_back(Button<Rec>(kIdStepNext));
  rows.push_back(Row<Rec>(kIdEntryNo, kBindStatic, -1));
  rows.push_back(Row<Rec>(kIdPreview, kBindPicture, -1));
}

using B = cEdBlock;
using C = cEdChara;

// Block page rows: eleven inherit boxes, 0 to 10, numbered from flag 0.
cVector<cCtrlBinding<B>> BlockRows() {
  // Must equal the first flag that BlockPageBindings passes to Page, which is 0.
  const int f = 0;
  // Buttons 1041 to 1043 are kBtnAppearInsert, kBtnAppearEdit and kBtnAppearDelete of the
  // appearance list 1044, all under box 1.
  cVector<cCtrlBinding<B>> r = {
      Combo<B>(kIdInheritSource, &B::m_InheritKind, kNamesInheritSource, -1),
      Combo<B>(kIdInheritParent, &B::m_InheritNo, kNamesParent, -1, 1),
      Box<B>(1024, 0, f),
      Text<B>(1002, &B::m_Name, 20, 0),
      Box<B>(1025, 1, f),
      Row<B>(1044, kBindList, 1),
      Button<B>(1041, 1),
      Button<B>(1042, 1),
      Button<B>(1043, 1),
      Combo<B>(1255, &B::m_CondType, &CondTypeNames, 1),
      Check<B>(1051, &B::m_CondLatch, 1),
      Box<B>(1026, 2, f),
      Combo<B>(1254, &B::m_GraphicKind, &GraphicKindNames, 2),
      Edit<B>(1036, 1037, &B::m_GraphicNo, 1, 119, 2),
      Button<B>(1446, 2),
      Row<B>(1070, kBindPicture, -1),
      Edit<B>(1038, 1039, &B::m_Frame, 0, 999, 2),
      Box<B>(1027, 3, f),
      Check<B>(1181, &B::m_Front, 3),
      Box<B>(1028, 4, f),
      Combo<B>(1258, &B::m_Transparent, &kOffOnNames, 4),
      Box<B>(1029, 5, f),
      Combo<B>(1260, &B::m_MarkShow, &MarkShowNames, 5),
      Edit<B>(11040, 1047, &B::m_MarkNo, 0, 119, 5),
      Button<B>(1445, 5),
      Box<B>(1030, 6, f),
      Combo<B>(1259, &B::m_BlockType, &BlockTypeNames, 6),
      Box<B>(1031, 7, f),
      Signed8(Combo<B>(1262, &B::m_NoHitFaction, &kFactionNames, 7, -1)),
      Box<B>(1032, 8, f),
      Combo<B>(1263, &B::m_Action, &BlockActionNames, 8),
      Edit<B>(1130, 1087, &B::m_ActionX, -999, 999, 8),
      Box<B>(1033, 9, f),
      Combo<B>(1270, &B::m_ItemKind, kNamesItemSource, 9),
      Combo<B>(12640, &B::m_ItemNo, kNamesItemEntry, 9, 1),
      Box<B>(1034, 10, f),
      Check<B>(1182, &B::m_NoBlockSummon, 10),
  };
  Common(r);
  return r;
}

// Character page 1: boxes 0 to 8 take flags 0 to 8, and the graphic page continues at flag 9.
cVector<cCtrlBinding<C>> CharaBasicRows() {
  const int f = 0;
  // The two inherit combos use group -1 and come before box 0; the parent combo's names start at
  // value 1.
  cVector<cCtrlBinding<C>> r = {
      Combo<C>(kIdInheritSource, &C::m_InheritKind, kNamesInheritSource, -1),
      Combo<C>(kIdInheritParent, &C::m_InheritNo, kNamesParent, -1, 1),
      Box<C>(1024, 0, f),
      Text<C>(1002, &C::m_Name, 20, 0),
      Box<C>(1025, 1, f),
      Combo<C>(1256, &C::m_Control, &ControlNames, 1),
      Combo<C>(1257, &C::m_PlayerNo, &kPlayerNoNames, 1),
      Box<C>(1026, 2, f),
      Edit<C>(1261, 1262, &C::m_Faction, 0, 7, 2),
      Box<C>(1027, 3, f),
      Edit<C>(1263, 1264, &C::m_CharaId, 0, 99, 3),
      Box<C>(1028, 4, f),
      Row<C>(1044, kBindList, 4),
      Button<C>(1041, 4),
      Button<C>(1042, 4),
      Button<C>(1043, 4),
      Combo<C>(1255, &C::m_CondType, &CondTypeNames, 4),
      Check<C>(1051, &C::m_CondLatch, 4),
      Box<C>(1029, 5, f),
      Check<C>(1052, &C::m_FaceRight, 5),
      Box<C>(1030, 6, f),
      Edit<C>(1259, 1260, &C::m_CloneCount, 0, 32, 6),
      Box<C>(1031, 7, f),
      Edit<C>(1040, 1045, &C::m_OffsetX, -640, 640, 7),
      Edit<C>(1046, 1047, &C::m_CloneOffsetX, -640, 640, 7),
      Check<C>(1053, &C::m_FlipOffsetX, 7),
      Box<C>(1032, 8, f),
      Edit<C>(1048, 1049, &C::m_OffsetY, -640, 640, 8),
      Edit<C>(1050, 1054, &C::m_CloneOffsetY, -640, 640, 8),
      Check<C>(1055, &C::m_FlipOffsetY, 8),
  };
  Common(r);
  return r;
}

// Character graphic page: its fourteen boxes take flags 9 to 22, so the status page starts at 23.
cVector<cCtrlBinding<C>> CharaGraphicRows() {
  // Kept equal to the 9 that CharaGraphicBindings passes to Page.
  const int f = 9;
  cVector<cCtrlBinding<C>> r = {
      Box<C>(1024, 0, f),
      Combo<C>(1254, &C::m_GraphicKind, &GraphicKindNames, 0),
      Edit<C>(1036, 1037, &C::m_GraphicNo, 1, 119, 0),
      Button<C>(1446, 0),
      Row<C>(1070, kBindPicture, -1),
      Edit<C>(1038, 1039, &C::m_GraphicShift, -999, 999, 0),
      Box<C>(1025, 1, f),
      Combo<C>(1263, &C::m_AnimeSet, kNamesAnimeSet, 1),
      Box<C>(1026, 2, f),
      Edit<C>(1256, 1257, &C::m_Z, 0, 7, 2),
      Box<C>(1027, 3, f),
      Combo<C>(1258, &C::m_Transparent, &kOffOnNames, 3),
      Box<C>(1028, 4, f),
      Combo<C>(1270, &C::m_StartEffect, kNamesCharaEffect, 4),
      Combo<C>(1452, &C::m_StartEffectMode, &RunModeNames, 4),
      Check<C>(1186, &C::m_StartEffectLoop, 4),
      Box<C>(1029, 5, f),
      Combo<C>(1264, &C::m_DeathEffect, kNamesCharaEffect, 5),
      Combo<C>(1179, &C::m_DeathEffectMode, &RunModeNames, 5),
      Box<C>(1030, 6, f),
      Combo<C>(1260, &C::m_MarkShow, &MarkShowNames, 6),
      Edit<C>(11040, 1047, &C::m_MarkNo, 0, 119, 6),
      Button<C>(1445, 6),
      Box<C>(1031, 7, f),
      Check<C>(1059, &C::m_FixedDir, 7),
      Box<C>(1032, 8, f),
      Combo<C>(1265, &C::m_Flight, &FlightNames, 8),
      Box<C>(1033, 9, f),
      Combo<C>(1261, &C::m_Invincible, &InvincibleNames, 9),
      Combo<C>(1271, &C::m_InvincibleEffect, &kInvincibleFxNames, 9),
      Box<C>(1034, 10, f),
      Combo<C>(1262, &C::m_Block, &kOffOnNames, 10),
      Box<C>(1035, 11, f),
      Combo<C>(1266, &C::m_Giant, &GiantNames, 11, 1),
      Box<C>(11036, 12, f),
      Check<C>(1061, &C::m_ScrollSync, 12),
      Box<C>(1041, 13, f),
      Combo<C>(1267, &C::m_SightShape, &SightShapeNames, 13),
      Edit<C>(1268, 1269, &C::m_SightRange, 0, 40, 13),
  };
  Common(r);
  return r;
}

// Character status page: boxes 0 to 12 take flags 23 to 35. HP starts at 1, while the other values
// allow 0 or negatives.
cVector<cCtrlBinding<C>> CharaStatusRows() {
  // Kept equal to the 23 that CharaStatusBindings passes to Page.
  const int f = 23;
  cVector<cCtrlBinding<C>> r = {
      Box<C>(1024, 0, f),
      Edit<C>(1061, 1062, &C::m_Hp, 1, 999999, 0),
      Box<C>(1025, 1, f),
      Edit<C>(1063, 1064, &C::m_Sp, 0, 999999, 1),
      Box<C>(1026, 2, f),
      Combo<C>(1231, &C::m_BodyHitRange, &BodyHitRangeNames, 2),
      Box<C>(1027, 3, f),
      Edit<C>(1065, 1066, &C::m_BodyPower, -999999, 999999, 3),
      Box<C>(1028, 4, f),
      Edit<C>(1067, 1068, &C::m_BodyImpact, -20, 20, 4),
      Box<C>(1029, 5, f),
      Combo<C>(1230, &C::m_BodyEffect, kNamesEffect, 5),
      Box<C>(1030, 6, f),
      Edit<C>(1081, 1082, &C::m_Defence, 0, 999999, 6),
      Box<C>(1031, 7, f),
      Edit<C>(1069, 1070, &C::m_ImpactResist, 0, 20, 7),
      Box<C>(1032, 8, f),
      Edit<C>(1259, 1260, &C::m_StopEase, 0, 200, 8),
      Box<C>(1033, 9, f),
      Combo<C>(1257, &C::m_ActRange, &ActRangeNames, 9),
      Combo<C>(1078, &C::m_ActCondType, &ActCondTypeNames, 9),
      Box<C>(1034, 10, f),
      Check<C>(1180, &C::m_HasGroup, 10),
      Edit<C>(1079, 1080, &C::m_GroupNo, 0, 59, 10),
      Box<C>(1035, 11, f),
      Edit<C>(1071, 1072, &C::m_Score, -999999, 999999, 11),
      Box<C>(11036, 12, f),
      Check<C>(1077, &C::m_CarryItem, 12),
  };
  Common(r);
  return r;
}

using I = cEdItem;

// Item page 1: eight boxes take flags 0 to 7, with the same appearance list and buttons as the
// block page, under box 1.
cVector<cCtrlBinding<I>> ItemBasicRows() {
  const int f = 0;
  cVector<cCtrlBinding<I>> r = {
      Combo<I>(kIdInheritSource, &I::m_InheritKind, kNamesInheritSource, -1),
      Combo<I>(kIdInheritParent, &I::m_InheritNo, kNamesParent, -1, 1),
      Box<I>(1024, 0, f),
      Text<I>(1002, &I::m_Name, 20, 0),
      Box<I>(1025, 1, f),
      Row<I>(1044, kBindList, 1),
      Button<I>(1041, 1),
      Button<I>(1042, 1),
      Button<I>(1043, 1),
      Combo<I>(1255, &I::m_CondType, &CondTypeNames, 1),
      Check<I>(1051, &I::m_CondLatch, 1),
      Box<I>(1026, 2, f),
      Edit<I>(1040, 1045, &I::m_OffsetX, -640, 640, 2),
      Box<I>(1027, 3, f),
      Edit<I>(1048, 1049, &I::m_OffsetY, -640, 640, 3),
      Box<I>(1028, 4, f),
      Combo<I>(1254, &I::m_GraphicKind, &GraphicKindNames, 4),
      Edit<I>(1036, 1037, &I::m_GraphicNo, 1, 119, 4),
      Button<I>(1446, 4),
      Edit<I>(1038, 1039, &I::m_Frame, 0, 999, 4),
      Row<I>(1070, kBindPicture, -1),
      Box<I>(1029, 5, f),
      Edit<I>(1256, 1257, &I::m_Z, 0, 7, 5),
      Box<I>(1030, 6, f),
      Combo<I>(1258, &I::m_Transparent, &kOffOnNames, 6),
      Box<I>(1031, 7, f),
      Combo<I>(1260, &I::m_MarkShow, &MarkShowNames, 7),
      Edit<I>(11040, 1047, &I::m_MarkNo, 0, 119, 7),
      Button<I>(1445, 7),
  };
  Common(r);
  return r;
}

// Item page 2: boxes 0 to 4 take flags 8 to 12. The command list 1095 uses buttons 1068, 1070 and
// 1069, which are kBtnCmdInsert, kBtnCmdEdit and kBtnCmdDelete.
cVector<cCtrlBinding<I>> ItemEffectRows() {
  // Kept equal to the 8 that ItemEffectBindings passes to Page.
  const int f = 8;
  cVector<cCtrlBinding<I>> r = {
      Box<I>(1024, 0, f),
      Combo<I>(1266, &I::m_Giant, &GiantNames, 0, 1),
      Box<I>(1025, 1, f),
      Combo<I>(1265, &I::m_PickupType, &PickupTypeNames, 1),
      Box<I>(1026, 2, f),
      Check<I>(1177, &I::m_ShowOnPickup, 2),
      Box<I>(1027, 3, f),
      Combo<I>(kIdItemSound, &I::m_Sound, kNamesSound, 3),
      Box<I>(1028, 4, f),
      Row<I>(1095, kBindCmdList, 4),
      Button<I>(1068, 4),
      Button<I>(1070, 4),
      Button<I>(1069, 4),
  };
  Common(r);
  return r;
}

template <class Rec>
cPageBindings<Rec> Page(int dialog, const cVector<cCtrlBinding<Rec>>& rows, int first_flag) {
  // Counts only kBindInherit rows, so the Common rows and the buttons add none; the block rows
  // give 11.
  int boxes = 0;
  for (const auto& b : rows)
    if (b.m_Kind == kBindInherit) ++boxes;
  // The table keeps only rows.data(), so the vector must outlive the table.
  return {dialog, rows.data(), rows.Size(), boxes, first_flag};
}

}  // namespace

const cPageBindings<cEdBlock>& BlockPageBindings() {
  // rows is declared before page, so it is built first and destroyed after it while page points
  // into it.
  static const cVector<cCtrlBinding<B>> rows = BlockRows();
  static const cPageBindings<B> page = Page(kIdBlockPage, rows, 0);
  return page;
}
const cPageBindings<cEdChara>& CharaBasicBindings() {
  static const cVector<cCtrlBinding<C>> rows = CharaBasicRows();
  static const cPageBindings<C> page = Page(kIdCharaBasicPage, rows, 0);
  return page;
}
const cPageBindings<cEdChara>& CharaGraphicBindings() {
  static const cVector<cCtrlBinding<C>> rows = CharaGraphicRows();
  static const cPageBindings<C> page = Page(kIdCharaGraphicPage, rows, 9);
  return page;
}
const cPageBindings<cEdChara>& CharaStatusBindings() {
  static const cVector<cCtrlBinding<C>> rows = CharaStatusRows();
  static const cPageBindings<C> page = Page(kIdCharaStatusPage, rows, 23);
  return page;
}

const cPageBindings<cEdItem>& ItemBasicBindings() {
  static const cVector<cCtrlBinding<I>> rows = ItemBasicRows();
  static const cPageBindings<I> page = Page(kIdItemBasicPage, rows, 0);
  return page;
}
const cPageBindings<cEdItem>& ItemEffectBindings() {
  static const cVector<cCtrlBinding<I>> rows = ItemEffectRows();
  static const cPageBindings<I> page = Page(kIdItemEffectPage, rows, 8);
  return page;
}

// ---- The condition and key condition dialogs ----

namespace {

using Cd = cEdCondition;
// The group of every condition, key condition and flow row, since these dialogs have no inherit
// boxes.
const int kNoGroup = -1;

// Condition dialogs get zero boxes and first flag 0.
cPageBindings<Cd> CondTable(int dialog, const cVector<cCtrlBinding<Cd>>& rows) {
  return {dialog, rows.data(), rows.Size(), 0, 0};
}

// Each table belongs to its own dialog, so an id such as 1048 is a compare combo here and the
// random-minimum edit in kStatusRows.
const cVector<cCtrlBinding<Cd>> kCommonVarRows = {
    Combo<Cd>(1045, &Cd::m_VarNo, kNamesCommonVars, kNoGroup, 1),
    Button<Cd>(1050),
    Edit<Cd>(1046, 1047, &Cd::m_Value, -999999, 999999, kNoGroup),
    Combo<Cd>(1048, &Cd::m_Compare, &CompareNames, kNoGroup),
};
// Like the common-variable rows, but the variable combo is 1049 with the stage variable names.
const cVector<cCtrlBinding<Cd>> kStageVarRows = {
    Combo<Cd>(1049, &Cd::m_VarNo, kNamesStageVars, kNoGroup, 1),
    Button<Cd>(1050),
    Edit<Cd>(1046, 1047, &Cd::m_Value, -999999, 999999, kNoGroup),
    Combo<Cd>(1048, &Cd::m_Compare, &CompareNames, kNoGroup),
};
// Unlike the common and stage variable rows, these have no 1050 button.
const cVector<cCtrlBinding<Cd>> kCharaVarRows = {
    Combo<Cd>(1429, &Cd::m_VarNo, &CharaVarNames, kNoGroup, 1),
    Edit<Cd>(1046, 1047, &Cd::m_Value, -999999, 999999, kNoGroup),
    Combo<Cd>(1048, &Cd::m_Compare, &CompareNames, kNoGroup),
};
// Left operand, right operand and compare rows of the status condition dialog; m_VarNo and
// m_RightVarNo start at 1.
const cVector<cCtrlBinding<Cd>> kStatusRows = {
    Combo<Cd>(11175, &Cd::m_LeftType, &LeftOperandNames, kNoGroup),
    Combo<Cd>(1400, &Cd::m_Object, kNamesObjects, kNoGroup),
    Combo<Cd>(1401, &Cd::m_Status, kNamesLeftValues, kNoGroup),
    Combo<Cd>(11176, &Cd::m_VarScope, &VarScopeNames, kNoGroup),
    Combo<Cd>(1402, &Cd::m_VarNo, kNamesLeftVars, kNoGroup, 1),
    Button<Cd>(1405),
    Combo<Cd>(11177, &Cd::m_RightType, &RightOperandNames, kNoGroup),
    Edit<Cd>(1403, 1404, &Cd::m_Value, -999999, 999999, kNoGroup),
    Edit<Cd>(1048, 1053, &Cd::m_RandMin, -999999, 999999, kNoGroup),
    Edit<Cd>(1054, 1055, &Cd::m_RandMax, -999999, 999999, kNoGroup),
    Combo<Cd>(11178, &Cd::m_RightObject, kNamesObjects, kNoGroup),
    Combo<Cd>(1176, &Cd::m_RightStatus, kNamesRightValues, kNoGroup),
    Combo<Cd>(11179, &Cd::m_RightVarScope, &VarScopeNames, kNoGroup),
    Combo<Cd>(1051, &Cd::m_RightVarNo, kNamesRightVars, kNoGroup, 1),
    Button<Cd>(1052),
    Check<Cd>(1175, &Cd::m_Percent, kNoGroup),
    Combo<Cd>(1407, &Cd::m_Compare, &CompareNames, kNoGroup),
};
const cVector<cCtrlBinding<Cd>> kState2Rows = {
    Combo<Cd>(11174, &Cd::m_Object, kNamesObjects, kNoGroup),
    Combo<Cd>(1173, &Cd::m_Status, kNamesStateEntries, kNoGroup, 1),
    Combo<Cd>(1397, &Cd::m_VarNo, kNamesStates, kNoGroup),
    Combo<Cd>(1048, &Cd::m_Compare, &CompareNames, kNoGroup),
};
// Uses the object names without the system entry and the state compare names.
const cVector<cCtrlBinding<Cd>> kPositionRows = {
    Combo<Cd>(11174, &Cd::m_Object, kNamesObjectsNoSystem, kNoGroup),
    Combo<Cd>(1173, &Cd::m_Status, &PositionStateNames, kNoGroup),
    Combo<Cd>(1048, &Cd::m_Compare, &StateCompareNames, kNoGroup),
};
// Distance values run 0 to 40, and 1049 here is the direction combo.
const cVector<cCtrlBinding<Cd>> kDistanceRows = {
    Combo<Cd>(1049, &Cd::m_Direction, &DistanceDirNames, kNoGroup),
    Edit<Cd>(1183, 1184, &Cd::m_Value, 0, 40, kNoGroup),
    Combo<Cd>(1048, &Cd::m_Compare, &DistanceRangeNames, kNoGroup),
};

using Kc = cEdKeyCondition;
// The 19 key combos are not rows here; cKeyCondDlg binds them itself as combo groups. Both time
// edits allow 1 to 999, the bounds kKeyTimeLow and kKeyTimeHigh, and UpdateCtrls narrows the lower
// bound of 1109 to the value of 1038.
const cVector<cCtrlBinding<Kc>> kKeyCondRows = {
    Check<Kc>(1108, &Kc::m_FrontBack, kNoGroup),
    Edit<Kc>(1038, 1039, &Kc::m_TimeMin, 1, 999, kNoGroup),
    Edit<Kc>(1109, 1110, &Kc::m_TimeMax, 1, 999, kNoGroup),
    Check<Kc>(1111, &Kc::m_NoTimeMax, kNoGroup),
    Combo<Kc>(1112, &Kc::m_KeyCondType, &KeyConditionTypeNames, kNoGroup),
};

using Fl = cEdFlow;
// Only the flow's value controls; cFlowPageLists handles the page's four lists.
const cVector<cCtrlBinding<Fl>> kFlowRows = {
    Combo<Fl>(1096, &Fl::m_FlowId, &FlowIdNames, kNoGroup),
    Combo<Fl>(1089, &Fl::m_Trigger, &TriggerNames, kNoGroup),
    Combo<Fl>(1097, &Fl::m_FlowGroup, &FlowGroupNames, kNoGroup),
    Check<Fl>(1416, &Fl::m_TestPlayOnly, kNoGroup),
    Combo<Fl>(1087, &Fl::m_CondType, &CondTypeNames, kNoGroup),
    Check<Fl>(1088, &Fl::m_CondLatch, kNoGroup),
    Edit<Fl>(1081, 1090, &Fl::m_InputEase, 0, 10, kNoGroup),
    Check<Fl>(1433, &Fl::m_HoldRepeat, kNoGroup),
};

}  // namespace

const cPageBindings<cEdFlow>& FlowPageBindings() {
  // Built from the namespace-scope kFlowRows, with no inherit boxes.
  static const cPageBindings<Fl> table = {201, kFlowRows.data(), kFlowRows.Size(), 0, 0};
  return table;
}

const cPageBindings<cEdCondition>* CondDialogBindings(int kind) {
  // In kind order 1 to 7: common variable, stage variable, character variable, status, state,
  // position and distance rows.
  static const cPageBindings<Cd> tables[] = {
      CondTable(196, kCommonVarRows), CondTable(197, kStageVarRows), CondTable(218, kCharaVarRows),
      CondTable(269, kStatusRows),    CondTable(274, kState2Rows),   CondTable(275, kPositionRows),
      CondTable(219, kDistanceRows),
  };
  // Kind 1 gives dialog 196 and kind 7 gives dialog 219; any other kind, including 0, gives
  // nullptr, which callers must check.
  return kind >= 1 && kind <= 7 ? &tables[kind - 1] : nullptr;
}

const cPageBindings<cEdKeyCondition>& KeyCondBindings() {
  // 204 is kIdKeyCondDlg, the dialog whose constructor binds this table.
  static const cPageBindings<Kc> table = {204, kKeyCondRows.data(), kKeyCondRows.Size(), 0, 0};
  return table;
}
