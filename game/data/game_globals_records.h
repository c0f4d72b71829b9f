// The Game's own records, which the Editor never builds: the user options
// (cOptionData), the play state a story save stores (cStorySave), the input
// log of one played stage (cReplay) and the ranking (cRankingData of
// cRankTable of cRankEntry), with the story-slot header cIntRecord. Each is
// built in the same steps: its members empty, its fields registered for
// version 421, the base's Reset, then its own defaults.
//
// Their files and operations: story_save.cpp, story_slots.h,
// replay_file.h, ranking_file.h (layouts in docs/formats/user-files.md).
// The options file belongs to the front end.
#pragma once
#include <cstdint>
#include <string>

#include "common/containers.h"
#include "common/platform.h"
#include "common/record.h"
#include "game/data/story_records.h"

// ---- Options -----------------------------------------------------------------

enum { kOptionPalettes = 24, kOptionVolumes = 11, kRankingModes = 4 };

class cOptionData : public cRecord {
 public:
  int32_t m_nPalette = 0;     // 0..23, selected on 8-bit displays
  int32_t m_bBgm = 0;         // 1 music on
  int32_t m_nSeVolume = 0;    // sound-effect volume 0 (silent) .. 10, index of SeVolumeTable
  int32_t m_nRankEntry = 0;   // ranking registration mode, index of RankingModeNames
  std::string m_strRankName;  // the name scores are registered under

  // Palette 0, music on, volume 7, ranking mode 0, name "aaa".
  cOptionData();
  cOptionData(const cOptionData&) = default;
  cOptionData& operator=(const cOptionData&) = default;
  // The four ints and the name, whatever the version.
  void RegisterFields(int version) override;
  // The stored fields, then Normalize: the file is the user's, its values
  // index tables and screens.
  void Read(FILE* fp) override;
  // Every int outside its range takes its default (palette 0-23 -> 0,
  // music 0-1 -> 1, volume 0-10 -> 7, mode 0-3 -> 0); the name is cut to
  // its first three characters (LimitRankName).
  void Normalize();
};

enum { kRankNameChars = 3 };
// Cuts a ranking name to at most kRankNameChars characters, a Shift-JIS
// double-byte character counting once; never leaves half a character.
void LimitRankName(std::string& name);

// ---- Play state ----------------------------------------------------------------

enum {
  kStageClearFlags = 1000,  // m_WorldClear entries, one per world number
  kCommonVariables = 256,
  kUnlimitedLives = 999999,
  kStorySlots = 99,
  kStockGroups = 25,
  kRankGenres = 5,
};

class cEdStage;
class cGameStage;
struct DDSURFACEDATA;
class cEdChara;

// The world-map event page a stage was started from: indices into the
// world map's placed events and that event's pages (-1: none). Kept in
// memory only; its 32-bit slot in a file is written as 0 and never read.
struct cEventPageRef {
  int32_t m_nEvent = -1;
  int32_t m_nPage = -1;
};

// The character effect a hero runs when its status is stocked (it comes
// back as the hero's start effect).
struct cStockEffect {
  int16_t m_nIndex = 0;
  uint8_t m_nMode = 0;
  uint8_t m_nLoop = 1;
};

