// Tooltips for toolbar buttons and dialog controls: one "tooltips_class32"
// window per owner window serves all of that window's tools, and goes away
// with its owner.
#pragma once
#include <windows.h>

// Registers the common control classes this framework uses (toolbar,
// status bar, tooltips, tabs, up-down, trackbar); safe to call often.
void WndInitCommonControls();

// Creates a tooltip window owned by owner; null on failure.
HWND TooltipCreate(HWND owner);
// Adds a tool for a rectangle of window hwnd (for example a toolbar
// button), identified by id. 1 or 0.
int TooltipAddRect(HWND tip, HWND hwnd, UINT id, const RECT& rect, const char* text);
// Adds a tool covering a whole control window of the dialog owner. 1 or 0.
int TooltipAddWindow(HWND tip, HWND owner, HWND control, const char* text);
// The number of tools of a tooltip window.
int TooltipCount(HWND tip);
