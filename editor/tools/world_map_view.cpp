/*
 * Computes, without a window, where the world map's chip and event pictures lie on their sheets
 * and where a world number is printed. It also saves the map file behind the project write check.
 * Each source lookup returns 0 instead of a position when the index or its 32 x 32 cell falls
 * outside the list or the sheet, so callers simply skip drawing.
 */
#include "editor/tools/world_map_view.h"

#include "common/msg_box.h"
#include "editor/data/data_paths.h"
#include "editor/data/editor_globals.h"
#include "editor/data/gval_info.h"
#include "editor/data/replaced_files.h"

namespace {
const int kCell = 32, kChipsPerRow = 5;

int CellInside(int sx, int sy, int sheet_w, int sheet_h) {
  return sx >= 0 && sy >= 0 && sx + kCell <= sheet_w && sy + kCell <= sheet_h;
}
}  // namespace

int WorldChipSource(const cEdWorldMap& map, int chip, int sheet_w, int sheet_h, int* sx, int* sy) {
  if (chip < 0 || chip >= map.m_Chips.Size()) return 0;
  const int g = map.m_Chips[chip].m_nGraphic;
  if (g < 0) return 0;
  *sx = g % kChipsPerRow * kCell;
  *sy = g / kChipsPerRow * kCell;
  return CellInside(*sx, *sy, sheet_w, sheet_h);
}

int WorldFaceSource(int graphic, int world_no, int sheet_w, int sheet_h, int* sx, int* sy) {
  if (graphic < 0 || graphic > sheet_h / kCell) return 0;
  *sx = world_no != 0 ? 0 : kCell;
  *sy = graphic * kCell;
  return CellInside(*sx, *sy, sheet_w, sheet_h);
}

int WorldEventSource(const cEdWorldEvent& event, int sheet_w, int sheet_h, int* sx, int* sy) {
  if (event.m_Pages.empty()) return 0;
  const cEdWorldEventPage& face = event.m_Pages[0];
  return WorldFaceSource(face.m_nGraphic, face.m_nWorldNo, sheet_w, sheet_h, sx, sy);
}

int WorldNumberX(int px, int number) {
  if (number >= 100 || number <= -10) return px - 8;
  if (number >= 10 || number < 0) return px;
  return px + 4;
}

int SaveWorldMapFile(cEdWorldMap& map, const char* path) {
  // A refused write returns 0 without this function's error box; only a failed Save shows one.
  if (!MayWriteProjectFile(path, cProjectWrite::kAsked)) return 0;
  if (map.Save(path)) return 1;
  ErrorBoxf("%s の保存に失敗しました！", path);
  return 0;
}

