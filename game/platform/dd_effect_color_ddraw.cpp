// The DirectDraw palette as the 8-bit fades change it.
#include "game/platform/dd_effect_win32.h"

void DDSetPaletteEntriesDD(int nFirst, int nCount, const unsigned char (*lpEntries)[4]) {
  if (!Display.lpPalette || nCount <= 0) return;
  Display.lpPalette->SetEntries(0, static_cast<DWORD>(nFirst), static_cast<DWORD>(nCount),
                                reinterpret_cast<PALETTEENTRY*>(const_cast<unsigned char(*)[4]>(lpEntries)));
}
