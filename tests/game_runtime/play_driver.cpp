// The play driver: stages in memory and frame stepping.
#include "tests/game_runtime/play_driver.h"

#include <algorithm>

#include "common/log.h"
#include "game/data/game_globals.h"
#include "game/platform/game_common.h"
#include "tests/support/test_support.h"

namespace test_stage {
// Fixes the frame rate at 60 and clears both show flags and the time limit, so a stage built here
// goes straight to play; the hit level goes through SetHitLevel rather than a field.
cGameStage Make(int w, int h, int hit_level, double gravity) {
  cGameStage s;
  s.m_nWidth = w;
  s.m_nHeight = h;
  s.m_nFrameRate = 60;
  s.m_dGravity = gravity;
  s.m_bShowStageX = s.m_bShowReady = 0;
  s.m_bTimeLimit = 0;
  s.SetHitLevel(hit_level);
  return s;
}

// Every argument is narrowed by a cast: coordinates and graphic to int16_t, type and faction to
// uint8_t, so the default void faction of -1 is stored as 255.
cEdBlock& Block(cGameStage& stage, int x, int y, int type, int void_faction, int graphic) {
  cEdBlock b;
  b.m_GraphicNo = (int16_t)graphic;
  b.m_BlockType = (uint8_t)type;
  b.m_NoHitFaction = (uint8_t)void_faction;
  b.m_X = (int16_t)x;
  b.m_Y = (int16_t)y;
  stage.m_vPlacedBlocks.push_back(b);
  return stage.m_vPlacedBlocks.back();
}

// Inclusive on both ends: x0 2 and x1 4 place three blocks at 2, 3 and 4, and x1 below x0 places
// none.
void Row(cGameStage& stage, int x0, int x1, int y, int type, int void_faction) {
  for (int x = x0; x <= x1; ++x) Block(stage, x, y, type, void_faction);
}

cEdChara& Hero(cGameStage& stage, int x, int y) {
  cEdChara hero;
  hero.m_GraphicNo = 1;
  hero.m_Control = 0;
  hero.m_FaceRight = 1;
  hero.m_X = (int16_t)x;
  hero.m_Y = (int16_t)y;
  // Inserted at index 0, so the hero's placement is first in the list even when characters were
  // placed before it.
  stage.m_vPlacedCharas.InsertAt(0, hero);
  return stage.m_vPlacedCharas.front();
}

cEdKeyCondition KeyHeld(int key) {
  cEdKeyCondition k;
  // Only this key is marked; a minimum time of 1 with no maximum makes the condition hold however
  // long the key stays down.
  k.m_Keys[key] = kKeyPressed;
  k.m_NoTimeMax = 1;
  k.m_TimeMin = 1;
  return k;
}
}  // namespace test_stage

cPlayDriver::cPlayDriver() {
  // PlayLog reads this same file back, and the two program flags are saved here because Start
  // overwrites them.
  LogOpen("Report_Game.txt");
  m_nSavedTestPlay = TestPlayMode;
  m_nSavedSingle = SingleStage;
}

cPlayDriver::~cPlayDriver() {
  // The scene goes first, before the global lists it works on are cleared; input element 0 is
  // emptied so no scripted word reaches the next test.
  m_pScene.reset();
  Player.clear();
  CharaList.clear();
  ItemList.clear();
  StageBlocks.clear();
  TestPlayMode = m_nSavedTestPlay;
  SingleStage = m_nSavedSingle;
  Input.At(0).ClearDirection();
  Input.At(0).ClearButtons();
}

void cPlayDriver::Start(const cGameStage& stage) {
  LoadedStage = stage;
  StageCopy = cGameStage();
  StageCopy.CopySettingsFrom(LoadedStage, 1);
  TestPlayMode = 1;
  SingleStage = 1;
  SceneManager.m_nGameMode = kGameFree;
  SceneManager.m_nPlayMode = kPlayFree;
  SceneManager.m_nPrevScene = kSceneTitle;
  PlayData.Reset();
  m_pScene.reset(new cPlayScene());
  // Up to 4 runs to reach the play phase; a stage that needs more is left in an earlier phase, and
  // the caller sees it in Scene().m_nPhase.
  for (int i = 0; i < 4 && m_pScene->m_nPhase != kPhasePlay; ++i) m_pScene->Run();
}

void cPlayDriver::Frame(uint16_t direction, uint16_t buttons) {
  cInput& in = Input.At(0);
  in.m_wDirection = direction;
  in.m_wButtons = buttons;
  // The pad code is derived from the direction on every frame, so both forms of input agree.
  in.m_nPadCode = cInput::GetPadCode(direction);
  m_pScene->Run();
}

int cPlayDriver::RunUntil(const std::function<bool()>& done, int limit, uint16_t direction,
                          uint16_t buttons) {
  int frames = 0;
  // done() is tested before each frame: if it already holds, or limit is 0, no frame runs and 0 is
  // returned.
  while (frames < limit && !done()) {
    Frame(direction, buttons);
    ++frames;
  }
  return frames;
}

std::vector<std::string> cPlayDriver::PlayLog() const {
  std::vector<std::string> lines = ReadLines("Report_Game.txt");
  // Without an exact "In SetStage" line, find gives end() and the result is empty.
  auto first = std::find(lines.begin(), lines.end(), "In SetStage");
  return std::vector<std::string>(first, lines.end());
}
