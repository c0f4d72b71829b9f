// Moves 200 character bodies of a played stage (80 x 15 cells, ground,
// platforms and walls, 4 update passes a frame) with gravity and block
// collision for 1,000 frames; reports the time of one frame in
// microseconds. The whole simulation of a frame is meant to stay well
// under 0.3 ms.
#include <benchmark/benchmark.h>

#include "game/data/game_globals.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

namespace {
enum { kCharas = 200, kFrames = 1000, kWidth = 80, kHeight = 15 };

void BuildStage(cGameStage& s) {
  s = cGameStage();
  s.m_nWidth = kWidth;
  s.m_nHeight = kHeight;
  s.m_nFrameRate = 60;
  s.m_dGravity = 0.5;
  s.m_bTimeLimit = 0;
  s.SetHitLevel(4);
  auto block = [&](int x, int y) {
    cEdBlock b;
    b.m_GraphicNo = 1;
    b.m_BlockType = 1;
    b.m_X = (int16_t)x;
    b.m_Y = (int16_t)y;
    s.m_vPlacedBlocks.push_back(b);
  };
  for (int x = 0; x < kWidth; ++x) block(x, kHeight - 1);
  for (int x = 0; x < kWidth; x += 8) {
    block(x, kHeight - 2);                        // walls
    for (int k = 2; k < 5; ++k) block(x + k, 8);  // platforms
  }
  cEdChara hero;
  hero.m_GraphicNo = 1;
  hero.m_Control = 0;
  hero.m_X = 1;
  hero.m_Y = 2;
  s.m_vPlacedCharas.push_back(hero);
  for (int i = 0; i < kCharas; ++i) {
    cEdChara c;
    c.m_GraphicNo = 3;
    c.m_Control = 1;
    c.m_FaceRight = uint8_t(i & 1);
    c.m_X = int16_t(1 + (i * 7) % (kWidth - 2));
    c.m_Y = int16_t(1 + (i * 3) % 6);
    s.m_vPlacedCharas.push_back(c);
  }
}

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
  BuildStage(LoadedStage);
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
