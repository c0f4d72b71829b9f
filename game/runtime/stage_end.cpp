// The end of a cleared stage: the tally into the play data with its extra
// lives, the result values and ranking positions, phase 4 with the CLEAR
// banner and the result panel, and what comes next by game mode (the next
// part of the stage, the world map, the stage select, the title or the
// same stage again).
#include <algorithm>
#include <cstdio>

#include "common/paths.h"
#include "editor/data/data_paths.h"
#include "game/data/game_globals.h"
#include "game/data/game_stage_load.h"
#include "game/data/ranking_file.h"
#include "game/data/user_files.h"
#include "game/runtime/hero.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/stage_end_platform.h"
#include "game/runtime/stage_objects.h"

namespace {
// The stage end's banner counter grows by 4 a frame: the banner slides in
// until the counter reaches kBannerStill and stands from then on; the
// decide key is taken from kBannerDone on.
enum { kMaxLives = 99, kBannerStill = 96, kBannerDone = 200 };

// The ranking registration mode of the options: 0, 1 by the F3 key, 2, 3
// at the decide key; 1 and 3 under the fixed name.
int RankMode() { return OptionData.m_nRankEntry; }

int GenreEnabled(int genre) {
  const int mode = SceneManager.m_nPlayMode;
  if (!SystemData.m_Ranking.InRange(mode) || !SystemData.m_Ranking[mode].m_bOn) return 0;
  const cVector<uint8_t>& flags = SystemData.m_Ranking[mode].m_bbFlags;
  return flags.InRange(genre) && flags[genre] ? 1 : 0;
}

int StageRanksGenre(int genre) {
  const cVector<int32_t>& items = LoadedStage.m_vRankingItems;
  return items.InRange(genre) && items[genre] ? 1 : 0;
}

// The world-map event page the story stage was started from, or null.
const cEdWorldEventPage* StartPage() {
  const cEventPageRef& ref = PlayData.m_pEventPage;
  if (!WorldMapData.m_Events.InRange(ref.m_nEvent)) return nullptr;
  const cEdWorldEvent& event = WorldMapData.m_Events[ref.m_nEvent];
  return event.m_Pages.InRange(ref.m_nPage) ? &event.m_Pages[ref.m_nPage] : nullptr;
}

// Loads the next part's file for play; 1 when it is ready.
int LoadPart(const std::string& name) {
  if (!LoadStageFileInto(LoadedStage, name.c_str(), 1, &StageCopy)) return 0;
  LoadedStagePath = LoadedStage.m_strLoadPath.empty() ? name : LoadedStage.m_strLoadPath;
  ReplayData.Reset();
  ReplayDataPrev.Reset();
  return 1;
}
}  // namespace

void (*ExtraLifeTextHook)(cPlayScene& scene, int on) = nullptr;

void cPlayScene::StageClearTally() {
  cStorySave& play = PlayData;
  const int old_total = play.m_nPlayScore;
  play.m_nPlayScore += play.m_nScore;
  if (!m_bNoTimeLimit) play.m_nSumRestTime += m_nTimeLeft;
  play.m_nSumClearTime += m_nTime;
  if (Player.Size() > 0) {
    play.m_nSumRestHP += Player.At(P1).m_nHp;
    play.m_nSumRestSP += Player.At(P1).m_nSp;
  }
  const int per_life = SystemData.m_nScorePer1Up;
  if (play.m_nLives == kUnlimitedLives || !SystemData.m_b1UpOnClear || per_life <= 0) return;
  const int extra = play.m_nPlayScore / per_life - old_total / per_life;
  for (int i = 0; i < extra; ++i) {
    play.m_nLives = std::min(play.m_nLives + 1, int(kMaxLives));
    RequestSe(15);
    if (ExtraLifeTextHook) ExtraLifeTextHook(*this, 1);
    m_Wait.Fill(4, 0, 30, 1);
    PlayExtraLifeWait(*this);
    if (ExtraLifeTextHook) ExtraLifeTextHook(*this, 0);
  }
}

