// The name tables of the condition and command texts, the keyword tables of
// the expression language and the effect-kind tables, against their
// definition.
#include <gtest/gtest.h>

#include "editor/data/command.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/condition.h"
#include "editor/data/effect_kind_params.h"
#include "editor/data/expr_keywords.h"
#include "editor/data/move_shot_params.h"

namespace {

using cNames = std::vector<std::string>;
// Copies a cVector into a std::vector so that EXPECT_EQ can compare a whole table with one brace
// list and print both sides when they differ.
cNames N(const cVector<std::string>& v) { return cNames(v.begin(), v.end()); }

// Each table must match in count and in order, so an entry added, dropped or moved makes its line
// fail.
TEST(SheetTables, ConditionAndObjectNames) {
  EXPECT_EQ(N(CondTypeNames), (cNames{"全ての条件が真なら成立", "1つ以上の条件が真なら成立"}));
  EXPECT_EQ(N(CompareNames), (cNames{"である", "でない", "以上", "以下", "より上", "より下"}));
  EXPECT_EQ(N(StateCompareNames), (cNames{"なら", "でないなら"}));
  EXPECT_EQ(N(DistanceDirNames), (cNames{"横", "前", "後", "縦", "前Y", "後Y", "円"}));
  EXPECT_EQ(N(DistanceRangeNames), (cNames{"以内", "外"}));
  // The character-variable names are checked only by their count and their last entry, index 7.
  EXPECT_EQ(CharaVarNames.Size(), 8);
  EXPECT_EQ(CharaVarNames[7], "8 キャラ変数-8");
  EXPECT_EQ(N(OperatorNames), (cNames{"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％"}));
  EXPECT_EQ(N(HeroObjectNames), (cNames{"主人公", "ターゲット", "システム"}));
  EXPECT_EQ(N(HeroCharaObjectNames), (cNames{"主人公", "ターゲット"}));
  EXPECT_EQ(N(ObjectNames), (cNames{"自分", "ターゲット", "システム"}));
  EXPECT_EQ(N(CharaObjectNames), (cNames{"自分", "ターゲット"}));
  EXPECT_EQ(N(LeftOperandNames), (cNames{"ステータス", "変数"}));
  EXPECT_EQ(N(RightOperandNames), (cNames{"定数", "乱数", "ステータス", "変数"}));
  EXPECT_EQ(N(VarScopeNames), (cNames{"コモン変数", "ステージ変数"}));
  EXPECT_EQ(N(PositionStateNames),
            (cNames{"左向き", "右向き", "ブロックに乗っている(ブロックキャラも含む)", "画面内にいる"}));
}

// One row per entry of StatusItemTable, in table order; the column ofMax is compared with
// m_PercentInCondition and pct with m_PercentInOperation.
TEST(SheetTables, StatusAndStateTables) {
  struct {
    const char* name;
    int min, max, opMin, opMax, ofMax, pct;
  } chara[] = {
      {"キャラ変数", -999999, 999999, -999999, 999999, 0, 1},
      {"HP", 0, 999999, -999999, 999999, 1, 1},
      {"SP", 0, 999999, -999999, 999999, 1, 1},
      {"最大HP", 0, 999999, -999999, 999999, 0, 1},
      {"最大SP", 0, 999999, -999999, 999999, 0, 1},
      {"キャラID", 0, 99, -99, 99, 0, 0},
      {"Z座標", 0, 8, -8, 8, 0, 0},
      {"マーク番号", 0, 119, -121, 119, 0, 0},
      {"視界範囲(hbl)", 0, 40, -40, 40, 0, 1},
      {"体当たりの威力", -999999, 999999, -999999, 999999, 0, 1},
      {"体当たりの衝撃", -20, 20, -20, 20, 0, 1},
      {"防御力", 0, 999999, -999999, 999999, 0, 1},
      {"衝撃耐性", 0, 20, -20, 20, 0, 1},
      {"止まりやすさ", 0, 200, -200, 200, 0, 1},
      {"獲得スコア", -999999, 999999, -999999, 999999, 0, 1},
  };
  // ASSERT rather than EXPECT, so that a shorter table stops the test before the loop reads past
  // its end.
  ASSERT_EQ(StatusItemTable.Size(), 15);
  for (int i = 0; i < 15; ++i) {
    const cStatusItem& s = StatusItemTable[i];
    EXPECT_EQ(s.m_Name, chara[i].name);
    EXPECT_EQ(s.m_Min, chara[i].min);
    EXPECT_EQ(s.m_Max, chara[i].max);
    EXPECT_EQ(s.m_OperandMin, chara[i].opMin);
    EXPECT_EQ(s.m_OperandMax, chara[i].opMax);
    // m_Flag1 is expected to be 0 on every one of the 15 rows.
    EXPECT_EQ(s.m_Flag1, 0);
    // The streamed index names the failing row, since the two flag columns are alike on most rows.
    EXPECT_EQ(s.m_PercentInCondition, chara[i].ofMax) << i;
    EXPECT_EQ(s.m_PercentInOperation, chara[i].pct) << i;
  }
  // The system table is only spot-checked: its size, the name of row 1 and the operand minimum of
  // row 4.
  ASSERT_EQ(SystemItemTable.Size(), 5);
  EXPECT_EQ(SystemItemTable[1].m_Name, "横スクロール速度");
  EXPECT_EQ(SystemItemTable[4].m_OperandMin, -99);

  // For state row 5 the range is 1..10, and its tenth value name sits at index 9.
  ASSERT_EQ(CharaStateTable.Size(), 7);
  EXPECT_EQ(N(CharaStateTable[0].m_ValueNames), (cNames{"ON"}));
  EXPECT_EQ(CharaStateTable[3].m_ValueNames[3], "ON (ブロックに当たると即死)");
  EXPECT_EQ(CharaStateTable[5].m_Name, "巨大化");
  EXPECT_EQ(CharaStateTable[5].m_Min, 1);
  EXPECT_EQ(CharaStateTable[5].m_Max, 10);
  EXPECT_EQ(CharaStateTable[5].m_ValueNames[9], "×100");
  ASSERT_EQ(SystemStateTable.Size(), 2);
  EXPECT_EQ(N(SystemStateTable[1].m_ValueNames),
            (cNames{"主人公の位置に合わせてスクロール", "オートスクロール"}));
}

TEST(SheetTables, CommandTables) {
  // ItemCommandCatalog has 22 entries, so index 21 checks its last one.
  ASSERT_EQ(CommandCatalog.Size(), 37);
  ASSERT_EQ(ItemCommandCatalog.Size(), 22);
  EXPECT_EQ(ItemCommandCatalog[1].m_Name, "フローの変更");
  EXPECT_EQ(ItemCommandCatalog[21].m_Name, "コードの実行");
  EXPECT_EQ(N(MoveTargetTypeNames), (cNames{"配置位置からの相対座標", "相対座標", "絶対座標", "画面座標"}));
  EXPECT_EQ(N(WarpTargetTypeNames), (cNames{"相対座標", "絶対座標", "画面座標"}));
  EXPECT_EQ(N(SpeedTypeNames), (cNames{"時間と速度を指定", "時間と距離を指定", "速度と距離を指定"}));
  EXPECT_EQ(N(UnitNames), (cNames{"(hbl)で指定", "(dot)で指定"}));
  EXPECT_EQ(N(FormationNames), (cNames{"直進A", "直進B", "拡散", "落雷", "爆発", "包囲"}));
  EXPECT_EQ(ShotMoveNames.Size(), 10);
  EXPECT_EQ(N(TargetNames), (cNames{"主人公", "自分", "最も近いキャラ", "キャラ(キャラIDで指定)"}));
  EXPECT_EQ(N(RunModeNames), (cNames{"通常実行", "反転実行", "往復実行"}));
  // The 27 flow id names end at index 26.
  EXPECT_EQ(FlowIdNames.Size(), 27);
  EXPECT_EQ(FlowIdNames[26], "Z");
}

// The first argument 1 marks an item command, whose kind is passed relative to kItemCommandOffset.
// A shot sets m_Shot and no parameters, a status operation gets 18 parameters, a warp sets m_Move,
// and the unknown kind 99 gets an empty parameter list.
TEST(NewCommand, SizedToItsKind) {
  cEdCommand shot = NewCommand(0, kCmdShot);
  EXPECT_TRUE(shot.m_Shot);
  EXPECT_FALSE(shot.m_Move);
  EXPECT_EQ(shot.m_Params.Size(), 0);
  cEdCommand status = NewCommand(1, kCmdStatusOp - kItemCommandOffset);
  EXPECT_EQ(status.m_IsItemCommand, 1);
  EXPECT_EQ(status.m_Params.Size(), 18);
  EXPECT_TRUE(NewCommand(1, kCmdWarp - kItemCommandOffset).m_Move);
  EXPECT_EQ(NewCommand(0, 99).m_Params.Size(), 0);
}

TEST(SheetTables, ExpressionKeywords) {
  EXPECT_EQ(N(ExprFunctions), (cNames{"rand"}));
  EXPECT_EQ(N(ExprOperators), (cNames{"=", "+", "-", "*", "/", "%"}));
  EXPECT_EQ(N(ExprObjects), (cNames{"my", "tg", "pl", "sys"}));
  EXPECT_EQ(N(ExprVarKinds), (cNames{"C", "S"}));
  EXPECT_EQ(N(ExprCharaVars),
            (cNames{"v1",  "v2",  "v3", "v4",   "v5",    "v6",    "v7",  "v8",  "hp",   "sp",   "mhp",
                    "msp", "cid", "z",  "mark", "sight", "power", "imp", "def", "impd", "stop", "getsc"}));
  EXPECT_EQ(N(ExprSystemVars), (cNames{"time", "scrlx", "scrly", "score", "life"}));
  // Names 8.. of the character values stand for the status rows 1..14.
  EXPECT_EQ(ExprCharaVars.Size() - 8, StatusItemTable.Size() - 1);
  // Each system value name pairs with one row of SystemItemTable, so both tables must stay the
  // same length (5).
  EXPECT_EQ(ExprSystemVars.Size(), SystemItemTable.Size());
  // Levels follow the order of ExprOperators: "=" is 2, "+" and "-" are 1, and "*", "/", "%" are
  // 0; an index past the six operators gives -1.
  const int levels[] = {2, 1, 1, 0, 0, 0};
  for (int op = 0; op < 6; ++op) EXPECT_EQ(ExprOperatorLevel(op), levels[op]);
  EXPECT_EQ(ExprOperatorLevel(6), -1);
  // ExprFind returns the index of a keyword in its table, 3 for "sys", or -1 when the keyword is
  // absent.
  EXPECT_EQ(ExprFind(ExprObjects, "sys"), 3);
  EXPECT_EQ(ExprFind(ExprObjects, "xx"), -1);
}

TEST(SheetTables, EffectKinds) {
  // The notes and name tables hold one entry per kind, while the parameter tables are indexed by
  // kind from 1 through the kind count.
  ASSERT_EQ(CharaEffectNotes.Size(), kCharaEffectKindCount);
  ASSERT_EQ(ScrEffectNotes.Size(), kScrEffectKindCount);
  EXPECT_EQ(CharaEffectKindNames.Size(), kCharaEffectKindCount);
  EXPECT_EQ(ScrEffectKindNames.Size(), kScrEffectKindCount);
  // Parameter 0 of every kind carries the same label, and for character effects also the same
  // range of 1..9999.
  for (int k = 1; k <= kCharaEffectKindCount; ++k) {
    EXPECT_EQ(CharaEffectParams[k][0].m_strLabel, "実行時間(1/10s)");
    EXPECT_EQ(CharaEffectParams[k][0].m_nMin, 1);
    EXPECT_EQ(CharaEffectParams[k][0].m_nMax, 9999);
  }
  for (int k = 1; k <= kScrEffectKindCount; ++k)
    EXPECT_EQ(ScrEffectParams[k][0].m_strLabel, "実行時間(1/10s)");
  // Row 0 of both parameter tables stands for no kind, and all its kEffectParamCount labels are
  // empty.
  for (int i = 0; i < kEffectParamCount; ++i) {
    EXPECT_TRUE(CharaEffectParams[0][i].m_strLabel.empty());
    EXPECT_TRUE(ScrEffectParams[0][i].m_strLabel.empty());
  }
  // CharaEffectParam(kind, index) returns one parameter spec; kind 12, parameter 3 has the minimum
  // -16.
  const cEffectParamSpec& lensX = CharaEffectParam(12, 3);
  EXPECT_EQ(lensX.m_strLabel, "ズレX(dot)");
  EXPECT_EQ(lensX.m_nMin, -16);
  EXPECT_EQ(CharaEffectParam(16, 1).m_nMax, 1);  // ぼかし 開始強度 1..1
  EXPECT_EQ(CharaEffectParam(13, 3).m_nDefault, 16);
  EXPECT_EQ(CharaEffectNotes[6],
            "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：巨大キャラには実行速度重視");
  EXPECT_EQ(ScrEffectParam(1, 3).m_nDefault, 640);
  EXPECT_EQ(ScrEffectParam(11, 2).m_nMax, 6400);
  EXPECT_EQ(ScrEffectParam(14, 0).m_strLabel, "");
  // A kind of -1 still yields a spec, one whose m_nMax is 0.
  EXPECT_EQ(CharaEffectParam(-1, 0).m_nMax, 0);
  EXPECT_EQ(ScrEffectNotes[12], "Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ");
}

}  // namespace
