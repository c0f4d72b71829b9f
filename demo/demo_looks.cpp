// The demo stage of the stage's looks: background layers, marked and
// conditional blocks, the status window, the time limit, and the hero's
// keys for the screen effects and colours: A closes a circle on the hero
// (held at 95 dots for 3 s), F shakes the screen, S tints it red and D
// fades the tint back.
#include "demo/demo_looks.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "demo/demo_bitmap.h"
#include "demo/demo_flows.h"
#include "demo/demo_stages.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/condition.h"
#include "editor/data/data_paths.h"
#include "editor/data/database.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"

namespace {
enum { kWidth = 60, kFrontW = 128, kFrontH = 480 };

bool Write(const std::string& root, const char* name, const cDemoCanvas& c) {
  return DemoWriteFile(root + "/bmp/back/" + name, c.BmpBytes(DemoPalette()));
}

// The three pictures of the layers, transparent but for what they show:
// hills along the bottom, clouds along the top, grass tufts at the foot.
bool WritePictures(const std::string& root) {
  std::error_code error;
  std::filesystem::create_directories(root + "/bmp/back", error);
  cDemoCanvas hills(640, 480, kTransparent);
  for (int k = 0; k < 5; ++k)
    hills.FillCircle(64 + k * 128, 330 + (k * 37 % 60), 90, DemoShade(4, 4 + k % 3));
  hills.FillRect(0, 400, 640, 80, DemoShade(4, 4));
  cDemoCanvas clouds(320, 480, kTransparent);
  for (int k = 0; k < 2; ++k) {
    const int x = 60 + 160 * k, y = 90 + 50 * k;
    clouds.FillCircle(x, y, 18, kWhite);
    clouds.FillCircle(x + 22, y + 4, 14, kWhite);
  }
  cDemoCanvas grass(kFrontW, kFrontH, kTransparent);
  for (int x = 4; x < kFrontW; x += 24) {
    grass.Line(x, kFrontH - 1, x + 4, kFrontH - 14, DemoShade(4, 11));
    grass.Line(x + 6, kFrontH - 1, x + 6, kFrontH - 18, DemoShade(4, 8));
    grass.Line(x + 12, kFrontH - 1, x + 8, kFrontH - 12, DemoShade(4, 13));
  }
  return Write(root, "LooksHills.bmp", hills) && Write(root, "LooksClouds.bmp", clouds) &&
         Write(root, "LooksFront.bmp", grass);
}
// A flow of the hero run when the key (an index of the key conditions'
// keys) is pressed.
cEdFlow KeyFlow(int key, const cEdCommand& command) {
  cEdFlow f;
  cEdKeyCondition k;
  k.m_Keys[key] = kKeyPressed;
  k.m_TimeMin = 1;
  k.m_TimeMax = 20;
  k.m_NoTimeMax = 1;
  f.m_KeyConditions = {k};
  f.m_Commands = {command};
  return f;
}
enum { kKeyA = 15, kKeyS = 16, kKeyD = 17, kKeyF = 18 };
}  // namespace

cEdBackground DemoLayer(const char* file, double speed_x, int auto_scroll, int front) {
  cEdBackground b;
  b.m_strFile = file;
  b.m_dScrollX = speed_x;
  b.m_dScrollY = 0;
  b.m_bAutoScrollX = (uint8_t)auto_scroll;
  b.m_bFront = (uint8_t)front;
  return b;
}

cEdScrEffect DemoScrEffect(const char* name, int kind, std::initializer_list<int> params) {
  cEdScrEffect e;
  e.m_strName = name;
  e.m_nType = kind;
  int i = 0;
  for (int p : params)
    if (i < 5) e.m_nParam[i++] = p;
  return e;
}

int WriteDemoStageWithScrEffects(const std::string& root, const char* name,
                                 const cVector<cEdScrEffect>& effects,
                                 const std::function<void(cEdStage&, const cEdPrjOption&, int)>& build) {
  const std::string path = root + "\\" + std::string(PathScrEffect);
  cVector<cEdScrEffect> list;
  if (!LoadDatabaseFile(list, path.c_str())) return 0;
  const int first = list.Size();
  for (const cEdScrEffect& e : effects) list.push_back(e);
  if (!SaveDatabaseFile(list, path.c_str())) {
    std::fprintf(stderr, "cannot add the screen effects of %s\n", name);
    return 0;
  }
  // The stage is made and saved against the list that holds its effects,
  // so that placing and saving keep their indexes.
  std::swap(Database.m_vScrEffect, list);
  cDemoDefaults defaults;
  cEdStage stage;
  build(stage, defaults.options, first);
  const bool ok = SaveDemoStage(stage, root, name);
  std::swap(Database.m_vScrEffect, list);
  return ok ? 1 : 0;
}

