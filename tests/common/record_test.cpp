// The record core and the data-file format: exact bytes, version gating,
// copying, lists, safe saving, and corrupted files.
#include "common/record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <new>
#include <utility>

#include "common/log.h"
#include "common/platform.h"
#include "tests/support/blocked_saves.h"
#include "tests/support/test_support.h"

namespace {

// A record with one field of every size, a three-element array, a field
// that exists only above version 157 and two strings.
class cSample : public cRecord {
 public:
  int32_t m_Int = 0;
  int16_t m_Short = 0;
  uint8_t m_Byte = 0;
  int8_t m_Char = 0;
  double m_Double = 0;
  int16_t m_Array[3] = {};
  int32_t m_Late = 0;
  std::string m_Name, m_Text;

  cSample() {
    RegisterFields(kDataVersion);
    Reset();
    m_Late = 77;  // class default
  }
  void RegisterFields(int version) override {
    ClearFields();
    AddInt(&m_Int);
    AddShort(&m_Short);
    AddByte(&m_Byte);
    AddChar(&m_Char);
    AddDouble(&m_Double);
    AddShort(m_Array, 3);
    if (version > 157) AddInt(&m_Late);
    AddString(&m_Name);
    AddString(&m_Text);
  }
};

// A record whose content holds a list of samples, an optional sample and
// byte and int lists.
class cHolder : public cRecord {
 public:
  int32_t m_Id = 0;
  cVector<cSample> m_Samples;
  std::shared_ptr<cSample> m_Optional;
  cVector<uint8_t> m_Bytes;
  cVector<int32_t> m_Ints;

  cHolder() { RegisterFields(kDataVersion); }
  void RegisterFields(int) override {
    ClearFields();
    AddInt(&m_Id);
  }
  void Read(FILE* fp) override {
    cRecord::Read(fp);
    DatReadRecordList(fp, m_Samples);
    DatReadOptional<cSample>(fp, m_Optional);
    DatReadByteList(fp, m_Bytes);
    DatReadIntList(fp, m_Ints);
  }
  void Write(FILE* fp) override {
    cRecord::Write(fp);
    DatWriteRecordList(fp, m_Samples);
    DatWriteOptional(fp, m_Optional);
    DatWriteByteList(fp, m_Bytes);
    DatWriteIntList(fp, m_Ints);
  }
};

// A record registered once in its constructor, and a class derived from it
// that adds a field of its own: the base constructor's registration must not
// stand for the complete object.
class cOnce : public cRecord {
 public:
  int32_t m_A = 0;
  std::string m_Name;
  cOnce() { RegisterOnce(kDataVersion); }
  void RegisterFields(int) override {
    ClearFields();
    AddInt(&m_A);
    AddString(&m_Name);
  }
};
class cOnceMore : public cOnce {
 public:
  int32_t m_B = 0;
  void RegisterFields(int version) override {
    cOnce::RegisterFields(version);
    AddInt(&m_B);
  }
};

class cEmpty : public cRecord {
 public:
  cEmpty() { RegisterFields(kDataVersion); }
};

std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class RecordTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    DatSetVersion(kDataVersion, 0);
  }
  void TearDown() override {
    DatSetVersion(kDataVersion, 0);
    cTempDirTest::TearDown();
  }
};

TEST_F(RecordTest, WritesTheDocumentedBytes) {
  cSample s;
  s.m_Int = 0x01020304;
  s.m_Short = -2;
  s.m_Byte = 0xAB;
  s.m_Char = -1;
  s.m_Double = 1.0;
  s.m_Array[0] = 1, s.m_Array[1] = 2, s.m_Array[2] = 3;
  s.m_Late = 5;
  s.m_Name = "";
  s.m_Text = "abc";
  ASSERT_EQ(s.Save("r.dat"), 1);
  std::vector<uint8_t> expected = Cat({
      {0xA5, 0x01, 0x00, 0x00},  // version 421
      Le32(7),                   // seven field descriptors (the array is one)
      {0x04, 0x03, 0x02, 0x01},
      {0xFE, 0xFF},
      {0xAB},
      {0xFF},
      {0, 0, 0, 0, 0, 0, 0xF0, 0x3F},  // 1.0
      {1, 0, 2, 0, 3, 0},
      Le32(5),
      Le32(2),                         // two strings
      {0x01, 0x00, 0x00, 0x00},        // ""
      {0x04, 0, 0, 0, 'a', 'b', 'c', 0},  // "abc"
  });
  EXPECT_EQ(ReadFileBytes("r.dat"), expected);
}