// The whole state of one play-through (PlayData) and its stage-start
// snapshots (PlayDataStart, PlayDataPrevStart). The same record is a story
// slot, the challenge file and the start state inside a replay file.
//
// File layout after the version word: u32 28 and the 28 scalar fields
// (fewer in older files, see RegisterFields), u32 2 and the stage stem and
// the ranking name, m_SaveTime (16 bytes), the stock, the stage bests, the
// challenge worlds (record lists), the world clear flags and the common
// variables (int lists).
class cStorySave : public cRecord {
 public:
  int32_t m_bStockValid = 0;                        // a hero status has been stocked
  cVector<cStoryChara> m_Stock;                     // one stocked status per player
  int32_t m_nMapX = 0, m_nMapY = 0;                 // world-map cursor cell
  cEventPageRef m_pEventPage;                       // where the current stage was started
  cVector<int32_t> m_WorldClear;                    // 1000 clear flags, by world number
  int32_t m_nLap = 0;                               // story lap, +1 at each second-lap clear
  cVector<int32_t> m_CommonVar;                     // the 256 common variables
  std::string m_strStageStem;                       // stem of the current stage file (SetStagePath)
  int32_t m_nWorld = 0;                             // world number of the current stage
  int32_t m_nStageNo = 0;                           // stage inside its world, 1 = first
  int32_t m_nStartLives = 0;                        // lives at the start of a play
  int32_t m_nLives = 0;                             // remaining lives (999999 unlimited)
  int32_t m_nScore = 0;                             // score of the stage being played
  int32_t m_nPlayScore = 0;                         // stage scores of this play added up
  int32_t m_nTotalScore = 0;                        // sum of the best scores per stem or world
  int32_t m_nSumRestTime = 0, m_nSumClearTime = 0;  // over the stages cleared
  int32_t m_nSumRestHP = 0, m_nSumRestSP = 0;
  int32_t m_bNumberedStage = 0;  // the stage file path holds "-1"
  int32_t m_nBgm = 0;            // music now playing (0 none)
  int32_t m_bBgmLoop = 0;
  int32_t m_nMapDir = 0;  // world-map walker: 0 down, 1 up, 2 left, 3 right
  int32_t m_bBackFromMiss = 0;
  int32_t m_nPrevMapX = 0, m_nPrevMapY = 0;              // cursor before its last move onto an event
  cVector<cStoryText> m_StageBest;                       // best score per stage stem
  int32_t m_nOpenWorlds = 0;                             // challenge: highest world that may be chosen
  cVector<cStoryPair> m_ChallengeWorld;                  // challenge: (cleared, best) per world
  cVector<int32_t> m_StartCommonVar;                     // not stored: m_CommonVar at stage start
  int32_t m_nStartLivesSnap = 0, m_nStartPlayScore = 0;  // not stored
  int32_t m_nSlot = -1;                                  // story slot in use, 0..98; -1 none yet
  int32_t m_bAutoSave = 0;    // save to m_nSlot when the map is entered after a stage
  cSysTime m_SaveTime = {};   // local time of the last save to a slot
  std::string m_strRankName;  // ranking name, 3 characters at most
  int32_t m_bShowRanking = 0;
  int32_t m_nRankGenre = 0;      // 0 score, 1 remaining time, 2 clear time, 3 HP, 4 SP
  int32_t m_nEventPageSlot = 0;  // the file's slot of m_pEventPage: written 0, never used

  // Registration for 421, then Reset.
  cStorySave();
  cStorySave(const cStorySave&) = default;
  cStorySave& operator=(const cStorySave&) = default;
  // The 28 scalar fields (those of the version) and the two strings.
  void RegisterFields(int version) override;
  // The layout above; upgrades of older files, then Normalize. A record
  // read from a damaged file is not used by the callers (see LoadSlot).
  void Read(FILE* fp) override;
  // Normalize, then the layout above (the event page slot written as 0).
  void Write(FILE* fp) override;
  // Brings the record within the loaded world map and System data: cursor,
  // challenge worlds, open worlds, slot, genre, list lengths.
  void Normalize();
  // A new play: fields 0, one default stock entry, 1000 clear flags with
  // entry 0 set, 256 common variables, no bests or challenge worlds, open
  // worlds 1, slot -1, ranking name "aaa".
  void Reset();
  // The four result sums of this play back to 0.
  void ClearResultSums();

  // Story slots 0..98 and the challenge file. Saving stamps m_SaveTime and
  // refreshes the slot's header; 0 (file and header as they were) when the
  // slot is out of range or the file cannot be replaced, or is a damaged
  // file that could not be moved aside. Loading changes the record only
  // when the whole file was read; then the lives follow the mode's
  // settings and m_nSlot becomes the slot loaded. 0 when the file cannot
  // be opened or read whole; a file that is there but does not read whole
  // is kept as NAME.bad (or left where it is, never written over) and the
  // player told (game/data/user_files.h).
  int SaveToSlot(int slot);
  int LoadSlot(int slot);
  int LoadChallenge();
  int SaveChallenge();

  // Stem and numbered flag from a stage file path (null counts as "").
  void SetStagePath(const char* path);
  void RecordStageBest(const std::string& stem, int score);
  int GetStageBest(const std::string& stem) const;
  // The stage-start snapshot of the common variables, lives and play score.
  void SaveStageStart();
  // full (a replay's restart): variables, play score and lives back;
  // otherwise (a miss, a retry) the play score, and the variables when the
  // System setting of play_mode (0..3, 3 replay: always), or of the test
  // play of one stage while SingleStage is set, says so. Returns m_nPlayScore.
  int RestoreStageStart(int full, int play_mode);
  // The hero stock (the 25 groups that System data selects). RestoreStock
  // takes the stocked lives only with lives set (a stage's entry, not its
  // set-up again after a miss).
  void SaveStock(int player, const cEdChara& hero, int hp, int sp, const cStockEffect& effect, int rest_time,
                 int lives, int bgm);
  void RestoreStock(int player, cEdChara& hero, cEdStage& stage, int lives);
  void RestoreStockHpSp(int player, int* hp, int* sp) const;
  // The stocked lives of player `player` (a valid stock only): a replay's
  // start state keeps there the lives its attempt played with, which each
  // of its runs takes back with the stock.
  void SetStockedLives(int player, int lives);
  void StartNextLap();
  // Moves m_nRankGenre over the genres the play mode enables.
  void StepRankGenre(int play_mode, int step);
};

