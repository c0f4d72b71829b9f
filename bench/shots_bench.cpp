// Plays the runtime benchmark stage (80 x 15 cells, hit level 4: 4 update
// passes a frame, shots tested against characters on every pass) with 200
// patrolling computer characters of factions 1 and 2 and 500 shots, 250 of
// each faction, spread over the stage. The shots wave up and down on the
// spot and strike without harm, so that they stay and meet characters in
// every pass. Three figures, each in microseconds per frame after 100
// frames of warm-up: the whole frame, the shot pass of one frame and the
// contact pass of one frame (4 passes each). The whole frame is meant to
// stay under 0.3 ms.
#include <benchmark/benchmark.h>

#include "bench/bench_stage.h"
#include "editor/data/flow.h"
#include "editor/data/move_shot_params.h"
#include "game/data/game_globals.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/shot.h"
#include "game/runtime/stage_objects.h"

namespace {
enum { kCharas = 200, kShots = 500, kFrames = 1000, kWarmUp = 100 };

void Setup(int i, cEdChara& c) {
  c.m_Hp = 1000000;
  c.m_ActRange = 3;  // acts everywhere
  c.m_Faction = uint8_t(1 + (i & 1));
  cEdCommand patrol;
  patrol.m_Kind = 3;
  patrol.m_Params.assign(5, 0);
  patrol.m_Move.Create();
  patrol.m_Time = 50;
  patrol.m_Move->m_Speed = 10;
  cEdFlow f;
  f.m_Commands = {patrol};
  c.m_Flows.push_back(f);
}

// A harmless shot of faction f waving on the spot at map dots (x, y).
void PutShot(cPlayScene& scene, int faction, int x, int y) {
  cEdShot p;
  p.m_Count = 1;
  p.m_GraphicNo = 1;
  p.m_SameFaction = 0;
  p.m_Faction = int8_t(faction);
  p.m_Power = 0;
  p.m_PassBlocks = 1;
  p.m_MoveType = 8;
  p.m_MoveParams[0] = 1;
  p.m_MoveParams[1] = 4;
  cShotLaunch st;
  st.m_nX = x;
  st.m_nY = y;
  scene.m_lstShot.emplace_back();
  cShot& s = scene.m_lstShot.back();
  s.Launch(scene.m_nNextShotId++, Player[P1], kShotKindShot, p, st);
  s.m_pTarget = nullptr;
  scene.m_vShotByFaction[s.m_nFaction].push_back(&s);
}

cPlayScene* PlayStage() {
  bench::BuildCharaStage(LoadedStage, kCharas, 40, 12, Setup);
  LoadedStage.m_vPlacedCharas.front().m_Invincible = 2;  // the hero lives on
  LoadedStage.m_vPlacedCharas.front().m_Faction = 0;
  LoadedStage.m_nShotHitPrec = 0;
  // Shots stay however far from the view they are.
  LoadedStage.m_ScreenEdge[kEdgeHeroShot].Set(0, 0, 0, 0, 0, 0, 0, 0);
  StageCopy.CopySettingsFrom(LoadedStage, 1);
  cPlayScene* scene = new cPlayScene();
  scene->SetStage(0, 0);
  scene->m_nPhase = kPhasePlay;
  for (int i = 0; i < kShots; ++i)
    PutShot(*scene, 1 + (i & 1), 320 + 16 + (i * 37) % (78 * 32), 320 + 64 + (i * 53) % (11 * 32));
  for (int i = 0; i < kWarmUp; ++i) scene->PhasePlay();
  return scene;
}

void Counters(benchmark::State& state, cPlayScene& scene) {
  state.counters["characters"] = double(CharaList.size());
  state.counters["shots"] = double(scene.m_lstShot.size());
  state.counters["passes"] = LoadedStage.m_nHitSteps;
  state.counters["hero_dying"] = Player.Size() > 0 ? Player[0].m_bDying : 1;
}
}  // namespace

void BM_WholeFrame(benchmark::State& state) {
  std::unique_ptr<cPlayScene> scene(PlayStage());
  for (auto _ : state) scene->PhasePlay();
  Counters(state, *scene);
}
BENCHMARK(BM_WholeFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_ShotPassOfAFrame(benchmark::State& state) {
  std::unique_ptr<cPlayScene> scene(PlayStage());
  const int passes = LoadedStage.m_nHitSteps;
  for (auto _ : state)
    for (int p = 1; p <= passes; ++p) {
      scene->m_nPass = p;
      scene->ShotPass();
    }
  Counters(state, *scene);
}
BENCHMARK(BM_ShotPassOfAFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BM_ContactPassOfAFrame(benchmark::State& state) {
  std::unique_ptr<cPlayScene> scene(PlayStage());
  const int passes = LoadedStage.m_nHitSteps;
  for (auto _ : state)
    for (int p = 1; p <= passes; ++p) {
      scene->m_nPass = p;
      benchmark::DoNotOptimize(scene->ContactPass());
    }
  Counters(state, *scene);
}
BENCHMARK(BM_ContactPassOfAFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
