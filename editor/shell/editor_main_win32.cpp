// Editor entry point. For now it opens its logs, writes the version line and
// the system report, and exits; the frame window and the stage editor come
// with the Editor shell.
#include <windows.h>

#include <string>

#include "common/dat_file.h"
#include "common/log.h"
#include "common/platform.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  EcLogInit(0, "EC_Editor.txt");
  std::string report;
  if (!SysFullPath("Report_Editor.txt", report) || !LogOpen(report.c_str())) return 1;
  Log("App : ver %s", DATA_VERSION_TEXT);
  LogSystemReport();
  DatSetVersion(kDataVersion, 0);
  return 0;
}