TEST_F(RecordTest, RecordsWithoutFieldsOrStringsWriteZeroCounts) {
  cEmpty e;
  ASSERT_EQ(e.Save("e.dat"), 1);
  EXPECT_EQ(ReadFileBytes("e.dat"), Cat({Le32(421), Le32(0), Le32(0)}));
  cEmpty back;
  EXPECT_EQ(back.Load("e.dat"), 1);
}

TEST_F(RecordTest, RoundTripsEveryKindOfContent) {
  cHolder h;
  h.m_Id = 9;
  h.m_Samples.resize(2);
  h.m_Samples[1].m_Name = "名前";
  h.m_Samples[1].m_Array[2] = -7;
  h.m_Optional = std::make_shared<cSample>();
  h.m_Optional->m_Double = 2.5;
  h.m_Bytes = {1, 2, 3};
  h.m_Ints = {-1, 100000};
  ASSERT_EQ(h.Save("h.dat"), 1);

  cHolder back;
  back.m_Samples.resize(5);  // a record list is cleared before it is refilled
  ASSERT_EQ(back.Load("h.dat"), 1);
  EXPECT_EQ(back.m_Id, 9);
  ASSERT_EQ(back.m_Samples.size(), 2u);
  EXPECT_EQ(back.m_Samples[1].m_Name, "名前");
  EXPECT_EQ(back.m_Samples[1].m_Array[2], -7);
  EXPECT_TRUE(cRecord::Equals(back.m_Samples[1], h.m_Samples[1]));
  ASSERT_TRUE(back.m_Optional);
  EXPECT_EQ(back.m_Optional->m_Double, 2.5);
  EXPECT_EQ(back.m_Bytes, h.m_Bytes);
  EXPECT_EQ(back.m_Ints, h.m_Ints);

  h.m_Samples.clear();
  h.m_Optional.reset();
  ASSERT_EQ(h.Save("h.dat"), 1);
  ASSERT_EQ(back.Load("h.dat"), 1);
  EXPECT_TRUE(back.m_Samples.empty());
  EXPECT_FALSE(back.m_Optional);
}

