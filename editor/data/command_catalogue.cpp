/*
 * Holds the command catalogue and the name tables. The flow catalogue is written out in full, and
 * the item catalogue is derived from it when the program starts. FindCommandKind and
 * CommandFlowKind read both catalogues, and CommandUsesMove and CommandUsesShot turn a flow kind
 * into the block the command holds. Several tables are built from tables defined earlier in this
 * file, so the order of definitions here is part of the code's correctness.
 */
#include "editor/data/command_catalogue.h"

// The index is the kind constant and the number is that kind's parameter count, which Validate and
// NewCommand size m_Params to; record 0 is the empty kind.
const cVector<cCommandKind> CommandCatalog = {
    {"", 0},
    {"ウエイト", 0},
    {"直線移動", 0},
    {"地上折り返し移動", 0},
    {"円移動", 0},
    {"突撃移動", 0},
    {"誘導移動", 0},
    {"画面外回避移動", 0},
    {"移動の無効化", 0},
    {"向き変更", 1},
    {"ジャンプ", 5},
    {"ショット", 0},
    {"ソード", 0},
    {"ブロック召喚", 0},
    {"キャラ召喚", 0},
    {"アイテム召喚", 0},
    {"フローの操作", 3},
    {"ステージクリア", 5},
    {"ゲームウエイト", 1},
    {"メッセージ", 10},
    {"ワープ", 0},
    {"ターゲットの設定", 10},
    {"ステータスの操作", 18},
    {"ステータスの操作2", 3},
    {"アイテムの取得", 2},
    {"グラフィックの変更", 3},
    {"基本アニメセットの変更", 1},
    {"アニメの実行", 1},
    {"エフェクトの実行", 8},
    {"キャラエフェクトの実行", 3},
    {"画面エフェクトの実行", 3},
    {"ピクチャーの表示", 11},
    {"画面の色を変更", 8},
    {"背景の変更", 2},
    {"効果音の再生", 1},
    {"BGMの再生", 2},
    {"コードの実行", 0},
};

namespace {
// Item kinds 2 to 21 are the flow kinds 17 to 36 under the same names.
cVector<cCommandKind> BuildItemCatalog() {
  // Item kind 0 is empty and kind 1 is the item-only flow change with 2 parameters. Flow kinds 17
  // to 36 are then appended as item kinds 2 to 21, making 22 records; for example, item kind 9 is
  // flow kind 24, "アイテムの取得", with 2 parameters.
  cVector<cCommandKind> items = {{"", 0}, {"フローの変更", 2}};
  for (int k = kCmdStageClear; k < kCommandKindCount; ++k) items.push_back(CommandCatalog[k]);
  return items;
}
}  // namespace

// This must stay below CommandCatalog, because BuildItemCatalog reads it while the globals are
// being built.
const cVector<cCommandKind> ItemCommandCatalog = BuildItemCatalog();

// Returns a pointer into a table that is never changed; negative or too-large kinds give null.
const cCommandKind* FindCommandKind(int is_item, int kind) {
  const cVector<cCommandKind>& catalogue = is_item ? ItemCommandCatalog : CommandCatalog;
  return catalogue.InRange(kind) ? &catalogue[kind] : nullptr;
}

// Examples: flow kind 36 gives 36, item kind 21 gives 36, item kind 0 gives 0, and item kind 1 or
// 22 gives -1.
int CommandFlowKind(int is_item, int kind) {
  if (!is_item) return kind >= 0 && kind < kCommandKindCount ? kind : -1;
  if (kind == 0) return kCmdNone;
  if (kind > kItemCmdChangeFlow && kind < kItemCommandKindCount) return kind + kItemCommandOffset;
  return -1;
}

// Flow kinds 2 to 8 and 20.
bool CommandUsesMove(int flow_kind) {
  return (flow_kind >= kCmdMoveLine && flow_kind <= kCmdMoveDisable) || flow_kind == kCmdWarp;
}
// Flow kinds 11 to 15; -1 and item-only kinds fall outside this range.
bool CommandUsesShot(int flow_kind) { return flow_kind >= kCmdShot && flow_kind <= kCmdSummonItem; }

