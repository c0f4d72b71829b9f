// The front-end scenes' shared frame step and menu helpers.
#include "game/shell/front_scene.h"

#include "common/msg_box.h"
#include "common/paths.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/story_slots.h"
#include "game/data/user_files.h"
#include "game/runtime/play_platform.h"
#include "game/shell/option_scene.h"
#include "game/shell/title_scene.h"
#include "game/shell/stage_select_scene.h"
#include "game/shell/world_map_menu_scene.h"
#include "game/shell/world_map_scene.h"

cFrontScene::cFrontScene(unsigned button_mask, int phases) : m_nButtonMask(button_mask), m_nPhases(phases) {}

int cFrontScene::Run() {
  // Only input state 0 drives the front end; repeat and latching run before Init, so the first
  // frame's handler already sees this frame's buttons.
  cInput& in = Input.At(0);
  in.ApplyRepeat();
  in.LatchButtons(m_nButtonMask);
  // A phase of -1 marks the first frame.
  if (m_nPhase == -1) InitSceneOnce(*this);
  // Any phase outside 0 to m_nPhases - 1 runs the last one: with 5 phases, phase 7 runs phase 4.
  if (m_nPhase < 0 || m_nPhase >= m_nPhases) m_nPhase = m_nPhases - 1;
  return RunPhase(m_nPhase);
}

int cFrontScene::LeaveScene(int type) {
  // m_nNextScene becomes current and type is kept as the previous scene; always 1.
  PlayClearFrame();
  MenuCursor.Reset();
  SceneManager.m_nPrevScene = type;
  SceneManager.m_nScene = SceneManager.m_nNextScene;
  return 1;
}

// items needs room for count entries, at least 1: count 4 with entries 1 and 3 shown gives {1, 3}
// and 2; none shown, or count 0, gives {0} and 1.
int BuildShownItems(const cVector<cEdSysLabel>& list, int count, int* items) {
  int shown = 0;
  for (int i = 0; i < count; ++i)
    if (list.InRange(i) && list[i].m_bShow) items[shown++] = i;
  if (shown == 0) items[shown++] = 0;
  return shown;
}

namespace {
cScene* CreateTitleScene() { return new cTitleScene(); }
cScene* CreateOptionScene() { return new cOptionScene(); }
cScene* CreateWorldMapScene() { return new cWorldMapScene(); }
cScene* CreateWorldMapMenuScene() { return new cWorldMapMenuScene(); }
cScene* CreateStageSelectScene() { return new cStageSelectScene(); }
}  // namespace

// The factories are stored by scene type, and each call makes a new scene with new.
void RegisterFrontScenes() {
  SceneFactories[kSceneTitle] = CreateTitleScene;
  SceneFactories[kSceneOption] = CreateOptionScene;
  SceneFactories[kSceneWorldMap] = CreateWorldMapScene;
  SceneFactories[kSceneWorldMapMenu] = CreateWorldMapMenuScene;
  SceneFactories[kSceneStageSelect] = CreateStageSelectScene;
}

int SaveStory(int slot) {
  if (PlayData.SaveToSlot(slot)) return 1;
  // The path is only built on failure, for the message.
  char path[kStoryPathSize] = "";
  StoryPath(path, slot);
  RequestSe(3);
  ReportUnsavedUserFile(path);
  return 0;
}

void ReportStageNotLoaded(const std::string& path) {
  // The loader has named a file it found and refused; only a stage with no
  // file at all is named here.
  std::string found;
  // When some version of the file exists, the loader has already named it, so nothing more is
  // shown.
  if (FindNewestVersionStr(found, path.c_str(), ExtStage.c_str())) return;
  ErrorBoxf("ステージファイル %s が読み込めません！", path.c_str());
}
