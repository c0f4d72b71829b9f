// Drawing the story slot list of the title screen's and the world-map
// menu's slot menus.
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_text.h"
#include "game/shell/slot_list_draw_win32.h"

void cIntRecord::FormatSaveDate(DDSURFACEDATA* surface, int x, int y) const {
  const std::string text = SaveDateText();
  if (!text.empty()) Fonts[1].Printf(surface, x, y, "%s", text.c_str());
}

void DrawSlotList(DDSURFACEDATA* surface, int x, int y, cVector<cIntRecord>& list, int first, int count) {
  if (count <= 0) return;
  Fonts[1].DrawFrame(surface, x, y, 320, count * 16);
  for (int i = 0; i < count; ++i) {
    const int top = y + 16 * i;
    if (i != count - 1) DDFillRect(surface, x, top + 15, 320, 1, 240);
    if (list.empty() || first + i < 0 || first + i >= list.Size()) break;
    Fonts[1].Printf(surface, x + 16, top, "%d", first + i + 1);
    list[first + i].FormatSaveDate(surface, x + 64, top);
  }
}
