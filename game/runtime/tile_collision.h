// Tile collision helpers that are not members of the play scene. The
// probes, the block checks and the pushes out of blocks are cPlayScene
// members (tile_collision.cpp).
#pragma once

// Direction code of the move and shot parameters for an input direction
// (0 none, 1-8 left, right, up, down, up-left, down-left, up-right,
// down-right): none gives 3 facing right, 2 facing left; 1-8 give 2, 3, 6,
// 7, 8, 9, 10, 11. Directions outside 0-8 count as none.
int InputDirToDirection(int input_dir, int facing_right);
