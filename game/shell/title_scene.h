// cTitleScene: scene type 0, the title picture and the title menu of
// System data. Its items start a new story game, continue from a story
// slot, open the challenge mode, play a stage file (free) or a replay
// file, open the options or end the Game; the item chosen is the game mode
// (kGameNew .. kGameQuit) and the cursor comes back to it.
//
// Phases: 0 FadeIn, 1 PhaseMenu, 2 PhaseLoadSlot, 3 FadeOut. Portable: the
// drawing and the requests go through front_platform.h.
#pragma once
#include "game/shell/front_platform.h"
#include "game/shell/front_scene.h"

enum { kTitlePhaseFadeIn, kTitlePhaseMenu, kTitlePhaseSlots, kTitlePhaseFadeOut, kTitlePhases };
enum { kSlotListX = 152, kSlotListY = 160, kSlotRowsShown = 10 };

class cTitleScene : public cFrontScene {
 public:
  cTitleScene();
  // Releases the title's surfaces and its menu box.
  ~cTitleScene() override;
  void Init() override;
  int FadeIn() override;
  int FadeOut() override;
  int RunPhase(int phase) override;
  int PhaseMenu();
  int PhaseLoadSlot();

  cTitleMenuBox m_Box;  // shown items, texts and where the box goes
  int m_nSlotTop = 0;   // first visible row of the slot list
  int m_nSlotRows = 0;  // visible rows of the slot list

 private:
  // The decide of one menu item (its game mode).
  void Decide(int item);
  // The menu box's size and contents from the shown items.
  void BuildMenuBox();
};
