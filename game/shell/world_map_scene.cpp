// The world map: walking, the world window, the stage start and the screen.
#include "game/shell/world_map_scene.h"

#include <algorithm>
#include <cstdio>

#include "common/log.h"
#include "common/number_format.h"
#include "common/text_limiter.h"
#include "game/data/game_globals.h"
#include "game/data/ranking_file.h"
#include "game/runtime/play_platform.h"

namespace {
enum { kUnlimited = 999999 };

int WorldCleared(int world) {
  return PlayData.m_WorldClear.InRange(world) && PlayData.m_WorldClear[world] ? 1 : 0;
}

int Compare(int value, int with, int op) {
  switch (op) {
    case 0: return value == with;
    case 1: return value != with;
    case 2: return value >= with;
    case 3: return value <= with;
    case 4: return value > with;
    case 5: return value < with;
    default: return 0;
  }
}

int StoryRankingOn() {
  return SystemData.m_Ranking.InRange(kPlayStory) && SystemData.m_Ranking[kPlayStory].m_bOn ? 1 : 0;
}

int ChipBlocks(int x, int y) {
  const int chip = WorldMapData.GetCell(x, y);
  return WorldMapData.m_Chips.InRange(chip) && WorldMapData.m_Chips[chip].m_bNoEntry ? 1 : 0;
}

cEdWorldEvent* EventAt(int x, int y) {
  cWorldMapPos pos;
  pos.x = x;
  pos.y = y;
  return FindEventAtPos(WorldMapData, pos);
}
}  // namespace

// Pages are tried in their stored order and the first one whose conditions all hold wins, so later
// pages never show while an earlier one matches. A null event gives null. The returned pointer
// points into event->m_Pages.
const cEdWorldEventPage* ActivePage(const cEdWorldEvent* event) {
  if (!event) return nullptr;
  for (const cEdWorldEventPage& page : event->m_Pages) {
    // A required world of 0 or less means no world condition.
    if (page.m_nCondWorld > 0 && !WorldCleared(page.m_nCondWorld)) continue;
    // Variable number 0 means no variable condition, so common variable 0 can never be tested. A
    // number outside m_CommonVar compares as the value 0.
    if (page.m_nCondVar != 0) {
      const cVector<int32_t>& vars = PlayData.m_CommonVar;
      const int value = vars.InRange(page.m_nCondVar) ? vars[page.m_nCondVar] : 0;
      if (!Compare(value, page.m_nCondValue, page.m_nCondCmp)) continue;
    }
    // Example: a total score of 1500 against a required 2000 skips this page.
    if (PlayData.m_nTotalScore < page.m_nCondScore) continue;
    return &page;
  }
  return nullptr;
}

int IsWorldCleared(const cEdWorldEventPage& page) { return WorldCleared(page.m_nWorldNo); }

int CanPass(const cEdWorldEventPage& page) { return page.m_bPassThrough || IsWorldCleared(page) ? 1 : 0; }

cTextBox LivesBox(int lives) {
  cTextBox box;
  // The unlimited value is shown as one "∞" character, so it is one digit wide.
  const int digits = lives == kUnlimited ? 1 : DigitCount(lives);
  box.m_bShow = 1;
  // One extra character of width is added for margin. Example: 12 lives gives 2 digits, a width of
  // 48 and an x of 573, so the right edge always stays at 621.
  box.m_nWidth = (digits + 1) * 16;
  box.m_nHeight = 20;
  box.m_nX = 621 - box.m_nWidth;
  box.m_nY = 17;
  if (lives == kUnlimited) {
    box.m_strText = "∞";
  } else {
    char text[16];
    std::snprintf(text, sizeof text, "%d", lives);
    box.m_strText = text;
  }
  return box;
}

// This is the top of the MenuCursor stack. On the map it is the walker, but while the window is
// open it is the cursor that OpenWindow pushed, so the same call reaches different cursors in
// different phases.
cCursor& cWorldMapScene::Cursor() { return *MenuCursor.Top(); }

cWorldMapScene::cWorldMapScene() : cFrontScene(15, kMapPhases) {}

cWorldMapScene::~cWorldMapScene() {
  WorldReleaseRankingPanel();
  WorldReleaseSurfaces();
}

// Any phase past kMapPhaseStart, including kMapPhaseFadeOut, runs FadeOut.
int cWorldMapScene::RunPhase(int phase) {
  switch (phase) {
    case kMapPhaseFadeIn:
      return FadeIn();
    case kMapPhaseMap:
      return PhaseMap();
    case kMapPhaseStart:
      return PhaseStart();
    default:
      return FadeOut();
  }
}

