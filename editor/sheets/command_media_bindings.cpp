/*
 * Holds the tables and rules of the twelve graphic, media, sound and code command dialogs. These
 * cover each template's rows, a new command's defaults, and which controls show for the current
 * parameters. It also sets the parallel flag from a box, fills the database lists of the combos,
 * and provides two range helpers.
 */
#include "editor/sheets/command_media_bindings.h"

#include <algorithm>

#include "editor/data/command_catalogue.h"
#include "editor/data/palette_entry.h"
#include "editor/sheets/db_combo.h"

using namespace cmdrow;

const cVarRenameIds kCodeVarIds = {1045, 1378, 1049, 1051};

// The screen-colour dialog's four trackbars; MediaCommandView turns each off by m_Id while the
// restore box is set.
const cColorSlider kColorSliders[4] = {
    {1245, 0, 255, 30, 1242},
    {1246, 1, 255, 30, 1243},
    {1247, 2, 255, 30, 1244},
    {1251, 3, 100, 10, 1250},
};

namespace {

// These build rows with no parameter: a picture control, the command's text with a maximum length,
// and a check on a command field.
cCtrlBinding<cEdCommand> Picture(int id) {
  cCtrlBinding<cEdCommand> b;
  b.m_Id = id;
  b.m_Kind = kBindPicture;
  return b;
}
cCtrlBinding<cEdCommand> TextRow(int id, int length) {
  cCtrlBinding<cEdCommand> b;
  b.m_Id = id;
  b.m_Kind = kBindText;
  b.m_Field.m_pStr = &cEdCommand::m_Text;
  b.m_Max = length;
  return b;
}
cCtrlBinding<cEdCommand> CommandCheck(int id, uint8_t cEdCommand::*p) {
  cCtrlBinding<cEdCommand> b;
  b.m_Id = id;
  b.m_Kind = kBindCheck;
  b.m_Field.m_pU8 = p;
  return b;
}

// 232 グラフィックの変更
const cCtrlBinding<cEdCommand> kGraphicRows[] = {
    Combo(1254, 0, &GraphicKindNames), Edit(1036, 1, 1, 119, 1037), Button(1446),
    Edit(1038, 2, -999, 999, 1039),    Picture(1070),
};
const cCtrlBinding<cEdCommand> kAnimeSetRows[] = {DlgCombo(1223, 0, 0)};  // 230
const cCtrlBinding<cEdCommand> kAnimeRows[] = {DlgCombo(1263, 0, 1)};     // 227
// The position group of エフェクトの実行 and ピクチャーの表示 (only the
// magnification's parameter differs).
#define POSITION_ROWS(scale)                                                                               \
  Combo(1232, 1, &EffectPosNames), Edit(1206, 2, 0, 511, 1207), Edit(1210, 3, 0, 511, 1211),               \
      Edit(1040, 4, -999, 999, 1045), Edit(1048, 5, -999, 999, 1049), Edit(1208, scale, 1, 1000, 1209)
// 234 エフェクトの実行
const cCtrlBinding<cEdCommand> kEffectRows[] = {DlgCombo(1230, 0, 0), POSITION_ROWS(6), Check(1231, 7)};
// 213 キャラエフェクトの実行, 231 画面エフェクトの実行
const cCtrlBinding<cEdCommand> kCharaEffectRows[] = {DlgCombo(1264, 0, 0), Combo(1178, 1, &RunModeNames),
                                                     Check(1168, 2)};
const cCtrlBinding<cEdCommand> kScrEffectRows[] = {DlgCombo(1235, 0, 0), Combo(1178, 1, &RunModeNames),
                                                   Check(1168, 2)};
// 233 ピクチャーの表示
const cCtrlBinding<cEdCommand> kPictureRows[] = {
    DlgCombo(1234, 0, 0), POSITION_ROWS(7),          Check(1181, 6), Combo(1233, 8, &PictureTimeNames),
    Edit(1113, 9, 1, 9999, 1114), Check(1231, 10),
};
#undef POSITION_ROWS
// 238 画面の色を変更 (the trackbars are kColorSliders)
const cCtrlBinding<cEdCommand> kScreenColorRows[] = {
    Picture(1249), Check(1241, 4), Edit(1113, 5, 0, 999, 1114), Check(1248, 6), Edit(1208, 7, 1, 99, 1209),
};
// 240 背景の変更
const cCtrlBinding<cEdCommand> kBackRows[] = {Edit(1259, 0, 1, 8, 1260), Combo(1261, 1, &BackShowNames)};
// 228 効果音の再生
const cCtrlBinding<cEdCommand> kSoundRows[] = {DlgCombo(1131, 0, 1),
                                               CommandCheck(1435, &cEdCommand::m_OnScreenSound)};
// 229 BGMの再生
const cCtrlBinding<cEdCommand> kBgmRows[] = {DlgCombo(11222, 0, 0), Button(1309), Check(1168, 1)};
// 252 コードの実行 (the variable combos are the dialog's own)
const cCtrlBinding<cEdCommand> kCodeRows[] = {TextRow(1377, 100), Button(1378), Button(1051)};

// Page ids are the dialog templates; kTables below points into this array by position.
const cPageBindings<cEdCommand> kPages[] = {
    Page(232, kGraphicRows), Page(230, kAnimeSetRows),    Page(227, kAnimeRows),   Page(234, kEffectRows),
    Page(213, kCharaEffectRows), Page(231, kScrEffectRows), Page(233, kPictureRows), Page(238, kScreenColorRows),
    Page(240, kBackRows),    Page(228, kSoundRows),       Page(229, kBgmRows),     Page(252, kCodeRows),
};
// MediaCommandTables indexes this array by flow_kind - kCmdChangeGraphic, so its order must follow
// the kinds from kCmdChangeGraphic to kCmdRunCode. No table here binds a movement or shot block.
const cCommandDlgTables kTables[] = {
    {&kPages[0], nullptr, nullptr}, {&kPages[1], nullptr, nullptr},  {&kPages[2], nullptr, nullptr},
    {&kPages[3], nullptr, nullptr}, {&kPages[4], nullptr, nullptr},  {&kPages[5], nullptr, nullptr},
    {&kPages[6], nullptr, nullptr}, {&kPages[7], nullptr, nullptr},  {&kPages[8], nullptr, nullptr},
    {&kPages[9], nullptr, nullptr}, {&kPages[10], nullptr, nullptr}, {&kPages[11], nullptr, nullptr},
};

// Missing parameters read 0 and writes past the list are dropped, so defaults beyond a short list
// are skipped.
int32_t Get(const cEdCommand& cmd, int i) { return cmd.m_Params.InRange(i) ? cmd.m_Params[i] : 0; }
void SetParam(cEdCommand& cmd, int i, int32_t value) {
  if (cmd.m_Params.InRange(i)) cmd.m_Params[i] = value;
}

// エフェクトの実行 and ピクチャーの表示: nothing but the choice while the
// command erases; the coordinates only for screen or stage coordinates.
void PositionRule(const cEdCommand& cmd, cCmdDlgView& v, bool shown) {
  // With position choice 1 the coordinate edits 1206 and 1210 hide, while the offsets and scale
  // still show; choice 3 or 4 shows them too.
  v.SetAll({1232, 1040, 1048, 1208}, shown);
  const int pos = Get(cmd, 1);
  v.SetAll({1206, 1210}, shown && (pos == 3 || pos == 4));
}

}  // namespace

