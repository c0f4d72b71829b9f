// The world map in the Game: the Editor's record (editor/data/world_map.h)
// read once at start-up, and the lookup the world-map scene makes with the
// player's current cell.
#pragma once
#include <cstdint>

#include "editor/data/world_map.h"

// A cell of the world map: column x, row y.
struct cWorldMapPos {
  int32_t x = 0;
  int32_t y = 0;
};

// The first placed event (in list order) on the cell pos, or null. The
// pointer is valid until the placed-event list changes.
cEdWorldEvent* FindEventAtPos(cEdWorldMap& map, const cWorldMapPos& pos);
