// Scene switching, the frame-rate ring and PingPong: the portable part of
// the scene manager.
#include <algorithm>
#include <cstdio>

#include "common/out_of_memory.h"
#include <new>

#include "common/log.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/scene.h"

// The manager owns the six scenes; PlayScene only mirrors the play slot and is never deleted
// through itself.
cSceneManager SceneManager;
cPlayScene* PlayScene = nullptr;
cSceneFactory SceneFactories[kSceneTypes] = {};

namespace {
class cEmptyScene : public cScene {};
}  // namespace

// Phase 0 is set even when Init threw, so the next frames do not run Init again.
void InitSceneOnce(cScene& scene) {
  try {
    scene.Init();
  } catch (const char* text) {
    EcLog(text);
    PlayPostClose();
  }
  scene.m_nPhase = 0;
}

cScene** cSceneManager::Slot(int type) {
  switch (type) {
    case kSceneTitle:
      return &m_pTitle;
    case kSceneWorldMap:
      return &m_pWorldMap;
    case kSceneWorldMapMenu:
      return &m_pWorldMapMenu;
    case kSceneStageSelect:
      return &m_pStageSelect;
    case kScenePlay:
      return &m_pPlay;
    case kSceneOption:
      return &m_pOption;
    default:
      return nullptr;
  }
}

cScene* cSceneManager::Scene(int type) {
  cScene** slot = Slot(type);
  return slot ? *slot : nullptr;
}

// Deletes every other scene, then creates the requested one only when its slot exists and is
// empty; an existing scene is kept as it is.
void cSceneManager::ChangeScene(int type) {
  // The deletion order is fixed: title, world-map menu, world map, stage
  // select, play, options.
  static const int order[] = {kSceneTitle,       kSceneWorldMapMenu, kSceneWorldMap,
                              kSceneStageSelect, kScenePlay,         kSceneOption};
  for (int t : order) {
    if (t == type) continue;
    cScene** slot = Slot(t);
    if (*slot) {
      // PlayScene is cleared before the delete, so it never points at a freed scene.
      if (t == kScenePlay) PlayScene = nullptr;
      delete *slot;
      *slot = nullptr;
    }
  }
  cScene** slot = Slot(type);
  if (!slot || *slot) return;
  cScene* scene = nullptr;
  try {
    scene = SceneFactories[type] ? SceneFactories[type]() : new cEmptyScene();
  } catch (const std::bad_alloc&) {
    scene = nullptr;
  }
  if (!scene) {
    OutOfMemory();
    return;
  }
  *slot = scene;
  if (type == kScenePlay) PlayScene = static_cast<cPlayScene*>(scene);
}

void cSceneManager::DeleteAll() {
  cScene** slots[] = {&m_pTitle, &m_pWorldMap, &m_pWorldMapMenu, &m_pStageSelect, &m_pOption, &m_pPlay};
  for (cScene** slot : slots) {
    if (PlayScene && *slot == static_cast<cScene*>(PlayScene)) PlayScene = nullptr;
    delete *slot;
    *slot = nullptr;
  }
}

// The average changes only once every 16 calls: sixteen samples of 17 ms sum to 272, and 272 >> 4
// gives 17.
void cFpsRing::Add(uint32_t ms) {
  m_Samples[m_nIndex] = ms;
  if (++m_nIndex >= kFpsSamples) {
    m_nIndex = 0;
    uint32_t sum = 0;
    for (uint32_t s : m_Samples) sum += s;
    m_nAverage = sum >> 4;
  }
}

void FormatFpsText(char* out, int fps, int average) { std::snprintf(out, 32, "FPS%2d(%2d)", fps, average); }

// A box 150 x 20 gives x = min(495, 489) = 489 and y = min(463, 459) = 459.
void FpsBoxOrigin(int w, int h, int* x, int* y) {
  const int frame = 1;
  *x = std::min(495, 640 - frame - w);
  *y = std::min(463, 480 - frame - h);
}

// A swing that would reach a bound turns without moving: with step 16 and max 255, a value of 240
// stays 240 and turns down; going down from 16 with min 0, it turns up and returns 1.
int PingPong(int* value, int* direction, int step, int min, int max) {
  if (*direction == 0) {
    int v = *value + step;
    if (v >= max)
      *direction = 1;
    else
      *value = v;
    return 0;
  }
  int v = *value - step;
  if (v <= min) {
    *direction = 0;
    return 1;
  }
  *value = v;
  return 0;
}
