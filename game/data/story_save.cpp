// cStorySave: reading and writing the play state, keeping it within the
// loaded world map and System data, and the operations the front end and
// the stage runtime call on it (stage stem, best scores, the stage-start
// snapshot, the hero stock, the next lap, the ranking genre).
#include <cstring>

#include "common/dat_file.h"
#include "editor/data/stage.h"
#include "game/data/game_globals.h"

namespace {
// Data versions that added scalar fields (the defaults of older files).
enum {
  // Read compares DatFileVersion with each of these: a file older than the version gets the listed
  // default after cRecord::Read, so old saves load with the fields set.
  kVersionBgmLoop = 166,
  kVersionAutoSave = 169,
  kVersionHpSpSums = 182,
  kVersionBackFromMiss = 190,
  kVersionPrevMapPos = 191,
  kVersionMapDir = 194,
};
}  // namespace

// The reads must stay in the same order as in Write: the record's own fields, the raw save time,
// then the three record lists and the two int lists.
void cStorySave::Read(FILE* fp) {
  cRecord::Read(fp);
  const int version = DatFileVersion;
  DatReadBytes(fp, &m_SaveTime, sizeof m_SaveTime);
  DatReadRecordList(fp, m_Stock);
  DatReadRecordList(fp, m_StageBest);
  DatReadRecordList(fp, m_ChallengeWorld);
  DatReadIntList(fp, m_WorldClear);
  DatReadIntList(fp, m_CommonVar);
  // The slot is zeroed whatever the file held; Write zeroes it too.
  m_nEventPageSlot = 0;
  if (version < kVersionBgmLoop) m_bBgmLoop = 1;
  if (version < kVersionAutoSave) m_bAutoSave = 0;
  if (version < kVersionHpSpSums) m_nSumRestHP = m_nSumRestSP = 0;
  if (version < kVersionBackFromMiss) m_bBackFromMiss = 0;
  if (version < kVersionPrevMapPos) m_nPrevMapX = m_nPrevMapY = 0;
  if (version < kVersionMapDir) m_nMapDir = 0;
  // Normalize runs after the version defaults, so the loaded values are checked against the world
  // map and System data now loaded, not those of the file.
  Normalize();
}

// Normalizing first means the file never holds a map position, world count or slot that Normalize
// would change on the next read.
void cStorySave::Write(FILE* fp) {
  Normalize();
  m_nEventPageSlot = 0;
  cRecord::Write(fp);
  DatWriteBytes(fp, &m_SaveTime, sizeof m_SaveTime);
  DatWriteRecordList(fp, m_Stock);
  DatWriteRecordList(fp, m_StageBest);
  DatWriteRecordList(fp, m_ChallengeWorld);
  DatWriteIntList(fp, m_WorldClear);
  DatWriteIntList(fp, m_CommonVar);
}

void cStorySave::Normalize() {
  const cEdWorldMap& map = WorldMapData;
  // Each axis is checked on its own: with a map 20 wide, an X of 25 goes back to m_nStartX while a
  // valid Y is kept.
  if (m_nMapX < 0 || m_nMapX >= map.m_nWidth) m_nMapX = map.m_nStartX;
  if (m_nMapY < 0 || m_nMapY >= map.m_nHeight) m_nMapY = map.m_nStartY;
  // A negative world count counts as zero worlds, so the challenge list is emptied.
  const int worlds = SystemData.m_nWorldCount > 0 ? SystemData.m_nWorldCount : 0;
  if (m_ChallengeWorld.size() > size_t(worlds)) {
    m_ChallengeWorld.resize(size_t(worlds));
  } else if (m_ChallengeWorld.size() < size_t(worlds)) {
    // Copies of one new pair: a copy registers its fields only when it is
    // read or written, which keeps a read of a save of many worlds quick.
    static const cStoryPair empty;
    m_ChallengeWorld.resize(size_t(worlds), empty);
  }
  // The open worlds end up between 1 and the world count, and are 1 when there are no worlds: with
  // 5 worlds, 9 becomes 5 and 0 becomes 1.
  const int open_max = worlds > 1 ? worlds : 1;
  if (m_nOpenWorlds > open_max) m_nOpenWorlds = open_max;
  if (m_nOpenWorlds < 1) m_nOpenWorlds = 1;
  // -1 means no slot and is kept; any other value outside the slot range also becomes -1.
  if (m_nSlot < -1 || m_nSlot >= kStorySlots) m_nSlot = -1;
  if (m_nRankGenre < 0 || m_nRankGenre >= kRankGenres) m_nRankGenre = 0;
  // The lists the scenes index by world number, variable and player.
  m_WorldClear.resize(kStageClearFlags, 0);
  m_CommonVar.resize(kCommonVariables, 0);
  // After this the stock always holds at least the entry for player 0.
  if (m_Stock.empty()) m_Stock.emplace_back();
}

