// Layout of the ranking tables and the result panel.
#include "game/shell/ranking_layout.h"

#include <algorithm>
#include <cstdio>

#include "common/number_format.h"
#include "common/text_limiter.h"
#include "game/data/game_globals.h"
#include "game/data/ranking_file.h"

namespace {
// Genre g's name is System text 5 + g and the hint is text 24; genre 2, the clear time, shows as a
// play time 8 columns wide.
enum { kGenreTextFirst = 5, kGenreHintText = 24, kClearTimeGenre = 2, kClearTimeDigits = 8 };

// An index outside the System texts gives an empty string, so a missing text lays out blank.
std::string Term(int index) {
  return SystemData.m_vTerm.InRange(index) ? SystemData.m_vTerm[index] : std::string();
}

std::string Number(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

void AddText(cPanelLayout& out, int x, int y, const std::string& text) {
  cLayoutText t;
  t.m_nX = x;
  t.m_nY = y;
  t.m_strText = text;
  out.m_Texts.push_back(t);
}

void AddMark(cPanelLayout& out, int x, int y) {
  cLayoutMark m;
  m.m_nX = x;
  m.m_nY = y;
  out.m_Marks.push_back(m);
}
}  // namespace

// The layout is reset first, so a rejected genre leaves frame width 0.
void LayoutRanking(const cRankTable& table, int x, int y, int genre, int marked_row, int genre_count,
                   cPanelLayout& out) {
  out = cPanelLayout();
  if (genre < 0 || genre >= kRankGenres) return;
  out.m_nFrameX = x + 1;
  out.m_nFrameY = y + 1;
  out.m_nFrameW = 270;
  out.m_nFrameH = 350;
  AddText(out, x, y, "ランキング    " + Term(kGenreTextFirst + genre));
  const int rows = table.m_Entries.Size();
  // The value column's width is 8 for clear time, otherwise the digits of row 0's value, or 1 when
  // the table has no rows.
  const int width =
      genre == kClearTimeGenre ? kClearTimeDigits : (rows > 0 ? DigitCount(table.m_Entries[0].m_nValue) : 1);
  for (int i = 0; i < rows; ++i) {
    const cRankEntry& e = table.m_Entries[i];
    // An unused row is skipped but keeps its slot: row i is always at y + 16 * (i + 1).
    if (!e.m_bUsed) continue;
    const int top = y + 16 * (i + 1);
    AddText(out, x + 16, top, Number(i + 1));
    AddText(out, x + 64, top, e.m_strName);
    if (genre == kClearTimeGenre) {
      std::string time;
      FormatPlayTime(time, e.m_nValue);
      AddText(out, x + 144, top, time);
    } else {
      const std::string value = Number(e.m_nValue);
      // Right alignment: width 5 puts 123 at x + 176 and 12345 at x + 144, both ending in the
      // column at x + 208; a value wider than the column starts further left.
      AddText(out, x + (width + 9 - DigitCount(e.m_nValue)) * 16, top, value);
    }
  }
  if (genre_count > 1) {
    const std::string hint = Term(kGenreHintText);
    // The hint is centred on x + 136, with 8 dots per counted character, on the line after the
    // table's last row slot.
    AddText(out, x + 136 - 8 * CountTextChars(hint.c_str()), y + 16 * (rows + 1), hint);
  }
  // The mark goes on row marked_row's line, at the same y as that row's texts; row 0 gives y + 16.
  if (marked_row != -1) AddMark(out, x, y + 16 * marked_row + 16);
}

cResultLines CurrentResultLines(int play_mode) {
  cResultLines lines;
  const cVector<int32_t>& stage = LoadedStage.m_vRankingItems;
  for (int i = 0; i < kRankGenres; ++i) {
    const bool stage_on = stage.InRange(i) && stage[i];
    bool mode_on = false;
    if (SystemData.m_Ranking.InRange(play_mode)) {
      const cVector<uint8_t>& flags = SystemData.m_Ranking[play_mode].m_bbFlags;
      mode_on = flags.InRange(i) && flags[i];
    }
    // In single-stage play only the stage's own items count; otherwise the stage and the play mode
    // must both enable the genre.
    lines.m_bShown[i] = (SingleStage ? stage_on : (stage_on && mode_on)) ? 1 : 0;
  }
  // The values follow the genre order: 0 score, 1 rest time, 2 clear time, 3 rest HP, 4 rest SP.
  lines.m_nValues[0] = PlayData.m_nPlayScore;
  lines.m_nValues[1] = PlayData.m_nSumRestTime;
  lines.m_nValues[2] = PlayData.m_nSumClearTime;
  lines.m_nValues[3] = PlayData.m_nSumRestHP;
  lines.m_nValues[4] = PlayData.m_nSumRestSP;
  return lines;
}

void LayoutResultPanel(const cResultLines& lines, int x, int y, const int* rank_positions,
                       cPanelLayout& out) {
  out = cPanelLayout();
  // label is the widest shown genre name in characters, at least 1.
  int shown = 0, label = 1;
  for (int i = 0; i < kRankGenres; ++i) {
    if (!lines.m_bShown[i]) continue;
    ++shown;
    label = std::max(label, CountTextChars(Term(kGenreTextFirst + i).c_str()));
  }
  // No shown line leaves frame width 0, so nothing is drawn.
  if (shown == 0) return;
  // digits is the widest shown value, with clear time counted as 8 columns.
  int digits = lines.m_bShown[0] ? DigitCount(lines.m_nValues[0]) : 1;
  if (lines.m_bShown[1]) digits = std::max(digits, DigitCount(lines.m_nValues[1]));
  if (lines.m_bShown[2]) digits = std::max(digits, int(kClearTimeDigits));
  if (lines.m_bShown[3]) digits = std::max(digits, DigitCount(lines.m_nValues[3]));
  if (lines.m_bShown[4]) digits = std::max(digits, DigitCount(lines.m_nValues[4]));
  out.m_nFrameX = x;
  out.m_nFrameY = y;
  // Label 4 and digits 6 give (6 + 4 + 3) * 16 = 208 dots.
  out.m_nFrameW = (digits + label + 3) * 16;
  out.m_nFrameH = 16 * shown;
  int top = y;
  for (int i = 0; i < kRankGenres; ++i) {
    if (!lines.m_bShown[i]) continue;
    AddText(out, x + 16, top, Term(kGenreTextFirst + i));
    std::string value;
    if (i == kClearTimeGenre)
      FormatPlayTime(value, lines.m_nValues[i]);
    else
      value = Number(lines.m_nValues[i]);
    // Values start one column after the label column; with label 4 that is x + 96.
    AddText(out, x + 32 + 16 * label, top, value);
    // Each mark on the line of its own genre.
    if (rank_positions && rank_positions[i] != -1) AddMark(out, x, top);
    top += 16;
  }
}