const cCommandDlgTables* MediaCommandTables(int flow_kind) {
  if (flow_kind < kCmdChangeGraphic || flow_kind > kCmdRunCode) return nullptr;
  return &kTables[flow_kind - kCmdChangeGraphic];
}

void SetMediaCommandDefaults(cEdCommand& cmd) {
  const int kind = cmd.FlowKind();
  // Every command passed in gets time 0 and runs in parallel; kinds without a case, such as screen
  // colour and code, get nothing more.
  cmd.m_Time = 0;
  cmd.m_Parallel = 1;
  switch (kind) {
    case kCmdChangeGraphic:
      SetParam(cmd, 0, 1);
      SetParam(cmd, 1, 1);
      SetParam(cmd, 2, 0);
      break;
    case kCmdChangeAnimeSet:
      SetParam(cmd, 0, 0);
      break;
    case kCmdRunEffect:
      SetParam(cmd, 0, 1);
      // Scale parameter 6 starts at 100, inside the 1..1000 range of the position group's scale
      // edit.
      SetParam(cmd, 6, 100);
      break;
    case kCmdShowPicture:
      // Box 1181 (parameter 6) starts set, the scale at 100 and the time at 10.
      SetParam(cmd, 0, 1);
      SetParam(cmd, 6, 1);
      SetParam(cmd, 7, 100);
      SetParam(cmd, 9, 10);
      break;
    case kCmdRunAnime:
    case kCmdRunCharaEffect:
    case kCmdRunScrEffect:
    case kCmdChangeBack:
    case kCmdPlaySound:
    case kCmdPlayBgm:
      SetParam(cmd, 0, 1);
      break;
  }
}

