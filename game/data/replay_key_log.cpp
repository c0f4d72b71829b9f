/*
 * Reads and writes a replay key log as four lists: two lists of 16-bit words and two i32 run
 * lists. The reader fills local lists, checks them against each other and moves them into the
 * caller's vectors only when every check passes. A refused log therefore leaves the outputs as
 * they were.
 */
#include "game/data/replay_key_log.h"

#include <utility>

#include "common/dat_file.h"
#include "common/record.h"

namespace {

int ReadWordList(FILE* fp, cVector<uint16_t>& list) {
  uint32_t count;
  if (!DatReadCount(fp, 2, count)) return 0;
  list.assign(count, 0);
  // A count of 0 reads no bytes and only returns the state of the read.
  return count ? DatReadBytes(fp, list.data(), count * 2) : DatReadOk();
}

void WriteWordList(FILE* fp, const cVector<uint16_t>& list) {
  DatWriteU32(fp, static_cast<uint32_t>(list.size()));
  if (!list.empty()) DatWriteBytes(fp, list.data(), static_cast<uint32_t>(list.size() * 2));
}

// The frames a stream lasts; -1 when a run is 0 frames or fewer.
int64_t StreamFrames(const cVector<int32_t>& runs) {
  // The sum is 64-bit so that many large runs cannot overflow. Runs {3, 5} give 8; {3, 0} gives
  // -1.
  int64_t frames = 0;
  for (int32_t run : runs) {
    if (run <= 0) return -1;
    frames += run;
  }
  return frames;
}

}  // namespace

int ReadReplayRuns(FILE* fp, cVector<uint16_t>& dir_values, cVector<uint16_t>& button_values,
                   cVector<int32_t>& dir_runs, cVector<int32_t>& button_runs) {
  cVector<uint16_t> dirs, buttons;
  cVector<int32_t> dir_lengths, button_lengths;
  if (!ReadWordList(fp, dirs) || !ReadWordList(fp, buttons) || !DatReadIntList(fp, dir_lengths) ||
      !DatReadIntList(fp, button_lengths))
    return 0;
  const int64_t dir_frames = StreamFrames(dir_lengths), button_frames = StreamFrames(button_lengths);
  // Example: direction values {a, b} with runs {3, 5} and button value {c} with run {8} both last
  // 8 frames and are accepted; a button run of {7} is refused.
  if (dirs.size() != dir_lengths.size() || buttons.size() != button_lengths.size() || dir_frames < 0 ||
      button_frames < 0 || dir_frames != button_frames) {
    // The read is marked failed even though all four lists were read, so the caller sees a failed
    // read.
    DatFailRead();
    return 0;
  }
  dir_values = std::move(dirs);
  button_values = std::move(buttons);
  dir_runs = std::move(dir_lengths);
  button_runs = std::move(button_lengths);
  return 1;
}

void WriteReplayRuns(FILE* fp, const cVector<uint16_t>& dir_values, const cVector<uint16_t>& button_values,
                     const cVector<int32_t>& dir_runs, const cVector<int32_t>& button_runs) {
  WriteWordList(fp, dir_values);
  WriteWordList(fp, button_values);
  DatWriteIntList(fp, dir_runs);
  DatWriteIntList(fp, button_runs);
}
