// The stage select: the world list, choosing a world and playing it.
#include "game/shell/stage_select_scene.h"

#include <algorithm>
#include <cstdio>

#include "common/log.h"
#include "common/number_format.h"
#include "common/text_limiter.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/ranking_file.h"
#include "game/runtime/play_platform.h"

namespace {
// Loaded in Init and released in the destructor; kSelectSurfaceCount must stay equal to the
// array's length.
const int kSelectSurfaces[] = {kSurfAccessory, kSurfWindow};
const int kSelectSurfaceCount = 2;

// An index outside System data's terms gives an empty string, so labels and their centring shrink
// rather than read past the list.
std::string Term(int index) { return SystemData.m_vTerm.InRange(index) ? SystemData.m_vTerm[index] : std::string(); }

// 1 only when the ranking table has a challenge entry that is on; it gates both the ranking
// display and buttons 4 and 8.
int ChallengeRankingOn() {
  return SystemData.m_Ranking.InRange(kPlayChallenge) && SystemData.m_Ranking[kPlayChallenge].m_bOn ? 1 : 0;
}
}  // namespace

// For example, world 3 gives the prefix, "03-1." and the extension; snprintf cuts any name longer
// than 255 characters.
std::string ChallengeStageName(int world) {
  char name[256];
  std::snprintf(name, sizeof name, "%s%02d-1.%s", PathStagePrefix.c_str(), world, ExtStage.c_str());
  return name;
}

int ChallengeWorldCount() {
  return SystemData.m_bAllWorlds ? int(SystemData.m_nWorldCount) : int(PlayData.m_nOpenWorlds);
}

cStageSelectScene::cStageSelectScene() : cFrontScene(15, kSelectPhases) {}

cStageSelectScene::~cStageSelectScene() {
  FrontReleaseMenuSurfaces();
  FrontReleaseSurfaces(kSelectSurfaces, kSelectSurfaceCount);
}

int cStageSelectScene::RunPhase(int phase) {
  switch (phase) {
    case kSelectPhaseFadeIn:
      return FadeIn();
    case kSelectPhaseSelect:
      return PhaseSelect();
    default:
      return FadeOut();
  }
}

// The visible rows are the worlds left from m_nTop, at most kSelectRows and never below 0. For
// example, 13 worlds with top 5 give 8 rows, and with top 0 give 10.
void cStageSelectScene::CountRows() {
  m_nWorlds = std::max(ChallengeWorldCount(), 0);
  m_nRows = m_nWorlds - m_nTop < kSelectRows ? m_nWorlds - m_nTop : int(kSelectRows);
  m_nRows = std::max(m_nRows, 0);
}

// The ranking file is loaded only in ranking mode, under the stem that SetStagePath has just set.
void cStageSelectScene::SelectWorld(int world) {
  PlayData.SetStagePath(ChallengeStageName(world).c_str());
  if (SceneManager.m_bRanking) LoadRanking(RankingData, SceneManager.m_nPlayMode, PlayData.m_strStageStem);
}

// Reset first so no rows or totals from a longer list remain. The heading is centred at 16 dots a
// character: 5 characters give x 240.
void cStageSelectScene::BuildScreen() {
  cStageSelectScreen& s = m_Screen;
  s = cStageSelectScreen();
  s.m_strHeading = SystemData.m_vTitleMenu.InRange(kGameChallenge)
                       ? SystemData.m_vTitleMenu[kGameChallenge].m_strText
                       : std::string();
  s.m_nHeadingX = 320 - 16 * CountTextChars(s.m_strHeading.c_str());
  const int total = PlayData.m_nTotalScore;
  if (SystemData.m_bChalTotalScore && total > 0) {
    const std::string term = Term(4);
    char text[256];
    std::snprintf(text, sizeof text, "%s%d", term.c_str(), total);
    s.m_Total.m_bShow = 1;
    s.m_Total.m_strText = text;
    // Centres the term, the digits and one more cell. For example, a 3-character term and a total
    // of 1234 give 16 * 8 / 2 = 64, so x 256.
    s.m_Total.m_nX = 320 - 16 * (CountTextChars(term.c_str()) + DigitCount(total) + 1) / 2;
    s.m_Total.m_nY = 88;
  }
  if (!PlayData.m_bShowRanking && SystemData.m_bChalHiScore) s.m_strHeader = "         " + Term(3);
  const std::string world = Term(0);
  const int chars = CountTextChars(world.c_str());
  // Column x from the world term's length: 2 characters give clear x 192 and best x 256.
  s.m_nClearX = 32 * (chars + 4);
  s.m_nBestX = 32 * chars + 192;
  s.m_nRows = m_nRows;
  for (int i = 0; i < m_nRows; ++i) {
    // n is the 1-based world number; a world missing from m_ChallengeWorld shows as not cleared
    // with best 0.
    const int n = m_nTop + i + 1;
    char text[256];
    std::snprintf(text, sizeof text, "%s%d", world.c_str(), n);
    s.m_strRows[i] = text;
    const cVector<cStoryPair>& worlds = PlayData.m_ChallengeWorld;
    s.m_bCleared[i] = worlds.InRange(n - 1) && worlds[n - 1].m_First ? 1 : 0;
    if (SystemData.m_bChalHiScore) {
      std::snprintf(text, sizeof text, "%d", worlds.InRange(n - 1) ? int(worlds[n - 1].m_Second) : 0);
      s.m_strBest[i] = text;
    }
  }
  s.m_bRanking = ChallengeRankingOn() && PlayData.m_bShowRanking;
  s.m_nGenre = PlayData.m_nRankGenre;
}

