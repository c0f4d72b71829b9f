// Plays the runtime benchmark stage (80 x 15 cells, 4 update passes a
// frame) with 200 computer characters in two factions that touch each
// other: 20 moving platforms (block characters shuttling left and right)
// with a rider on each, and 160 patrollers. Three figures, each in
// microseconds per frame after 100 frames of warm-up: the whole frame, the
// contact pass of one frame (4 passes) and the block-character pass of one
// frame (every character that is not a block, 4 passes). The whole
// simulation is meant to stay under 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include "bench/bench_stage.h"
#include "editor/data/flow.h"
#include "editor/data/move_shot_params.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
enum { kCharas = 200, kPlatforms = 20, kFrames = 1000, kWarmUp = 100 };

// A command of a type (2 straight move, 3 patrol).
cEdCommand Move(int type, int direction, int time, int speed) {
  cEdCommand c;
  c.m_Kind = uint8_t(type);
  c.m_Params.assign(5, 0);
  c.m_Move.Create();
  c.m_Time = (int16_t)time;
  c.m_Move->m_Direction = (int8_t)direction;
  c.m_Move->m_Speed = (int16_t)speed;
  return c;
}

void Setup(int i, cEdChara& c) {
  c.m_Hp = 1000000;
  c.m_ActRange = 3;  // acts everywhere
  c.m_BodyPower = 1;
  c.m_Faction = uint8_t(1 + (i & 1));
  cEdFlow f;
  if (i < kPlatforms) {
    // A platform over its rider, shuttling 1.6 cells each way.
    c.m_Block = 1;
    c.m_Flight = 1;
    c.m_X = int16_t(4 * i + 1);
    c.m_Y = 11;
    f.m_Commands = {Move(2, 3, 5, 10), Move(2, 2, 5, 10)};
  } else if (i < 2 * kPlatforms) {
    c.m_X = int16_t(4 * (i - kPlatforms) + 1);
    c.m_Y = 10;
  } else {
    f.m_Commands = {Move(3, 0, 50, 10)};
  }
  if (!f.m_Commands.empty()) c.m_Flows.push_back(f);
}

cPlayScene* PlayStage() {
  bench::BuildCharaStage(LoadedStage, kCharas, 40, 12, Setup);
  LoadedStage.m_vPlacedCharas.front().m_Invincible = 1;  // the hero lives on
  LoadedStage.m_vPlacedCharas.front().m_Faction = 0;
  StageCopy.CopySettingsFrom(LoadedStage, 1);
  cPlayScene* scene = new cPlayScene();
  scene->SetStage(0, 0);
  scene->m_nPhase = kPhasePlay;
  for (int i = 0; i < kWarmUp; ++i) scene->PhasePlay();
  return scene;
}

void Counters(benchmark::State& state) {
  int riding = 0;
  for (const cChara& c : CharaList) riding += c.m_bRiding;
  state.counters["characters"] = double(CharaList.size());
  state.counters["riding"] = riding;
  state.counters["passes"] = LoadedStage.m_nHitSteps;
  state.counters["hero_dying"] = Player.Size() > 0 ? Player[0].m_bDying : 1;
}
}  // namespace

void BM_WholeFrame(benchmark::State& state) {
  std::unique_ptr<cPlayScene> scene(PlayStage());
  for (auto _ : state) scene->PhasePlay();
  Counters(state);
}
BENCHMARK(BM_WholeFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_ContactPassOfAFrame(benchmark::State& state) {
  std::unique_ptr<cPlayScene> scene(PlayStage());
  const int passes = LoadedStage.m_nHitSteps;
  for (auto _ : state)
    for (int p = 0; p < passes; ++p) benchmark::DoNotOptimize(scene->ContactPass());
  Counters(state);
}
BENCHMARK(BM_ContactPassOfAFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_BlockCharaPassOfAFrame(benchmark::State& state) {
  std::unique_ptr<cPlayScene> scene(PlayStage());
  const int passes = LoadedStage.m_nHitSteps;
  for (auto _ : state)
    for (int p = 0; p < passes; ++p) {
      benchmark::DoNotOptimize(scene->BlockCharaPass(Player[P1], CharaList));
      for (cChara& c : CharaList)
        if (!c.m_Def.m_Block) benchmark::DoNotOptimize(scene->BlockCharaPass(c, CharaList));
    }
  Counters(state);
}
BENCHMARK(BM_BlockCharaPassOfAFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
