// Helpers of the tests of the project files (System, world map, Editor
// settings, variable names, project options): a byte builder for files
// written by hand as older versions held them, and the damaged-file sweeps.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/dat_file.h"
#include "common/platform.h"
#include "tests/support/test_support.h"

// Little-endian bytes in file order.
class cBytes {
 public:
  std::vector<uint8_t> m_Bytes;

  cBytes& U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) m_Bytes.push_back(uint8_t(v >> (8 * i)));
    return *this;
  }
  cBytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
  cBytes& U8(uint8_t v) {
    m_Bytes.push_back(v);
    return *this;
  }
  cBytes& I16(int16_t v) {
    m_Bytes.push_back(uint8_t(v));
    m_Bytes.push_back(uint8_t(uint16_t(v) >> 8));
    return *this;
  }
  // A string as records store it: u32 length + 1, then the text and its zero.
  cBytes& Str(const std::string& s) {
    U32(static_cast<uint32_t>(s.size() + 1));
    if (!s.empty()) {
      m_Bytes.insert(m_Bytes.end(), s.begin(), s.end());
      m_Bytes.push_back(0);
    }
    return *this;
  }
  cBytes& Raw(const std::vector<uint8_t>& bytes) {
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  size_t Size() const { return m_Bytes.size(); }
};

// Each test in a fresh folder with this program's data version before and
// after it.
class cProjectFileTest : public cTempDirTest {
 protected:
  void SetUp() override {
    cTempDirTest::SetUp();
    DatSetVersion(kDataVersion, 0);
  }
  void TearDown() override {
    DatSetVersion(kDataVersion, 0);
    cTempDirTest::TearDown();
  }
};

// The damaged-file sweeps try every offset in the native tree, where the
// sanitizers watch each read; under Wine every file operation is a
// round trip to the server, so there they try every seventh offset.
#ifdef _WIN32
enum { kSweepStep = 7 };
#else
enum { kSweepStep = 1 };
#endif

// Writes a scratch file as a new file: truncating an existing one costs a
// flush on some file systems, which thousands of cases cannot afford.
inline void WriteScratchFile(const char* path, const std::vector<uint8_t>& bytes) {
  SysRemoveFile(path);
  WriteFileBytes(path, bytes);
}

// Loads every truncation of a good file (and the good file itself) with
// load (path -> result). Each shorter file must fail to load; none may
// crash, hang or allocate beyond the file (the sanitizers watch that).
inline void ExpectTruncationsFail(const std::vector<uint8_t>& good,
                                  const std::function<int(const char*)>& load, size_t step = kSweepStep) {
  const char* path = "trunc.dat";
  for (size_t n = 0; n < good.size(); n += step) {
    WriteScratchFile(path, std::vector<uint8_t>(good.begin(), good.begin() + n));
    EXPECT_EQ(load(path), 0) << "a file cut at " << n << " of " << good.size() << " bytes loaded";
  }
  WriteScratchFile(path, good);
  EXPECT_EQ(load(path), 1) << "the whole file did not load";
}

// Writes huge values over every offset of a good file (counts, lengths,
// sizes wherever they are) and loads each. Loading may succeed or fail;
// it must not crash, hang or allocate what the file cannot hold.
// The default value is the largest count (and -1 where a signed size is read).
inline void LoadWithHugeValues(const std::vector<uint8_t>& good, const std::function<int(const char*)>& load,
                               std::initializer_list<uint32_t> values = {0xFFFFFFFFu}, size_t step = kSweepStep) {
  const char* path = "huge.dat";
  for (uint32_t value : values) {
    for (size_t at = 4; at + 4 <= good.size(); at += step) {
      std::vector<uint8_t> bad = good;
      for (int i = 0; i < 4; ++i) bad[at + i] = uint8_t(value >> (8 * i));
      WriteScratchFile(path, bad);
      load(path);
    }
  }
  // Guarded accesses a damaged file provoked may have asked for the close.
  SysRecordedCloseRequests() = 0;
}
