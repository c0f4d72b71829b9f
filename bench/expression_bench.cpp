// Code statements and exact replays:
//  - RunCode per call: a plain assignment, groups with rand, and a
//    statement of 200 bytes;
//  - the demo's goal stage (coins that run code, a die thrower with rand,
//    the goal item) recorded with scripted keys, written as a replay file
//    and played back in the replay game mode: time per play frame (target
//    under 0.3 ms).
// The stage files are written by the demo generator into a scratch folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/log.h"
#include "demo/demo_combat.h"
#include "demo/demo_goal.h"
#include "demo/demo_stages.h"
#include "game/data/game_globals.h"
#include "game/data/game_stage_load.h"
#include "game/data/replay_file.h"
#include "game/platform/input.h"
#include "game/runtime/chara.h"
#include "game/runtime/expression.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
const char* const kReplay = "user_data\\qorn\\bench.qorn_421";

// A scene with one character, for the statements.
struct cCodeScene {
  cCodeScene() {
    PlayData.Reset();
    m_Scene.m_vStageVar.assign(kStageVars, 0);
    CharaList.emplace_back();
    m_pChara = &CharaList.back();
    m_pChara->ResetState(nullptr, 100, 100, 0);
    m_pChara->m_Def.m_Hp = 100;
    m_pChara->m_nHp = 50;
  }
  ~cCodeScene() { CharaList.clear(); }
  cPlayScene m_Scene;
  cChara* m_pChara;
};

void RunStatement(benchmark::State& state, const std::string& code) {
  cCodeScene s;
  PlaySrand(1);
  for (auto _ : state) benchmark::DoNotOptimize(RunCode(code, *s.m_pChara));
  state.counters["bytes"] = double(code.size());
}

// A scratch folder with the demo's stages, entered once.
bool EnterDemoFolder() {
  static bool ready = false;
  if (ready) return true;
  char dir[] = "/tmp/expr_bench_XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) return false;
  if (!WriteDemoStages(".") || !WriteCombatStage(".") || !WriteGoalStages(".")) return false;
  std::filesystem::create_directories("user_data/qorn");
  LogOpen("Report_Game.txt");
  ConnectGameGlobals();
  ready = true;
  return true;
}

// Records the goal stage with right held and a jump now and then, until
// the stage end, and writes the replay file.
bool RecordGoalStage() {
  SystemData.SetDefaults();
  SystemData.m_bReplayKeys = 1;
  const char* path = "data\\vesk\\Stage06.vesk_421";
  if (!LoadStageFileInto(LoadedStage, path, 0, &StageCopy)) return false;
  LoadedStagePath = path;
  PlayData.Reset();
  PlayData.m_nStartLives = 3;
  PlayData.SetStagePath(path);
  ReplayData.Clear();
  TestPlayMode = SingleStage = 0;
  SceneManager.m_nGameMode = kGameFree;
  SceneManager.m_nPlayMode = kPlayFree;
  cPlayScene scene;
  for (int frame = 0, k = 0; frame < 1000; ++frame) {
    const bool play = scene.m_nPhase == kPhasePlay;
    if (k > 0 && !play) break;
    if (play) {
      Input[0].m_wDirection = kDirRight;
      Input[0].m_wButtons = uint16_t(k > 130 && k % 60 < 5 ? 1 : 0);
      ++k;
    }
    scene.Run();
  }
  return ReplayData.Save(kReplay, LoadedStage, StageCopy, PlayDataStart) == 1;
}

// The replay loaded as the title's replay item does, run to its first
// play frame.
std::unique_ptr<cPlayScene> StartReplay() {
  PlayData.Reset();
  ReplayData.Clear();
  ReplayData.Load(kReplay, LoadedStage, StageCopy, PlayData);
  LoadedStagePath = kReplay;
  SceneManager.m_nGameMode = kGameReplay;
  SceneManager.m_nPlayMode = kPlayReplay;
  std::unique_ptr<cPlayScene> scene(new cPlayScene());
  for (int i = 0; i < 300 && scene->m_nPhase != kPhasePlay; ++i) scene->Run();
  return scene;
}
}  // namespace

void BM_RunCodeAssignment(benchmark::State& state) { RunStatement(state, "C1 = 5"); }
BENCHMARK(BM_RunCodeAssignment);

void BM_RunCodeGroupsWithRand(benchmark::State& state) {
  RunStatement(state, "C1 = (rand(1, 6) + rand(1, 6)) * (C2 + 1) - (hp % 7)");
}
BENCHMARK(BM_RunCodeGroupsWithRand);

void BM_RunCode200Bytes(benchmark::State& state) {
  std::string code = "C1 = C2 + C3 * 2 - (v1 + v2) * (hp / 3) + rand(0, 9)";
  while (code.size() + 16 <= 200) code += " + (C4 * 3 - v3)";
  while (code.size() < 200) code += " ";
  RunStatement(state, code);
}
BENCHMARK(BM_RunCode200Bytes);

// One iteration plays the whole recorded attempt; its time is reported per
// play frame.
void BM_ReplayPlayFrame(benchmark::State& state) {
  if (!EnterDemoFolder() || !RecordGoalStage()) {
    state.SkipWithError("the goal stage could not be recorded");
    return;
  }
  const int recorded = ReplayData.Frames();
  int frames = 0;
  for (auto _ : state) {
    std::unique_ptr<cPlayScene> scene = StartReplay();
    if (scene->m_nPhase != kPhasePlay) {
      state.SkipWithError("the replay did not reach its play phase");
      break;
    }
    frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (scene->m_nPhase == kPhasePlay && frames < recorded) {
      scene->Run();
      ++frames;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / std::max(frames, 1));
  }
  state.counters["recorded_frames"] = recorded;
  state.counters["played_frames"] = frames;
  Player.clear();
  CharaList.clear();
  ItemList.clear();
  StageBlocks.clear();
}
BENCHMARK(BM_ReplayPlayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

BENCHMARK_MAIN();
