// The base of the front-end scenes (title, options, world map, world-map
// menu, stage select): the Run every one of
// them shares (menu key repeat, one-shot buttons, Init on the first frame,
// then the handler of the current phase), the shown-item list of a menu of
// System data, and the registration of the scenes' factories.
#pragma once
#include <string>

#include "common/containers.h"
#include "editor/data/system_data.h"
#include "game/runtime/scene.h"

class cFrontScene : public cScene {
 public:
  // button_mask: the buttons that count once per press (3: decide and
  // cancel); phases: the entries of the phase table.
  cFrontScene(unsigned button_mask, int phases);
  // Input state 0: ApplyRepeat and LatchButtons; on the first frame Init
  // (a thrown text goes to the error log and closes the Game; the scene
  // goes on at phase 0); then the handler of m_nPhase.
  int Run() override;
  // The handler of one phase (0 FadeIn, the last FadeOut).
  virtual int RunPhase(int phase) = 0;
  // The end of a finished fade-out of the scene of type: the frame cleared
  // to colour 16, the menu cursor reset, the next scene made current.
  static int LeaveScene(int type);

 protected:
  unsigned m_nButtonMask;
  int m_nPhases;
};

// The item numbers of the enabled entries of a menu list of count items, in
// item order, into items; the number shown. None enabled shows item 0. An
// entry missing from the list counts as disabled.
int BuildShownItems(const cVector<cEdSysLabel>& list, int count, int* items);

// Registers the front-end scenes in SceneFactories.
void RegisterFrontScenes();

// PlayData saved to a story slot (SaveToSlot). A failed save gives the error
// sound and a message naming the file, and returns 0: the old file and its
// header stay as they were.
int SaveStory(int slot);

// After FrontLoadStage failed on a stage chosen in the front end: the
// message "ステージファイル %s が読み込めません！" when no version of the
// file exists (for any other failure the loader has shown its own).
void ReportStageNotLoaded(const std::string& path);
