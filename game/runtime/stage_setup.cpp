// Stage set-up: SetStage, ResetGame and LoseLife of the play scene, with
// the small rules they use (music request, shot-hit passes, the random
// generator).
#include <new>

#include "common/log.h"
#include "common/msg_box.h"
#include "common/platform.h"
#include "game/data/game_globals.h"
#include "game/data/ranking_file.h"
#include "game/platform/game_common.h"
#include "game/runtime/block_grid.h"
#include "game/runtime/play_platform.h"
#include "game/runtime/play_scene.h"
#include "game/runtime/shot.h"
#include "game/runtime/stage_objects.h"

namespace {
thread_local uint32_t RandState = 1;
}  // namespace

void PlaySrand(uint32_t seed) { RandState = seed; }
uint32_t PlayRandState() { return RandState; }
int PlayRand() {
  RandState = RandState * 214013u + 2531011u;
  return int((RandState >> 16) & 32767);
}

int StageBgmRequest(int restart, int keep, int stage_bgm, int last_bgm) {
  if (restart) {
    if (!keep || stage_bgm != last_bgm) return stage_bgm;
    if (stage_bgm == 0) return 0;
    return -1;
  }
  return stage_bgm != last_bgm ? stage_bgm : -1;
}

cVector<int32_t> BuildShotHitPasses(int n, int p) {
  cVector<int32_t> passes;
  if (n <= 0) return passes;
  if (p <= 0) {
    passes.assign(n, 1);
    return passes;
  }
  passes.assign(n, 0);
  const double step = double(n) / double(p);
  for (double t = 0.0; int(t) < n; t += step) passes[int(t)] = 1;
  return passes;
}

int cPlayScene::LoseLife(cStorySave& play) {
  if (TestPlayMode && SingleStage) return 1;
  if (play.m_nLives == kUnlimitedLives) return 1;
  if (play.m_nLives <= 0) return 0;
  --play.m_nLives;
  return 1;
}

void cPlayScene::RequestBgm(int bgm, int loop) {
  PlayData.m_bBgmLoop = loop;
  RequestMusic(4, bgm);
}

void cPlayScene::ResetGame() {
  PlayData.m_nLives = PlayData.m_nStartLives;
  PlayData.m_nScore = PlayData.m_nPlayScore = 0;
  PlayData.ClearResultSums();
  m_ScrollX.m_dPos = m_ScrollY.m_dPos = 0;
  m_nStep = 0;
  m_nBanner = m_nBanner2 = 0;
  m_bHoldButtons = 0;
  m_nTimeLeft = 0;
  m_bRanked = 0;
  if (SceneManager.m_nGameMode != kGameReplay) {
    ReplayData.Clear();
    ReplayDataPrev.Clear();
  }
  if (TestPlayMode && SingleStage) PlayData.m_nStageNo = 1;
  // 5. Whatever way the play started, its ranking is read before a clear
  // can add to it, so the file keeps every earlier entry.
  if (SceneManager.m_bRanking) LoadRanking(RankingData, SceneManager.m_nPlayMode, PlayData.m_strStageStem);
}

