// The binding tables against the page templates of data_sheets.rc: every
// id of a table is a control of its template with the matching class, and
// every input control of a template is in its table (or is one of the few
// handled by hand).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "editor/sheets/data_sheets_resource.h"
#include "editor/data/command_catalogue.h"
#include "editor/sheets/command_chooser_table.h"
#include "editor/sheets/command_shot_bindings.h"
#include "editor/sheets/command_move_bindings.h"
#include "editor/sheets/command_summon_bindings.h"
#include "editor/sheets/command_media_bindings.h"
#include "editor/sheets/command_misc_bindings.h"
#include "editor/sheets/condition_rules.h"
#include "editor/sheets/item_command_table.h"
#include "editor/sheets/key_cond_rules.h"
#include "editor/sheets/sheet_bindings.h"

namespace {

// id -> statement keyword (COMBOBOX, EDITTEXT, AUTOCHECKBOX, PUSHBUTTON,
// LISTBOX, CTEXT, CONTROL:<class>) of every control of one template.
std::map<int, std::string> TemplateControls(const std::string& name) {
  // A missing file only fails the expectation and yields an empty map, which CheckPage's
  // ASSERT_FALSE then stops on.
  const std::string path = std::string(KV_SOURCE_DIR) + "/editor/sheets/data_sheets.rc";
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path;
  std::map<int, std::string> out;
  std::string line;
  bool inside = false;
  // plain and texted both put the keyword in group 1 and the id in group 2, and texted allows id
  // -1 for unnamed text. control keeps the class exactly as written, so the picture kind expects
  // CONTROL:"Static" with quotes and spin buttons expect CONTROL:UPDOWN_CLASS without them.
  const std::regex plain(R"(^\s*(COMBOBOX|EDITTEXT|LISTBOX)\s+(\d+),)");
  const std::regex texted(R"(^\s*(AUTOCHECKBOX|PUSHBUTTON|CTEXT|LTEXT)\s+"[^"]*",\s*(-?\d+),)");
  const std::regex control(R"(^\s*CONTROL\s+"[^"]*",\s*(\d+),\s*("?[A-Za-z_]+"?),)");
  while (std::getline(in, line)) {
    // The scan starts at the line that begins with this template's DIALOGEX header and stops at
    // the first line that is exactly END, so the map holds only this template's controls.
    if (line.rfind(name + " DIALOGEX", 0) == 0) inside = true;
    if (!inside) continue;
    if (line == "END") break;
    std::smatch m;
    // A later line with the same id overwrites the earlier entry.
    if (std::regex_search(line, m, plain) || std::regex_search(line, m, texted))
      out[std::stoi(m[2])] = m[1];
    else if (std::regex_search(line, m, control))
      out[std::stoi(m[1])] = "CONTROL:" + m[2].str();
  }
  return out;
}

template <class Rec>
void CheckPage(const cPageBindings<Rec>& page, const std::string& name, std::set<int> by_hand) {
  // Each row's id must exist with the keyword of its binding kind, and its spin id must be an
  // up-down control. Then every template control except id -1 and LTEXT must be bound or listed in
  // by_hand.
  std::map<int, std::string> controls = TemplateControls(name);
  ASSERT_FALSE(controls.empty()) << name;
  std::set<int> bound;
  for (int i = 0; i < page.m_nRows; ++i) {
    const cCtrlBinding<Rec>& b = page.m_lpRows[i];
    bound.insert(b.m_Id);
    auto it = controls.find(b.m_Id);
    ASSERT_NE(it, controls.end()) << name << " lacks " << b.m_Id;
    // A kind outside the switch leaves the expectation as "", so such a row always fails the
    // keyword comparison.
    const char* expected = "";
    switch (b.m_Kind) {
      case kBindInherit:
      case kBindCheck:
        expected = "AUTOCHECKBOX";
        break;
      case kBindCombo:
        expected = "COMBOBOX";
        break;
      case kBindEdit:
      case kBindText:
        expected = "EDITTEXT";
        break;
      case kBindList:
      case kBindCmdList:
        expected = "LISTBOX";
        break;
      case kBindButton:
        expected = "PUSHBUTTON";
        break;
      case kBindStatic:
        expected = "CTEXT";
        break;
      case kBindPicture:
        expected = "CONTROL:\"Static\"";
        break;
    }
    EXPECT_EQ(it->second, expected) << name << " " << b.m_Id;
    if (b.m_SpinId) {
      EXPECT_EQ(controls[b.m_SpinId], "CONTROL:UPDOWN_CLASS") << name << " spin of " << b.m_Id;
      // Spin ids count as bound, so the second loop does not report them as unbound inputs.
      bound.insert(b.m_SpinId);
    }
  }
  for (const auto& c : controls) {
    // Unnamed controls and LTEXT labels are exempt from the binding requirement.
    if (c.first == -1 || c.second == "LTEXT") continue;
    EXPECT_TRUE(bound.count(c.first) || by_hand.count(c.first))
        << name << " control " << c.first << " unbound";
  }
}

TEST(SheetTemplatesTest, EveryTableIdIsInItsTemplateAndEveryInputIsBound) {
  CheckPage(BlockPageBindings(), "IDD_BLOCK_DATA", {kIdCanvas});
  CheckPage(CharaBasicBindings(), "IDD_CHARA_BASIC", {kIdCanvas});
  CheckPage(CharaGraphicBindings(), "IDD_CHARA_GRAPHIC", {kIdCanvas});
  // EX and お金 are hidden and bound to nothing.
  CheckPage(CharaStatusBindings(), "IDD_CHARA_STATUS", {kIdCanvas, 1073, 1074, 1075, 1076});
}

TEST(SheetTemplatesTest, ItemPagesAndFlowChangeMatchTheirTables) {
  // 1032 is the unused hidden box of page 1.
  CheckPage(ItemBasicBindings(), "IDD_ITEM_BASIC", {kIdCanvas, 1032});
  CheckPage(ItemEffectBindings(), "IDD_ITEM_EFFECT", {kIdCanvas});
  CheckPage(ItemFlowDlgBindings(), "IDD_ITEM_CMD_FLOW", {kIdCanvas, kIdCondOk, kIdCondCancel});
  std::map<int, std::string> chooser = TemplateControls("IDD_ITEM_CMD_CHOOSER");
  // Chooser rows are checked from 1, so row 0 is never compared with a button.
  for (int row = 1; row < kCmdChooserRows; ++row)
    EXPECT_EQ(chooser[ItemCommandChooserRow(row).m_nCtrlId], "PUSHBUTTON") << row;
}

TEST(SheetTemplatesTest, ConditionAndKeyDialogsMatchTheirTables) {
  const char* names[] = {"IDD_COND_COMMON_VAR", "IDD_COND_STAGE_VAR", "IDD_COND_CHARA_VAR", "IDD_COND_STATUS",
                         "IDD_COND_STATUS2",    "IDD_COND_STATUS3",   "IDD_COND_DISTANCE"};
  // Condition kinds 1..7 map to names[kind - 1] in order; kinds 0 and 8 have no table and must
  // return nullptr.
  for (int kind = 1; kind <= 7; ++kind) {
    const cPageBindings<cEdCondition>* table = CondDialogBindings(kind);
    ASSERT_NE(table, nullptr);
    CheckPage(*table, names[kind - 1], {kIdCondPicture, kIdCondCancel});
  }
  EXPECT_EQ(CondDialogBindings(0), nullptr);
  EXPECT_EQ(CondDialogBindings(8), nullptr);
  // The 19 key combos are bound by their own table.
  std::set<int> keys(kKeyComboIds, kKeyComboIds + kKeyStateCount);
  keys.insert(kIdCondPicture);
  keys.insert(kIdCondCancel);
  CheckPage(KeyCondBindings(), "IDD_KEY_COND", keys);
  for (int id : kKeyComboIds) EXPECT_EQ(TemplateControls("IDD_KEY_COND")[id], "COMBOBOX") << id;
}

TEST(SheetTemplatesTest, FlowPageValueControlsMatchTheirTable) {
  // The lists, their buttons, the inherit box, the arrows and OK/Cancel are
  // wired by the page itself.
  CheckPage(FlowPageBindings(), "IDD_CHARA_FLOW",
            {1006, 1024, 1021, 1022, 1066, 1067, 1082, 1083, 1084, 1085, 1086, 1091, 1092, 1093, 1094, 1068,
             1070, 1069, 1095, 1000, 1001, 1060, 1023, 1417});
}

TEST(SheetTemplatesTest, ChoosersHoldTheirRowsButtons) {
  std::map<int, std::string> conds = TemplateControls("IDD_COND_CHOOSER");
  // Condition kinds run from 1 to kCondKindCount - 1, and each row's button must be a push button
  // in the chooser template.
  for (int kind = 1; kind < kCondKindCount; ++kind)
    EXPECT_EQ(conds[CondChooserRow(kind).m_ButtonId], "PUSHBUTTON") << kind;
  std::map<int, std::string> cmds = TemplateControls("IDD_COMMAND_CHOOSER");
  for (int row = 1; row < kCmdChooserRows; ++row)
    EXPECT_EQ(cmds[CommandChooserRow(row).m_nCtrlId], "PUSHBUTTON") << row;
  // Id 1299 must not occur anywhere in the command chooser template.
  EXPECT_EQ(cmds.count(1299), 0u);
}

// ---- The movement and summon command dialogs ----

template <class Rec>
void AddIds(const cPageBindings<Rec>* page, std::set<int>& ids) {
  // A null table adds nothing, so a dialog's missing move or shot table can be passed in directly.
  if (!page) return;
  for (int i = 0; i < page->m_nRows; ++i) {
    ids.insert(page->m_lpRows[i].m_Id);
    if (page->m_lpRows[i].m_SpinId) ids.insert(page->m_lpRows[i].m_SpinId);
  }
}

// Each table of a command dialog against the template; the other tables'
// controls count as bound, and so do the dialog's own (by_hand).
void CheckCommandDlg(const cCommandDlgTables& t, const std::string& name, const std::set<int>& by_hand = {}) {
  // Ids 1006 and 1001 count as bound in every command dialog. The command table is checked with
  // the move and shot ids exempt, while the move and shot tables are each checked with only the
  // command ids and the shared ones exempt.
  std::set<int> shared = {1006, 1001};
  shared.insert(by_hand.begin(), by_hand.end());
  std::set<int> others = shared;
  AddIds(t.m_pMove, others);
  AddIds(t.m_pShot, others);
  CheckPage(*t.m_pCommand, name, others);
  std::set<int> by_cmd = shared;
  AddIds(t.m_pCommand, by_cmd);
  if (t.m_pMove) CheckPage(*t.m_pMove, name, by_cmd);
  if (t.m_pShot) CheckPage(*t.m_pShot, name, by_cmd);
}

TEST(SheetTemplatesTest, MovementAndSummonDialogsMatchTheirTables) {
  const char* names[] = {"IDD_CMD_WAIT",        "IDD_CMD_LINE_MOVE",   "IDD_CMD_GROUND_MOVE", "IDD_CMD_CIRCLE_MOVE",
                         "IDD_CMD_CHARGE_MOVE", "IDD_CMD_HOMING_MOVE", "IDD_CMD_AVOID_MOVE",  "IDD_CMD_NO_MOVE",
                         "IDD_CMD_TURN",        "IDD_CMD_JUMP"};
  // kMoveDlgIds[i] pairs with names[i] by position, so the names must follow that array's order.
  for (int i = 0; i < 10; ++i) CheckCommandDlg(*MoveDlgTables(kMoveDlgIds[i]), names[i]);
  const char* summons[] = {"IDD_CMD_BLOCK_SUMMON", "IDD_CMD_CHARA_SUMMON", "IDD_CMD_ITEM_SUMMON"};
  for (int i = 0; i < 3; ++i) CheckCommandDlg(*SummonDlgTables(kSummonDlgIds[i]), summons[i]);
  // The formation labels and the ratio line are statics the dialogs write.
  for (const char* n : summons)
    for (int id : kFormationLabelIds) EXPECT_EQ(TemplateControls(n)[id], "LTEXT") << n << " " << id;
  for (const char* n : {"IDD_CMD_LINE_MOVE", "IDD_CMD_GROUND_MOVE", "IDD_CMD_CHARGE_MOVE", "IDD_CMD_HOMING_MOVE",
                        "IDD_CMD_AVOID_MOVE"}) {
    EXPECT_EQ(TemplateControls(n)[kIdMoveRatioLine], "LTEXT") << n;
    EXPECT_EQ(TemplateControls(n)[kIdMoveRatioNote], "LTEXT") << n;
  }
}

// 移動の無効化 runs the class of 画面外回避移動 on a template with the time
// controls only: the class's other controls are absent there and bound to
// nothing, so they neither show nor store anything.
TEST(SheetTemplatesTest, NoMoveTemplateLacksTheAvoidMoveControls) {
  const std::set<int> absent = {1126, 1118, 1120, 1122, 11240, 1131, 1143, 1139, 1141, 1400, 1263, 1128, 1399};
  std::set<int> avoid, no_move;
  // The move kinds are 1-based, hence the -1 when indexing kMoveDlgIds.
  const cCommandDlgTables& a = *MoveDlgTables(kMoveDlgIds[kCmdMoveAvoid - 1]);
  const cCommandDlgTables& n = *MoveDlgTables(kMoveDlgIds[kCmdMoveDisable - 1]);
  for (const auto* p : {a.m_pCommand}) AddIds(p, avoid);
  AddIds(a.m_pMove, avoid);
  AddIds(n.m_pCommand, no_move);
  AddIds(n.m_pMove, no_move);
  std::map<int, std::string> controls = TemplateControls("IDD_CMD_NO_MOVE");
  // For each avoid-move id that the no-move tables don't share, any id that isn't a spin button
  // must be listed in absent, and no such id may appear in the no-move template.
  for (int id : avoid) {
    if (no_move.count(id)) continue;
    bool spin = false;
    for (int i = 0; i < a.m_pMove->m_nRows; ++i) spin = spin || a.m_pMove->m_lpRows[i].m_SpinId == id;
    for (int i = 0; i < a.m_pCommand->m_nRows; ++i) spin = spin || a.m_pCommand->m_lpRows[i].m_SpinId == id;
    if (!spin) {
      EXPECT_TRUE(absent.count(id)) << id << " is bound in 262 but not listed absent from 273";
    }
    EXPECT_EQ(controls.count(id), 0u) << id;
  }
  // These three ids must be bound by the no-move tables.
  for (int id : {1117, 1113, 1115}) EXPECT_TRUE(no_move.count(id)) << id;
}

TEST(SheetTemplatesTest, FlowStageStatusAndMediaCommandDialogsMatchTheirTables) {
  struct Case {
    int kind;
    const char* name;
    std::set<int> by_hand;  // the variable combos and the trackbars are the dialogs' own
  } cases[] = {
      {kCmdFlowOp, "IDD_CMD_FLOW_OP", {}},
      {kCmdStageClear, "IDD_CMD_STAGE_CLEAR", {}},
      {kCmdGameWait, "IDD_CMD_GAME_WAIT", {}},
      {kCmdMessage, "IDD_CMD_MESSAGE", {1046, 1050}},
      {kCmdWarp, "IDD_CMD_WARP", {}},
      {kCmdSetTarget, "IDD_CMD_TARGET", {}},
      {kCmdStatusOp, "IDD_CMD_STATUS", {}},
      {kCmdStatusOp2, "IDD_CMD_STATUS2", {}},
      {kCmdGetItem, "IDD_CMD_GET_ITEM", {}},
      {kCmdChangeGraphic, "IDD_CMD_GRAPHIC", {}},
      {kCmdChangeAnimeSet, "IDD_CMD_ANIME_SET", {}},
      {kCmdRunAnime, "IDD_CMD_ANIME", {}},
      {kCmdRunEffect, "IDD_CMD_EFFECT", {}},
      {kCmdRunCharaEffect, "IDD_CMD_CHARA_EFFECT", {}},
      {kCmdRunScrEffect, "IDD_CMD_SCR_EFFECT", {}},
      {kCmdShowPicture, "IDD_CMD_PICTURE", {}},
      {kCmdScreenColor, "IDD_CMD_SCREEN_COLOR", {1245, 1246, 1247, 1251, 1242, 1243, 1244, 1250}},
      {kCmdChangeBack, "IDD_CMD_BACK", {}},
      {kCmdPlaySound, "IDD_CMD_SOUND", {}},
      {kCmdPlayBgm, "IDD_CMD_BGM", {}},
      {kCmdRunCode, "IDD_CMD_CODE", {1045, 1049}},
  };
  // c is taken by value because its by_hand set gains the canvas and cancel ids for each case.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    // Kinds at or below kCmdGetItem come from the misc tables and later kinds from the media
    // tables, so this split depends on the order of the kind values.
    const cCommandDlgTables* t = c.kind <= kCmdGetItem ? MiscCommandTables(c.kind) : MediaCommandTables(c.kind);
    ASSERT_NE(t, nullptr);
    c.by_hand.insert({kIdCanvas, kIdCondCancel});
    if (t->m_pCommand) {
      // The command table's dialog must be the one the chooser row opens for the same kind.
      EXPECT_EQ(t->m_pCommand->m_DialogId, CommandChooserRow(c.kind).m_nDlgId);
      CheckPage(*t->m_pCommand, c.name, c.by_hand);
      EXPECT_EQ(ParamRowOutside(*t->m_pCommand, CommandCatalog[c.kind].m_ParamCount), 0);
    }
    if (t->m_pMove) CheckPage(*t->m_pMove, c.name, c.by_hand);
    // Every hand-handled id must exist in the template, so an exemption for a control that isn't
    // in the template fails.
    for (int id : c.by_hand) EXPECT_TRUE(TemplateControls(c.name).count(id)) << id;
  }
  // Each colour slider in kColorSliders must be a trackbar in the screen-colour template.
  for (const cColorSlider& s : kColorSliders)
    EXPECT_EQ(TemplateControls("IDD_CMD_SCREEN_COLOR")[s.m_Id], "CONTROL:TRACKBAR_CLASS") << s.m_Id;
}

// ---- The shot and sword command dialogs ----

TEST(SheetTemplatesTest, ShotAndSwordDialogsMatchTheirTables) {
  EXPECT_EQ(CommandChooserRow(kCmdShot).m_nDlgId, IDD_CMD_SHOT);
  EXPECT_EQ(CommandChooserRow(kCmdSword).m_nDlgId, IDD_CMD_SWORD);
  // The preview is the shot dialog's own.
  CheckCommandDlg(ShotDlgTables(), "IDD_CMD_SHOT", {kIdShotPreview});
  CheckCommandDlg(SwordDlgTables(), "IDD_CMD_SWORD");
  for (const cCommandDlgTables* t : {&ShotDlgTables(), &SwordDlgTables()})
    EXPECT_EQ(ParamRowOutside(*t->m_pCommand, 0), 0);
  // The labels the formation and move type rename.
  std::map<int, std::string> shot = TemplateControls("IDD_CMD_SHOT");
  // The ids from the first formation label to the third move-type label are checked as one run, so
  // every id between them must also be an LTEXT.
  for (int id = kIdShotFormLabel0; id < kIdShotMoveLabel0 + 3; ++id) EXPECT_EQ(shot[id], "LTEXT") << id;
  EXPECT_EQ(shot[kIdShotPreview], "CONTROL:\"Static\"");
}

}  // namespace
