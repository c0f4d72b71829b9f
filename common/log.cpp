/*
 * Formats printf-style text and appends it as one line to one of three files: the report log whose
 * path LogOpen records, the error log set up by EcLogInit, or a trace file named by KV_TRACE_LOG.
 * Every write takes the one shared mutex, opens the file, seeks to its end, writes and closes. The
 * report log is reopened with "rt+", which does not create a file, so Log writes nothing until
 * LogOpen has created it.
 */
#include "common/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "common/platform.h"
#include "common/system_info.h"

namespace {
std::mutex g_LogMutex;  // keeps lines of several threads whole
std::string g_ReportPath;
int g_EcEnabled = 0;
std::string g_EcPath;
// false until the first successful open of the error log in this run; it chooses between
// truncating ("wt") and appending ("rt+").
bool g_EcWritten = false;

// A va_list can be walked only once, so a copy measures the length first; the string gets n + 1
// bytes for vsnprintf's terminator and is then cut back to n. A format error or empty result gives
// "".
std::string VFormat(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  std::string s(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(&s[0], s.size(), format, args);
  s.resize(static_cast<size_t>(n));
  return s;
}

// Appends text and a line break to an existing file.
int AppendLine(const std::string& path, const std::string& text) {
  // Locked before path is read: Log passes g_ReportPath itself, which LogOpen changes under the
  // same lock.
  std::lock_guard<std::mutex> lock(g_LogMutex);
  if (path.empty()) return 0;
  // "rt+" fails on a missing file, so before LogOpen (or after the file is deleted) the line is
  // dropped and 0 returned.
  FILE* fp = SysOpenFile(path.c_str(), "rt+");
  if (!fp) return 0;
  std::fseek(fp, 0, SEEK_END);
  std::fputs(text.c_str(), fp);
  std::fputs("\n", fp);
  std::fclose(fp);
  return 1;
}
}  // namespace

void FormatBounded(char* buffer, int buffer_size, const char* format, va_list args) {
  if (buffer_size <= 0) return;
  int n = std::vsnprintf(buffer, static_cast<size_t>(buffer_size), format, args);
  // vsnprintf already cuts and terminates; only an encoding error needs the buffer emptied by
  // hand.
  if (n < 0) buffer[0] = '\0';
}

int LogOpen(const char* path) {
  std::lock_guard<std::mutex> lock(g_LogMutex);
  FILE* fp = SysOpenFile(path, "wt");
  if (!fp) return 0;
  std::fclose(fp);
  g_ReportPath = path;
  return 1;
}

int Log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  return AppendLine(g_ReportPath, text);
}

int LogBoth(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  FormatBounded(buffer, sizeof buffer, format, args);
  va_end(args);
  int result = AppendLine(g_ReportPath, buffer);
  EcLog(buffer);
  return result;
}

void EcLogInit(int enable, const char* path) {
  g_EcEnabled = enable;
  g_EcPath = path ? path : "";
  g_EcWritten = false;
}

int EcLogEnabled() { return g_EcEnabled; }

void EcLog(const char* text) {
  if (!g_EcEnabled) return;
  std::lock_guard<std::mutex> lock(g_LogMutex);
  // g_EcWritten is set only after an open succeeds, so a failed first open still truncates on the
  // next try.
  FILE* fp = SysOpenFile(g_EcPath.c_str(), g_EcWritten ? "rt+" : "wt");
  if (!fp) return;
  g_EcWritten = true;
  std::fseek(fp, 0, SEEK_END);
  std::fputs(text, fp);
  std::fputs("\n", fp);
  std::fclose(fp);
}

int EcLogf(const char* format, ...) {
  if (!g_EcEnabled) return 0;
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  EcLog(text.c_str());
  return 1;
}

int TraceLogf(const char* format, ...) {
  // Read on every call, so setting or clearing the variable takes effect at once; "at" creates the
  // file when missing.
  const char* path = std::getenv("KV_TRACE_LOG");
  if (!path || !*path) return 0;
  va_list args;
  va_start(args, format);
  std::string text = VFormat(format, args);
  va_end(args);
  std::lock_guard<std::mutex> lock(g_LogMutex);
  FILE* fp = SysOpenFile(path, "at");
  if (!fp) return 0;
  std::fputs(text.c_str(), fp);
  std::fputs("\n", fp);
  std::fclose(fp);
  return 1;
}

int LogSystemReport() {
  const double mb = 1048576.0;
  char os[256];
  GetOSName(os, nullptr, nullptr);
  cCpuInfo cpu;
  GetCpuInfo(&cpu);
  cMemStatus mem;
  GetMemStatus(&mem);
  // Each item is one line of its own; the trailing "\n" of the texts makes
  // the empty line between them that the report has always had.
  int ok = Log("OS : %s\n", os);
  Log("CPU : %s %s %d\n", cpu.m_Vendor, cpu.m_Name, static_cast<int>(cpu.m_Clock * 0.000001));
  Log("Mem Total : %.3fMB\n", mem.m_TotalPhys / mb);
  // "%3.f" means width 3 with no decimals, so the free amounts print as whole megabytes while the
  // totals keep three decimals.
  Log("Mem Free : %3.fMB\n", mem.m_AvailPhys / mb);
  Log("Vir Total : %.3fMB\n", mem.m_TotalVirtual / mb);
  Log("Vir Free : %3.fMB\n", mem.m_AvailVirtual / mb);
  Log("HD Free : %3.fMB\n", GetDiskFree(nullptr) / mb);
  // Only the first line's result is returned; the later lines' failures are ignored.
  return ok;
}
