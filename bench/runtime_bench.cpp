// Moves 200 character bodies of a played stage (80 x 15 cells, ground,
// platforms and walls, 4 update passes a frame) with gravity and block
// collision for 1,000 frames; reports the time of one frame in
// microseconds. The whole simulation of a frame is meant to stay well
// under 0.3 ms.
#include <benchmark/benchmark.h>

#include "bench/bench_stage.h"
#include "game/data/game_globals.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
enum { kCharas = 200, kFrames = 1000 };

// One update pass of every body: walk, collide in x, fall, collide in y;
// a wall turns a body round.
void MovePass(cPlayScene& scene) {
  for (cChara& c : CharaList) {
    c.ClearContacts();
    c.SaveBox();
    c.m_dVX = c.m_bRight ? 0.5 : -0.5;
    c.MoveX(kClampMap);
    scene.CollideBlocksX(c);
    c.ApplyCharaGravity();
    c.MoveY(kClampMap);
    scene.CollideBlocksY(c);
    if (c.LRUD[kLeft] || c.LRUD[kRight]) c.m_bRight ^= 1;
  }
}
}  // namespace

void BM_MoveCharacterBodies(benchmark::State& state) {
  bench::BuildCharaStage(LoadedStage, kCharas, 1, 2);
  StageCopy.CopySettingsFrom(LoadedStage, 1);
  cPlayScene scene;
  scene.SetStage(0, 0);
  const int passes = LoadedStage.m_nHitSteps;
  for (auto _ : state)
    for (int p = 0; p < passes; ++p) MovePass(scene);
  state.counters["bodies"] = double(CharaList.size());
  state.counters["passes"] = passes;
}
BENCHMARK(BM_MoveCharacterBodies)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
