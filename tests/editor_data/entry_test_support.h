// Helpers shared by the tests of conditions, flows, commands and palette
// entries: byte building, writing a record as an older version would, and a
// fixture that restores the data version.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "common/dat_file.h"
#include "common/record.h"
#include "editor/data/database.h"
#include "editor/data/flow.h"
#include "editor/data/palette_entry.h"
#include "tests/support/test_support.h"

inline std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
inline std::vector<uint8_t> Zeros(size_t n) { return std::vector<uint8_t>(n, 0); }
inline std::vector<uint8_t> Le16(int v) { return {uint8_t(v), uint8_t(v >> 8)}; }

// Each test in a fresh folder, with the data version of this program, the
// default database, no known palette lists and no test-play filter before
// and after it.
class cEntryTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    Restore();
  }
  void TearDown() override {
    Restore();
    cTempDirTest::TearDown();
  }
  static void Restore() {
    DatSetVersion(kDataVersion, 0);
    Database.SetDefaults();
    PaletteLists = cEdPaletteLists();
    TestPlayFlowFilter = 0;
  }
  // Writes record as a program of data version `version` would (the field
  // layout of that version), then returns to the current version.
  static void SaveAtVersion(cRecord& record, int version, const char* path) {
    DatSetVersion(version, 0);
    ASSERT_EQ(record.Save(path), 1);
    DatSetVersion(kDataVersion, 0);
  }
  // Loads every prefix of a valid file: each must fail cleanly.
  template <class T>
  static void ExpectEveryTruncationFails(const std::vector<uint8_t>& file) {
    for (size_t n = 4; n < file.size(); ++n) {
      WriteFileBytes("cut.dat", std::vector<uint8_t>(file.begin(), file.begin() + n));
      T record;
      EXPECT_EQ(record.Load("cut.dat"), 0) << "cut at " << n;
    }
  }
};
