// cWorldMapScene: scene type 1, the story's world map. The walker moves
// over the cells of WorldMapData; the events on it (worlds, roads, walls)
// show through the first page whose conditions hold. A world opens a
// window that starts its stage; cancel opens the world-map menu. What must
// outlive the scene (cursor, facing, clears) lives in PlayData.
//
// Phases: 0 FadeIn, 1 PhaseMap, 2 PhaseStart (the window), 3 FadeOut.
// Portable: drawing goes through map_platform.h.
#pragma once
#include "common/cursor_stack.h"
#include "game/data/game_world_map.h"
#include "game/shell/front_scene.h"
#include "game/shell/map_platform.h"

enum { kMapPhaseFadeIn, kMapPhaseMap, kMapPhaseStart, kMapPhaseFadeOut, kMapPhases };
enum { kEventWorld = 0, kEventRoad = 1, kEventWall = 2 };
enum { kWalkerX = 288, kWalkerY = 224, kMapWindowY = 260 };

// The first page of event whose conditions hold (required world cleared,
// common variable compared, total score reached), or null.
const cEdWorldEventPage* ActivePage(const cEdWorldEvent* event);
// The page's world is cleared in PlayData.
int IsWorldCleared(const cEdWorldEventPage& page);
// The page may be walked over: passable without clearing, or cleared.
int CanPass(const cEdWorldEventPage& page);
// The lives box of the world map for a number of lives (999999 unlimited).
cTextBox LivesBox(int lives);

class cWorldMapScene : public cFrontScene {
 public:
  cWorldMapScene();
  ~cWorldMapScene() override;
  void Init() override;
  int FadeIn() override;
  int FadeOut() override;
  int RunPhase(int phase) override;
  int PhaseMap();
  int PhaseStart();

  // One step of the walker by the direction bits.
  void MoveCursor(unsigned direction);
  void PrepareWorldInfo();
  void PrepareStageStart();
  // Draws the screen (details: world name, best score, ranking panel).
  void Draw(int details);

  int m_nViewX = 0, m_nViewY = 0;
  cEdWorldEvent* m_pEvent = nullptr;
  const cEdWorldEventPage* m_pPage = nullptr;
  int m_nDir = 0;  // 0 down, 1 up, 2 left, 3 right
  cCursor m_SavedCursor;
  cCursor m_InfoCursor;
  int m_nHighScore = 0;
  int m_bStageLoaded = 0;  // the window's stage was loaded
  int m_nAnime = 0;        // the walker's animation counter

 private:
  cCursor& Cursor();
  // m_pEvent and m_pPage of the cursor cell.
  void FindCursorEvent();
  int IsWorldPage() const { return m_pPage && m_pPage->m_nType == kEventWorld; }
  void OpenWindow();
  void LeaveWindow();
  // The ranking-panel and genre buttons.
  void RankingButtons(unsigned buttons);
  // Loads the page's start stage for play; 0 after the message.
  int LoadStartStage();
  void StartPlay();
  // The cursor back on the cell before its last step (m_nPrevMapX, Y).
  void StepBackFromWorld();
  int m_bPanel = 0;  // the ranking panel exists
};
