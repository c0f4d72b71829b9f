/*
 * Holds the project-wide system settings (cEdSystem) and the small records inside them, and reads
 * and writes them in the data file. Each record's flat fields are the ones RegisterFields adds for
 * a version, and cRecord handles them; the lists follow those fields, in the same order in Read
 * and Write. Read skips the lists an older file lacks. UpgradeFrom then gives the fields and
 * entries that version did not have their values, FillShortLists completes short lists from a
 * default object, and ClampBgm resets music indices that name no BGM. SetDefaults builds a new
 * system from the tables below, and operator== compares fields and lists.
 */
#include "editor/data/system_data.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/data/database.h"

// ---- String lists ----------------------------------------------------------

void DatWriteStringList(FILE* fp, cVector<std::string>& list) {
  // The count comes first, then each text as its length with the closing zero counted, then its
  // bytes: "ab" is written as 3 followed by 'a', 'b', 0.
  DatWriteU32(fp, static_cast<uint32_t>(list.size()));
  for (std::string& s : list) {
    // The entry itself is cut at its first zero, so the written length matches the text that
    // DatReadStringList gets back.
    size_t zero = s.find('\0');
    if (zero != std::string::npos) s.resize(zero);
    DatWriteU32(fp, static_cast<uint32_t>(s.size() + 1));
    // An empty text is written as the length 1 with no bytes after it; the reader skips that case
    // without reading.
    if (!s.empty()) DatWriteBytes(fp, s.c_str(), static_cast<uint32_t>(s.size() + 1));
  }
}

// Reads a list written by DatWriteStringList, replacing the old contents. It returns 0 if the
// count or any text could not be read. Entries after a failed text stay empty.
int DatReadStringList(FILE* fp, cVector<std::string>& list) {
  list.clear();
  uint32_t count;
  if (!DatReadCount(fp, 4, count)) return 0;
  // Every entry starts empty, so a length-1 entry and each entry after a break are "".
  list.assign(count, std::string());
  std::vector<char> buffer;
  // The loop stops as soon as the shared read state has failed, including a failure from an
  // earlier list.
  for (uint32_t i = 0; i < count && DatReadOk(); ++i) {
    uint32_t length;
    if (!DatReadU32(fp, length)) break;
    // A length of 1 marks an empty text with no bytes stored, as written by DatWriteStringList.
    if (length == 1) continue;
    // A length the rest of the file cannot hold, or a text without its
    // zero, ends the read as failed (the file is damaged).
    if (length == 0 || length > DatBytesLeft(fp)) {
      DatFailRead();
      break;
    }
    buffer.resize(length);
    DatReadBytes(fp, buffer.data(), length);
    // The text ends at the first zero in the buffer; any bytes after it are read past but not
    // kept.
    const void* zero = std::memchr(buffer.data(), 0, length);
    if (!zero) {
      DatFailRead();
      break;
    }
    std::string& s = list[i];
    s.assign(buffer.data(), static_cast<const char*>(zero) - buffer.data());
    // With DatStripCR set, every carriage return is removed: "a\r\nb" becomes "a\nb".
    if (DatStripCR) s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
  }
  return DatReadOk();
}

// ---- Sub-records -----------------------------------------------------------

cEdSysStatusItem::cEdSysStatusItem() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdSysStatusItem::RegisterFields(int version) {
  ClearFields();
  AddInt(&m_bShow);
  AddInt(&m_bSymbol);
  AddInt(&m_nDigits);
  // m_bNumber is held only by files of version 204 or later; earlier layouts go straight from
  // m_nDigits to m_strText.
  if (version >= 204) AddInt(&m_bNumber);
  AddString(&m_strText);
}

void cEdSysStatusItem::Read(FILE* fp) {
  cRecord::Read(fp);
  // An item read from an older file gets 1 here, while SetDefaults gives new items 0.
  if (DatFileVersion < 204) m_bNumber = 1;
}

