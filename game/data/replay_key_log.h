// The key log of a replay file after its registered part (the seed): four
// lists, u32 n and n 16-bit direction words, u32 m and m 16-bit button
// words, u32 n and n i32 direction run lengths, u32 m and m i32 button run
// lengths. Entry i of a value list lasts entry i of its run list, in
// frames; both streams record the same frames.
//
// A replay is a user file and untrusted: the reader refuses a log whose
// counts do not fit the file, whose value and run lists differ in length,
// that holds a run of 0 frames or fewer, or whose two streams do not add
// up to the same number of frames.
#pragma once
#include <cstdint>
#include <cstdio>

#include "common/containers.h"

// Reads the four lists; they change only when the whole log was read and
// passed the checks. 1, or 0 (the read is then marked failed).
int ReadReplayRuns(FILE* fp, cVector<uint16_t>& dir_values, cVector<uint16_t>& button_values,
                   cVector<int32_t>& dir_runs, cVector<int32_t>& button_runs);
void WriteReplayRuns(FILE* fp, const cVector<uint16_t>& dir_values, const cVector<uint16_t>& button_values,
                     const cVector<int32_t>& dir_runs, const cVector<int32_t>& button_runs);
