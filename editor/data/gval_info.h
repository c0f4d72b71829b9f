// Variable names: cEdValInfo is the record of one name. The 256 names of the
// common variables live in data\GValInfo.dat (common variable k is entry
// k); a stage keeps the names of its own variables in the stage file.
#pragma once
#include <string>

#include "common/containers.h"
#include "common/record.h"

// The number of common variables.
enum { kCommonVariableCount = 256 };

class cEdValInfo : public cRecord {
 public:
  std::string m_strName;

  cEdValInfo();
  cEdValInfo(const cEdValInfo&) = default;
  cEdValInfo& operator=(const cEdValInfo&) = default;
  void RegisterFields(int version) override;
  bool operator==(const cEdValInfo& other) const { return m_strName == other.m_strName; }
  bool operator!=(const cEdValInfo& other) const { return !(*this == other); }
};

// Writes the data version, the u32 count and each name record to path
// (NAME.tmp moved over NAME): 1 when the whole file was written, 0 when it
// could not be created or written (an old file is then kept).
int SaveValInfoList(cVector<cEdValInfo>& list, const char* path);
// Reads path into list: the u32 count, then the list made exactly that
// long without being cleared (present names read over, missing ones
// appended, surplus ones removed), each name read; CR bytes are removed
// when DatStripCR is set. 0 when the file cannot be opened (the list is
// untouched) or ends early or holds more than it can (the names read up to
// there are kept).
int LoadValInfoList(cVector<cEdValInfo>& list, const char* path);
// data\GValInfo.dat written from GValInfoList; a failed write shows "%s
// の保存に失敗しました！" with the path (the old file stays, the names stay
// in memory for the write at shut-down) and gives 0.
int SaveVariableNames();
