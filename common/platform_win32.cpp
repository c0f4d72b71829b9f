// Win32 implementation of the seam.
#include "common/platform.h"
#include "common/platform_win32.h"

#include <fcntl.h>
#include <io.h>
#include <mmsystem.h>
#include <shlwapi.h>

HWND hMainWnd = nullptr;



int SysMessageBox(const char* text, const char* caption, unsigned style, void* owner) {
  if (SysMessageBoxAnswer()) {  // tests answer without a window
    SysRecordedMessages().push_back({text ? text : "", caption ? caption : "", style});
    return SysMessageBoxAnswer();
  }
  return MessageBoxA(static_cast<HWND>(owner), text, caption, style);
}

void SysRequestMainClose(bool immediate) {
  ++SysRecordedCloseRequests();
  if (!hMainWnd) return;
  if (immediate)
    DestroyWindow(hMainWnd);
  else
    PostMessageA(hMainWnd, WM_CLOSE, 0, 0);
}

uint32_t SysTimeMs() { return SysClock() ? SysClock()() : timeGetTime(); }
void SysSleep(uint32_t ms) { Sleep(ms); }

cSysTime SysLocalTime() {
  if (SysFixedLocalTime()) return *SysFixedLocalTime();
  SYSTEMTIME st;
  GetLocalTime(&st);
  return {st.wYear, st.wMonth, st.wDayOfWeek, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

FILE* SysOpenFile(const char* path, const char* mode) { return std::fopen(path, mode); }
FILE* SysCreateNewFile(const char* path) {
  // CREATE_NEW fails where a file or folder is; the sharing is fopen's.
  HANDLE h = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
  if (fd == -1) {
    CloseHandle(h);
    DeleteFileA(path);
    return nullptr;
  }
  FILE* fp = _fdopen(fd, "wb");
  if (!fp) {
    _close(fd);
    DeleteFileA(path);
  }
  return fp;
}
bool SysFileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
bool SysFolderExists(const char* path) {
  DWORD a = GetFileAttributesA(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}
bool SysMakeFolder(const char* path) {
  return CreateDirectoryA(path, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}
bool SysRemoveFile(const char* path) { return DeleteFileA(path) != 0; }
namespace {
// MoveFileExA with flags, tried again for a moment while another program
// holds either file.
bool MoveWithRetry(const char* source, const char* target, DWORD flags) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (MoveFileExA(source, target, flags)) return true;
    DWORD e = GetLastError();
    if (e != ERROR_SHARING_VIOLATION && e != ERROR_ACCESS_DENIED && e != ERROR_LOCK_VIOLATION) break;
    Sleep(50);
  }
  return false;
}
}  // namespace

bool SysReplaceFile(const char* source, const char* target) {
  return MoveWithRetry(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}
// Without MOVEFILE_REPLACE_EXISTING an existing target makes the move fail.
bool SysMoveFileNoReplace(const char* source, const char* target) {
  return MoveWithRetry(source, target, MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH);
}

std::vector<std::string> SysListFolder(const char* folder, const char* ext) {
  std::vector<std::string> names;
  char pattern[MAX_PATH];
  if (snprintf(pattern, sizeof pattern, "%s\\*.%s", folder, ext) >= (int)sizeof pattern) return names;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(pattern, &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    if (lstrcmpA(fd.cFileName, ".") && lstrcmpA(fd.cFileName, "..")) names.push_back(fd.cFileName);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return names;
}

bool SysGetCurrentDir(std::string& out) {
  char buf[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(MAX_PATH, buf);
  if (n == 0 || n >= MAX_PATH) return false;
  out = buf;
  return true;
}
bool SysFullPath(const char* path, std::string& out) {
  char buf[MAX_PATH];
  DWORD n = GetFullPathNameA(path, MAX_PATH, buf, nullptr);
  if (n == 0 || n >= MAX_PATH) return false;
  out = buf;
  return true;
}
bool SysRelativePath(const char* target, std::string& out) {
  char cwd[MAX_PATH], rel[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(MAX_PATH, cwd);
  if (n == 0 || n >= MAX_PATH) return false;
  if (!PathRelativePathToA(rel, cwd, FILE_ATTRIBUTE_DIRECTORY, target, FILE_ATTRIBUTE_NORMAL)) return false;
  out = rel;
  return true;
}
