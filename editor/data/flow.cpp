/*
 * Stores a flow as eight byte fields followed by the condition, key-condition and command lists,
 * read and written in that same order. Older files are upgraded on read, and every list item is
 * validated on both read and write.
 */
#include "editor/data/flow.h"

#include "common/dat_file.h"

int TestPlayFlowFilter = 0;

cEdFlow::cEdFlow() {
  RegisterOnce(kDataVersion);
  Reset();
}

cEdFlow::cEdFlow(const cEdFlow& other) = default;
cEdFlow::cEdFlow(cEdFlow&& other) noexcept = default;
cEdFlow& cEdFlow::operator=(const cEdFlow& other) = default;
cEdFlow& cEdFlow::operator=(cEdFlow&& other) noexcept = default;
cEdFlow::~cEdFlow() = default;

// The layout is the same for all versions; the order of these calls is the stored byte order.
void cEdFlow::RegisterFields(int version) {
  ClearFields();
  AddByte(&m_FlowId);
  AddByte(&m_FlowGroup);
  AddByte(&m_TestPlayOnly);
  AddByte(&m_CondType);
  AddByte(&m_CondLatch);
  AddByte(&m_Trigger);
  AddByte(&m_InputEase);
  AddByte(&m_HoldRepeat);
}

void cEdFlow::Reset() {
  cRecord::Reset();
  m_InputEase = 3;
}

void cEdFlow::Read(FILE* fp) {
  cRecord::Read(fp);
  DatReadRecordList(fp, m_Conditions);
  DatReadRecordList(fp, m_KeyConditions);
  DatReadRecordList(fp, m_Commands);
  if (DatFileVersion < kDataVersion) Upgrade(DatFileVersion);
  Validate();
}

void cEdFlow::Write(FILE* fp) {
  Validate();
  cRecord::Write(fp);
  DatWriteRecordList(fp, m_Conditions);
  DatWriteRecordList(fp, m_KeyConditions);
  DatWriteRecordList(fp, m_Commands);
}

// The steps must run in this order. For a version-100 file, trigger 11 becomes 12; the group is
// then cleared because the trigger is not 0; then 12 becomes 14.
void cEdFlow::Upgrade(int version) {
  // Timings inserted by later versions: one at 11, then two at 5.
  if (version < 132 && m_Trigger >= 11) m_Trigger = static_cast<uint8_t>(m_Trigger + 1);
  // Groups applied only to flows that always run.
  if (version < 163 && m_Trigger != 0) m_FlowGroup = 0;
  if (version < 164 && m_Trigger >= 5) m_Trigger = static_cast<uint8_t>(m_Trigger + 2);
}

void cEdFlow::Validate() {
  for (cEdCondition& c : m_Conditions) c.Validate();
  for (cEdKeyCondition& k : m_KeyConditions) k.Validate();
  for (cEdCommand& c : m_Commands) c.Validate();
}

void cEdFlow::FixPaletteRefs() {
  for (cEdCommand& c : m_Commands) c.FixPaletteRefs();
}

// The const_cast is needed because cRecord::Equals takes non-const references. The registered
// fields are compared before the three lists.
bool cEdFlow::operator==(const cEdFlow& other) const {
  return cRecord::Equals(const_cast<cEdFlow&>(*this), const_cast<cEdFlow&>(other)) &&
         m_Conditions == other.m_Conditions && m_KeyConditions == other.m_KeyConditions &&
         m_Commands == other.m_Commands;
}

// i advances only past kept flows, so the flow that slides into an erased slot is tested as well.
// An empty list is left as it is.
void RemoveTestPlayFlows(cVector<cEdFlow>& flows) {
  int i = 0;
  while (i < flows.Size()) {
    if (flows[i].m_TestPlayOnly)
      flows.EraseAt(i);
    else
      ++i;
  }
}