void cWorldMapScene::FindCursorEvent() {
  m_pEvent = EventAt(Cursor().m_X, Cursor().m_Y);
  m_pPage = ActivePage(m_pEvent);
}

void cWorldMapScene::Init() {
  RequestMusic(1, 0);
  if (!WorldLoadSurfaces(WorldMapData.m_bBackImage ? WorldMapData.m_strBackImage : std::string()))
    PlayPostClose();
  MenuCursor.Reset();
  Cursor().m_X = PlayData.m_nMapX;
  Cursor().m_Y = PlayData.m_nMapY;
  Cursor().m_Value1 = kWalkerX;
  Cursor().m_Value2 = kWalkerY;
  // The view is placed so the walker's cell is the 9th column and 7th row of the view. 9 times 32
  // is 288 (kWalkerX) and 7 times 32 is 224 (kWalkerY), which is where Draw's cell-to-dot
  // conversion puts that cell.
  m_nViewX = Cursor().m_X - 9;
  m_nViewY = Cursor().m_Y - 7;
  m_nDir = PlayData.m_nMapDir;
  FindCursorEvent();
  // Both copies start on the current cell. The first refused step then has a cell to go back to,
  // and PhaseMap does not prepare the world info again until the walker leaves this cell.
  m_SavedCursor = Cursor();
  m_InfoCursor = Cursor();
  m_bPanel = WorldCreateRankingPanel();
  if (!m_bPanel) PlayPostClose();
  if (IsWorldPage()) PrepareWorldInfo();
  // The automatic save runs only when the scene is entered straight from play.
  if (PlayData.m_bAutoSave && SceneManager.m_nPrevScene == kScenePlay) SaveStory(PlayData.m_nSlot);
  m_nStep = 0;
}

int cWorldMapScene::LoadStartStage() {
  // With no page this returns 0 without a message. Otherwise a failed load reports the stage name
  // before returning 0.
  if (!m_pPage) return 0;
  if (FrontLoadStage(m_pPage->m_strStage.c_str(), 1)) return 1;
  ReportStageNotLoaded(m_pPage->m_strStage);
  return 0;
}

void cWorldMapScene::StartPlay() {
  PrepareStageStart();
  m_nStep = 0;
  m_nPhase = kMapPhaseFadeOut;
  SceneManager.m_nNextScene = kScenePlay;
}

int cWorldMapScene::FadeIn() {
  if (FrontIs8Bit() && m_bPanel) WorldRedrawRankingPanel();
  // While returning from a miss, the frame is drawn without the world name, score and ranking
  // details.
  Draw(PlayData.m_bBackFromMiss ? 0 : 1);
  // The fade is still running, so the phase stays FadeIn for the next frame.
  if (!PlayFadeIn(SceneManager.m_nFadeStep)) return 1;
  m_nPhase = kMapPhaseMap;
  if (!IsWorldPage()) return 1;
  // After a miss on a world that is still not cleared, the walker is put back on the previous cell
  // so the stage does not start again on its own.
  if (PlayData.m_bBackFromMiss) {
    PlayData.m_bBackFromMiss = 0;
    if (!IsWorldCleared(*m_pPage)) StepBackFromWorld();
    return 1;
  }
  if (IsWorldCleared(*m_pPage)) return 1;
  // Standing on a world not cleared yet: its stage starts at once. One
  // that cannot be played leaves the player on the map with the message,
  // off a world that may not be stood on (its window would only load the
  // stage again).
  if (!LoadStartStage()) {
    if (!CanPass(*m_pPage)) StepBackFromWorld();
    return 1;
  }
  PlayData.m_nPrevMapX = Cursor().m_X;
  PlayData.m_nPrevMapY = Cursor().m_Y;
  StartPlay();
  return 1;
}

void cWorldMapScene::StepBackFromWorld() {
  // The view and the cursor's event are recomputed from the restored cell. m_SavedCursor is
  // updated too, so a step refused later returns here.
  Cursor().m_X = PlayData.m_nPrevMapX;
  Cursor().m_Y = PlayData.m_nPrevMapY;
  m_nViewX = Cursor().m_X - 9;
  m_nViewY = Cursor().m_Y - 7;
  FindCursorEvent();
  m_SavedCursor = Cursor();
}

