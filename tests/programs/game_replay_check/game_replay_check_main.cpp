// game_replay_check FILE: loads a replay file whole (stage, key log, start
// state) in the current project folder and prints, one per line: "frames N",
// "directions" with the direction word of every run, "stage W H" and
// "stem STEM". Exit status 1 when the file cannot be loaded.
#include <cstdio>

#include "common/dat_file.h"
#include "game/data/game_globals.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: game_replay_check FILE\n");
    return 2;
  }
  DatSetVersion(kDataVersion, 1);
  cGameStage stage, copy;
  cReplay replay;
  cStorySave play;
  if (!replay.Load(argv[1], stage, copy, play)) {
    std::printf("cannot load %s\n", argv[1]);
    return 1;
  }
  std::printf("frames %d\n", replay.Frames());
  std::printf("directions");
  for (uint16_t d : replay.m_DirValues) std::printf(" %u", unsigned(d));
  std::printf("\nstage %d %d\nstem %s\n", stage.m_nWidth, stage.m_nHeight, play.m_strStageStem.c_str());
  return 0;
}
