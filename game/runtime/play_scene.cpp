// The play scene's phase machine: construction, Run, Init, the fades, the
// start banners, the play frame with its update passes, the pause menu, the
// menu after a miss and game over.
#include "game/runtime/play_scene.h"
#include "game/runtime/shot.h"

#include "common/log.h"
#include "game/data/game_globals.h"
#include "game/platform/game_common.h"
#include "game/runtime/block_grid.h"
#include "game/runtime/chara.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/stage_objects.h"

int (*StartStageFileHook)(const char* path, int newest) = nullptr;

void cWaitRecord::Fill(int kind, int key_wait, int frames, int no_delay) {
  m_nKind = kind;
  m_bKeyWait = key_wait;
  m_nFrames = frames;
  m_nDelay = (kind == 1 && key_wait && !no_delay) ? 10 : 0;
  m_nReserved = 0;
}

namespace {
cScene* CreatePlayScene() { return new cPlayScene(); }
}  // namespace

void RegisterPlayScene() { SceneFactories[kScenePlay] = CreatePlayScene; }

cPlayScene::cPlayScene() {
  m_aPhaseProc[kPhaseFadeIn] = &cPlayScene::FadeIn;
  m_aPhaseProc[kPhaseReady] = &cPlayScene::PhaseReady;
  m_aPhaseProc[kPhasePlay] = &cPlayScene::PhasePlay;
  m_aPhaseProc[kPhasePause] = &cPlayScene::PhasePause;
  m_aPhaseProc[kPhaseStageEnd] = &cPlayScene::PhaseStageEnd;
  m_aPhaseProc[kPhaseMissMenu] = &cPlayScene::PhaseMissMenu;
  m_aPhaseProc[kPhaseGameOver] = &cPlayScene::PhaseGameOver;
  m_aPhaseProc[kPhaseFadeOut] = &cPlayScene::FadeOut;
  m_nPhase = -1;
  PlayData.m_nBgm = 0;
  // The objects of the stage clamp against this scene's axes.
  PlayScene = this;
}

cPlayScene::~cPlayScene() {
  DropBlockGrid();  // a set-up stopped before SetStage leaves one waiting
  PlayReleaseSurfaces();
  if (PlayScene == this) PlayScene = nullptr;
}

int cPlayScene::Run() {
  if (m_nPhase == -1) InitSceneOnce(*this);
  // Closed while the pause thread ran (a wait in any phase): every phase
  // ends on it, not only the play phase.
  if (m_bClosing) {
    PlayPostClose();
    return 0;
  }
  if (m_nPhase < 0 || m_nPhase >= kPlayPhases) m_nPhase = kPhaseFadeOut;
  return (this->*m_aPhaseProc[m_nPhase])();
}

bool cPlayScene::SetUpStopped() {
  if (!PlayStopAsked()) return false;
  Log("Play set-up stopped by the close");
  m_bClosing = 1;
  return true;
}

void cPlayScene::Init() {
  m_vRankPos.assign(5, 0);
  m_vResult.assign(5, 0);
  // A close during the set-up stops it between its steps (each may take a
  // while on a large stage): the scene is left closing, its stage unset,
  // and its first run draws nothing.
  PlayNameBackgrounds();
  // The first set-up's steps are timed for the start-up benchmark.
  static bool set_up_before = false;
  const bool timed = !set_up_before;
  set_up_before = true;
  // The stage's empty block grid is filled on a worker while the pictures load.
  PrepareBlockGrid(BlockGridCells(LoadedStage.m_nWidth, LoadedStage.m_nHeight));
  if (SceneManager.m_nPrevScene != kScenePlay) {
    if (!PlayLoadSurfaces(1)) {
      PlayPostClose();
      return;
    }
    if (SetUpStopped()) return;
    BuildWorkSheets();
    if (timed) PlayLogStartStep("Shot work sheets built");
    LoadCharaBitmaps();
    if (timed) PlayLogStartStep("Character bitmaps loaded");
    if (SetUpStopped()) return;
    LoadSwordBitmaps();
    LoadEffectBitmaps();
    if (timed) PlayLogStartStep("Play pictures made");
    ResetGame();
    LoseLife(PlayData);
  } else if (!PlayLoadSurfaces(0)) {
    PlayPostClose();
    return;
  }
  if (SetUpStopped()) return;
  SetStage(0, 1);
  if (timed) PlayLogStartStep("Stage set up");
  MenuCursor.Reset();
  m_nStep = 0;
  if (PlayStopAsked()) m_bClosing = 1;  // set up, but closed meanwhile: no frame
}

int cPlayScene::FadeIn() {
  Draw(0, 1, 0, 1);
  if (PlayFadeIn(SceneManager.m_nFadeStep)) m_nPhase = kPhaseReady;
  return 0;
}

