// The key log of a replay: bytes, and the logs a reader refuses.
#include "game/data/replay_key_log.h"

#include <functional>

#include "common/dat_file.h"
#include "tests/game_data/game_data_test_support.h"

namespace {

class ReplayKeyLogTest : public cGameDataTest {
 protected:
  // Holds one value per run for directions and for buttons, and the length of each run, in the
  // form the write and read functions take.
  struct cLog {
    cVector<uint16_t> dirs, buttons;
    cVector<int32_t> dir_runs, button_runs;
  };
  // Writes the log alone through DatOpenWrite, so the returned bytes begin with the version word.
  static std::vector<uint8_t> Bytes(const cLog& log) {
    FILE* fp = DatOpenWrite("log.dat");
    EXPECT_NE(fp, nullptr);
    WriteReplayRuns(fp, log.dirs, log.buttons, log.dir_runs, log.button_runs);
    EXPECT_EQ(DatClose(fp), 1);
    return ReadFileBytes("log.dat");
  }
  // Reads bytes (with their version word) into a log that holds one run
  // beforehand; 1 or 0.
  static int Read(const std::vector<uint8_t>& bytes, cLog& log) {
    SysRemoveFile("in.dat");
    WriteFileBytes("in.dat", bytes);
    // Each array holds {9} beforehand, so a refused read can be seen to leave dirs and dir_runs
    // untouched. The result counts only if the close also succeeds.
    log.dirs = {9};
    log.buttons = {9};
    log.dir_runs = {9};
    log.button_runs = {9};
    FILE* fp = DatOpenRead("in.dat");
    const int read = ReadReplayRuns(fp, log.dirs, log.buttons, log.dir_runs, log.button_runs);
    const int closed = DatClose(fp);
    if (!read) {
      EXPECT_EQ(log.dirs, (cVector<uint16_t>{9}));
      EXPECT_EQ(log.dir_runs, (cVector<int32_t>{9}));
    }
    return read && closed;
  }
};

TEST_F(ReplayKeyLogTest, RunsHaveTheirBytesAndReadBack) {
  cLog log;
  log.dirs = {2, 0};
  log.buttons = {0, 1, 0};
  log.dir_runs = {300, 5};
  log.button_runs = {100, 5, 200};
  const std::vector<uint8_t> bytes = Bytes(log);
  std::vector<uint8_t> want;
  auto words = [&](std::initializer_list<uint32_t> list) {
    for (uint32_t w : list) {
      const std::vector<uint8_t> le = Le32(w);
      want.insert(want.end(), le.begin(), le.end());
    }
  };
  auto raw = [&](std::initializer_list<uint8_t> list) { want.insert(want.end(), list); };
  // Layout: version word; direction count 2 and each direction as two little-endian bytes; button
  // count 3 and its values; then the count and lengths of the direction runs and of the button
  // runs. Both streams last 305 frames.
  words({kDataVersion, 2});
  raw({2, 0, 0, 0});
  words({3});
  raw({0, 0, 1, 0, 0, 0});
  words({2, 300, 5, 3, 100, 5, 200});
  EXPECT_EQ(bytes, want);
  cLog back;
  ASSERT_EQ(Read(bytes, back), 1);
  EXPECT_EQ(back.dirs, log.dirs);
  EXPECT_EQ(back.buttons, log.buttons);
  EXPECT_EQ(back.dir_runs, log.dir_runs);
  EXPECT_EQ(back.button_runs, log.button_runs);

  // A log with no runs at all reads back empty.
  cLog empty, read;
  ASSERT_EQ(Read(Bytes(empty), read), 1);
  EXPECT_TRUE(read.dirs.empty());
}

TEST_F(ReplayKeyLogTest, InconsistentLogsAreRefusedWhole) {
  const std::function<void(cLog&)> damages[] = {
      [](cLog& l) { l.dirs.push_back(1); },  // more values than runs
      [](cLog& l) {
        l.button_runs.push_back(0);
        l.buttons.push_back(0);
        l.button_runs[0] -= 0;
      },
      [](cLog& l) {
        // The total stays 20 (0 + 20), but one run lasts no frame.
        l.dir_runs[0] = 0;
        l.dir_runs[1] += 10;
      },  // a run of no frame
      [](cLog& l) {
        // -5 + 25 keeps the direction total at 20.
        l.dir_runs[0] = -5;
        l.dir_runs[1] += 15;
      },                                       // a negative run
      [](cLog& l) { l.button_runs[0] += 1; },  // the streams differ in length
      [](cLog& l) {
        // Two maximum runs sum to 4294967294, which wraps in 32 bits to -2, the button total. The
        // read must still refuse this log.
        l.dir_runs = {2147483647, 2147483647};
        l.button_runs = {-2, 0};
      },
  };
  // Each damage starts from a log whose two streams both last 20 frames: directions 1 and 2 for 10
  // frames each, and button 0 for 20.
  for (size_t i = 0; i < sizeof damages / sizeof damages[0]; ++i) {
    cLog log;
    log.dirs = {1, 2};
    log.buttons = {0};
    log.dir_runs = {10, 10};
    log.button_runs = {20};
    damages[i](log);
    cLog read;
    EXPECT_EQ(Read(Bytes(log), read), 0) << "damage " << i;
  }
}

TEST_F(ReplayKeyLogTest, TruncatedOrHugeCountsAreRefused) {
  cLog log;
  log.dirs = {1, 2, 3};
  log.buttons = {4};
  log.dir_runs = {1, 2, 3};
  log.button_runs = {6};
  const std::vector<uint8_t> bytes = Bytes(log);
  cLog read;
  // Every cut, from just the version word to one byte short of the end, is refused.
  for (size_t n = 4; n < bytes.size(); ++n)
    EXPECT_EQ(Read(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n), read), 0) << "cut at " << n;
  std::vector<uint8_t> huge = bytes;
  // Bytes 4 to 7 hold the direction count. Setting all of them to 0xFF gives a count far beyond
  // what the file holds, and the read must refuse it.
  huge[4] = huge[5] = huge[6] = huge[7] = 0xFF;
  EXPECT_EQ(Read(huge, read), 0);
}

}  // namespace
