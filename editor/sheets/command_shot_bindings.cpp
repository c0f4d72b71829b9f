/*
 * Describes the shot and sword command dialogs as data. Each binding row ties a control id to a
 * field of the command (cEdCommand) or of its shot block (cEdShot), and for an edit it also gives
 * the range and the spin control. Page turns each row array into the page that a dialog's tables
 * point to. ShotDlgTables and SwordDlgTables hand out those pages, and the two new-defaults
 * functions fill a fresh command. ShotDlgEnables turns the check boxes and the item source into
 * {id, enabled} pairs for the dialog to apply. ItemEntryNames and ShotPreviewCell feed the item
 * entry list and the graphic preview.
 */
#include "editor/sheets/command_shot_bindings.h"

#include "editor/controls/combo_logic.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/common_palette.h"
#include "editor/data/editor_globals.h"

// Index i of each array pairs with element i of m_FormParams or m_MoveParams as bound in
// kShotRows, and with label i in the dialog, so the order here must match those rows.
const int kShotFormEditIds[3] = {1041, 1042, 1043};
const int kShotMoveEditIds[3] = {1044, 1058, 1060};

namespace {

using C = cEdCommand;
using S = cEdShot;

// The anime and sound lists and the off-screen box of both dialogs.
#define KV_CMD_SOUND_ROWS                                                          \
  {1263, kBindCombo, {.m_pI16 = &C::m_Anime}, 0, 0, 0, nullptr, kNamesDialog},     \
      {kIdCmdSound, kBindCombo, {.m_pI16 = &C::m_Sound}, 0, 0, 0, nullptr, kNamesDialog}, \
      {1435, kBindCheck, {.m_pU8 = &C::m_OnScreenSound}}

// From the command, the shot dialog binds only the anime, sound and off-screen-sound rows. The
// sword rows add the parallel box and the time edit, which is held to 1..9999 with spin 1114.
const cCtrlBinding<C> kShotCmdRows[] = {KV_CMD_SOUND_ROWS};
const cCtrlBinding<C> kSwordCmdRows[] = {
    {1117, kBindCheck, {.m_pU8 = &C::m_Parallel}},
    {kIdCmdTime, kBindEdit, {.m_pI16 = &C::m_Time}, 1, 9999, 1114},
    KV_CMD_SOUND_ROWS,
};
#undef KV_CMD_SOUND_ROWS

// Faction, size, power, impact, effect, item and display rows of both.
#define KV_SHOT_COMMON_ROWS                                                                   \
  {1147, kBindCheck, {.m_pU8 = &S::m_Transparent}},                                           \
      {1256, kBindEdit, {.m_pI8 = &S::m_Z}, 0, 7, 1257},                                      \
      {1261, kBindEdit, {.m_pI8 = &S::m_Faction}, 0, 7, 1262},                                \
      {1148, kBindCheck, {.m_pU8 = &S::m_SameFaction}},                                       \
      {1266, kBindCombo, {.m_pI8 = &S::m_Giant}, 1, 0, 0, &GiantNames},                       \
      {1065, kBindEdit, {.m_pI32 = &S::m_Power}, -999999, 999999, 1066},                      \
      {1067, kBindEdit, {.m_pI8 = &S::m_Impact}, -20, 20, 1068},                              \
      {1230, kBindCombo, {.m_pI16 = &S::m_Effect}, 0, 0, 0, nullptr, kNamesDialog},           \
      {kIdItemSource, kBindCombo, {.m_pI8 = &S::m_ItemKind}, 0, 0, 0, nullptr, kNamesDialog}, \
      {kIdItemEntry, kBindCombo, {.m_pI16 = &S::m_ItemNo}, 1, 0, 0, nullptr, kNamesDialog}

// An edit of one of the three formation or move-type parameters, bound with
// 0..999 until the type's set-up gives it the type's range.
#define KV_PARAM_ROW(id, array, i, spin) \
  { id, kBindEdit, {.m_pI16Of3 = &S::array, .m_nElem = i}, 0, 999, spin }

const cCtrlBinding<S> kShotRows[] = {
    KV_SHOT_COMMON_ROWS,
    // 表示
    {kIdShotGraphic, kBindEdit, {.m_pI16 = &S::m_GraphicNo}, 0, kShotGraphicMax, 1037},
    {kIdShotPick, kBindButton},
    // 発射
    {kIdShotFormation, kBindCombo, {.m_pI8 = &S::m_Formation}, 0, 0, 0, &FormationNames},
    KV_PARAM_ROW(1041, m_FormParams, 0, 1051),
    KV_PARAM_ROW(1042, m_FormParams, 1, 1052),
    KV_PARAM_ROW(1043, m_FormParams, 2, 1056),
    {1069, kBindEdit, {.m_pI8 = &S::m_Count}, 1, 127, 1071},
    {1259, kBindEdit, {.m_pI8 = &S::m_CloneCount}, 0, 20, 1260},
    {1128, kBindCombo, {.m_pI8 = &S::m_Direction}, 0, 0, 0, &DirectionNames},
    {kIdShotAimTarget, kBindCheck, {.m_pU8 = &S::m_AimTarget}},
    {1130, kBindEdit, {.m_pI16 = &S::m_Angle}, -7200, 7200, 1132},
    {1133, kBindEdit, {.m_pI16 = &S::m_CloneAngle}, -7200, 7200, 1134},
    {1158, kBindCheck, {.m_pU8 = &S::m_AngleFlip}},
    {11135, kBindEdit, {.m_pI16 = &S::m_Spread}, 0, 180, 11136},
    {kIdShotPosByAngle, kBindCheck, {.m_pU8 = &S::m_PosByAngle}},
    {1040, kBindEdit, {.m_pI16 = &S::m_OffsetX}, -640, 640, 1045},
    {1046, kBindEdit, {.m_pI16 = &S::m_CloneOffsetX}, -640, 640, 1047},
    {1053, kBindCheck, {.m_pU8 = &S::m_FlipX}},
    {1048, kBindEdit, {.m_pI16 = &S::m_OffsetY}, -640, 640, 1049},
    {1050, kBindEdit, {.m_pI16 = &S::m_CloneOffsetY}, -640, 640, 1054},
    {1055, kBindCheck, {.m_pU8 = &S::m_FlipY}},
    // 性能
    {kIdShotMoveType, kBindCombo, {.m_pI8 = &S::m_MoveType}, 0, 0, 0, &ShotMoveNames},
    KV_PARAM_ROW(1044, m_MoveParams, 0, 1057),
    KV_PARAM_ROW(1058, m_MoveParams, 1, 1059),
    KV_PARAM_ROW(1060, m_MoveParams, 2, 1061),
    {1064, kBindCheck, {.m_pU8 = &S::m_ScrollSync}},
    {1118, kBindEdit, {.m_pI16 = &S::m_Speed}, -200, 200, 1119},
    {1120, kBindEdit, {.m_pI16 = &S::m_CloneSpeed}, -200, 200, 1121},
    {1177, kBindCheck, {.m_pU8 = &S::m_UseAccel}},
    {1126, kBindEdit, {.m_pI16 = &S::m_Accel}, -200, 200, 1127},
    {1129, kBindEdit, {.m_pI16 = &S::m_CloneAccel}, -200, 200, 1135},
    {1176, kBindCheck, {.m_pU8 = &S::m_UseRange}},
    {1122, kBindEdit, {.m_pI16 = &S::m_Range}, 0, 64, 1123},
    {11240, kBindEdit, {.m_pI16 = &S::m_CloneRange}, -40, 40, 11270},
    {1157, kBindCheck, {.m_pU8 = &S::m_NoVanishAtEnd}},
    {1393, kBindCheck, {.m_pU8 = &S::m_UseLife}},
    {1394, kBindEdit, {.m_pI16 = &S::m_Life}, 1, 999, 1395},
    {11241, kBindEdit, {.m_pI16 = &S::m_CloneLife}, -99, 99, 11271},
    {1146, kBindCheck, {.m_pU8 = &S::m_VanishOnShot}},
    {1124, kBindEdit, {.m_pI8 = &S::m_VanishValue}, 1, 9, 1125},
    {1149, kBindCheck, {.m_pU8 = &S::m_PassBlocks}},
    {1150, kBindCheck, {.m_pU8 = &S::m_PassCharas}},
};
#undef KV_PARAM_ROW

// The sword page shares the common rows and adds only the sword type combo. That combo is bound to
// m_MoveType, so the sword type is stored where a shot keeps its move type.
const cCtrlBinding<S> kSwordRows[] = {
    KV_SHOT_COMMON_ROWS,
    {kIdSwordType, kBindCombo, {.m_pI8 = &S::m_MoveType}, 0, 0, 0, nullptr, kNamesDialog},
};
#undef KV_SHOT_COMMON_ROWS

// Takes the row count N from the array type, so adding a row to a table needs no count to be kept
// in step. The last two page fields are left at 0.
template <class Rec, int N>
constexpr cPageBindings<Rec> Page(int id, const cCtrlBinding<Rec> (&rows)[N]) {
  return {id, rows, N, 0, 0};
}

// The command page and the shot page of one dialog carry the same dialog id, because both bind
// controls of the same window.
const cPageBindings<C> kShotCmdPage = Page(kIdShotDlg, kShotCmdRows);
const cPageBindings<S> kShotPage = Page(kIdShotDlg, kShotRows);
const cPageBindings<C> kSwordCmdPage = Page(kIdSwordDlg, kSwordCmdRows);
const cPageBindings<S> kSwordPage = Page(kIdSwordDlg, kSwordRows);

// The check box -> governed controls rules: enabled when the box is
// checked (or, with m_bInverse, unchecked).
struct cCheckRule {
  // The check box's byte in the shot block; only a nonzero value counts as checked.
  uint8_t S::*m_pBox;
  bool m_bInverse;
  // Up to three governed ids; unused slots stay 0 and ShotDlgEnables skips them.
  int m_Ids[3];
  bool m_bSword;  // the sword dialog has this rule too
};
// Only the same-faction rule applies to the sword dialog, and it is inverted: checking the
// same-faction box disables the faction edit 1261. For example, m_UseRange = 1 enables 1122, 11240
// and 1157, and m_UseRange = 0 disables all three.
const cCheckRule kCheckRules[] = {
    {&S::m_SameFaction, true, {1261}, true},
    {&S::m_UseAccel, false, {1126, 1129}, false},
    {&S::m_UseRange, false, {1122, 11240, 1157}, false},
    {&S::m_UseLife, false, {1394, 11241}, false},
    {&S::m_VanishOnShot, false, {1124}, false},
};

}  // namespace

