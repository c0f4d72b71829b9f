// The System data (data\System.dat): the settings that apply to the whole
// game a project produces: title, lives and play modes, ranking, the status
// window, the menus and their texts, the terms the Game shows, front-end
// sounds and scene music, the stock, bitmap format, compatibility switches
// and the defaults of the Game's System.ini keys. One record, cEdSystem,
// compiled into both programs: the Editor writes it, the Game only reads it.
//
// Play modes are numbered 0 story, 1 challenge, 2 free, 3 test play of one
// stage; every per-mode list has these four entries in this order.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/containers.h"
#include "common/record.h"

// Default lengths of the lists of cEdSystem.
enum {
  kSysPlayModes = 4,
  kSysStockTargets = 25,
  kSysStatusItems = 5,
  kSysTerms = 28,
  kSysSounds = 17,
  kSysSceneMusic = 4,
  kSysTitleMenu = 7,
  kSysMapMenu = 4,
  kSysOptionMenu = 6,
  kSysIniKeys = 6,
  kSysRankGenres = 5,
};

// One item of the status window ("ステータスウインドウ"). A new record holds
// zeros and an empty text.
class cEdSysStatusItem : public cRecord {
 public:
  int32_t m_bShow = 0;    // "表示"
  int32_t m_bSymbol = 0;  // "シンボルを表示"
  int32_t m_nDigits = 0;  // "最大桁数" 1..9 (lives 1..2)
  int32_t m_bNumber = 0;  // "数値を表示" (HP and SP); stored from version 204
  std::string m_strText;  // "文字"

  cEdSysStatusItem();
  cEdSysStatusItem(const cEdSysStatusItem&) = default;
  cEdSysStatusItem& operator=(const cEdSysStatusItem&) = default;
  void RegisterFields(int version) override;
  // The fixed part; a file older than 204 gives show number 1.
  void Read(FILE* fp) override;
};

// The ranking settings of one play mode: the switch and five genre flags
// ("スコア", "残り時間", "クリア時間", "残りHP", "残りSP").
class cEdSysValue : public cRecord {
 public:
  int32_t m_bOn = 0;           // "ランキングON"
  cVector<uint8_t> m_bbFlags;  // 1 = the ranking keeps that genre

  cEdSysValue();
  cEdSysValue(const cEdSysValue&) = default;
  cEdSysValue& operator=(const cEdSysValue&) = default;
  void RegisterFields(int version) override;
  // The fixed part, then the genre byte list.
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
};

// One menu entry: offered when enabled, shown with its text.
class cEdSysLabel : public cRecord {
 public:
  int32_t m_bShow = 1;
  std::string m_strText;

  cEdSysLabel();
  cEdSysLabel(const cEdSysLabel&) = default;
  cEdSysLabel& operator=(const cEdSysLabel&) = default;
  void RegisterFields(int version) override;
};

// One key of the Game's System.ini with the value used when the key is
// missing: a number (kind 0) or a text (kind 1).
class cEdSysLabel2 : public cRecord {
 public:
  int32_t m_nType = 0;       // 0 number, 1 text
  std::string m_strKey;      // "識別文字列"
  int32_t m_nDefault = 0;    // "デフォルト値" of a number key, 0..99
  std::string m_strDefault;  // "デフォルト値" of a text key

  cEdSysLabel2();
  cEdSysLabel2(const cEdSysLabel2&) = default;
  cEdSysLabel2& operator=(const cEdSysLabel2&) = default;
  void RegisterFields(int version) override;
  // A number key: key text, kind 0, the number; the text value stays.
  void SetNumber(const char* key, int number);
  // A text key: key text, kind 1, the text value; the number stays.
  void SetText(const char* key, const char* text);
};

