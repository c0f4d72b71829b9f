#include "common/program_start_win32.h"

#include <string>

#include "common/log.h"
#include "common/platform.h"
#include "common/dat_file.h"

bool OpenProgramLogs(const char* ecLog, const char* report) {
  EcLogInit(0, ecLog);
  std::string path;
  if (!SysFullPath(report, path) || path.size() >= MAX_PATH || !LogOpen(path.c_str())) {
    // Nothing can be logged: the user is told which folder refused it (the
    // project folder is read-only, or a folder has the log's name).
    std::string folder;
    if (!SysGetCurrentDir(folder)) folder = ".";
    const std::string text = std::string("ログファイル ") + report + " を作成できません！\nフォルダ「" + folder +
                             "」に書き込めるか、同じ名前のフォルダがないか確認して下さい。";
    MessageBoxA(nullptr, text.c_str(), "エラー", MB_OK | MB_ICONERROR);
    return false;
  }
  Log("App : ver %s", DATA_VERSION_TEXT);
  LogSystemReport();
  return true;
}

bool ClaimSingleInstance(const char* name, HANDLE& mutex) {
  mutex = CreateMutexA(nullptr, FALSE, name);
  if (GetLastError() != ERROR_ALREADY_EXISTS) return true;
  MessageBoxA(nullptr, "既に起動しています", "二重起動", MB_OK);
  if (mutex) CloseHandle(mutex);
  mutex = nullptr;
  return false;
}
