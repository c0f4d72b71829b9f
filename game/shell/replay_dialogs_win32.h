// The replay file dialogs the main window shows for the workers' requests
// WM_USER+3 (open a replay to play) and WM_USER+4 (save a replay).
#pragma once
#include <windows.h>

#include <string>

// The save-as dialog over user_data\qorn\ proposing the first free
// NAME_ij.qorn_421 for the stage stem; 1 with the chosen path in the
// 260-byte buffer, 0 when cancelled.
int ChooseReplaySavePath(char* buffer, const std::string& stem);
// WM_USER+4: saves ReplayData with PlayDataStart (which 0) or ReplayDataPrev
// with PlayDataPrevStart (1) under a chosen name. A file that cannot be
// written gives the error sound and a message; play goes on. 1 when saved.
int SaveReplayRequest(HWND owner, int which);
// WM_USER+3: the open dialog over user_data\qorn\; the chosen file is
// loaded whole into ReplayData, LoadedStage, StageCopy and PlayData and its
// path kept in LoadedStagePath. 1 when loaded; 0 when cancelled or when the
// file cannot be loaded (nothing changed then).
int OpenReplayRequest(HWND owner);