// Only effect, picture and screen-colour commands set anything. Each control whose parameter this
// rewrites on the command is listed in m_Changed.
cCmdDlgView MediaCommandView(cEdCommand& cmd) {
  cCmdDlgView v;
  switch (cmd.FlowKind()) {
    case kCmdRunEffect: {
      const bool shown = Get(cmd, 0) != 0;
      PositionRule(cmd, v, shown);
      v.Set(1231, shown);
      break;
    }
    case kCmdShowPicture: {
      const bool shown = Get(cmd, 0) != 0;
      PositionRule(cmd, v, shown);
      v.SetAll({1181, 1233}, shown);
      const int mode = Get(cmd, 8);
      v.SetAll({1113, 1231}, shown && mode == 2);
      // Mode 0 forces the box to 1, mode 1 forces it to 0, and mode 2 leaves it to the user. For
      // example, mode 0 with parameter 10 at 0 writes 1 and lists 1231 as changed.
      const int pause = mode == 0 ? 1 : mode == 1 ? 0 : Get(cmd, 10);
      if (shown && pause != Get(cmd, 10)) {
        SetParam(cmd, 10, pause);
        v.m_Changed.push_back(1231);
      }
      break;
    }
    case kCmdScreenColor: {
      // Parameter 4 set turns the sliders and box 1248 off and clears and reports parameter 6.
      // Edit 1208 shows only when not restoring and parameter 6 is set.
      const bool restore = Get(cmd, 4) != 0;
      for (const cColorSlider& s : kColorSliders) v.Set(s.m_Id, !restore);
      v.Set(1248, !restore);
      if (restore && Get(cmd, 6)) {
        SetParam(cmd, 6, 0);
        v.m_Changed.push_back(1248);
      }
      v.Set(1208, !restore && Get(cmd, 6));
      break;
    }
  }
  return v;
}

void AcceptMediaCommand(cEdCommand& cmd) {
  const int kind = cmd.FlowKind();
  // A set box 1231 (effect parameter 7, picture parameter 10) makes the command run non-parallel;
  // a clear box makes it parallel.
  if (kind == kCmdRunEffect) cmd.m_Parallel = Get(cmd, 7) ? 0 : 1;
  if (kind == kCmdShowPicture) cmd.m_Parallel = Get(cmd, 10) ? 0 : 1;
}

cMediaList MediaDbList(int flow_kind, const cEdDatabase& db) {
  // Kinds without a database list return control id 0 and no texts.
  cMediaList l{0, {}};
  switch (flow_kind) {
    case kCmdChangeAnimeSet:
      // Each case's control id matches its DlgCombo row above.
      l.m_Id = 1223;
      FillDbCombo(l.m_Texts, db.m_vAnimeSet, nullptr, 0, 3, 1);
      break;
    case kCmdRunAnime:
      l.m_Id = 1263;
      FillDbCombo(l.m_Texts, db.m_vAnime, nullptr, 1, 3, 0);
      break;
    case kCmdRunEffect:
      l.m_Id = 1230;
      FillDbCombo(l.m_Texts, db.m_vEffect, "エフェクトの消去", 0, 3, 0);
      break;
    case kCmdRunCharaEffect:
      l.m_Id = 1264;
      FillDbCombo(l.m_Texts, db.m_vCharaEffect, "なし", 0, 3, 0);
      break;
    case kCmdRunScrEffect:
      l.m_Id = 1235;
      FillDbCombo(l.m_Texts, db.m_vScrEffect, "なし", 0, 3, 0);
      break;
    case kCmdShowPicture:
      l.m_Id = 1234;
      FillDbCombo(l.m_Texts, db.m_vPicture, "ピクチャーの消去", 0, 3, 0);
      break;
    case kCmdPlaySound:
      l.m_Id = 1131;
      FillDbCombo(l.m_Texts, db.m_vSound, nullptr, 1, 3, 0);
      break;
    case kCmdPlayBgm:
      l.m_Id = 11222;
      FillDbCombo(l.m_Texts, db.m_vBgm, "BGMの停止", 0, 3, 0);
      break;
  }
  return l;
}

cGraphicRanges GraphicRanges(int graphic_kind, int exc_bitmaps) {
  // Character sheets give 119, 19, true. Own bitmaps give max(1, exc_bitmaps - 1), 239, false, so
  // 0 or 1 bitmaps give 1 and 5 give 4. Any other sheet gives 119, 0, true.
  if (graphic_kind == kSheetChara) return {119, 19, true};
  if (graphic_kind == kSheetOwnBmp) return {std::max(1, exc_bitmaps - 1), 239, false};
  return {119, 0, true};
}

// A selection is kept only inside 1..bgm_count-1: with 5 BGMs, 4 stays 4 while 5 or -1 become 0.
int BgmTrialEntry(int selection, int bgm_count) { return selection > 0 && selection < bgm_count ? selection : 0; }
