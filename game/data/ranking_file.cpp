// Reading, writing and upgrading rankings, their file paths and the
// play-time text.
#include "game/data/ranking_file.h"

#include "common/dat_file.h"
#include "common/number_format.h"
#include "common/paths.h"
#include "editor/data/data_paths.h"
#include "game/data/user_files.h"

namespace {
// Files up to this version may hold another number of tables, and their
// HP and SP tables rank lower values first.
enum { kLastOldRankingVersion = 180, kMaxPathBytes = 259 };
}  // namespace

void cRankTable::Read(FILE* fp) {
  cRecord::Read(fp);
  DatReadRecordList(fp, m_Entries);
}

void cRankTable::Write(FILE* fp) {
  cRecord::Write(fp);
  DatWriteRecordList(fp, m_Entries);
}

void cRankingData::Read(FILE* fp) {
  cRecord::Read(fp);
  const int version = DatFileVersion;
  DatReadRecordList(fp, m_Tables);
  // Every ranking has five tables of 20 rows, whatever the file held.
  static const int32_t order[kRankTables] = {1, 1, 0, 1, 1};
  const int stored = m_Tables.Size();
  if (stored > kRankTables) m_Tables.resize(kRankTables);
  for (int i = stored; i < kRankTables; ++i) {
    m_Tables.emplace_back();
    if (version > kLastOldRankingVersion) m_Tables.back().m_bDescending = order[i];
  }
  if (version <= kLastOldRankingVersion) m_Tables[3].m_bDescending = m_Tables[4].m_bDescending = 1;
  for (cRankTable& table : m_Tables) table.m_Entries.resize(kRankEntries);
}

void cRankingData::Write(FILE* fp) {
  cRecord::Write(fp);
  DatWriteRecordList(fp, m_Tables);
}

int RankingPath(std::string& out, int play_mode, const std::string& stem) {
  out.clear();
  const cConstText* folder = play_mode == 0   ? &PathStory
                              : play_mode == 1 ? &PathChallenge
                              : play_mode == 2 ? &PathFree
                                               : nullptr;
  if (!folder) return 0;
  // The name after the stem's last separator: a "\" that is the second byte
  // of a double-byte character (ソ, 表) belongs to the name.
  std::string path = *folder + stem.substr(PathNameStart(stem)) + ExtRanking;
  if (path.size() > kMaxPathBytes) return 0;
  out = path;
  return 1;
}

int LoadRanking(cRankingData& ranking, int play_mode, const std::string& stem) {
  std::string path;
  cRankingData loaded;
  if (!RankingPath(path, play_mode, stem)) {
    ranking.Reset();
    return 0;
  }
  if (!loaded.Load(path.c_str())) {
    // A damaged ranking is kept aside before a registration writes a new
    // one; one that cannot be moved is not written over.
    KeepDamagedUserFile(path);
    ShowDamagedUserFiles();
    ranking.Reset();
    return 0;
  }
  ranking = loaded;
  return 1;
}

int SaveRanking(cRankingData& ranking, int play_mode, const std::string& stem) {
  std::string path;
  if (!RankingPath(path, play_mode, stem)) return 0;
  return SaveUserFile(ranking, path);
}

void FormatPlayTime(std::string& out, int hundredths) {
  const int seconds = hundredths / 100, minutes = seconds / 60;
  std::string m, s, h;
  FormatSigned(m, minutes, 2, true, false);
  FormatSigned(s, seconds % 60, 2, true, false);
  FormatSigned(h, hundredths % 100, 2, true, false);
  out = m + ":" + s + "." + h;
}
