// Data-file framing: every data file starts with the u32 data version of the
// program that wrote it, followed by its records and lists (little-endian).
//
// Readers treat files as untrusted: every read is checked against the bytes
// left in the file, and the first failure (a file that ends early, a count
// the rest of the file cannot hold, a malformed string) marks the whole read
// as failed; later reads then return zeros without touching the file, so a
// corrupted file never makes a loop run long or an allocation grow beyond
// the file's size. Writers write a temporary file beside the target (a new
// file under a name no file has: NAME.tmp, else NAME.2.tmp, NAME.3.tmp ...)
// and replace the target only when the whole write succeeded.
#pragma once
#include <cstdint>
#include <cstdio>

// The data version this program writes (and its text for the logs).
enum { kDataVersion = 421 };
#define DATA_VERSION_TEXT "421"

extern int DatVersion;      // written into every file; fields are registered for it
extern int DatFileVersion;  // version word of the file being read (one file at a time)
extern int DatStripCR;      // 1 in the Game: CR bytes are removed from strings read

// Sets DatVersion and DatStripCR once at start-up.
void DatSetVersion(int version, int strip_cr);

// Opens a data file for reading (null or "" opens "err") and reads its
// version word into DatFileVersion; null when it cannot be opened or the
// name does not fit 260 bytes.
FILE* DatOpenRead(const char* name);
// Opens a temporary file beside name and writes DatVersion; null on failure.
FILE* DatOpenWrite(const char* name);
// The same without the version word, for files of other formats (bitmaps).
FILE* DatOpenWriteRaw(const char* name);
// Closes a file of DatOpenRead or DatOpenWrite. For a write it flushes the
// temporary file and replaces the target with it: 1 when the target now
// holds the whole write, 0 when anything failed (the old target is kept).
// For a read: 1 when every read succeeded.
int DatClose(FILE* fp);

// The unread bytes of the read-ahead block of the file being read (never
// past the file's end; empty once a read has failed), so that the small
// reads below cost no call while the block lasts. Kept by dat_file.cpp.
struct cDatReadWindow {
  FILE* m_pFile = nullptr;
  const unsigned char* m_pNext = nullptr;
  const unsigned char* m_pEnd = nullptr;
};
extern cDatReadWindow DatWindow;

// Checked reading. Each returns 1 on success, 0 once the read has failed.
int DatReadBytes(FILE* fp, void* data, uint32_t size);
// Reads size bytes without copying them: a pointer to them in the read-ahead
// block, valid until the next read of the file. Null, with nothing read and
// the read not failed, when the read has failed already, fewer bytes are
// left or the run is longer than the block; the caller then reads the bytes
// with DatReadBytes, which fails as usual.
const unsigned char* DatReadSpanRefill(FILE* fp, uint32_t size);
inline const unsigned char* DatReadSpan(FILE* fp, uint32_t size) {
  cDatReadWindow& w = DatWindow;
  if (w.m_pFile == fp && size <= uint64_t(w.m_pEnd - w.m_pNext)) {
    const unsigned char* p = w.m_pNext;
    w.m_pNext += size;
    return p;
  }
  return DatReadSpanRefill(fp, size);
}
int DatReadU32Slow(FILE* fp, uint32_t& value);
inline int DatReadU32(FILE* fp, uint32_t& value) {
  cDatReadWindow& w = DatWindow;
  if (w.m_pFile == fp && w.m_pEnd - w.m_pNext >= 4) {
    const unsigned char* p = w.m_pNext;
    value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    w.m_pNext += 4;
    return 1;
  }
  return DatReadU32Slow(fp, value);
}
int DatReadI32(FILE* fp, int32_t& value);
// Reads a list count and checks that count elements of at least
// min_element_bytes each fit in the rest of the file; 0 (and the read
// failed) otherwise.
int DatReadCount(FILE* fp, uint32_t min_element_bytes, uint32_t& count);
// Bytes between the read position and the end of the file.
int64_t DatBytesLeft(FILE* fp);
// Marks the current read as failed (a reader found something it refuses).
void DatFailRead();
// 1 while no read of the current file has failed.
int DatReadOk();
// 1 at the first call for the file being read, 0 after: a reader that
// finds more entries than a record registers reports that once per file.
int DatFirstSurplusOfFile();

void DatWriteBytes(FILE* fp, const void* data, uint32_t size);
void DatWriteU32(FILE* fp, uint32_t value);
void DatWriteI32(FILE* fp, int32_t value);
