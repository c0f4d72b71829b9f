// Where a ranking table and the stage-end result panel are drawn: the frame,
// every text and every mark, worked out from the data so that the Windows
// part (ranking_draw_win32.h) only draws the list and the tests read it.
#pragma once
#include <string>
#include <vector>

#include "game/data/game_globals_records.h"

struct cLayoutText {
  int m_nX = 0, m_nY = 0;
  std::string m_strText;
};
// A 16 x 16 mark from (16, 48) of bmp\Accessory.bmp.
struct cLayoutMark {
  int m_nX = 0, m_nY = 0;
};
struct cPanelLayout {
  int m_nFrameX = 0, m_nFrameY = 0, m_nFrameW = 0, m_nFrameH = 0;  // no frame when w is 0
  std::vector<cLayoutText> m_Texts;
  std::vector<cLayoutMark> m_Marks;
};

// One table at (x, y): a 270 x 350 frame at (x + 1, y + 1); the title
// "ランキング    " and the genre's System text (5 + genre); per used row
// its number, name and value (genre 2 as a play time from x + 144, the
// others right-aligned on a column as wide as row 0's value); the genre
// hint (System text 24) under the last row when genre_count > 1; the mark
// on marked_row (-1: none). A genre outside 0-4 lays out nothing.
void LayoutRanking(const cRankTable& table, int x, int y, int genre, int marked_row, int genre_count,
                   cPanelLayout& out);

// The result panel's lines: which genres show and their values.
struct cResultLines {
  int m_bShown[kRankGenres] = {};
  int m_nValues[kRankGenres] = {};
};
// From the globals: while SingleStage is set the stage's own ranking items,
// otherwise those the play mode's genre flags also allow; the values are
// PlayData's play score and result sums.
cResultLines CurrentResultLines(int play_mode);
// The panel at (x, y): a frame as wide as the longest label and the widest
// value (clear time: 8), 16 dots a shown line; per shown line its label
// and value; a mark on the line of each genre whose rank position is not
// -1 (a genre without a shown line gets none). Nothing when no line shows.
void LayoutResultPanel(const cResultLines& lines, int x, int y, const int* rank_positions, cPanelLayout& out);
