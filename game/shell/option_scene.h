// cOptionScene: scene type 5, the options of OptionData (palette variant,
// music, sound-effect volume, ranking registration mode, ranking name),
// written to user_data\Option.dat when the screen is left.
//
// Phases: 0 FadeIn, 1 PhaseMenu (sub-steps 0 start, 1 choose, 2 edit),
// 2 FadeOut. Portable: the drawing and the requests go through
// front_platform.h.
#pragma once
#include <cstdint>

#include "game/shell/front_platform.h"
#include "game/shell/front_scene.h"

enum { kOptionPhaseFadeIn, kOptionPhaseMenu, kOptionPhaseFadeOut, kOptionPhases };
enum { kOptionPalette, kOptionBgm, kOptionSe, kOptionRankEntry, kOptionRankName, kOptionBack };

class cOptionScene : public cFrontScene {
 public:
  cOptionScene();
  // Releases the screen surface.
  ~cOptionScene() override;
  void Init() override;
  int FadeIn() override;
  int FadeOut() override;
  int RunPhase(int phase) override;
  int PhaseMenu();

  int m_nRows = 0;
  int m_aItems[kOptionItems] = {};
  int m_nEditItem = -1;         // the item being edited (sub-step 2)
  int m_nSavedValue = 0;        // its value before the edit
  int32_t* m_pValue = nullptr;  // the edited value
  int m_nMin = 0, m_nMax = 0;
  cOptionScreen m_Screen;

  // The highest value of an edited item (0-3).
  static int ItemMaximum(int item);
  // The value text of an item from OptionData.
  static std::string ValueText(int item);

 private:
  // The screen's texts from System data and OptionData.
  void BuildScreen();
  // The screen's texts again and its surface redrawn.
  void Redraw();
  // Makes an edited value take effect at once (palette, volume).
  void Apply(int item);
  void Draw(int editing);
};
