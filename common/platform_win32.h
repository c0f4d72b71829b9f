// Win32 side of the seam: the main window that close requests go to.
#pragma once
#include <windows.h>

// The program's main window (the Editor's frame window, the Game's main
// window), set when that window is created. Guarded accesses, OutOfMemory
// and OutOfResources close it.
extern HWND hMainWnd;