void cPlayScene::OnStageClear() {
  StageClearTally();
  m_bRanked = 0;
  m_bRankIn = 0;
  m_vRankPos.assign(kRankGenres, -1);
  m_vResult.assign(kRankGenres, 0);
  const int single_test = TestPlayMode && SingleStage;
  if (!single_test && (!SceneManager.m_bRanking || !IsLastPart(m_nNextPart))) return;
  const cStorySave& play = PlayData;
  const int values[kRankGenres] = {play.m_nPlayScore, play.m_nSumRestTime, play.m_nSumClearTime,
                                   play.m_nSumRestHP, play.m_nSumRestSP};
  for (int g = 0; g < kRankGenres; ++g) m_vResult[g] = values[g];
  if (TestPlayMode) return;
  for (int g = 0; g < kRankGenres; ++g) {
    if (!GenreEnabled(g) || !StageRanksGenre(g) || !RankingData.m_Tables.InRange(g)) continue;
    m_vRankPos[g] = RankingData.m_Tables[g].FindInsertPos(m_vResult[g]);
    if (m_vRankPos[g] != -1) m_bRankIn = 1;
  }
}

int cPlayScene::NextStageName(std::string& out, int part) {
  out.clear();
  if (!PlayData.m_bNumberedStage || m_nNextPart == 0) return 0;
  std::string stem = PlayData.m_strStageStem;
  if (!stem.empty()) stem.pop_back();
  char name[1024];
  std::snprintf(name, sizeof name, "%s-%d.%s", stem.c_str(), part, ExtStage.c_str());
  if (!FindNewestVersionStr(out, name, ExtStage.c_str())) {
    out.clear();
    return 0;
  }
  return 1;
}

int cPlayScene::IsLastPart(int part) {
  std::string name;
  return NextStageName(name, part) ? 0 : 1;
}

void cPlayScene::ShowRanking() {
  if (!SceneManager.m_bRanking || !m_bRankIn || m_bRanked) return;
  const int mode = RankMode();
  if (mode == 1 || mode == 3) {
    m_strRankName = OptionData.m_strRankName;
  } else {
    // The name last registered in this play, edited in the name dialog.
    m_strRankName = PlayData.m_strRankName;
    PlayNameDialog();
    PlayData.m_strRankName = m_strRankName;
  }
  RequestSe(16);
  for (int g = 0; g < kRankGenres; ++g)
    if (m_vRankPos.InRange(g) && m_vRankPos[g] != -1 && RankingData.m_Tables.InRange(g))
      RankingData.m_Tables[g].Insert(m_strRankName, m_vResult[g]);
  if (!SaveRanking(RankingData, SceneManager.m_nPlayMode, PlayData.m_strStageStem)) {
    std::string path;
    if (RankingPath(path, SceneManager.m_nPlayMode, PlayData.m_strStageStem)) {
      RequestSe(3);
      ReportUnsavedUserFile(path);
    }
  }
  m_bRanked = 1;
  PlayRankingView(*this);
}