// ---- Replays ---------------------------------------------------------------------

// The input of one attempt at a stage: the direction and button words of
// each frame, each stream as runs of equal values with their lengths.
class cReplay : public cRecord {
 public:
  cVector<uint16_t> m_DirValues;
  cVector<uint16_t> m_BtnValues;
  cVector<int32_t> m_DirRuns;
  cVector<int32_t> m_BtnRuns;
  int32_t m_nSeed = 0;                   // the only registered member
  int32_t m_nDirPos = 0, m_nBtnPos = 0;  // play cursor: current run
  int32_t m_nDirRun = 0, m_nBtnRun = 0;  // frames played of it

  cReplay();
  cReplay(const cReplay& other);
  // Copies the lists and the seed; the play cursor stays.
  cReplay& operator=(const cReplay& other);
  void RegisterFields(int version) override;
  // The seed, then the four lists (whole or not at all).
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;

  // Reset, every run removed and the playback back at the start.
  void Clear();
  // Playback back at the start (the runs stay).
  void Rewind();
  // Appends one frame's two words.
  void Record(uint16_t direction, uint16_t buttons);
  // The next recorded frame into the two words; 1, writing nothing, once
  // either stream is played out.
  int Play(uint16_t& direction, uint16_t& buttons);
  // Recorded frames (of the direction stream).
  int Frames() const;

  // The whole replay file: the stage, this key log and the start state.
  // Save: 0 when the file cannot be written (an old file stays). Load: 0
  // when the file cannot be opened or read whole; nothing changes then.
  int Save(const char* path, cGameStage& stage, cGameStage& copy, cStorySave& start);
  int Load(const char* path, cGameStage& stage, cGameStage& copy, cStorySave& play);
  // The same hand-over from what the last successful Load read, kept in
  // memory: a replay that loops is not read again, so a file changed or
  // removed meanwhile does not end it. 0 (nothing changes) before any Load.
  int Reload(cGameStage& stage, cGameStage& copy, cStorySave& play);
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
  cVector<cRankEntry> m_Entries;
  int32_t m_bDescending = 0;  // 1: a higher value is better

  // Flag 0 and 20 empty rows.
  cRankTable();
  cRankTable(const cRankTable&) = default;
  cRankTable& operator=(const cRankTable&) = default;
  void RegisterFields(int version) override;
  // Its field, then u32 rows and each row.
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
  // Flag 0; exactly 20 rows (empty ones appended, surplus ones removed).
  void ResetTable();
  // The first row that is empty or that the value beats; -1 when none. A
  // value equal to a stored one goes below it.
  int FindInsertPos(int value) const;
  // Enters a result; the table keeps its number of rows.
  void Insert(const std::string& name, int value);
};

class cRankingData : public cRecord {
 public:
  cVector<cRankTable> m_Tables;

  // Five tables of 20 empty rows, flags 1, 1, 0, 1, 1.
  cRankingData();
  cRankingData(const cRankingData&) = default;
  cRankingData& operator=(const cRankingData&) = default;
  void RegisterFields(int version) override { ClearFields(); }
  // The tables; any version gives five tables of 20 rows (older files are
  // upgraded). Callers keep their ranking when the read failed.
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
  // Back to five new tables.
  void Reset();
};

// ---- Story-slot header ----------------------------------------------------------

// One story slot as the slot menus show it.
class cIntRecord : public cRecord {
 public:
  int32_t m_nValue = 0;      // exists flag of the slot
  cSysTime m_SaveTime = {};  // not registered
  cIntRecord();
  cIntRecord(const cIntRecord&) = default;
  cIntRecord& operator=(const cIntRecord&) = default;
  void RegisterFields(int version) override;
  // Exists, with the save's time.
  void SetFrom(const cStorySave& save);
  // "%04d/%02d/%02d %02d:%02d\n" of the save time; "" for an empty slot.
  std::string SaveDateText() const;
  // Prints SaveDateText at (x, y) with the second font (Windows).
  void FormatSaveDate(DDSURFACEDATA* surface, int x, int y) const;
};

// The ranking-registration mode names, indexed by cOptionData::m_nRankEntry.
extern const std::string RankingModeNames[kRankingModes];
// The name of a ranking mode; "" for a value outside 0..3.
const std::string& RankingModeName(int mode);
