/*
 * Reads, writes, upgrades and compares the two test records declared in condition.h, and defines
 * their name tables. Each record registers its stored fields for a given file version, and
 * cRecord's Read and Write then move those fields. Read then runs Upgrade, so conditions from
 * older files take today's numbering of kinds, status items and states. A key condition keeps its
 * key list outside the registered fields, so Read, Write and operator== each handle that list as
 * an extra step after the fields.
 */
#include "editor/data/condition.h"

#include "common/dat_file.h"

// ---- cEdCondition ---------------------------------------------------------

cEdCondition::cEdCondition() {
  RegisterOnce(kDataVersion);
  Reset();
}

// The order of the Add calls is the order of the fields in the file. Any change of order or of
// field size has to be gated on a new version, like the checks below.
void cEdCondition::RegisterFields(int version) {
  ClearFields();
  AddChar(&m_Kind);
  AddInt(&m_Value);
  if (version >= 110) {
    AddInt(&m_RandMin);
    AddInt(&m_RandMax);
    AddChar(&m_Object);
    AddChar(&m_Status);
  } else {
    AddShort(&m_OldValues[0]);
    AddShort(&m_OldValues[1]);
  }
  if (version >= 110) {
    AddChar(&m_LeftType);
    AddChar(&m_VarScope);
    AddShort(&m_VarNo);
    AddChar(&m_RightType);
    AddChar(&m_RightObject);
    AddChar(&m_RightStatus);
    AddChar(&m_RightVarScope);
    AddShort(&m_RightVarNo);
  }
  AddChar(&m_Compare);
  // Files older than version 43 store no percentage flag.
  if (version >= 43) AddChar(&m_Percent);
  AddChar(&m_Direction);
}

void cEdCondition::Read(FILE* fp) {
  cRecord::Read(fp);
  // DatFileVersion is the version of the file being read. A file already at kDataVersion skips
  // Upgrade.
  if (DatFileVersion < kDataVersion) Upgrade(DatFileVersion);
  Validate();
}

void cEdCondition::Write(FILE* fp) {
  Validate();
  cRecord::Write(fp);
}

namespace {
// A status item inserted at place bound moved every item from there on up.
void ShiftStatusItem(int8_t object, int8_t& status, int bound) {
  // Items of the system object stay as stored. Any other item at or above bound moves up by one.
  if (object != kObjectSystem && status >= bound) status = static_cast<int8_t>(status + 1);
}
}  // namespace

// The kinds are renumbered first, so every later rule tests the current kind numbers. Example: a
// kind 5 condition from a version 150 file becomes kind 7, kCondDistance.
void cEdCondition::Upgrade(int version) {
  // The kinds "state" and "position state" took places 5 and 6.
  if (version < 160 && m_Kind >= 5) m_Kind = static_cast<int8_t>(m_Kind + 2);
  // "standing on a block" was tested the other way round.
  if (version < 161 && m_Kind == kCondPosition && m_Status == 2)
    m_Compare = static_cast<int8_t>(m_Compare ^ 1);
  // Status items inserted later: the defence at 10, the chara ID at 5.
  const int bounds[2][2] = {{168, 10}, {203, 5}};
  // The rules run oldest first, because each bound counts places in the list as it stood after the
  // earlier insertions. Example: in a version 150 file, status item 12 becomes 13 at bound 10,
  // then 14 at bound 5; item 7 stays below 10 and then becomes 8.
  for (const auto& b : bounds) {
    if (version >= b[0] || m_Kind != kCondStatus) continue;
    // The left side moves only when its type is 0, and the right side only when its type is 2.
    if (m_LeftType == 0) ShiftStatusItem(m_Object, m_Status, b[1]);
    if (m_RightType == 2) ShiftStatusItem(m_RightObject, m_RightStatus, b[1]);
  }
  // A character state inserted at 6.
  if (version < 210 && m_Kind == kCondState) ShiftStatusItem(m_Object, m_Status, 6);
}

bool cEdCondition::operator==(const cEdCondition& other) const {
  // cRecord::Equals compares the registered fields, so the discarded old values take no part. It
  // takes non-const references, hence the casts.
  return cRecord::Equals(const_cast<cEdCondition&>(*this), const_cast<cEdCondition&>(other)) != 0;
}

// ---- cEdKeyCondition ------------------------------------------------------

cEdKeyCondition::cEdKeyCondition() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cEdKeyCondition::RegisterFields(int version) {
  ClearFields();
  AddByte(&m_FrontBack);
  AddShort(&m_TimeMin);
  AddShort(&m_TimeMax);
  AddByte(&m_NoTimeMax);
  AddByte(&m_KeyCondType);
}

void cEdKeyCondition::Reset() {
  cRecord::Reset();
  m_Keys.Resize(kKeyStateCount, 0);
}

void cEdKeyCondition::Read(FILE* fp) {
  cRecord::Read(fp);
  // The key list follows the fields in the file and is not a registered field, so it is read
  // separately and keeps its stored length.
  DatReadByteList(fp, m_Keys);
  Validate();
}

void cEdKeyCondition::Write(FILE* fp) {
  Validate();
  cRecord::Write(fp);
  // The key list goes after the fields, the order Read expects.
  DatWriteByteList(fp, m_Keys);
}

bool cEdKeyCondition::operator==(const cEdKeyCondition& other) const {
  // m_Keys is not a registered field, so it has to be compared here.
  return cRecord::Equals(const_cast<cEdKeyCondition&>(*this), const_cast<cEdKeyCondition&>(other)) &&
         m_Keys == other.m_Keys;
}

// ---- Name tables ----------------------------------------------------------

const cVector<std::string> CondKindNames = {"",
                                            "コモン変数条件",
                                            "ステージ変数条件",
                                            "キャラ変数条件",
                                            "ステータス条件",
                                            "ステータス条件2",
                                            "ステータス条件3",
                                            "距離条件"};
// Indexed by m_Compare: six entries, 0 to 5.
const cVector<std::string> CompareNames = {"である", "でない", "以上", "以下", "より上", "より下"};
const cVector<std::string> StateCompareNames = {"なら", "でないなら"};
const cVector<std::string> DistanceRangeNames = {"以内", "外"};
const cVector<std::string> DistanceDirNames = {"横", "前", "後", "縦", "前Y", "後Y", "円"};
const cVector<std::string> PositionStateNames = {
    "左向き", "右向き", "ブロックに乗っている(ブロックキャラも含む)", "画面内にいる"};
const cVector<std::string> CondTypeNames = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立"};
const cVector<std::string> CharaVarNames = {"1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3",
                                            "4 キャラ変数-4", "5 キャラ変数-5", "6 キャラ変数-6",
                                            "7 キャラ変数-7", "8 キャラ変数-8"};
const cVector<std::string> KeyStateNames = {"--", "押", "離"};
// Nineteen entries, one for each of the kKeyStateCount places of m_Keys.
const cVector<std::string> KeyConditionKeyNames = {
    "方向キーニュートラル",       "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向キーのいずれか",
    "アクションキーニュートラル", "Z", "X", "C", "V", "A",  "S",  "D",  "F"};
const cVector<std::string> KeyConditionTypeNames = {"全てのキーが真なら成立", "1つ以上のキーが真なら成立",
                                                    "1つだけキーが真なら成立"};
