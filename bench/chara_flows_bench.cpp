// Plays a stage (80 x 15 cells, ground, platforms and walls, 4 update
// passes a frame) with 200 computer characters acting everywhere: a third
// patrol, a third jump again and again, a third charge at the hero. Each
// iteration is one whole play frame (activity, countdowns, the hero, the
// character pass with flows, moves and block collision); the time of one
// frame in microseconds. The whole simulation is meant to stay under 0.3 ms.
#include <benchmark/benchmark.h>

#include "bench/bench_stage.h"
#include "editor/data/flow.h"
#include "editor/data/move_shot_params.h"
#include "game/data/game_globals.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
enum { kCharas = 200, kFrames = 1000 };

cEdFlow Always(const cEdCommand& command, const cEdCommand* then = nullptr) {
  cEdFlow f;
  f.m_Trigger = 0;
  f.m_Commands.push_back(command);
  if (then) f.m_Commands.push_back(*then);
  return f;
}

// A command of a type (1 wait, 3 patrol, 5 charge, 10 jump).
cEdCommand Command(int type) {
  cEdCommand c;
  c.m_Kind = uint8_t(type);
  c.m_Params.assign(5, 0);
  if (type != 1 && type != 10) c.m_Move.Create();
  return c;
}

cEdFlow Behaviour(int kind) {
  cEdCommand wait = Command(1);
  wait.m_Time = 5;
  switch (kind) {
    case 0: {
      cEdCommand patrol = Command(3);
      patrol.m_Time = 50;
      patrol.m_Move->m_Speed = 10;
      return Always(patrol);
    }
    case 1: {
      cEdCommand jump = Command(10);
      jump.m_Params[2] = 4;
      return Always(jump, &wait);
    }
    default: {
      cEdCommand charge = Command(5);
      charge.m_Time = 8;
      charge.m_Move->m_Speed = 30;
      return Always(charge, &wait);
    }
  }
}

}  // namespace

void BM_CharactersWithFlows(benchmark::State& state) {
  bench::BuildCharaStage(LoadedStage, kCharas, 40, 12, [](int i, cEdChara& c) {
    c.m_Hp = 1;
    c.m_ActRange = 3;  // acts everywhere
    c.m_Flows.push_back(Behaviour(i % 3));
  });
  StageCopy.CopySettingsFrom(LoadedStage, 1);
  cPlayScene scene;
  scene.SetStage(0, 0);
  scene.m_nPhase = kPhasePlay;
  for (auto _ : state) scene.PhasePlay();
  state.counters["characters"] = double(CharaList.size());
  state.counters["passes"] = LoadedStage.m_nHitSteps;
  state.counters["dying"] = Player.Size() > 0 ? Player[0].m_bDying : 1;
}
BENCHMARK(BM_CharactersWithFlows)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
