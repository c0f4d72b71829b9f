// The menu boxes of System texts (the Game's Windows-only globals are
// defined with the others in game/globals/game_globals.cpp).
#include "game/data/game_globals_win32.h"

void DrawSysTextMenu(int x, int y, int first, int count, int marker) {
  if (count <= 0) return;
  int w = 0, h = 0;
  const std::string text = SysTextMenuText(first, count, marker, &w, &h);
  Fonts[1].DrawBox(&Display.BackBuffer, x, y, w, h, text.c_str(), 0);
}
