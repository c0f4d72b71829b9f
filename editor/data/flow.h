// Flows: a character's behaviour is a list of flows. A flow has a timing
// (trigger), base conditions, key conditions and an ordered list of commands.
// Both programs compile this class.
#pragma once
#include <cstdint>

#include "common/containers.h"
#include "common/record.h"
#include "editor/data/command.h"
#include "editor/data/condition.h"

class cEdFlow : public cRecord {
 public:
  uint8_t m_FlowId;        // 0 "-", 1 "A" .. 26 "Z" (FlowIdNames)
  uint8_t m_FlowGroup;     // 0 "-", 1 "a" .. 26 "z" (FlowGroupNames)
  uint8_t m_TestPlayOnly;  // the flow exists for test play only
  uint8_t m_CondType;      // CondTypeNames
  uint8_t m_CondLatch;     // once satisfied, satisfied from then on
  uint8_t m_Trigger;       // TriggerNames
  uint8_t m_InputEase;     // ease of input with several key conditions, 0..10
  uint8_t m_HoldRepeat;    // holding the keys repeats the flow
  cVector<cEdCondition> m_Conditions;
  cVector<cEdKeyCondition> m_KeyConditions;
  cVector<cEdCommand> m_Commands;

  // A flow with the defaults and three empty lists.
  cEdFlow();
  cEdFlow(const cEdFlow& other);
  cEdFlow(cEdFlow&& other) noexcept;
  cEdFlow& operator=(const cEdFlow& other);
  cEdFlow& operator=(cEdFlow&& other) noexcept;
  ~cEdFlow() override;

  void RegisterFields(int version) override;
  // Fields 0 and m_InputEase 3; the lists are left as they are.
  void Reset();
  // Fields, the three lists, the upgrades of older files, Validate.
  void Read(FILE* fp) override;
  // Validate, then the fields and the three lists.
  void Write(FILE* fp) override;
  // Validates the conditions, key conditions and commands.
  void Validate();
  // Runs each command's palette-reference repair.
  void FixPaletteRefs();
  // True when the flow has no condition, no key condition and no command.
  bool IsEmpty() const { return m_Conditions.empty() && m_KeyConditions.empty() && m_Commands.empty(); }

  bool operator==(const cEdFlow& other) const;
  bool operator!=(const cEdFlow& other) const { return !(*this == other); }

 private:
  void Upgrade(int version);
};

// 1 while the Game drops flows marked for test play only as it reads them
// (a normal play without the System option that keeps them); 0 in the
// Editor and in a test play. Set once before the first entry is read.
extern int TestPlayFlowFilter;

// Removes the flows marked for test play only, keeping the order of the
// others.
void RemoveTestPlayFlows(cVector<cEdFlow>& flows);