// ---- Stage stem and best scores ----------------------------------------------------------

void cStorySave::SetStagePath(const char* path) {
  // A null path gives an empty stem, which is not numbered.
  m_strStageStem = path ? path : "";
  m_bNumberedStage = 0;
  std::string& stem = m_strStageStem;
  // The scan runs from the end, so the last "-1" in the path counts: "stage-1.dat" becomes
  // "stage." and is marked numbered.
  for (size_t p = stem.size(); p-- > 0;) {
    if (stem[p] == '-' && p + 1 < stem.size() && stem[p + 1] == '1') {
      m_bNumberedStage = 1;
      stem.resize(p);
      stem += '.';
      return;
    }
  }
  // Without "-1", everything after the last dot is cut: "a.b.dat" becomes "a.b.", and a path with
  // no dot is kept whole.
  const size_t dot = stem.rfind('.');
  if (dot != std::string::npos) stem.resize(dot + 1);
}

// m_nTotalScore only ever grows by the improvement: a best of 300 followed by 500 adds 200, while
// a later 200 changes nothing.
void cStorySave::RecordStageBest(const std::string& stem, int score) {
  for (cStoryText& best : m_StageBest) {
    if (best.m_Text != stem) continue;
    if (best.m_Value < score) {
      m_nTotalScore += score - best.m_Value;
      best.m_Value = score;
    }
    return;
  }
  // A stem not seen before is added with its whole score counted into the total.
  cStoryText entry;
  entry.m_Text = stem;
  entry.m_Value = score;
  m_StageBest.push_back(entry);
  m_nTotalScore += score;
}

// A stem never recorded gives 0, the same as a recorded best of 0.
int cStorySave::GetStageBest(const std::string& stem) const {
  for (const cStoryText& best : m_StageBest)
    if (best.m_Text == stem) return best.m_Value;
  return 0;
}

// ---- Stage-start snapshot ---------------------------------------------------------------

void cStorySave::SaveStageStart() {
  // RestoreStageStart reads these three copies back.
  m_StartCommonVar = m_CommonVar;
  m_nStartLivesSnap = m_nLives;
  m_nStartPlayScore = m_nPlayScore;
}

// A full restore always brings back the variables and the lives. Otherwise a System switch decides
// about the variables: the test one in SingleStage, else the one for play mode 0, 1 or 2; any
// other mode keeps the default and restores them. The score is always restored, and its value is
// returned.
int cStorySave::RestoreStageStart(int full, int play_mode) {
  int variables = 1;
  if (!full) {
    const cEdSystem& sys = SystemData;
    if (SingleStage)
      variables = sys.m_bTestResetVars;
    else if (play_mode == 0)
      variables = sys.m_bStoryResetVars;
    else if (play_mode == 1)
      variables = sys.m_bChalResetVars;
    else if (play_mode == 2)
      variables = sys.m_bFreeResetVars;
  }
  // A snapshot never taken leaves the variables as they are.
  if (variables && m_StartCommonVar.Size() == kCommonVariables) m_CommonVar = m_StartCommonVar;
  m_nPlayScore = m_nStartPlayScore;
  // Only a full restore puts the lives back.
  if (full) m_nLives = m_nStartLivesSnap;
  return m_nPlayScore;
}

