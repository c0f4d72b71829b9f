// The record the record reader's fuzz target reads (record_fuzz.cpp) and
// the seed writer writes: fields of every size, strings, a nested record
// list, an optional record and byte and int lists.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "common/containers.h"
#include "common/dat_file.h"
#include "common/record.h"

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
  void Write(FILE* fp) override {
    cRecord::Write(fp);
    DatWriteRecordList(fp, m_Leaves);
    DatWriteOptional(fp, m_Optional);
    DatWriteByteList(fp, m_Bytes);
    DatWriteIntList(fp, m_Ints);
  }
};