cEdSysValue::cEdSysValue() {
  RegisterOnce(kDataVersion);
  Reset();
  // One flag byte per rank genre. The flags are not a registered field, so Read and Write carry
  // them after the record's fields.
  m_bbFlags.assign(kSysRankGenres, 0);
}

void cEdSysValue::RegisterFields(int) {
  ClearFields();
  AddInt(&m_bOn);
}

void cEdSysValue::Read(FILE* fp) {
  cRecord::Read(fp);
  // The flag list must follow the record's fields in the same place that Write puts it.
  DatReadByteList(fp, m_bbFlags);
}

void cEdSysValue::Write(FILE* fp) {
  cRecord::Write(fp);
  DatWriteByteList(fp, m_bbFlags);
}

cEdSysLabel::cEdSysLabel() {
  RegisterOnce(kDataVersion);
  Reset();
  // Reset is followed by m_bShow = 1, so a new label is shown.
  m_bShow = 1;
}

void cEdSysLabel::RegisterFields(int) {
  ClearFields();
  AddInt(&m_bShow);
  AddString(&m_strText);
}

cEdSysLabel2::cEdSysLabel2() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdSysLabel2::RegisterFields(int) {
  ClearFields();
  AddInt(&m_nType);
  AddInt(&m_nDefault);
  AddString(&m_strKey);
  AddString(&m_strDefault);
}

// Type 0 uses the number in m_nDefault; m_strDefault is left as it was.
void cEdSysLabel2::SetNumber(const char* key, int number) {
  m_strKey = key;
  m_nType = 0;
  m_nDefault = number;
}

// Type 1 uses the text in m_strDefault; m_nDefault is left as it was.
void cEdSysLabel2::SetText(const char* key, const char* text) {
  m_strKey = key;
  m_nType = 1;
  m_strDefault = text;
}

// ---- Defaults --------------------------------------------------------------

namespace {

// One default byte per stock target, in stock-target order; SetDefaults copies them into
// m_bbStock.
const uint8_t kStockDefaults[kSysStockTargets] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                  1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0};

// The terms are listed by index, grouped by the screen that uses them. UpgradeFrom's inserts
// assume these positions.
const char* const kTermDefaults[kSysTerms] = {
    // 全般
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア",
    // ランキング
    "スコア", "残り時間", "クリア時間", "残りHP", "残りSP",
    // ワールドマップのプレイ確認メニュー
    "ステージに挑む", "やっぱりやめる",
    // ワールドマップメニューの「セーブ」確認メニュー
    "セーブする", "やっぱりやめる",
    // ワールドマップメニューの「オートセーブ」メニュー
    "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！",
    // ワールドマップメニューの「タイトルへ」メニュー
    "タイトルへ戻る", "やっぱりやめる",
    // ポーズメニュー
    "しゅうりょう", "つづける", "リトライ",
    // 死亡後メニュー
    "リトライ", "マップへ戻る",
    // 操作説明
    "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
    "F3キーでランキングへ登録"};

// The member order matches the order of the initializers in kStatusDefaults: show, symbol, text,
// digits.
struct cStatusDefault {
  int32_t show, symbol;
  const char* text;
  int32_t digits;
};
const cStatusDefault kStatusDefaults[kSysStatusItems] = {
    {1, 1, "スコア", 4}, {1, 1, "スコア", 3}, {1, 1, "HP", 0}, {1, 1, "SP", 0}, {1, 1, "人", 2}};

const char* const kTitleMenuDefaults[kSysTitleMenu] = {"はじめから", "つづきから", "チャレンジ",  "フリー",
                                                       "リプレイ",   "オプション", "しゅうりょう"};
const char* const kMapMenuDefaults[kSysMapMenu] = {"セーブ", "オートセーブ", "もどる", "タイトルへ"};
const char* const kOptionMenuDefaults[kSysOptionMenu] = {"カラー",           "BGM",   "SE", "ランキング登録",
                                                         "ランキング登録名", "もどる"};

// One starting life count per play mode. SetDefaults marks lives as infinite in every mode.
const int32_t kLivesDefaults[kSysPlayModes] = {5, 5, 5, 99};

