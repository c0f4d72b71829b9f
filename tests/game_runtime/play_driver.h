// The play driver of the runtime tests: builds a stage in memory (or takes
// one from the demo generator), plays it as a test play of one stage (no
// banners, unlimited lives) and steps the play scene frame by frame with
// scripted direction and button words in Input element 0. Run it inside a cTempDirTest: the report log is the folder's
// Report_Game.txt.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/data/condition.h"
#include "game/data/game_stage.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_objects.h"

// Stages in memory. Cells count from the stage's top-left cell.
namespace test_stage {
// w x h cells, the hit level (passes per frame) and gravity; no placement.
cGameStage Make(int w, int h, int hit_level = 4, double gravity = 0.5);
// A block of type at (x, y); void faction -1 for none.
cEdBlock& Block(cGameStage& stage, int x, int y, int type = 1, int void_faction = -1, int graphic = 1);
// Blocks from x0 to x1 (inclusive) on row y.
void Row(cGameStage& stage, int x0, int x1, int y, int type = 1, int void_faction = -1);
// The hero's placement at (x, y).
cEdChara& Hero(cGameStage& stage, int x, int y);
// A key condition: key (0-9 directions, 10-18 buttons) held for any time.
cEdKeyCondition KeyHeld(int key);
}  // namespace test_stage

class cPlayDriver {
 public:
  // Opens the report log of the current folder.
  cPlayDriver();
  // Drops the stage's objects and the scene; the program flags back.
  ~cPlayDriver();

  // Plays stage: set-up, fade-in, and into the play phase.
  void Start(const cGameStage& stage);
  // Writes the demo project into the current folder and plays its stage
  // file data\vesk\<name>.vesk_421. False when it cannot be read.
  bool StartDemoStage(const std::string& name);
  // The same, then the project's database loaded into Database (with its
  // tables) and the stage read again against it, as the Game reads it. The
  // caller puts Database back.
  bool StartDemoStageOnItsDatabase(const std::string& name);
  // One frame with these words as player 1's input.
  void Frame(uint16_t direction = 0, uint16_t buttons = 0);
  // Frames until done() holds (checked before each frame) or limit frames
  // ran; the frames run.
  int RunUntil(const std::function<bool()>& done, int limit, uint16_t direction = 0, uint16_t buttons = 0);
  // The report log's lines from SetStage's first marker on.
  std::vector<std::string> PlayLog() const;

  cPlayScene& Scene() { return *m_pScene; }
  cHero& Hero() { return Player.At(P1); }

 private:
  std::unique_ptr<cPlayScene> m_pScene;
  int m_nSavedTestPlay = 0, m_nSavedSingle = 0;
};
