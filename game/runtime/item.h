// cItem: an item of a played stage. Placed and summoned items live in
// ItemList; a character's carried item is a copy embedded in the character
// (m_bHeld set); the items of blocks and shots live only while taken. An
// item does not move: it lies where it was put at its scale and animates
// between the two halves of its picture cell when drawn.
#pragma once
#include "editor/data/palette_entry.h"
#include "game/runtime/object.h"

struct DDSURFACEDATA;

class cItem : public cObject {
 public:
  cEdItem m_Def;  // own copy of the definition
  int m_bHeld = 0;

  cItem() = default;
  cItem(const cItem&) = default;
  cItem& operator=(const cItem&) = default;
  ~cItem() override = default;

  // Set-up of every item: a scale of 0 in def is written back as 1; the
  // body is the stage's item range centred in a 32 x 32 picture; a held
  // item is active at once and stays at scale 1, any other takes its scale.
  void Setup(int serial, cEdItem& def, int held);
  // Puts the item on stage cell (column, row): 2.5 dots right of and the
  // picture offset below the cell's corner, moved for its scale, clamped.
  void PlaceAtCell(int column, int row);
  // Slot 4: the bottom of the picture stays where it was.
  void AdjustYForScale(int scale, int old_scale) override;
  // The frame offset to draw with: the current one when frozen, else the
  // animation steps one tick first.
  int DrawFrame(int frozen);
  // Draws the item at its screen rectangle (refreshed by the caller) with
  // its mark, stretched when enlarged; frozen keeps the animation still
  // (Windows drawing, play_draw_win32.cpp).
  void Draw(DDSURFACEDATA* target, int frozen);
  // The item animation: frames 0 and 1, 15 ticks each, repeating.
  static const int* const* PatternTable();
};
