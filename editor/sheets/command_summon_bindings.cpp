/*
 * Describes the three summon dialogs as data. Each cSummonDlgDef joins the shared command rows
 * (time, anime, sound, mute) into a command page, and joins the shot-block row groups chosen for
 * its kind into a shot page. Its cCommandDlgTables points at those two pages; Defs builds all
 * three defs once, and FindDef finds one by template id. The other functions answer a dialog by
 * its template id: new defaults, palette and entry name lists, and enabling pairs taken from the
 * current values.
 */
#include "editor/sheets/command_summon_bindings.h"

#include "editor/controls/combo_logic.h"
#include "editor/data/common_palette.h"
#include "editor/data/editor_globals.h"
#include "editor/data/stage.h"
#include "editor/sheets/data_sheets_resource.h"
#include "editor/sheets/db_combo.h"

const int kSummonDlgIds[3] = {IDD_CMD_BLOCK_SUMMON, IDD_CMD_CHARA_SUMMON, IDD_CMD_ITEM_SUMMON};
// Element i of the edit ids pairs with element i of the label ids and with m_FormParams[i].
const int kFormationEditIds[3] = {1041, 1042, 1043};
const int kFormationLabelIds[3] = {1151, 1152, 1153};

namespace {

using tCmdRows = tBindRows<cEdCommand>;
using tShotRows = tBindRows<cEdShot>;

// "召喚位置": the formation edits are bound with 0..999 and take the
// formation's ranges when it is set up.
const tShotRows kPlaceRows = {
    {12641, kBindCombo, {.m_pI8 = &cEdShot::m_Formation}, 0, 0, 0, &FormationNames},
    {1041, kBindEdit, {.m_pI16Of3 = &cEdShot::m_FormParams, .m_nElem = 0}, 0, 999, 1051},
    {1042, kBindEdit, {.m_pI16Of3 = &cEdShot::m_FormParams, .m_nElem = 1}, 0, 999, 1052},
    {1043, kBindEdit, {.m_pI16Of3 = &cEdShot::m_FormParams, .m_nElem = 2}, 0, 999, 1056},
    {1069, kBindEdit, {.m_pI8 = &cEdShot::m_Count}, 1, 127, 1071},
    {1128, kBindCombo, {.m_pI8 = &cEdShot::m_Direction}, 0, 0, 0, &DirectionNames},
    {1040, kBindEdit, {.m_pI16 = &cEdShot::m_OffsetX}, -640, 640, 1045},
    {1053, kBindCheck, {.m_pU8 = &cEdShot::m_FlipX}},
    {1048, kBindEdit, {.m_pI16 = &cEdShot::m_OffsetY}, -640, 640, 1049},
    {1055, kBindCheck, {.m_pU8 = &cEdShot::m_FlipY}},
};
// The palette and its entry (entries from 1).
const tShotRows kEntryRows = {
    {1379, kBindCombo, {.m_pI8 = &cEdShot::m_SummonPalette}, 0, 0, 0, nullptr, kNamesDialog},
    {1385, kBindCombo, {.m_pI16 = &cEdShot::m_SummonNo}, 1, 0, 0, nullptr, kNamesDialog},
};
// "存在時間(1/10s)": the shot's flight-distance pair holds the lifetime.
const tShotRows kLifeRows = {
    {1393, kBindCheck, {.m_pU8 = &cEdShot::m_UseRange}},
    {1394, kBindEdit, {.m_pI16 = &cEdShot::m_Range}, 1, 9999, 1395},
};
// The block kind uses combo 1129 for what to summon, plus two boxes for when the summon fails.
const tShotRows kBlockRows = {
    {1129, kBindCombo, {.m_pI8 = &cEdShot::m_SummonType}, 0, 0, 0, &BlockSummonNames},
    {1054, kBindCheck, {.m_pU8 = &cEdShot::m_FailIfPlayer}},
    {1057, kBindCheck, {.m_pU8 = &cEdShot::m_FailIfEnemy}},
};
// The character kind uses the same combo id 1129 for the faction choice. The faction edit 1261
// takes 0..8 and is enabled only for choice 2.
const tShotRows kCharaRows = {
    {1129, kBindCombo, {.m_pI8 = &cEdShot::m_SummonFaction}, 0, 0, 0, &SummonFactionNames},
    {1261, kBindEdit, {.m_pI8 = &cEdShot::m_Faction}, 0, 8, 1262},
    {1382, kBindCheck, {.m_pU8 = &cEdShot::m_ReverseFacing}},
    {1381, kBindCheck, {.m_pU8 = &cEdShot::m_ZeroScore}},
};

// m_Tables points into m_Command and m_Shot of the same def, so a def must stay where Defs created
// it.
struct cSummonDlgDef {
  int m_DialogId;
  cJoinedPage<cEdCommand> m_Command;
  cJoinedPage<cEdShot> m_Shot;
  cCommandDlgTables m_Tables;
};

// m_Tables is empty in the initializer and is filled once the array exists, because the tables
// point at members of the array itself. The function-local statics make both steps happen on the
// first call only. The result points at three defs.
cSummonDlgDef* Defs() {
  static cSummonDlgDef defs[] = {
      {IDD_CMD_BLOCK_SUMMON,
       {IDD_CMD_BLOCK_SUMMON, {&CmdTimeRows(), &CmdAnimeRows(), &CmdSoundRows(), &CmdMuteRows()}},
       {IDD_CMD_BLOCK_SUMMON, {&kPlaceRows, &kBlockRows, &kEntryRows}},
       {}},
      {IDD_CMD_CHARA_SUMMON,
       {IDD_CMD_CHARA_SUMMON, {&CmdTimeRows(), &CmdAnimeRows(), &CmdSoundRows(), &CmdMuteRows()}},
       {IDD_CMD_CHARA_SUMMON, {&kPlaceRows, &kEntryRows, &kLifeRows, &kCharaRows}},
       {}},
      {IDD_CMD_ITEM_SUMMON,
       {IDD_CMD_ITEM_SUMMON, {&CmdTimeRows(), &CmdAnimeRows(), &CmdSoundRows(), &CmdMuteRows()}},
       {IDD_CMD_ITEM_SUMMON, {&kPlaceRows, &kEntryRows, &kLifeRows}},
       {}},
  };
  static bool tied = [] {
    for (cSummonDlgDef& d : defs) d.m_Tables = {&d.m_Command.m_Page, nullptr, &d.m_Shot.m_Page};
    return true;
  }();
  (void)tied;
  return defs;
}

// A linear search of the three defs; any other id gives null.
const cSummonDlgDef* FindDef(int dialog_id) {
  cSummonDlgDef* defs = Defs();
  for (int i = 0; i < 3; ++i)
    if (defs[i].m_DialogId == dialog_id) return &defs[i];
  return nullptr;
}

}  // namespace