// Only the lap, the clear flags and the map position change; scores, variables and stock carry
// over into the next lap.
void cStorySave::StartNextLap() {
  ++m_nLap;
  for (int32_t& flag : m_WorldClear) flag = 0;
  m_nMapX = WorldMapData.m_nStartX;
  m_nMapY = WorldMapData.m_nStartY;
}

// Moves m_nRankGenre through the genres that the play mode's ranking flags enable, wrapping at
// both ends. Step 0 moves to the first enabled genre at or after the current one, and step n
// passes n enabled genres. With four genres and only 1 and 3 enabled, a step of -1 from 1 skips 0,
// wraps and lands on 3.
void cStorySave::StepRankGenre(int play_mode, int step) {
  if (!SystemData.m_Ranking.InRange(play_mode)) return;
  const cVector<uint8_t>& flags = SystemData.m_Ranking[play_mode].m_bbFlags;
  auto enabled = [&](int genre) { return flags.InRange(genre) && flags[genre] != 0; };
  bool any = false;
  // Without any enabled genre the loops below would never end, so the genre is left unchanged.
  for (int g = 0; g < kRankGenres; ++g) any = any || enabled(g);
  if (!any) return;
  int genre = m_nRankGenre >= 0 && m_nRankGenre < kRankGenres ? m_nRankGenre : 0;
  // Adding kRankGenres keeps the sum from going negative when stepping back from 0, so the result
  // wraps to the last genre.
  auto next = [](int g, int by) { return (g + by + kRankGenres) % kRankGenres; };
  if (step == 0) {
    while (!enabled(genre)) genre = next(genre, 1);
  } else {
    const int by = step > 0 ? 1 : -1;
    for (int n = step > 0 ? step : -step; n > 0; --n) {
      do genre = next(genre, by);
      while (!enabled(genre));
    }
  }
  m_nRankGenre = genre;
}

// ---- The hero stock ----------------------------------------------------------------------

namespace {
// Group numbers index SystemData.m_bbStock; HP, SP, time, lives and BGM are values kept outside
// the character fields, and SaveStock and RestoreStock handle them themselves.
enum {
  kStockGraphic = 0,
  kStockCharaEffect = 4,
  kStockSight = 10,
  kStockHp = 11,
  kStockSp = 12,
  kStockFlows = 21,
  kStockTime = 22,
  kStockLives = 23,
  kStockBgm = 24,
};
// Indices of cStoryChara::m_Values.
enum { kValueHp = 0, kValueSp = 1, kValueTime = 2, kValueLives = 3 };

// Copies the character fields of one stock group (0-10, 13-21; group 4 is
// the start effect) from one definition into another.
void CopyStockGroup(int group, cEdChara& to, const cEdChara& from) {
  // Any group without a case here (11, 12 and 22 on) copies nothing.
  switch (group) {
    case kStockGraphic:
      to.m_GraphicNo = from.m_GraphicNo;
      to.m_GraphicKind = from.m_GraphicKind;
      to.m_GraphicShift = from.m_GraphicShift;
      break;
    case 1:
      to.m_AnimeSet = from.m_AnimeSet;
      break;
    case 2:
      to.m_Z = from.m_Z;
      break;
    case 3:
      to.m_Transparent = from.m_Transparent;
      break;
    case kStockCharaEffect:
      to.m_StartEffect = from.m_StartEffect;
      to.m_StartEffectMode = from.m_StartEffectMode;
      to.m_StartEffectLoop = from.m_StartEffectLoop;
      break;
    case 5:
      to.m_FixedDir = from.m_FixedDir;
      break;
    case 6:
      to.m_Flight = from.m_Flight;
      break;
    case 7:
      to.m_Invincible = from.m_Invincible;
      break;
    case 8:
      to.m_Giant = from.m_Giant;
      break;
    case 9:
      to.m_ScrollSync = from.m_ScrollSync;
      break;
    case kStockSight:
      to.m_SightShape = from.m_SightShape;
      to.m_SightRange = from.m_SightRange;
      break;
    case 13:
      to.m_Hp = from.m_Hp;
      break;
    case 14:
      to.m_Sp = from.m_Sp;
      break;
    case 15:
      to.m_BodyHitRange = from.m_BodyHitRange;
      break;
    case 16:
      to.m_BodyPower = from.m_BodyPower;
      break;
    case 17:
      to.m_BodyImpact = from.m_BodyImpact;
      break;
    case 18:
      to.m_Defence = from.m_Defence;
      break;
    case 19:
      to.m_ImpactResist = from.m_ImpactResist;
      break;
    case 20:
      to.m_StopEase = from.m_StopEase;
      break;
    case kStockFlows:
      to.m_Flows = from.m_Flows;
      break;
    default:
      break;
  }
}

// A group outside m_bbStock counts as not stocked.
bool StockFlag(int group) { return SystemData.m_bbStock.InRange(group) && SystemData.m_bbStock[group] != 0; }
}  // namespace

