// cRecord: the base of every stored record. A record class registers its
// scalar members and strings, in on-disk order, for a given data version;
// that list is the layout of the record's fixed part:
//   u32 N, N fields raw (count elements of 1, 2, 4 or 8 bytes each),
//   u32 M, M strings (u32 L = length + 1, then L bytes with the zero when L > 1),
// followed by the class's own content (lists, optional records) written with
// the helpers at the end of this file.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "common/containers.h"
#include "common/dat_file.h"

class cRecord;

struct cFieldDesc {
  cRecord* m_pOwner;
  void* m_pAddress;
  int32_t m_Count;
  int8_t m_Size;
};
struct cStringDesc {
  cRecord* m_pOwner;
  std::string* m_pString;
};

// What a record class registers for one version, as offsets from the
// record's base: one layout serves every object of that class, so a new
// record costs no registration of its own. m_Runs joins fields that follow
// each other in the file and in memory into one copy.
struct cRecordLayout {
  struct cField {
    int32_t m_Offset;
    int32_t m_Count;
    int32_t m_Size;
  };
  struct cRun {
    int32_t m_Offset;
    uint32_t m_Bytes;
  };
  cVector<cField> m_Fields;
  cVector<cRun> m_Runs;
  cVector<int32_t> m_Strings;
  uint64_t m_FixedBytes = 0;  // every field's bytes together
  // The complete class and version it was made for; null for a record's
  // own layout of a direct RegisterFields call, which is never reused.
  const std::type_info* m_pType = nullptr;
  int m_Version = -1;
};

class cRecord {
 public:
  cRecord() = default;
  // A copy shares the layout of other (it describes the class, not the
  // object; RegisterOnce checks the class before any use).
  cRecord(const cRecord& other);
  // Keeps the target's layout (registering it when it has none); the
  // derived class copies the data.
  cRecord& operator=(const cRecord& other);
  // A move starts without a layout, or keeps the target's: the first
  // operation that walks the fields finds its class's layout. Re-laying a
  // grid of entries moves every cell, which must cost no registration.
  cRecord(cRecord&&) noexcept {}
  cRecord& operator=(cRecord&&) noexcept { return *this; }
  virtual ~cRecord();

  // Per-version hook, empty in every record class.
  virtual void Prepare(int version) {}
  // Describes the class's fields for version (begins with ClearFields).
  // Called by RegisterOnce to make the class's shared layout; called
  // directly, it gives this record a layout of its own for that version,
  // which the next RegisterOnce replaces.
  virtual void RegisterFields(int version) { ClearFields(); }
  // Uses the layout of the record's complete class at version, made once
  // per class and version for the whole program. A registration may only
  // depend on the version and may only name members of the record itself.
  // During a base class's constructor the complete class is that base; a
  // derived record takes its own layout at its first use.
  void RegisterOnce(int version) {
    const cRecordLayout* l = m_pLayout;
    if (!l || l->m_Version != version || l->m_pType != &typeid(*this)) UseClassLayout(version);
  }
  // Reads the fixed part with DatFileVersion's registration; a derived
  // class's Read calls this first, then reads its own content and upgrades.
  virtual void Read(FILE* fp);
  // Writes the fixed part at DatVersion; a derived Write calls this first.
  virtual void Write(FILE* fp);

  // Zeroes every registered field and empties every registered string.
  void Reset();
  // Copies the fixed part (fields and strings) from a record of the same class.
  void CopyFrom(cRecord& other);
  // 1 when the fixed parts of a and b are equal (doubles compared as doubles).
  static int Equals(cRecord& a, cRecord& b);
  // Removes every CR byte from every registered string.
  void StripCR();

  // Whole-file operations: 1 on success. Load leaves the record untouched
  // when the file cannot be opened and returns 0 when any read failed or
  // memory ran out while reading (the file is closed either way).
  int Load(const char* path);
  int Save(const char* path);
  // Loads the existing "path-with-extension_ddd" with the highest version.
  int LoadNewest(const char* path, const char* extension);

  // The current registration as descriptors of this record's members
  // (empty while it has none), for tests and tools: valid until the next
  // call or registration.
  const cVector<cFieldDesc>& Fields() const;
  const cVector<cStringDesc>& Strings() const;