// Resizes the menu to count entries and gives each one the text from texts, shown. texts must hold
// at least count entries.
void SetMenu(cVector<cEdSysLabel>& menu, const char* const* texts, int count) {
  menu.Resize(count);
  for (int i = 0; i < count; ++i) {
    menu[i].m_bShow = 1;
    menu[i].m_strText = texts[i];
  }
}

// Inserts value at index i of a list kept at a fixed length: the list is
// made length long (new entries default), entries from i on move up one
// place and the last drops out.
template <class T>
void InsertFixed(cVector<T>& list, int length, int i, const T& value) {
  // The resize comes first, so the list has its full length even when i is out of range and
  // nothing is inserted. Example: {a, b, c} with length 3 and x inserted at 1 gives {a, x, b}.
  list.Resize(length);
  if (i < 0 || i >= length) return;
  for (int k = length - 1; k > i; --k) list[k] = list[k - 1];
  list[i] = value;
}

}  // namespace

// The field set is registered for the current version before SetDefaults calls Reset on it.
cEdSystem::cEdSystem() {
  RegisterOnce(kDataVersion);
  SetDefaults();
}

// The order of the Add calls is the field layout in the file. Each field guarded by a version is
// added only when reading versions that hold it, so the layout of every older file can still be
// read.
void cEdSystem::RegisterFields(int v) {
  ClearFields();
  if (v >= 185) AddInt(&m_b1UpOnClear);
  AddInt(&m_nScorePer1Up);
  AddInt(&m_bHideOnPause);
  AddInt(&m_bSymbol);
  if (v >= 205) AddInt(&m_nFont);
  if (v >= 170) AddInt(&m_bEvenSpacing);
  if (v >= 113) AddInt(&m_bTestFlowAlways);
  if (v >= 184) AddInt(&m_bReplayKeys);
  if (v >= 157) AddInt(&m_bTitleImage);
  AddInt(&m_bShareLives);
  if (v >= 191) {
    AddInt(&m_bReturnToMap);
    AddInt(&m_bShowLivesOnMap);
  }
  AddInt(&m_nWorldCount);
  AddInt(&m_bAllWorlds);
  if (v >= 167) {
    AddInt(&m_bStoryHiScore);
    AddInt(&m_bStoryTotalScore);
  }
  if (v >= 188) AddInt(&m_bStoryResetVars);
  if (v >= 224) AddInt(&m_bStoryRetry);
  if (v >= 167) {
    AddInt(&m_bChalHiScore);
    AddInt(&m_bChalTotalScore);
  }
  if (v >= 188) AddInt(&m_bChalResetVars);
  if (v >= 224) AddInt(&m_bChalRetry);
  if (v >= 188) AddInt(&m_bFreeResetVars);
  if (v >= 192) AddInt(&m_bTestResetVars);
  if (v >= 187) {
    AddInt(&m_nColorDepth);
    AddByte(&m_cTransR);
    AddByte(&m_cTransG);
    AddByte(&m_cTransB);
  }
  if (v >= 214) AddInt(&m_bOldAutoScrollMove);
  // m_nDropped is in the layout only for versions 221 to 259. Reading it keeps later fields
  // aligned; SetDefaults sets it to 0.
  if (v >= 221 && v <= 259) AddInt(&m_nDropped);
  if (v >= 261) AddInt(&m_bOldGiantFlyPos);
  if (v >= 272) AddInt(&m_bDeathEffectByCmd);
  if (v >= 287) AddInt(&m_bInvincibleEffect);
  if (v >= 289) AddInt(&m_bColorAnime8);
  AddString(&m_strTitle);
}

