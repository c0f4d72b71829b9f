// The flow, stage, status, graphic, effect, sound and code command dialogs
// apart from their windows: new-command defaults, the enabling and cleared
// values that follow the controls, what OK adds, and the lists that follow
// another choice.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editor/data/command_catalogue.h"
#include "editor/data/database.h"
#include "editor/sheets/command_media_bindings.h"
#include "editor/sheets/command_misc_bindings.h"

namespace {

// Builds a new command of the kind through NewCommand(0, kind) and then overwrites only the listed
// parameter slots, so unlisted slots keep what NewCommand gave them; for example, Make(kCmdFlowOp,
// {{1, 2}}) leaves everything as new except m_Params[1], which becomes 2.
cEdCommand Make(int kind, std::map<int, int> params = {}) {
  cEdCommand cmd = NewCommand(0, kind);
  for (auto [i, v] : params) cmd.m_Params[i] = v;
  return cmd;
}

// Kinds whose FlowKind is at most kCmdGetItem go to MiscCommandView and the rest go to
// MediaCommandView, the same boundary the defaults test uses. The command is passed by non-const
// reference because the views may rewrite its parameters, and the "after" checks read those
// rewrites back from the same object.
cCmdDlgView View(cEdCommand& cmd) {
  return cmd.FlowKind() <= kCmdGetItem ? MiscCommandView(cmd) : MediaCommandView(cmd);
}

// Each case gives the parallel flag a kind must end with and the parameter slots that must be
// nonzero after its defaults are applied; every slot missing from the map must read 0.
TEST(CommandMiscRulesTest, NewCommandsStartWithTheirDefaults) {
  struct Case {
    int kind;
    int parallel;
    std::map<int, int> params;
  } cases[] = {
      {kCmdFlowOp, 1, {}},
      {kCmdStageClear, 0, {{1, 1}}},
      {kCmdGameWait, 0, {{0, 20}}},
      {kCmdMessage, 0, {{0, 0}, {5, 1}, {6, 0}, {7, 30}, {8, 1}}},
      {kCmdSetTarget, 1, {{4, 1}, {6, 1}}},
      {kCmdStatusOp, 1, {{kOpVar, 1}, {kOpVar2, 1}, {kOpBar, 1}}},
      {kCmdStatusOp2, 1, {}},
      {kCmdGetItem, 1, {{1, 1}}},
      {kCmdChangeGraphic, 1, {{0, 1}, {1, 1}, {2, 0}}},
      {kCmdChangeAnimeSet, 1, {{0, 0}}},
      {kCmdRunAnime, 1, {{0, 1}}},
      {kCmdRunEffect, 1, {{0, 1}, {6, 100}}},
      {kCmdRunCharaEffect, 1, {{0, 1}}},
      {kCmdRunScrEffect, 1, {{0, 1}}},
      {kCmdShowPicture, 1, {{0, 1}, {6, 1}, {7, 100}, {9, 10}}},
      {kCmdScreenColor, 1, {}},
      {kCmdChangeBack, 1, {{0, 1}}},
      {kCmdPlaySound, 1, {{0, 1}}},
      {kCmdPlayBgm, 1, {{0, 1}}},
      {kCmdRunCode, 1, {}},
  };
  for (const Case& c : cases) {
    cEdCommand cmd = NewCommand(0, c.kind);
    // Time and parallel are first set to values no default uses, so the checks prove that the
    // defaults functions overwrite them rather than leave them alone.
    cmd.m_Time = 55;
    cmd.m_Parallel = 7;
    // The kCmdGetItem boundary chooses between the two defaults functions, as View does for the
    // views.
    if (c.kind <= kCmdGetItem)
      SetMiscCommandDefaults(cmd);
    else
      SetMediaCommandDefaults(cmd);
    EXPECT_EQ(cmd.m_Time, 0) << c.kind;
    EXPECT_EQ(cmd.m_Parallel, c.parallel) << c.kind;
    // Every slot that m_Params holds is visited, so a stray nonzero value in a slot left out of
    // the case fails; the message names the kind and the slot.
    for (int i = 0; i < cmd.m_Params.Size(); ++i)
      EXPECT_EQ(cmd.m_Params[i], c.params.count(i) ? c.params.at(i) : 0) << c.kind << " p" << i;
  }
  // The warp gets its movement block: distance 2, no X mirroring.
  cEdCommand warp = NewCommand(0, kCmdWarp);
  // The move block is dropped first, so the check shows that SetMiscCommandDefaults creates it
  // again instead of relying on NewCommand.
  warp.m_Move.reset();
  SetMiscCommandDefaults(warp);
  // ASSERT stops the case before the dereferences below can run on an empty block.
  ASSERT_TRUE(warp.m_Move);
  EXPECT_EQ(warp.m_Move->m_Distance, 2);
  EXPECT_EQ(warp.m_Move->m_FlipX, 0);
  EXPECT_EQ(warp.m_Parallel, 1);
}

// For each case, the ids in "on" must be enabled, and the ids in "off" must be disabled and also
// listed in m_Switched. The "after" map gives the parameters the view rewrites; for example,
// "message at screen centre, key wait" starts with p8 at 0 and expects it at 1 afterwards.
TEST(CommandMiscRulesTest, ControlsEnableAndClearByTheOtherChoices) {
  struct Case {
    const char* what;
    int kind;
    std::map<int, int> params;
    std::set<int> on, off;
    std::map<int, int> after;  // parameters the rules set
  } cases[] = {
      {"flow op on this flow", kCmdFlowOp, {{1, 0}}, {}, {1096}, {}},
      {"flow op by id", kCmdFlowOp, {{1, 2}}, {1096}, {}, {}},
      {"next stage", kCmdStageClear, {{0, 0}, {2, 0}}, {}, {1314, 1316, 1318}, {}},
      {"stage by number, world warp", kCmdStageClear, {{0, 1}, {2, 1}}, {1314, 1316, 1318}, {}, {}},
      {"message at screen centre, key wait", kCmdMessage, {{0, 0}, {6, 0}, {8, 0}}, {}, {1206, 1210, 1113, 1231},
       {{8, 1}}},
      {"message to stage end", kCmdMessage, {{0, 7}, {6, 1}, {8, 1}}, {1206, 1210}, {1113, 1231}, {{8, 0}}},
      {"message for a time", kCmdMessage, {{0, 8}, {6, 2}, {8, 0}}, {1206, 1210, 1113, 1231}, {}, {{8, 0}}},
      {"target: the hero", kCmdSetTarget, {{0, 0}}, {}, {1391, 1261, 1397, 1395, 1263, 1392, 1393, 1396, 1394}, {}},
      {"target: nearest, all factions", kCmdSetTarget, {{0, 2}, {2, 1}, {8, 0}},
       {1391, 1397, 1395, 1392, 1393, 1396, 1394}, {1261, 1263}, {}},
      {"target: by id", kCmdSetTarget, {{0, 3}, {2, 0}, {8, 1}}, {1261, 1263, 1397}, {1391}, {}},
      {"effect erased", kCmdRunEffect, {{0, 0}, {1, 3}}, {}, {1232, 1206, 1210, 1040, 1048, 1208, 1231}, {}},
      {"effect at a chara", kCmdRunEffect, {{0, 2}, {1, 1}}, {1232, 1040, 1048, 1208, 1231}, {1206, 1210}, {}},
      {"effect at stage coordinates", kCmdRunEffect, {{0, 2}, {1, 4}}, {1206, 1210}, {}, {}},
      {"picture erased", kCmdShowPicture, {{0, 0}, {8, 2}},
       {}, {1232, 1206, 1210, 1040, 1048, 1181, 1208, 1233, 1113, 1231}, {}},
      {"picture until a key", kCmdShowPicture, {{0, 1}, {8, 0}, {10, 0}}, {1232, 1181, 1233}, {1113, 1231},
       {{10, 1}}},
      {"picture to stage end", kCmdShowPicture, {{0, 1}, {8, 1}, {10, 1}}, {}, {1113, 1231}, {{10, 0}}},
      {"picture for a time", kCmdShowPicture, {{0, 1}, {8, 2}, {10, 1}}, {1113, 1231}, {}, {{10, 1}}},
      {"colour restored", kCmdScreenColor, {{4, 1}, {6, 1}}, {}, {1245, 1246, 1247, 1251, 1248, 1208}, {{6, 0}}},
      {"colour with flashes", kCmdScreenColor, {{4, 0}, {6, 1}}, {1245, 1251, 1248, 1208}, {}, {}},
      {"colour without flashes", kCmdScreenColor, {{4, 0}, {6, 0}}, {1248}, {1208}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The view is built from the command that Make returns, and the parameters are then read back
    // from that command, so any rewriting done by the view is seen here.
    cEdCommand cmd = Make(c.kind, c.params);
    const cCmdDlgView v = View(cmd);
    for (int id : c.on) EXPECT_TRUE(v.IsEnabled(id)) << id;
    for (int id : c.off) {
      EXPECT_FALSE(v.IsEnabled(id)) << id;
      // A disabled control must also be reported in m_Switched; a plain disabled state is not
      // enough.
      EXPECT_NE(std::find(v.m_Switched.begin(), v.m_Switched.end(), id), v.m_Switched.end()) << id;
    }
    // Only the listed parameters are checked, so the view may change any others without failing
    // the case.
    for (auto [i, value] : c.after) EXPECT_EQ(cmd.m_Params[i], value) << "p" << i;
  }
}

// dir_type 2 disables 1122 and enables 1135, while 1144 is enabled only for dir_type 2 with
// target_type 0.
TEST(CommandMiscRulesTest, WarpTargetTypesDecideTheMirroring) {
  struct Case {
    int dir_type, target_type;
    bool distance, target, flips;
  } cases[] = {{0, 0, true, false, false}, {1, 2, true, false, false}, {2, 0, false, true, true},
               {2, 1, false, true, false}, {2, 2, false, true, false}};
  for (const Case& c : cases) {
    cEdCommand cmd = NewCommand(0, kCmdWarp);
    cmd.m_Move->m_DirType = static_cast<int8_t>(c.dir_type);
    cmd.m_Move->m_TargetType = static_cast<int8_t>(c.target_type);
    // Both mirror flags start at 1, so clearing them shows up as 0.
    cmd.m_Move->m_FlipX = cmd.m_Move->m_FlipY = 1;
    const cCmdDlgView v = MiscCommandView(cmd);
    EXPECT_EQ(v.IsEnabled(1122), c.distance) << c.dir_type;
    EXPECT_EQ(v.IsEnabled(1135), c.target) << c.dir_type;
    EXPECT_EQ(v.IsEnabled(1144), c.flips) << c.target_type;
    // Absolute and screen targets show the mirror boxes cleared.
    const int kept = c.flips || c.dir_type != 2;
    EXPECT_EQ(cmd.m_Move->m_FlipX, kept);
    EXPECT_EQ(cmd.m_Move->m_FlipY, kept);
  }
  cEdCommand bare = NewCommand(0, kCmdWarp);
  bare.m_Move.reset();
  // A warp whose move block was reset yields a view with an empty m_Enabled.
  EXPECT_TRUE(MiscCommandView(bare).m_Enabled.empty()) << "a warp without its block reads nothing";
}

// The object and status on the left side choose the allowed range and which of the percent, calc
// mode, bar and no-invincible controls are enabled.
TEST(CommandMiscRulesTest, StatusOperationRangesAndPercentFollowTheLeftStatus) {
  struct Case {
    const char* what;
    int object, status;
    int min, max;
    bool percent, calc_mode;
  } cases[] = {
      {"自分 の HP", 0, 1, -999999, 999999, false, true},
      {"ターゲット の SP", 1, 2, -999999, 999999, false, true},
      {"自分 の キャラID", 0, 5, -99, 99, false, false},
      {"自分 の マーク番号", 0, 7, -121, 119, false, false},
      {"自分 の 体当たりの衝撃", 0, 10, -20, 20, true, false},
      // The system's values take their own rows.
      {"システム の 時間", 2, 0, -999, 999, true, false},
      {"システム の 横スクロール速度", 2, 1, -480, 480, true, false},
      {"システム の 残り人数", 2, 4, -99, 99, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The constant 500000, the random minimum -500000 and the random maximum 3 show the clamping.
    // For "自分 の キャラID" with range -99..99 the expected values are 99, -99 and 3; for HP with range
    // ±999999 they stay as set.
    cEdCommand cmd = Make(kCmdStatusOp, {{kOpObject, c.object}, {kOpStatus, c.status}, {kOpConst, 500000},
                                         {kOpRandMin, -500000}, {kOpRandMax, 3}});
    const cStatusOpLists l = StatusOpLists(cmd);
    EXPECT_EQ(l.m_RangeMin, c.min);
    EXPECT_EQ(l.m_RangeMax, c.max);
    // The view is built after the range is read, and the parameter checks below run after it, so
    // the command is expected to be clamped by then.
    const cCmdDlgView v = MiscCommandView(cmd);
    EXPECT_EQ(v.IsEnabled(kIdOpPercent), c.percent);
    EXPECT_EQ(v.IsEnabled(kIdOpCalcMode), c.calc_mode);
    EXPECT_EQ(v.IsEnabled(kIdOpBar), c.calc_mode);
    // No-invincible is enabled for every object value except 2, which the system rows use.
    EXPECT_EQ(v.IsEnabled(kIdOpNoInvincible), c.object != 2);
    // The constant and random bounds are brought into the range.
    EXPECT_EQ(cmd.m_Params[kOpConst], std::min(500000, c.max));
    EXPECT_EQ(cmd.m_Params[kOpRandMin], std::max(-500000, c.min));
    EXPECT_EQ(cmd.m_Params[kOpRandMax], std::min(3, c.max));
  }
}

// The left and right side types choose the variable list each side offers and the controls each
// side enables; only the listed ids are checked.
TEST(CommandMiscRulesTest, StatusOperationSidesChooseTheirControlsAndLists) {
  struct Case {
    const char* what;
    std::map<int, int> params;
    eOpVarList left, right;
    std::set<int> on, off;
  } cases[] = {
      {"status = constant", {}, kOpVarsChara, kOpVarsNone, {kIdOpObject, kIdOpStatus, kIdOpVar, kIdOpConst},
       {kIdOpScope, kIdOpVarName, kIdOpRandMin, kIdOpObject2, kIdOpScope2, kIdOpVar2}},
      {"status HP = random", {{kOpStatus, 1}, {kOpRightType, 1}}, kOpVarsNone, kOpVarsNone,
       {kIdOpRandMin, kIdOpRandMax}, {kIdOpVar, kIdOpVarName, kIdOpConst}},
      {"stage variable = target's chara variable",
       {{kOpLeftType, 1}, {kOpScope, 1}, {kOpRightType, 2}, {kOpObject2, 1}},
       kOpVarsStage, kOpVarsChara, {kIdOpScope, kIdOpVar, kIdOpVarName, kIdOpObject2, kIdOpStatus2, kIdOpVar2},
       {kIdOpObject, kIdOpStatus, kIdOpNoInvincible, kIdOpPercent, kIdOpCalcMode, kIdOpBar, kIdOpVarName2}},
      {"system time = common variable", {{kOpObject, 2}, {kOpRightType, 3}}, kOpVarsNone, kOpVarsCommon,
       {kIdOpScope2, kIdOpVar2, kIdOpVarName2}, {kIdOpVar, kIdOpNoInvincible}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cEdCommand cmd = Make(kCmdStatusOp, c.params);
    const cStatusOpLists l = StatusOpLists(cmd);
    EXPECT_EQ(l.m_LeftVars, c.left);
    EXPECT_EQ(l.m_RightVars, c.right);
    const cCmdDlgView v = MiscCommandView(cmd);
    for (int id : c.on) EXPECT_TRUE(v.IsEnabled(id)) << id;
    for (int id : c.off) EXPECT_FALSE(v.IsEnabled(id)) << id;
  }
  // A character's value or variable kept past the list the side now shows
  // takes the list's first entry.
  cEdCommand moved = Make(kCmdStatusOp, {{kOpObject, 2}, {kOpStatus, 10}, {kOpRightType, 2}, {kOpObject2, 0},
                                         {kOpStatus2, 0}, {kOpVar2, 40}});
  // On object 2, status 10 does not fit the list that side now shows, so it drops to 0, and
  // right-side variable 40 becomes 1. The status control's id must appear in m_Changed.
  const cCmdDlgView v = MiscCommandView(moved);
  EXPECT_EQ(moved.m_Params[kOpStatus], 0);
  EXPECT_EQ(moved.m_Params[kOpVar2], 1);
  EXPECT_NE(std::find(v.m_Changed.begin(), v.m_Changed.end(), kIdOpStatus), v.m_Changed.end());
  // Object 0 has 15 status names, and the system list (object 2) starts with "時間", the row the
  // ranges test uses as status 0.
  EXPECT_EQ(StatusOpNames(0).Size(), 15);
  EXPECT_EQ(StatusOpNames(2)[0], "時間");
}

// The pause parameter is p8 for a message, p7 for an effect and p10 for a picture. A pause of 1
// must leave the command non-parallel, and a pause of 0 must leave it parallel.
TEST(CommandMiscRulesTest, OkMakesPausedCommandsWaitAndOthersRunAlong) {
  struct Case {
    int kind, pause_param, pause, parallel;
  } cases[] = {{kCmdMessage, 8, 1, 0},   {kCmdMessage, 8, 0, 1},   {kCmdRunEffect, 7, 1, 0},
               {kCmdRunEffect, 7, 0, 1}, {kCmdShowPicture, 10, 1, 0}, {kCmdShowPicture, 10, 0, 1}};
  for (const Case& c : cases) {
    cEdCommand cmd = Make(c.kind, {{c.pause_param, c.pause}});
    // The flag starts as the opposite of the expected value, so an untouched flag fails.
    cmd.m_Parallel = static_cast<uint8_t>(1 - c.parallel);
    // Both accept functions run on every case, so the expected flag must still hold after
    // whichever of them does not handle the kind.
    AcceptMiscCommand(cmd);
    AcceptMediaCommand(cmd);
    EXPECT_EQ(cmd.m_Parallel, c.parallel) << c.kind << " pause " << c.pause;
  }
  // Others keep what they had.
  cEdCommand wait = Make(kCmdGameWait);
  // A kind without a pause rule, here kCmdGameWait, must keep parallel 0 through
  // AcceptMiscCommand.
  wait.m_Parallel = 0;
  AcceptMiscCommand(wait);
  EXPECT_EQ(wait.m_Parallel, 0);
}

TEST(CommandMiscRulesTest, FlagValuesFollowTheChosenFlag) {
  // Object 0 with flag 5 offers seven flags and ten values starting at 1, from "しない" to "×100";
  // the stored value 0 is below that start, so p2 is raised to 1.
  cEdCommand giant = Make(kCmdStatusOp2, {{0, 0}, {1, 5}, {2, 0}});
  const cFlagOpChoice c = FlagOpChoice(giant);
  EXPECT_EQ(c.m_Flags.Size(), 7);
  EXPECT_EQ(c.m_ValueFirst, 1);
  ASSERT_EQ(c.m_Values.Size(), 10);
  EXPECT_EQ(c.m_Values.front(), "しない");
  EXPECT_EQ(c.m_Values.back(), "×100");
  EXPECT_EQ(giant.m_Params[2], 1) << "a value below the flag's first is brought up";
  // The system has two flags: a character flag past them falls back to 0.
  cEdCommand system = Make(kCmdStatusOp2, {{0, 2}, {1, 5}, {2, 7}});
  const cFlagOpChoice s = FlagOpChoice(system);
  EXPECT_EQ(s.m_Flags.Size(), 2);
  EXPECT_EQ(system.m_Params[1], 0);
  EXPECT_EQ(system.m_Params[2], 1);
}

TEST(CommandMiscRulesTest, GetItemOffersTheCommonPaletteAloneForACommonEntry) {
  // Argument 2 yields a single palette name, while 0 and 1 yield two.
  EXPECT_EQ(GetItemPaletteNames(2).Size(), 1);
  EXPECT_EQ(GetItemPaletteNames(1).Size(), 2);
  EXPECT_EQ(GetItemPaletteNames(0).Size(), 2);
  // Of the three argument sets checked, only (false, true, true) shows the note.
  EXPECT_TRUE(GetItemNoteShown(false, true, true));
  EXPECT_FALSE(GetItemNoteShown(true, true, true));
  EXPECT_FALSE(GetItemNoteShown(false, true, false));
}

// For own bitmaps the number maximum follows exc (5 gives 4, 1 gives 1) and there is no picker;
// block and shot sheets have a shift maximum of 0.
TEST(CommandMiscRulesTest, GraphicRangesByKind) {
  struct Case {
    int kind, exc;
    int no_max, shift_max;
    bool picker;
  } cases[] = {{kSheetChara, 5, 119, 19, true}, {kSheetOwnBmp, 5, 4, 239, false}, {kSheetOwnBmp, 1, 1, 239, false},
               {kSheetBlock, 5, 119, 0, true},  {kSheetShot, 0, 119, 0, true}};
  for (const Case& c : cases) {
    const cGraphicRanges r = GraphicRanges(c.kind, c.exc);
    EXPECT_EQ(r.m_NoMax, c.no_max) << c.kind;
    EXPECT_EQ(r.m_ShiftMax, c.shift_max) << c.kind;
    EXPECT_EQ(r.m_Picker, c.picker) << c.kind;
  }
}

TEST(CommandMiscRulesTest, DatabaseListsStartWhereTheirKindsSay) {
  cEdDatabase db;
  db.m_vAnimeSet.resize(2);
  db.m_vAnimeSet[0].m_strName = "基本";
  db.m_vAnime.resize(3);
  db.m_vAnime[1].m_strName = "歩く";
  db.m_vBgm.resize(2);
  db.m_vBgm[1].m_strName = "曲";
  // The anime set list starts at entry 0, giving two texts for two entries, with "001 基本" first.
  const cMediaList sets = MediaDbList(kCmdChangeAnimeSet, db);
  ASSERT_EQ(sets.m_Texts.size(), 2u);
  EXPECT_EQ(sets.m_Texts[0], "001 基本");
  // The anime list skips entry 0, so three entries give two texts, and entry 1 is labelled "001
  // 歩く".
  const cMediaList anime = MediaDbList(kCmdRunAnime, db);
  ASSERT_EQ(anime.m_Texts.size(), 2u);
  EXPECT_EQ(anime.m_Texts[0], "001 歩く");
  // The BGM list puts "BGMの停止" in row 0 and keeps two rows for two entries; the list's control id
  // must be 11222.
  const cMediaList bgm = MediaDbList(kCmdPlayBgm, db);
  ASSERT_EQ(bgm.m_Texts.size(), 2u);
  EXPECT_EQ(bgm.m_Texts[0], "BGMの停止");
  EXPECT_EQ(bgm.m_Id, 11222);
  // 再生 plays only a real entry.
  EXPECT_EQ(BgmTrialEntry(0, 2), 0);
  EXPECT_EQ(BgmTrialEntry(1, 2), 1);
  EXPECT_EQ(BgmTrialEntry(2, 2), 0);
}

}  // namespace
