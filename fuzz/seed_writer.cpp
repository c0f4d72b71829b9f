// Writes the seed files of the fuzz targets whose inputs the project's own
// writers make (make_seeds.sh runs it): story saves, rankings, the options,
// the key configuration, the record of record_fuzz_tree.h and a replay of
// the demo project's first stage. Each target's seeds go to
// SEEDS/<target>/.
// Usage: fuzz_seed_writer DEMO_PROJECT_FOLDER SEEDS_FOLDER (absolute)
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/dat_file.h"
#include "common/platform.h"
#include "editor/data/common_palette.h"
#include "fuzz/record_fuzz_tree.h"
#include "game/data/game_globals.h"
#include "game/data/game_palettes.h"
#include "game/data/game_stage_load.h"
#include "game/platform/key_config.h"

namespace {

std::string g_Seeds;

std::string Seed(const char* target, const char* name) {
  const std::string dir = g_Seeds + "/" + target;
  mkdir(dir.c_str(), 0777);
  return dir + "/" + name;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* fp = std::fopen(path.c_str(), "wb");
  if (!fp) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
  return std::fclose(fp) == 0 && ok;
}

bool Check(bool ok, const char* what) {
  if (!ok) std::fprintf(stderr, "fuzz_seed_writer: %s failed\n", what);
  return ok;
}

// A story save part way through: lives, score, variables and a cleared world.
void StorySeeds(bool& ok) {
  cStorySave fresh;
  ok &= Check(fresh.Save(Seed("story_save_fuzz", "fresh").c_str()), "story save");
  cStorySave played;
  played.m_nLives = 4;
  played.m_CommonVar[3] = 12;
  played.m_strStageStem = "data\\vesk\\Stage01.";
  ok &= Check(played.Save(Seed("story_save_fuzz", "played").c_str()), "story save");
}

void RankingSeeds(bool& ok) {
  cRankingData ranking;
  ok &= Check(ranking.Save(Seed("ranking_fuzz", "empty").c_str()), "ranking");
  for (cRankTable& table : ranking.m_Tables) {
    table.Insert("abc", 1200);
    table.Insert("zz", 50);
  }
  ok &= Check(ranking.Save(Seed("ranking_fuzz", "filled").c_str()), "ranking");
}

void OptionSeeds(bool& ok) {
  cOptionData options;
  ok &= Check(options.Save(Seed("option_file_fuzz", "defaults").c_str()), "options");
  options.m_nPalette = 5;
  options.m_bBgm = 0;
  options.m_nSeVolume = 10;
  options.m_nRankEntry = 3;
  options.m_strRankName = "\x82\xa0\x82\xa2z";  // two double-byte characters and one single
  ok &= Check(options.Save(Seed("option_file_fuzz", "changed").c_str()), "options");
}

// The 108 bytes of the file, then the bytes that script the keys held and
// the joysticks' answers.
void KeyConfigSeeds(bool& ok) {
  KEYCONFIG config = {};
  SetDefaultKeyConfig(&config);
  std::vector<uint8_t> script(48);
  for (size_t i = 0; i < script.size(); ++i) script[i] = static_cast<uint8_t>(i * 37);
  std::vector<uint8_t> bytes = KeyConfigBytes(config);
  bytes.insert(bytes.end(), script.begin(), script.end());
  ok &= Check(WriteBytes(Seed("key_config_fuzz", "defaults"), bytes), "key configuration");
  config.dwMode = 1;
  config.Bind[4].dwDevice = 0;  // button 1 on joystick 0's first button
  config.Bind[4].wCode = 1;
  config.Bind[0].dwDevice = 0;  // left on joystick 0's axis
  config.Bind[0].wCode = kJoyAxisLeft;
  bytes = KeyConfigBytes(config);
  bytes.insert(bytes.end(), script.begin(), script.end());
  ok &= Check(WriteBytes(Seed("key_config_fuzz", "joystick"), bytes), "key configuration");
}

void RecordSeeds(bool& ok) {
  cTree tree;
  tree.m_Id = 7;
  tree.m_Name = "tree";
  for (int i = 0; i < 3; ++i) {
    cLeaf leaf;
    leaf.m_A = i;
    leaf.m_B[1] = static_cast<int16_t>(-i);
    leaf.m_C = 0.5 * i;
    leaf.m_D = static_cast<uint8_t>(200 + i);
    leaf.m_S = std::string(i + 1, 'a');
    tree.m_Leaves.push_back(leaf);
  }
  tree.m_Optional = std::make_shared<cLeaf>();
  for (int i = 0; i < 5; ++i) {
    tree.m_Bytes.push_back(static_cast<uint8_t>(i));
    tree.m_Ints.push_back(i * 1000);
  }
  ok &= Check(tree.Save(Seed("record_fuzz", "tree").c_str()), "record");
  cTree empty;
  ok &= Check(empty.Save(Seed("record_fuzz", "empty").c_str()), "record");
}

// A short key log over the demo's first stage, as the Game saves an attempt.
void ReplaySeed(bool& ok) {
  static cEdCommonPalette common;
  static cGameStage stage, copy;
  ConnectGamePalettes(common, stage);
  if (!Check(LoadStageFileInto(stage, "data\\vesk\\Stage01.vesk_421", 0, &copy) == 1, "demo stage")) {
    ok = false;
    return;
  }
  cReplay replay;
  replay.m_nSeed = 77;
  for (int frame = 0; frame < 40; ++frame) replay.Record(frame < 25 ? 2 : 1, frame % 7 == 0 ? 1 : 0);
  cStorySave start;
  start.m_nLives = 3;
  start.m_strStageStem = "data\\vesk\\Stage01.";
  ok &= Check(replay.Save(Seed("replay_file_fuzz", "stage01").c_str(), stage, copy, start) == 1, "replay");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || argv[2][0] != '/') {
    std::fprintf(stderr, "usage: fuzz_seed_writer DEMO_PROJECT_FOLDER SEEDS_FOLDER (absolute)\n");
    return 2;
  }
  g_Seeds = argv[2];
  mkdir(g_Seeds.c_str(), 0777);
  // The stage is read by its project path.
  if (chdir(argv[1]) != 0) return 1;
  DatSetVersion(kDataVersion, 1);
  bool ok = true;
  StorySeeds(ok);
  RankingSeeds(ok);
  OptionSeeds(ok);
  KeyConfigSeeds(ok);
  RecordSeeds(ok);
  ReplaySeed(ok);
  return ok ? 0 : 1;
}
