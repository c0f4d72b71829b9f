// Drawing the story slot list of the title screen's and the world-map
// menu's slot menus.
#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_text.h"
#include "game/data/story_slots.h"
#include "game/shell/slot_list_draw_win32.h"

// Prints nothing when SaveDateText gives an empty string, so a slot without a date shows only its
// number.
void cIntRecord::FormatSaveDate(DDSURFACEDATA* surface, int x, int y) const {
  const std::string text = SaveDateText();
  if (!text.empty()) Fonts[1].Printf(surface, x, y, "%s", text.c_str());
}

// A count of zero or less draws nothing, not even the frame; the frame goes first so the rows are
// printed over it.
void DrawSlotList(DDSURFACEDATA* surface, int x, int y, cVector<cIntRecord>& list, int first, int count) {
  if (count <= 0) return;
  Fonts[1].DrawFrame(surface, x, y, 320, count * 16);
  for (const cSlotListRow& row : SlotListRows(y, list.Size(), first, count)) {
    if (row.m_bSeparator) DDFillRect(surface, x, row.m_nTop + 15, 320, 1, 240);
    // A negative slot ends the list, but that row's separator has already been drawn above.
    if (row.m_nSlot < 0) break;
    Fonts[1].Printf(surface, x + 16, row.m_nTop, "%d", row.m_nSlot + 1);
    list[row.m_nSlot].FormatSaveDate(surface, x + 64, row.m_nTop);
  }
}
