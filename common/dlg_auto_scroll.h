// Scrolling while the user drags past an edge of a dialog's canvas.
#pragma once

// Counts the calls for one edge between two moves.
struct cAutoScrollEdge {
  int m_Calls = 0;
};

// The step for one axis: -1 when pos lies before 0, +1 when it lies at or
// past size, else 0. More than 32 pixels beyond an edge moves on every
// call; 32 or fewer on every eighth call (the edge's counter counts them
// and restarts after each move).
int AutoScrollDelta(int pos, int size, cAutoScrollEdge* low, cAutoScrollEdge* high);

// The program-wide counters of the four edges (left, right, top, bottom).
cAutoScrollEdge* AutoScrollEdges();