// Reset clears the registered fields. Every list is then rebuilt at its full fixed length from the
// tables above, so every fixed index names an entry.
void cEdSystem::SetDefaults() {
  Reset();
  m_nScorePer1Up = 100;
  m_bHideOnPause = 1;
  m_nFont = 60;
  m_bReplayKeys = 1;
  m_bTitleImage = 1;
  m_bShareLives = m_bReturnToMap = m_bShowLivesOnMap = 1;
  m_nWorldCount = 40;
  m_bAllWorlds = 1;
  m_bStoryHiScore = m_bStoryTotalScore = m_bStoryResetVars = m_bStoryRetry = 1;
  m_bChalHiScore = m_bChalTotalScore = m_bChalResetVars = m_bChalRetry = 1;
  m_bFreeResetVars = 1;
  m_nDropped = 0;

  m_bbStock.Resize(kSysStockTargets);
  for (int i = 0; i < kSysStockTargets; ++i) m_bbStock[i] = kStockDefaults[i];

  m_vStatusItem.Resize(kSysStatusItems);
  for (int i = 0; i < kSysStatusItems; ++i) {
    cEdSysStatusItem& item = m_vStatusItem[i];
    item.m_bShow = kStatusDefaults[i].show;
    item.m_bSymbol = kStatusDefaults[i].symbol;
    item.m_strText = kStatusDefaults[i].text;
    item.m_nDigits = kStatusDefaults[i].digits;
    item.m_bNumber = 0;
  }

  m_Ranking.Resize(kSysPlayModes);
  for (int mode = 0; mode < kSysPlayModes; ++mode) {
    // Modes 0 to 2 start with ranking on and every genre flag set. Mode 3 starts with ranking off
    // and every flag clear.
    uint8_t on = mode < 3 ? 1 : 0;
    m_Ranking[mode].m_bOn = on;
    m_Ranking[mode].m_bbFlags.assign(kSysRankGenres, on);
  }

  SetMenu(m_vTitleMenu, kTitleMenuDefaults, kSysTitleMenu);
  SetMenu(m_vMapMenu, kMapMenuDefaults, kSysMapMenu);
  SetMenu(m_vOptionMenu, kOptionMenuDefaults, kSysOptionMenu);

  m_nLives.Resize(kSysPlayModes);
  m_bInfiniteLives.Resize(kSysPlayModes);
  for (int mode = 0; mode < kSysPlayModes; ++mode) {
    m_nLives[mode] = kLivesDefaults[mode];
    m_bInfiniteLives[mode] = 1;
  }

  m_vTerm.Resize(kSysTerms);
  for (int i = 0; i < kSysTerms; ++i) m_vTerm[i] = kTermDefaults[i];
  m_vSoundFile.Resize(kSysSounds);
  m_vSoundFile.Fill(std::string());
  m_nBgm.Resize(kSysSceneMusic);
  m_nBgm.Fill(0);
  m_bbBgmLoop.Resize(kSysSceneMusic);
  m_bbBgmLoop.Fill(1);

  m_vIniItem.Resize(kSysIniKeys);
  // Indices 0 to 5 are set here, so kSysIniKeys must be at least 6.
  m_vIniItem[0].SetNumber("Direct3D", 1);
  m_vIniItem[1].SetNumber("WindowMode", 0);
  m_vIniItem[2].SetNumber("Bpp", 0);
  m_vIniItem[3].SetNumber("VSync", 2);
  m_vIniItem[4].SetNumber("ShowFps", 1);
  m_vIniItem[5].SetText("FreeStage", "");
}

// ---- Reading and writing ---------------------------------------------------

void cEdSystem::Read(FILE* fp) {
  // The lists are read in the order Write writes them. A list an older file lacks is skipped and
  // keeps what it held before, until UpgradeFrom sets it.
  cRecord::Read(fp);
  const int v = DatFileVersion;
  DatReadByteList(fp, m_bbStock);
  DatReadRecordList(fp, m_vStatusItem);
  DatReadIntList(fp, m_nLives);
  if (v >= 191) DatReadIntList(fp, m_bInfiniteLives);
  if (v >= 186) DatReadRecordList(fp, m_Ranking);
  DatReadStringList(fp, m_vTerm);
  DatReadStringList(fp, m_vSoundFile);
  DatReadIntList(fp, m_nBgm);
  if (v >= 202) DatReadByteList(fp, m_bbBgmLoop);
  DatReadRecordList(fp, m_vTitleMenu);
  DatReadRecordList(fp, m_vMapMenu);
  DatReadRecordList(fp, m_vOptionMenu);
  DatReadRecordList(fp, m_vIniItem);
  // The order matters. The upgrades insert entries at fixed indices of lists at their old sizes.
  // FillShortLists then appends what is still missing. ClampBgm runs last, against the database's
  // current BGM count.
  if (v < kDataVersion) UpgradeFrom(v);
  FillShortLists();
  ClampBgm();
}

