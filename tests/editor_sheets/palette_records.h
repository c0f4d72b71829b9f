// Records of the palette lists' tests told apart by one value: a
// condition's m_Value, a key condition's m_TimeMin, a command's m_Time.
// Conditions are made on a common variable (so their rows have a text);
// the value -7 makes a distance condition.
#pragma once
#include <type_traits>
#include <vector>

#include "common/containers.h"
#include "editor/data/command.h"
#include "editor/data/condition.h"

inline int& Val(cEdCondition& c) { return c.m_Value; }
inline int16_t& Val(cEdKeyCondition& k) { return k.m_TimeMin; }
inline int16_t& Val(cEdCommand& c) { return c.m_Time; }

template <class T>
cVector<T> Make(const std::vector<int>& values) {
  cVector<T> out;
  for (int v : values) {
    T r;
    Val(r) = static_cast<std::remove_reference_t<decltype(Val(r))>>(v);
    if constexpr (std::is_same_v<T, cEdCondition>) r.m_Kind = v == -7 ? kCondDistance : kCondCommonVar;
    out.push_back(r);
  }
  return out;
}
template <class T>
std::vector<int> Values(const cVector<T>& records) {
  std::vector<int> out;
  for (const T& r : records) out.push_back(Val(const_cast<T&>(r)));
  return out;
}
