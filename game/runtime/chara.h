// cChara: a computer-controlled character (enemies, friends, moving
// platforms), placed in the stage or summoned during play. To the character
// base it adds the item it carries, the action range that decides in which
// passes it acts, and the blink counter of the carried item's icon.
#pragma once
#include "game/runtime/chara_base.h"
#include "game/runtime/item.h"

class cChara : public cCharaBase {
 public:
  int m_bInRange = 0;  // the action range holds in this pass
  int m_bActing = 0;   // the character acts in this pass
  cItem m_Item;        // carried item; graphic number 0: none
  int m_nIconBlink = 0;
  int m_bIgnoreRangeX = 0, m_bIgnoreRangeY = 0;
  int m_bActivated = 0;  // acted at least once
  int m_nReserved = 0;

  cChara() = default;
  cChara(const cChara&) = default;
  cChara& operator=(const cChara&) = default;
  ~cChara() override = default;

  // Set-up of a placed or summoned character from def (a scale of 0 is
  // written back as 1): body box and hit boxes from the stage's ranges of
  // computer characters, scale, the carried item (a copy of item, or none),
  // the action range, the first animation and the flows.
  void Setup(int serial, cEdChara& def, const cItem* item, double home_x, double home_y, int clone_no);

  void ScaleHitRects(int scale) override;
  void UpdateHitRectX() override;
  void UpdateHitRectY() override;
  cItem* GetHeldItem() override { return &m_Item; }
  // A character stays inside the map.
  int AfterMoveX() override { return ClampX(kClampMap); }
  int AfterMoveY() override { return ClampY(kClampMap); }
  // Knock-back or inertia, the move, the clamp: 0-2, or 4 at the map's edge.
  int StepX() override;
  // 7 for a walking character below the stage, 8 for a flying one at the
  // map's top or bottom edge, else the clamp result.
  int StepY() override;
  // The pass's velocity, the flows, the standing animation; 1 when the run
  // ended because the character vanished or its HP fell to 0.
  int RunFlows(int death_pass) override;
  // Starts a jump of the command's speed when on the ground.
  void Jump(cCommandState* state) override;

  // The action range of this pass; marks the group when it holds.
  int UpdateActionRange(cVector<uint8_t>& group_marks);
  // 1 when the character acts in this pass (see chara.cpp).
  int IsActing(const cVector<uint8_t>& group_marks);
  // The body box overlaps the given one, edges included.
  int OverlapsBox(double left, double top, double right, double bottom) const;
  // The icon's blink of a drawn frame (counted unless frozen): 1 when the
  // carried item's icon shows, with its place on the screen.
  int StepItemIcon(int frozen, int* x, int* y);
  // Draws the carried item's icon above the character when it shows
  // (Windows drawing, play_draw_win32.cpp).
  void DrawItemIcon(DDSURFACEDATA* target, int frozen);
};
