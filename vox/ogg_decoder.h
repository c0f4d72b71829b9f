// Opening an Ogg Vorbis file for the stb Vorbis decoder without trusting
// its headers. The decoder allocates whatever lengths the comment header
// declares, and a failed open can leave part of its memory behind, so the
// file is read into memory first, each length of the comment header is
// checked against the bytes the file holds, and the decoder then works in
// a bounded memory area of ours: every other count a header declares fails
// at once when it would need more, and a failed open leaves nothing behind.
// Portable (Vox.dll, the native tests and the fuzz target use it).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

typedef struct stb_vorbis stb_vorbis;

// What OggCheckHeaders finds.
enum {
  kOggHeadersFit = 0,   // the first two packets are whole and their lengths fit
  kOggNotOgg = 1,       // no Ogg page where one must be, or not a Vorbis stream
  kOggCutShort = 2,     // the file ends inside a page or before its comment header ends
  kOggLengthTooLong = 3, // a comment header length claims more than its packet holds
  kOggTooLarge = 4       // larger than kOggMaxFileBytes
};

// Walks the pages at the start of the file, puts together the Vorbis
// identification and comment packets and checks the comment header: the
// vendor length, the comment count and each comment's length against the
// bytes left in the packet. Reads no further than the comment packet.
int OggCheckHeaders(const uint8_t* data, size_t size);

// Files larger than this are not read (a music file is a few megabytes).
const size_t kOggMaxFileBytes = size_t(256) << 20;
// The decoder's memory area starts at the first size and grows fourfold,
// up to the second, while the decoder runs out of it during the open. A
// usual file needs about 150 KB.
const size_t kOggFirstArenaBytes = size_t(256) << 10;
const size_t kOggMaxArenaBytes = size_t(16) << 20;

// One open Ogg Vorbis file: its bytes, the decoder over them and the
// decoder's memory.
class cOggDecoder {
 public:
  cOggDecoder() = default;
  cOggDecoder(const cOggDecoder&) = delete;
  cOggDecoder& operator=(const cOggDecoder&) = delete;
  ~cOggDecoder() { Close(); }

  // Opens the file's bytes (closing what was open): 1 when the headers fit
  // and the decoder accepted them, else 0 with nothing kept.
  int Open(std::vector<uint8_t> bytes);
  // Reads the whole file (at most kOggMaxFileBytes) and opens it.
  int OpenFile(const char* path);
  void Close();

  stb_vorbis* Vorbis() const { return m_pVorbis; }
  // The header check's result of the last open, and the decoder's error
  // code (0 when the check refused the file or the open succeeded).
  int LastCheck() const { return m_nLastCheck; }
  int LastError() const { return m_nLastError; }

 private:
  std::vector<uint8_t> m_File;
  std::unique_ptr<char[]> m_pArena;
  stb_vorbis* m_pVorbis = nullptr;
  int m_nLastCheck = kOggHeadersFit;
  int m_nLastError = 0;
};
