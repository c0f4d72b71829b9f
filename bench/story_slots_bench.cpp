// Times LoadSlotHeaders over 99 full story slots (what a slot menu reads
// each time it opens): each slot holds four stocked heroes with ten flows,
// 300 stage bests, 99 challenge worlds, the world clear flags and the
// common variables. Reports the time per refresh and MB/s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "common/dat_file.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/story_slots.h"

namespace fs = std::filesystem;

namespace {

cStorySave FullSlot() {
  cStorySave s;
  s.m_bStockValid = 1;
  s.m_Stock.resize(4);
  for (cStoryChara& hero : s.m_Stock) {
    hero.m_Chara.m_GraphicNo = 1;
    hero.m_Chara.m_Flows.resize(10);
    for (cEdFlow& flow : hero.m_Chara.m_Flows) flow.m_Commands.resize(4);
  }
  for (int i = 0; i < 300; ++i) s.RecordStageBest("data\\vesk\\stage" + std::to_string(i) + ".", i * 10);
  for (int i = 0; i < kStageClearFlags; i += 3) s.m_WorldClear[i] = 1;
  for (int i = 0; i < kCommonVariables; ++i) s.m_CommonVar[i] = i * 7;
  return s;
}

void BM_LoadSlotHeaders(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("kv_story_slots_bench_" + std::to_string(getpid()));
  fs::create_directories(dir / "user_data" / "story");
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  DatSetVersion(kDataVersion, 1);
  SystemData.m_nWorldCount = 99;
  cStorySave slot = FullSlot();
  for (int i = 0; i < kStorySlots; ++i) slot.SaveToSlot(i);
  double bytes = 0;
  for (const auto& entry : fs::directory_iterator(dir / "user_data" / "story"))
    bytes += double(entry.file_size());
  cVector<cIntRecord> headers(kStorySlots);
  for (auto _ : state) {
    LoadSlotHeaders(headers);
    benchmark::DoNotOptimize(headers[98].m_nValue);
  }
  state.counters["MB/s"] = benchmark::Counter(bytes * state.iterations() / 1e6, benchmark::Counter::kIsRate);
  state.counters["slot KB"] = bytes / kStorySlots / 1024;
  if (headers[98].m_nValue != 1) state.SkipWithError("slot 99 not read");
  fs::current_path(old);
  fs::remove_all(dir);
}
BENCHMARK(BM_LoadSlotHeaders)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
