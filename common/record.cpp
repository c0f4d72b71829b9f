#include "common/record.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "common/log.h"
#include "common/paths.h"
#include "common/strings.h"

namespace {
// A field or string count beyond the registration (a damaged or crafted
// file): one log line per file, in the words of the guarded access, and no
// close request, however many records carry surplus entries.
void ReportSurplus(uint32_t registered, size_t descriptor_size) {
  if (DatFirstSurplusOfFile())
    LogBoth("err V[%d] ( %d , %d )", int(registered), int(registered), int(descriptor_size));
}
// Reads and drops size bytes (already checked against the bytes left).
void SkipBytes(FILE* fp, uint64_t size) {
  char scratch[4096];
  while (size > 0 && DatReadOk()) {
    const uint32_t part = uint32_t(std::min<uint64_t>(size, sizeof scratch));
    DatReadBytes(fp, scratch, part);
    size -= part;
  }
}
}  // namespace

cRecord& cRecord::operator=(const cRecord& other) {
  if (this != &other) RegisterOnce(DatVersion);
  return *this;
}

void cRecord::RegisterOnce(int version) {
  // During a base class's constructor typeid names that base, so a derived
  // class registers its own lists again once it is complete.
  const std::type_info& type = typeid(*this);
  if (m_RegisteredVersion == version && m_pRegisteredType && *m_pRegisteredType == type) return;
  RegisterFields(version);
  m_RegisteredVersion = version;
  m_pRegisteredType = &type;
}

void cRecord::ClearFields() {
  // The storage stays for the next registration.
  m_Fields.clear();
  m_Strings.clear();
  m_RegisteredVersion = -1;
  m_pRegisteredType = nullptr;
}

void cRecord::Reset() {
  RegisterOnce(DatVersion);
  for (const cFieldDesc& f : m_Fields) std::memset(f.m_pAddress, 0, size_t(f.m_Size) * f.m_Count);
  for (const cStringDesc& s : m_Strings) s.m_pString->clear();
}

void cRecord::CopyFrom(cRecord& other) {
  RegisterOnce(DatVersion);
  other.RegisterOnce(DatVersion);
  for (int i = 0; i < m_Fields.Size(); ++i) {
    const cFieldDesc& to = m_Fields[i];
    const cFieldDesc& from = other.m_Fields.At(i);
    std::memcpy(to.m_pAddress, from.m_pAddress, size_t(to.m_Size) * to.m_Count);
  }
  for (int i = 0; i < m_Strings.Size(); ++i) *m_Strings[i].m_pString = *other.m_Strings.At(i).m_pString;
}

namespace {
bool ElementsEqual(const cFieldDesc& a, const cFieldDesc& b) {
  if (a.m_Size != b.m_Size || a.m_Count != b.m_Count) return false;
  const char* pa = static_cast<const char*>(a.m_pAddress);
  const char* pb = static_cast<const char*>(b.m_pAddress);
  for (int e = 0; e < a.m_Count; ++e) {
    size_t off = size_t(e) * a.m_Size;
    if (a.m_Size == 8) {
      double x, y;
      std::memcpy(&x, pa + off, 8);
      std::memcpy(&y, pb + off, 8);
      if (x != y) return false;
    } else if (std::memcmp(pa + off, pb + off, a.m_Size) != 0) {
      return false;
    }
  }
  return true;
}
}  // namespace

int cRecord::Equals(cRecord& a, cRecord& b) {
  a.RegisterOnce(DatVersion);
  b.RegisterOnce(DatVersion);
  if (a.m_Fields.Size() != b.m_Fields.Size() || a.m_Strings.Size() != b.m_Strings.Size()) return 0;
  for (int i = 0; i < a.m_Fields.Size(); ++i)
    if (!ElementsEqual(a.m_Fields[i], b.m_Fields[i])) return 0;
  for (int i = 0; i < a.m_Strings.Size(); ++i)
    if (std::strcmp(a.m_Strings[i].m_pString->c_str(), b.m_Strings[i].m_pString->c_str()) != 0) return 0;
  return 1;
}

void cRecord::StripCR() {
  for (const cStringDesc& s : m_Strings) {
    std::string& text = *s.m_pString;
    size_t out = 0;
    for (char c : text)
      if (c != '\r') text[out++] = c;
    text.resize(out);
  }
}