// The steps run from the oldest version up, so each insert lands on the layout the previous
// versions left behind. For example, the three terms inserted at 12 for versions before 169 end at
// 14 to 16 once the version-181 inserts at 8 and 9 have moved them.
void cEdSystem::UpgradeFrom(int v) {
  if (v < 113) m_bTestFlowAlways = 0;
  if (v < 157) m_bTitleImage = 0;
  if (v < 167) m_bStoryHiScore = m_bStoryTotalScore = m_bChalHiScore = m_bChalTotalScore = 1;
  // InsertFixed keeps m_bbStock at kSysStockTargets entries; the entry that was last drops out.
  if (v < 168) InsertFixed<uint8_t>(m_bbStock, kSysStockTargets, 16, 1);
  if (v < 169) {
    cEdSysLabel autosave;
    autosave.m_bShow = 1;
    autosave.m_strText = "オートセーブ";
    InsertFixed(m_vMapMenu, kSysMapMenu, 1, autosave);
    InsertFixed<std::string>(m_vTerm, kSysTerms, 12, "保存先が不明です！一度は「セーブ」して下さい！");
    InsertFixed<std::string>(m_vTerm, kSysTerms, 12, "オートセーブＯＦＦ");
    InsertFixed<std::string>(m_vTerm, kSysTerms, 12, "オートセーブＯＮ");
  }
  if (v < 170) m_bEvenSpacing = 0;
  if (v < 181) {
    // The loop is bounded by m_Ranking's size because files before 186 hold no ranking list. Each
    // flag list is resized first so that indices 3 and 4 exist.
    for (int mode = 0; mode < kSysPlayModes && mode < m_Ranking.Size(); ++mode) {
      cVector<uint8_t>& flags = m_Ranking[mode].m_bbFlags;
      flags.Resize(kSysRankGenres);
      flags[3] = flags[4] = 0;
    }
    InsertFixed<std::string>(m_vTerm, kSysTerms, 8, "残りHP");
    InsertFixed<std::string>(m_vTerm, kSysTerms, 9, "残りSP");
  }
  if (v < 184) m_bReplayKeys = 1;
  if (v < 185) m_b1UpOnClear = 1;
  if (v < 187) {
    m_nColorDepth = 0;
    m_cTransR = 0;
    m_cTransG = 177;
    m_cTransB = 0;
  }
  if (v < 188) m_bStoryResetVars = m_bChalResetVars = m_bFreeResetVars = 1;
  if (v < 191) {
    m_bInfiniteLives.Resize(kSysPlayModes);
    m_bInfiniteLives[0] = m_bInfiniteLives[1] = m_bInfiniteLives[2] = 0;
    m_bInfiniteLives[3] = 1;
    m_bReturnToMap = 0;
    m_bShowLivesOnMap = 0;
  }
  if (v < 192) m_bTestResetVars = 1;
  if (v < 193) {
    InsertFixed<std::string>(m_vTerm, kSysTerms, 22, "リトライ");
    InsertFixed<std::string>(m_vTerm, kSysTerms, 23, "マップへ戻る");
  }
  if (v < 201) InsertFixed<uint8_t>(m_bbStock, kSysStockTargets, 14, 0);
  if (v < 202) {
    m_bbBgmLoop.Resize(kSysSceneMusic);
    m_bbBgmLoop.Fill(1);
  }
  if (v < 205) m_nFont = 60;
  if (v < 210) InsertFixed<uint8_t>(m_bbStock, kSysStockTargets, 9, 0);
  if (v < 214) m_bOldAutoScrollMove = 1;
  if (v < 224) m_bStoryRetry = m_bChalRetry = 0;
  if (v < 261) m_bOldGiantFlyPos = 1;
  if (v < 272) m_bDeathEffectByCmd = 0;
  if (v < 286) {
    cEdSysLabel2 direct3d;
    direct3d.SetNumber("Direct3D", 1);
    InsertFixed(m_vIniItem, kSysIniKeys, 0, direct3d);
    // After the insert at 0, index 3 holds the entry that was at 2. A default of 3 or more there
    // becomes 2.
    if (m_vIniItem[3].m_nDefault >= 3) m_vIniItem[3].m_nDefault = 2;
  }
  if (v < 287) m_bInvincibleEffect = 1;
  // For files before 187, m_nColorDepth was set to 0 above, so m_bColorAnime8 becomes 1. Otherwise
  // it is 1 only when the read depth is 0.
  if (v < 289) m_bColorAnime8 = m_nColorDepth == 0 ? 1 : 0;
}

