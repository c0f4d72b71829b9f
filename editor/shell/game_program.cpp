/*
 * Recognises the Game's program by reading string resource 1 straight from an .exe file. The file
 * is loaded whole, and its PE headers give the section table and the resource directory. The type,
 * name and language levels are walked down to a string table block, and the wanted entry is
 * decoded from it. SearchGameProgram tries the current folder's .exe files in listing order, and
 * FindGameProgram either searches or checks the project's configured path.
 */
#include "editor/shell/game_program.h"

#include <cstdio>

#include "common/platform.h"
#include "editor/data/editor_globals.h"

namespace {
// Program files larger than this are not read.
const long kMaxProgramBytes = 256L << 20;
const int kStringType = 6;
const uint32_t kJapanese = 0x411;

// These little-endian reads return 0 instead of reading past the buffer, so a truncated file fails
// a later check rather than overrunning.
uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
  return at + 2 <= b.size() ? static_cast<uint32_t>(b[at] | b[at + 1] << 8) : 0;
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return at + 4 <= b.size() ? static_cast<uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) |
                                  static_cast<uint32_t>(b[at + 3]) << 24
                            : 0;
}

bool ReadWhole(const char* path, std::vector<uint8_t>& bytes) {
  FILE* fp = SysOpenFile(path, "rb");
  if (!fp) return false;
  bool ok = fseek(fp, 0, SEEK_END) == 0;
  long size = ok ? ftell(fp) : -1;
  // An empty file, one over 256 MiB or a failed seek is refused before the buffer is sized.
  ok = ok && size > 0 && size <= kMaxProgramBytes && fseek(fp, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(size));
    ok = fread(bytes.data(), 1, bytes.size(), fp) == bytes.size();
  }
  fclose(fp);
  return ok;
}

// The sections of a program image and the file place of an address.
struct cImage {
  const std::vector<uint8_t>& m_Bytes;
  size_t m_Sections = 0;
  uint32_t m_Count = 0;
  // File offset of rva when size bytes from there lie inside one section's
  // stored data; SIZE_MAX otherwise.
  size_t Offset(uint32_t rva, uint32_t size) const {
    for (uint32_t i = 0; i < m_Count; ++i) {
      // Section headers are 40 bytes each; VirtualAddress, SizeOfRawData and PointerToRawData sit
      // at 12, 16 and 20.
      const size_t s = m_Sections + 40 * static_cast<size_t>(i);
      const uint64_t va = U32(m_Bytes, s + 12), raw_size = U32(m_Bytes, s + 16), raw = U32(m_Bytes, s + 20);
      if (rva < va || rva - va >= raw_size) continue;
      const uint64_t at = raw + (rva - va);
      // The first section that contains rva decides the result. A range that runs past its stored
      // data or past the file gives SIZE_MAX without trying another section.
      if (rva - va + static_cast<uint64_t>(size) > raw_size || at + size > m_Bytes.size()) return SIZE_MAX;
      return static_cast<size_t>(at);
    }
    return SIZE_MAX;
  }
};

// The entry of a resource directory at dir (offset in the file) whose id is
// id, or the first entry for id < 0; its data word, or 0.
uint32_t FindEntry(const std::vector<uint8_t>& b, size_t dir, int id) {
  const uint32_t named = U16(b, dir + 12), ids = U16(b, dir + 14);
  for (uint32_t i = 0; i < named + ids; ++i) {
    const size_t e = dir + 16 + 8 * static_cast<size_t>(i);
    if (e + 8 > b.size()) return 0;
    const uint32_t name = U32(b, e);
    if (name & 0x80000000u) continue;
    if (id < 0 || name == static_cast<uint32_t>(id)) return U32(b, e + 4);
  }
  return 0;
}
}  // namespace

int StringTableEntry(const uint8_t* block, size_t size, int index, std::u16string& out) {
  out.clear();
  if (!block || index < 0 || index > 15) return 0;
  size_t at = 0;
  for (int i = 0; i < 16; ++i) {
    if (at + 2 > size) return 0;
    // A block holds 16 strings, each a 16-bit length in characters followed by that many UTF-16
    // units. The loop steps past the earlier strings, and any length that reaches beyond size ends
    // with 0.
    const size_t length = block[at] | block[at + 1] << 8;
    at += 2;
    if (length * 2 > size - at) return 0;
    if (i == index) {
      for (size_t k = 0; k < length; ++k)
        out.push_back(static_cast<char16_t>(block[at + 2 * k] | block[at + 2 * k + 1] << 8));
      return length > 0;
    }
    at += length * 2;
  }
  return 0;
}