 protected:
  void ClearFields();
  template <class T>
  void AddByte(T* p, int count = 1) { Add<T, 1>(p, count); }
  template <class T>
  void AddChar(T* p, int count = 1) { Add<T, 1>(p, count); }
  template <class T>
  void AddShort(T* p, int count = 1) { Add<T, 2>(p, count); }
  template <class T>
  void AddInt(T* p, int count = 1) { Add<T, 4>(p, count); }
  void AddDouble(double* p, int count = 1) { AddField(p, count, 8); }
  void AddString(std::string* s);

  void ReadStrings(FILE* fp);
  void WriteStrings(FILE* fp);

 private:
  struct cOwnLists;
  template <class T, int Size>
  void Add(T* p, int count) {
    static_assert(sizeof(T) == Size, "member size does not match the registration");
    static_assert(std::is_integral<T>::value || std::is_enum<T>::value, "integer member expected");
    AddField(p, count, Size);
  }
  void AddField(void* p, int count, int size);
  void UseClassLayout(int version);
  cRecordLayout& LayoutBeingMade();
  int32_t OffsetOf(const void* member) const;
  char* Base() { return reinterpret_cast<char*>(this); }

  const cRecordLayout* m_pLayout = nullptr;
  // Only for direct RegisterFields calls and the descriptor views: null in
  // the records a program reads and writes. Owned; never copied or moved.
  mutable cOwnLists* m_pOwn = nullptr;
};

// ---- List conventions of record content ---------------------------------
// Record list: u32 count, then each element's Write. Byte and int lists:
// u32 count, then the raw elements. Optional record: u32 flag, then the
// record when the flag is 1.

// The smallest a record can be on disk: its two count words.
enum { kMinRecordBytes = 8 };

template <class List>
void DatWriteRecordList(FILE* fp, List& list) {
  DatWriteU32(fp, static_cast<uint32_t>(list.size()));
  for (auto& element : list) element.Write(fp);
}

// Reads a record list, clearing it and refilling it with default elements
// that each read themselves. 0 when the read failed.
template <class List>
int DatReadRecordList(FILE* fp, List& list) {
  list.clear();
  uint32_t count;
  if (!DatReadCount(fp, kMinRecordBytes, count)) return 0;
  // Room for the usual lists at once, so elements are not moved as the list
  // grows; a damaged count cannot ask for more than this before it fails.
  list.reserve(count < 1024 ? count : 1024);
  for (uint32_t i = 0; i < count && DatReadOk(); ++i) {
    list.emplace_back();
    list.back().Read(fp);
  }
  return DatReadOk();
}

// Reads a top-level list that becomes exactly count long without being
// cleared: present elements are read over (fields an old file lacks keep
// their previous values), missing ones are appended, surplus ones removed.
template <class List>
int DatReadRecordListExact(FILE* fp, List& list) {
  uint32_t count;
  if (!DatReadCount(fp, kMinRecordBytes, count)) return 0;
  while (list.size() > count) list.pop_back();
  uint32_t i = 0;
  for (auto& element : list) {
    if (!DatReadOk()) break;
    element.Read(fp);
    ++i;
  }
  for (; i < count && DatReadOk(); ++i) {
    list.emplace_back();
    list.back().Read(fp);
  }
  return DatReadOk();
}

// Optional record held by a shared-pointer-like holder (get, reset).
template <class Holder>
void DatWriteOptional(FILE* fp, Holder& holder) {
  DatWriteU32(fp, holder.get() ? 1 : 0);
  if (holder.get()) holder.get()->Write(fp);
}
template <class T, class Holder>
int DatReadOptional(FILE* fp, Holder& holder) {
  holder.reset();
  uint32_t flag;
  if (!DatReadU32(fp, flag)) return 0;
  if (flag) {
    holder.reset(new T());
    holder.get()->Read(fp);
  }
  return DatReadOk();
}

void DatWriteByteList(FILE* fp, const cVector<uint8_t>& list);
int DatReadByteList(FILE* fp, cVector<uint8_t>& list);
void DatWriteIntList(FILE* fp, const cVector<int32_t>& list);
int DatReadIntList(FILE* fp, cVector<int32_t>& list);
