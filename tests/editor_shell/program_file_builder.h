// A minimal 64-bit program file with nothing but a resource section holding
// string-table blocks, for the tests of the Game program detection.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

struct cStringBlock {
  int m_nId;         // block number: (string id >> 4) + 1
  uint16_t m_nLang;  // language id
  std::vector<uint8_t> m_Bytes;
};

// The bytes of one block: up to 16 entries, each a length and its units.
inline std::vector<uint8_t> StringBlockBytes(const std::vector<std::u16string>& entries) {
  std::vector<uint8_t> b;
  for (size_t i = 0; i < 16; ++i) {
    const std::u16string s = i < entries.size() ? entries[i] : std::u16string();
    b.push_back(static_cast<uint8_t>(s.size()));
    b.push_back(static_cast<uint8_t>(s.size() >> 8));
    for (char16_t c : s) {
      b.push_back(static_cast<uint8_t>(c));
      b.push_back(static_cast<uint8_t>(c >> 8));
    }
  }
  return b;
}

inline std::vector<uint8_t> ProgramFileBytes(const std::vector<cStringBlock>& blocks) {
  std::vector<uint8_t> f(0x200, 0);
  auto put16 = [](std::vector<uint8_t>& v, size_t at, uint32_t x) {
    if (v.size() < at + 2) v.resize(at + 2);
    v[at] = static_cast<uint8_t>(x), v[at + 1] = static_cast<uint8_t>(x >> 8);
  };
  auto put32 = [&](std::vector<uint8_t>& v, size_t at, uint32_t x) {
    put16(v, at, x & 0xffff);
    put16(v, at + 2, x >> 16);
  };
  const uint32_t kRva = 0x1000;
  // The resource section: type directory, name directory, one language
  // directory per block number (holding each language of it), one data
  // entry per block, then the data.
  std::vector<int> ids;
  for (const cStringBlock& b : blocks)
    if (std::find(ids.begin(), ids.end(), b.m_nId) == ids.end()) ids.push_back(b.m_nId);
  std::vector<uint8_t> r;
  const size_t n = blocks.size(), k = ids.size();
  const size_t names = 24, langs = names + 16 + 8 * k;
  std::vector<size_t> lang_dir(k);
  size_t entries = langs;
  for (size_t j = 0; j < k; ++j) {
    lang_dir[j] = entries;
    size_t count = 0;
    for (const cStringBlock& b : blocks) count += b.m_nId == ids[j];
    entries += 16 + 8 * count;
  }
  const size_t data = entries + 16 * n;
  put16(r, 14, 1);
  put32(r, 16, 6);
  put32(r, 20, 0x80000000u | names);
  put16(r, names + 14, static_cast<uint32_t>(k));
  std::vector<size_t> used(k, 0);
  for (size_t j = 0; j < k; ++j) {
    put32(r, names + 16 + 8 * j, ids[j]);
    put32(r, names + 20 + 8 * j, 0x80000000u | lang_dir[j]);
  }
  size_t at = data;
  for (size_t i = 0; i < n; ++i) {
    const size_t j = std::find(ids.begin(), ids.end(), blocks[i].m_nId) - ids.begin();
    const size_t dir = lang_dir[j];
    put16(r, dir + 14, static_cast<uint32_t>(++used[j]));
    put32(r, dir + 8 + 8 * used[j], blocks[i].m_nLang);
    put32(r, dir + 12 + 8 * used[j], static_cast<uint32_t>(entries + 16 * i));
    put32(r, entries + 16 * i, static_cast<uint32_t>(kRva + at));
    put32(r, entries + 16 * i + 4, static_cast<uint32_t>(blocks[i].m_Bytes.size()));
    if (r.size() < at) r.resize(at);
    r.insert(r.begin() + static_cast<long>(at), blocks[i].m_Bytes.begin(), blocks[i].m_Bytes.end());
    at = (r.size() + 3) & ~size_t(3);
  }
  r.resize(at);
  f[0] = 'M', f[1] = 'Z';
  put32(f, 0x3c, 0x40);
  put32(f, 0x40, 0x00004550u);
  put16(f, 0x44, 0x8664);
  put16(f, 0x46, 1);
  put16(f, 0x54, 240);
  const size_t opt = 0x58;
  put16(f, opt, 0x20b);
  put32(f, opt + 108, 16);
  put32(f, opt + 112 + 16, kRva);
  put32(f, opt + 112 + 20, static_cast<uint32_t>(r.size()));
  const size_t sec = opt + 240;
  const char name[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
  for (int i = 0; i < 8; ++i) f[sec + i] = static_cast<uint8_t>(name[i]);
  put32(f, sec + 8, static_cast<uint32_t>(r.size()));
  put32(f, sec + 12, kRva);
  put32(f, sec + 16, static_cast<uint32_t>(r.size()));
  put32(f, sec + 20, 0x200);
  f.resize(0x200);
  f.insert(f.end(), r.begin(), r.end());
  return f;
}

// A program whose string 1 is text (Japanese table).
inline std::vector<uint8_t> ProgramWithString1(const std::u16string& text) {
  return ProgramFileBytes({{1, 0x411, StringBlockBytes({u"", text})}});
}