// A hand-made file may hold shorter lists than the system writes; the
// entries it lacks get their defaults, so every fixed index the Editor and
// the Game use names an entry.
void cEdSystem::FillShortLists() {
  // The lists are checked first, so the default object is built only when some list is too short.
  bool short_list = m_bbStock.Size() < kSysStockTargets || m_vStatusItem.Size() < kSysStatusItems ||
                    m_nLives.Size() < kSysPlayModes || m_bInfiniteLives.Size() < kSysPlayModes ||
                    m_Ranking.Size() < kSysPlayModes || m_vTerm.Size() < kSysTerms ||
                    m_vSoundFile.Size() < kSysSounds || m_nBgm.Size() < kSysSceneMusic ||
                    m_bbBgmLoop.Size() < kSysSceneMusic || m_vTitleMenu.Size() < kSysTitleMenu ||
                    m_vMapMenu.Size() < kSysMapMenu || m_vOptionMenu.Size() < kSysOptionMenu ||
                    m_vIniItem.Size() < kSysIniKeys;
  for (cEdSysValue& ranking : m_Ranking)
    if (ranking.m_bbFlags.Size() < kSysRankGenres) short_list = true;
  if (!short_list) return;
  // Made once: the defaults depend on nothing, and building them costs more
  // than reading a short file.
  static const cEdSystem defaults;
  auto fill = [](auto& list, const auto& from) {
    // Only entries beyond the list's current size are appended, and longer lists are kept as they
    // are. A term list of 20 entries gets the defaults from index 20 to the end.
    for (int i = list.Size(); i < from.Size(); ++i) list.push_back(from[i]);
  };
  fill(m_bbStock, defaults.m_bbStock);
  fill(m_vStatusItem, defaults.m_vStatusItem);
  fill(m_nLives, defaults.m_nLives);
  fill(m_bInfiniteLives, defaults.m_bInfiniteLives);
  fill(m_Ranking, defaults.m_Ranking);
  // Each ranking's flag list, read or appended, is brought to kSysRankGenres entries; the new
  // flags take the Resize default.
  for (cEdSysValue& ranking : m_Ranking) ranking.m_bbFlags.Resize(kSysRankGenres);
  fill(m_vTerm, defaults.m_vTerm);
  fill(m_vSoundFile, defaults.m_vSoundFile);
  fill(m_nBgm, defaults.m_nBgm);
  fill(m_bbBgmLoop, defaults.m_bbBgmLoop);
  fill(m_vTitleMenu, defaults.m_vTitleMenu);
  fill(m_vMapMenu, defaults.m_vMapMenu);
  fill(m_vOptionMenu, defaults.m_vOptionMenu);
  fill(m_vIniItem, defaults.m_vIniItem);
}