void cWorldMapScene::MoveCursor(unsigned direction) {
  cCursor& cursor = Cursor();
  // Any direction bit records the current cell as the previous position before the step, even when
  // the step will be refused.
  if (direction & 15) {
    PlayData.m_nPrevMapX = cursor.m_X;
    PlayData.m_nPrevMapY = cursor.m_Y;
    m_SavedCursor = cursor;
  }
  // Only one direction is taken per call, in the order left (1), right (2), up (4), down (8). The
  // facing changes even when the step is then refused, so the walker turns toward a wall.
  if (direction & 1) {
    m_nDir = 2;
    cursor.m_X = std::max(cursor.m_X - 1, 0);
  } else if (direction & 2) {
    m_nDir = 3;
    // The move is clamped to the map. With a width of 0 the bound becomes max(-1, 0) = 0.
    cursor.m_X = std::min(cursor.m_X + 1, std::max(int(WorldMapData.m_nWidth) - 1, 0));
  } else if (direction & 4) {
    m_nDir = 1;
    cursor.m_Y = std::max(cursor.m_Y - 1, 0);
  } else if (direction & 8) {
    m_nDir = 0;
    cursor.m_Y = std::min(cursor.m_Y + 1, std::max(int(WorldMapData.m_nHeight) - 1, 0));
  } else {
    return;
  }
  const cEdWorldEventPage* page = ActivePage(EventAt(cursor.m_X, cursor.m_Y));
  // An event with an active page decides alone, and only a wall refuses. The chip's no-entry flag
  // counts only on cells with no active event page.
  const bool refused = page ? page->m_nType == kEventWall : ChipBlocks(cursor.m_X, cursor.m_Y) != 0;
  if (refused) {
    // The cell saved just above is restored and the view is not moved.
    cursor = m_SavedCursor;
  } else {
    m_nViewX = cursor.m_X - 9;
    m_nViewY = cursor.m_Y - 7;
  }
  // These are set again after either branch because the restored copy or the stepped cursor must
  // show the walker mark at its fixed place.
  cursor.m_Value1 = kWalkerX;
  cursor.m_Value2 = kWalkerY;
}

void cWorldMapScene::RankingButtons(unsigned buttons) {
  const int mode = SceneManager.m_nPlayMode;
  // Bit 4 takes priority over bit 8. With the story ranking off, the panel is forced hidden
  // instead of toggled.
  if (buttons & 4) {
    if (StoryRankingOn()) {
      RequestSe(6);
      PlayData.m_bShowRanking = !PlayData.m_bShowRanking;
    } else {
      PlayData.m_bShowRanking = 0;
    }
    if (m_bPanel) WorldRedrawRankingPanel();
  } else if ((buttons & 8) && StoryRankingOn()) {
    // The genre only steps when there are at least two to choose from, but the panel is redrawn in
    // either case.
    if (SystemData.CountRankGenres(mode) >= 2) {
      RequestSe(6);
      PlayData.StepRankGenre(mode, 1);
    }
    if (m_bPanel) WorldRedrawRankingPanel();
  }
}

void cWorldMapScene::OpenWindow() {
  PlayData.m_nMapX = Cursor().m_X;
  PlayData.m_nMapY = Cursor().m_Y;
  // A fresh cursor is pushed for the window, so the walker's cursor stays below it until
  // LeaveWindow or PhaseStart pops it.
  MenuCursor.Push(0);
  m_nStep = 0;
  m_nPhase = kMapPhaseStart;
}

int cWorldMapScene::PhaseMap() {
  cInput& in = Input.At(0);
  MoveCursor(in.m_wDirection);
  // The event is looked up again after the step so that m_pPage matches the cell the walker now
  // stands on.
  MapCursorSound(in.m_wDirection);
  FindCursorEvent();
  if (IsWorldPage()) {
    // World info is prepared only when the walker is on a new cell, not on every frame.
    if (Cursor().m_X != m_InfoCursor.m_X || Cursor().m_Y != m_InfoCursor.m_Y) {
      PrepareWorldInfo();
      m_InfoCursor = Cursor();
    }
    // A world that cannot be passed opens its window as soon as the walker steps onto it, without
    // any button.
    if (!CanPass(*m_pPage)) {
      OpenWindow();
      return 1;
    }
    if (in.m_wButtons & 1) {
      // On a world that can be passed, confirm opens the window only if the world is uncleared or
      // can be replayed. Otherwise the frame falls through to the cancel check.
      if (!IsWorldCleared(*m_pPage) || m_pPage->m_bReplay) {
        OpenWindow();
        return 1;
      }
    } else {
      RankingButtons(in.m_wButtons);
    }
  }
  // Cancel works on any cell. It stores the position so the menu scene and a later Init return
  // here.
  if (in.m_wButtons & 2) {
    RequestSe(4);
    PlayData.m_nMapX = Cursor().m_X;
    PlayData.m_nMapY = Cursor().m_Y;
    m_nStep = 0;
    m_nPhase = kMapPhaseFadeOut;
    SceneManager.m_nNextScene = kSceneWorldMapMenu;
    return 1;
  }
  Draw(1);
  return 1;
}