// Only groups that System enables are stored. The start effect comes from effect, not from hero;
// HP, SP, time and lives go into m_Values, the BGM into m_Extra, and every other group is copied
// from hero.
void cStorySave::SaveStock(int player, const cEdChara& hero, int hp, int sp, const cStockEffect& effect,
                           int rest_time, int lives, int bgm) {
  m_bStockValid = 1;
  cStoryChara& stock = m_Stock.At(player);
  for (int group = 0; group < kStockGroups; ++group) {
    if (!StockFlag(group)) continue;
    switch (group) {
      case kStockCharaEffect:
        stock.m_Chara.m_StartEffect = effect.m_nIndex;
        stock.m_Chara.m_StartEffectMode = effect.m_nMode;
        stock.m_Chara.m_StartEffectLoop = effect.m_nLoop;
        break;
      case kStockHp:
        stock.m_Values[kValueHp] = hp;
        break;
      case kStockSp:
        stock.m_Values[kValueSp] = sp;
        break;
      case kStockTime:
        stock.m_Values[kValueTime] = rest_time;
        break;
      case kStockLives:
        stock.m_Values[kValueLives] = lives;
        break;
      case kStockBgm:
        stock.m_Extra = bgm;
        break;
      default:
        CopyStockGroup(group, stock.m_Chara, hero);
        break;
    }
  }
}

void cStorySave::RestoreStock(int player, cEdChara& hero, cEdStage& stage, int lives) {
  // Nothing is restored until a SaveStock has marked the stock valid.
  if (!m_bStockValid) return;
  const cStoryChara& stock = m_Stock.At(player);
  for (int group = 0; group < kStockGroups; ++group) {
    if (!StockFlag(group)) continue;
    switch (group) {
      case kStockHp:
      case kStockSp:
        break;  // RestoreStockHpSp
      case kStockTime:
        stage.m_nTimeLimit = stock.m_Values[kValueTime];
        break;
      case kStockLives:
        // m_nLives is overwritten only when lives is nonzero; the stored count is kept either way.
        if (lives) m_nLives = stock.m_Values[kValueLives];
        break;
      case kStockBgm:
        stage.m_nBgm = stock.m_Extra;
        break;
      default:
        CopyStockGroup(group, hero, stock.m_Chara);
        // A stored graphic number of 0 is raised to 1 after the copy.
        if (group == kStockGraphic && hero.m_GraphicNo == 0) hero.m_GraphicNo = 1;
        break;
    }
  }
}

// Either pointer may be null; an output stays as it was when the stock is not valid or its group
// is off.
void cStorySave::RestoreStockHpSp(int player, int* hp, int* sp) const {
  if (!m_bStockValid) return;
  const cStoryChara& stock = m_Stock.At(player);
  if (hp && StockFlag(kStockHp)) *hp = stock.m_Values[kValueHp];
  if (sp && StockFlag(kStockSp)) *sp = stock.m_Values[kValueSp];
}

void cStorySave::SetStockedLives(int player, int lives) {
  // Unlike SaveStock, this neither checks the lives flag nor marks the stock valid; an invalid
  // stock or an out-of-range player is left untouched.
  if (m_bStockValid && m_Stock.InRange(player)) m_Stock[player].m_Values[kValueLives] = lives;
}
