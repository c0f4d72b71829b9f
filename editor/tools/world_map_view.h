// What the world map window decides without a screen: where a cell's chip
// and an event's face come from on their sheets (nothing for an index the
// sheet or the chip list does not hold), where a world number is printed,
// the save of data\WorldMap.dat and of the variable names with their error
// boxes, and the close confirmation.
#pragma once
#include <cstdint>

#include "editor/data/gval_info.h"  // SaveVariableNames
#include "editor/data/world_map.h"

// The top-left dot on the chip sheet (five 32 x 32 cells a row) of the
// picture of chip `chip`: 0 when chip is not in the chip list or its
// picture lies outside a sheet of sheet_w x sheet_h dots.
int WorldChipSource(const cEdWorldMap& map, int chip, int sheet_w, int sheet_h, int* sx, int* sy);
// The event sheet cell of an event's face (page 0): column 0 with a world
// number, 1 without; row m_nGraphic. 0 when the event has no page or the
// cell lies outside the sheet.
int WorldEventSource(const cEdWorldEvent& event, int sheet_w, int sheet_h, int* sx, int* sy);
// The sheet cell of a page face by graphic row and world number (the event
// dialog's preview).
int WorldFaceSource(int graphic, int world_no, int sheet_w, int sheet_h, int* sx, int* sy);
// The x of a world number printed over an event face drawn at px: px + 4
// for one digit, px for two, px - 8 for three.
int WorldNumberX(int px, int number);

// cRecord::Save of the map to path; a failed write shows "%s の保存に失敗
// しました！" with the path (the old file stays) and gives 0.
int SaveWorldMapFile(cEdWorldMap& map, const char* path);

// The close confirmation's answers.
enum { kWorldCloseYes = 1, kWorldCloseNo = 2, kWorldCloseCancel = 3 };
// The close confirmation: with *changed 0 closing is allowed at once (ask
// is not called). Otherwise ask() gives the answer: Cancel keeps the window;
// Yes saves (save() non-zero on success) and clears *changed, a failed save
// keeps the window and the flag; No closes. 1 when the window may close.
template <class Ask, class Save>
int WorldConfirmClose(int32_t* changed, Ask ask, Save save) {
  if (!*changed) return 1;
  const int answer = ask();
  if (answer == kWorldCloseCancel) return 0;
  if (answer == kWorldCloseYes) {
    if (!save()) return 0;
    *changed = 0;
  }
  return 1;
}