// Each record holds the name, the value range, the constant operand range, and three switches. The
// position of a record is the stored status index, which the upgrades in command.cpp shift.
const cVector<cStatusItem> StatusItemTable = {
    {"キャラ変数", -999999, 999999, -999999, 999999, 0, 0, 1},
    {"HP", 0, 999999, -999999, 999999, 0, 1, 1},
    {"SP", 0, 999999, -999999, 999999, 0, 1, 1},
    {"最大HP", 0, 999999, -999999, 999999, 0, 0, 1},
    {"最大SP", 0, 999999, -999999, 999999, 0, 0, 1},
    {"キャラID", 0, 99, -99, 99, 0, 0, 0},
    {"Z座標", 0, 8, -8, 8, 0, 0, 0},
    {"マーク番号", 0, 119, -121, 119, 0, 0, 0},
    {"視界範囲(hbl)", 0, 40, -40, 40, 0, 0, 1},
    {"体当たりの威力", -999999, 999999, -999999, 999999, 0, 0, 1},
    {"体当たりの衝撃", -20, 20, -20, 20, 0, 0, 1},
    {"防御力", 0, 999999, -999999, 999999, 0, 0, 1},
    {"衝撃耐性", 0, 20, -20, 20, 0, 0, 1},
    {"止まりやすさ", 0, 200, -200, 200, 0, 0, 1},
    {"獲得スコア", -999999, 999999, -999999, 999999, 0, 0, 1},
};

// The status items of the system object, indexed the same way as StatusItemTable.
const cVector<cStatusItem> SystemItemTable = {
    {"時間", 0, 999, -999, 999, 0, 0, 1},
    {"横スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"縦スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"スコア", 0, 999999, -999999, 999999, 0, 0, 1},
    {"残り人数", 0, 99, -99, 99, 0, 0, 1},
};

// Defined before the state tables, which copy them (one translation unit
// builds its globals in order).
const cVector<std::string> FlightNames = {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)",
                                          "ON (ブロックに当たると即死)"};
const cVector<std::string> InvincibleNames = {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)"};
// Ten names, one for each giant value from 1 to 10.
const cVector<std::string> GiantNames = {"しない", "×4",  "×9",  "×16", "×25",
                                         "×36",    "×49", "×64", "×81", "×100"};

namespace {
// Defined here because the state tables below copy it when they are built.
const cVector<std::string> kOffOn = {"OFF", "ON"};
}

// For example, 巨大化 has offset 1, so picking "×4" at combo index 1 stores 2. 消滅 has a single name
// and the range 0 to 0.
const cVector<cStateItem> CharaStateTable = {
    {"消滅", 0, 0, 0, {"ON"}},
    {"透明", 0, 1, 0, kOffOn},
    {"向き固定", 0, 1, 0, kOffOn},
    {"飛行", 0, 3, 0, FlightNames},
    {"無敵", 0, 2, 0, InvincibleNames},
    {"巨大化", 1, 10, 1, GiantNames},
    {"オートスクロールとシンクロ", 0, 1, 0, kOffOn},
};

const cVector<cStateItem> SystemStateTable = {
    {"横スクロール", 0, 1, 0, {"主人公の位置に合わせてスクロール", "オートスクロール"}},
    {"縦スクロール", 0, 1, 0, {"主人公の位置に合わせてスクロール", "オートスクロール"}},
};

// Twenty timings, indexed by a flow's m_Trigger.
const cVector<std::string> TriggerNames = {
    "常時",
    "ダメージを受けた時",
    "衝撃を受けた時",
    "死亡した時",
    "キャラに当たった時",
    "ブロックキャラに当たった時",
    "ブロックキャラに乗っている時",
    "ショットに当たった時",
    "アイテムに当たった時",
    "ブロックに当たった時",
    "自分の左右にブロックが当たった時",
    "自分の左にブロックが当たった時",
    "自分の右にブロックが当たった時",
    "自分の上下にブロックが当たった時",
    "自分の上にブロックが当たった時",
    "自分の下にブロックが当たった時",
    "主人公に乗られている時",
    "キャラに乗られている時",
    "ステージ開始前",
    "なし（フローの操作コマンドで実行）",
};

