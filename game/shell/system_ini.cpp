// System.ini reading: one pass over the bytes, with bounded key and value
// buffers and a bounded line count, so that no file can make it overflow
// or loop.
#include "game/shell/system_ini.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/platform.h"

cSystemIni SystemIni;

void SetSystemIniDefaults(cSystemIni& ini, const cVector<cEdSysLabel2>& list) {
  int32_t* ints[5] = {&ini.Direct3D, &ini.WindowMode, &ini.Bpp, &ini.VSync, &ini.ShowFps};
  for (int i = 0; i < 5; ++i) *ints[i] = list.InRange(i) ? list[i].m_nDefault : 0;
  ini.FreeStage[0] = 0;
  if (list.InRange(kIniFreeStage)) {
    const std::string& text = list[kIniFreeStage].m_strDefault;
    if (text.size() < kIniPathSize) std::memcpy(ini.FreeStage, text.c_str(), text.size() + 1);
  }
}

namespace {
// A bounded byte buffer: bytes past the capacity are dropped and mark it overlong.
struct cIniBuffer {
  char m_Text[kIniBufferSize];
  size_t m_nLen = 0;
  bool m_bOverlong = false;
  void Clear() {
    m_nLen = 0;
    m_bOverlong = false;
    m_Text[0] = 0;
  }
  void Add(char c) {
    if (m_nLen + 1 >= kIniBufferSize) {
      m_bOverlong = true;
      return;
    }
    m_Text[m_nLen++] = c;
    m_Text[m_nLen] = 0;
  }
};

void StoreValue(cSystemIni& ini, const cVector<cEdSysLabel2>& list, const cIniBuffer& key,
                const cIniBuffer& value) {
  if (key.m_bOverlong || value.m_bOverlong) return;
  int position = -1;
  for (int i = 0; i < list.Size() && i < kIniKeys; ++i) {
    if (list[i].m_strKey == key.m_Text) {
      position = i;
      break;
    }
  }
  switch (position) {
    case kIniDirect3D:
      ini.Direct3D = std::atoi(value.m_Text);
      break;
    case kIniWindowMode:
      ini.WindowMode = std::atoi(value.m_Text);
      break;
    case kIniBpp:
      ini.Bpp = std::atoi(value.m_Text);
      break;
    case kIniVSync:
      ini.VSync = std::atoi(value.m_Text);
      break;
    case kIniShowFps:
      ini.ShowFps = std::atoi(value.m_Text);
      break;
    case kIniFreeStage:
      if (value.m_nLen >= 2 && value.m_nLen <= kIniPathSize - 1)
        std::memcpy(ini.FreeStage, value.m_Text, value.m_nLen + 1);
      break;
    default:
      break;
  }
}
}  // namespace

int ParseSystemIni(const char* data, size_t size, cSystemIni& ini, const cVector<cEdSysLabel2>& list) {
  size_t pos = 0;
  cIniBuffer key, value;
  for (int line = 0; line < kIniMaxLines; ++line) {
    key.Clear();
    bool has_value = false;
    for (;;) {
      if (pos >= size) return 0;  // the end of the file inside a key: no "Exit"
      char c = data[pos++];
      if (c == 0) return 0;  // a damaged file: read as one without "Exit"
      if (c == '\t' || c == '\r' || c == ' ') continue;
      if (c == '\n') {
        if (!key.m_bOverlong && std::strcmp(key.m_Text, "Exit") == 0) return 1;
        break;  // a line without "=": ignored
      }
      if (c == '=') {
        has_value = true;
        break;
      }
      key.Add(c);
    }
    if (!has_value) continue;
    value.Clear();
    for (;;) {
      if (pos >= size) return 0;  // a value still open at the end of the file
      char c = data[pos++];
      if (c == 0) return 0;
      if (c == ' ' || c == '\t' || c == '/' || c == '\n') break;
      value.Add(c);
    }
    StoreValue(ini, list, key, value);
  }
  return 1;
}

int ReadSystemIni(const char* path, cSystemIni& ini, const cVector<cEdSysLabel2>& list) {
  FILE* fp = SysOpenFile(path, "rb");
  if (!fp) return 0;
  // The reader never needs more than 10000 lines of two full buffers each;
  // a larger file is read only that far.
  const size_t limit = size_t(kIniMaxLines) * (2 * kIniBufferSize + 2);
  std::vector<char> bytes;
  char chunk[4096];
  size_t n;
  while (bytes.size() < limit && (n = std::fread(chunk, 1, sizeof chunk, fp)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(fp);
  return ParseSystemIni(bytes.data(), bytes.size(), ini, list);
}