TEST_F(RecordTest, OldFileKeepsDefaultsOfFieldsItLacks) {
  // A version-150 file: the field registered only above 157 is absent.
  std::vector<uint8_t> file = Cat({Le32(150), Le32(6), Le32(11), {2, 0}, {3}, {4},
                                   {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, Le32(2), Le32(1),
                                   Le32(1)});
  WriteFileBytes("old.dat", file);
  cSample s;
  ASSERT_EQ(s.Load("old.dat"), 1);
  EXPECT_EQ(DatFileVersion, 150);
  EXPECT_EQ(s.m_Int, 11);
  EXPECT_EQ(s.m_Char, 4);
  EXPECT_EQ(s.m_Late, 77);
  EXPECT_EQ(s.Fields().size(), 7u) << "the lists are those of version 421 again";
}

TEST_F(RecordTest, CarriageReturnsAreStrippedInTheGameOnly) {
  cSample s;
  s.m_Text = "A\r\nB";
  ASSERT_EQ(s.Save("cr.dat"), 1);
  cSample editor;
  ASSERT_EQ(editor.Load("cr.dat"), 1);
  EXPECT_EQ(editor.m_Text, "A\r\nB");
  DatSetVersion(kDataVersion, 1);
  cSample game;
  ASSERT_EQ(game.Load("cr.dat"), 1);
  EXPECT_EQ(game.m_Text, "A\nB");
}

TEST_F(RecordTest, CopiesKeepDescriptorsOnTheirOwnMembers) {
  cSample a;
  a.m_Int = 3;
  a.m_Name = "x";
  cSample b;
  b.CopyFrom(a);
  EXPECT_EQ(b.m_Int, 3);
  EXPECT_EQ(b.m_Name, "x");
  for (const cFieldDesc& f : b.Fields()) EXPECT_EQ(f.m_pOwner, &b);
  EXPECT_EQ(b.Fields()[0].m_pAddress, &b.m_Int);

  cSample c;
  c = a;
  EXPECT_EQ(c.m_Int, 3);
  EXPECT_EQ(c.Fields()[0].m_pAddress, &c.m_Int);
  EXPECT_EQ(c.Strings()[0].m_pString, &c.m_Name);

  cSample d(a);  // copy construction: walking operations register d's own members
  d.m_Int = 4;
  d.Reset();
  EXPECT_EQ(d.m_Int, 0);
  EXPECT_EQ(a.m_Int, 3);

  // Moves register nothing, and what they made still reads and writes its own members.
  cSample e(std::move(d));
  EXPECT_TRUE(e.Fields().empty());
  cSample f;
  f = std::move(a);
  EXPECT_EQ(f.m_Int, 3);
  EXPECT_EQ(f.Fields()[0].m_pAddress, &f.m_Int);
  ASSERT_EQ(f.Save("moved.dat"), 1);
  e.m_Int = 0;
  ASSERT_EQ(e.Load("moved.dat"), 1);
  EXPECT_EQ(e.m_Int, 3);
  EXPECT_EQ(e.m_Name, "x");
}

TEST_F(RecordTest, RegistrationsAreKeptOnlyWhileTheyFit) {
  // The derived class's own field is written and read, though its base
  // registered in the base constructor.
  cOnceMore more;
  more.m_A = 1;
  more.m_B = 2;
  ASSERT_EQ(more.Save("more.dat"), 1);
  cOnceMore back;
  ASSERT_EQ(back.Load("more.dat"), 1);
  EXPECT_EQ(back.m_A, 1);
  EXPECT_EQ(back.m_B, 2);
  EXPECT_EQ(back.Fields().size(), 2u);

  // A version-150 file registers the old layout; the current file read into
  // the same record afterwards must use the current one again.
  WriteFileBytes("old.dat", Cat({Le32(150), Le32(6), Le32(11), {2, 0}, {3}, {4}, {0, 0, 0, 0, 0, 0, 0, 0},
                                 {0, 0, 0, 0, 0, 0}, Le32(0)}));
  cSample s;
  s.m_Late = 5;
  ASSERT_EQ(s.Save("new.dat"), 1);
  cSample r;
  ASSERT_EQ(r.Load("old.dat"), 1);
  r.m_Late = 0;
  ASSERT_EQ(r.Load("new.dat"), 1);
  EXPECT_EQ(r.m_Late, 5);

  // A direct registration for another version is never taken for the
  // current one: the next write registers again.
  r.RegisterFields(150);
  ASSERT_EQ(r.Save("again.dat"), 1);
  EXPECT_EQ(ReadFileBytes("again.dat"), ReadFileBytes("new.dat"));
}

TEST_F(RecordTest, CopiedAndMovedRecordsWalkTheirOwnMembers) {
  // Elements made by copying, moved as the list grows, then copy- and
  // move-assigned: each still resets, compares, writes and reads its own
  // members and nobody else's.
  cSample proto;
  proto.m_Int = 7;
  proto.m_Name = "p";
  cVector<cSample> list;
  for (int i = 0; i < 40; ++i) {
    list.push_back(proto);
    if (i % 3 == 0) list.back().Reset();  // registered before the moves that follow
    list.back().m_Int = i;
  }
  list[5] = list[6];
  list[8] = std::move(list[9]);
  list[8].m_Int = 88;
  for (int i = 0; i < list.Size(); ++i) {
    cSample& e = list[i];
    ASSERT_EQ(e.Save("e.dat"), 1);
    cSample back;
    ASSERT_EQ(back.Load("e.dat"), 1);
    EXPECT_EQ(back.m_Int, e.m_Int) << i;
    EXPECT_TRUE(cRecord::Equals(back, e)) << i;
    for (const cFieldDesc& f : e.Fields()) EXPECT_EQ(f.m_pOwner, &e) << i;
  }
  EXPECT_EQ(list[5].m_Int, 6);
  EXPECT_EQ(list[6].m_Int, 6);
  EXPECT_EQ(list[8].m_Int, 88);
  EXPECT_EQ(proto.m_Int, 7);
  list[7].Reset();
  EXPECT_EQ(list[7].m_Int, 0);
  EXPECT_EQ(list[10].m_Int, 10);
}

// A record that is the second base of its class: its members and those of
// the first base lie at both sides of the record's own address.
struct cTagged {
  virtual ~cTagged() = default;  // polymorphic, so it comes first in the object
  int32_t m_Tag = 0;
  char m_Pad[12] = {};
};
class cSecondBase : public cTagged, public cRecord {
 public:
  int32_t m_Own = 0;
  std::string m_Name;
  cSecondBase() { RegisterOnce(kDataVersion); }
  void RegisterFields(int) override {
    ClearFields();
    AddInt(&m_Tag);
    AddInt(&m_Own);
    AddString(&m_Name);
  }
};

TEST_F(RecordTest, OneLayoutServesEveryObjectOfItsClassOnly) {
  // A base copied from a derived record walks the base's members only.
  cOnceMore more;
  more.m_A = 1;
  more.m_B = 2;
  more.m_Name = "m";
  ASSERT_EQ(more.Save("more.dat"), 1);
  cOnce base(more);
  base.m_A = 3;
  ASSERT_EQ(base.Save("base.dat"), 1);
  EXPECT_EQ(ReadFileBytes("base.dat"), Cat({Le32(421), Le32(1), Le32(3), Le32(1), Le32(2), {'m', 0}}));
  EXPECT_EQ(base.Fields().size(), 1u);
  cOnceMore back;
  ASSERT_EQ(back.Load("more.dat"), 1);
  EXPECT_EQ(back.m_B, 2);

  // Members before the record's own address, in a list of such records.
  cVector<cSecondBase> list(3);
  for (int i = 0; i < 3; ++i) {
    list[i].m_Tag = 10 + i;
    list[i].m_Own = 20 + i;
    list[i].m_Name = std::string(1, char('a' + i));
  }
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(list[i].Save("second.dat"), 1);
    EXPECT_EQ(ReadFileBytes("second.dat"),
              Cat({Le32(421), Le32(2), Le32(10 + i), Le32(20 + i), Le32(1), Le32(2), {uint8_t('a' + i), 0}}))
        << i;
    cSecondBase read;
    ASSERT_EQ(read.Load("second.dat"), 1);
    EXPECT_TRUE(cRecord::Equals(read, list[i])) << i;
    EXPECT_EQ(read.m_Tag, 10 + i);
  }
  list[1].Reset();
  EXPECT_EQ(list[1].m_Tag, 0);
  EXPECT_EQ(list[0].m_Tag, 10);
  EXPECT_EQ(list[2].m_Own, 22);
}

