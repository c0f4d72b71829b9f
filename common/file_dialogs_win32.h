// The system's file-open, file-save and folder dialogs, and small user helpers.
#pragma once
#include <windows.h>

#include <string>

#include "common/containers.h"

// Called with true before and false after a file dialog, so the Game's
// display at 8 bits per pixel can free palette entry 0 while it shows
// (set by the Game's display layer; null otherwise). Returning true asks
// for the classic dialog.
extern bool (*FileDialogDisplayHook)(bool opening);

// Clears buffer, shows the open dialog; with a list, appends every chosen
// file as a full path. 1 when confirmed.
int OpenFileDialog(HWND owner, char* buffer, int buffer_size, const char* initial_folder,
                   const char* title, const char* filter, const char* default_ext, int multi_select,
                   cVector<std::string>* list);
// The save dialog with overwrite prompt; buffer (260 bytes) is cleared unless
// keep is set. 1 when confirmed.
int SaveFileDialog(HWND owner, char* buffer, const char* initial_folder, const char* title,
                   const char* filter, const char* default_ext, int keep);
// The folder browser; 1 and the chosen folder in out (260 bytes).
int ChooseFolder(HWND owner, char* out, const char* initial_folder, const char* title);
void SetWaitCursor();
void SetArrowCursor();