// The command page, a null second page and the shot page. The static is built once, so every call
// returns the same object and a caller may keep the reference.
const cCommandDlgTables& ShotDlgTables() {
  static const cCommandDlgTables tables = {&kShotCmdPage, nullptr, &kShotPage};
  return tables;
}

// Same layout as the shot tables, with the sword pages.
const cCommandDlgTables& SwordDlgTables() {
  static const cCommandDlgTables tables = {&kSwordCmdPage, nullptr, &kSwordPage};
  return tables;
}

// The anime, sound and effect of both start at entry 1; a new block is
// created by the dialog before the defaults (EnsureCommandBlocks).
void ShotNewDefaults(cEdCommand& cmd) {
  cmd.m_Time = 1;
  cmd.m_Anime = 1;
  cmd.m_Sound = 1;
  // A command without a shot block gets only its command fields set.
  if (!cmd.m_Shot) return;
  cEdShot& s = *cmd.m_Shot;
  s.m_GraphicNo = 1;
  s.m_Speed = 20;
  s.m_Power = 1;
  s.m_PassBlocks = 1;
  s.m_Z = 3;
  s.m_Effect = 1;
}

// The time is not set here. The sword dialog's UpdateCtrls sets m_Time from the sword type
// whenever the type shown differs from the last one it saw.
void SwordNewDefaults(cEdCommand& cmd) {
  cmd.m_Anime = 1;
  cmd.m_Sound = 1;
  if (!cmd.m_Shot) return;
  cEdShot& s = *cmd.m_Shot;
  s.m_PassBlocks = 1;
  s.m_PassCharas = 1;
  s.m_VanishOnShot = 0;
  s.m_Power = 10;
  s.m_Z = 3;
  s.m_Effect = 1;
}

