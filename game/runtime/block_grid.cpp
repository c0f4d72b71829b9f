#include "game/runtime/block_grid.h"

#include <new>
#include <thread>

#include "game/runtime/scroll_axis.h"

namespace {
// The worker and what it made; joined at the latest when the program ends.
struct cPreparedGrid {
  std::thread m_Worker;
  cVector<cBlockCell> m_Cells;
  bool m_bMade = false;

  void Join() {
    if (m_Worker.joinable()) m_Worker.join();
  }
  ~cPreparedGrid() { Join(); }
};

cPreparedGrid& Prepared() {
  static cPreparedGrid grid;
  return grid;
}
}  // namespace

size_t BlockGridCells(int width, int height) {
  cScrollAxis x;
  x.Setup(0, width);
  return size_t(height + 20) * size_t(x.m_nPitch);
}

void PrepareBlockGrid(size_t cells) {
  DropBlockGrid();
  cPreparedGrid& p = Prepared();
  try {
    p.m_Worker = std::thread([&p, cells] {
      try {
        // Copies of one empty cell, as SetStage fills the grid itself.
        const cBlockCell empty;
        p.m_Cells.assign(cells, empty);
        p.m_bMade = true;
      } catch (const std::bad_alloc&) {
        cVector<cBlockCell>().swap(p.m_Cells);
      }
    });
  } catch (const std::exception&) {
    // No thread to be had: SetStage fills the grid itself.
  }
}

bool TakeBlockGrid(size_t cells, cVector<cBlockCell>& grid) {
  cPreparedGrid& p = Prepared();
  p.Join();
  const bool fits = p.m_bMade && p.m_Cells.size() == cells;
  if (fits) grid = std::move(p.m_Cells);
  DropBlockGrid();
  return fits;
}

void DropBlockGrid() {
  cPreparedGrid& p = Prepared();
  p.Join();
  cVector<cBlockCell>().swap(p.m_Cells);
  p.m_bMade = false;
}