cCursorMark cStageSelectScene::RowMark() const {
  cCursorMark mark;
  mark.m_nX = kSelectX;
  // The row is counted from the visible top: cursor 12 with top 5 gives y 160 + 224 = 384.
  mark.m_nY = kSelectY + 32 * (MenuCursor.Top()->m_Y - m_nTop);
  mark.m_nSize = 32;
  mark.m_nSrcX = 0;
  return mark;
}

void cStageSelectScene::Redraw() {
  BuildScreen();
  SelectRedrawScreen(m_Screen);
}

void cStageSelectScene::Init() {
  RequestMusic(2, 0);
  if (!FrontLoadSurfaces(kSelectSurfaces, kSelectSurfaceCount)) PlayPostClose();
  MenuCursor.Reset();
  // The cursor and top come back from SceneManager before CountRows. The world under the cursor is
  // selected before BuildScreen, so its ranking is loaded when the screen is first built.
  MenuCursor.Top()->m_Y = SceneManager.m_nSelCursor;
  m_nTop = SceneManager.m_nSelTop;
  CountRows();
  SelectWorld(MenuCursor.Top()->m_Y + 1);
  BuildScreen();
  if (!SelectCreateScreen(m_Screen)) PlayPostClose();
  m_nStep = 0;
}

int cStageSelectScene::FadeIn() {
  if (FrontIs8Bit()) Redraw();
  SelectDraw(m_Screen, RowMark());
  if (PlayFadeIn(SceneManager.m_nFadeStep)) m_nPhase = kSelectPhaseSelect;
  return 1;
}

int cStageSelectScene::PhaseSelect() {
  cInput& in = Input.At(0);
  // Counted before the move so MoveList sees the current rows. It is counted again after, because
  // the move may scroll m_nTop.
  CountRows();
  MenuCursor.MoveList(in.m_wDirection, 1, &m_nTop, kSelectY, 32, kSelectX, m_nRows, m_nWorlds, 1);
  CountRows();
  MapCursorSound(in.m_wDirection);
  const int row = MenuCursor.Top()->m_Y;
  // Any of the four direction bits reselects the world under the cursor and rebuilds the screen.
  if (in.m_wDirection & 15) {
    SelectWorld(row + 1);
    Redraw();
  }
  int leave = 0;
  if (in.m_wButtons & 1) {
    const std::string name = ChallengeStageName(row + 1);
    // On a failed load the scene stays in this phase after the error sound and report.
    if (!FrontLoadStage(name.c_str(), 1)) {
      RequestSe(3);
      ReportStageNotLoaded(name);
    } else {
      RequestSe(1);
      Log("Stage : %s", LoadedStagePath.c_str());
      // The path actually loaded is stored, not the requested name.
      PlayData.SetStagePath(LoadedStagePath.c_str());
      PlayData.m_nStageNo = 1;
      PlayData.m_nWorld = row + 1;
      const cVector<int32_t>& infinite = SystemData.m_bInfiniteLives;
      if (infinite.InRange(kPlayChallenge) && infinite[kPlayChallenge]) {
        PlayData.m_nStartLives = PlayData.m_nLives = kUnlimitedLives;
      } else {
        // A missing lives entry gives 1. m_nLives is one less than the start: 3 start lives leave
        // 2.
        PlayData.m_nStartLives = SystemData.m_nLives.InRange(kPlayChallenge) ? SystemData.m_nLives[kPlayChallenge] : 1;
        PlayData.m_nLives = PlayData.m_nStartLives - 1;
      }
      PlayData.m_bNumberedStage = 1;
      // The cursor is saved only on a successful start; going back to the title leaves the saved
      // position as it was.
      SceneManager.m_nSelCursor = row;
      SceneManager.m_nSelTop = m_nTop;
      SceneManager.m_nNextScene = kScenePlay;
      leave = 1;
    }
  } else if (in.m_wButtons & 2) {
    RequestSe(2);
    SceneManager.m_nNextScene = kSceneTitle;
    leave = 1;
  }
  if (leave) {
    SceneManager.m_nPrevScene = kSceneStageSelect;
    m_nPhase = kSelectPhaseFadeOut;
    return 1;
  }
  // Without ranking, button 4 only forces the ranking display off.
  if (in.m_wButtons & 4) {
    if (ChallengeRankingOn()) {
      RequestSe(6);
      PlayData.m_bShowRanking = !PlayData.m_bShowRanking;
      Redraw();
    } else {
      PlayData.m_bShowRanking = 0;
    }
  }
  if ((in.m_wButtons & 8) && ChallengeRankingOn()) {
    // The genre steps only when there are at least two, but the screen is redrawn either way.
    if (SystemData.CountRankGenres(SceneManager.m_nPlayMode) >= 2) {
      RequestSe(6);
      PlayData.StepRankGenre(SceneManager.m_nPlayMode, 1);
    }
    Redraw();
  }
  SelectDraw(m_Screen, RowMark());
  return 1;
}

int cStageSelectScene::FadeOut() {
  cCursorMark mark;
  // A size of 0 hides the cursor while the screen fades out.
  mark.m_nSize = 0;
  SelectDraw(m_Screen, mark);
  if (!PlayFadeOut(SceneManager.m_nFadeStep)) return 1;
  return LeaveScene(kSceneStageSelect);
}
