/*
 * Defines the one ToolWindowHooks object, every hook null until connected.
 */
#include "editor/shell/tool_window_hooks_win32.h"

cToolWindowHooks ToolWindowHooks;
