// The Game's Windows-only global objects, in their construction order.
#include "game/data/game_globals_win32.h"

cWndList WndList;
cThread thGame;
cThread thPause;
cThread thRanking;
cThread thStageLoad;
cFont Fonts[kFontCount];
cBgmPlayer BgmPlayer;

void DrawSysTextMenu(int x, int y, int first, int count, int marker) {
  if (count <= 0) return;
  int w = 0, h = 0;
  const std::string text = SysTextMenuText(first, count, marker, &w, &h);
  Fonts[1].DrawBox(&Display.BackBuffer, x, y, w, h, text.c_str(), 0);
}