int cPlayScene::PhaseReady() {
  Draw(0, 1, 0, 1);
  // The banners themselves are drawn by Draw from m_nBanner and m_nBanner2
  // while this phase runs; here only their frames are counted.
  if (!(TestPlayMode && SingleStage)) {
    if (SceneManager.m_nGameMode == kGameReplay) {
      if (++m_nBanner < kBannerFrames) return 0;
    } else {
      if (LoadedStage.m_bShowStageX && m_nBanner < kBannerFrames) {
        if (++m_nBanner < kBannerFrames) return 0;
      }
      if (LoadedStage.m_bShowReady && m_nBanner2 < kBannerFrames) {
        if (++m_nBanner2 < kBannerFrames) return 0;
      }
    }
  }
  if (Player.Size() > 0) Player.At(P1).m_nAnime = Player.At(P1).m_Def.m_Flight ? 2 : 0;
  m_nBanner = 0;
  m_nBanner2 = 0;
  m_nPhase = kPhasePlay;
  return 0;
}

int cPlayScene::CheckPauseKey() {
  if (!PlayPauseKeyDown()) return 0;
  RequestSe(4);
  m_nPausedPhase = m_nPhase;
  m_nPausedStep = m_nStep;
  return 1;
}

void cPlayScene::UpdateTimer() {
  if (m_nTime > 599998) return;
  ++m_nFrames;
  m_nTime = int((long long)m_nFrames * 100 / 60);
  if (m_nTime > 599999) m_nTime = 599999;
}

int cPlayScene::CountDownTime(int delta) {
  if (m_bNoTimeLimit) return 0;
  if (!CountTicks(1, 60)) return 0;
  m_nTimeLeft += delta;
  if (m_nTimeLeft >= 1000) m_nTimeLeft = 999;
  if (m_nTimeLeft <= 0) {
    m_nTimeLeft = 0;
    return 1;
  }
  return 0;
}

int cPlayScene::PhasePlay() {
  // 1. The closing flag is tested by Run before every phase.
  if (CheckPauseKey()) {
    m_nStep = 0;
    m_nPhase = kPhasePause;
    return 0;
  }
  if (CheckReplaySaveKeys()) return 0;
  // 4. Player 1's input.
  cInput& in = Input.At(0);
  cHero& hero = Player.At(P1);
  if (SceneManager.m_nGameMode == kGameReplay) {
    in.ClearDirection();
    in.ClearButtons();
    if (ReplayData.Play(in.m_wDirection, in.m_wButtons)) {
      PlayData.RestoreStageStart(1, SceneManager.m_nPlayMode);
      SetStage(1, 1);
      m_nPhase = kPhaseReady;
      return 0;
    }
    in.m_nPadCode = cInput::GetPadCode(in.m_wDirection);
    in.RecordHistory();
    in.RecordChanges();
  } else {
    if (!in.m_wButtons)
      m_bHoldButtons = 0;
    else if (m_bHoldButtons)
      in.ClearButtons();
    in.RecordHistory();
    in.RecordChanges();
    if (SystemData.m_bReplayKeys) ReplayData.Record(in.m_wDirection, in.m_wButtons);
  }
  // 5, 6. The play time and the time limit. The hero's death animation and
  // what follows it are drawn by DrawHero.
  UpdateTimer();
  if (CountDownTime(-1) && !hero.m_bDying) {
    KillHero(hero);
    return 0;
  }
  // 8, 9. The update passes.
  // 7. No flow counts as started before the frame's first pass.
  hero.ClearStartedMarks();
  for (cChara& c : CharaList)
    if (!c.m_bDying) c.ClearStartedMarks();
  const int passes = LoadedStage.m_nHitSteps;
  for (int p = 1; p <= passes; ++p) {
    m_nPass = p;
    ++m_nPassCount;
    UpdateActivity();
    if (!hero.m_bDying) CountDownLives();
    StartHeroPass(hero);
    hero.StepImmunity();
    for (cChara& c : CharaList) {
      c.ClearContacts();
      c.SaveBox();
      c.StepImmunity();
    }
    m_ScrollX.Step();
    m_ScrollY.Step();
    if (!hero.m_bDying && CharaPass(1)) return 0;
    if (!hero.m_bDying && HeroPass(hero)) return 0;
    // The other characters; on pass 1 those beyond their areas vanish.
    if (!hero.m_bDying && CharaPass(0)) return 0;
    ShotPass();
    if (p == 1 && !hero.m_bDying) AutoVanish();
    if (!hero.m_bDying) {
      int r = TouchBlockItem(hero);
      if (!r) r = ContactPass();
      if (!r && !hero.m_bDying) r = HeroItemPass(hero);
      if (r == 1) {
        EnterStageClear();
        return 0;
      }
      if (r == 2) {
        KillHero(hero);
        return 0;
      }
    }
  }
  // 11.
  Draw(1, 0, 1, 1);
  return 0;
}

