// The front-end scenes stepped frame by frame with scripted input words
// (native tests): the base of the scene fixtures.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/data/game_globals.h"
#include "game/data/story_slots.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/scene.h"
#include "tests/support/test_support.h"

class cSceneSteps : public cTempDirTest {
 protected:
  // A temporary folder, new System data, options and play state, the story
  // game mode, no requests recorded, no input.
  void SetUp() override {
    cTempDirTest::SetUp();
    SystemData = cEdSystem();
    OptionData = cOptionData();
    PlayData = cStorySave();
    SceneManager.m_nGameMode = kGameNew;
    SceneManager.m_nPlayMode = kPlayStory;
    SceneManager.m_bRanking = 0;
    SceneManager.m_nFadeStep = 10;
    MenuCursor.Reset();
    for (cIntRecord& header : StorySlots) header = cIntRecord();
    PlayRecordedRequests().clear();
    Release();
  }
  // Player 1's input without keys, repeat or latch.
  void Release() {
    cInput& in = Input.At(0);
    in.ClearDirection();
    in.ClearButtons();
    in.m_wRepeatMemory = 0;
    in.m_bLatch = 0;
  }
  // One frame with these input words.
  void Frame(cScene& scene, uint16_t direction = 0, uint16_t buttons = 0) {
    cInput& in = Input.At(0);
    in.m_wDirection = direction;
    in.m_wButtons = buttons;
    scene.Run();
  }
  // A press and its release: one move or one button.
  void Press(cScene& scene, uint16_t direction, uint16_t buttons = 0) {
    Frame(scene, direction, buttons);
    Frame(scene);
  }
  // Frames until the scene reaches the phase (at most 100).
  void RunTo(cScene& scene, int phase) {
    for (int i = 0; i < 100 && scene.m_nPhase != phase; ++i) Frame(scene);
    ASSERT_EQ(phase, scene.m_nPhase);
  }
  bool Requested(const std::string& what) const {
    const std::vector<std::string>& r = PlayRecordedRequests();
    return std::find(r.begin(), r.end(), what) != r.end();
  }
};
