// Drawing a ranking table and the stage-end result panel with the second
// font, laid out by ranking_layout.h.
#pragma once
#include "game/data/game_globals_records.h"

struct DDSURFACEDATA;

// One table of a genre (0-4) at (x, y); marked_row -1 draws no mark. The
// genre hint shows when the current play mode enables two or more genres.
void DrawRanking(const cRankTable& table, DDSURFACEDATA* surface, int x, int y, int genre, int marked_row);
// DrawRanking of the ranking's table of that genre (nothing for a genre
// the ranking does not hold).
void DrawRankingData(const cRankingData& ranking, DDSURFACEDATA* surface, int x, int y, int genre,
                     int marked_row);
// The result panel of the current play at (x, y): rank_positions holds one
// row per genre, -1 where the result does not enter the table.
void DrawResultPanel(DDSURFACEDATA* surface, int x, int y, const int* rank_positions);