int cPlayScene::HeroPass(cHero& hero) {
  hero.StartFlows(kStartAlways);
  if (hero.RunFlows(0)) {
    KillHero(hero);
    return 1;
  }
  if (m_nStageEnd == 1) {
    EnterStageClear();
    return 1;
  }
  if (m_nStageEnd == 2) {
    KillHero(hero);
    return 1;
  }
  if (m_bStatusChanged && DeathSweep()) return 1;
  ApplyBlockAction(hero);
  if (hero.m_bRiding) FollowRiddenChara(hero);
  if (MoveHero(hero)) {
    KillHero(hero);
    return 1;
  }
  return 0;
}

int cPlayScene::PhasePause() {
  if (CheckReplaySaveKeys()) return 0;
  const int mode = SceneManager.m_nPlayMode;
  int retry = 0;
  if (mode == kPlayStory)
    retry = SystemData.m_bStoryRetry && PlayData.m_WorldClear.InRange(PlayData.m_nWorld) &&
            PlayData.m_WorldClear[PlayData.m_nWorld];
  else if (mode == kPlayChallenge)
    retry = SystemData.m_bChalRetry && PlayData.m_WorldClear.InRange(PlayData.m_nWorld) &&
            PlayData.m_WorldClear[PlayData.m_nWorld];
  else if (mode == kPlayFree)
    retry = 1;
  const int entries = retry ? 3 : 2;
  m_nMenuEntries = entries;
  if (m_nStep == 0) {
    MenuCursor.Reset();
    MenuCursor.Top()->m_Y = 1;
    m_nStep = 1;
  }
  if (m_nStep != 1) return 0;
  cInput& in = Input.At(0);
  in.LatchButtons(3);
  in.ApplyRepeat();
  const int x = CalcSysTextMenuX(320, 19, 3, 1);
  MenuCursor.Move2D(in.m_wDirection & (4 | 8), x, 272, 0, 16, 1, entries);
  if (in.m_wButtons & 1) {
    RequestSe(1);
    switch (MenuCursor.Top()->m_Y) {
      case 0:
        m_nPhase = kPhaseFadeOut;
        SceneManager.m_nNextScene = kSceneTitle;
        m_nStep = 0;
        if (TestPlayMode && SingleStage) PlayPostClose();
        break;
      case 1:
        m_bHoldButtons = 1;
        m_nPhase = m_nPausedPhase;
        m_nStep = m_nPausedStep;
        break;
      default:
        m_bHoldButtons = 1;
        PlayData.RestoreStageStart(1, SceneManager.m_nPlayMode);
        SetStage(1, 0);
        m_nStep = 0;
        m_nPhase = kPhaseReady;
        break;
    }
    return 0;
  }
  if (in.m_wButtons & 2) {
    RequestSe(2);
    m_bHoldButtons = 1;
    m_nPhase = m_nPausedPhase;
    m_nStep = retry ? m_nPausedStep : 0;
    return 0;
  }
  Draw(0, 1, 0, 1);
  return 0;
}

int cPlayScene::PhaseMissMenu() {
  if (CheckReplaySaveKeys()) return 0;
  if (m_nStep == 0) {
    MenuCursor.Reset();
    m_nStep = 1;
  }
  cInput& in = Input.At(0);
  in.LatchButtons(3);
  in.ApplyRepeat();
  const int x = CalcSysTextMenuX(320, 22, 2, 1);
  MenuCursor.Move2D(in.m_wDirection & (4 | 8), x, 272, 0, 16, 1, 2);
  if (in.m_wButtons & 1) {
    RequestSe(1);
    if (MenuCursor.Top()->m_Y == 0) {
      SetStage(1, 0);
      m_nPhase = kPhaseReady;
    } else {
      PlayData.m_bBackFromMiss = 1;
      SceneManager.m_nNextScene = kSceneWorldMap;
      m_nStep = 0;
      m_nPhase = kPhaseFadeOut;
    }
    return 0;
  }
  Draw(0, 1, 0, 1);
  return 0;
}

int cPlayScene::PhaseGameOver() {
  if (CheckPauseKey()) {
    m_nStep = 0;
    m_nPhase = kPhasePause;
    return 0;
  }
  if (CheckReplaySaveKeys()) return 0;
  if (Input.At(0).m_wButtons & 1) {
    RequestSe(1);
    m_nPhase = kPhaseFadeOut;
    SceneManager.m_nNextScene = kSceneTitle;
    return 0;
  }
  Draw(0, 1, 0, 1);
  return 0;
}

int cPlayScene::FadeOut() {
  Draw(0, 1, 0, 1);
  if (!PlayFadeOut(SceneManager.m_nFadeStep)) return 0;
  PlayClearFrame();
  if (SceneManager.m_nGameMode == kGameFree && !PlayData.m_bNumberedStage && StartStageFileHook) {
    if (!StartStageFileHook(LoadedStagePath.c_str(), 0)) PlayPostClose();
  }
  SceneManager.m_nFrameRate = 60;
  SceneManager.m_nScene = SceneManager.m_nNextScene;
  SceneManager.m_nPrevScene = kScenePlay;
  m_nPhase = -1;
  return 0;
}
