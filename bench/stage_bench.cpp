// Writes and loads back a stage of 256 x 256 cells with 2,000 placed
// characters and full stage palettes (1,000 blocks, 1,000 characters with
// two flows of five commands each, 1,000 items); reports the time of each
// and the file size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "bench/large_stage.h"
#include "editor/data/stage.h"

namespace {

const std::string kPath = (std::filesystem::temp_directory_path() / "kv_stage_bench.vesk_421").string();

void Report(benchmark::State& state) {
  state.counters["file MB"] = double(std::filesystem::file_size(kPath)) / 1048576.0;
}

void BM_WriteStage(benchmark::State& state) {
  cEdStage s;
  bench::MakeLargeStage(s);
  for (auto _ : state)
    if (!s.Save(kPath.c_str())) state.SkipWithError("save failed");
  Report(state);
}
BENCHMARK(BM_WriteStage)->Unit(benchmark::kMillisecond);

void BM_LoadStage(benchmark::State& state) {
  {
    cEdStage s;
    bench::MakeLargeStage(s);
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
