/*
 * Fills a cCpuInfo from the CPUID instruction on x86 builds, then takes the clock from
 * GetCpuClock. Other architectures get only the clock, with an empty vendor and name.
 */
#include "common/system_info.h"

#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

void GetCpuInfo(cCpuInfo* info) {
  *info = cCpuInfo();
#if defined(__x86_64__) || defined(__i386__)
  unsigned a, b, c, d;
  if (__get_cpuid(0, &a, &b, &c, &d) && a >= 1) {
    // CPUID leaf 0 holds the vendor string in EBX, EDX, ECX, in that order.
    std::memcpy(info->m_Vendor + 0, &b, 4);
    std::memcpy(info->m_Vendor + 4, &d, 4);
    std::memcpy(info->m_Vendor + 8, &c, 4);
    if (__get_cpuid(0x80000000u, &a, &b, &c, &d) && a >= 0x80000004u) {
      for (unsigned leaf = 0; leaf < 3; ++leaf) {
        unsigned r[4];
        __get_cpuid(0x80000002u + leaf, &r[0], &r[1], &r[2], &r[3]);
        std::memcpy(info->m_Name + leaf * 16, r, 16);
      }
    }
  }
#endif
  info->m_Clock = GetCpuClock();
}
