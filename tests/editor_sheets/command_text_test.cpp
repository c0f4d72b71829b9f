/*
 * These tests check the one-line text that the command lists show for each command kind. Each case
 * builds a command with NewCommand, changes fields of its move or shot block or its parameter
 * slots, and compares the line from CmdRowText, or FormatItemCommandRow for item commands, against
 * an exact string. A line reads as the run time, ◆, the kind's name, ◆, then details. "P-" marks
 * parallel commands, and "?" follows a derived time or stands alone when the time is open-ended.
 * CommandTimes pins the formulas behind the derived times, and the names quoted in lines depend on
 * the data the cSheetDataTest fixture provides.
 */
#include "editor/sheets/command_text.h"

#include <functional>

#include "editor/sheets/row_texts.h"
#include "tests/editor_sheets/sheet_test_data.h"

namespace {

// A command of a kind with its parameter list and blocks, then the setter.
cEdCommand Cmd(int kind, const std::function<void(cEdCommand&)>& set = nullptr, int item = 0) {
  // The item flag selects the item-command catalogue. The setter runs after NewCommand because
  // setters dereference m_Move and m_Shot, which must already exist for the kind.
  cEdCommand c = NewCommand(item, kind);
  if (set) set(c);
  return c;
}
// Writes values into existing parameter slots by index and never adds slots, so each index must
// lie inside the list NewCommand sized for the kind.
void Params(cEdCommand& c, std::initializer_list<std::pair<int, int>> values) {
  for (auto& v : values) c.m_Params[v.first] = v.second;
}

struct cCmdCase {
  const char* name;
  cEdCommand cmd;
  const char* expected;
};

class CommandText : public cSheetDataTest {
 protected:
  // The output starts as "old" so that a passing case proves the formatter replaces the string;
  // the "none" case expects it to become empty.
  void Check(const std::vector<cCmdCase>& cases) {
    for (const cCmdCase& c : cases) {
      std::string out = "old";
      // m_IsItemCommand decides which formatter runs, because item commands number their kinds by
      // a separate catalogue.
      if (c.cmd.m_IsItemCommand)
        FormatItemCommandRow(out, 0, c.cmd);
      else
        CmdRowText(out, 0, c.cmd);
      EXPECT_EQ(out, c.expected) << c.name;
    }
  }
};

TEST_F(CommandText, MovementKinds) {
  Check({
      {"wait", Cmd(kCmdWait, [](cEdCommand& c) { c.m_Time = 30; }), "30 ◆ ウエイト ◆"},
      {"wait in parallel", Cmd(kCmdWait, [](cEdCommand& c) { c.m_Time = 30, c.m_Parallel = 1; }),
       "P-30 ◆ ウエイト ◆"},
      {"line by time and speed",
       Cmd(kCmdMoveLine,
           [](cEdCommand& c) { c.m_Time = 20, c.m_Move->m_Direction = 1, c.m_Move->m_Angle = 45; }),
       "20 ◆ 直線移動 ◆ 後45 時20 速10"},
      {"line by speed and distance",
       Cmd(kCmdMoveLine,
           [](cEdCommand& c) {
             // The distance is 4 in the default unit and the speed is 20. The expected "5.3?" is
             // CalcMoveTime(20, 4, 0) = 64 / 2 / 6 ≈ 5.33, printed with one decimal and marked as
             // derived.
             c.m_Move->m_SpeedType = 2, c.m_Move->m_Speed = 20, c.m_Move->m_Distance = 4;
           }),
       "5.3? ◆ 直線移動 ◆ 前 速20 距4"},
      {"line in dots",
       Cmd(kCmdMoveLine,
           [](cEdCommand& c) {
             // A distance of 64 in unit 1 (dots) gives the same 5.3 as 4 in unit 0, so one default
             // unit counts as 16 dots; the line adds "dot" after the distance.
             c.m_Move->m_SpeedType = 2, c.m_Move->m_Speed = 20, c.m_Move->m_Distance = 64,
             c.m_Move->m_Unit = 1;
           }),
       "5.3? ◆ 直線移動 ◆ 前 速20 距64dot"},
      {"line at speed 0",
       Cmd(kCmdMoveLine,
           [](cEdCommand& c) { c.m_Move->m_SpeedType = 2, c.m_Move->m_Speed = 0, c.m_Move->m_Distance = 4; }),
       "0.0? ◆ 直線移動 ◆ 前 速0 距4"},
      {"line to X only",
       Cmd(kCmdMoveLine,
           [](cEdCommand& c) {
             cEdMove& m = *c.m_Move;
             // With m_UseTargetY off, Y prints as "-". Speed type 1 shows the time and distance
             // (時7 距3) instead of the speed.
             m.m_DirType = 1, m.m_UseTargetY = 0, m.m_TargetX = 5, m.m_SpeedType = 1, m.m_Distance = 3,
             c.m_Time = 7;
           }),
       "7 ◆ 直線移動 ◆ 目標(5,-) 時7 距3"},
      {"line to both",
       Cmd(kCmdMoveLine,
           [](cEdCommand& c) { c.m_Move->m_DirType = 1, c.m_Move->m_TargetX = 5, c.m_Move->m_TargetY = -6; }),
       "0 ◆ 直線移動 ◆ 目標(5,-6) 時0 速10"},
      {"line to Y only",
       Cmd(kCmdMoveLine,
           [](cEdCommand& c) {
             // Only the X flag is cleared here, so X prints as "-" and the default Y of 6 is
             // shown.
             c.m_Move->m_DirType = 1, c.m_Move->m_UseTargetX = 0, c.m_Move->m_TargetY = 6;
           }),
       "0 ◆ 直線移動 ◆ 目標(-,6) 時0 速10"},
      {"line to neither",
       Cmd(kCmdMoveLine,
           [](cEdCommand& c) {
             // With both flags off, the target still appears, as "(-,-)".
             c.m_Move->m_DirType = 1, c.m_Move->m_UseTargetX = 0, c.m_Move->m_UseTargetY = 0;
           }),
       "0 ◆ 直線移動 ◆ 目標(-,-) 時0 速10"},
      {"ground",
       Cmd(kCmdMoveGround,
           [](cEdCommand& c) {
             // Ground movement with speed type 1 shows the time and the distance in dots; no speed
             // is printed.
             c.m_Time = 12, c.m_Move->m_SpeedType = 1, c.m_Move->m_Distance = 40, c.m_Move->m_Unit = 1;
           }),
       "12 ◆ 地上折り返し移動 ◆ 時12 距40dot"},
      {"circle by time",
       Cmd(kCmdMoveCircle, [](cEdCommand& c) { c.m_Time = 30, c.m_Move->m_Distance = 360; }),
       "30 ◆ 円移動 ◆ 時30 角0～360"},
      {"circle by speed",
       Cmd(kCmdMoveCircle,
           [](cEdCommand& c) {
             // CalcCircleTime(450, 90, 10) = (450 − 90) / 10 × 10 / 6 = 60, so the time prints as
             // "60.0?" and the sweep as 角90～450.
             c.m_Move->m_SpeedType = 1, c.m_Move->m_Angle = 90, c.m_Move->m_Distance = 450;
           }),
       "60.0? ◆ 円移動 ◆ 速10 角90～450"},
      {"charge", Cmd(kCmdMoveCharge, [](cEdCommand& c) { c.m_Time = 5, c.m_Move->m_Speed = 30; }),
       "5 ◆ 突撃移動 ◆ 時5 速30"},
      {"homing", Cmd(kCmdMoveHoming, [](cEdCommand& c) { c.m_Time = 5; }), "5 ◆ 誘導移動 ◆ 時5 速10"},
      {"avoid to a target whatever the flags",
       Cmd(kCmdMoveAvoid,
           [](cEdCommand& c) {
             // Avoid movement prints both target coordinates even though m_UseTargetX is 0, unlike
             // line movement.
             c.m_Time = 10, c.m_Move->m_DirType = 1, c.m_Move->m_UseTargetX = 0, c.m_Move->m_TargetX = 2,
             c.m_Move->m_TargetY = 3;
           }),
       "10 ◆ 画面外回避移動 ◆ 目標(2,3) 時10 速10"},
      {"avoid by direction", Cmd(kCmdMoveAvoid, [](cEdCommand& c) { c.m_Move->m_Direction = 12; }),
       "0 ◆ 画面外回避移動 ◆ 入力方向 時0 速10"},
      {"disable", Cmd(kCmdMoveDisable, [](cEdCommand& c) { c.m_Time = 15; }), "15 ◆ 移動の無効化 ◆"},
      {"turn",
       Cmd(kCmdTurn,
           [](cEdCommand& c) {
             // Parameter 0 selects the facing rule; value 2 is the one whose name is
             // "ターゲットがいる方を向く".
             Params(c, {{0, 2}});
           }),
       "0 ◆ 向き変更 ◆ ターゲットがいる方を向く"},
      {"jump",
       Cmd(kCmdJump,
           [](cEdCommand& c) {
             // A jump's run time cannot be known ahead, so it prints "?"; parameter 2 is the
             // height.
             Params(c, {{2, 5}});
           }),
       "? ◆ ジャンプ ◆ 高さ5"},
      {"jump by inertia in parallel",
       Cmd(kCmdJump,
           [](cEdCommand& c) {
             // Parameter 0 = 2 makes the height a range from parameter 4 to parameter 2, giving
             // "3～8", and m_Parallel adds "P-" before the "?".
             c.m_Parallel = 1, Params(c, {{0, 2}, {2, 8}, {4, 3}});
           }),
       "P-? ◆ ジャンプ ◆ 高さ3～8"},
  });
}

TEST_F(CommandText, ShotsSummonsAndFlows) {
  Check({
      {"shot",
       Cmd(kCmdShot,
           [](cEdCommand& c) {
             cEdShot& s = *c.m_Shot;
             // Formation 2 prints as 拡散, and the count shows the clone count in parentheses:
             // 数3(1).
             c.m_Time = 10, s.m_Formation = 2, s.m_Count = 3, s.m_CloneCount = 1, s.m_Angle = 15,
             s.m_Speed = 40;
             // Move type 1 appends the aim text "主人公を狙う" at the end of the line.
             s.m_Power = 10, s.m_MoveType = 1;
           }),
       "10 ◆ ショット ◆ 拡散 数3(1) 前15 速40 威10 主人公を狙う"},
      {"sword", Cmd(kCmdSword, [](cEdCommand& c) { c.m_Time = 4, c.m_Shot->m_Power = 25; }),
       "4 ◆ ソード ◆ 剣 威25"},
      {"block erased", Cmd(kCmdSummonBlock, [](cEdCommand& c) { c.m_Shot->m_SummonType = 1; }),
       "0 ◆ ブロック召喚 ◆ ブロックを消す"},
      {"block summoned", Cmd(kCmdSummonBlock, [](cEdCommand& c) { c.m_Shot->m_SummonNo = 2; }),
       "0 ◆ ブロック召喚 ◆ 「002 レンガ」"},
      {"chara summoned", Cmd(kCmdSummonChara, [](cEdCommand& c) { c.m_Shot->m_SummonNo = 1; }),
       "0 ◆ キャラ召喚 ◆ 「001 スライム」"},
      {"item summoned from the stage",
       Cmd(kCmdSummonItem, [](cEdCommand& c) { c.m_Shot->m_SummonPalette = 1, c.m_Shot->m_SummonNo = 4; }),
       "0 ◆ アイテム召喚 ◆ 「004 鍵」"},
      {"flow by id",
       Cmd(kCmdFlowOp,
           [](cEdCommand& c) {
             // Parameter 1 = 2 selects the ID mode, and parameter 2 holds the ID; ID 3 prints as
             // "(C)".
             Params(c, {{1, 2}, {2, 3}});
           }),
       "0 ◆ フローの操作 ◆ 開始 IDで指定(C)"},
      {"this flow",
       Cmd(kCmdFlowOp,
           [](cEdCommand& c) {
             // Parameter 0 = 1 is the end operation, and the default target is the flow itself.
             Params(c, {{0, 1}});
           }),
       "0 ◆ フローの操作 ◆ 終了 このフロー"},
      {"stage clear", Cmd(kCmdStageClear), "0 ◆ ステージクリア ◆"},
      {"game wait",
       Cmd(kCmdGameWait,
           [](cEdCommand& c) {
             // The run time of a game wait is parameter 0 itself.
             Params(c, {{0, 50}});
           }),
       "50 ◆ ゲームウエイト ◆"},
      {"message until a key",
       Cmd(kCmdMessage, [](cEdCommand& c) { c.m_Text = "こんにちは", c.m_Parallel = 1; }),
       "? ◆ メッセージ ◆ こんにちは"},
      {"message until the end",
       Cmd(kCmdMessage,
           [](cEdCommand& c) {
             // Parameter 6 = 1 waits until the end, which prints "P-∞" even though m_Parallel is
             // not set. The key-wait case above prints plain "?" despite m_Parallel = 1.
             c.m_Text = "やあ", Params(c, {{6, 1}});
           }),
       "P-∞ ◆ メッセージ ◆ やあ"},
      {"message timed",
       Cmd(kCmdMessage,
           [](cEdCommand& c) {
             // Parameter 6 = 2 makes the message timed, with parameter 7 as its time.
             c.m_Text = "x", c.m_Parallel = 1, Params(c, {{6, 2}, {7, 30}});
           }),
       "P-30 ◆ メッセージ ◆ x"},
      {"warp by direction",
       Cmd(kCmdWarp, [](cEdCommand& c) { c.m_Move->m_Direction = 1, c.m_Move->m_Distance = 5; }),
       "0 ◆ ワープ ◆ 方向と距離で指定 後 距5"},
      {"warp to a point",
       Cmd(kCmdWarp,
           [](cEdCommand& c) {
             // Direction type 2 places by a target point, and target type 1 makes the coordinates
             // absolute.
             c.m_Move->m_DirType = 2, c.m_Move->m_TargetType = 1, c.m_Move->m_TargetX = 10,
             c.m_Move->m_TargetY = 3;
           }),
       "0 ◆ ワープ ◆ 目標座標で指定 絶対座標 (10,3)"},
      {"target",
       Cmd(kCmdSetTarget,
           [](cEdCommand& c) {
             Params(c, {{0, 2}});
           }),
       "0 ◆ ターゲットの設定 ◆ 最も近いキャラ"},
      {"giant 1",
       Cmd(kCmdStatusOp2,
           [](cEdCommand& c) {
             // Parameter 1 = 5 is 巨大化, and value 1 of that state prints as しない.
             Params(c, {{1, 5}, {2, 1}});
           }),
       "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を しない にする"},
      {"giant 10",
       Cmd(kCmdStatusOp2,
           [](cEdCommand& c) {
             // Value 10 of the same state prints as ×100, and object 1 puts ターゲット in front.
             Params(c, {{0, 1}, {1, 5}, {2, 10}});
           }),
       "0 ◆ ステータスの操作2 ◆ ターゲット の 巨大化 を ×100 にする"},
      {"system state",
       Cmd(kCmdStatusOp2,
           [](cEdCommand& c) {
             // Object 2 is the system, so the line has no "… の" subject and parameter 2 names a
             // system state instead.
             Params(c, {{0, 2}, {2, 1}});
           }),
       "0 ◆ ステータスの操作2 ◆ 横スクロール を オートスクロール にする"},
      {"get item",
       Cmd(kCmdGetItem,
           [](cEdCommand& c) {
             Params(c, {{1, 1}});
           }),
       "0 ◆ アイテムの取得 ◆ 「001 コイン」"},
  });
}

TEST_F(CommandText, GraphicsEffectsAndSounds) {
  Check({
      {"graphic", Cmd(kCmdChangeGraphic), "0 ◆ グラフィックの変更 ◆"},
      {"anime set", Cmd(kCmdChangeAnimeSet), "0 ◆ 基本アニメセットの変更 ◆ 標準"},
      {"anime",
       Cmd(kCmdRunAnime,
           [](cEdCommand& c) {
             // The time, 15, is not set here; it comes from the anime's frames in the fixture
             // data, which the cap test below changes.
             Params(c, {{0, 1}});
           }),
       "15 ◆ アニメの実行 ◆ 歩き"},
      {"no effect", Cmd(kCmdRunEffect), "P-0 ◆ ◆ エフェクトの実行 ◆ エフェクトの消去"},
      {"effect",
       Cmd(kCmdRunEffect,
           [](cEdCommand& c) {
             // The effect's time, 7, likewise comes from the fixture's entry for effect 1 rather
             // than from the command.
             Params(c, {{0, 1}});
           }),
       "7 ◆ エフェクトの実行 ◆ 爆発"},
      {"chara effect back and forth",
       Cmd(kCmdRunCharaEffect,
           [](cEdCommand& c) {
             Params(c, {{0, 1}, {1, 2}, {2, 1}});
           }),
       "24 ◆ キャラエフェクトの実行 ◆ 点滅 往復実行 ループ実行"},
      {"no chara effect", Cmd(kCmdRunCharaEffect), "0 ◆ キャラエフェクトの実行 ◆ なし"},
      {"screen effect reversed",
       Cmd(kCmdRunScrEffect,
           [](cEdCommand& c) {
             Params(c, {{0, 1}, {1, 1}});
           }),
       "20 ◆ 画面エフェクトの実行 ◆ 揺れ 反転実行"},
      {"no picture", Cmd(kCmdShowPicture), "P-0 ◆ ◆ ピクチャーの表示 ◆ ピクチャーの消去"},
      {"picture timed",
       Cmd(kCmdShowPicture,
           [](cEdCommand& c) {
             // Parameter 8 = 2 makes the picture timed, with parameter 9 = 40 as its run time.
             Params(c, {{0, 1}, {8, 2}, {9, 40}});
           }),
       "40 ◆ ピクチャーの表示 ◆ 看板"},
      {"picture until a key",
       Cmd(kCmdShowPicture,
           [](cEdCommand& c) {
             // Without parameter 8, the picture waits for a key and its time prints as "?".
             Params(c, {{0, 1}});
           }),
       "? ◆ ピクチャーの表示 ◆ 看板"},
      {"colour",
       Cmd(kCmdScreenColor,
           [](cEdCommand& c) {
             Params(c, {{0, 255}, {3, 50}, {5, 10}});
           }),
       "10 ◆ 画面の色を変更 ◆ R255 G0 B0 50%"},
      {"colour flash",
       Cmd(kCmdScreenColor,
           [](cEdCommand& c) {
             // Parameter 6 = 1 flashes the colour parameter 7 times, so the time is 10 × 3 = 30
             // and "瞬間表示 × 3" is appended.
             Params(c, {{0, 255}, {3, 50}, {5, 10}, {6, 1}, {7, 3}});
           }),
       "30 ◆ 画面の色を変更 ◆ R255 G0 B0 50% 瞬間表示 × 3"},
      {"colour back",
       Cmd(kCmdScreenColor,
           [](cEdCommand& c) {
             // Parameter 4 = 1 restores the colour, so the RGB and percent are left out of the
             // line.
             Params(c, {{4, 1}, {5, 10}});
           }),
       "10 ◆ 画面の色を変更 ◆ 元に戻す"},
      {"background",
       Cmd(kCmdChangeBack,
           [](cEdCommand& c) {
             // Parameter 0 picks background 2, and parameter 1 = 2 is the toggle action.
             Params(c, {{0, 2}, {1, 2}});
           }),
       "0 ◆ 背景の変更 ◆ 2番 を 反転(表示⇔非表示)"},
      {"sound",
       Cmd(kCmdPlaySound,
           [](cEdCommand& c) {
             Params(c, {{0, 1}});
           }),
       "0 ◆ 効果音の再生 ◆ ジャンプ音"},
      {"bgm",
       Cmd(kCmdPlayBgm,
           [](cEdCommand& c) {
             Params(c, {{0, 1}});
           }),
       "0 ◆ BGMの再生 ◆ 草原"},
      {"code", Cmd(kCmdRunCode, [](cEdCommand& c) { c.m_Text = "hp = 1"; }), "0 ◆ コードの実行 ◆ hp = 1"},
      {"none", Cmd(kCmdNone), ""},
  });
}

TEST_F(CommandText, StatusOperation) {
  Check({
      {"status plus a constant",
       Cmd(kCmdStatusOp,
           [](cEdCommand& c) {
             // The parameter indexes here select the subject, the status, the operator and the
             // right-hand constant: own HP plus 10.
             Params(c, {{4, 1}, {5, 1}, {7, 10}});
           }),
       "0 ◆ ステータスの操作 ◆ 自分 の HP を ＋ 10"},
      {"variable set to a random value",
       Cmd(kCmdStatusOp,
           [](cEdCommand& c) {
             // Parameter 8 = 1 makes the right side a random range from parameter 8 to parameter
             // 9, printed as "1～6".
             Params(c, {{0, 1}, {2, 7}, {6, 1}, {8, 1}, {9, 6}});
           }),
       "0 ◆ ステータスの操作 ◆ 「007 A」を ＝ 1～6"},
      {"system value times a status in percent",
       Cmd(kCmdStatusOp,
           [](cEdCommand& c) {
             // Parameter 14 = 1 ends the right-hand status with "%".
             Params(c, {{3, 2}, {4, 3}, {5, 3}, {6, 2}, {12, 1}, {13, 2}, {14, 1}});
           }),
       "0 ◆ ステータスの操作 ◆ スコア を × ターゲット の SP%"},
      {"chara variable minus a stage variable",
       Cmd(kCmdStatusOp,
           [](cEdCommand& c) {
             // A chara variable prints as "number キャラ変数-number" without zero padding, while the
             // stage variable uses its three-digit palette form.
             Params(c, {{2, 2}, {3, 1}, {5, 2}, {6, 3}, {10, 1}, {11, 3}});
           }),
       "0 ◆ ステータスの操作 ◆ ターゲット の 「2 キャラ変数-2」を － 「003 扉」"},
      {"right chara variable",
       Cmd(kCmdStatusOp,
           [](cEdCommand& c) {
             Params(c, {{4, 2}, {5, 4}, {6, 2}, {11, 5}});
           }),
       "0 ◆ ステータスの操作 ◆ 自分 の SP を ÷ 自分 の 「5 キャラ変数-5」"},
      {"right system value",
       Cmd(kCmdStatusOp,
           [](cEdCommand& c) {
             Params(c, {{4, 2}, {5, 6}, {6, 2}, {12, 2}, {13, 4}});
           }),
       "0 ◆ ステータスの操作 ◆ 自分 の SP を X ％ 残り人数"},
  });
}

TEST_F(CommandText, ItemCommandsUseTheirCatalogue) {
  Check({
      {"flow change", Cmd(kItemCmdChangeFlow, nullptr, 1), "0 ◆ フローの変更 ◆"},
      {"stage clear", Cmd(2, nullptr, 1), "0 ◆ ステージクリア ◆"},
      {"sound",
       Cmd(
           19,
           [](cEdCommand& c) {
             Params(c, {{0, 1}});
           },
           1),
       "0 ◆ 効果音の再生 ◆ ジャンプ音"},
      {"code",
       Cmd(
           21, [](cEdCommand& c) { c.m_Text = "sys.time = 5"; }, 1),
       "0 ◆ コードの実行 ◆ sys.time = 5"},
  });
}

// Indexes no list reaches show "[n]"; a command missing its block or its
// parameters still gets a line.
TEST_F(CommandText, UnreachableNamesShowTheirNumber) {
  // Built without NewCommand, this shot has no shot block and no parameters, yet it must still
  // format with default values.
  cEdCommand bare;
  bare.m_Kind = kCmdShot;
  Check({
      {"sound",
       Cmd(kCmdPlaySound,
           [](cEdCommand& c) {
             // Sound index 5 lies beyond the fixture's list, so its name prints as "[5]".
             Params(c, {{0, 5}});
           }),
       "0 ◆ 効果音の再生 ◆ [5]"},
      {"palette",
       Cmd(kCmdGetItem,
           [](cEdCommand& c) {
             // Palette entry 9 is beyond the entries, so the zero-padded index stays and the name
             // shows as "[9]".
             Params(c, {{0, 1}, {1, 9}});
           }),
       "0 ◆ アイテムの取得 ◆ 「009 [9]」"},
      {"palette kind",
       Cmd(kCmdGetItem,
           [](cEdCommand& c) {
             // Palette kind 3 is not a known kind, so the name shows the kind as "[3]" and the
             // index stays at 000.
             Params(c, {{0, 3}});
           }),
       "0 ◆ アイテムの取得 ◆ 「000 [3]」"},
      {"state",
       Cmd(kCmdStatusOp2,
           [](cEdCommand& c) {
             Params(c, {{1, 7}, {2, 2}});
           }),
       "0 ◆ ステータスの操作2 ◆ 自分 の [7] を [2] にする"},
      {"operator and chara variable",
       Cmd(kCmdStatusOp,
           [](cEdCommand& c) {
             // Each out-of-list value prints as its own number in brackets: the chara variable 9,
             // the operator 7 and the right-side type 4.
             Params(c, {{2, 9}, {5, 7}, {6, 4}});
           }),
       "0 ◆ ステータスの操作 ◆ 自分 の 「[9]」を [7] [4]"},
      {"message mode",
       Cmd(kCmdMessage,
           [](cEdCommand& c) {
             // Message mode 3 is unknown, so the time field itself shows "[3]"; the empty text
             // leaves nothing after the last ◆.
             Params(c, {{6, 3}});
           }),
       "[3] ◆ メッセージ ◆ "},
      {"shot without its block", bare, "0 ◆ ショット ◆ 直進A 数0(0) 前 速0 威0 直進"},
      {"kind past the catalogue", Cmd(40), ""},
  });
}

// The expected values follow two formulas. A move takes distance in dots × 10 ÷ speed ÷ 6, and a
// circle takes (end − start) ÷ speed × 10 ÷ 6. A speed of 0 gives 0 rather than dividing, and a
// backwards sweep gives a negative time.
TEST(CommandTimes, DerivedRunTimes) {
  EXPECT_DOUBLE_EQ(CalcMoveTime(0, 4, 0), 0.0);
  EXPECT_NEAR(CalcMoveTime(20, 4, 0), 64.0 / 2 / 6, 1e-12);
  EXPECT_NEAR(CalcMoveTime(20, 64, 1), 64.0 / 2 / 6, 1e-12);
  EXPECT_DOUBLE_EQ(CalcCircleTime(360, 0, 0), 0.0);
  EXPECT_NEAR(CalcCircleTime(450, 90, 10), 60.0, 1e-12);
  EXPECT_NEAR(CalcCircleTime(0, 360, 7), -360.0 / 7 * 10 / 6, 1e-12);
}

TEST_F(CommandText, AnimeTimeIsCappedAt9999) {
  // Two frames of 6000 each sum past four digits, and the line must show 9999 instead.
  Database.m_vAnime[1].m_vFrames[0].m_nTime = 6000;
  Database.m_vAnime[1].m_vFrames[1].m_nTime = 6000;
  Check({{"anime",
          Cmd(kCmdRunAnime,
              [](cEdCommand& c) {
                Params(c, {{0, 1}});
              }),
          "9999 ◆ アニメの実行 ◆ 歩き"}});
}

}  // namespace