int ReadProgramString(const char* path, int id, std::u16string& out) {
  out.clear();
  std::vector<uint8_t> b;
  if (id < 0 || id > 0xffff || !ReadWhole(path, b)) return 0;
  if (b.size() < 0x40 || b[0] != 'M' || b[1] != 'Z') return 0;
  const size_t pe = U32(b, 0x3c);
  // The word at 0x3C gives the offset of the PE signature. The 20-byte COFF header follows the
  // signature, and the optional header follows the COFF header.
  if (pe > b.size() || U32(b, pe) != 0x00004550u) return 0;
  const size_t coff = pe + 4, opt = coff + 20;
  const uint32_t magic = U16(b, opt);
  size_t dirs, count_at;
  // The data directories start 96 (PE32) or 112 (PE32+) bytes into the optional header, just after
  // their count. Fewer than three directories means there is no resource entry.
  if (magic == 0x10b) {
    dirs = opt + 96, count_at = opt + 92;
  } else if (magic == 0x20b) {
    dirs = opt + 112, count_at = opt + 108;
  } else {
    return 0;
  }
  if (U32(b, count_at) < 3) return 0;
  // The section table follows the optional header, whose size is at COFF offset 16; the section
  // count is at offset 2.
  cImage image{b, opt + U16(b, coff + 16), U16(b, coff + 2)};
  const uint32_t rsrc_rva = U32(b, dirs + 16);
  const size_t base = image.Offset(rsrc_rva, 16);
  if (!rsrc_rva || base == SIZE_MAX) return 0;
  // Type, name and language levels; each data word with the high bit set
  // points (from the section's start) at the next directory.
  auto directory = [&](uint32_t word) -> size_t {
    if (!(word & 0x80000000u)) return SIZE_MAX;
    return image.Offset(rsrc_rva + (word & 0x7fffffffu), 16);
  };
  const size_t names = directory(FindEntry(b, base, kStringType));
  if (names == SIZE_MAX) return 0;
  // String blocks are named id/16+1 and hold the ids in order: id 1 is entry 1 of block 1, and id
  // 37 is entry 5 of block 3.
  const size_t langs = directory(FindEntry(b, names, (id >> 4) + 1));
  if (langs == SIZE_MAX) return 0;
  // A Japanese-language block is preferred; failing that, the first language present is used.
  uint32_t word = FindEntry(b, langs, static_cast<int>(kJapanese));
  if (!word) word = FindEntry(b, langs, -1);
  if (!word || (word & 0x80000000u)) return 0;
  const size_t data_entry = image.Offset(rsrc_rva + word, 16);
  if (data_entry == SIZE_MAX) return 0;
  const uint32_t size = U32(b, data_entry + 4);
  // The data entry holds the block's address and size, and the whole block must lie inside one
  // section.
  const size_t data = image.Offset(U32(b, data_entry), size);
  if (data == SIZE_MAX) return 0;
  return StringTableEntry(b.data() + data, size, id & 15, out);
}

int IsGameProgram(const char* path) {
  if (!path || !*path) return 0;
  const std::string p = path;
  if (p.size() < 5) return 0;
  // Only a name ending in .exe, in any letter case, that names an existing file and not a folder
  // is opened.
  std::string ext = p.substr(p.size() - 4);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (ext != ".exe" || !SysFileExists(path) || SysFolderExists(path)) return 0;
  std::string full;
  if (!SysFullPath(path, full)) return 0;
  std::u16string text;
  return ReadProgramString(full.c_str(), 1, text) && text == u"GAME";
}

int ListExeFiles(std::vector<std::string>& names) {
  names = SysListFolder(".", "exe");
  return !names.empty();
}

int SearchGameProgram(std::string& path) {
  path.clear();
  std::vector<std::string> names;
  if (!ListExeFiles(names)) return 0;
  for (const std::string& name : names)
    if (IsGameProgram(name.c_str())) {
      path = name;
      return 1;
    }
  return 0;
}

int FindGameProgram(std::string& path) {
  // With automatic search on, the configured path is ignored. Otherwise that path must itself pass
  // IsGameProgram, and path is emptied when it fails.
  if (PrjOptionData.m_bAutoGame) return SearchGameProgram(path);
  path = PrjOptionData.m_strGamePath;
  if (IsGameProgram(path.c_str())) return 1;
  path.clear();
  return 0;
}