class cEdSystem : public cRecord {
 public:
  // ---- Registered scalars, in on-disk order (see RegisterFields) ----
  int32_t m_b1UpOnClear = 0;      // "ステージクリア時に1UP処理をする" (185)
  int32_t m_nScorePer1Up = 100;   // one life per this much score, 1..999999
  int32_t m_bHideOnPause = 1;     // "ポーズ中に配置物を表示しない"
  int32_t m_bSymbol = 0;          // "a".."z" in texts show bmp\Symbol.bmp
  int32_t m_nFont = 60;           // row of FontNames (205)
  int32_t m_bEvenSpacing = 0;     // even character spacing (170)
  int32_t m_bTestFlowAlways = 0;  // test-play flows outside test play (113)
  int32_t m_bReplayKeys = 1;      // replay saving by F1 and F2 (184)
  int32_t m_bTitleImage = 1;      // title picture bmp\GameMode.bmp (157)
  int32_t m_bShareLives = 1;      // story: one life count for the whole story
  int32_t m_bReturnToMap = 1;     // story: back to the map on death (191)
  int32_t m_bShowLivesOnMap = 1;  // story: lives shown on the map (191)
  int32_t m_nWorldCount = 40;     // challenge: worlds, 1..99
  int32_t m_bAllWorlds = 1;       // challenge: every world open from the start
  int32_t m_bStoryHiScore = 1, m_bStoryTotalScore = 1;  // (167)
  int32_t m_bStoryResetVars = 1;                        // (188)
  int32_t m_bStoryRetry = 1;                            // (224)
  int32_t m_bChalHiScore = 1, m_bChalTotalScore = 1;    // (167)
  int32_t m_bChalResetVars = 1;                         // (188)
  int32_t m_bChalRetry = 1;                             // (224)
  int32_t m_bFreeResetVars = 1;                         // (188)
  int32_t m_bTestResetVars = 0;                         // (192)
  int32_t m_nColorDepth = 0;                            // 0 8-bit with palette, 1 24-bit (187)
  uint8_t m_cTransR = 0, m_cTransG = 0, m_cTransB = 0;  // 24-bit transparent colour (187)
  int32_t m_bOldAutoScrollMove = 0;                     // (214)
  int32_t m_bOldGiantFlyPos = 0;                        // (261)
  int32_t m_bDeathEffectByCmd = 0;                      // (272)
  int32_t m_bInvincibleEffect = 0;                      // "無敵エフェクトを実行する" (287)
  int32_t m_bColorAnime8 = 0;                           // colour animation on 8-bit screens (289)
  // ---- Registered string ----
  std::string m_strTitle;  // "ゲームタイトル"

  // ---- Content, in on-disk order ----
  cVector<uint8_t> m_bbStock;               // 25 stock targets, 1 = carried over
  cVector<cEdSysStatusItem> m_vStatusItem;  // world score, score, HP, SP, lives
  cVector<int32_t> m_nLives;                // "初期人数" per play mode
  cVector<int32_t> m_bInfiniteLives;        // "∞" per play mode (191)
  cVector<cEdSysValue> m_Ranking;           // per play mode (186)
  cVector<std::string> m_vTerm;             // 28 terms the Game shows
  cVector<std::string> m_vSoundFile;        // 17 front-end sound paths
  cVector<int32_t> m_nBgm;                  // Bgm entries: title, story, challenge, options
  cVector<uint8_t> m_bbBgmLoop;             // "ループ再生" of the same four (202)
  cVector<cEdSysLabel> m_vTitleMenu;        // 7 entries
  cVector<cEdSysLabel> m_vMapMenu;          // 4 entries
  cVector<cEdSysLabel> m_vOptionMenu;       // 6 entries
  cVector<cEdSysLabel2> m_vIniItem;         // 6 System.ini keys

  cEdSystem();
  cEdSystem(const cEdSystem&) = default;
  cEdSystem& operator=(const cEdSystem&) = default;

  void RegisterFields(int version) override;
  // The fixed part, the lists (the infinite lives below 191, the ranking
  // below 186 and the music loops below 202 are not in the file and keep
  // what they held), the upgrades of files older than 421, lists a
  // hand-made file left short filled up with their defaults, then ClampBgm.
  void Read(FILE* fp) override;
  // ClampBgm, then the fixed part and the thirteen lists.
  void Write(FILE* fp) override;

  // Every field and list to its default (lists keep the entries they have
  // up to the default length; the defaults are then set over them).
  void SetDefaults();
  // Every scene-music entry that is not an index of the Bgm list of the
  // program's Database (negative ones too) becomes 0.
  void ClampBgm();
  void ClampBgm(int bgm_count);
  // The number of ranking genres the play mode offers: 0 while its ranking
  // is off, else its set genre flags. A mode outside the list goes through
  // the guarded access.
  int CountRankGenres(int mode);

  bool operator==(const cEdSystem& other) const;
  bool operator!=(const cEdSystem& other) const { return !(*this == other); }

 private:
  void UpgradeFrom(int version);
  void FillShortLists();
  int32_t m_nDropped = 0;  // the value files of versions 221..259 hold; read and not kept
};

// Name tables of the System sheet, each ended by an empty string.
// "256色(8bit) カラーパレットあり", "1677万色(24bit) カラーパレットなし";
// index = m_nColorDepth.
extern const cVector<std::string> ColorDepthNames;
// The 122 font face names; index = m_nFont (60 "ＭＳ Ｐゴシック").
extern const cVector<std::string> FontNames;

// String lists of record content: u32 count, then each string as in a
// record's fixed part (u32 length + 1, then the text and its zero when the
// text is not empty). Reading clears the list first; 0 when the read failed.
void DatWriteStringList(FILE* fp, cVector<std::string>& list);
int DatReadStringList(FILE* fp, cVector<std::string>& list);