TEST_F(RecordTest, EqualsComparesEveryArrayElement) {
  cSample a, b;
  EXPECT_TRUE(cRecord::Equals(a, b));
  b.m_Array[2] = 1;
  EXPECT_FALSE(cRecord::Equals(a, b));
  b = a;
  b.m_Text = "t";
  EXPECT_FALSE(cRecord::Equals(a, b));
}

TEST_F(RecordTest, LongStringsAreWrittenWhole) {
  cSample s;
  s.m_Text.assign(9000, 'x');
  ASSERT_EQ(s.Save("long.dat"), 1);
  cSample back;
  ASSERT_EQ(back.Load("long.dat"), 1);
  EXPECT_EQ(back.m_Text, s.m_Text);
}

TEST_F(RecordTest, NamesThatDoNotFitThePathBufferAreRefused) {
  std::string name(300, 'n');
  EXPECT_EQ(DatOpenRead(name.c_str()), nullptr);
  cSample s;
  EXPECT_EQ(s.Save(name.c_str()), 0);
  EXPECT_EQ(DatOpenRead(nullptr), nullptr) << "opens \"err\", which does not exist";
  WriteFileBytes("err", Le32(421));
  FILE* fp = DatOpenRead("");
  EXPECT_NE(fp, nullptr);
  DatClose(fp);
}

TEST_F(RecordTest, FailedSaveKeepsTheOldFile) {
  cSample s;
  s.m_Int = 1;
  ASSERT_EQ(s.Save("keep.dat"), 1);
  std::vector<uint8_t> old = ReadFileBytes("keep.dat");
  // Folders standing where the temporary file goes make the write fail.
  BlockSaves("keep.dat");
  s.m_Int = 2;
  EXPECT_EQ(s.Save("keep.dat"), 0);
  EXPECT_EQ(ReadFileBytes("keep.dat"), old);
}