void cWorldMapScene::LeaveWindow() {
  MenuCursor.Pop(1);
  // Leaving the window of a world that cannot be passed puts the walker back on the cell before
  // it. Without this, the next PhaseMap would open the window again at once.
  if (m_pPage && !CanPass(*m_pPage)) {
    Cursor() = m_SavedCursor;
    m_nViewX = Cursor().m_X - 9;
    m_nViewY = Cursor().m_Y - 7;
    FindCursorEvent();
  }
  m_nStep = 0;
  m_nPhase = kMapPhaseMap;
}

int cWorldMapScene::PhaseStart() {
  cInput& in = Input.At(0);
  // The first frame of the window loads the stage once and starts the choice on row 1, so row 0
  // must be chosen on purpose.
  if (m_nStep == 0) {
    RequestSe(1);
    m_bStageLoaded = LoadStartStage();
    Cursor().m_Y = 1;
    m_nStep = 1;
  }
  const int x = CalcSysTextMenuX(304, 10, 2, 1);
  // Only the up and down bits (4 and 8) move the window cursor.
  MenuCursor.Move2D(in.m_wDirection & 12, x, kMapWindowY, 0, 16, 1, 2);
  FrontCursorSound(in.m_wDirection);
  if (in.m_wButtons & 1) {
    RequestSe(1);
    // Only row 0 with a loaded stage starts play. It keeps the facing and pops the window cursor
    // itself. Any other confirm leaves the window.
    if (Cursor().m_Y == 0 && m_bStageLoaded) {
      PlayData.m_nMapDir = m_nDir;
      MenuCursor.Pop(1);
      StartPlay();
    } else {
      LeaveWindow();
    }
    return 1;
  }
  if (in.m_wButtons & 2) {
    RequestSe(2);
    LeaveWindow();
    return 1;
  }
  RankingButtons(in.m_wButtons);
  Draw(1);
  return 1;
}

void cWorldMapScene::PrepareWorldInfo() {
  if (!m_pPage) return;
  PlayData.SetStagePath(m_pPage->m_strStage.c_str());
  m_nHighScore = PlayData.GetStageBest(PlayData.m_strStageStem);
  // The ranking file is loaded only when SceneManager.m_bRanking is set. The genre is stepped by 0
  // to re-check the current one.
  if (SceneManager.m_bRanking) {
    LoadRanking(RankingData, SceneManager.m_nPlayMode, PlayData.m_strStageStem);
    PlayData.StepRankGenre(SceneManager.m_nPlayMode, 0);
    if (m_bPanel) WorldRedrawRankingPanel();
  }
}

void cWorldMapScene::PrepareStageStart() {
  Log("Stage : %s", LoadedStagePath.c_str());
  PlayData.SetStagePath(LoadedStagePath.c_str());
  PlayData.m_nWorld = m_pPage ? m_pPage->m_nWorldNo : 0;
  PlayData.m_nStageNo = 1;
  const cVector<int32_t>& infinite = SystemData.m_bInfiniteLives;
  const int unlimited = infinite.InRange(kPlayStory) && infinite[kPlayStory];
  // With shared lives the play starts with one more than the lives left, so 2 lives left gives 3,
  // unless the story has infinite lives.
  if (SystemData.m_bShareLives)
    PlayData.m_nStartLives = unlimited ? int(kUnlimited) : PlayData.m_nLives + 1;
  else
    PlayData.m_nStartLives = SystemData.m_nLives.InRange(kPlayStory) ? SystemData.m_nLives[kPlayStory] : 1;
  // The event and page are stored as indices found by pointer difference. This holds because
  // m_pEvent points into WorldMapData.m_Events and ActivePage returns a pointer into that event's
  // m_Pages. Example: the third event gives m_nEvent 2. With no event or page, the default
  // reference is kept.
  cEventPageRef ref;
  if (m_pEvent && m_pPage) {
    ref.m_nEvent = int(m_pEvent - &WorldMapData.m_Events[0]);
    ref.m_nPage = int(m_pPage - &m_pEvent->m_Pages[0]);
  }
  PlayData.m_pEventPage = ref;
}

