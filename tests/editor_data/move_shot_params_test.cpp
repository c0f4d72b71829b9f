// The move and shot parameter blocks: exact bytes, upgrades of older files
// by version threshold, repair against the database, equality and copies,
// and damaged input.
#include "editor/data/move_shot_params.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "editor/data/database.h"
#include "tests/support/test_support.h"

namespace {

// Joins byte vectors in the order given, so a whole file can be spelled out from its parts.
std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Resets the data version and the database both before and after each test, so a test that writes
// an old version or resizes the effect list leaves nothing behind for the next one.
class MoveShotTest : public cTempDirTest {
 public:
  void SetUp() override {
    cTempDirTest::SetUp();
    DatSetVersion(kDataVersion, 0);
    Database.SetDefaults();
  }
  void TearDown() override {
    DatSetVersion(kDataVersion, 0);
    Database.SetDefaults();
    cTempDirTest::TearDown();
  }
  // Saves a record as a file of the given version (its own registration).
  template <class T>
  void SaveAt(int version, T& record, const char* path) {
    // If the save fails, the ASSERT returns before the version is put back; TearDown then restores
    // it.
    DatSetVersion(version, 0);
    ASSERT_EQ(record.Save(path), 1);
    DatSetVersion(kDataVersion, 0);
  }
};

// Every registered byte of a record, in registration order.
std::vector<uint8_t*> FieldBytes(cRecord& r) {
  // Registers at the current version first, so the descriptors point into r itself; each returned
  // pointer stands for one byte, field after field, with m_Size times m_Count bytes per field.
  r.RegisterFields(DatVersion);
  std::vector<uint8_t*> bytes;
  for (const cFieldDesc& f : r.Fields())
    for (int i = 0; i < f.m_Size * f.m_Count; ++i) bytes.push_back(static_cast<uint8_t*>(f.m_pAddress) + i);
  return bytes;
}

TEST_F(MoveShotTest, DefaultMoveHasTheDocumentedBytes) {
  cEdMove move;
  ASSERT_EQ(move.Save("m.dat"), 1);
  // Version 421 and a field count of 32, then the 52 field bytes, then a string count of 0.
  std::vector<uint8_t> expected = Cat({
      Le32(421),
      Le32(32),
      {0, 0, 0, 0, 0, 0},              // direction type, direction, angle, clone angle
      {1, 1, 1},                       // angle flip, use target X, use target Y
      {0, 0, 0, 0, 0, 0, 0, 0},        // targets in blocks and dots
      {0, 1, 0, 0, 1, 0, 1, 0, 0},     // target type .. keep facing
      {0, 10, 0, 0, 0, 0, 0, 0, 0},    // speed type, speed 10, clone speed, distance, clone
      {0, 0, 0, 0, 0, 0},              // unit, radius, clone radius, inertia
      {0, 0},                          // max speed
      {0, 0, 0, 0, 0, 0, 0xF0, 0x3F},  // turn correction 1.0 as a double
      {0},                             // no move anime
      Le32(0),
  });
  EXPECT_EQ(ReadFileBytes("m.dat"), expected);
  // The registered fields add up to exactly the 52 bytes written, so no registered byte is left
  // out of the file.
  EXPECT_EQ(FieldBytes(move).size(), 52u);
}

TEST_F(MoveShotTest, DefaultShotHasTheDocumentedBytes) {
  cEdShot shot;
  ASSERT_EQ(shot.Save("s.dat"), 1);
  // 91 field bytes follow the version and a field count of 58, all zero but the four set below.
  std::vector<uint8_t> fields(91, 0);
  fields[14] = 1;  // m_AngleFlip
  fields[27] = 1;  // m_FlipX
  fields[33] = 1;  // m_SameFaction
  fields[36] = 1;  // m_Giant
  EXPECT_EQ(ReadFileBytes("s.dat"), Cat({Le32(421), Le32(58), fields, Le32(0)}));
}

// Registering at a version gives that version's field list: the move goes from 28 to 29 at 158, 30
// at 159 and 32 at 162; the shot goes from 52 to 53 at 158, 54 at 197, 55 at 211 and 58 at 213.
TEST_F(MoveShotTest, FieldCountsFollowTheVersionThresholds) {
  struct Case {
    int version, move_fields, shot_fields;
  } cases[] = {{100, 28, 52}, {157, 28, 52}, {158, 29, 53}, {159, 30, 53}, {161, 30, 53},
               {162, 32, 53}, {196, 32, 53}, {197, 32, 54}, {210, 32, 54}, {211, 32, 55},
               {212, 32, 55}, {213, 32, 58}, {421, 32, 58}};
  for (const Case& c : cases) {
    cEdMove move;
    cEdShot shot;
    move.RegisterFields(c.version);
    shot.RegisterFields(c.version);
    EXPECT_EQ(move.Fields().Size(), c.move_fields) << c.version;
    EXPECT_EQ(shot.Fields().Size(), c.shot_fields) << c.version;
  }
}

TEST_F(MoveShotTest, OldMovesAreUpgraded) {
  cEdMove old;
  SaveAt(157, old, "m157.dat");
  cEdMove back;
  // These are set on the reader before it reads, so the checks below show that the load resets
  // them, not merely that the file lacks them.
  back.m_Unit = 1;  // values held before the read do not survive the upgrade
  back.m_KeepFacing = 1;
  back.m_NoMoveAnime = 1;
  ASSERT_EQ(back.Load("m157.dat"), 1);
  EXPECT_EQ(back.m_AngleFlip, 0) << "a new move has 1, a version-157 move reads 0";
  EXPECT_EQ(back.m_Unit, 0);
  EXPECT_EQ(back.m_KeepFacing, 0);
  EXPECT_EQ(back.m_NoMoveAnime, 0);
  // The default speed 10 and turn correction 1.0 come back through the version-157 layout.
  EXPECT_EQ(back.m_Speed, 10);
  EXPECT_EQ(back.m_TurnCorrection, 1.0);

  cEdMove newer;
  newer.m_Unit = 1;
  SaveAt(159, newer, "m159.dat");
  cEdMove back159;
  back159.m_KeepFacing = 1;
  // The version-159 layout brings m_Unit back, while m_KeepFacing, held on the reader before the
  // read, is still reset to 0.
  ASSERT_EQ(back159.Load("m159.dat"), 1);
  EXPECT_EQ(back159.m_AngleFlip, 1);
  EXPECT_EQ(back159.m_Unit, 1);
  EXPECT_EQ(back159.m_KeepFacing, 0);
}

// Each case writes `stored` at its version, sets `held` on a fresh reader, loads and runs `check`;
// the upgrades shown turn on the versions 158, 197, 212 and 213.
TEST_F(MoveShotTest, OldShotsAreUpgraded) {
  struct Case {
    const char* what;
    int version;
    std::function<void(cEdShot&)> stored;  // set before the file is written
    std::function<void(cEdShot&)> held;    // set on the reader before it reads
    std::function<void(const cEdShot&)> check;
  } cases[] = {
      {"157 drops the angle flip", 157, [](cEdShot&) {}, [](cEdShot&) {},
       [](const cEdShot& s) { EXPECT_EQ(s.m_AngleFlip, 0); }},
      {"158 keeps the angle flip", 158, [](cEdShot&) {}, [](cEdShot&) {},
       [](const cEdShot& s) { EXPECT_EQ(s.m_AngleFlip, 1); }},
      {"196 copies the player fail flag", 196, [](cEdShot& s) { s.m_FailIfPlayer = 1; }, [](cEdShot&) {},
       [](const cEdShot& s) { EXPECT_EQ(s.m_FailIfEnemy, 1); }},
      {"197 keeps the enemy fail flag", 197, [](cEdShot& s) { s.m_FailIfPlayer = 1; }, [](cEdShot&) {},
       [](const cEdShot& s) { EXPECT_EQ(s.m_FailIfEnemy, 0); }},
      {"211 homing type 5 syncs", 211, [](cEdShot& s) { s.m_MoveType = 5; }, [](cEdShot&) {},
       [](const cEdShot& s) { EXPECT_EQ(s.m_ScrollSync, 1); }},
      {"200 homing type 4 syncs", 200, [](cEdShot& s) { s.m_MoveType = 4; }, [](cEdShot&) {},
       [](const cEdShot& s) { EXPECT_EQ(s.m_ScrollSync, 1); }},
      {"211 wave does not sync", 211,
       [](cEdShot& s) {
         // A wave (move type 8) stored with the sync on reads back 0 from a version-211 file, so
         // the upgrade sets the sync for types 4 and 5 and clears it for this one.
         s.m_MoveType = 8;
         s.m_ScrollSync = 1;
       },
       [](cEdShot&) {}, [](const cEdShot& s) { EXPECT_EQ(s.m_ScrollSync, 0); }},
      {"212 keeps the stored sync", 212, [](cEdShot& s) { s.m_MoveType = 5; }, [](cEdShot&) {},
       [](const cEdShot& s) { EXPECT_EQ(s.m_ScrollSync, 0); }},
      {"212 clears the acceleration", 212, [](cEdShot&) {},
       [](cEdShot& s) {
         // These values sit on the reader, not in the file; loading a version-212 file clears
         // them.
         s.m_UseAccel = 1;
         s.m_Accel = 5;
         s.m_CloneAccel = 6;
       },
       [](const cEdShot& s) {
         EXPECT_EQ(s.m_UseAccel, 0);
         EXPECT_EQ(s.m_Accel, 0);
         EXPECT_EQ(s.m_CloneAccel, 0);
       }},
      {"213 keeps the acceleration", 213,
       [](cEdShot& s) {
         // A negative clone acceleration checks that the sign survives the round trip.
         s.m_UseAccel = 1;
         s.m_Accel = 5;
         s.m_CloneAccel = -6;
       },
       [](cEdShot&) {},
       [](const cEdShot& s) {
         EXPECT_EQ(s.m_UseAccel, 1);
         EXPECT_EQ(s.m_Accel, 5);
         EXPECT_EQ(s.m_CloneAccel, -6);
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    cEdShot stored;
    c.stored(stored);
    // SaveAt switches the version only for the write; the load below runs at the current version.
    SaveAt(c.version, stored, "s.dat");
    cEdShot back;
    c.held(back);
    ASSERT_EQ(back.Load("s.dat"), 1);
    c.check(back);
  }
}

TEST_F(MoveShotTest, ShotsAreRepairedAgainstTheEffectList) {
  // With three effects, the effect numbers kept here are 0 to 2.
  Database.m_vEffect.resize(3);
  struct Case {
    int8_t giant, giant_after;
    int16_t effect, effect_after;
  } cases[] = {
      {0, 1, -1, 0}, {int8_t(200), 1, 0, 0}, {-1, 1, 2, 2},
      {1, 1, 3, 0},  {10, 10, 32767, 0},     {127, 127, 1, 1},
  };
  // A giant value below 1 becomes 1 (0, 200 read as -56, and -1), while 1, 10 and 127 stay; an
  // effect outside 0 to 2 becomes 0, so -1, 3 and 32767 are cleared while 0, 1 and 2 stay.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.giant) << " " << c.effect);
    cEdShot shot;
    shot.m_Giant = c.giant;
    shot.m_Effect = c.effect;
    ASSERT_EQ(shot.Save("s.dat"), 1);
    std::vector<uint8_t> bytes = ReadFileBytes("s.dat");
    // Version word, field count, 91 field bytes and the string count.
    ASSERT_EQ(bytes.size(), 4u + 4 + 91 + 4);
    // Byte 36 of the fields is m_Giant and bytes 77 and 78 are m_Effect, low byte first; the saved
    // bytes already hold the repaired values, so Save repairs before it writes.
    EXPECT_EQ(int8_t(bytes[8 + 36]), c.giant_after) << "written repaired";
    EXPECT_EQ(int16_t(bytes[8 + 77] | bytes[8 + 78] << 8), c.effect_after);

    // A file holding the bad values reads repaired too.
    bytes[8 + 36] = uint8_t(c.giant);
    // The bad values are patched into the file bytes directly, past Save's repair, so this half
    // checks the repair done by Load.
    bytes[8 + 77] = uint8_t(c.effect);
    bytes[8 + 78] = uint8_t(uint16_t(c.effect) >> 8);
    WriteFileBytes("bad.dat", bytes);
    cEdShot back;
    ASSERT_EQ(back.Load("bad.dat"), 1);
    EXPECT_EQ(back.m_Giant, c.giant_after);
    EXPECT_EQ(back.m_Effect, c.effect_after);
  }
}

// Fills every registered byte with a distinct pattern (doubles get a real
// number, since a NaN never compares equal).
template <class T>
void Populate(T& r) {
  // Counting from 1 gives every byte its own value while there are fewer than 256 bytes; the
  // move's 52 and the shot's 91 both fit.
  uint8_t value = 1;
  for (uint8_t* b : FieldBytes(r)) *b = value++;
}

TEST_F(MoveShotTest, PopulatedBlocksRoundTrip) {
  // 300 effects make 299 a number the repair keeps; m_Giant 5 is likewise kept, so after the
  // repair the loaded shot still equals the populated one.
  Database.m_vEffect.resize(300);
  cEdMove move;
  Populate(move);
  move.m_TurnCorrection = 2.5;
  ASSERT_EQ(move.Save("m.dat"), 1);
  cEdMove move_back;
  ASSERT_EQ(move_back.Load("m.dat"), 1);
  EXPECT_EQ(move_back, move);

  cEdShot shot;
  Populate(shot);
  shot.m_Giant = 5;
  shot.m_Effect = 299;
  ASSERT_EQ(shot.Save("s.dat"), 1);
  cEdShot shot_back;
  ASSERT_EQ(shot_back.Load("s.dat"), 1);
  EXPECT_EQ(shot_back, shot);
}

// Every registered byte takes part in the comparison, and a copy owns its
// own fields.
template <class T>
void CheckEveryFieldCompares() {
  // Each pass flips bit 0x40 of one byte; FieldBytes re-registers on the object it is given, so
  // the pointers land in that object and never in base.
  T base;
  size_t count = FieldBytes(base).size();
  for (size_t i = 0; i < count; ++i) {
    T copy = base;
    EXPECT_EQ(copy, base);
    *FieldBytes(copy)[i] ^= 0x40;
    EXPECT_NE(copy, base) << "byte " << i;
    // Flipping a byte of the assigned block must leave copy unchanged, which fails if assignment
    // shares any field storage with its source.
    T assigned;
    assigned = copy;
    EXPECT_EQ(assigned, copy);
    *FieldBytes(assigned)[i] ^= 0x40;
    EXPECT_NE(assigned, copy) << "an assigned block shares nothing with its source";
  }
}

TEST_F(MoveShotTest, EveryFieldTakesPartInEqualityAndCopies) {
  CheckEveryFieldCompares<cEdMove>();
  CheckEveryFieldCompares<cEdShot>();
}

TEST_F(MoveShotTest, DamagedBlocksFailTheLoad) {
  cEdShot shot;
  ASSERT_EQ(shot.Save("s.dat"), 1);
  std::vector<uint8_t> good = ReadFileBytes("s.dat");
  // Every prefix, from the empty file up to one byte short, must fail the load.
  for (size_t size = 0; size < good.size(); ++size) {
    WriteFileBytes("cut.dat", std::vector<uint8_t>(good.begin(), good.begin() + size));
    cEdShot back;
    EXPECT_EQ(back.Load("cut.dat"), 0) << "cut at " << size;
  }
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool move_too;  // the bytes are as damaged for a move
  } cases[] = {
      {"huge field count", Cat({Le32(421), Le32(0xFFFFFFFF)}), true},
      {"field count beyond the file", Cat({Le32(421), Le32(59), std::vector<uint8_t>(91, 0), Le32(0)}),
       false},
      {"strings for a block that has none",
       Cat({Le32(421), Le32(58), std::vector<uint8_t>(91, 0), Le32(1), Le32(1)}), false},
      {"huge string count", Cat({Le32(421), Le32(0), Le32(0x7FFFFFFF)}), true},
      {"strings for a move", Cat({Le32(421), Le32(0), Le32(1), Le32(1)}), true},
  };
  // Each case is loaded as a shot; only the ones marked move_too are also loaded as a move, since
  // the others are built on the shot's 58-field layout.
  for (auto& c : cases) {
    WriteFileBytes("bad.dat", c.bytes);
    cEdShot back;
    EXPECT_EQ(back.Load("bad.dat"), 0) << c.what;
    cEdMove move;
    if (c.move_too) {
      EXPECT_EQ(move.Load("bad.dat"), 0) << c.what;
    }
  }
}

// Out-of-range kinds or indices give an empty spec: no label and a maximum of 0.
TEST_F(MoveShotTest, ParameterSpecsAreLookedUpSafely) {
  EXPECT_EQ(FormationParamSpec(3, 1).m_strLabel, "列の数");
  EXPECT_EQ(FormationParamSpec(3, 1).m_nMin, 1);
  EXPECT_EQ(FormationParamSpec(3, 1).m_nMax, 50);
  EXPECT_EQ(FormationParamSpec(5, 0).m_nDefault, 6);
  EXPECT_EQ(ShotMoveParamSpec(8, 2).m_strLabel, "開始角度");
  EXPECT_EQ(ShotMoveParamSpec(8, 2).m_nMax, 359);
  EXPECT_EQ(ShotMoveParamSpec(7, 1).m_nDefault, 999);
  struct Case {
    int kind, i;
  } outside[] = {{-1, 0}, {6, 0}, {0, 3}, {0, -1}, {127, 1}, {-128, 2}};
  // Kinds -1, 6, 127 and -128 fall outside the formation kinds, and indices 3 and -1 fall outside
  // kind 0's parameters.
  for (const Case& c : outside) {
    EXPECT_TRUE(FormationParamSpec(c.kind, c.i).m_strLabel.empty());
    EXPECT_EQ(FormationParamSpec(c.kind, c.i).m_nMax, 0);
  }
  // Parameter counts differ by kind: kind 8 has a third parameter, kind 4 does not.
  EXPECT_TRUE(ShotMoveParamSpec(10, 0).m_strLabel.empty());
  EXPECT_TRUE(ShotMoveParamSpec(4, 2).m_strLabel.empty());
}

}  // namespace
