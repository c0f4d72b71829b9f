// The "Messages" stage: the hero walks right under a message that shows a
// common and a stage variable; touching the guide kills it, and its death
// flow shows a pausing message (the decide key goes on), a picture, an
// effect and plays a sound; the hero's touch leaves its own effect; a
// flying enemy changes its graphic, runs an animation and waves under its
// character effect.
#include "demo/demo_messages.h"

#include <cstdio>

#include "common/platform.h"
#include "demo/demo_bitmap.h"
#include "demo/demo_flows.h"
#include "demo/demo_stages.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/data_paths.h"
#include "editor/data/database.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {
const char* const kEffectSheet = "bmp\\effect\\Spark.bmp";
const char* const kPictureFile = "bmp\\picture\\Sign.bmp";

// Four 32 x 32 frames of a growing star.
bool WriteSparkSheet(const std::string& folder) {
  cDemoCanvas c(128, 32);
  for (int f = 0; f < 4; ++f) {
    const int cx = 32 * f + 16, r = 4 + 3 * f;
    c.FillCircle(cx, 16, r, DemoShade(3, 15 - 2 * f));
    c.Line(cx - r - 3, 16, cx + r + 3, 16, kWhite);
    c.Line(cx, 16 - r - 3, cx, 16 + r + 3, kWhite);
  }
  return DemoWriteFile(folder + "bmp/effect/Spark.bmp", c.BmpBytes(DemoPalette()));
}

// A 96 x 48 sign board.
bool WriteSign(const std::string& folder) {
  cDemoCanvas c(96, 48, kBrown);
  c.FrameRect(0, 0, 96, 48, kBlack);
  c.FrameRect(3, 3, 90, 42, kYellow);
  c.Text(18, 12, "GOAL!", kWhite, 2);
  return DemoWriteFile(folder + "bmp/picture/Sign.bmp", c.BmpBytes(DemoPalette()));
}

struct cIndexes {
  int effect = 0, picture = 0, chara_effect = 0, anime = 0;
};

// Appends the stage's entries to the project's database files.
bool AddDatabaseEntries(const std::string& folder, cIndexes* out, cEdDatabase& db) {
  const std::string base = folder;
  auto path = [&](const cConstText& p) { return base + p; };
  if (!LoadDatabaseFile(db.m_vEffect, path(PathEffect).c_str()) ||
      !LoadDatabaseFile(db.m_vPicture, path(PathPicture).c_str()) ||
      !LoadDatabaseFile(db.m_vCharaEffect, path(PathCharaEffect).c_str()) ||
      !LoadDatabaseFile(db.m_vAnime, path(PathAnime).c_str()))
    return false;
  cEdEffect spark;
  spark.m_strName = "光";
  spark.m_strFile = kEffectSheet;
  spark.m_nCellW = spark.m_nCellH = 32;
  spark.m_vFrames.clear();
  for (int f = 0; f < 4; ++f) {
    cEdEffectFrame frame;
    frame.m_nFrame = f;
    frame.m_nTime = 1;
    spark.m_vFrames.push_back(frame);
  }
  out->effect = db.m_vEffect.Size();
  db.m_vEffect.push_back(spark);
  cEdPicture sign;
  sign.m_strName = "看板";
  sign.m_strFile = kPictureFile;
  out->picture = db.m_vPicture.Size();
  db.m_vPicture.push_back(sign);
  // One effect of every kind: 1 s from start to end (blinks every 4
  // frames; waves and lenses with their counts and offsets).
  static const char* const kNames[kDemoCharaEffectKinds] = {
      "破裂", "分割（横）", "分割（縦）", "波（横）", "波（縦）", "点滅", "回転A", "回転B",
      "回転（奥）", "円", "拡大", "レンズ", "色変化", "半透明", "モザイク", "ぼかし"};
  static const int kParams[kDemoCharaEffectKinds][5] = {
      {10, 0, 12, 0, 0},  {10, 0, 8, 4, 0},   {10, 0, 8, 4, 0},   {10, 0, 6, 2, 0},
      {10, 0, 6, 2, 0},   {10, 4, 0, 0, 0},   {10, 0, 360, 0, 0}, {10, 0, 360, 0, 0},
      {10, 0, 32, 0, 0},  {10, 4, 24, 0, 0},  {10, 32, 48, 0, 0}, {10, 0, 8, 4, 4},
      {10, 0, 4, 5, 0},   {10, 4, 0, 0, 0},   {10, 1, 6, 0, 0},   {10, 1, 4, 0, 0}};
  out->chara_effect = db.m_vCharaEffect.Size();
  for (int k = 0; k < kDemoCharaEffectKinds; ++k) {
    cEdCharaEffect e;
    e.m_strName = kNames[k];
    e.m_nType = k + 1;
    for (int p = 0; p < 5; ++p) e.m_nParam[p] = kParams[k][p];
    db.m_vCharaEffect.push_back(e);
  }
  cEdAnime blink;
  blink.m_strName = "ぱちぱち";
  blink.m_vFrames.clear();
  for (int f : {0, 1, 0, 1}) {
    cEdAnimeFrame frame;
    frame.m_nFrame = f;
    frame.m_nTime = 2;
    blink.m_vFrames.push_back(frame);
  }
  out->anime = db.m_vAnime.Size();
  db.m_vAnime.push_back(blink);
  return SaveDatabaseFile(db.m_vEffect, path(PathEffect).c_str()) &&
         SaveDatabaseFile(db.m_vPicture, path(PathPicture).c_str()) &&
         SaveDatabaseFile(db.m_vCharaEffect, path(PathCharaEffect).c_str()) &&
         SaveDatabaseFile(db.m_vAnime, path(PathAnime).c_str());
}

