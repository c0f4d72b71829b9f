// The effects' state and the parts that need no drawing: the base palette,
// the fade angles, the palette rotation at the current depth and the
// half-blend table load.
#include "game/platform/dd_effect.h"

#include "game/platform/pixel_blend.h"
#include "game/platform/pixel_palette.h"

unsigned char DDBasePalette[256][4];
cFadeAngles DDFadeAngles;

void PalRotate(void* lpDest, int nFirst, int nLast, int nCount, int nDirection, const void* lpSrc) {
  PalRotateAt(DDIsD3D() ? 32 : Display.nBpp, lpDest, nFirst, nLast, nCount, nDirection, lpSrc);
}

bool DDLoadHalfBlendTable(unsigned char* lpTable, const char* szPath) {
  if (DDIsD3D()) return true;
  return HalfBlendTableRead(lpTable, szPath);
}
