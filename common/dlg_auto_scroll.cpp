/*
 * Turns a position outside a span into a scroll step of -1, 0 or +1, slowed near each edge by a
 * counter that restarts whenever a step fires.
 */
#include "common/dlg_auto_scroll.h"

namespace {
const int kFarDistance = 32;
const int kNearInterval = 8;

int Tick(int beyond, cAutoScrollEdge* edge) {
  if (beyond > kFarDistance) {
    edge->m_Calls = 0;
    return 1;
  }
  // Within 32 pixels the counter climbs from 0: calls one to seven return 0, the eighth returns 1
  // and restarts it.
  if (++edge->m_Calls >= kNearInterval) {
    edge->m_Calls = 0;
    return 1;
  }
  return 0;
}
}  // namespace

cAutoScrollEdge* AutoScrollEdges() {
  static cAutoScrollEdge edges[4];
  return edges;
}

int AutoScrollDelta(int pos, int size, cAutoScrollEdge* low, cAutoScrollEdge* high) {
  if (pos < 0) return -Tick(-pos, low);
  if (pos >= size) return Tick(pos - size + 1, high);
  return 0;
}
