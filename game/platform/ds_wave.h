// PCM WAVE files for the sound effects: a RIFF "WAVE" form with a "fmt "
// chunk (PCM only) and a "data" chunk. Portable: the files are untrusted
// and every size is checked against the bytes that are there.
#pragma once
#include <cstddef>
#include <cstdint>

// The fields of WAVEFORMATEX, in its order.
struct DSWAVEFORMAT {
  uint16_t wFormatTag;
  uint16_t nChannels;
  uint32_t nSamplesPerSec;
  uint32_t nAvgBytesPerSec;
  uint16_t nBlockAlign;
  uint16_t wBitsPerSample;
  uint16_t cbSize;
};

// A WAVE file while it is loaded: its format and its samples (owned; freed
// with DS_FreeWave).
struct DSWAVEDATA {
  DSWAVEFORMAT Format;
  uint8_t* lpData;
  uint32_t dwSize;
};

// Reads the file into data (cleared first). False when it cannot be
// opened, is no RIFF "WAVE" form, lacks a "fmt " or "data" chunk, is not
// PCM, has no channels, bits or block size, or its data chunk runs past the
// end of the file; data then holds no samples.
bool DS_ReadWave(const char* file, DSWAVEDATA* data);
// The same on the bytes of a file in memory.
bool DS_ParseWave(const uint8_t* bytes, size_t size, DSWAVEDATA* data);
// Frees the samples and clears the record.
void DS_FreeWave(DSWAVEDATA* data);
