// The narrow seam between the portable code and the operating system.
// The Win32 build implements it with the real calls (platform_win32.cpp);
// the native build with plain C++ (platform_native.cpp), where a message box
// becomes a recorded message that tests can read.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Message box styles and answers, with the values Win32 gives them.
enum : unsigned {
  SYS_MB_OK = 0x0,
  SYS_MB_OKCANCEL = 0x1,
  SYS_MB_YESNOCANCEL = 0x3,
  SYS_MB_YESNO = 0x4,
  SYS_MB_ICONERROR = 0x10,
  SYS_MB_ICONQUESTION = 0x20,
  SYS_MB_ICONWARNING = 0x30,
  SYS_MB_ICONINFORMATION = 0x40,
  SYS_MB_DEFBUTTON2 = 0x100,
};
enum : int { SYS_IDOK = 1, SYS_IDCANCEL = 2, SYS_IDYES = 6, SYS_IDNO = 7 };

// Shows a modal message box (owner: a window handle or null) and returns the
// button pressed.
int SysMessageBox(const char* text, const char* caption, unsigned style, void* owner = nullptr);

// Tells the main window to close: immediate destroys it at once, otherwise a
// close request is posted so its normal close handling runs.
void SysRequestMainClose(bool immediate);

// Milliseconds of the system clock (timeGetTime) and a plain sleep.
uint32_t SysTimeMs();
void SysSleep(uint32_t ms);

// A local date and time, laid out as the eight 16-bit values of SYSTEMTIME
// (the user files store it raw).
struct cSysTime {
  uint16_t wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
// The local time now (GetLocalTime), or the fixed time a test has set.
cSysTime SysLocalTime();

// Opens a file by a project path; backslashes are the separators everywhere.
FILE* SysOpenFile(const char* path, const char* mode);
// Creates path and opens it for binary writing only when no file or folder
// is there, in one step of the system (so a file made meanwhile by another
// program is never truncated); null otherwise.
FILE* SysCreateNewFile(const char* path);
// Native build only (fuzz targets): reads of the file named path come from
// the caller's bytes, which must outlive the reads; null data forgets it.
// Several names can be held at once.
void SysSetMemoryFile(const char* path, const void* data, size_t size);
bool SysFileExists(const char* path);    // a file or a folder
bool SysFolderExists(const char* path);
bool SysMakeFolder(const char* path);    // true when it exists afterwards
bool SysRemoveFile(const char* path);
// Replaces target by source in one step (the old target stays on failure),
// retrying briefly while another program holds the file.
bool SysReplaceFile(const char* source, const char* target);
// Moves source to target where nothing is: false, both left as they were,
// when target exists (a file or a folder) or the move fails. Windows also
// moves across volumes; natively only within one file system. Retries
// briefly while another program holds the file.
bool SysMoveFileNoReplace(const char* source, const char* target);
// Names (not paths) in folder matching "*.ext" (ext "*" matches all), in the
// order the system returns them.
std::vector<std::string> SysListFolder(const char* folder, const char* ext);
bool SysGetCurrentDir(std::string& out);
bool SysFullPath(const char* path, std::string& out);
// Path of target relative to the current directory; false when none exists.
bool SysRelativePath(const char* target, std::string& out);
// One part of a path (no separator) spelled so that two parts name one
// entry of a folder when their spellings are equal: the letters the
// system's file names take as one in either case turned into capitals,
// trail bytes of double-byte characters never read as letters. Windows
// asks the system (the part's wide characters mapped by its upper-case
// table, each kept only when the ordinal comparison ignoring case takes it
// as the same, written back in the code page); natively ASCII, full-width
// Latin, Greek and Cyrillic letters are folded.
std::string SysFileNameCaseKey(const std::string& name);

// Test hooks of the native build: recorded message boxes and close requests,
// the answer the next message boxes give, and an injectable clock.
struct cSysMessage {
  std::string text, caption;
  unsigned style;
};
std::vector<cSysMessage>& SysRecordedMessages();
int& SysRecordedCloseRequests();
void SysSetMessageBoxAnswer(int answer);  // 0: the default button
void SysSetClock(uint32_t (*clock)());    // null: the real clock
void SysSetLocalTime(const cSysTime* fixed);  // null: the real local time
const cSysTime* SysFixedLocalTime();          // as set by SysSetLocalTime
int SysMessageBoxAnswer();                // as set by SysSetMessageBoxAnswer
uint32_t (*SysClock())();                 // as set by SysSetClock
