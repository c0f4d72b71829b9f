// Win32 implementation of the seam.
#include "common/platform.h"
#include "common/platform_win32.h"
#include "common/text_limiter.h"

#include <fcntl.h>
#include <io.h>
#include <mmsystem.h>
#include <shlwapi.h>

// Null until the main window is created; until then a close request is only counted.
HWND hMainWnd = nullptr;



int SysMessageBox(const char* text, const char* caption, unsigned style, void* owner) {
  // With an answer set, the message is recorded and no window opens; a real box is not recorded.
  if (SysMessageBoxAnswer()) {  // tests answer without a window
    SysRecordedMessages().push_back({text ? text : "", caption ? caption : "", style});
    return SysMessageBoxAnswer();
  }
  return MessageBoxA(static_cast<HWND>(owner), text, caption, style);
}

void SysRequestMainClose(bool immediate) {
  // Counted before the window check, so tests see the request even when there is no window.
  ++SysRecordedCloseRequests();
  if (!hMainWnd) return;
  if (immediate)
    DestroyWindow(hMainWnd);
  else
    PostMessageA(hMainWnd, WM_CLOSE, 0, 0);
}

// An injected clock wins; timeGetTime's 32-bit milliseconds wrap after about 49.7 days.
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
  // If _open_osfhandle fails, the handle still belongs to this code, so CloseHandle closes it.
  // Once it succeeds, the descriptor owns the handle, so after a failed _fdopen, _close releases
  // both. Either way, the empty file just created is deleted.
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
  // Up to 20 attempts with a 50 ms sleep after each failure, so at most about one second of
  // waiting. Any error other than these three ends the loop at once.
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
  // MOVEFILE_COPY_ALLOWED lets the move cross volumes by copying and then deleting.
  return MoveWithRetry(source, target, MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH);
}

std::vector<std::string> SysListFolder(const char* folder, const char* ext) {
  std::vector<std::string> names;
  char pattern[MAX_PATH];
  // Gives, for example, "data\*.wav" for folder "data" and ext "wav", or "data\*.*" for ext "*". A
  // pattern that does not fit MAX_PATH yields an empty list rather than a cut pattern.
  if (snprintf(pattern, sizeof pattern, "%s\\*.%s", folder, ext) >= (int)sizeof pattern) return names;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(pattern, &fd);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    // lstrcmpA is nonzero when the strings differ, so only names other than "." and ".." are kept.
    if (lstrcmpA(fd.cFileName, ".") && lstrcmpA(fd.cFileName, "..")) names.push_back(fd.cFileName);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return names;
}

bool SysGetCurrentDir(std::string& out) {
  char buf[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(MAX_PATH, buf);
  // A result of MAX_PATH or more is the size the buffer would need, so the path is refused rather
  // than cut.
  if (n == 0 || n >= MAX_PATH) return false;
  out = buf;
  return true;
}
bool SysFullPath(const char* path, std::string& out) {
  char buf[MAX_PATH];
  DWORD n = GetFullPathNameA(path, MAX_PATH, buf, nullptr);
  // The same rule: a full path too long for the buffer is refused.
  if (n == 0 || n >= MAX_PATH) return false;
  out = buf;
  return true;
}
bool SysRelativePath(const char* target, std::string& out) {
  char cwd[MAX_PATH], rel[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(MAX_PATH, cwd);
  if (n == 0 || n >= MAX_PATH) return false;
  // The current directory is passed as a folder and the target as a file; the call fails when no
  // relative form exists, such as across drives.
  if (!PathRelativePathToA(rel, cwd, FILE_ATTRIBUTE_DIRECTORY, target, FILE_ATTRIBUTE_NORMAL)) return false;
  out = rel;
  return true;
}

namespace {
// One character of the code page (n bytes at ch) as the system compares
// file names ignoring case; its own bytes whenever a step fails or the
// capital has no spelling in the code page.
void AppendNameCharKey(std::string& out, const char* ch, int n) {
  wchar_t w = 0, up = 0;
  // MB_ERR_INVALID_CHARS rejects invalid bytes, and a character needing two wide units does not
  // give 1, so both keep their own bytes.
  if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ch, n, &w, 1) != 1) {
    out.append(ch, n);
    return;
  }
  // The upper-case form is kept only when the ordinal case-insensitive comparison counts it as the
  // same character, so the key folds exactly what file names fold.
  if (LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, &w, 1, &up, 1) != 1 ||
      CompareStringOrdinal(&w, 1, &up, 1, TRUE) != CSTR_EQUAL)
    up = w;
  char back[2];
  BOOL lossy = FALSE;
  // WC_NO_BEST_FIT_CHARS with the lossy flag rejects a look-alike substitute; two bytes hold any
  // code-page character.
  const int m = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &up, 1, back, sizeof back, nullptr, &lossy);
  if (m < 1 || lossy)
    out.append(ch, n);
  else
    out.append(back, m);
}
}  // namespace

std::string SysFileNameCaseKey(const std::string& name) {
  std::string out;
  // The name is walked one whole character at a time, so a trail byte is never mapped on its own.
  for (size_t i = 0, n; i < name.size(); i += n) {
    n = SjisCharBytes(name, i);
    AppendNameCharKey(out, name.data() + i, static_cast<int>(n));
  }
  return out;
}