cEdCommand Command(int kind, std::initializer_list<int> params, int time = 0) {
  return DemoCommand(kind, params, time);
}

cEdCommand Message(const char* text, std::initializer_list<int> params) {
  cEdCommand c = Command(kCmdMessage, params);
  c.m_Text = text;
  return c;
}

cEdFlow Flow(int trigger, cVector<cEdCommand> commands) {
  cEdFlow f;
  f.m_Trigger = (uint8_t)trigger;
  f.m_Commands = commands;
  return f;
}
}  // namespace

int WriteMessagesStage(const std::string& root) {
  const std::string folder = (root.empty() ? std::string(".") : root) + "/";
  cIndexes ix;
  cEdDatabase db;
  for (const char* f : {"bmp", "bmp/effect", "bmp/picture"}) SysMakeFolder((folder + f).c_str());
  if (!WriteSparkSheet(folder) || !WriteSign(folder) || !AddDatabaseEntries(root + "\\", &ix, db)) {
    std::fprintf(stderr, "cannot write the Messages stage's database entries\n");
    return 0;
  }
  cDemoDefaults defaults;
  const cEdPrjOption& options = defaults.options;
  cEdStage stage;
  stage.SetSize(30, 15, 0, 0);
  stage.m_strName = "メッセージのステージ";
  stage.m_nFrameRate = 60;
  stage.SetHitLevel(4);
  stage.m_bShowStageX = 0;
  stage.m_bShowReady = 0;
  stage.m_bTimeLimit = 0;
  PutDemoGround(stage, options, -1, -1);
  // The hero: its touch leaves a spark; over its head every 4 s the coins
  // (common variable 1) and the stage variable 1.
  cEdChara hero = DemoHero(options);
  hero.m_Faction = 0;
  hero.m_BodyPower = 1;
  hero.m_BodyEffect = (int16_t)ix.effect;
  hero.m_Flows = DemoHeroFlows();
  hero.m_Flows.push_back(Flow(0, {Message("コイン #C1_3z. ステージ #S1.", {4, 0, 0, 0, -4, 1, 2, 20, 0, 1}),
                                 Command(kCmdWait, {}, 40)}));
  stage.PutChara(stage.CellIndex(3, 12), hero);
  // The guide: harmless, dies at the hero's touch; its death flow pauses
  // the game with a message, then puts up the sign, a spark and a sound.
  cEdChara guide = options.m_DefChara;
  guide.m_GraphicNo = 2;
  guide.m_Control = 1;
  guide.m_Faction = 1;
  guide.m_Hp = 1;
  guide.m_BodyPower = 0;
  guide.m_Name = "案内";
  guide.m_DeathEffect = (int16_t)(ix.chara_effect + 1);  // "分割（横）"
  // A dying character runs its death flow once, so the commands run
  // together.
  cEdFlow death = Flow(3, {Message("ようこそ！\nけっていキーで すすみます", {0, 0, 0, 0, 0, 1, 0, 1, 1, 0}),
                           Command(kCmdShowPicture, {ix.picture, 4, 12, 7, 0, 0, 0, 100, 1, 0, 0}),
                           Command(kCmdRunEffect, {ix.effect, 1, 0, 0, 0, 0, 200, 0}),
                           Command(kCmdPlaySound, {1})});
  for (int k = 0; k < 3; ++k) death.m_Commands[k].m_Parallel = 1;
  guide.m_Flows = {death};
  stage.PutChara(stage.CellIndex(8, 12), guide);
  // A flying enemy out of reach: waves all the time, and every second
  // turns into another graphic and back with a blink of an animation.
  cEdChara flyer = options.m_DefChara;
  flyer.m_GraphicNo = 3;
  flyer.m_Control = 1;
  flyer.m_Faction = 1;
  flyer.m_Flight = 1;
  flyer.m_Hp = 9999;
  flyer.m_Invincible = 1;
  flyer.m_BodyPower = 0;
  flyer.m_Name = "へんしん";
  flyer.m_StartEffect = (int16_t)(ix.chara_effect + 3);  // "波（横）"
  flyer.m_StartEffectLoop = 1;
  flyer.m_Flows = {Flow(0, {Command(kCmdChangeGraphic, {1, 4, 0}), Command(kCmdRunAnime, {ix.anime}),
                            Command(kCmdWait, {}, 10), Command(kCmdChangeGraphic, {1, 3, 0}),
                            Command(kCmdWait, {}, 10)})};
  stage.PutChara(stage.CellIndex(14, 6), flyer);
  // The stage is saved against the lists that hold its entries, so that
  // the save keeps its database indexes.
  auto swap_lists = [&] {
    std::swap(Database.m_vEffect, db.m_vEffect);
    std::swap(Database.m_vPicture, db.m_vPicture);
    std::swap(Database.m_vCharaEffect, db.m_vCharaEffect);
    std::swap(Database.m_vAnime, db.m_vAnime);
  };
  swap_lists();
  const bool ok = SaveDemoStage(stage, root, "Messages");
  swap_lists();
  return ok ? 1 : 0;
}
