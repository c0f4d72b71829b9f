// The Game's loading: the data files of a new project (the ten database
// lists with the derived step tables and effect presets, System.dat, the
// world map and the common palette) and the large stage of the stage
// document's benchmark (256 x 256 cells, 2,000 placed characters, full
// stage palettes) read for play into the Game's placement lists; the
// Editor's grid read of the same file and the Game's replay layout write
// beside it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/dat_file.h"
#include "editor/data/common_palette.h"
#include "editor/data/database.h"
#include "editor/data/default_data.h"
#include "editor/data/system_data.h"
#include "editor/data/world_map.h"
#include "game/data/game_load.h"
#include "game/data/game_palettes.h"
#include "game/data/game_stage.h"
#include "game/data/game_stage_load.h"
#include "game/data/game_tables.h"
#include "bench/large_stage.h"
#include "demo/demo_large.h"

namespace {

const char* const kLargeStage = "data\\vesk\\Large.vesk_421";
using bench::MakeLargeStage;

// The project folder of the run: a new project's data files and the large
// stage, made once.
struct cBenchProject {
  cEdCommonPalette m_Common;
  cGameStage m_Played;
  bool m_Ok = false;

  cBenchProject() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kv_game_load_bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    DatSetVersion(kDataVersion, 0);
    if (!WriteDefaultProject(".")) return;
    cEdStage stage;
    MakeLargeStage(stage);
    if (!stage.Save(kLargeStage)) return;
    DatSetVersion(kDataVersion, 1);  // the Game strips CR from every string read
    ConnectGamePalettes(m_Common, m_Played);
    m_Ok = true;
  }
};

cBenchProject& Project() {
  static cBenchProject project;
  std::filesystem::current_path(std::filesystem::temp_directory_path() / "kv_game_load_bench");
  return project;
}

// The generator's large project, written once; the working folder while
// its benchmark runs.
bool EnterLargeProject() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path f = std::filesystem::temp_directory_path() / "kv_game_load_bench_large";
    std::filesystem::remove_all(f);
    DatSetVersion(kDataVersion, 0);
    const bool ok = WriteLargeProject(f.string());
    return ok ? f : std::filesystem::path();
  }();
  if (folder.empty()) return false;
  std::filesystem::current_path(folder);
  DatSetVersion(kDataVersion, 1);
  return true;
}

void BM_GameLoadProjectData(benchmark::State& state) {
  cBenchProject& project = Project();
  if (!project.m_Ok) return state.SkipWithError("project not written");
  cVector<cAnimePattern> anime, effect;
  cVector<cCharaEffectPreset> cf, cr;
  cVector<cScrEffectPreset> sf, sr;
  for (auto _ : state) {
    int ok = Database.Load();
    BuildDatabaseTables(anime, effect, cf, cr, sf, sr);
    cEdSystem system;
    ok &= system.Load("data\\System.dat");
    cEdWorldMap map;
    ok &= LoadGameFile(map, "data\\WorldMap.dat");
    ok &= LoadGameFile(project.m_Common, "data\\CommonPalette.nwyle");
    if (!ok) return state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_GameLoadProjectData)->Unit(benchmark::kMillisecond);

// The large project's database and common palette, as the Game reads them.
void BM_GameLoadLargeProjectData(benchmark::State& state) {
  if (!EnterLargeProject()) return state.SkipWithError("large project not written");
  cEdCommonPalette common;
  cGameStage played;
  ConnectGamePalettes(common, played);
  for (auto _ : state) {
    int ok = Database.Load();
    ok &= LoadGameFile(common, "data\\CommonPalette.nwyle");
    if (!ok) return state.SkipWithError("load failed");
  }
  state.counters["palette charas"] = double(common.m_vCharaPal.size());
}
BENCHMARK(BM_GameLoadLargeProjectData)->Unit(benchmark::kMillisecond);

void BM_GameLoadLargeStage(benchmark::State& state) {
  cBenchProject& project = Project();
  if (!project.m_Ok) return state.SkipWithError("project not written");
  cGameStage copy;
  for (auto _ : state) {
    if (!LoadStageFileInto(project.m_Played, kLargeStage, 0, &copy))
      return state.SkipWithError("load failed");
  }
  state.counters["placed"] =
      double(project.m_Played.m_vPlacedBlocks.size() + project.m_Played.m_vPlacedCharas.size() +
             project.m_Played.m_vPlacedItems.size());
  state.counters["file MB"] = double(std::filesystem::file_size("data/vesk/Large.vesk_421")) / 1048576.0;
}
BENCHMARK(BM_GameLoadLargeStage)->Unit(benchmark::kMillisecond);

// The Editor's read of the same file into its grids, for comparison.
void BM_EditorReadLargeStage(benchmark::State& state) {
  if (!Project().m_Ok) return state.SkipWithError("project not written");
  for (auto _ : state) {
    cEdStage stage;
    if (!stage.Load(kLargeStage)) return state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_EditorReadLargeStage)->Unit(benchmark::kMillisecond);

void BM_GameWriteReplayLayout(benchmark::State& state) {
  cBenchProject& project = Project();
  if (!project.m_Ok) return state.SkipWithError("project not written");
  cGameStage copy;
  if (!LoadStageFileInto(project.m_Played, kLargeStage, 0, &copy)) return state.SkipWithError("load failed");
  for (auto _ : state) {
    FILE* fp = DatOpenWrite("replay.qorn_421");
    if (!fp) return state.SkipWithError("cannot write");
    project.m_Played.WriteAll(fp, copy);
    if (!DatClose(fp)) return state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_GameWriteReplayLayout)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
