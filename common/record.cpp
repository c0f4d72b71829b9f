#include "common/record.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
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

// ---- Layouts --------------------------------------------------------------------

struct cRecord::cOwnLists {
  cRecordLayout m_Layout;  // of a direct RegisterFields call
  cVector<cFieldDesc> m_Fields;
  cVector<cStringDesc> m_Strings;
};

namespace {
// The registration running on this thread: the record whose RegisterFields
// fills the layout (null outside UseClassLayout).
thread_local const cRecord* t_pMaking = nullptr;
thread_local cRecordLayout* t_pMade = nullptr;

// Every class layout made, never freed: records keep pointers to them for
// their whole life, statics included. Looked up without a lock through a
// small open table; the list behind the mutex holds them all.
struct cLayoutTable {
  enum { kSlots = 512 };
  std::atomic<const cRecordLayout*> m_Slots[kSlots] = {};
  std::mutex m_Mutex;
  std::vector<const cRecordLayout*> m_All;
};
cLayoutTable& Layouts() {
  static cLayoutTable* table = new cLayoutTable();
  return *table;
}
size_t SlotOf(const std::type_info* type, int version) {
  const uintptr_t h = reinterpret_cast<uintptr_t>(type) ^ (uintptr_t(uint32_t(version)) * 0x9E3779B1u);
  return (h ^ (h >> 9)) % cLayoutTable::kSlots;
}
const cRecordLayout* FindLayout(cLayoutTable& t, const std::type_info* type, int version) {
  for (size_t i = SlotOf(type, version), probes = 0; probes < cLayoutTable::kSlots; ++probes) {
    const cRecordLayout* l = t.m_Slots[i].load(std::memory_order_acquire);
    if (!l) return nullptr;
    if (l->m_pType == type && l->m_Version == version) return l;
    i = (i + 1) % cLayoutTable::kSlots;
  }
  return nullptr;
}

// Fields that follow each other in memory as they do in the file become
// one run of bytes.
void MakeRuns(cRecordLayout& l) {
  l.m_Runs.clear();
  l.m_FixedBytes = 0;
  for (const cRecordLayout::cField& f : l.m_Fields) {
    const uint32_t bytes = uint32_t(f.m_Size) * uint32_t(f.m_Count);
    l.m_FixedBytes += bytes;
    if (!l.m_Runs.empty() && l.m_Runs.back().m_Offset + int64_t(l.m_Runs.back().m_Bytes) == f.m_Offset)
      l.m_Runs.back().m_Bytes += bytes;
    else
      l.m_Runs.push_back({f.m_Offset, bytes});
  }
}
}  // namespace

cRecord::cRecord(const cRecord& other)
    : m_pLayout(other.m_pLayout && other.m_pLayout->m_pType ? other.m_pLayout : nullptr) {}

cRecord::~cRecord() { delete m_pOwn; }

cRecord& cRecord::operator=(const cRecord& other) {
  if (this != &other) RegisterOnce(DatVersion);
  return *this;
}

void cRecord::UseClassLayout(int version) {
  const std::type_info* type = &typeid(*this);
  cLayoutTable& t = Layouts();
  if (const cRecordLayout* found = FindLayout(t, type, version)) {
    m_pLayout = found;
    return;
  }
  {
    std::lock_guard<std::mutex> lock(t.m_Mutex);
    for (const cRecordLayout* l : t.m_All)
      if (l->m_pType == type && l->m_Version == version) {
        m_pLayout = l;
        return;
      }
  }
  // Made outside the lock: a registration may make records of its own.
  std::unique_ptr<cRecordLayout> made(new cRecordLayout);
  const cRecord* outer_record = t_pMaking;
  cRecordLayout* outer_layout = t_pMade;
  t_pMaking = this;
  t_pMade = made.get();
  try {
    RegisterFields(version);
  } catch (...) {
    t_pMaking = outer_record;
    t_pMade = outer_layout;
    throw;
  }
  t_pMaking = outer_record;
  t_pMade = outer_layout;
  MakeRuns(*made);
  made->m_pType = type;
  made->m_Version = version;

  std::lock_guard<std::mutex> lock(t.m_Mutex);
  for (const cRecordLayout* l : t.m_All)
    if (l->m_pType == type && l->m_Version == version) {  // another thread was first
      m_pLayout = l;
      return;
    }
  const cRecordLayout* l = made.release();
  t.m_All.push_back(l);
  // A full table only slows the lookup down to the locked list.
  for (size_t i = SlotOf(type, version), probes = 0; probes < cLayoutTable::kSlots; ++probes) {
    if (!t.m_Slots[i].load(std::memory_order_relaxed)) {
      t.m_Slots[i].store(l, std::memory_order_release);
      break;
    }
    i = (i + 1) % cLayoutTable::kSlots;
  }
  m_pLayout = l;
}