// The pointer stays valid for the whole run, because the defs are static.
const cCommandDlgTables* SummonDlgTables(int dialog_id) {
  const cSummonDlgDef* d = FindDef(dialog_id);
  return d ? &d->m_Tables : nullptr;
}

void SetSummonNewDefaults(int dialog_id, cEdCommand& cmd) {
  // An unknown id leaves the command untouched; every known id gets a new block before its values
  // are set.
  if (!FindDef(dialog_id)) return;
  cEdShot& s = cmd.m_Shot.Create();
  cmd.m_Time = 1;
  cmd.m_Anime = 1;
  cmd.m_Sound = 1;
  s.m_SummonNo = 1;
  // A block summon fails only where an enemy is, and it is flipped on X.
  if (dialog_id == IDD_CMD_BLOCK_SUMMON) {
    s.m_FailIfPlayer = 0;
    s.m_FailIfEnemy = 1;
    s.m_FlipX = 1;
    return;
  }
  // Characters and items live 10 s and score nothing.
  s.m_ZeroScore = 1;
  s.m_UseRange = 1;
  s.m_Range = 100;
  // Items are flipped on X as well; characters are not.
  if (dialog_id == IDD_CMD_ITEM_SUMMON) s.m_FlipX = 1;
}

const cVector<std::string>& SummonPaletteChoices(int edit_mode) {
  // Edit mode 2 gets the common-only list; any other mode gets the list with both palettes.
  return edit_mode == 2 ? SummonPaletteNamesCommon : SummonPaletteNames;
}

void SummonEntryNames(int dialog_id, int palette, cVector<std::string>& out) {
  out.clear();
  // Palette 0 is the common palette, and every other value reads the stage being edited. Character
  // names come from MakeCharaPaletteNames; an unknown dialog id leaves the list empty.
  const bool common = palette == 0;
  switch (dialog_id) {
    case IDD_CMD_BLOCK_SUMMON:
      MakeNumberedNames(out, common ? CommonPalette.m_vBlockPal : EditStage.m_vBlockPal);
      break;
    case IDD_CMD_CHARA_SUMMON:
      MakeCharaPaletteNames(out, common ? CommonPalette.m_vCharaPal : EditStage.m_vCharaPal);
      break;
    case IDD_CMD_ITEM_SUMMON:
      MakeNumberedNames(out, common ? CommonPalette.m_vItemPal : EditStage.m_vItemPal);
      break;
  }
}

// Without a block the list is empty. For example, a block summon with m_SummonType = 1 gives
// {1379, 0}, {1385, 0}, {1054, 0} and {1057, 0}. A character summon gives the lifetime edit by
// m_UseRange, then the faction edit by m_SummonFaction == 2.
cEnableList SummonDlgEnables(int dialog_id, const cEdCommand& cmd) {
  cEnableList out;
  const cEdShot* s = cmd.m_Shot.get();
  if (!s) return out;
  if (dialog_id == IDD_CMD_BLOCK_SUMMON) {
    // "ブロックを消す" names no block and never fails.
    const bool places = s->m_SummonType != 1;
    for (int id : {1379, 1385, 1054, 1057}) out.push_back({id, places ? 1 : 0});
  }
  if (dialog_id == IDD_CMD_CHARA_SUMMON || dialog_id == IDD_CMD_ITEM_SUMMON)
    out.push_back({1394, s->m_UseRange ? 1 : 0});
  if (dialog_id == IDD_CMD_CHARA_SUMMON) out.push_back({1261, s->m_SummonFaction == 2 ? 1 : 0});
  return out;
}
