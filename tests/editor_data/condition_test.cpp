// Conditions and key conditions: stored bytes, the upgrades of older files,
// comparison and the key list.
#include "editor/data/condition.h"

#include <gtest/gtest.h>

#include "tests/editor_data/entry_test_support.h"

namespace {

// Fixture for the condition tests; ReadFileBytes, Cat, Le32, Zeros, SaveAtVersion and
// ExpectEveryTruncationFails are used unqualified below, so they come from cEntryTest or its
// support header.
class ConditionTest : public cEntryTest {};

TEST_F(ConditionTest, DefaultConditionBytes) {
  cEdCondition c;
  ASSERT_EQ(c.Save("c.dat"), 1);
  // A default condition is stored as the version word 421, a field count of 17, 28 zero bytes of
  // field data and a closing zero word. FieldOrderOfAFullCondition shows how the 17 fields add up
  // to those 28 bytes.
  EXPECT_EQ(ReadFileBytes("c.dat"), Cat({Le32(421), Le32(17), Zeros(28), Le32(0)}));
}

TEST_F(ConditionTest, FieldOrderOfAFullCondition) {
  cEdCondition c;
  // Each value is distinct, so every field can be located in the expected bytes. For example,
  // m_Value 0x01020304 appears as 4,3,2,1 right after the kind byte.
  c.m_Kind = 4, c.m_Value = 0x01020304, c.m_RandMin = -1, c.m_RandMax = 2, c.m_Object = 1;
  c.m_Status = 3, c.m_LeftType = 1, c.m_VarScope = 1, c.m_VarNo = 0x0506, c.m_RightType = 3;
  c.m_RightObject = 2, c.m_RightStatus = 7, c.m_RightVarScope = 1, c.m_RightVarNo = -2;
  c.m_Compare = 5, c.m_Percent = 1, c.m_Direction = 6;
  ASSERT_EQ(c.Save("c.dat"), 1);
  // Field layout: kind (1 byte), value, RandMin and RandMax (4 bytes each), then one byte each for
  // object, status, left type and variable scope, a 2-byte VarNo (0x0506 is stored as 6,5), one
  // byte each for the right-hand type, object, status and scope, a 2-byte RightVarNo (-2 is stored
  // as FE FF), and finally compare, percent and direction. That totals 5+4+4+10+2+3 = 28 bytes.
  EXPECT_EQ(ReadFileBytes("c.dat"), Cat({Le32(421),
                                         Le32(17),
                                         {4, 4, 3, 2, 1},
                                         Le32(0xFFFFFFFF),
                                         Le32(2),
                                         {1, 3, 1, 1, 6, 5, 3, 2, 7, 1},
                                         {0xFE, 0xFF},
                                         {5, 1, 6},
                                         Le32(0)}));
  cEdCondition back;
  ASSERT_EQ(back.Load("c.dat"), 1);
  EXPECT_EQ(back, c);
  // Changing only the last field must break equality, so operator== compares every field through
  // m_Direction.
  back.m_Direction = 0;
  EXPECT_NE(back, c);
}

TEST_F(ConditionTest, DefaultKeyConditionBytes) {
  cEdKeyCondition k;
  ASSERT_EQ(k.Save("k.dat"), 1);
  // A default key condition stores 5 fields in 7 bytes, a zero word, and then a key count of 19
  // followed by 19 zero key bytes.
  EXPECT_EQ(ReadFileBytes("k.dat"), Cat({Le32(421), Le32(5), Zeros(7), Le32(0), Le32(19), Zeros(19)}));
}

// Conditions written as a program of an older version would, read back
// with that version's upgrades.
TEST_F(ConditionTest, UpgradesOfOlderFiles) {
  // Each row holds the version the file is written at, the fields stored, and the four fields
  // expected after Load has applied that version's upgrades.
  struct Case {
    int version;
    int kind, object, status, compare, right_type, right_object, right_status;
    int want_kind, want_status, want_compare, want_right_status;
  } cases[] = {
      // The distance condition moved from kind 5 to 7; other kinds stay.
      {159, 5, 0, 6, 0, 0, 0, 0, 7, 6, 0, 0},
      {159, 4, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0},
      // "standing on a block" had its comparison inverted.
      {160, 6, 0, 2, 0, 0, 0, 0, 6, 2, 1, 0},
      {160, 6, 0, 2, 1, 0, 0, 0, 6, 2, 0, 0},
      {160, 6, 0, 1, 0, 0, 0, 0, 6, 1, 0, 0},
      {161, 6, 0, 2, 0, 0, 0, 0, 6, 2, 0, 0},
      // Status items inserted at 10 and at 5, on either side.
      {167, 4, 0, 10, 0, 0, 0, 0, 4, 12, 0, 0},
      {167, 4, 1, 5, 0, 0, 0, 0, 4, 6, 0, 0},
      {167, 4, 2, 10, 0, 0, 0, 0, 4, 10, 0, 0},
      {167, 4, 0, 4, 0, 2, 1, 10, 4, 4, 0, 12},
      {167, 4, 0, 4, 0, 2, 2, 10, 4, 4, 0, 10},
      {167, 4, 0, 4, 0, 1, 1, 10, 4, 4, 0, 10},
      {202, 4, 0, 5, 0, 2, 0, 9, 4, 6, 0, 10},
      {203, 4, 0, 5, 0, 0, 0, 0, 4, 5, 0, 0},
      // A character state inserted at 6.
      {209, 5, 0, 6, 0, 0, 0, 0, 5, 7, 0, 0},
      {209, 5, 2, 6, 0, 0, 0, 0, 5, 6, 0, 0},
      {210, 5, 0, 6, 0, 0, 0, 0, 5, 6, 0, 0},
      // Byte fields are signed: a stored 200 is below every bound.
      {150, -56, 0, 0, 0, 0, 0, 0, -56, 0, 0, 0},
  };
  // Assigning int8_t(t.kind) makes 200 wrap to -56, so the last row checks that signed bytes fall
  // below every upgrade threshold and are left alone.
  for (const Case& t : cases) {
    cEdCondition c;
    c.m_Kind = int8_t(t.kind), c.m_Object = int8_t(t.object), c.m_Status = int8_t(t.status);
    c.m_Compare = int8_t(t.compare), c.m_RightType = int8_t(t.right_type);
    c.m_RightObject = int8_t(t.right_object), c.m_RightStatus = int8_t(t.right_status);
    // Each case writes its own file at its own version, so the upgrades from one row cannot leak
    // into the next.
    SaveAtVersion(c, t.version, "old.dat");
    cEdCondition back;
    ASSERT_EQ(back.Load("old.dat"), 1);
    // The trace is declared inside the loop, so a failure reports the version, kind and status of
    // the row that failed.
    SCOPED_TRACE(testing::Message() << "version " << t.version << " kind " << t.kind << " status "
                                    << t.status);
    EXPECT_EQ(back.m_Kind, t.want_kind);
    EXPECT_EQ(back.m_Status, t.want_status);
    EXPECT_EQ(back.m_Compare, t.want_compare);
    EXPECT_EQ(back.m_RightStatus, t.want_right_status);
  }
}

// Seven fields at version 109: a 1-byte kind, a 4-byte value 40, two 2-byte values (0x7777 and
// 0x6666), and compare 2, percent 1, direction 4. The two 2-byte values must not reach m_Object or
// m_VarNo, which both stay 0.
TEST_F(ConditionTest, Version109HoldsTwoDiscardedValues) {
  // kind, value, two 2-byte values, comparison, percentage, direction.
  WriteFileBytes("old.dat",
                 Cat({Le32(109), Le32(7), {3}, Le32(40), Le16(0x7777), Le16(0x6666), {2, 1, 4}, Le32(0)}));
  cEdCondition c;
  ASSERT_EQ(c.Load("old.dat"), 1);
  cEdCondition want;
  want.m_Kind = 3, want.m_Value = 40, want.m_Compare = 2, want.m_Percent = 1, want.m_Direction = 4;
  EXPECT_EQ(c, want);
  EXPECT_EQ(c.m_Object, 0);
  EXPECT_EQ(c.m_VarNo, 0);
}

// Six fields at version 42: kind 1, value 9, two 2-byte zeros, compare 3 and direction 2.
// Direction is the last stored byte here, with no percent byte before it.
TEST_F(ConditionTest, Version42HasNoPercentage) {
  WriteFileBytes("old.dat", Cat({Le32(42), Le32(6), {1}, Le32(9), Le16(0), Le16(0), {3, 2}, Le32(0)}));
  cEdCondition c;
  c.m_Percent = 1;  // a field the file lacks keeps its value
  ASSERT_EQ(c.Load("old.dat"), 1);
  EXPECT_EQ(c.m_Kind, 1);
  EXPECT_EQ(c.m_Value, 9);
  EXPECT_EQ(c.m_Compare, 3);
  EXPECT_EQ(c.m_Percent, 1);
  EXPECT_EQ(c.m_Direction, 2);
}

// The file holds only 5 keys, fewer than the 19 a default has. Saving them back gives identical
// bytes, so Save writes m_Keys at its current length without padding it.
TEST_F(ConditionTest, KeyListIsWrittenAsHeldAndResetToNineteen) {
  WriteFileBytes("k.dat",
                 Cat({Le32(421), Le32(5), {1, 3, 0, 9, 0, 0, 2}, Le32(0), Le32(5), {1, 2, 0, 1, 2}}));
  cEdKeyCondition k;
  ASSERT_EQ(k.Load("k.dat"), 1);
  EXPECT_EQ(k.m_TimeMin, 3);
  EXPECT_EQ(k.m_TimeMax, 9);
  EXPECT_EQ(k.m_KeyCondType, 2);
  ASSERT_EQ(k.m_Keys.size(), 5u);
  ASSERT_EQ(k.Save("k2.dat"), 1);
  EXPECT_EQ(ReadFileBytes("k2.dat"), ReadFileBytes("k.dat"));

  cEdKeyCondition full;
  EXPECT_NE(k, full);
  // Reset keeps the keys already present, pads the list with zeros to 19 entries and clears the
  // times.
  k.Reset();
  EXPECT_EQ(k.m_Keys, cVector<uint8_t>({1, 2, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(k.m_TimeMin, 0);
  k.m_Keys.resize(30, 1);
  // A 30-key list is cut back to 19, so Reset fixes the key list at exactly 19 entries whatever
  // its length before.
  k.Reset();
  EXPECT_EQ(k.m_Keys.size(), 19u);
}

TEST_F(ConditionTest, KeyConditionsCompareTheirKeys) {
  cEdKeyCondition a, b;
  EXPECT_EQ(a, b);
  // Index 18 is the last of the 19 default keys; equality checks keys as well as the scalar
  // fields.
  b.m_Keys[18] = 1;
  EXPECT_NE(a, b);
  b = a;
  b.m_NoTimeMax = 1;
  EXPECT_NE(a, b);
  // A copy-constructed key condition compares equal to its source.
  cEdKeyCondition c(b);
  EXPECT_EQ(c, b);
}

TEST_F(ConditionTest, TruncatedFilesFail) {
  cEdCondition c;
  c.m_Kind = 7;
  ASSERT_EQ(c.Save("c.dat"), 1);
  ExpectEveryTruncationFails<cEdCondition>(ReadFileBytes("c.dat"));
  cEdKeyCondition k;
  ASSERT_EQ(k.Save("k.dat"), 1);
  ExpectEveryTruncationFails<cEdKeyCondition>(ReadFileBytes("k.dat"));
  // A key count the file cannot hold.
  WriteFileBytes("k.dat", Cat({Le32(421), Le32(5), Zeros(7), Le32(0), Le32(0x7FFFFFFF), {1}}));
  EXPECT_EQ(k.Load("k.dat"), 0);
}

TEST(ConditionTables, Sizes) {
  // The table sizes are fixed; KeyConditionKeyNames must have exactly one name per key state.
  EXPECT_EQ(CondKindNames.size(), 8u);
  EXPECT_EQ(CondKindNames[7], "距離条件");
  EXPECT_EQ(CompareNames.size(), 6u);
  EXPECT_EQ(DistanceDirNames.size(), 7u);
  EXPECT_EQ(KeyConditionKeyNames.size(), size_t(kKeyStateCount));
  EXPECT_EQ(KeyConditionKeyNames[11], "Z");
}

}  // namespace