cRecordLayout& cRecord::LayoutBeingMade() {
  if (t_pMaking == this) return *t_pMade;
  // A direct registration: this record's own layout, begun by ClearFields
  // (or continuing the one it uses).
  if (!m_pOwn) m_pOwn = new cOwnLists;
  cRecordLayout& own = m_pOwn->m_Layout;
  if (m_pLayout != &own) {
    if (m_pLayout)
      own = *m_pLayout;
    else
      own = cRecordLayout();
    own.m_pType = nullptr;
    own.m_Version = -1;
    m_pLayout = &own;
  }
  return own;
}

int32_t cRecord::OffsetOf(const void* member) const {
  return int32_t(static_cast<const char*>(member) - reinterpret_cast<const char*>(this));
}

void cRecord::ClearFields() {
  cRecordLayout& l = LayoutBeingMade();
  l.m_Fields.clear();
  l.m_Runs.clear();
  l.m_Strings.clear();
  l.m_FixedBytes = 0;
}

void cRecord::AddField(void* p, int count, int size) {
  cRecordLayout& l = LayoutBeingMade();
  l.m_Fields.push_back({OffsetOf(p), count, size});
  if (&l != t_pMade) MakeRuns(l);
}

void cRecord::AddString(std::string* s) { LayoutBeingMade().m_Strings.push_back(OffsetOf(s)); }

const cVector<cFieldDesc>& cRecord::Fields() const {
  if (!m_pOwn) m_pOwn = new cOwnLists;
  cVector<cFieldDesc>& out = m_pOwn->m_Fields;
  out.clear();
  cRecord* self = const_cast<cRecord*>(this);
  if (m_pLayout)
    for (const cRecordLayout::cField& f : m_pLayout->m_Fields)
      out.push_back({self, self->Base() + f.m_Offset, f.m_Count, static_cast<int8_t>(f.m_Size)});
  return out;
}

const cVector<cStringDesc>& cRecord::Strings() const {
  if (!m_pOwn) m_pOwn = new cOwnLists;
  cVector<cStringDesc>& out = m_pOwn->m_Strings;
  out.clear();
  cRecord* self = const_cast<cRecord*>(this);
  if (m_pLayout)
    for (int32_t offset : m_pLayout->m_Strings)
      out.push_back({self, reinterpret_cast<std::string*>(self->Base() + offset)});
  return out;
}

// ---- Walks over the fixed part ------------------------------------------------------

void cRecord::Reset() {
  RegisterOnce(DatVersion);
  for (const cRecordLayout::cRun& r : m_pLayout->m_Runs) std::memset(Base() + r.m_Offset, 0, r.m_Bytes);
  for (int32_t offset : m_pLayout->m_Strings) reinterpret_cast<std::string*>(Base() + offset)->clear();
}

void cRecord::CopyFrom(cRecord& other) {
  RegisterOnce(DatVersion);
  other.RegisterOnce(DatVersion);
  const cRecordLayout& to = *m_pLayout;
  const cRecordLayout& from = *other.m_pLayout;
  if (&to == &from) {
    for (const cRecordLayout::cRun& r : to.m_Runs)
      std::memcpy(Base() + r.m_Offset, other.Base() + r.m_Offset, r.m_Bytes);
    for (int32_t offset : to.m_Strings)
      *reinterpret_cast<std::string*>(Base() + offset) = *reinterpret_cast<std::string*>(other.Base() + offset);
    return;
  }
  // Records of different classes: field by field, through the guarded access.
  for (int i = 0; i < to.m_Fields.Size(); ++i) {
    const cRecordLayout::cField& t = to.m_Fields[i];
    const cRecordLayout::cField& f = from.m_Fields.At(i);
    std::memcpy(Base() + t.m_Offset, other.Base() + f.m_Offset, size_t(t.m_Size) * t.m_Count);
  }
  for (int i = 0; i < to.m_Strings.Size(); ++i)
    *reinterpret_cast<std::string*>(Base() + to.m_Strings[i]) =
        *reinterpret_cast<std::string*>(other.Base() + from.m_Strings.At(i));
}