void cWorldMapScene::Draw(int details) {
  cWorldMapFrame frame;
  frame.m_nViewX = m_nViewX;
  frame.m_nViewY = m_nViewY;
  // A view left of or above the map shows the image shifted.
  frame.m_bBackImage = WorldMapData.m_bBackImage ? 1 : 0;
  // Example: a view x of -2 copies from source x 0 to destination x 64, so the image's left edge
  // is drawn two cells in.
  frame.m_nBackSrcX = std::max(m_nViewX, 0) * 32;
  frame.m_nBackSrcY = std::max(m_nViewY, 0) * 32;
  frame.m_nBackDestX = std::max(-m_nViewX, 0) * 32;
  frame.m_nBackDestY = std::max(-m_nViewY, 0) * 32;
  for (const cEdWorldEvent& event : WorldMapData.m_Events) {
    const cEdWorldEventPage* page = ActivePage(&event);
    // An event whose pages all fail is not drawn at all.
    if (!page) continue;
    cWorldEventMark mark;
    mark.m_nX = (event.m_nX - m_nViewX) * 32;
    mark.m_nY = (event.m_nY - m_nViewY) * 32;
    mark.m_nSrcX = IsWorldCleared(*page) ? 32 : 0;
    mark.m_nSrcY = page->m_nGraphic * 32;
    frame.m_Events.push_back(mark);
  }
  // Facing 0 down, 1 up, 2 left, 3 right; the second pose 32 dots right.
  static const int kWalker[4][2] = {{0, 64}, {64, 64}, {64, 96}, {0, 96}};
  const int dir = m_nDir >= 0 && m_nDir < 4 ? m_nDir : 0;
  // The counter runs 0 to 80, and values 41 to 80 show the second pose.
  if (++m_nAnime > 80) m_nAnime = 0;
  frame.m_nWalkerSrcX = kWalker[dir][0] + (m_nAnime > 40 ? 32 : 0);
  frame.m_nWalkerSrcY = kWalker[dir][1];
  if (SystemData.m_bShowLivesOnMap) frame.m_Lives = LivesBox(PlayData.m_nLives);
  if (details && IsWorldPage()) {
    frame.m_bRanking = StoryRankingOn() && PlayData.m_bShowRanking;
    const int scores = SystemData.m_bStoryHiScore && m_nHighScore > 0;
    // When a best score is shown, the name moves up from 204 to 184 and the score takes 204.
    const int y = scores ? 184 : 204;
    const int n = CountTextChars(m_pPage->m_strWorldName.c_str());
    if (n > 0) {
      frame.m_Name.m_bShow = 1;
      frame.m_Name.m_strText = m_pPage->m_strWorldName;
      frame.m_Name.m_nWidth = n * 16;
      // The name is centred on x 304. Example: 5 characters are 80 wide and start at 264.
      frame.m_Name.m_nX = 304 - n * 8;
      frame.m_Name.m_nY = y;
    }
    if (scores) {
      // Term 2 is used as the score's prefix, or nothing when the entry is missing.
      const std::string term = SystemData.m_vTerm.InRange(2) ? SystemData.m_vTerm[2] : std::string();
      char text[256];
      std::snprintf(text, sizeof text, "%s%d", term.c_str(), m_nHighScore);
      cTextBox& box = frame.m_Score;
      box.m_bShow = 1;
      box.m_strText = text;
      box.m_nWidth = (CountTextChars(term.c_str()) + DigitCount(m_nHighScore)) * 16;
      box.m_nX = 304 - box.m_nWidth / 2;
      box.m_nY = y + 20;
    }
  }
  // In the window phase Cursor() is the window's cursor, so the mark follows its row.
  if (m_nPhase == kMapPhaseStart) {
    frame.m_bWindow = 1;
    frame.m_nWindowX = CalcSysTextMenuX(304, 10, 2, 1);
    frame.m_bMark = 1;
    frame.m_nMarkX = Cursor().m_Value1;
    frame.m_nMarkY = Cursor().m_Value2;
  }
  WorldDrawFrame(frame);
}

int cWorldMapScene::FadeOut() {
  Draw(1);
  if (!PlayFadeOut(SceneManager.m_nFadeStep)) return 1;
  // The next scene was already chosen in m_nNextScene. This is reached only once the fade has
  // ended.
  return LeaveScene(kSceneWorldMap);
}