TEST_F(RecordTest, LoadNewestTakesTheHighestVersion) {
  cSample s;
  s.m_Int = 419;
  s.Save("st.vesk_419");
  s.m_Int = 421;
  s.Save("st.vesk_421");
  cSample back;
  ASSERT_EQ(back.LoadNewest("st.vesk", "vesk"), 1);
  EXPECT_EQ(back.m_Int, 421);
  EXPECT_EQ(back.LoadNewest("none.vesk", "vesk"), 0);
}

TEST_F(RecordTest, SurplusFieldsAndStringsAreSkipped) {
  // Eight fields for a record of seven: the eighth (4 bytes, the size of
  // field 0) is reported and skipped; so is a third string.
  cSample s;
  s.m_Int = 5;
  s.m_Text = "t";
  ASSERT_EQ(s.Save("s.dat"), 1);
  std::vector<uint8_t> b = ReadFileBytes("s.dat");
  b[4] = 8;
  std::vector<uint8_t> extra = Le32(1234);
  b.insert(b.begin() + 4 + 4 + 26, extra.begin(), extra.end());
  b[4 + 4 + 30] = 3;  // string count
  const std::vector<uint8_t> third = {4, 0, 0, 0, 'x', 'y', 'z', 0};
  b.insert(b.end(), third.begin(), third.end());
  WriteFileBytes("s.dat", b);
  LogOpen("report.txt");
  cSample back;
  EXPECT_EQ(back.Load("s.dat"), 1);
  EXPECT_EQ(back.m_Int, 5);
  EXPECT_EQ(back.m_Text, "t");
  EXPECT_EQ(SysRecordedCloseRequests(), 0);
  EXPECT_EQ(ReadLines("report.txt"), std::vector<std::string>{"err V[7] ( 7 , 24 )"});
}

TEST_F(RecordTest, SurplusEntriesOfManyRecordsCostOneLogLine) {
  // A list of records that all carry a surplus field and string, as a
  // crafted file would: one report line for the whole file, no close.
  cHolder h;
  h.m_Samples.resize(2000);
  ASSERT_EQ(h.Save("h.dat"), 1);
  std::vector<uint8_t> b = ReadFileBytes("h.dat");
  std::vector<uint8_t> out(b.begin(), b.begin() + 4 + 12 + 4);  // version, holder, list count
  for (int i = 0; i < 2000; ++i)
    out = Cat({out, Le32(9), std::vector<uint8_t>(26, 0), Le32(1), Le32(2), Le32(3), Le32(1), Le32(1), Le32(1)});
  out.insert(out.end(), b.begin() + 20 + 2000 * 42, b.end());
  WriteFileBytes("h.dat", out);
  LogOpen("report.txt");
  cHolder back;
  EXPECT_EQ(back.Load("h.dat"), 1);
  EXPECT_EQ(back.m_Samples.size(), 2000u);
  EXPECT_EQ(back.m_Samples[1999].m_Int, 0);
  EXPECT_EQ(SysRecordedCloseRequests(), 0);
  EXPECT_EQ(ReadLines("report.txt").size(), 1u);
}

// A read that runs out of memory (a loader thread's, say) is a failed
// load: no exception leaves Load and the file is closed.
TEST_F(RecordTest, RunningOutOfMemoryFailsTheLoadAndClosesTheFile) {
  struct cGreedy : cSample {
    void Read(FILE* fp) override {
      cSample::Read(fp);
      throw std::bad_alloc();
    }
  };
  cSample s;
  ASSERT_EQ(s.Save("s.dat"), 1);
  LogOpen("report.txt");
#ifndef _WIN32
  auto open_files = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
  };
  const auto before = open_files();
#endif
  cGreedy greedy;
  EXPECT_EQ(greedy.Load("s.dat"), 0);
#ifndef _WIN32
  EXPECT_EQ(open_files(), before);
#endif
  EXPECT_EQ(s.Save("s.dat"), 1);  // Windows replaces no file that is still open
  EXPECT_EQ(ReadLines("report.txt").size(), 1u);
  cSample back;
  EXPECT_EQ(back.Load("s.dat"), 1);  // the next file reads as usual
}

