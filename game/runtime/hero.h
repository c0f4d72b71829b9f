// cHero: the player character. A character like the others, except that
// the camera follows it, its key-triggered flows read its player's input,
// its jump is steered by holding the jump key, it has a third hit box
// (against items) and it carries the display of its hit ranges. The heroes
// of a stage are the elements of Player; element P1 is the one the camera
// follows.
#pragma once
#include <list>

#include "editor/data/command.h"
#include "game/runtime/chara_base.h"

class cInput;

// One box of the hit-range display.
struct cHitDisplayEntry {
  int m_nKind = 0;  // 0 body, 1 against characters, 2 against items, 3 against shots
  int m_nMode = 0;  // 0 off, 1 filled, 2 frame
  int m_nColor = 0;
  int m_nX = 0, m_nY = 0, m_nW = 0, m_nH = 0;
  int m_nBlink = 0;
};

class cHero : public cCharaBase {
 public:
  cInput* m_pInput = nullptr;  // the input of the hero's player
  int m_nJumpHold = 0;
  int m_bJumpReady = 1;
  int m_bNoJump = 0;
  double m_dSpeedUnit = 0;  // 4 / N
  int m_bJumpRan = 0;
  int m_bPrevRight = 0;
  std::list<cChara*> m_Touching;
  int m_nBlockAction = 0;
  double m_dBlockValue = 0;
  int m_nBlockTime = 0;
  int m_nBlockCount = 0;  // passes until the floor block hands out its item again
  cBlockCell* m_pItemFloorCell = nullptr;  // the floor cell last stood on (TouchBlockItem)
  int m_nPasses = 0;
  cHitBox m_HitItem;
  cVector<cHitDisplayEntry> m_HitDisplay;
  cVector<cEdCommand> m_PendingFlowChanges;
  cVector<int32_t> m_TouchedItems;  // serials of repeatable items still touched
  // The item shown above the head after a pickup (kind, number, frame).
  int m_nShownItemKind = 0, m_nShownItemNo = 0, m_nShownItemFrame = 0;

  // Set-up from the stage's player placement def, with the centre of its
  // cell as home.
  void Setup(int serial, const cEdChara& def, double home_x, double home_y);
  // Changes the flying option (0-3): movement mode, body box and hit boxes
  // from the stage's hero ranges; rescale multiplies them by the scale.
  void SetFlying(int mode, int rescale);

  void ScaleHitRects(int scale) override;
  void UpdateHitRectX() override;
  void UpdateHitRectY() override;
  // Camera, then the clamp: inside the stage walking, inside the scroll
  // range flying.
  int AfterMoveX() override;
  int AfterMoveY() override;
  // The moves of a pass. StepY gives 7 for a walking hero that went below
  // the stage, else the clamp result.
  // The flows of a pass (hero_flows.cpp); 1 when HP fell to 0.
  int RunFlows(int death_pass) override;
  // One pass of the jump command (hero_jump.cpp): starts, holds, cuts and
  // ends the jump by the jump type and the flow's jump key.
  void Jump(cCommandState* state) override;
  int StepX() override;
  int StepY() override;
  // On an axis that scrolls by itself the picture moves in whole dots with
  // the view.
  void UpdateScreenRect() override;
  void SavePrevFacing() { m_bPrevRight = m_bRight; }
  void SavePrevFloor() { m_pPrevFloorCell = m_pFloorCell; }
  int IsFlying() const { return m_bFloat; }
  // Rebuilds the hit-range display from the stage's settings, largest box
  // first so that smaller boxes are drawn over it.
  void BuildHitDisplay();
  // 0 when the character is among those in contact with the hero, else 1.
  int IsNotTouching(const cChara* chara) const;
  // Drops every occurrence of the character from the contacts.
  void RemoveTouching(const cChara* chara);
  // The darkness of a limited sight over the frame, the hole on the hero
  // (or ahead of it); nothing for the whole-screen kind (sight_mask.cpp).
  void DrawSightMask();
};
