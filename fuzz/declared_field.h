// What a record's reader takes from a file's fixed part, found without
// reading the file: the fuzz targets use it to pass over inputs that only
// declare sizes costing far more memory than their bytes (see the callers).
#pragma once
#include <cstdint>
#include <cstring>

#include "common/record.h"

// The value the reader gives the 32-bit field *field of probe from the data
// file bytes (version word first), walking probe's own field layout at the
// file's version: false when the reader leaves the field as it was (the
// fixed part is longer than the file, or stops before the field).
inline bool DeclaredInt32(cRecord& probe, const int32_t* field, const uint8_t* bytes, size_t size,
                          int32_t& value) {
  auto le32 = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, bytes + at, 4);
    return v;
  };
  if (size < 8) return false;
  probe.RegisterOnce(int(le32(0)));
  const cVector<cFieldDesc>& fields = probe.Fields();
  if (fields.empty()) return false;
  const uint32_t stored = le32(4);
  size_t offset = 8;
  bool found = false;
  for (uint32_t i = 0; i < stored; ++i) {
    // Fields past the registered ones take the size of field 0 and are
    // skipped, as the reader does.
    const bool registered = i < uint32_t(fields.size());
    const cFieldDesc& f = registered ? fields[i] : fields[0];
    const size_t bytes_of = size_t(f.m_Size) * size_t(f.m_Count);
    if (!registered && bytes_of == 0) break;
    if (bytes_of > size - offset) return false;  // the whole fixed part is refused
    if (registered && f.m_pAddress == field && f.m_Size == 4) {
      value = int32_t(le32(offset));
      found = true;
    }
    offset += bytes_of;
  }
  return found;
}
