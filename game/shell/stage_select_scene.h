// cStageSelectScene: scene type 3, the challenge mode's list of worlds.
// World n plays the numbered stage file data\vesk\c<nn>-1 in its newest
// version; the list shows clears and best scores, optionally the ranking
// of the world under the cursor, and keeps its cursor between visits in
// SceneManager.m_nSelCursor / m_nSelTop.
//
// Phases: 0 FadeIn, 1 PhaseSelect, 2 FadeOut. Portable.
#pragma once
#include <string>

#include "game/shell/front_scene.h"
#include "game/shell/map_platform.h"

enum { kSelectPhaseFadeIn, kSelectPhaseSelect, kSelectPhaseFadeOut, kSelectPhases };
enum { kSelectRows = 10, kSelectX = 32, kSelectY = 160 };

// The stage file of challenge world n (1-based): "%s%02d-1.%s" of
// PathStagePrefix, n and ExtStage.
std::string ChallengeStageName(int world);
// The worlds listed: every challenge world when System data opens them
// all, else PlayData.m_nOpenWorlds.
int ChallengeWorldCount();

class cStageSelectScene : public cFrontScene {
 public:
  cStageSelectScene();
  ~cStageSelectScene() override;
  void Init() override;
  int FadeIn() override;
  int FadeOut() override;
  int RunPhase(int phase) override;
  int PhaseSelect();
  // Stage path (and ranking) of world n.
  void SelectWorld(int world);

  int m_nTop = 0;     // first visible row
  int m_nWorlds = 0;  // worlds listed
  int m_nRows = 0;    // visible rows
  cStageSelectScreen m_Screen;

 private:
  void CountRows();
  // The screen surface's contents, drawn again.
  void BuildScreen();
  void Redraw();
  // The 32 x 32 cursor on the cursor's row.
  cCursorMark RowMark() const;
};