// ClampBgm runs before writing, so no saved BGM index points past the database. Every list is
// written in the current layout, with no version guards.
void cEdSystem::Write(FILE* fp) {
  ClampBgm();
  cRecord::Write(fp);
  DatWriteByteList(fp, m_bbStock);
  DatWriteRecordList(fp, m_vStatusItem);
  DatWriteIntList(fp, m_nLives);
  DatWriteIntList(fp, m_bInfiniteLives);
  DatWriteRecordList(fp, m_Ranking);
  DatWriteStringList(fp, m_vTerm);
  DatWriteStringList(fp, m_vSoundFile);
  DatWriteIntList(fp, m_nBgm);
  DatWriteByteList(fp, m_bbBgmLoop);
  DatWriteRecordList(fp, m_vTitleMenu);
  DatWriteRecordList(fp, m_vMapMenu);
  DatWriteRecordList(fp, m_vOptionMenu);
  DatWriteRecordList(fp, m_vIniItem);
}

// Uses the number of BGMs in the Database.
void cEdSystem::ClampBgm() { ClampBgm(Database.m_vBgm.Size()); }

void cEdSystem::ClampBgm(int bgm_count) {
  for (int32_t& bgm : m_nBgm)
    if (static_cast<uint32_t>(bgm) >= static_cast<uint32_t>(bgm_count)) bgm = 0;
}

// Returns 0 when the mode's ranking is off; otherwise it counts the nonzero genre flags. Flags {1,
// 0, 1} give 2.
int cEdSystem::CountRankGenres(int mode) {
  cEdSysValue& ranking = m_Ranking.At(mode);
  if (!ranking.m_bOn) return 0;
  int count = 0;
  for (uint8_t flag : ranking.m_bbFlags)
    if (flag) ++count;
  return count;
}

namespace {
template <class List>
bool RecordListsEqual(const List& a, const List& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto x = a[i], y = b[i];  // Equals registers the records it compares
    if (!cRecord::Equals(x, y)) return false;
  }
  return true;
}
}  // namespace

bool cEdSystem::operator==(const cEdSystem& other) const {
  // Equals is given copies of both objects, as in RecordListsEqual below. The lists stored after
  // the registered fields are compared one by one afterwards.
  cEdSystem a(*this), b(other);
  if (!cRecord::Equals(a, b)) return false;
  if (m_Ranking.size() != other.m_Ranking.size()) return false;
  // The genre flags are compared on their own because they are not a registered field of
  // cEdSysValue.
  for (size_t i = 0; i < m_Ranking.size(); ++i)
    if (m_Ranking[i].m_bbFlags != other.m_Ranking[i].m_bbFlags) return false;
  return m_bbStock == other.m_bbStock && RecordListsEqual(m_vStatusItem, other.m_vStatusItem) &&
         m_nLives == other.m_nLives && m_bInfiniteLives == other.m_bInfiniteLives &&
         RecordListsEqual(m_Ranking, other.m_Ranking) && m_vTerm == other.m_vTerm &&
         m_vSoundFile == other.m_vSoundFile && m_nBgm == other.m_nBgm && m_bbBgmLoop == other.m_bbBgmLoop &&
         RecordListsEqual(m_vTitleMenu, other.m_vTitleMenu) &&
         RecordListsEqual(m_vMapMenu, other.m_vMapMenu) &&
         RecordListsEqual(m_vOptionMenu, other.m_vOptionMenu) &&
         RecordListsEqual(m_vIniItem, other.m_vIniItem);
}

// ---- Name tables -----------------------------------------------------------

const cVector<std::string> ColorDepthNames = {"256色(8bit) カラーパレットあり",
                                              "1677万色(24bit) カラーパレットなし", ""};

