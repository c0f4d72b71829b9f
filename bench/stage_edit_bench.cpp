// The stage editor's heaviest edits against the 100 ms a cell edit may
// take: recording an undo step of all three layers of the large stage and
// undoing it, filling an empty 512 x 512 stage, and drawing a 512-cell line
// on it. Each is reported as the median of five runs.
#include <benchmark/benchmark.h>

#include "bench/large_stage.h"
#include "editor/data/stage.h"
#include "editor/shell/map_edit.h"
#include "editor/shell/stage_edit_state.h"

namespace {

const double kCellEditMs = 100;

void Budget(benchmark::State& state) { state.counters["budget ms"] = kCellEditMs; }

// Plenty of free memory, so the history keeps the depth asked.
uint64_t PlentyOfMemory() { return 64ull << 30; }

void BM_RecordAndUndoStep(benchmark::State& state) {
  FreeMemoryProvider = PlentyOfMemory;
  cEdStage stage;
  bench::MakeLargeStage(stage);
  stage.m_nUndoDepth = 1;
  cStageEditState st;
  st.AllocHistory(stage);
  for (auto _ : state) {
    st.RecordStep(kLayerAll, stage);
    if (!st.Undo(stage)) state.SkipWithError("nothing to undo");
  }
  Budget(state);
}
BENCHMARK(BM_RecordAndUndoStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// An empty 512 x 512 stage with the history off (the pen alone) and a
// brush of one block.
void EmptyStage(cEdStage& stage, cStageEditState& st) {
  stage.SetSize(kStageMaxSize, kStageMaxSize, 0, 0);
  stage.m_nUndoDepth = 0;
  st.AllocHistory(stage);
  st.m_bStageOpen = 1;
  cEdBlock block;
  block.m_GraphicNo = 1;
  st.m_vBrushBlock.assign(1, block);
}

void BM_FillEmpty512(benchmark::State& state) {
  cEdStage stage;
  cStageEditState st;
  EmptyStage(stage, st);
  for (auto _ : state) {
    state.PauseTiming();
    for (cEdBlock& b : stage.m_vBlockCells) b.m_GraphicNo = 0;
    state.ResumeTiming();
    FillArea(st, stage, 100, 100);
  }
  Budget(state);
}
BENCHMARK(BM_FillEmpty512)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Line512(benchmark::State& state) {
  cEdStage stage;
  cStageEditState st;
  EmptyStage(stage, st);
  for (auto _ : state) DrawLine(st, stage, 0, 0, 511, 300, 0);
  Budget(state);
}
BENCHMARK(BM_Line512)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
