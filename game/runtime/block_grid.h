// The empty block grid of a stage, made ahead on a worker thread: a large
// stage has some 140,000 cells, and filling them takes a noticeable part of
// the start-up. The play scene starts the work before it loads its pictures;
// SetStage takes the grid when it has the size it needs, and fills one
// itself otherwise. Either way every cell is a copy of an empty cBlockCell.
#pragma once
#include <cstddef>

#include "common/containers.h"
#include "game/runtime/block_cell.h"

// The cells of the bordered grid of a stage of width x height cells: 20
// border rows, and rows as wide as the horizontal scroll axis's pitch.
size_t BlockGridCells(int width, int height);

// Starts filling a grid of cells empty cells on a worker thread; an
// earlier grid still waiting is dropped first.
void PrepareBlockGrid(size_t cells);

// Waits for the prepared grid; when it has cells cells (and memory did not
// run out making it), moves it into grid and returns true. Otherwise grid
// is untouched and false is returned. The prepared grid is gone either way.
bool TakeBlockGrid(size_t cells, cVector<cBlockCell>& grid);

// Waits for the worker, if any, and frees what it made.
void DropBlockGrid();
