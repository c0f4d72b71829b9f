// cObject: the base of everything that lives in a played stage (the hero
// and the other characters, items, shots). It holds the body box in map
// dots (doubles) with its cell rectangle, the velocity and the inertia with
// its friction, the picture (graphic number, offset, size, animation), the
// screen rectangle, the scale, the remaining life and the per-pass
// activity flags, and the motion primitives every kind uses: add the
// velocity, clamp against the play scene's scroll axes, recompute the
// derived bounds and tell which limit was touched.
//
// Map dots: the stage plus a margin of 10 cells (320 dots) on every side;
// x grows to the right, y downward. The axes are those of PlayScene
// (PlayAxisX, PlayAxisY); the speed limit and gravity per update pass those
// of LoadedStage.
#pragma once
#include <cstdint>

#include "common/anime_stepper.h"

class cScrollAxis;
struct cCommandState;
class cEdScreenEdge;

// The play scene's axes; standing axes when no play scene exists.
cScrollAxis& PlayAxisX();
cScrollAxis& PlayAxisY();

// Clamp kinds of ClampX / ClampY.
enum { kClampScroll = 0, kClampStage = 1, kClampMap = 2, kClampNone = -1 };
// Block modes of a flying object.
enum { kBlockPass = 0, kBlockHit = 1, kBlockDie = 2 };
enum { kUnlimitedLife = 2147483647 };

class cObject {
 public:
  int m_nSerial = 0;  // instance number given at set-up
  int m_nLife = 0;    // update passes left; kUnlimitedLife never runs out
  int m_bRight = 0;   // facing: 1 right, 0 left
  int16_t m_nCloneNo = 0;
  int m_nGraphicNo = 0;
  cAnimeStepper m_Anime;
  int m_rcScreen[4] = {};              // picture on the screen: left, top, right, bottom (inclusive)
  int m_nGfxOffX = 0, m_nGfxOffY = 0;  // picture corner relative to the body box (scaled)
  int m_nGfxW = 0, m_nGfxH = 0;
  int m_nBaseGfxOffX = 0, m_nBaseGfxOffY = 0, m_nBaseGfxW = 0, m_nBaseGfxH = 0;
  int m_nCtrl = 0;  // characters: 0 player, 1 computer
  int m_nPlayerNo = 0;
  int m_nFaction = 0;
  double m_dX = 0, m_dY = 0;           // top-left of the body box
  double m_dRight = 0, m_dBottom = 0;  // inclusive: left + width - 1
  int m_nCellL = 0, m_nCellT = 0, m_nCellR = 0, m_nCellB = 0;
  double m_dVX = 0, m_dVY = 0;              // velocity of this pass
  double m_dInertiaX = 0, m_dInertiaY = 0;  // carried from pass to pass
  double m_dFriction = 0;                   // deceleration of the inertia per pass
  int m_bFrictionX = 0, m_bFrictionY = 0;
  int m_bScrollSync = 0;
  int m_nW = 0, m_nH = 0;          // body size (scaled)
  int m_nBaseW = 0, m_nBaseH = 0;  // at scale 1
  int m_bFloat = 0;                // no gravity
  uint8_t m_cBlockMode = kBlockHit;
  int m_bActive = 0;
  int m_bOnScreen = 0;
  uint8_t m_bAppeared = 0;  // latch of the appearance conditions

  cObject() = default;
  cObject(const cObject&) = default;
  cObject& operator=(const cObject&) = default;
  virtual ~cObject() = default;

  // Set-up of a new object: identity, life unlimited, the animation (when a
  // pattern table is given: loaded and started at first_pattern), picture
  // and body geometry (current and scale 1), velocity and flags cleared,
  // then SetMoveMode(move_mode).
  void InitSprite(int serial, int ctrl, int player_no, int faction, int graphic_no,
                  const int* const* patterns, int first_pattern, int gfx_off_x, int gfx_off_y, int w, int h,
                  int gfx_w, int gfx_h, int right, int move_mode, int clone_no);
  // Movement mode 0-3 (walking; flying through, against, dying on blocks);
  // other values change nothing.
  void SetMoveMode(int mode);

  // Slot 1: every member of this base from source.
  virtual void CopyObject(const cObject& source);
  // Slot 2: sizes and picture geometry scaled from their scale-1 values;
  // the horizontal centre is kept and the class places the box vertically.
  virtual void SetScale(int scale, int old_scale);
  virtual void ScaleHitRects(int scale) {}
  virtual void AdjustYForScale(int scale, int old_scale) {}
  virtual void UpdateHitRectX() {}
  virtual void UpdateHitRectY() {}
  virtual void SetCenter(int x, int y) {}
  virtual void SetCenterAndStop(int x, int y, cCommandState* state) {}
  virtual void SetCenterX(int x) {}
  virtual void SetCenterXAndStop(int x, cCommandState* state) {}
  virtual void SetCenterY(int y) {}
  virtual void SetCenterYAndStop(int y, cCommandState* state) {}

  void OnScaleChanged(int scale, int old_scale);
  // Moves the box so that its horizontal centre stays where it was at the
  // old scale, then ClampX(kClampMap).
  void KeepCenterX(int scale, int old_scale);
  // Clamps the box (kinds above) and recomputes the right edge, the hit
  // boxes and the cells. x: 0 inside, 1 outside the scroll range, 2 outside
  // the stage, 3 clamped at the map's edge. y tells the edge: 1 above the
  // scroll range, 4 below it, 2 above the stage, 5 below it, 3 clamped at
  // the map's top, 6 at its bottom; kind 1 gives 0 when it clamped.
  int ClampX(int kind);
  int ClampY(int kind);
  // Velocity limited to the stage's speed per pass, added, then clamped.
  int MoveX(int kind);
  int MoveY(int kind);
  void ApplyGravity();
  // Moves *speed toward 0 by the friction when enabled; never past 0.
  void Decelerate(double* speed, int enabled) const;
  int FacingSign() const { return m_bRight ? 1 : -1; }
  // The picture rectangle on the screen from the body box and the view.
  virtual void UpdateScreenRect();
  int IsOnScreen() const;
  int IsOnScreenAxes(int ignore_x, int ignore_y) const;
  // Inside the whole map (whole) or inside the stage proper.
  int IsInsideArea(int whole) const;
  // 1 when the auto-vanish setting removes this off-screen object.
  int IsBeyondScreenEdge(const cEdScreenEdge& edge) const;
  // 1 when a corner cell of the cell rectangle is solid for the faction.
  int TouchesSolidCell() const;
  // The same reading the block grid directly.
  int TouchesSolidMapCell() const;
};
