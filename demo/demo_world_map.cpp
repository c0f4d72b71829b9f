// The demo's world map, its worlds' stages and the challenge stages, built
// through the data model.
#include "demo/demo_world_map.h"

#include <cstdio>

#include "demo/demo_stages.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/data_paths.h"
#include "editor/data/prj_option.h"
#include "editor/data/stage.h"
#include "editor/data/system_data.h"
#include "editor/data/world_map.h"

namespace {
// Flow start kind: a block touched on the right side.
enum { kTriggerBlockRight = 12, kClearWorld = 2 };
// The world map's chips of the defaults: 0 impassable sea, 5 passable road.
enum { kChipSea = 0, kChipRoad = 5 };

// A flat stage of 20 cells: the hero near the left edge, a high wall at
// the right end; walking into the wall clears the stage.
int WriteGoalStage(const std::string& folder, const char* file, const char* name) {
  cDemoDefaults defaults;
  const cEdPrjOption& options = defaults.options;
  cEdStage stage;
  stage.SetSize(20, 15, 0, 0);
  stage.m_strName = name;
  stage.m_bShowStageX = 1;
  stage.m_bShowReady = 1;
  stage.m_bShowClear = 1;
  stage.m_bShowGameOver = 1;
  auto block = [&](int graphic) { return DemoBlock(options, graphic); };
  PutDemoGround(stage, options, -1, -1);
  PutDemoDarkFloor(stage, options);
  for (int y = 3; y < 13; ++y) stage.m_vBlockCells[stage.CellIndex(18, y)] = block(3);
  cEdChara hero = DemoHero(options);
  // The goal: touching the wall on the right clears the stage.
  cEdFlow goal;
  goal.m_FlowId = 26;
  goal.m_Trigger = kTriggerBlockRight;
  cEdCommand clear = NewCommand(0, kCmdStageClear);
  if (clear.m_Params.InRange(0)) clear.m_Params[0] = kClearWorld;
  goal.m_Commands.push_back(clear);
  hero.m_Flows.push_back(goal);
  stage.PutChara(stage.CellIndex(2, 12), hero);
  const bool ok = SaveDemoStage(stage, folder, file);
  return ok ? 1 : 0;
}

cEdWorldEvent WorldEvent(int x, int y, int type, int graphic) {
  cEdWorldEvent event;
  event.m_nX = x;
  event.m_nY = y;
  event.m_Pages.assign(1, cEdWorldEventPage());
  event.m_Pages[0].m_nType = type;
  event.m_Pages[0].m_nGraphic = graphic;
  return event;
}

cEdWorldEvent World(int x, int y, int number, const char* name, const char* stage) {
  cEdWorldEvent event = WorldEvent(x, y, 0, 0);
  event.m_strName = name;
  cEdWorldEventPage& page = event.m_Pages[0];
  page.m_nWorldNo = number;
  page.m_bReplay = 1;
  page.m_strWorldName = name;
  page.m_strStage = std::string("data\\vesk\\") + stage + "." + ExtStage;
  return event;
}
}  // namespace

int WriteDemoWorldMap(const std::string& root) {
  const std::string folder = root.empty() ? std::string(".") : root;
  const char* stages[][2] = {{"World01", "はじめのワールド"}, {"World02", "つぎのワールド"},
                             {"World03", "とおりぬけのワールド"}, {"c01-1", "チャレンジ１"},
                             {"c02-1", "チャレンジ２"}};
  for (auto& s : stages)
    if (!WriteGoalStage(folder, s[0], s[1])) return 0;
  cEdWorldMap map;
  map.SetDefaults();
  map.m_nStartX = 4;
  map.m_nStartY = 7;
  map.m_bBackImage = 1;
  map.m_strBackImage = "bmp\\WorldBack.bmp";
  for (int y = 0; y < map.m_nHeight; ++y)
    for (int x = 0; x < map.m_nWidth; ++x) map.SetCell(x, y, kChipSea);
  for (int x = 3; x <= 16; ++x) map.SetCell(x, 7, kChipRoad);
  map.m_Events.push_back(World(5, 7, 1, "はじめのワールド", "World01"));
  cEdWorldEvent second = World(9, 7, 2, "つぎのワールド", "World02");
  second.m_Pages[0].m_nCondWorld = 1;
  second.m_Pages[0].m_nGraphic = 1;
  map.m_Events.push_back(second);
  cEdWorldEvent third = World(13, 7, 3, "とおりぬけのワールド", "World03");
  third.m_Pages[0].m_bPassThrough = 1;
  third.m_Pages[0].m_nGraphic = 2;
  map.m_Events.push_back(third);
  // A road over the sea north of the first world, and a wall at the road's end.
  for (int y = 5; y <= 6; ++y) map.m_Events.push_back(WorldEvent(7, y, 1, 3));
  map.m_Events.push_back(WorldEvent(16, 7, 2, 4));
  const std::string map_path = folder + "\\" + PathWorldMap;
  if (!map.Save(map_path.c_str())) {
    std::fprintf(stderr, "cannot write %s\n", map_path.c_str());
    return 0;
  }
  cEdSystem system;
  const std::string system_path = folder + "\\" + PathSystem;
  if (!system.Load(system_path.c_str())) return 0;
  system.m_nWorldCount = 2;
  return system.Save(system_path.c_str()) ? 1 : 0;
}

int MoveDemoWorldStartToCorner(const std::string& root) {
  const std::string folder = root.empty() ? std::string(".") : root;
  const std::string map_path = folder + "\\" + PathWorldMap;
  cEdWorldMap map;
  if (!map.Load(map_path.c_str())) return 0;
  for (int y = 8; y <= 13; ++y) map.SetCell(15, y, kChipRoad);
  map.m_nStartX = 15;
  map.m_nStartY = 13;
  return map.Save(map_path.c_str()) ? 1 : 0;
}