namespace {
// The Looks stage; effects is the index of its first screen effect.
void BuildLooksStage(cEdStage& stage, const cEdPrjOption& options, int effects) {
  SetUpDemoPlayStage(stage, kWidth, "みためのステージ");
  stage.m_bShowStatus = 1;
  stage.m_bTimeLimit = 1;
  stage.m_nTimeLimit = 120;
  stage.m_nWarnTime = 115;
  // Back to front: a plain colour, the hills at half the view's speed, the
  // clouds drifting left by a dot a frame, and the grass in front.
  cEdBackground colour;
  colour.m_bUseColor = 1;
  colour.m_nColor = 201;  // (0, 170, 85) on the colour cube
  stage.m_vBackgrounds = {colour, DemoLayer(kLooksHills, 0.5), DemoLayer(kLooksClouds, 1, 1),
                          DemoLayer(kLooksFront, 1.5, 0, 1)};
  PutDemoGround(stage, options, kWidth, kWidth);
  auto put = [&](int x, int y, int graphic) -> cEdBlock& {
    cEdBlock& b = stage.m_vBlockCells[stage.CellIndex(x, y)];
    b = DemoBlock(options, graphic);
    return b;
  };
  // Marked blocks: marks 1 to 5, then one whose mark only the Editor shows.
  for (int i = 0; i < 5; ++i) {
    cEdBlock& b = put(6 + 2 * i, 10, 3);
    b.m_MarkShow = 1;
    b.m_MarkNo = (int16_t)(1 + i);
  }
  cEdBlock& editor_only = put(16, 10, 3);
  editor_only.m_MarkShow = 2;
  editor_only.m_MarkNo = 6;
  // Common variable 1 starts at 0: the first block's condition holds (and
  // latches), the second's does not.
  cEdCondition zero;
  zero.m_Kind = kCondCommonVar;
  zero.m_VarNo = 1;
  zero.m_Value = 0;
  zero.m_Compare = 0;
  cEdBlock& shown = put(20, 8, 4);
  shown.m_Conditions = {zero};
  shown.m_CondLatch = 1;
  cEdCondition five = zero;
  five.m_Value = 5;
  cEdBlock& hidden = put(22, 8, 4);
  hidden.m_Conditions = {five};
  cEdChara hero = DemoHero(options);
  // A disc of 512 dots around the hero: the far corners stay dark.
  hero.m_SightShape = 1;
  hero.m_SightRange = 32;  // hbl
  hero.m_Flows.push_back(KeyFlow(kKeyA, DemoCommand(kCmdRunScrEffect, {effects, 0, 0})));
  hero.m_Flows.push_back(KeyFlow(kKeyF, DemoCommand(kCmdRunScrEffect, {effects + 1, 0, 0})));
  // Red at 60 % over 0.3 s; back over 0.3 s.
  hero.m_Flows.push_back(KeyFlow(kKeyS, DemoCommand(kCmdScreenColor, {255, 0, 0, 60, 0, 3, 0, 0})));
  hero.m_Flows.push_back(KeyFlow(kKeyD, DemoCommand(kCmdScreenColor, {0, 0, 0, 0, 1, 3, 0, 0})));
  stage.PutChara(stage.CellIndex(3, 10), hero);
}
}  // namespace

int WriteLooksStage(const std::string& root) {
  if (!WritePictures(root)) {
    std::fprintf(stderr, "cannot write the layer pictures\n");
    return 0;
  }
  // "円" from 96 to 95 dots over 3 s: 95 dots after its first frame (the
  // sweep's end must differ from its start, or it never ends); "振動（横）"
  // of 8 dots, 6 shakes in 1 s.
  return WriteDemoStageWithScrEffects(
      root, "Looks",
      {DemoScrEffect("みための円", 10, {30, 96, 95, 0, 0}), DemoScrEffect("みための振動", 2, {10, 8, 6, 0, 0})},
      BuildLooksStage);
}
