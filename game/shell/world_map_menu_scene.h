// cWorldMapMenuScene: scene type 2, opened from the world map by cancel.
// Its items (System data's world-map menu) save the story to a slot,
// switch the automatic save, go back to the map or, confirmed, to the
// title; it shows the total score.
//
// Phases: 0 FadeIn, 1 PhaseMenu, 2 PhaseSaveSlot, 3 PhaseAutoSave,
// 4 PhaseBack, 5 PhaseToTitle, 6 FadeOut. Portable.
#pragma once
#include "game/shell/front_scene.h"
#include "game/shell/map_platform.h"

enum {
  kMenuPhaseFadeIn,
  kMenuPhaseMenu,
  kMenuPhaseSaveSlot,
  kMenuPhaseAutoSave,
  kMenuPhaseBack,
  kMenuPhaseToTitle,
  kMenuPhaseFadeOut,
  kMenuPhases
};
enum { kMapMenuItems = 4, kMapMenuX = 264, kMapMenuY = 192 };

class cWorldMapMenuScene : public cFrontScene {
 public:
  cWorldMapMenuScene();
  ~cWorldMapMenuScene() override;
  void Init() override;
  int FadeIn() override;
  int FadeOut() override;
  int RunPhase(int phase) override;
  int PhaseMenu();
  int PhaseSaveSlot();
  int PhaseAutoSave();
  int PhaseBack();
  int PhaseToTitle();

  int m_nSlotTop = 0, m_nSlotRows = 0;
  int m_nItems = 0;
  int m_aItems[kMapMenuItems] = {};

 private:
  // The menu screen with the cursor when given.
  void DrawMenu(const cCursorMark* cursor);
  // A frame of the slot list, the terms box (first < 0: none) and marks.
  void DrawBox(int slots, int first, int count, int marker, int y, int marks);
  // Back to the menu from a box.
  void BackToMenu();
};
