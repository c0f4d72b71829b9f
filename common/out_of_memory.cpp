/*
 * Shows a fatal shortage report, then asks the main window to close.
 */
#include "common/out_of_memory.h"

#include "common/platform.h"

void OutOfMemory() {
  SysMessageBox("メモリが不足しています！", "エラー", SYS_MB_OK | SYS_MB_ICONERROR);
  SysRequestMainClose(false);
}

void OutOfResources() {
  SysMessageBox("システムリソース不足です！", "エラー", SYS_MB_OK | SYS_MB_ICONWARNING);
  SysRequestMainClose(false);
}
