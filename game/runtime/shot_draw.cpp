// What a sword swing draws: the cell of its current position on the sheet
// of its sword type and facing, at the swing's screen rectangle.
#include "editor/data/database.h"
#include "game/runtime/shot.h"

int SwordDrawPlan(const cShot& swing, cSwordDraw* out) {
  if (swing.m_bShot || swing.m_Param.m_Transparent) return 0;
  const int type = swing.m_Param.m_MoveType;
  const cVector<cEdSwordType>& types = Database.m_vSwordType;
  if (!types.InRange(type)) return 0;
  const cVector<cEdSwordPos>& positions = types[type].m_vPos;
  if (!positions.InRange(swing.m_nSwordPos)) return 0;
  const cEdSwordPos& pos = positions[swing.m_nSwordPos];
  // Four surfaces a type: left, right, then their system-memory twins,
  // which an enlarged swing stretches from.
  out->m_nSurface = 4 * type + (swing.m_bRight ? 1 : 0) + (swing.m_Param.m_Giant > 1 ? 2 : 0);
  out->m_nSrcX = pos.m_nSrcX;
  out->m_nSrcY = pos.m_nSrcY;
  out->m_nSrcW = pos.m_nWidth;
  out->m_nSrcH = pos.m_nHeight;
  out->m_nX = swing.m_rcScreen[0];
  out->m_nY = swing.m_rcScreen[1];
  out->m_nW = swing.m_nGfxW;
  out->m_nH = swing.m_nGfxH;
  return 1;
}