// Font names by index. Like ColorDepthNames, the list ends with an empty entry.
const cVector<std::string> FontNames = {"System",
                                        "Terminal",
                                        "FixedSys",
                                        "Roman",
                                        "Script",
                                        "Modern",
                                        "Small Fonts",
                                        "MS Serif",
                                        "WST_Czec",
                                        "WST_Engl",
                                        "WST_Fren",
                                        "WST_Germ",
                                        "WST_Ital",
                                        "WST_Span",
                                        "WST_Swed",
                                        "Courier",
                                        "MS Sans Serif",
                                        "Marlett",
                                        "Arial",
                                        "Arial CE",
                                        "Arial CYR",
                                        "Arial Greek",
                                        "Arial TUR",
                                        "Arial Baltic",
                                        "Courier New",
                                        "Courier New CE",
                                        "Courier New CYR",
                                        "Courier New Greek",
                                        "Courier New TUR",
                                        "Courier New Baltic",
                                        "Lucida Console",
                                        "Lucida Sans Unicode",
                                        "Times New Roman",
                                        "Times New Roman CE",
                                        "Times New Roman CYR",
                                        "Times New Roman Greek",
                                        "Times New Roman TUR",
                                        "Times New Roman Baltic",
                                        "Wingdings",
                                        "Symbol",
                                        "Verdana",
                                        "Arial Black",
                                        "Comic Sans MS",
                                        "Impact",
                                        "Georgia",
                                        "Franklin Gothic Medium",
                                        "Palatino Linotype",
                                        "Tahoma",
                                        "Trebuchet MS",
                                        "Webdings",
                                        "Estrangelo Edessa",
                                        "Gautami",
                                        "Latha",
                                        "Mangal",
                                        "MV Boli",
                                        "Raavi",
                                        "Shruti",
                                        "Tunga",
                                        "Sylfaen",
                                        "ＭＳ ゴシック",
                                        "ＭＳ Ｐゴシック",
                                        "MS UI Gothic",
                                        "ＭＳ 明朝",
                                        "ＭＳ Ｐ明朝",
                                        "Microsoft Sans Serif",
                                        "Gulim",
                                        "GulimChe",
                                        "Dotum",
                                        "DotumChe",
                                        "Batang",
                                        "BatangChe",
                                        "Gungsuh",
                                        "GungsuhChe",
                                        "SimSun",
                                        "NSimSun",
                                        "SimSun-PUA",
                                        "SimHei",
                                        "MingLiU",
                                        "PMingLiU",
                                        "Arial Narrow",
                                        "Book Antiqua",
                                        "Bookman Old Style",
                                        "Century",
                                        "Century Gothic",
                                        "Garamond",
                                        "MS Outlook",
                                        "HGｺﾞｼｯｸE",
                                        "HGPｺﾞｼｯｸE",
                                        "HGSｺﾞｼｯｸE",
                                        "HG丸ｺﾞｼｯｸM-PRO",
                                        "HG創英角ｺﾞｼｯｸUB",
                                        "HGP創英角ｺﾞｼｯｸUB",
                                        "HGS創英角ｺﾞｼｯｸUB",
                                        "HG創英角ﾎﾟｯﾌﾟ体",
                                        "HGP創英角ﾎﾟｯﾌﾟ体",
                                        "HGS創英角ﾎﾟｯﾌﾟ体",
                                        "HG正楷書体-PRO",
                                        "InMusicSym",
                                        "Kartika",
                                        "Vrinda",
                                        "メイリオ",
                                        "MT Extra",
                                        "HGｺﾞｼｯｸM",
                                        "HGPｺﾞｼｯｸM",
                                        "HGSｺﾞｼｯｸM",
                                        "HG行書体",
                                        "HGP行書体",
                                        "HGS行書体",
                                        "HG教科書体",
                                        "HGP教科書体",
                                        "HGS教科書体",
                                        "HG明朝B",
                                        "HGP明朝B",
                                        "HGS明朝B",
                                        "HG明朝E",
                                        "HGP明朝E",
                                        "HGS明朝E",
                                        "HG創英ﾌﾟﾚｾﾞﾝｽEB",
                                        "HGP創英ﾌﾟﾚｾﾞﾝｽEB",
                                        "HGS創英ﾌﾟﾚｾﾞﾝｽEB",
                                        "OCRB",
                                        "Sydnie",
                                        ""};
