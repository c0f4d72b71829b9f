// The run-time objects of a played stage, as far as the stage set-up and
// the play frame place and count them: block cells, the hero, the other
// characters and the items. Each carries its own copy of its definition;
// their behaviour (movement, collision, flows, drawing) grows with the
// object classes of the stage runtime.
#pragma once
#include <cstdint>
#include <list>

#include "common/containers.h"
#include "editor/data/palette_entry.h"

// One cell of the bordered block grid.
struct cBlockCell {
  cEdBlock m_Block;        // the placed block entry (graphic 0: empty)
  int16_t m_nGraphic = 0;  // run-time graphic number
  uint8_t m_nType = 0;     // run-time block type (0 passable)
  uint8_t m_bLatch = 0;
};

// What every placed object shares: its serial, its body box in dots of the
// bordered grid and its state flags.
struct cStageObject {
  int m_nSerial = 0;
  double m_dX = 0, m_dY = 0;  // top-left of the body box
  int m_nW = 32, m_nH = 32;
  int m_bDying = 0;
  int m_bActive = 1;
  // Puts the body box on a cell of the stage (x, y count from the stage's
  // top-left cell): its bottom centre on the cell's bottom centre.
  void PlaceAtCell(int x, int y) {
    m_dX = (x + 10) * 32 + 16 - m_nW / 2;
    m_dY = (y + 10) * 32 + 32 - m_nH;
  }
};

class cHero : public cStageObject {
 public:
  cEdChara m_Def;
  int m_nHomeX = 0, m_nHomeY = 0;
  int m_nAnime = 0;  // current animation pattern
  // Takes the serial, a copy of the placement and the home position.
  void Setup(int serial, const cEdChara& def, int home_x, int home_y);
};

class cChara : public cStageObject {
 public:
  cEdChara m_Def;
  int m_nItem = -1;  // serial of the carried item, -1 none
  int m_bVanished = 0;
  int m_nHp = 1;
};

class cItem : public cStageObject {
 public:
  cEdItem m_Def;
};

// The run-time objects of the stage being played (built by SetStage).
extern cVector<cHero> Player;  // element 0: player 1
extern cVector<cBlockCell> StageBlocks;
extern std::list<cChara> CharaList;
extern std::list<cItem> ItemList;
enum { P1 = 0 };
