// Ranking tables and the result panel on a surface.
#include "game/shell/ranking_draw_win32.h"

#include "game/data/game_globals_win32.h"
#include "game/platform/dd_blit.h"
#include "game/platform/dd_text.h"
#include "game/runtime/scene.h"
#include "game/runtime/stage_end_platform.h"
#include "game/shell/front_platform.h"
#include "game/shell/ranking_layout.h"

namespace {
// A frame width of 0 or less marks an empty layout (a rejected genre or no shown line), so nothing
// is drawn; each mark is a 16 x 16 piece from (16, 48) of the accessory surface.
void DrawLayout(DDSURFACEDATA* surface, const cPanelLayout& layout) {
  if (layout.m_nFrameW <= 0) return;
  cFont& font = Fonts[1];
  font.DrawFrame(surface, layout.m_nFrameX, layout.m_nFrameY, layout.m_nFrameW, layout.m_nFrameH);
  for (const cLayoutText& t : layout.m_Texts) font.Draw(surface, t.m_nX, t.m_nY, t.m_strText.c_str(), 0);
  for (const cLayoutMark& m : layout.m_Marks)
    DDBltFast(surface, m.m_nX, m.m_nY, 16, 16, &SystemSurfaces[kSurfAccessory], 16, 48, 1);
}
}  // namespace

void DrawRanking(const cRankTable& table, DDSURFACEDATA* surface, int x, int y, int genre, int marked_row) {
  cPanelLayout layout;
  // The count of genres the current play mode enables decides whether the genre hint is laid out.
  LayoutRanking(table, x, y, genre, marked_row, SystemData.CountRankGenres(SceneManager.m_nPlayMode), layout);
  DrawLayout(surface, layout);
}

void DrawRankingData(const cRankingData& ranking, DDSURFACEDATA* surface, int x, int y, int genre,
                     int marked_row) {
  // The genre is checked against the tables the ranking holds before it is used as an index.
  if (!ranking.m_Tables.InRange(genre)) return;
  DrawRanking(ranking.m_Tables[genre], surface, x, y, genre, marked_row);
}

void DrawResultPanel(DDSURFACEDATA* surface, int x, int y, const int* rank_positions) {
  cPanelLayout layout;
  LayoutResultPanel(CurrentResultLines(SceneManager.m_nPlayMode), x, y, rank_positions, layout);
  DrawLayout(surface, layout);
}

// The stage end's result panel and ranking view go through the play scene's hooks.
namespace {
// The stage end's drawing goes to the back buffer, and its ranking view always shows the global
// RankingData.
void DrawStageEndPanel(int x, int y, const int* positions) { DrawResultPanel(&Display.BackBuffer, x, y, positions); }
void DrawStageEndRanking(int x, int y, int genre, int marked_row) {
  DrawRankingData(RankingData, &Display.BackBuffer, x, y, genre, marked_row);
}
// Constructing this object at this file's static initialisation sets both hooks.
struct cResultPanelHookInit {
  cResultPanelHookInit() {
    ResultPanelHook = DrawStageEndPanel;
    RankingListHook = DrawStageEndRanking;
  }
} ResultPanelHookInit;
}  // namespace
