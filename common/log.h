// The report log (always on) and the switchable error log. Every write opens
// the file, appends one whole line and closes it, so a log survives a crash
// up to its last line.
#pragma once
#include <cstdarg>

// Creates or truncates the report log and remembers its path; 0 on failure.
int LogOpen(const char* path);
// Appends one formatted line to the report log; 0 when it cannot be opened.
int Log(const char* format, ...);
// Like Log (cut at 1,023 bytes), and passes the same text to EcLog.
int LogBoth(const char* format, ...);
// Appends the operating system, processor, memory and disk lines.
int LogSystemReport();

// Switches the error log on or off and sets its path (called once at start-up).
void EcLogInit(int enable, const char* path);
// 1 while the error log is switched on (debug boxes show only then).
int EcLogEnabled();
// Writes one line to the error log when it is on; the first write of a run
// truncates what an earlier run left.
void EcLog(const char* text);
int EcLogf(const char* format, ...);

// Developer traces (timings, notices) stay out of the report log, which
// holds the version, the system report and failures only: with the
// environment variable KV_TRACE_LOG naming a file, the line is appended
// there; without it nothing is written. 0 when nothing was written.
int TraceLogf(const char* format, ...);

// The formatted text of a printf-style call, cut to fit buffer_size - 1 bytes
// (never overflowing); used by every fixed-buffer formatter.
void FormatBounded(char* buffer, int buffer_size, const char* format, va_list args);
