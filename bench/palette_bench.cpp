// Writes and reads back a palette of 1,000 character entries, each with 10
// flows of 20 commands (a mix of every command kind, with their movement
// and shot blocks and parameters); reports entries per second and MB/s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "common/record.h"
#include "editor/data/command_catalogue.h"
#include "editor/data/flow.h"
#include "editor/data/palette_entry.h"

namespace {

// Overrides Read and Write so that m_List goes through the record-list helpers; Read must mirror
// Write's order for a saved file to load back.
class cCharaPalette : public cRecord {
 public:
  cVector<cEdChara> m_List;
  void Read(FILE* fp) override { DatReadRecordList(fp, m_List); }
  void Write(FILE* fp) override { DatWriteRecordList(fp, m_List); }
};

const int kEntries = 1000, kFlows = 10, kCommands = 20;
const std::string kPath = (std::filesystem::temp_directory_path() / "kv_palette_bench.dat").string();

cCharaPalette MakePalette() {
  cCharaPalette palette;
  palette.m_List.resize(kEntries);
  int n = 0;
  for (cEdChara& c : palette.m_List) {
    c.m_Name = "キャラクター";
    c.m_GraphicNo = 1;
    c.m_Conditions.resize(2);
    c.m_Flows.resize(kFlows);
    for (cEdFlow& f : c.m_Flows) {
      f.m_Trigger = uint8_t(n % 20);
      f.m_Conditions.resize(1);
      f.m_KeyConditions.resize(1);
      f.m_Commands.resize(kCommands);
      for (cEdCommand& cmd : f.m_Commands) {
        // n counts every command of every entry, so kinds run 1, 2, … up to kCommandKindCount - 1
        // and then wrap to 1, skipping kind 0; over the 20,000 commands each kind appears many
        // times.
        const int kind = 1 + n++ % (kCommandKindCount - 1);
        cmd.m_Kind = uint8_t(kind);
        // Each command gets exactly the parameter count its kind lists in the catalogue, so the
        // file carries realistic parameter blocks.
        cmd.m_Params.resize(CommandCatalog[kind].m_ParamCount);
        if (CommandUsesMove(kind)) cmd.m_Move.Create();
        if (CommandUsesShot(kind)) cmd.m_Shot.Create();
        if (kind == kCmdMessage || kind == kCmdRunCode) cmd.m_Text = "hp = hp + 1";
      }
    }
  }
  return palette;
}

void Report(benchmark::State& state) {
  // Reads the size of the last file saved at kPath; each kIsRate counter divides the iteration
  // total by elapsed time, so 1,000 entries over 50 iterations in one second reports 50,000
  // entries/s.
  double bytes = double(std::filesystem::file_size(kPath));
  state.counters["entries/s"] =
      benchmark::Counter(double(kEntries) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["MB/s"] =
      benchmark::Counter(bytes * state.iterations() / 1048576.0, benchmark::Counter::kIsRate);
  state.counters["file MB"] = bytes / 1048576.0;
}

void BM_WritePalette(benchmark::State& state) {
  cCharaPalette palette = MakePalette();
  for (auto _ : state)
    if (!palette.Save(kPath.c_str())) state.SkipWithError("save failed");
  Report(state);
}
BENCHMARK(BM_WritePalette)->Unit(benchmark::kMillisecond);

void BM_ReadPalette(benchmark::State& state) {
  // The read benchmark writes its own file first, so it does not depend on the write benchmark
  // having run.
  MakePalette().Save(kPath.c_str());
  for (auto _ : state) {
    // A fresh palette each iteration times construction plus a load into an empty list.
    cCharaPalette palette;
    if (!palette.Load(kPath.c_str())) state.SkipWithError("load failed");
    // Keeps the loaded list observable so the load cannot be dropped as unused.
    benchmark::DoNotOptimize(palette.m_List.data());
  }
  Report(state);
}
BENCHMARK(BM_ReadPalette)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