// Corrupted files: the read stops and reports failure, without a fault,
// a long loop or an allocation beyond the file's size.
TEST_F(RecordTest, TruncatedFilesFailAtEveryOffset) {
  cHolder h;
  h.m_Samples.resize(2);
  h.m_Samples[0].m_Name = "abc";
  h.m_Optional = std::make_shared<cSample>();
  h.m_Bytes = {1, 2};
  h.m_Ints = {3};
  ASSERT_EQ(h.Save("full.dat"), 1);
  std::vector<uint8_t> full = ReadFileBytes("full.dat");
  for (size_t n = 0; n < full.size(); ++n) {
    WriteFileBytes("cut.dat", std::vector<uint8_t>(full.begin(), full.begin() + n));
    cHolder back;
    EXPECT_EQ(back.Load("cut.dat"), 0) << "cut at " << n;
  }
  cHolder back;
  EXPECT_EQ(back.Load("full.dat"), 1);
}

struct cCorruption {
  const char* name;
  std::vector<uint8_t> bytes;
};

TEST_F(RecordTest, MalformedCountsAndStringsFail) {
  const std::vector<uint8_t> version = Le32(421);
  const std::vector<uint8_t> holder_fields = Cat({Le32(1), Le32(5), Le32(0)});
  const std::vector<cCorruption> cases = {
      {"huge field count", Cat({version, Le32(0xFFFFFFFF), Le32(5)})},
      {"huge string count", Cat({version, Le32(1), Le32(5), Le32(0x40000000)})},
      {"huge list count", Cat({version, holder_fields, Le32(0x7FFFFFFF)})},
      {"huge byte list", Cat({version, holder_fields, Le32(0), Le32(0), Le32(0xFFFFFF00)})},
      {"huge int list", Cat({version, holder_fields, Le32(0), Le32(0), Le32(0), Le32(0x10000000)})},
      {"string length beyond the file",
       Cat({version, holder_fields, Le32(1), Le32(0), Le32(2), Le32(0x7FFFFFFF), {'a', 0}})},
      {"string length 0", Cat({version, holder_fields, Le32(1), Le32(0), Le32(1), Le32(0)})},
      {"string without a zero byte",
       Cat({version, holder_fields, Le32(1), Le32(0), Le32(1), Le32(3), {'a', 'b', 'c'}, Le32(0),
            Le32(0), Le32(0)})},
  };
  for (const cCorruption& c : cases) {
    WriteFileBytes("bad.dat", c.bytes);
    cHolder back;
    EXPECT_EQ(back.Load("bad.dat"), 0) << c.name;
    EXPECT_LE(back.m_Samples.size(), 1u) << c.name;
  }
  // A non-zero count for a record that registers no fields or no strings.
  WriteFileBytes("bad.dat", Cat({version, Le32(1), Le32(5), Le32(0)}));
  cEmpty e;
  EXPECT_EQ(e.Load("bad.dat"), 0);
  WriteFileBytes("bad.dat", Cat({version, Le32(0), Le32(1), Le32(1)}));
  EXPECT_EQ(e.Load("bad.dat"), 0);
}

TEST_F(RecordTest, ExactListKeepsPresentElementsAndFitsTheCount) {
  // A list of three written by a version-150 writer lacks m_Late.
  cVector<cSample> list(3);
  for (auto& s : list) s.m_Int = 5;
  DatSetVersion(150, 0);
  FILE* fp = DatOpenWrite("list.dat");
  ASSERT_NE(fp, nullptr);
  DatWriteRecordList(fp, list);
  ASSERT_EQ(DatClose(fp), 1);
  DatSetVersion(kDataVersion, 0);

  cVector<cSample> target(1);
  target[0].m_Late = 1;
  fp = DatOpenRead("list.dat");
  ASSERT_EQ(DatReadRecordListExact(fp, target), 1);
  DatClose(fp);
  ASSERT_EQ(target.size(), 3u);
  EXPECT_EQ(target[0].m_Int, 5);
  EXPECT_EQ(target[0].m_Late, 1) << "a present element is read over, not replaced";
  EXPECT_EQ(target[2].m_Late, 77) << "an appended element holds the class defaults";

  cVector<cSample> longer(6);
  fp = DatOpenRead("list.dat");
  ASSERT_EQ(DatReadRecordListExact(fp, longer), 1);
  DatClose(fp);
  EXPECT_EQ(longer.size(), 3u);
}

}  // namespace
