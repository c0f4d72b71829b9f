/*
 * Takes the window-position bounds from Windows' full-screen client-area metrics.
 */
#include <windows.h>

#include "editor/data/edit_config.h"

void WindowPosScreenSize(int& width, int& height) {
  width = GetSystemMetrics(SM_CXFULLSCREEN);
  height = GetSystemMetrics(SM_CYFULLSCREEN);
}