int cPlayScene::EndStage() {
  cStorySave& play = PlayData;
  if (LoadedStage.m_bStockSave) {
    for (int i = 0; i < Player.Size(); ++i) {
      cHero& hero = Player.At(i);
      // The effect running now comes back as the hero's start effect.
      cStockEffect effect;
      effect.m_nIndex = (int16_t)hero.m_Effect.m_nIndex;
      effect.m_nMode = (uint8_t)hero.m_Effect.m_nExecType;
      effect.m_nLoop = (uint8_t)hero.m_Effect.m_bLoop;
      play.SaveStock(i, hero.m_Def, hero.m_nHp, hero.m_nSp, effect, m_nTimeLeft, play.m_nLives, play.m_nBgm);
    }
  }
  const int part = play.m_nStageNo;
  // The next part of a numbered stage, when its file is there and loads.
  auto next_part = [&]() {
    if (!play.m_bNumberedStage || m_nNextPart == 0) return 0;
    play.m_nStageNo = m_nNextPart;
    std::string name;
    if (NextStageName(name, m_nNextPart) && LoadPart(name)) return 1;
    return 0;
  };
  switch (SceneManager.m_nGameMode) {
    case kGameNew:
    case kGameContinue: {
      if (next_part()) return kScenePlay;
      if (play.m_WorldClear.InRange(play.m_nWorld)) play.m_WorldClear[play.m_nWorld] = 1;
      play.RecordStageBest(play.m_strStageStem, play.m_nPlayScore);
      const cEdWorldEventPage* page = StartPage();
      const int action = page ? page->m_nGameClear : 0;
      if (action == 1) {
        play.StartNextLap();
        return kSceneWorldMap;
      }
      if (action == 2) return kSceneTitle;
      play.m_nStageNo = part;
      return kSceneWorldMap;
    }
    case kGameChallenge: {
      if (next_part()) return kScenePlay;
      const int index = play.m_nWorld - 1;
      if (play.m_ChallengeWorld.InRange(index)) {
        cStoryPair& world = play.m_ChallengeWorld[index];
        world.m_First = 1;
        if (play.m_nPlayScore > world.m_Second) {
          play.m_nTotalScore += play.m_nPlayScore - world.m_Second;
          world.m_Second = play.m_nPlayScore;
        }
      }
      if (play.m_nWorld >= play.m_nOpenWorlds)
        play.m_nOpenWorlds = std::min(play.m_nWorld + 1, std::max(int(SystemData.m_nWorldCount), 1));
      play.m_nStageNo = part;
      if (!play.SaveChallenge()) {
        RequestSe(3);
        ReportUnsavedUserFile(PathChallengeFile.c_str());
      }
      return kSceneStageSelect;
    }
    case kGameFree:
      if ((TestPlayMode && SingleStage) || !play.m_bNumberedStage) return kScenePlay;
      if (next_part()) return kScenePlay;
      play.m_nStageNo = part;
      return kSceneTitle;
    case kGameReplay:
      play.RestoreStageStart(1, SceneManager.m_nPlayMode);
      return kScenePlay;
    default:
      return kSceneStageSelect;
  }
}

int cPlayScene::PhaseStageEnd() {
  const int no_wait = LoadedStage.m_bSkipClearWait ? 1 : 0;
  if (!no_wait) {
    if (CheckPauseKey()) {
      m_bDecideKept = 0;
      m_nStep = 0;
      m_nPhase = kPhasePause;
      return 0;
    }
    CheckReplaySaveKeys();
    if ((RankMode() == 0 || RankMode() == 1) && PlayRankKeyDown()) ShowRanking();
  }
  if (m_nStep == 0) {
    m_nBanner = 0;
    m_bDecideKept = 0;
    m_nStep = 1;
  }
  if (m_nStep != 1) return 0;
  cInput& in = Input.At(0);
  in.LatchButtons(1);
  in.ApplyRepeat();
  // The banner stands still some 26 frames before the key is taken: a
  // press the player makes once it stands is kept for that turn, where the
  // latch alone would pass it on a frame too early and then hold it back,
  // so that a short tap there was lost.
  if ((in.m_wButtons & 1) && m_nBanner >= kBannerStill) m_bDecideKept = 1;
  auto leave = [&]() {
    SceneManager.m_nNextScene = EndStage();
    m_nBanner = 0;
    m_nStep = 0;
    m_nPhase = kPhaseFadeOut;
  };
  if (no_wait) {
    if (m_nBanner >= kBannerDone) {
      leave();
      return 0;
    }
  } else if (m_bDecideKept && m_nBanner >= kBannerDone) {
    if (m_bRankIn && (RankMode() == 2 || RankMode() == 3))
      ShowRanking();
    else
      RequestSe(1);
    leave();
    return 0;
  }
  int positioned = 0;
  for (int g = 0; g < m_vRankPos.Size(); ++g) positioned |= m_vRankPos[g] != -1;
  const int hint = !no_wait && !m_bRanked && positioned && (RankMode() == 0 || RankMode() == 1);
  Draw(0, 1, 0, hint ? 0 : 1);
  int banner = -1, split = 0;
  if (LoadedStage.m_bShowClear) {
    split = m_nBanner < kBannerStill;
    m_nBanner += 4;
    banner = m_nBanner;
  } else {
    m_nBanner = kBannerDone;
  }
  int positions[kRankGenres];
  const int panel = m_nBanner >= kBannerDone && SceneManager.m_bRanking && !no_wait;
  for (int g = 0; g < kRankGenres; ++g) positions[g] = m_vRankPos.InRange(g) ? m_vRankPos[g] : -1;
  PlayDrawStageEnd(banner, split, hint, panel ? positions : nullptr);
  return 0;
}
