// Conditions and key conditions: the tests that decide when a palette entry
// comes into play and when a flow may run. Both records are stored inside
// palette entries and flows, so they appear in every file that holds entries.
#pragma once
#include <cstdint>
#include <string>

#include "common/containers.h"
#include "common/record.h"

// Condition kinds (m_Kind of cEdCondition).
enum {
  kCondNone = 0,
  kCondCommonVar = 1,
  kCondStageVar = 2,
  kCondCharaVar = 3,
  kCondStatus = 4,
  kCondState = 5,
  kCondPosition = 6,
  kCondDistance = 7,
  kCondKindCount = 8
};

// Left and right objects of status tests and operations.
enum { kObjectSelf = 0, kObjectTarget = 1, kObjectSystem = 2 };

// One test on the running game: a variable, a character's status or state,
// or the distance to the player character. Byte fields are signed: the
// upgrade rules compare them as signed values.
class cEdCondition : public cRecord {
 public:
  int8_t m_Kind;
  int32_t m_Value;  // constant right operand; distance in hbl for kind 7
  int32_t m_RandMin;
  int32_t m_RandMax;
  int8_t m_Object;  // 0 self, 1 target, 2 system
  int8_t m_Status;  // status item (kind 4), state (kinds 5, 6)
  int8_t m_LeftType;
  int8_t m_VarScope;
  int16_t m_VarNo;  // variable, chara variable or state value (by kind)
  int8_t m_RightType;
  int8_t m_RightObject;
  int8_t m_RightStatus;
  int8_t m_RightVarScope;
  int16_t m_RightVarNo;
  int8_t m_Compare;    // meaning by kind: CompareNames, StateCompareNames, DistanceRangeNames
  int8_t m_Percent;    // the right operand is a percentage
  int8_t m_Direction;  // DistanceDirNames (kind 7)

  // A new condition has every field 0.
  cEdCondition();
  cEdCondition(const cEdCondition& other) = default;
  cEdCondition& operator=(const cEdCondition& other) = default;

  // Registers the fields stored by files of that version. Files older than
  // 110 store two 2-byte values in place of m_Object and m_Status; they are
  // read into scratch members and discarded.
  void RegisterFields(int version) override;
  // Every field 0.
  void Reset() { cRecord::Reset(); }
  // Fields at the file's version, then the upgrades of older files.
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
  // Conditions hold no references: nothing to repair.
  void Validate() {}

  bool operator==(const cEdCondition& other) const;
  bool operator!=(const cEdCondition& other) const { return !(*this == other); }

 private:
  void Upgrade(int version);
  int16_t m_OldValues[2] = {};  // the two values older files store, never used
};

// Number of key states a key condition tests.
enum { kKeyStateCount = 19 };
// Key states: not tested, pressed, released.
enum { kKeyIgnored = 0, kKeyPressed = 1, kKeyReleased = 2 };

// A test on the player's keys: 19 key states with press-time limits.
class cEdKeyCondition : public cRecord {
 public:
  uint8_t m_FrontBack;      // the arrows mean forward and backward
  int16_t m_TimeMin;        // shortest press, 1/60 s
  int16_t m_TimeMax;        // longest press, 1/60 s
  uint8_t m_NoTimeMax;      // no upper limit on the press time
  uint8_t m_KeyCondType;    // KeyConditionTypeNames
  cVector<uint8_t> m_Keys;  // one KeyStateNames value per key of KeyConditionKeyNames

  // Every field 0 and 19 keys not tested.
  cEdKeyCondition();
  cEdKeyCondition(const cEdKeyCondition& other) = default;
  cEdKeyCondition& operator=(const cEdKeyCondition& other) = default;

  void RegisterFields(int version) override;
  // Fields 0; the key list becomes exactly 19 long, keeping its first states.
  void Reset();
  // Fields, then the key list as stored (any length).
  void Read(FILE* fp) override;
  // Fields, then the key list as it is held.
  void Write(FILE* fp) override;
  void Validate() {}

  bool operator==(const cEdKeyCondition& other) const;
  bool operator!=(const cEdKeyCondition& other) const { return !(*this == other); }
};

// Name tables (index = stored value). Built before main, never changed.
extern const cVector<std::string> CondKindNames;          // 8, entry 0 empty
extern const cVector<std::string> CompareNames;           // kinds 1 to 5
extern const cVector<std::string> StateCompareNames;      // kind 6
extern const cVector<std::string> DistanceRangeNames;     // kind 7
extern const cVector<std::string> DistanceDirNames;       // m_Direction of kind 7
extern const cVector<std::string> PositionStateNames;     // m_Status of kind 6
extern const cVector<std::string> CondTypeNames;          // m_CondType of entries and flows
extern const cVector<std::string> CharaVarNames;          // "1 キャラ変数-1" .. "8 キャラ変数-8"
extern const cVector<std::string> KeyStateNames;          // "--", "押", "離"
extern const cVector<std::string> KeyConditionKeyNames;   // the 19 keys in stored order
extern const cVector<std::string> KeyConditionTypeNames;  // m_KeyCondType
