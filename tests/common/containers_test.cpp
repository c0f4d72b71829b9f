// Guarded access and the vector helpers.
#include "common/containers.h"

#include <gtest/gtest.h>

#include "common/log.h"
#include "common/platform.h"
#include "tests/support/test_support.h"

namespace {

// A 76-byte element lets the log line show the element size as 76.
struct cRecord76 {
  char bytes[76];
};

class ContainersTest : public cTempDirTest {
 protected:
  // The report log is opened in the temporary folder so each test can read its lines back.
  void SetUp() override {
    cTempDirTest::SetUp();
    ASSERT_EQ(LogOpen("report.txt"), 1);
  }
};

// A bad index writes "err V[index] ( size , element size )", counts one close request and hands
// back element 0.
TEST_F(ContainersTest, BadIndexLogsClosesAndReturnsElementZero) {
  cVector<cRecord76> v(3);
  v[0].bytes[0] = 'z';
  EXPECT_EQ(&v.At(-1), &v[0]);
  EXPECT_EQ(&v.At(3), &v[0]);
  EXPECT_EQ(&v.At(2), &v[2]);
  EXPECT_EQ(SysRecordedCloseRequests(), 2);
  std::vector<std::string> lines = ReadLines("report.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "err V[-1] ( 3 , 76 )");
  EXPECT_EQ(lines[1], "err V[3] ( 3 , 76 )");
}

TEST_F(ContainersTest, EmptyVectorRaisesOutOfRange) {
  cVector<int> v;
  // An empty vector has no element 0 to fall back on, so the bad index throws instead.
  EXPECT_THROW(v.At(0), std::out_of_range);
}

TEST_F(ContainersTest, ListFailuresShareOneStaticElement) {
  cList<int> l = {1, 2, 3};
  EXPECT_EQ(l.At(1), 2);
  // Every bad index of a list returns the same static element, and the log marks it L with the int
  // size 4.
  int& a = l.At(5);
  int& b = l.At(-2);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(ReadLines("report.txt").at(0), "err L[5] ( 3 , 4 )");
  l.Resize(1);
  EXPECT_EQ(l.Size(), 1);
}

TEST_F(ContainersTest, VectorHelpers) {
  cVector<int> v = {1, 2, 3};
  // An index past the end appends. EraseAt out of range and an EraseCount that runs short both
  // return 0.
  v.InsertAt(10, 9);  // past the end appends
  EXPECT_EQ(v, (cVector<int>{1, 2, 3, 9}));
  v.InsertAt(0, 0);
  EXPECT_EQ(v, (cVector<int>{0, 1, 2, 3, 9}));
  EXPECT_EQ(v.EraseAt(7), 0);
  EXPECT_EQ(v.EraseAt(0), 1);
  EXPECT_EQ(v.EraseCount(2, 5), 0);  // runs out after two
  EXPECT_EQ(v, (cVector<int>{1, 2}));
  int x = 0, y = 0;
  cVector<int*> ptrs = {&x, &y, &x};
  // All matches of &x are removed, leaving only &y, and the call returns 1 rather than the count.
  EXPECT_EQ(ptrs.Remove(&x), 1);
  EXPECT_EQ(ptrs.size(), 1u);
  EXPECT_EQ(SysRecordedCloseRequests(), 0);
}

}  // namespace
