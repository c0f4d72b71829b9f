// Writes and loads back a stage of 256 x 256 cells with 2,000 placed
// characters and full stage palettes (1,000 blocks, 1,000 characters with
// two flows of five commands each, 1,000 items); reports the time of each
// and the file size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "editor/data/stage.h"

namespace {

const int kSize = 256, kPlaced = 2000, kPaletteEntries = 1000;
const std::string kPath = (std::filesystem::temp_directory_path() / "kv_stage_bench.vesk_421").string();

void MakeStage(cEdStage& s) {
  s.SetSize(kSize, kSize, 0, 0);
  s.m_strName = "bench";
  s.m_vBlockPal.assign(kPaletteEntries, cEdBlock());
  s.m_vCharaPal.assign(kPaletteEntries, cEdChara());
  s.m_vItemPal.assign(kPaletteEntries, cEdItem());
  for (int i = 1; i < kPaletteEntries; ++i) {
    s.m_vBlockPal[i].m_GraphicNo = int16_t(1 + i % 119);
    s.m_vItemPal[i].m_GraphicNo = int16_t(1 + i % 119);
    cEdChara& c = s.m_vCharaPal[i];
    c.m_GraphicNo = int16_t(1 + i % 119);
    c.m_Name = "キャラクター";
    c.m_Flows.resize(2);
    for (cEdFlow& f : c.m_Flows) {
      f.m_Commands.resize(5);
      for (cEdCommand& cmd : f.m_Commands) cmd.m_Kind = 1;
    }
  }
  // Placed characters inherit most groups from their stage palette entry.
  for (int n = 0; n < kPlaced; ++n) {
    cEdChara c = s.m_vCharaPal[1 + n % (kPaletteEntries - 1)];
    c.m_InheritKind = kPaletteStage;
    c.m_InheritNo = int16_t(1 + n % (kPaletteEntries - 1));
    c.m_bbInherit.assign(kCharaInheritGroups, 1);
    c.m_bbInherit[1] = 0;
    const int x = (n * 37) % kSize, y = (n * 11) % kSize;
    s.m_vCharaCells[s.CellIndex(x, y)] = c;
  }
}

void Report(benchmark::State& state) {
  state.counters["file MB"] = double(std::filesystem::file_size(kPath)) / 1048576.0;
}

void BM_WriteStage(benchmark::State& state) {
  cEdStage s;
  MakeStage(s);
  for (auto _ : state)
    if (!s.Save(kPath.c_str())) state.SkipWithError("save failed");
  Report(state);
}
BENCHMARK(BM_WriteStage)->Unit(benchmark::kMillisecond);

void BM_LoadStage(benchmark::State& state) {
  {
    cEdStage s;
    MakeStage(s);
    s.Save(kPath.c_str());
  }
  for (auto _ : state) {
    cEdStage s;
    if (!s.Load(kPath.c_str())) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(s.m_vCharaCells.data());
  }
  Report(state);
}
BENCHMARK(BM_LoadStage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
