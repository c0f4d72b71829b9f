/*
 * Holds the tables the database pages read for character-effect and screen-effect kinds: one note
 * per kind and five parameter descriptions per kind. Row 0 of each parameter table is left unused
 * so that a kind indexes its own row directly. The two accessors bound-check both the kind and the
 * parameter index and fall back to one shared unused description, so callers never index outside a
 * table.
 */
#include "editor/data/effect_kind_params.h"

namespace {
// The all-empty description: both accessors return it for anything outside their tables, and it
// fills every unused parameter slot. It has static storage, so the references the accessors return
// stay valid.
const cEffectParamSpec kUnused = {"", 0, 0, 0};
// Every kind's first parameter is its run time.
cEffectParamSpec RunTime(int16_t def) { return {"実行時間(1/10s)", 1, 9999, def}; }
}  // namespace

// Sixteen notes, one per character-effect kind at index kind - 1, so their count has to stay equal
// to kCharaEffectKindCount.
const cVector<std::string> CharaEffectNotes = {
    "Direct3D有効時：遅い\nDirect3D無効時：遅い",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：やや遅い\nDirect3D無効時：遅い",
    "Direct3D有効時：やや遅い\nDirect3D無効時：遅い",
    "Direct3D有効時：速い\nDirect3D無効時：速い",
    "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：巨大キャラには実行速度重視",
    "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：やや遅い。巨大キャラには描画精度重視",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：やや遅い\nDirect3D無効時：遅い",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：遅い\nDirect3D無効時：遅い",
    "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→やや遅い",
    "Direct3D有効時：画面エフェクト実行中は遅い\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→遅過ぎ",
    "Direct3D有効時：遅い\nDirect3D無効時：画面が16bit色以上だとやや遅い",
    "Direct3D有効時：遅い\nDirect3D無効時：画面が16bit色以上でのみ有効。遅い",
};

