// The demo project's story and challenge content (demo_world_map.cpp).
#pragma once
#include <string>

// Writes into the project folder root (after WriteDemoStages): the world
// map data\WorldMap.dat (a road of passable chips over impassable ones, a
// road event on an impassable chip, a wall, world 1 next to the start
// position, world 2 shown once world 1 is cleared, world 3 passable
// without clearing), the worlds' stages data\vesk\World01..World03 and
// the challenge stages data\vesk\c01-1 and c02-1, each cleared by walking
// right into the wall at its end; System data's challenge world count
// becomes 2. 1 when written.
int WriteDemoWorldMap(const std::string& root);
// Moves the world map's start to (15, 13), at the end of a road that
// leads down from the main road: the view there runs past the background
// picture's right and bottom edges (map and picture are both 20 x 15
// cells), so those columns and rows show the map's background colour.
// 1 when written.
int MoveDemoWorldStartToCorner(const std::string& root);
