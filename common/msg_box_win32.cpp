/*
 * The owner is the calling thread's active window, or null.
 */
#include <windows.h>

#include "common/msg_box.h"

void* MsgBoxActiveWindow() { return GetActiveWindow(); }