void cPlayScene::SetStage(int reload, int restart_bgm) {
  cGameStage& stage = LoadedStage;
  Log("In SetStage");
  // 2. Lists of the previous attempt.
  ClearShots();
  m_vShotByFaction.assign(kFactions, cVector<cShot*>());
  m_vCharaByFaction.assign(kFactions, cVector<cCharaBase*>());
  CharaList.clear();
  ItemList.clear();
  // 3. The settings as loaded. Every run of a replay, its first one and
  // the one after a stage clear too, takes its stage and start state again
  // as its file held them when it was opened (kept in memory, so a file
  // changed while the replay loops does not end it; the file's copy of the
  // settings is not needed): the new play that the scene's entry starts
  // would otherwise give it other lives than its attempt had, and a clear
  // would leave its stock and settings to the next run. The music playing
  // is the main window's, not the attempt's: the music rule below compares
  // the stage's with it.
  const bool replay = SceneManager.m_nGameMode == kGameReplay;
  if (replay) {
    const int32_t music = PlayData.m_nBgm, music_loop = PlayData.m_bBgmLoop;
    cGameStage scratch(EmptyGameStage());
    if (!ReplayData.Reload(stage, scratch, PlayData) && reload) PlayPostClose();
    PlayData.m_nBgm = music;
    PlayData.m_bBgmLoop = music_loop;
  }
  if (reload) stage.CopySettingsFrom(StageCopy, 0);
  // 4. Replay hand-over and the seed.
  if (replay) {
    m_nSeed = ReplayData.m_nSeed;
    ReplayData.Rewind();
  } else if (SystemData.m_bReplayKeys) {
    PlayDataPrevStart = PlayDataStart;
    PlayDataStart = PlayData;
    ReplayDataPrev = ReplayData;
    ReplayData.Clear();
    m_nSeed = (int)SysTimeMs();
    ReplayData.m_nSeed = m_nSeed;
  } else {
    // The stage-start copy that a retry restores is kept at every set-up,
    // with replay saving off too.
    PlayDataStart = PlayData;
  }
  // 5.
  PlaySrand((uint32_t)m_nSeed);
  // 6. The status inherited from the stock goes into the hero's placement
  // (and the stocked time limit and music into the stage). The stocked
  // lives come with the stage's entry only: set up again after a miss or a
  // pause-menu retry, the stage keeps the lives the play has left, or a
  // stage that takes them could never end in game over. A replay's every
  // set-up starts again from its start state, which was handed over above
  // before the stock was applied, so it takes them each time; the start
  // state therefore keeps as its stocked lives the lives this attempt plays
  // with, whether they came from the stock or were left after a miss.
  if (stage.m_bStockLoad) {
    const int entering = !reload || replay;
    const int found = stage.FindPlayer();
    if (found >= 0) PlayData.RestoreStock(P1, stage.m_vPlacedCharas.At(found), stage, entering);
    if (!replay) PlayDataStart.SetStockedLives(P1, PlayData.m_nLives);
  }
  // 7. Music.
  const int bgm = StageBgmRequest(restart_bgm, stage.m_bBgmKeep, stage.m_nBgm, PlayData.m_nBgm);
  if (bgm >= 0) RequestBgm(bgm, bgm == stage.m_nBgm ? stage.m_bBgmLoop : PlayData.m_bBgmLoop);
  // 8, 9.
  m_nNextCharaId = m_nNextItemId = m_nNextShotId = 0;
  stage.SetHitLevel(stage.m_nHitLevel);
  const int passes = stage.m_nHitSteps;
  // 10, 11. The camera's axes.
  m_ScrollX.Setup(0, stage.m_nWidth);
  m_ScrollX.SetAutoScroll(stage.m_nScrollModeX, stage.m_nAutoScrollX, passes);
  m_ScrollX.SetLimits(stage.m_nScrollMinX, stage.m_nScrollMaxX, stage.m_bScrollMinX, stage.m_bScrollMaxX);
  m_ScrollY.Setup(1, stage.m_nHeight);
  m_ScrollY.SetAutoScroll(stage.m_nScrollModeY, stage.m_nAutoScrollY, passes);
  m_ScrollY.SetLimits(stage.m_nScrollMinY, stage.m_nScrollMaxY, stage.m_bScrollMinY, stage.m_bScrollMaxY);
  // 12. The block grid.
  const int shift = m_ScrollX.m_nShift;
  try {
    // Every cell is a copy of one empty cell: a copied entry registers no
    // fields of its own until it is read or written, so a cell costs one
    // small allocation instead of a field registration (a 256 x 256 stage
    // has some 140,000 cells with its border and row pitch). The grid the
    // scene's start had made ahead is taken when it has this size.
    const size_t cells = size_t(stage.m_nHeight + 20) * size_t(m_ScrollX.m_nPitch);
    StageBlocks.clear();
    if (!TakeBlockGrid(cells, StageBlocks)) {
      const cBlockCell empty;
      StageBlocks.assign(cells, empty);
    }
  } catch (const std::bad_alloc&) {
    StageBlocks.clear();
    ErrorBox("メモリ不足により、ステージの初期設定に失敗しました！");
    PlayPostClose();
    return;
  }
  for (const cEdBlock& block : stage.m_vPlacedBlocks) {
    cBlockCell& cell = StageBlocks.At(block.m_X + 10 + ((block.m_Y + 10) << shift));
    cell.m_Block = block;
    cell.m_nGraphic = block.m_GraphicNo;
    cell.m_nType = block.m_BlockType;
  }
  // 13, 14. The hero.
  Player.clear();
  Player.resize(1);
  Log("A");
  {
    const int found = stage.FindPlayer();
    cEdChara def;
    if (found >= 0) def = stage.m_vPlacedCharas.At(found);
    const int hx = found >= 0 ? def.m_X : 0, hy = found >= 0 ? def.m_Y : 0;
    cHero& hero = Player.At(P1);
    hero.Setup(m_nNextCharaId++, def, (hx + 10) * 32 + 16, (hy + 10) * 32 + 16);
    hero.PlaceAtCell(hx, hy);
    hero.m_dX += def.GetStartValueX(0, def.m_FaceRight);
    hero.m_dY += def.GetStartValueY(0, def.m_FaceRight);
    hero.AfterMoveX();
    hero.AfterMoveY();
    if (stage.m_bStockLoad) {
      PlayData.RestoreStockHpSp(P1, &hero.m_nHp, &hero.m_nSp);
      TraceLogf("Stock HP %d SP %d effect %d", hero.m_nHp, hero.m_nSp, hero.m_Effect.m_nIndex);
    }
    hero.m_nAnime = hero.m_bFloat ? 2 : 0;
  }
  Log("B");
  // 16. The camera on the hero.
  {
    cHero& hero = Player.At(P1);
    m_ScrollX.m_dPos = hero.m_dX - 320 + hero.m_nW / 2;
    m_ScrollY.m_dPos = hero.m_dY - 240 + hero.m_nH / 2;
    m_ScrollX.Clamp();
    m_ScrollY.Clamp();
    hero.UpdateScreenRect();
    if (hero.m_Def.m_SightShape != 0) CreateSightMask();
  }
  // 17.
  m_vStageVar.assign(kStageVars, 0);
  // 18, 19. Characters (with the items they carry), then the other items.
  Log("10");
  cVector<uint8_t> taken(stage.m_vPlacedItems.Size(), 0);
  int placed = 0;
  for (const cEdChara& def : stage.m_vPlacedCharas) {
    if (def.m_Control != 1) continue;
    // A crowded stage takes a while: a close stops it every 512 characters.
    if ((++placed & 511) == 0 && SetUpStopped()) return;
    const int carried = def.m_CarryItemIndex;
    if (!taken.InRange(carried)) {
      PlaceCharas(CharaList, def.m_X, def.m_Y, &m_nNextCharaId, def, nullptr);
      continue;
    }
    // The item of the character's cell goes with the character.
    cEdItem scratch = stage.m_vPlacedItems[carried];
    cItem item;
    item.Setup(m_nNextItemId++, scratch, 1);
    PlaceCharas(CharaList, def.m_X, def.m_Y, &m_nNextCharaId, def, &item);
    taken[carried] = 1;
  }
  for (int i = 0; i < stage.m_vPlacedItems.Size(); ++i) {
    if (taken[i]) continue;
    const cEdItem& def = stage.m_vPlacedItems[i];
    PlaceItems(ItemList, def.m_X, def.m_Y, &m_nNextItemId, def);
  }
  Log("11");
  Log("12");
  Log("C");
  Log("D");
  // 21. Faction lists.
  {
    cHero& hero = Player.At(P1);
    m_vCharaByFaction.At(hero.m_nFaction & 7).push_back(&hero);
    for (cChara& c : CharaList) m_vCharaByFaction.At(c.m_nFaction & 7).push_back(&c);
  }
  // 22. Auto-vanish switches.
  auto any_side = [](const cEdScreenEdge& e) {
    return (e.m_bEraseL || e.m_bEraseR || e.m_bEraseT || e.m_bEraseB) ? 1 : 0;
  };
  m_bVanishEnemy = any_side(stage.m_ScreenEdge[kEdgeEnemy]);
  m_bVanishBlockEnemy = any_side(stage.m_ScreenEdge[kEdgeEnemyBlock]);
  m_bVanishItem = any_side(stage.m_ScreenEdge[kEdgeItem]);
  // 23. Display objects of the previous attempt.
  ClearDisplayObjects();
  m_ScreenColor = cScreenColor();
  m_Wait.m_nReserved = 0;
  // 24.
  m_vShotHitPass = BuildShotHitPasses(passes, stage.m_nShotHitPrec);
  // 25. Timers and counters.
  m_nStageEnd = 0;
  m_nBanner = m_nBanner2 = 0;
  if (stage.m_bTimeLimit) {
    m_bNoTimeLimit = 0;
    m_nTimeLeft = stage.m_nTimeLimit;
  } else {
    m_nTimeLeft = 999;
    m_bNoTimeLimit = 1;
  }
  m_nFrames = m_nTime = 0;
  ResetLayerOffsets();
  m_vGroupMark.assign(kGroupMarks, 0);
  m_nNextPart = 0;
  m_nPass = m_nPassCount = 0;
  // 26. Scores.
  PlayData.m_nScore = 0;
  if (replay || (TestPlayMode && SingleStage)) {
    PlayData.m_nPlayScore = 0;
    PlayData.ClearResultSums();
  }
  PlayData.SaveStageStart();
  // 27. Input, menu cursor, tick counter.
  for (cInput& in : Input) {
    in.ClearHistory();
    in.TrimLog();
  }
  MenuCursor.Reset();
  CountTicks(0, stage.m_nFrameRate > 0 ? unsigned(stage.m_nFrameRate) : 60u);
  // 29, 30.
  PlayRestorePalette();
  SceneManager.m_nFrameRate = stage.m_nFrameRate;
  // 31, 32. The characters' start flows: those that vanished or lost their
  // HP are gone before the first frame. Then who acts first.
  if (SetUpStopped()) return;
  StartCharasBeforeStage();
  UpdateActivity();
  // 33, 34.
  PlayEndVirtualBackBuffer();
  Log("Out SetStage");
}