void cRecord::Read(FILE* fp) {
  RegisterOnce(DatFileVersion);
  uint32_t n;
  DatReadU32(fp, n);
  if (n > 0 && m_Fields.empty()) {
    DatFailRead();  // data for a record that has no fields to take it
    n = 0;
  }
  // Surplus fields (more than registered) take the size of field 0 each
  // and are skipped; refuse counts the file cannot hold.
  uint64_t need = 0;
  const uint64_t left = n > 0 ? uint64_t(DatBytesLeft(fp)) : 0;
  for (uint32_t i = 0; i < n; ++i) {
    const cFieldDesc& f = i < uint32_t(m_Fields.Size()) ? m_Fields[i] : m_Fields[0];
    need += uint64_t(f.m_Size) * f.m_Count;
    if (need > left) {
      DatFailRead();
      n = 0;
      break;
    }
  }
  const uint32_t registered = uint32_t(m_Fields.Size());
  if (n > registered) ReportSurplus(registered, sizeof(cFieldDesc));
  // The usual case: every field registered, read as one run of the file.
  const unsigned char* run = n > 0 && n <= registered ? DatReadSpan(fp, uint32_t(need)) : nullptr;
  if (run) {
    for (uint32_t i = 0; i < n; ++i) {
      const cFieldDesc& f = m_Fields[i];
      const size_t bytes = size_t(f.m_Size) * f.m_Count;
      std::memcpy(f.m_pAddress, run, bytes);
      run += bytes;
    }
    n = 0;
  }
  for (uint32_t i = 0; i < n && DatReadOk(); ++i) {
    if (i >= registered) {  // surplus fields take the size of field 0 and are skipped
      SkipBytes(fp, uint64_t(n - i) * uint32_t(m_Fields[0].m_Size) * uint32_t(m_Fields[0].m_Count));
      break;
    }
    const cFieldDesc& f = m_Fields[i];
    DatReadBytes(fp, f.m_pAddress, uint32_t(f.m_Size) * f.m_Count);
  }
  ReadStrings(fp);
  if (DatStripCR) StripCR();
  if (DatVersion != DatFileVersion) RegisterOnce(DatVersion);
}

void cRecord::ReadStrings(FILE* fp) {
  uint32_t m;
  if (!DatReadCount(fp, 4, m)) return;
  if (m > 0 && m_Strings.empty()) {
    DatFailRead();
    return;
  }
  const uint32_t registered = uint32_t(m_Strings.Size());
  if (m > registered) ReportSurplus(registered, sizeof(cStringDesc));
  std::vector<char> buffer;
  std::string surplus;  // surplus strings are read and dropped
  for (uint32_t j = 0; j < m && DatReadOk(); ++j) {
    std::string* s = j < registered ? m_Strings[j].m_pString : &surplus;
    uint32_t length;
    if (!DatReadU32(fp, length)) return;
    if (length == 1) {
      s->clear();
      continue;
    }
    if (length == 0 || length > DatBytesLeft(fp)) {
      DatFailRead();
      return;
    }
    const char* text = reinterpret_cast<const char*>(DatReadSpan(fp, length));
    if (!text) {
      buffer.resize(length);
      DatReadBytes(fp, buffer.data(), length);
      text = buffer.data();
    }
    const void* zero = std::memchr(text, 0, length);
    if (!zero) {  // a string must end inside its own length
      DatFailRead();
      return;
    }
    s->assign(text, static_cast<const char*>(zero) - text);
  }
}

void cRecord::Write(FILE* fp) {
  RegisterOnce(DatVersion);
  DatWriteU32(fp, static_cast<uint32_t>(m_Fields.size()));
  for (const cFieldDesc& f : m_Fields) DatWriteBytes(fp, f.m_pAddress, uint32_t(f.m_Size) * f.m_Count);
  WriteStrings(fp);
}

void cRecord::WriteStrings(FILE* fp) {
  DatWriteU32(fp, static_cast<uint32_t>(m_Strings.size()));
  for (const cStringDesc& d : m_Strings) {
    std::string& s = *d.m_pString;
    // The member keeps only its text up to the first zero byte; a text of
    // any length is written whole.
    size_t zero = s.find('\0');
    if (zero != std::string::npos) s.resize(zero);
    DatWriteU32(fp, static_cast<uint32_t>(s.size() + 1));
    if (!s.empty()) DatWriteBytes(fp, s.c_str(), static_cast<uint32_t>(s.size() + 1));
  }
}

int cRecord::Load(const char* path) {
  FILE* fp = DatOpenRead(path);
  if (!fp) return 0;
  try {
    Read(fp);
  } catch (const std::bad_alloc&) {
    // A file that asks for more memory than there is fails like a damaged
    // one, and is closed (loader threads end normally).
    DatFailRead();
    DatClose(fp);
    LogBoth("メモリが不足しています！ (%s)", path);
    return 0;
  }
  return DatClose(fp);
}

int cRecord::Save(const char* path) {
  FILE* fp = DatOpenWrite(path);
  if (!fp) return 0;
  Write(fp);
  return DatClose(fp);
}

int cRecord::LoadNewest(const char* path, const char* extension) {
  char name[kPathBufferSize];
  if (!FindNewestVersion(name, path, extension)) return 0;
  return Load(name);
}

void DatWriteByteList(FILE* fp, const cVector<uint8_t>& list) {
  DatWriteU32(fp, static_cast<uint32_t>(list.size()));
  DatWriteBytes(fp, list.data(), static_cast<uint32_t>(list.size()));
}
int DatReadByteList(FILE* fp, cVector<uint8_t>& list) {
  uint32_t count;
  if (!DatReadCount(fp, 1, count)) {
    list.clear();
    return 0;
  }
  list.assign(count, 0);
  return count ? DatReadBytes(fp, list.data(), count) : DatReadOk();
}
void DatWriteIntList(FILE* fp, const cVector<int32_t>& list) {
  DatWriteU32(fp, static_cast<uint32_t>(list.size()));
  for (int32_t v : list) DatWriteI32(fp, v);
}
int DatReadIntList(FILE* fp, cVector<int32_t>& list) {
  uint32_t count;
  if (!DatReadCount(fp, 4, count)) {
    list.clear();
    return 0;
  }
  list.assign(count, 0);
  for (uint32_t i = 0; i < count; ++i) DatReadI32(fp, list[i]);
  return DatReadOk();
}