namespace {
bool ElementsEqual(const char* pa, const char* pb, const cRecordLayout::cField& a,
                   const cRecordLayout::cField& b) {
  if (a.m_Size != b.m_Size || a.m_Count != b.m_Count) return false;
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
  const cRecordLayout& la = *a.m_pLayout;
  const cRecordLayout& lb = *b.m_pLayout;
  if (la.m_Fields.Size() != lb.m_Fields.Size() || la.m_Strings.Size() != lb.m_Strings.Size()) return 0;
  for (int i = 0; i < la.m_Fields.Size(); ++i) {
    const cRecordLayout::cField& fa = la.m_Fields[i];
    const cRecordLayout::cField& fb = lb.m_Fields[i];
    if (!ElementsEqual(a.Base() + fa.m_Offset, b.Base() + fb.m_Offset, fa, fb)) return 0;
  }
  for (int i = 0; i < la.m_Strings.Size(); ++i) {
    const std::string& sa = *reinterpret_cast<const std::string*>(a.Base() + la.m_Strings[i]);
    const std::string& sb = *reinterpret_cast<const std::string*>(b.Base() + lb.m_Strings[i]);
    if (std::strcmp(sa.c_str(), sb.c_str()) != 0) return 0;
  }
  return 1;
}

void cRecord::StripCR() {
  if (!m_pLayout) return;
  for (int32_t offset : m_pLayout->m_Strings) {
    std::string& text = *reinterpret_cast<std::string*>(Base() + offset);
    if (text.find('\r') == std::string::npos) continue;
    size_t out = 0;
    for (char c : text)
      if (c != '\r') text[out++] = c;
    text.resize(out);
  }
}

void cRecord::Read(FILE* fp) {
  RegisterOnce(DatFileVersion);
  const cRecordLayout& layout = *m_pLayout;
  const uint32_t registered = uint32_t(layout.m_Fields.Size());
  uint32_t n;
  DatReadU32(fp, n);
  if (n > 0 && registered == 0) {
    DatFailRead();  // data for a record that has no fields to take it
    n = 0;
  }
  // Surplus fields (more than registered) take the size of field 0 each
  // and are skipped; refuse counts the file cannot hold.
  uint64_t need = 0;
  if (n > 0 && n >= registered) {
    const cRecordLayout::cField& f0 = layout.m_Fields[0];
    need = layout.m_FixedBytes + uint64_t(n - registered) * uint32_t(f0.m_Size) * uint32_t(f0.m_Count);
  } else {
    for (uint32_t i = 0; i < n; ++i) need += uint64_t(layout.m_Fields[i].m_Size) * layout.m_Fields[i].m_Count;
  }
  if (n > 0 && need > uint64_t(DatBytesLeft(fp))) {
    DatFailRead();
    n = 0;
  }
  if (n > registered) ReportSurplus(registered, sizeof(cFieldDesc));
  // The usual case: every field registered, read as one run of the file
  // and copied in runs of adjacent members.
  const unsigned char* run = n > 0 && n <= registered ? DatReadSpan(fp, uint32_t(need)) : nullptr;
  if (run) {
    if (n == registered) {
      for (const cRecordLayout::cRun& r : layout.m_Runs) {
        std::memcpy(Base() + r.m_Offset, run, r.m_Bytes);
        run += r.m_Bytes;
      }
    } else {
      for (uint32_t i = 0; i < n; ++i) {
        const cRecordLayout::cField& f = layout.m_Fields[i];
        const size_t bytes = size_t(f.m_Size) * f.m_Count;
        std::memcpy(Base() + f.m_Offset, run, bytes);
        run += bytes;
      }
    }
    n = 0;
  }
  for (uint32_t i = 0; i < n && DatReadOk(); ++i) {
    if (i >= registered) {  // surplus fields take the size of field 0 and are skipped
      const cRecordLayout::cField& f0 = layout.m_Fields[0];
      SkipBytes(fp, uint64_t(n - i) * uint32_t(f0.m_Size) * uint32_t(f0.m_Count));
      break;
    }
    const cRecordLayout::cField& f = layout.m_Fields[i];
    DatReadBytes(fp, Base() + f.m_Offset, uint32_t(f.m_Size) * f.m_Count);
  }
  ReadStrings(fp);
  if (DatStripCR) StripCR();
  if (DatVersion != DatFileVersion) RegisterOnce(DatVersion);
}

void cRecord::ReadStrings(FILE* fp) {
  uint32_t m;
  if (!DatReadCount(fp, 4, m)) return;
  const cRecordLayout& layout = *m_pLayout;
  if (m > 0 && layout.m_Strings.empty()) {
    DatFailRead();
    return;
  }
  const uint32_t registered = uint32_t(layout.m_Strings.Size());
  if (m > registered) ReportSurplus(registered, sizeof(cStringDesc));
  std::vector<char> buffer;
  std::string surplus;  // surplus strings are read and dropped
  for (uint32_t j = 0; j < m && DatReadOk(); ++j) {
    std::string* s = j < registered ? reinterpret_cast<std::string*>(Base() + layout.m_Strings[j]) : &surplus;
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
  const cRecordLayout& layout = *m_pLayout;
  DatWriteU32(fp, static_cast<uint32_t>(layout.m_Fields.size()));
  for (const cRecordLayout::cRun& r : layout.m_Runs) DatWriteBytes(fp, Base() + r.m_Offset, r.m_Bytes);
  WriteStrings(fp);
}

void cRecord::WriteStrings(FILE* fp) {
  const cRecordLayout& layout = *m_pLayout;
  DatWriteU32(fp, static_cast<uint32_t>(layout.m_Strings.size()));
  for (int32_t offset : layout.m_Strings) {
    std::string& s = *reinterpret_cast<std::string*>(Base() + offset);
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