// Appends to out and never clears it. For each rule, a control is on when the box's nonzero state
// differs from m_bInverse. With sword true and m_SameFaction = 1, the output is only {1261, 0}
// followed by the item entry pair.
void ShotDlgEnables(const cEdShot& shot, bool sword, cEnableList& out) {
  for (const cCheckRule& r : kCheckRules) {
    if (sword && !r.m_bSword) continue;
    const bool on = (shot.*r.m_pBox != 0) != r.m_bInverse;
    for (int id : r.m_Ids)
      if (id) out.push_back({id, on ? 1 : 0});
  }
  // The item entry list is enabled only for item kinds 1 and 2, the two sources ItemEntryNames
  // lists; kind 0 and any other kind disable it.
  out.push_back({kIdItemEntry, shot.m_ItemKind == 1 || shot.m_ItemKind == 2 ? 1 : 0});
}

// The list is cleared first, so source 0 or any unknown source leaves it empty. Source 1 lists the
// common palette and source 2 lists the stage being edited.
void ItemEntryNames(cVector<std::string>& out, int source) {
  out.clear();
  if (source == 1) MakeNumberedNames(out, CommonPalette.m_vItemPal);
  if (source == 2) MakeNumberedNames(out, EditStage.m_vItemPal);
}

// Numbers run down columns of 30 cells. The column gives x = (n / 30) * 32 and the row gives y =
// (n % 30) * 16. For example, n = 47 is column 1, row 17, so x = 32 and y = 272. Out of range, the
// function returns false and leaves x and y untouched.
bool ShotPreviewCell(int n, int& x, int& y) {
  if (n < 0 || n > kShotGraphicMax) return false;
  x = (n / 30) * 32;
  y = (n % 30) * 16;
  return true;
}