// Seventeen rows: row 0 is unused, then row k describes kind k. Each description holds a label,
// the two ends of its range and, last, the default (RunTime passes def there). For example, kind
// 2's third parameter runs from 0 to 999 and starts at 32.
const cEffectParamSpec CharaEffectParams[kCharaEffectKindCount + 1][kEffectParamCount] = {
    {kUnused, kUnused, kUnused, kUnused, kUnused},
    {RunTime(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, kUnused, kUnused},
    {RunTime(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, kUnused},
    {RunTime(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, kUnused},
    {RunTime(5), {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 4}, kUnused},
    {RunTime(5), {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 4}, kUnused},
    {RunTime(10), {"点滅間隔(1/60s)", 1, 9999, 2}, kUnused, kUnused, kUnused},
    {RunTime(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, kUnused, kUnused},
    {RunTime(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, kUnused, kUnused},
    {RunTime(10), {"開始位置(dot)", 0, 9999, 0}, {"終了位置(dot)", 0, 9999, 256}, kUnused, kUnused},
    {RunTime(5), {"開始半径(dot)", 0, 32, 32}, {"終了半径(dot)", 0, 32, 0}, kUnused, kUnused},
    {RunTime(10), {"開始幅(dot)", 0, 320, 32}, {"終了幅(dot)", 0, 320, 64}, kUnused, kUnused},
    {RunTime(10),
     {"開始距離", 0, 100, 100},
     {"終了距離", 0, 100, 5},
     {"ズレX(dot)", -16, 16, 0},
     {"ズレY(dot)", -16, 16, 0}},
    {RunTime(10), {"開始合成度", 1, 4, 1}, {"終了合成度", 1, 4, 1}, {"色", 16, 207, 16}, kUnused},
    {RunTime(10), {"点滅間隔(1/60s)", 1, 9999, 9999}, kUnused, kUnused, kUnused},
    {RunTime(10), {"開始強度", 1, 16, 1}, {"終了強度", 1, 16, 8}, kUnused, kUnused},
    {RunTime(10), {"開始強度", 1, 1, 1}, {"終了強度", 1, 4, 4}, kUnused, kUnused},
};

// Thirteen notes, one per screen-effect kind at index kind - 1, matching kScrEffectKindCount.
const cVector<std::string> ScrEffectNotes = {
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い",
    "Direct3D有効時：遅い\nDirect3D無効時：遅い",
    "Direct3D有効時：速い\nDirect3D無効時：速い",
    "Direct3D有効時：\nDirect3D無効時：遅い",
    "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅過ぎ",
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ",
};

// Row 0 is unused and rows 1 to 13 describe the screen-effect kinds, laid out as in
// CharaEffectParams. A kind with fewer than five parameters fills the rest with kUnused.
const cEffectParamSpec ScrEffectParams[kScrEffectKindCount + 1][kEffectParamCount] = {
    {kUnused, kUnused, kUnused, kUnused, kUnused},
    {RunTime(10),
     {"開始座標X(dot)", -640, 640, 0},
     {"開始座標Y(dot)", -480, 480, 0},
     {"終了座標X(dot)", -640, 640, 640},
     {"終了座標Y(dot)", -480, 480, 0}},
    {RunTime(10), {"振動幅(dot)", 1, 640, 4}, {"振動回数", 1, 9999, 4}, kUnused, kUnused},
    {RunTime(10), {"振動幅(dot)", 1, 480, 4}, {"振動回数", 1, 9999, 4}, kUnused, kUnused},
    {RunTime(10),
     {"開始位置(dot)", 0, 640, 0},
     {"終了位置(dot)", 0, 640, 640},
     {"分割数", 2, 240, 15},
     kUnused},
    {RunTime(10),
     {"開始位置(dot)", 0, 480, 0},
     {"終了位置(dot)", 0, 480, 480},
     {"分割数", 2, 320, 20},
     kUnused},
    {RunTime(10), {"開始幅(dot)", 0, 640, 0}, {"終了幅(dot)", 0, 640, 640}, {"波の数", 2, 240, 15}, kUnused},
    {RunTime(10),
     {"開始位置(dot)", 0, 480, 0},
     {"終了位置(dot)", 0, 480, 480},
     {"波の数", 2, 320, 20},
     kUnused},
    {RunTime(10), {"点滅間隔(1/60s)", 1, 9999, 10}, kUnused, kUnused, kUnused},
    {RunTime(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, kUnused, kUnused},
    {RunTime(10), {"開始半径(dot)", 0, 640, 640}, {"終了半径(dot)", 0, 640, 0}, kUnused, kUnused},
    {RunTime(10), {"開始幅(dot)", 0, 6400, 640}, {"終了幅(dot)", 0, 6400, 1280}, kUnused, kUnused},
    {RunTime(10),
     {"開始距離", 0, 1500, 1500},
     {"終了距離", 0, 1500, 5},
     {"ズレX(dot)", -320, 320, 0},
     {"ズレY(dot)", -240, 240, 0}},
    {RunTime(10), {"開始強度", 1, 240, 1}, {"終了強度", 1, 240, 60}, kUnused, kUnused},
};

// The kind bound is inclusive because the table has one row more than the kind count.
// CharaEffectParam(16, 0) is the last row's run time, while CharaEffectParam(17, 0), or any i of
// 5, gives kUnused.
const cEffectParamSpec& CharaEffectParam(int kind, int i) {
  if (kind < 0 || kind > kCharaEffectKindCount || i < 0 || i >= kEffectParamCount) return kUnused;
  return CharaEffectParams[kind][i];
}

// Same bounds as CharaEffectParam, checked against the screen table: kind 13 is the last valid row
// and 14 yields kUnused.
const cEffectParamSpec& ScrEffectParam(int kind, int i) {
  if (kind < 0 || kind > kScrEffectKindCount || i < 0 || i >= kEffectParamCount) return kUnused;
  return ScrEffectParams[kind][i];
}
