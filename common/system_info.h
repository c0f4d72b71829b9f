// Answers to the system questions of the report log and a few callers.
#pragma once
#include <cstdint>

// Names the running Windows version into text (may be null) as
// "%s %s PID %d Build %d" and reports its major and minor numbers.
int GetOSName(char* text, int* major, int* minor);
// 1 when the running Windows is major.minor or later.
int IsWinVerAtLeast(int major, int minor);

// The system memory status as 32-bit byte counts (capped).
struct cMemStatus {
  uint32_t m_TotalPhys = 0, m_AvailPhys = 0, m_TotalVirtual = 0, m_AvailVirtual = 0;
};
void GetMemStatus(cMemStatus* status);
uint32_t GetFreePhysMem();

struct cCpuInfo {
  char m_Name[256] = {};    // the 48-character brand string
  char m_Vendor[256] = {};  // the 12-character vendor string
  double m_Clock = 0;       // hertz
};
// Fills the vendor and name from the processor identification and measures
// the clock (about one second).
void GetCpuInfo(cCpuInfo* info);
double GetCpuClock();
// Free bytes on the folder's drive (null: the current drive), at most
// 2,147,483,647; 0 when unknown.
uint32_t GetDiskFree(const char* folder);

// Milliseconds since this process was created (start-up timing lines).
uint32_t ProcessUptimeMs();
