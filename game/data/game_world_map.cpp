/*
 * Forwards the cell's column and row to the map's own event lookup.
 */
#include "game/data/game_world_map.h"

cEdWorldEvent* FindEventAtPos(cEdWorldMap& map, const cWorldMapPos& pos) {
  return map.FindEvent(pos.x, pos.y);
}
