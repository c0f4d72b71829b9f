// The stage's run-time objects.
#include "game/runtime/stage_objects.h"

cVector<cHero> Player;
cVector<cBlockCell> StageBlocks;
std::list<cChara> CharaList;
std::list<cItem> ItemList;

void cHero::Setup(int serial, const cEdChara& def, int home_x, int home_y) {
  m_nSerial = serial;
  m_Def = def;
  m_nHomeX = home_x;
  m_nHomeY = home_y;
  m_bDying = 0;
}