namespace {
// first, then the 26 letters from letter on.
cVector<std::string> LetterNames(const char* first, char letter) {
  // Gives 27 names: first, then 26 single letters counted up from letter, so 'A' yields "A" to
  // "Z".
  cVector<std::string> names = {first};
  for (int i = 0; i < 26; ++i) names.push_back(std::string(1, char(letter + i)));
  return names;
}
}  // namespace

const cVector<std::string> FlowIdNames = LetterNames("-", 'A');
const cVector<std::string> FlowGroupNames = LetterNames("-", 'a');

const cVector<std::string> TurnNames = {"左を向く",
                                        "右を向く",
                                        "ターゲットがいる方を向く",
                                        "ターゲットがいる方の逆を向く",
                                        "最後にブロックが当たった方を向く",
                                        "最後にブロックが当たった方の逆を向く"};
const cVector<std::string> JumpHeightNames = {"高さがキーで調節できない",
                                              "高さがキーで調節できる(主人公のみ有効)",
                                              "慣性移動速度に応じて高さを決定(主人公のみ有効)"};
const cVector<std::string> FlowOpNames = {"開始", "終了", "一時停止", "再開", "削除", "永久停止"};
const cVector<std::string> FlowTargetNames = {"このフロー", "このフロー以外全て", "IDで指定"};
const cVector<std::string> StageClearNames = {"次のステージへ", "番号で指定", "ワールドクリア"};
const cVector<std::string> MessagePosNames = {"画面中央に表示",     "自分の上に表示",   "自分の下に表示",
                                              "自分の中心に表示",   "主人公の上に表示", "主人公の下に表示",
                                              "主人公の中心に表示", "画面座標で指定",   "ステージ座標で指定"};
const cVector<std::string> MessageTimeNames = {"進行キーが押されるまで表示", "ステージ終了まで表示",
                                               "時間で指定"};
// A copy made when the program starts; it depends on MessageTimeNames being defined above it.
const cVector<std::string> PictureTimeNames = MessageTimeNames;
const cVector<std::string> TargetNames = {"主人公", "自分", "最も近いキャラ", "キャラ(キャラIDで指定)"};
const cVector<std::string> TargetRangeNames = {"全範囲（画面内のキャラ優先）", "全範囲", "画面内のみ"};
const cVector<std::string> EffectPosNames = {"画面中央に表示", "キャラの中心に表示", "主人公の中心に表示",
                                             "画面座標で指定", "ステージ座標で指定"};
const cVector<std::string> RunModeNames = {"通常実行", "反転実行", "往復実行"};
const cVector<std::string> BackShowNames = {"表示", "非表示", "反転(表示⇔非表示)"};
const cVector<std::string> CalcModeNames = {"通常の計算", "最大値に対する％で指定", "現在値に対する％で指定"};
// Seven operators, in the order stored by the status operations.
const cVector<std::string> OperatorNames = {"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％"};
const cVector<std::string> ItemFlowOpNames = {"追加", "変更", "削除"};
// Index 0, "全て削除", comes before the letters A to Z.
const cVector<std::string> ItemFlowIdNames = LetterNames("全て削除", 'A');

const cVector<std::string> ObjectNames = {"自分", "ターゲット", "システム"};
const cVector<std::string> CharaObjectNames = {"自分", "ターゲット"};
const cVector<std::string> HeroObjectNames = {"主人公", "ターゲット", "システム"};
const cVector<std::string> HeroCharaObjectNames = {"主人公", "ターゲット"};
const cVector<std::string> LeftOperandNames = {"ステータス", "変数"};
const cVector<std::string> RightOperandNames = {"定数", "乱数", "ステータス", "変数"};
const cVector<std::string> VarScopeNames = {"コモン変数", "ステージ変数"};
const cVector<std::string> PalettePickNames = {"コモンパレット", "ステージパレット"};
const cVector<std::string> CommonPaletteOnlyNames = {"コモンパレット"};
