// Vox.dll's open path: files made by sox at build time open and decode
// whole; files whose comment header declares more than they hold are
// refused by the header check within a millisecond and without a large
// allocation; files the decoder refuses later leave nothing behind (the
// leak check at exit sees every failed open of this table).
#include "vox/ogg_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

#define STB_VORBIS_HEADER_ONLY
#include "stb_vorbis.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocation hooks (its runtime exports them).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, size_t),
                                                         void (*on_free)(const volatile void*));
#endif

namespace {

// The largest single allocation while watching (0 when the build has no
// allocator hooks, which the tests then skip).
bool g_Watching = false;
size_t g_Largest = 0;
#if defined(__SANITIZE_ADDRESS__)
void OnMalloc(const volatile void*, size_t size) {
  if (g_Watching) g_Largest = std::max(g_Largest, size);
}
void OnFree(const volatile void*) {}
const bool g_Hooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
#else
const bool g_Hooked = false;
#endif

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// One Ogg page holding one whole packet (its lacing values: 255s, then the rest).
void PutPage(std::vector<uint8_t>& file, uint8_t flags, uint32_t sequence, const std::vector<uint8_t>& packet) {
  const char capture[] = "OggS";
  file.insert(file.end(), capture, capture + 4);
  file.push_back(0);  // version
  file.push_back(flags);
  for (int i = 0; i < 8; ++i) file.push_back(0);  // granule position
  Put32(file, 1);                                 // serial number
  Put32(file, sequence);
  Put32(file, 0);  // checksum: the decoder checks it only when seeking
  std::vector<uint8_t> lacing(packet.size() / 255, 255);
  lacing.push_back(static_cast<uint8_t>(packet.size() % 255));
  file.push_back(static_cast<uint8_t>(lacing.size()));
  file.insert(file.end(), lacing.begin(), lacing.end());
  file.insert(file.end(), packet.begin(), packet.end());
}

std::vector<uint8_t> VorbisPacket(uint8_t type) {
  std::vector<uint8_t> p = {type};
  const char name[] = "vorbis";
  p.insert(p.end(), name, name + 6);
  return p;
}

// An identification header the decoder accepts (stereo, 44.1 kHz, block
// sizes 256 and 2048), then a comment header of the given fields, padded
// with comment text to the given file size.
std::vector<uint8_t> CraftedFile(uint32_t vendor, uint32_t count, uint32_t first_comment, size_t file_size) {
  std::vector<uint8_t> id = VorbisPacket(1);
  Put32(id, 0);
  id.push_back(2);
  Put32(id, 44100);
  for (int i = 0; i < 3; ++i) Put32(id, 0);
  id.push_back(0xb8);
  id.push_back(1);
  std::vector<uint8_t> file;
  PutPage(file, 2, 0, id);
  std::vector<uint8_t> comment = VorbisPacket(3);
  Put32(comment, vendor);
  Put32(comment, count);
  Put32(comment, first_comment);
  const size_t pages = file.size() + 27 + 1;
  while (pages + comment.size() + comment.size() / 255 < file_size) comment.push_back('a');
  PutPage(file, 0, 1, comment);
  return file;
}

std::string OggPath(const char* name) { return std::string(KV_OGG_TEST_DIR) + "/" + name; }

struct cValidCase {
  const char* m_File;
  int m_Channels;
  unsigned m_Rate;
  double m_Seconds;
};

TEST(OggDecoder, FilesMadeBySoxOpenAndDecodeWhole) {
  const cValidCase cases[] = {
      {"stereo.ogg", 2, 22050, 0.5},
      {"mono_comments.ogg", 1, 8000, 0.25},
      {"long_comment.ogg", 2, 44100, 1.0},  // a comment header over several pages
  };
  for (const cValidCase& c : cases) {
    SCOPED_TRACE(c.m_File);
    cOggDecoder ogg;
    g_Largest = 0;
    g_Watching = true;
    ASSERT_EQ(ogg.OpenFile(OggPath(c.m_File).c_str()), 1) << ogg.LastCheck() << " " << ogg.LastError();
    g_Watching = false;
    if (g_Hooked) {
      EXPECT_EQ(g_Largest, kOggFirstArenaBytes) << "the decoder's memory is the first area";
    }
    const stb_vorbis_info info = stb_vorbis_get_info(ogg.Vorbis());
    EXPECT_EQ(info.channels, c.m_Channels);
    EXPECT_EQ(info.sample_rate, c.m_Rate);
    // Twice through, as a repeat plays it.
    for (int pass = 0; pass < 2; ++pass) {
      short buffer[2 * 4096];
      long frames = 0;
      int n;
      while ((n = stb_vorbis_get_samples_short_interleaved(ogg.Vorbis(), 2, buffer, 2 * 4096)) > 0) frames += n;
      EXPECT_NEAR(frames, c.m_Seconds * c.m_Rate, c.m_Rate * 0.01) << "pass " << pass;
      ASSERT_EQ(stb_vorbis_seek_start(ogg.Vorbis()), 1);
    }
  }
}

TEST(OggDecoder, DeclaredLengthsBeyondTheFileAreRefusedAtOnce) {
  struct cCase {
    const char* m_What;
    std::vector<uint8_t> m_File;
    int m_Check;
  };
  const cCase cases[] = {
      // The file that made the decoder allocate 1.7 GB: 889 bytes, a
      // comment count asking for hundreds of millions of entries.
      {"huge comment count", CraftedFile(4, 0x0d000000, 1, 889), kOggLengthTooLong},
      {"huge vendor length", CraftedFile(0x7ffffff0, 1, 1, 889), kOggLengthTooLong},
      {"huge comment length", CraftedFile(4, 1, 0x7ffffff0, 889), kOggLengthTooLong},
      {"length of all ones", CraftedFile(0xffffffff, 0, 0, 889), kOggLengthTooLong},
      {"count one past the packet", CraftedFile(0, 200, 0, 889), kOggLengthTooLong},
      {"cut inside the comment page", [] {
         std::vector<uint8_t> f = CraftedFile(4, 1, 1, 889);
         f.resize(400);
         return f;
       }(), kOggCutShort},
      {"no Ogg page", std::vector<uint8_t>(889, 'x'), kOggNotOgg},
      {"empty", {}, kOggNotOgg},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_What);
    EXPECT_EQ(OggCheckHeaders(c.m_File.data(), c.m_File.size()), c.m_Check);
    // The best of a few tries, so that a busy machine's pause is not counted.
    double best_ms = 1e9;
    g_Largest = 0;
    for (int i = 0; i < 5; ++i) {
      cOggDecoder ogg;
      std::vector<uint8_t> bytes = c.m_File;
      g_Watching = true;
      const auto start = std::chrono::steady_clock::now();
      const int opened = ogg.Open(std::move(bytes));
      const auto end = std::chrono::steady_clock::now();
      g_Watching = false;
      EXPECT_EQ(opened, 0);
      EXPECT_EQ(ogg.LastCheck(), c.m_Check);
      EXPECT_EQ(ogg.Vorbis(), nullptr);
      best_ms = std::min(best_ms, std::chrono::duration<double, std::milli>(end - start).count());
    }
    EXPECT_LT(best_ms, 1.0);
    if (g_Hooked) {
      EXPECT_LE(g_Largest, size_t(4096)) << "no allocation beyond the file's own size";
    }
  }
}

TEST(OggDecoder, FilesTheDecoderRefusesLeaveNothingOpen) {
  const std::vector<uint8_t> good = ReadFileBytes(OggPath("stereo.ogg"));
  ASSERT_GT(good.size(), 1000u);
  // The first two packets end within the first pages; the setup header follows.
  struct cCase {
    const char* m_What;
    std::vector<uint8_t> m_File;
  };
  std::vector<uint8_t> setup_damaged = good;
  for (size_t i = 200; i < 600 && i < setup_damaged.size(); ++i) setup_damaged[i] ^= 0x5a;
  std::vector<uint8_t> headers_only(good.begin(), good.begin() + 120);
  const cCase cases[] = {{"setup header damaged", setup_damaged}, {"cut after the first pages", headers_only}};
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_What);
    cOggDecoder ogg;
    g_Largest = 0;
    g_Watching = true;
    const int opened = ogg.Open(c.m_File);
    g_Watching = false;
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(ogg.Vorbis(), nullptr);
    if (g_Hooked) {
      EXPECT_LE(g_Largest, kOggMaxArenaBytes);
    }
  }
  cOggDecoder missing;
  EXPECT_EQ(missing.OpenFile(OggPath("missing.ogg").c_str()), 0);
}

}  // namespace
