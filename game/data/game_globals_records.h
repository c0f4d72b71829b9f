// The Game's own records, which the Editor never builds: the user options
// (cOptionData), the play state a story save stores (cStorySave), the input
// log of one played stage (cReplay) and the ranking (cRankingData of
// cRankTable of cRankEntry), with the story-slot header cIntRecord. Each is
// built in the same steps: its members empty, its fields registered for
// version 421, the base's Reset, then its own defaults.
//
// The files that hold them (user_data\Option.dat, story slots, replays,
// ranking files) and the logic that changes them belong to the front end;
// here are their members, registration, construction defaults and the small
// operations the play scene needs at a stage start.
#pragma once
#include <cstdint>
#include <string>

#include "common/containers.h"
#include "common/record.h"
#include "game/data/story_records.h"

// ---- Options -----------------------------------------------------------------

enum { kOptionPalettes = 24, kOptionVolumes = 11, kRankingModes = 4 };

class cOptionData : public cRecord {
 public:
  int32_t m_nPalette = 0;      // 0..23, selected on 8-bit displays
  int32_t m_bMusic = 0;        // 1 music on
  int32_t m_nVolume = 0;       // sound-effect volume 0 (silent) .. 10
  int32_t m_nRankingMode = 0;  // index of RankingModeNames
  std::string m_strName;       // the name scores are registered under

  // Palette 0, music on, volume 7, ranking mode 0, name "aaa".
  cOptionData();
  cOptionData(const cOptionData&) = default;
  cOptionData& operator=(const cOptionData&) = default;
  // The four ints and the name, whatever the version.
  void RegisterFields(int version) override;
};

// ---- Play state ----------------------------------------------------------------

enum {
  kStageClearFlags = 1000,
  kCommonVariables = 256,
  kResultSums = 4,
  kUnlimitedLives = 999999,
};

// The running state of a play-through (PlayData) and its stage-start copies.
class cStorySave : public cRecord {
 public:
  // Registered numbers.
  int32_t m_nLives = 0, m_nInitLives = 0;
  int32_t m_nStageScore = 0, m_nTotalScore = 0;  // 0..999999
  int32_t m_nResult[kResultSums] = {};
  int32_t m_nPart = 0, m_nStage = 0;
  int32_t m_bSeries = 0;  // the stage is a part of a numbered series
  int32_t m_nCurStage = 0;
  int32_t m_nMapX = 0, m_nMapY = 0, m_nMapState = 0;
  int32_t m_nBgm = 0, m_bBgmLoop = 0;  // last stage music and its loop switch
  int32_t m_bBackToMap = 0;            // back to the world map after a miss
  int32_t m_nSaveSlot = 0;             // -1: not saved yet
  int32_t m_nMaxStage = 0;             // furthest stage opened
  int32_t m_bAutoSave = 0;
  int32_t m_bNumberedStage = 0;  // the stage came from a numbered stage file
  // Registered strings.
  std::string m_strName;       // player name
  std::string m_strStageName;  // stage key of the stage being played

  // Content stored by the record's own read and write.
  cVector<int32_t> m_vClearFlags;  // 1000, indexed by stage number
  cVector<int32_t> m_vCommonVar;   // 256 common variables
  cVector<cStoryChara> m_vChara;   // stored characters
  cVector<cStoryText> m_vText;
  cVector<cStoryPair> m_vPair;
  uint16_t m_SaveDate[8] = {};     // a system time
  // Neither registered nor stored.
  cVector<int32_t> m_vWork;
  int32_t m_nWork[2] = {0, 0};

  // Registration for 421, then the new-game reset.
  cStorySave();
  cStorySave(const cStorySave&) = default;
  cStorySave& operator=(const cStorySave&) = default;
  void RegisterFields(int version) override;

  // New game: every registered field 0, one stored character, stage 0
  // marked cleared, 256 common variables 0, no texts or pairs, furthest
  // stage 1, save slot -1, player name "aaa".
  void NewGame();
  // Copies every registered field and every stored list of other.
  void CopyAll(cStorySave& other);
};

// ---- Replays ---------------------------------------------------------------------

// The input of one stage as runs of equal direction and button words.
class cReplay : public cRecord {
 public:
  cVector<uint16_t> m_vDirection;
  cVector<uint16_t> m_vButtons;
  cVector<int32_t> m_vDirFrames;
  cVector<int32_t> m_vButtonFrames;
  int32_t m_nSeed = 0;  // the only registered member
  int32_t m_nDirPos = 0, m_nButtonPos = 0;
  int32_t m_nDirPlayed = 0, m_nButtonPlayed = 0;

  cReplay();
  cReplay(const cReplay&) = default;
  cReplay& operator=(const cReplay&) = default;
  void RegisterFields(int version) override;

  // Reset, every run removed and the playback back at the start.
  void Clear();
  // Playback back at the start (the runs stay).
  void Rewind();
  // Appends one frame's two words.
  void Record(uint16_t direction, uint16_t buttons);
  // The next recorded frame into the two words; 1 (words 0) once the
  // recording is played out.
  int Play(uint16_t& direction, uint16_t& buttons);
  // Recorded frames (of the direction stream).
  int Frames() const;
};

// ---- Rankings ----------------------------------------------------------------------

enum { kRankEntries = 20, kRankTables = 5 };

class cRankEntry : public cRecord {
 public:
  int32_t m_bUsed = 0;
  std::string m_strName;
  int32_t m_nValue = 0;

  cRankEntry();
  cRankEntry(const cRankEntry&) = default;
  cRankEntry& operator=(const cRankEntry&) = default;
  void RegisterFields(int version) override;
};

class cRankTable : public cRecord {
 public:
  cVector<cRankEntry> m_vEntry;
  int32_t m_bHighFirst = 0;  // order flag: 0 lower values first

  // Order flag 0 and 20 free entries.
  cRankTable();
  cRankTable(const cRankTable&) = default;
  cRankTable& operator=(const cRankTable&) = default;
  void RegisterFields(int version) override;
  // Order flag 0; the entry list brought to exactly 20 entries (free ones
  // appended, surplus ones removed).
  void ResetTable();
  // The first free entry, or the first one that the value beats; -1 when
  // the value enters nowhere.
  int FindInsertPos(int value) const;
};

class cRankingData : public cRecord {
 public:
  cVector<cRankTable> m_vTable;

  // Five default tables with the order flags 1, 1, 0, 1, 1.
  cRankingData();
  cRankingData(const cRankingData&) = default;
  cRankingData& operator=(const cRankingData&) = default;
  void RegisterFields(int version) override { ClearFields(); }
};

// ---- Story-slot header ----------------------------------------------------------

class cIntRecord : public cRecord {
 public:
  int32_t m_nValue = 0;         // exists flag of the slot
  uint16_t m_SaveDate[8] = {};  // not registered
  cIntRecord();
  cIntRecord(const cIntRecord&) = default;
  cIntRecord& operator=(const cIntRecord&) = default;
  void RegisterFields(int version) override;
};

enum { kStorySlots = 99 };

// The ranking-registration mode names, indexed by cOptionData::m_nRankingMode.
extern const std::string RankingModeNames[kRankingModes];
// The name of a ranking mode; "" for a value outside 0..3.
const std::string& RankingModeName(int mode);
