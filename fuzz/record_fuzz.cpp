// Feeds arbitrary bytes to the record reader as a data file: a record with
// fields of every size, strings, a nested record list, an optional record
// and byte and int lists. Any crash, leak, hang or huge allocation is a bug.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "common/platform.h"
#include "common/log.h"
#include "common/record.h"
#include "fuzz/scratch_path.h"

namespace {

class cLeaf : public cRecord {
 public:
  int32_t m_A = 0;
  int16_t m_B[3] = {};
  double m_C = 0;
  uint8_t m_D = 0;
  std::string m_S;
  cLeaf() { RegisterFields(kDataVersion); }
  void RegisterFields(int version) override {
    ClearFields();
    AddInt(&m_A);
    AddShort(m_B, 3);
    if (version > 157) AddDouble(&m_C);
    AddByte(&m_D);
    AddString(&m_S);
  }
};

class cTree : public cRecord {
 public:
  int32_t m_Id = 0;
  std::string m_Name;
  cVector<cLeaf> m_Leaves;
  std::shared_ptr<cLeaf> m_Optional;
  cVector<uint8_t> m_Bytes;
  cVector<int32_t> m_Ints;
  cTree() { RegisterFields(kDataVersion); }
  void RegisterFields(int) override {
    ClearFields();
    AddInt(&m_Id);
    AddString(&m_Name);
  }
  void Read(FILE* fp) override {
    cRecord::Read(fp);
    DatReadRecordList(fp, m_Leaves);
    DatReadOptional<cLeaf>(fp, m_Optional);
    DatReadByteList(fp, m_Bytes);
    DatReadIntList(fp, m_Ints);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string path = FuzzScratchPath("record_fuzz", ".dat");
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(path.c_str(), data, size);
  cTree tree;
  tree.Load(path.c_str());
  return 0;
}
