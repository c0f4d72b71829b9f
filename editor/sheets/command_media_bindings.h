// The parameter dialogs of the graphic, effect, sound and code commands
// (kinds 25 to 36: グラフィックの変更 232, 基本アニメセットの変更 230,
// アニメの実行 227, エフェクトの実行 234, キャラエフェクトの実行 213,
// 画面エフェクトの実行 231, ピクチャーの表示 233, 画面の色を変更 238,
// 背景の変更 240, 効果音の再生 228, BGMの再生 229, コードの実行 252) as
// data: binding tables, new-command defaults, enabling rules and the
// database texts of their lists. The Win32 dialogs are
// command_media_dlgs_win32.*.
#pragma once
#include <string>
#include <vector>

#include "editor/data/database.h"
#include "editor/sheets/command_misc_bindings.h"

// The tables of a flow kind 25..36 (null for any other kind).
const cCommandDlgTables* MediaCommandTables(int flow_kind);
void SetMediaCommandDefaults(cEdCommand& cmd);
cCmdDlgView MediaCommandView(cEdCommand& cmd);
// エフェクトの実行 and ピクチャーの表示 run in parallel unless 一時停止 is
// ticked.
void AcceptMediaCommand(cEdCommand& cmd);

// The texts of the database combo of a kind (232, 238 and 240 have none):
// its id and its texts, each entry numbered with its index.
struct cMediaList {
  int m_Id;
  std::vector<std::string> m_Texts;
};
cMediaList MediaDbList(int flow_kind, const cEdDatabase& db);

// グラフィックの変更: the number's and offset's ranges by graphic kind
// (専用bmp: the character-specific bitmaps less entry 0), and whether the
// picker is offered.
struct cGraphicRanges {
  int m_NoMax;
  int m_ShiftMax;  // 0: the offset is disabled
  bool m_Picker;
};
cGraphicRanges GraphicRanges(int graphic_kind, int exc_bitmaps);

// 画面の色を変更: the four trackbars (id, parameter, maximum, page, value box).
struct cColorSlider {
  int m_Id, m_Param, m_Max, m_Page, m_EditId;
};
extern const cColorSlider kColorSliders[4];

// The variable combos and rename buttons of コードの実行.
extern const cVarRenameIds kCodeVarIds;  // 1045/1378, 1049/1051
// The BGM entry that 再生 plays for the selection, or 0 for none
// (BGMの停止 or an entry past the list).
int BgmTrialEntry(int selection, int bgm_count);
